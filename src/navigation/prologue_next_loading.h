#pragma once

#include "widgets/app_layer.h"

class PrologueNextLoading : public AppLayer<PrologueNextLoading> {};
