#pragma once

#include "widgets/app_layer.h"

class MemoriesLayer : public AppLayer<MemoriesLayer> {};
