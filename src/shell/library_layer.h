#pragma once

#include "widgets/app_layer.h"

class LibraryLayer : public AppLayer<LibraryLayer> {};
