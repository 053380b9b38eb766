#pragma once

#include "widgets/app_layer.h"

// A popup for a request that timed out. No scene creates it.
class LoadingResTiemOutLayer : public AppLayer<LoadingResTiemOutLayer> {
public:
    bool init() override;

private:
    void Rerequest() {}
};
