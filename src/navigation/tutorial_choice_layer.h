#pragma once

#include "widgets/app_layer.h"

// The chooser's first-use overlay: a chapter strip of its own above a mask, and a hand that shows how to swipe it.
// The chooser removes it at the first touch.
class TutorialChoiceLayer : public AppLayer<TutorialChoiceLayer> {
public:
    bool init() override;
};

// Whether the chooser that is being built shows the overlay: on its first visit, and whenever the tutorial step asks.
bool chapterChoiceTutorialDue();
