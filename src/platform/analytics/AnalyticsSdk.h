#pragma once
// What the game needs of an analytics service: a readiness check that answers later, on a
// thread of the service's choosing; collection on or off; a user property, the user id and
// the session settings; events that carry one parameter of integer, floating-point or text
// value. Every call is safe from any thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace engine {

// The answer of the readiness check: available, or why the service cannot be used.
enum class AnalyticsStatus {
    Available,
    UnavailableDisabled,        // switched off on the device
    UnavailableInvalid,         // the installed service is broken
    UnavailableMissing,         // not installed
    UnavailablePermission,      // the app may not use it
    UnavailableUpdating,        // being updated right now
    UnavailableUpdateRequired,  // too old for this app
    UnavailableOther,
};

// "Available", "UnavailableMissing", ...: the name the logs give.
const char* AnalyticsStatusName(AnalyticsStatus status);

// The predefined user property that names how the player signed up.
inline constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

struct AnalyticsParameter {
    using Value = std::variant<std::int64_t, double, std::string>;
    std::string name;
    Value value;
};

class AnalyticsSdk {
public:
    using ReadinessCallback = std::function<void(AnalyticsStatus)>;

    virtual ~AnalyticsSdk() = default;
    // Starts a check and returns at once; done is called once with the answer, on whatever
    // thread finishes the check (never inside this call).
    virtual void CheckReadiness(ReadinessCallback done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetMinimumSessionDuration(std::chrono::milliseconds duration) = 0;
    virtual void SetSessionTimeout(std::chrono::milliseconds timeout) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameter& parameter) = 0;
};

}  // namespace engine
