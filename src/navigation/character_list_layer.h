#pragma once

#include "widgets/app_layer.h"

class CharacterListLayer : public AppLayer<CharacterListLayer> {};
