#include "desktop/window.h"

#include <unistd.h>

namespace desktop {
namespace {

// Without a render node GL would be emulated, which is slower and heavier than drawing in software.
bool hasHardwareGpu() {
    return access("/dev/dri/renderD128", R_OK | W_OK) == 0;
}

bool hasDisplay() {
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER");
}

void requestFormat(const engine::SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

} // namespace

Window::Window(engine::Size size) : screenSize(size), accelerated(hasHardwareGpu()) {
    if (!hasDisplay()) throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Left to itself, SDL would fall back to a driver that shows nothing. The environment overrides these hints.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failWithSdlError("cannot reach the display");
    // Only X11 shows a surface without the help of GL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::~Window() {
    renderer.reset();
    window.reset();
    SDL_Quit();
}

engine::PixelRect Window::area() const {
    return {0, 0, static_cast<int>(screenSize.width), static_cast<int>(screenSize.height)};
}

void Window::open(const std::string& title, const engine::SurfaceFormat& format) {
    requestFormat(format);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area().width,
                                  area().height, 0));
    if (!window) failWithSdlError("cannot open a window");
    // Keys become text as they are fetched, which can be before the tap that opens a box is handled. A box that a
    // quick typist taps would lose the first letters if text were taken only while it is being edited.
    SDL_StartTextInput();
    renewRenderer();
}

void Window::renewRenderer() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    screenSize = {static_cast<float>(width), static_cast<float>(height)};

    renderer.reset();
    SdlRenderer sdlRenderer(accelerated ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr);
    accelerated = sdlRenderer != nullptr;
    if (!accelerated) sdlRenderer.reset(SDL_CreateSoftwareRenderer(SDL_GetWindowSurface(window.get())));
    renderer.emplace(std::move(sdlRenderer), area());
}

void Window::draw(const engine::DrawList& list, engine::PixelRect changed) {
    if (accelerated) {
        // A GPU's back buffer does not keep the last picture.
        renderer->draw(list, area());
        renderer->present();
    } else {
        renderer->draw(list, changed);
        const SDL_Rect rect = toSdl(changed);
        SDL_UpdateWindowSurfaceRects(window.get(), &rect, 1);
    }
}

} // namespace desktop
