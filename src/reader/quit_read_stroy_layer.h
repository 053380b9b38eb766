#pragma once

#include "widgets/app_layer.h"

// The reader's question whether to return to the home menu. The reader has saved the place by then, and adds the
// close button itself.
class QuitReadStroyLayer : public AppLayer<QuitReadStroyLayer> {
public:
    bool init() override;

private:
    void YesCallBack();
};

// Ends the reading, swaps the story's sounds for the title music, and gives the home menu for the caller to show.
Handle<Scene> leaveReaderForHome();
