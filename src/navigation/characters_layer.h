#pragma once

#include "widgets/app_layer.h"

class CharactersLayer : public AppLayer<CharactersLayer> {};
