#pragma once

#include "widgets/app_layer.h"

class TutorialChoiceLayer : public AppLayer<TutorialChoiceLayer> {};
