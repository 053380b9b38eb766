#pragma once

#include "widgets/app_layer.h"

// Starts the resource-pack update, shows its progress, and returns to the start-up scene however it ends.
class LoadingDownload : public AppLayer<LoadingDownload> {
public:
    bool init() override;

private:
    void RunGame();
    void showProgress(int percent);

    Sprite* progressFill = nullptr;
    Label* percentLabel = nullptr;
};
