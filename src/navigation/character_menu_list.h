#pragma once

#include "widgets/app_layer.h"

class CharacterMenuList : public AppLayer<CharacterMenuList> {};
