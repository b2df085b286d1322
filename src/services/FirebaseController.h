#pragma once
// The game's binding to the analytics service, on the "Splash" scene and kept for the whole
// run (a copy made by a later visit of the menu removes itself at once).
//
// StartFirebase (menu start, consent answer) fixes the player's anonymous id, stored for
// good, and starts a readiness check. The check answers on the service's own thread: the
// answer only stores dependencyStatus and applies the settings (collection by consent, sign-up
// property, user id, session times) or logs the error line. That answer races the main
// thread, so the fields it reads are atomics or read under guard_'s lock; a controller that is
// gone before the answer arrives is simply skipped. Events may be sent before the settings
// are applied: they carry the right id, which is set before the check starts.
//
// SetFirebaseEvents (egg stage, at each stage it begins) sends about fifty stored counters,
// times and dates, each as an event named after the user id with one parameter.
#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "platform/analytics/AnalyticsSdk.h"
#include "platform/core/Component.h"

class FirebaseController : public engine::Component {
    ZT_COMPONENT(FirebaseController)
public:
    FirebaseController();
    ~FirebaseController() override;
    void Awake() override;
    void OnDestroy() override;

    void StartFirebase(bool value);
    std::string GenerateUserId();
    std::string GetRandomLetter();
    void InitializeFirebase();
    void SetAnalyticsCollectionEnabled(bool value);
    engine::Coroutine SetFirebaseEvents();
    // Minutes as "[d.]hh:mm:ss", fractional seconds dropped: 90.5 -> "01:30:30".
    static std::string ConvertTime(float timeGame);
    // One stored value as one event; type "I" int, "F" float, "S" string. Absent keys,
    // values of 0 or below and empty texts send nothing.
    void InsertFirebase(const std::string& topic, const std::string& type);
    void InsertFirebase(const std::string& topic, const std::string& topicFire, const std::string& type);
    // Without it, InsertFirebase(topic, topicFire, "I") with literals would pick the bool
    // form below (a pointer converts to bool before it converts to a string).
    void InsertFirebase(const std::string& topic, const std::string& topicFire, const char* type) {
        InsertFirebase(topic, topicFire, std::string(type));
    }
    void InsertFirebase(const std::string& topic, const std::string& type, bool convert);
    void InsertFirebase(const std::string& topic, const std::string& topicFire, const std::string& type,
                        bool convert);

    static FirebaseController* instance;

    std::atomic<engine::AnalyticsStatus> dependencyStatus{engine::AnalyticsStatus::UnavailableOther};
    std::string userId;                    // written on the main thread under guard_'s lock
    std::unique_ptr<std::mt19937> _random;  // made anew for each id, seeded from the clock
    std::atomic<bool> startFire{true};

private:
    // What a readiness answer reaches: this controller until it is destroyed.
    struct Guard {
        std::mutex mutex;
        FirebaseController* self = nullptr;
    };
    void ApplySettings();  // guard_->mutex held
    void Send(const std::string& parameter, engine::AnalyticsParameter::Value value);

    std::shared_ptr<Guard> guard_;
};
