#pragma once

#include "widgets/app_layer.h"

class RateUsLayer : public AppLayer<RateUsLayer> {};
