#pragma once

#include "shell/picture_fetching_layer.h"

// The first-run overlay of the home menu: a blinking start button on the spot of the resume button, and a hint
// beside it. The button opens the story chooser, whose own overlay carries the tutorial on.
class TutorialHomeLayer : public AppLayer<TutorialHomeLayer, PictureFetchingLayer> {
public:
    bool init() override;

    // The poll of a download of `headPicNames` that ends in the story chooser. Nothing schedules it.
    void requestUpdata_HeadPic();

private:
    void StartGameCallback();
    Handle<Layer> createRequestLayer();
    void libraryLayerHide();
    void goToChooseStory();
};
