/*
 * Runs the engine inside an SDL window. Each turn of the loop handles the waiting events, runs the
 * frames that have come due, tells the input method where the edited box is, draws, and sleeps
 * until the next frame. Events become touches, keys, text and changes between background and
 * foreground, with positions converted to design coordinates first. The loop ends when its running
 * flag falls, through a quit event or the director's quit callback.
 */
#include "desktop/main_loop.h"

#include "desktop/alert.h"
#include "desktop/host_methods.h"
#include "desktop/sound_card.h"
#include "desktop/window.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/text_input.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace desktop {
namespace {

using engine::director;
using engine::keyboard;
using Clock = std::chrono::steady_clock;

// After a longer stall the lost time is let go.
constexpr int mostFramesAtOnce = 5;

// Drops line breaks, tabs and other control bytes, so two copied lines join into one. The byte is
// compared as unsigned because the bytes of non-ASCII UTF-8 letters are negative in a signed char
// and would be erased too.
std::string pastedLine() {
    std::string text = SdlText(SDL_GetClipboardText()).get();
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    return text;
}

// SDL turns SIGINT and SIGTERM into an orderly end, which flushes the store. Closing the terminal should do the same.
void quitOnHangUp() {
    // If the signal was already ignored, as under nohup, that is restored and the program outlives
    // its terminal.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

// The mouse is the finger, Escape is the back key, and minimising is going to the background.
class MainLoop {
public:
    // The callback is set before the app launches, so a quit during the launch keeps run from
    // starting its loop.
    MainLoop(Window& window, engine::Runtime& runtime) : window(window), runtime(runtime) {
        director().onQuit = [this] { running = false; };
    }

    void run() {
        // The interval is read once, so it must be set by the launch, before run is called.
        const auto step =
            std::chrono::round<Clock::duration>(std::chrono::duration<double>(director().frameInterval()));
        for (auto due = Clock::now(); running; std::this_thread::sleep_until(due)) {
            // While nothing animates, this sleeps until an event arrives. The null argument leaves
            // the event in the queue for handleEvents.
            if (!director().isAnimating()) SDL_WaitEvent(nullptr);
            handleEvents();
            const auto now = Clock::now();
            // Catches up on missed frames, five at most. With steps of 16.7 ms and a stall of 200
            // ms, due moves up to 66.7 ms before now, five frames run, and due ends one step after
            // now.
            for (due = std::max(due, now - step * (mostFramesAtOnce - 1)); due <= now; due += step)
                director().runFrame();
            followKeyboardFocus();
            if (director().isAnimating() && director().draw() && !std::exchange(hasDrawn, true))
                engine::logInfo("the first picture is on screen");
        }
    }

private:
    void handleEvents() {
        // An input method can report the end of a composition before the key that ended it.
        wasComposing = keyboard().isComposing();
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: running = false; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_RENDER_DEVICE_RESET: renewScreen(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) director().touchDown(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) director().touchMove(toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) director().touchUp(toDesign(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN: handleKeyPress(event.key); break;
        case SDL_KEYUP:
            // The release counts if handleKeyPress accepted the press. An Escape that cancelled a
            // composition leaves the flag unset, so it does not also act as the back key.
            if (event.key.keysym.sym == SDLK_ESCAPE && std::exchange(backKeyHeld, false))
                director().releaseKey(engine::backKey);
            break;
        case SDL_TEXTINPUT: keyboard().type(event.text.text); break;
        case SDL_TEXTEDITING: keyboard().compose(event.edit.text); break;
        // SDL hands the text of this event over to the receiver, unlike that of the two above, so
        // SdlText takes charge of it.
        case SDL_TEXTEDITING_EXT: keyboard().compose(SdlText(event.editExt.text).get()); break;
        default: break;
        }
    }

    void handleWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: runtime.enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: runtime.enterForeground(); break;
        case SDL_WINDOWEVENT_EXPOSED: director().invalidate(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: renewScreen(); break;
        default: break;
        }
    }

    void handleKeyPress(const SDL_KeyboardEvent& event) {
        // During a composition the keys belong to the input method: a Return that accepts a
        // candidate must not submit the box as well.
        if (wasComposing || keyboard().isComposing()) return;
        switch (event.keysym.sym) {
        case SDLK_ESCAPE: backKeyHeld = true; break;
        case SDLK_BACKSPACE: keyboard().backspace(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: keyboard().pressReturn(); break;
        case SDLK_v:
            if ((event.keysym.mod & KMOD_CTRL) && keyboard().target()) keyboard().type(pastedLine());
            break;
        default: break;
        }
    }

    void renewScreen() {
        window.renewRenderer();
        director().invalidate();
    }

    // From the window's pixels, y down, to design coordinates.
    engine::Placement screenToDesign() const {
        const engine::Size design = director().windowSize(), screen = window.size();
        // With a design of 1334x750 in a window of 667x375 the scale is 2 and -2 from the top left
        // corner, so the pixel at 0, 0, taken at its centre, lands on 1, 749.
        return {design.at(0, 1), {design.width / screen.width, -design.height / screen.height}};
    }

    engine::Vec2 toDesign(int x, int y) const {
        return screenToDesign().apply(engine::Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    }

    // Text is taken all the time and goes nowhere while no box is edited; turning it off would also throw away the
    // letters already fetched. The input method offers its candidates by the box being edited.
    void followKeyboardFocus() {
        const engine::TextInput* input = keyboard().target();
        // The remembered box is updated even when there is none now, so coming back to the same
        // box places the candidates again. The old pointer is compared and not followed, as that
        // box may be gone.
        if (input == std::exchange(edited, input) || !input) return;
        const engine::Rect box = input->boxInWindow();
        const engine::Vec2 corner = screenToDesign().undo({box.x, box.y});
        const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y), 1, 1};
        SDL_SetTextInputRect(&place);
    }

    Window& window;
    engine::Runtime& runtime;
    bool running = true;
    bool hasDrawn = false;
    bool wasComposing = false;
    bool backKeyHeld = false;
    const engine::TextInput* edited = nullptr;
};

} // namespace

// The order matters: the loop refers to the window and the runtime, so it is made after them and
// destroyed before them. The host methods are defined before the launch, so that the app can call
// them while it starts.
void runInWindow(const Options& options, std::unique_ptr<engine::Application> application) {
    Window window(options.screenSize);
    quitOnHangUp();
    SoundCard soundCard;
    engine::Runtime runtime(options.environment, window, soundCard);
    defineHostMethods({showAlert, openWithDesktop});
    MainLoop loop(window, runtime);
    if (!runtime.launch(std::move(application))) throw std::runtime_error("the app did not start");
    loop.run();
}

} // namespace desktop
