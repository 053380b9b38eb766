#pragma once

#include "widgets/app_layer.h"

class SetEamilLayer : public AppLayer<SetEamilLayer> {};
