/*
 * Chooses the analytics service that calls go to: the installed one when a pointer is set,
 * otherwise a local service built on first use. The pointer is swapped atomically without a lock,
 * and nothing here owns or frees what it points to.
 */
#include "platform/analytics/Analytics.h"

#include <atomic>

#include "platform/analytics/LocalAnalytics.h"

namespace engine {

const char* AnalyticsStatusName(AnalyticsStatus status) {
    switch (status) {
        case AnalyticsStatus::Available: return "Available";
        case AnalyticsStatus::UnavailableDisabled: return "UnavailableDisabled";
        case AnalyticsStatus::UnavailableInvalid: return "UnavailableInvalid";
        case AnalyticsStatus::UnavailableMissing: return "UnavailableMissing";
        case AnalyticsStatus::UnavailablePermission: return "UnavailablePermission";
        case AnalyticsStatus::UnavailableUpdating: return "UnavailableUpdating";
        case AnalyticsStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case AnalyticsStatus::UnavailableOther: return "UnavailableOther";
    }
    // The switch has no default, so a compiler can warn about a status without a case; a value
    // outside the enum ends here.
    return "UnavailableOther";
}

namespace {
// Read from SDK threads too, hence atomic.
std::atomic<AnalyticsSdk*>& Installed() {
    static std::atomic<AnalyticsSdk*> sdk{nullptr};
    return sdk;
}
}  // namespace

LocalAnalytics& Analytics::Local() {
    static LocalAnalytics local;
    return local;
}

AnalyticsSdk& Analytics::Sdk() {
    // Loaded once, so the null test and the dereference see the same pointer.
    AnalyticsSdk* sdk = Installed().load();
    return sdk ? *sdk : Local();
}

void Analytics::Install(AnalyticsSdk* sdk) { Installed().store(sdk); }

void Analytics::SetDataDir(const std::string& dir) { Local().SetDataDir(dir); }

}  // namespace engine
