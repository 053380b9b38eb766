#pragma once

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Thrown out of the layout library once a layout has been told to stop. The library offers no way to stop, but it
// lets go of what it has built as the exception passes.
struct LayoutStopped {};

// Thrown out of the layout library while it builds a page that shows itself to be beyond what a web view takes, so
// that the rest of the build is not paid for.
struct PageRefused {
    std::string why;
};

// Whether a page's work is to stop, checked as its styles are read and made plain, and whenever an element is styled,
// laid out, placed or drawn: often enough that a stop takes effect within a frame, even on a slow processor. It also
// counts the work done between checks, and refuses the page once that passes what the longest ordinary pages take:
// what a page costs is then measured as it is paid for, where no model of the library could tell a costly page from
// an ordinary one of the same size. One page's work, from its bytes to its layout, is counted by one stop, which is
// copied along with what has been spent.
//
// What no step counts is measured as it is spent, while the work is charged to the page (`Charged`): the thread's own
// clock, read at the checks, and the memory that the work holds, counted at every allocation of the view's code and
// of the layout library. A page whose work takes more of either than any ordinary page does is refused at the next
// check, or at the allocation that would pass the bound, which then fails as when there is no more memory.
class LayoutStop {
public:
    explicit LayoutStop(std::stop_token token) : token(std::move(token)) {}

    bool asked() const { return token.stop_requested(); }
    // `work` is in steps, about what styling, placing or measuring one element or word takes: half a microsecond
    // or so.
    void check(double work = 1) const {
        if (asked()) throw LayoutStopped{};
        if ((spent += work) > mostSteps) throw PageRefused{std::string(tooLong)};
        // The clock is read more rarely still (charged_work.cpp).
        if ((++checks & checksBetweenLooks) == 0) checkSpent();
    }

    // Text that the page's styles add to it counts as its own text does.
    void countGeneratedText(std::size_t bytes, int depth) const;

    // Style text that the page's work passes over, for the work on this thread that is too fine-grained to be
    // handed a stop: the scanners of style text (styles/scan.h) count each pass here, whatever loop calls them, so that
    // no way of reading a page's styles again and again goes unpaid. Nothing while no page's work is charged.
    static void chargeScanned(std::size_t bytes);
    // Other work of that kind, in steps.
    static void charge(double steps);
    // Whether the stop that this thread's work is charged to is asked for, for work that cannot be left by throwing.
    static bool chargedAsked();
    // Why the last work charged on this thread was refused for what it spent of the clock or of memory, or given up
    // for its stop, or "". An allocation that fails for it throws std::bad_alloc, and this tells that from memory
    // that the system lacks.
    static std::string_view refusalOfCharged();

    // While the library builds the elements of a page from a parse of its own, which it lets go of only once it has
    // built them all, no allocation fails for what the work has spent, since the parse would be lost with it. The
    // page's bounds have judged that parse already, so what is built from it is bounded. Held from the start of the
    // build until the first thing that the library asks of the view once the parse is let go.
    static void holdRefusals(bool holding);

    // Charges the work on this thread to the stop for as long as it lives, and then to the one before it. The first
    // of them on a thread starts to measure the clock and the memory of the page's work, and the last stops.
    class Charged {
    public:
        explicit Charged(const LayoutStop& stop);
        ~Charged();
        Charged(const Charged&) = delete;
        Charged& operator=(const Charged&) = delete;

    private:
        const LayoutStop* before;
    };

    static constexpr std::string_view stopped = "its layout was stopped";
    static constexpr std::string_view tooLong = "its layout takes too long";
    static constexpr std::string_view tooLarge = "its layout takes too much memory";

private:
    // Some seconds of a core. The longest ordinary pages take well under a million steps, in any layout; pages of
    // nested tables that the other bounds let through take up to about as many as this.
    static constexpr double mostSteps = 6'000'000;
    // Passing over style text takes a few nanoseconds a byte, and each pass a little of its own.
    static constexpr double bytesPerStep = 200;
    static constexpr double stepsPerPass = 0.05;
    // One check in this many, plus one, looks at what the work has spent.
    static constexpr unsigned checksBetweenLooks = 15;

    // Refuses the work charged on this thread once it has spent too much of the clock or of memory.
    static void checkSpent();

    std::stop_token token;
    mutable double spent = 0;
    mutable unsigned checks = 0;
    mutable double generatedBytes = 0, generatedTextDepth = 0;
};

} // namespace engine
