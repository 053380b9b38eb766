#pragma once

#include "engine/node.h"

#include <string>

namespace engine {

class Picture;

// A picture, placed by its centre. One whose file is missing or damaged is empty and has no size.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& path);

    // Also gives the sprite the new picture's size.
    void setPicture(const std::string& path);
    const std::string& picturePath() const;

    void draw(Canvas& canvas) const override;

protected:
    std::shared_ptr<const Picture> picture;
};

// A picture that fits any size: its corners keep theirs, and the middle thirds stretch.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;

    void draw(Canvas& canvas) const override;
};

} // namespace engine
