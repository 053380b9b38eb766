#pragma once

#include "widgets/app_layer.h"

class TutorialHomeLayer : public AppLayer<TutorialHomeLayer> {};
