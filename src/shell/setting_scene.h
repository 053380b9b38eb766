#pragma once

#include "widgets/app_layer.h"

class SettingScene : public AppLayer<SettingScene> {};
