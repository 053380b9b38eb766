#pragma once

#include "widgets/app_layer.h"

class ShareLayer : public AppLayer<ShareLayer> {};
