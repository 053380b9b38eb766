#pragma once

#include "widgets/app_layer.h"

class Home : public AppLayer<Home> {};
