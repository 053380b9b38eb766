#pragma once

#include "widgets/app_layer.h"

class UnlockLayer : public AppLayer<UnlockLayer> {};
