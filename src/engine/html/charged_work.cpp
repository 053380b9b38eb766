#include "engine/html/stop.h"

namespace engine {
namespace {

// The stop of the page whose work this thread is doing, if any.
thread_local const LayoutStop* charged = nullptr;

} // namespace

void LayoutStop::chargeScanned(std::size_t bytes) {
    charge(static_cast<double>(bytes) / bytesPerStep + stepsPerPass);
}

void LayoutStop::charge(double steps) {
    if (charged) charged->check(steps);
}

bool LayoutStop::chargedAsked() {
    return charged && charged->asked();
}

LayoutStop::Charged::Charged(const LayoutStop& stop) : before(charged) {
    charged = &stop;
}

LayoutStop::Charged::~Charged() {
    charged = before;
}

} // namespace engine
