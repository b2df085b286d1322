#pragma once
// The analytics service the game talks to, process-wide: the local one unless a platform
// port installs its own.
#include <string>

#include "platform/analytics/AnalyticsSdk.h"

namespace engine {

class LocalAnalytics;

class Analytics {
public:
    static AnalyticsSdk& Sdk();
    // Null goes back to the local service. The installed one must outlive every call.
    static void Install(AnalyticsSdk* sdk);
    static LocalAnalytics& Local();
    // Where the local service writes its log ("" keeps it in memory).
    static void SetDataDir(const std::string& dir);
};

}  // namespace engine
