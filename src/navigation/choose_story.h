#pragma once

#include "widgets/app_layer.h"

class ChooseStory : public AppLayer<ChooseStory> {};
