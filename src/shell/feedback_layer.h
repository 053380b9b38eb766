#pragma once

#include "widgets/app_layer.h"

class FeedbackLayer : public AppLayer<FeedbackLayer> {};
