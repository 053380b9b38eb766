#pragma once

#include "widgets/app_layer.h"

// The wait layer: a backdrop with a turning picture. It takes no touches.
class LoadingRes : public AppLayer<LoadingRes> {
public:
    bool init() override;
};
