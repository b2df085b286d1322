#include "platform/app/FramePacer.h"

#include <algorithm>

namespace engine {
namespace {
// A frame presented this much sooner than the refresh allows was not held by the display.
constexpr double kFastShare = 0.75;
// A few such frames in a row: one alone may be a frame the display dropped or a late wake-up.
constexpr int kFastFramesToTime = 3;
}  // namespace

FramePacer::FramePacer(double refreshRate) {
    const double rate = refreshRate > 0 ? refreshRate : kTimedRate;
    refreshInterval_ = 1 / rate;
    interval_ = 1 / std::min(rate, kTimedRate);
}

double FramePacer::AfterPresent(double now) {
    if (!timed_) {
        const bool fast = lastPresent_ >= 0 && now - lastPresent_ < refreshInterval_ * kFastShare;
        lastPresent_ = now;
        fastInARow_ = fast ? fastInARow_ + 1 : 0;
        if (fastInARow_ < kFastFramesToTime) return 0;
        timed_ = true;
        next_ = now;
    }
    // Each frame begins one interval after the one before; a frame that ran late is not made
    // up for by hurrying the next ones.
    next_ += interval_;
    if (next_ < now) next_ = now;
    return next_ - now;
}

}  // namespace engine
