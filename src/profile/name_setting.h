#pragma once

#include "widgets/app_layer.h"

class NameSetting : public AppLayer<NameSetting> {};
