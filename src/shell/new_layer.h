#pragma once

#include "widgets/app_layer.h"

class NewLayer : public AppLayer<NewLayer> {};
