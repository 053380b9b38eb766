/*
 * Lays a spinning picture at z 20 over a backdrop at z 19.
 */
#include "widgets/loading_res.h"

#include "widgets/popups.h"

bool LoadingRes::init() {
    addScaledBackdrop(*this, 19);
    addSprite(*this, commonArt("loading_img.png"), at(0.5f, 0.5f), 20)->run(spinning());
    return true;
}
