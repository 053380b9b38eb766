#pragma once

#include "widgets/app_layer.h"

class ReadStorySettinnLayer : public AppLayer<ReadStorySettinnLayer> {};
