#pragma once

#include "engine/devices.h"

namespace desktop {

// A screen in memory, drawn on by the same renderer as a window.
class Offscreen : public engine::Screen {
public:
    explicit Offscreen(engine::Size size);
    ~Offscreen() override;

    void open(const std::string&, const engine::SurfaceFormat&) override {}
    engine::Size size() const override { return screenSize; }
    std::optional<engine::Bitmap> decode(std::string_view bytes) override;
    void draw(const engine::DrawList& list, engine::PixelRect changed) override;

    // Both are of what was last drawn; y runs down.
    engine::Color colorAt(int x, int y) const;
    bool savePng(const std::filesystem::path& file) const;

private:
    struct Surface;

    engine::Size screenSize;
    std::unique_ptr<Surface> surface;
};

} // namespace desktop
