#pragma once

#include "widgets/app_layer.h"

class StartupScene : public AppLayer<StartupScene> {};
