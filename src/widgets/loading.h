#pragma once

#include "widgets/app_layer.h"

// The half second before the reader opens. The caller first sets what the reader is to read.
class Loading : public AppLayer<Loading> {
public:
    bool init() override;

private:
    void RunGame();
};
