// Linked into the test binaries only (zt_tests and the killable products): the kill tests'
// way to end a game at an exact point of a commit. ZT_STORE_KILL="WHEN:KEY[:N]", WHEN being
// before, inside or after, ends the process with SIGKILL at that point of the Nth commit (1
// by default) that writes or deletes KEY, as a player's game killed there would end.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/store/KeyStore.h"

namespace {

using engine::KeyStore;

struct KillPoint {
    bool armed = false;
    KeyStore::CommitPoint when = KeyStore::CommitPoint::Before;
    std::string key;
    int nth = 1;
    int seen = 0;
};

KillPoint Parse(const char* setting) {
    KillPoint p;
    if (!setting) return p;
    const std::string text = setting;
    const auto colon = text.find(':');
    if (colon == std::string::npos) return p;
    const std::string when = text.substr(0, colon);
    std::string rest = text.substr(colon + 1);
    const auto last = rest.rfind(':');
    if (last != std::string::npos && last + 1 < rest.size() &&
        rest.find_first_not_of("0123456789", last + 1) == std::string::npos) {
        p.nth = std::max(1, std::atoi(rest.c_str() + last + 1));
        rest.resize(last);
    }
    if (when == "inside") p.when = KeyStore::CommitPoint::Inside;
    if (when == "after") p.when = KeyStore::CommitPoint::After;
    p.armed = (when == "before" || when == "inside" || when == "after") && !rest.empty();
    p.key = rest;
    return p;
}

KillPoint& Current() {
    // Read again whenever the setting changes (a forked test child sets its own).
    static KillPoint point;
    static std::string seenSetting;
    const char* setting = std::getenv("ZT_STORE_KILL");
    const std::string now = setting ? setting : "";
    if (now != seenSetting) {
        seenSetting = now;
        point = Parse(setting);
    }
    return point;
}

void Reached(const KeyStore::Changes& changes, KeyStore::CommitPoint point) {
    KillPoint& p = Current();
    if (!p.armed || changes.find(p.key) == changes.end()) return;
    if (point == KeyStore::CommitPoint::Before) ++p.seen;
    if (p.seen == p.nth && p.when == point) ::kill(::getpid(), SIGKILL);
}

const bool watching = (KeyStore::SetCommitWatcher(&Reached), true);

}  // namespace
