#pragma once

#include "widgets/app_layer.h"

class TarnWebViewLayer : public AppLayer<TarnWebViewLayer> {};
