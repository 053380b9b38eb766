#pragma once

#include "desktop/renderer.h"

namespace desktop {

// The app's window. Making one throws std::runtime_error when there is no display.
class Window : public engine::Screen {
public:
    explicit Window(engine::Size size);
    ~Window() override;

    void open(const std::string& title, const engine::SurfaceFormat& format) override;
    engine::Size size() const override { return screenSize; }
    std::optional<engine::Bitmap> decode(std::string_view bytes) override { return decodePicture(bytes); }
    void draw(const engine::DrawList& list, engine::PixelRect changed) override;

    // For when the window manager has imposed another size, or the GPU has lost its textures.
    void renewRenderer();

private:
    engine::PixelRect area() const;

    engine::Size screenSize;
    SdlWindow window;
    std::optional<Renderer> renderer;
    bool accelerated = false;
};

} // namespace desktop
