#pragma once

#include "widgets/app_layer.h"

class ReadStory : public AppLayer<ReadStory> {};
