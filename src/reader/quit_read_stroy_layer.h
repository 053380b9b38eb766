#pragma once

#include "widgets/app_layer.h"

class QuitReadStroyLayer : public AppLayer<QuitReadStroyLayer> {};
