/*
 * Runs line-based scripts that play the game and check what it did. Parse splits the lines into
 * tokens and checks them against the command table, so a mistyped command stops the script before
 * its first frame; commands must therefore be added before Parse. Run then calls the handlers in
 * order and stops at the first result that is not Ok. The built-in commands let game time pass
 * through RunFrames alone, and the waiting ones test their condition, run some frames and test
 * again. RunCommand makes the same checks for a single command that comes from other code.
 */
#include "platform/headless/PlaytestScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Overlay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"

namespace engine {
namespace {

using Result = PlaytestScript::Result;
using Status = PlaytestScript::Status;
using Args = PlaytestScript::Args;

Result Ok() { return {}; }
// For an expectation the game has not met, perhaps only not yet: Run returns 1, and tap-until,
// tap-for and wait-object carry on after it.
Result Fail(const std::string& m) { return {Status::Failed, m}; }
// For a mistake in the script that waiting cannot cure: Run returns 2, and the repeating commands
// give up at once.
Result Wrong(const std::string& m) { return {Status::ScriptError, m}; }

// Six significant digits hide the noise of a float: the float 0.1 prints as 0.1, while 1234567
// becomes 1.23457e+06.
std::string Num(double v) {
    std::ostringstream s;
    s << std::setprecision(6) << v;
    return s.str();
}

// The stored value of a key as text, and whether it equals `expected` (integers and strings
// exactly, floats within 1e-4).
bool KeyEquals(KeyStore& store, const std::string& key, const std::string& expected, std::string& found) {
    // An absent key equals nothing, whatever is expected. Each path fills found, so a caller can
    // put it in its message.
    KeyStore::Kind kind;
    if (!store.KindOf(key, kind)) {
        found = "absent";
        return false;
    }
    // The stored kind decides how the expected text is read. "5" matches the int 5, the float 5
    // and the string "5"; "5.0" matches the float but not the int, since ParseInt refuses what
    // follows the 5.
    switch (kind) {
        case KeyStore::Kind::Int: {
            std::int32_t v = store.GetInt(key);
            found = std::to_string(v);
            long e = 0;
            return PlaytestScript::ParseInt(expected, e) && e == v;
        }
        case KeyStore::Kind::Float: {
            float v = store.GetFloat(key);
            found = Num(v);
            double e = 0;
            // Compared as doubles with a tolerance, because a value such as 0.1 is not the same
            // number as a float and as a double.
            return PlaytestScript::ParseNumber(expected, e) && std::fabs(e - v) <= 1e-4;
        }
        case KeyStore::Kind::String:
            // The quotes let a message show the string "5" apart from the number 5.
            found = "\"" + store.GetString(key) + "\"";
            return store.GetString(key) == expected;
    }
    return false;
}

std::string PrintKey(KeyStore& store, const std::string& key) {
    KeyStore::Kind kind;
    if (!store.KindOf(key, kind)) return key + " absent";
    switch (kind) {
        case KeyStore::Kind::Int: return key + "=" + std::to_string(store.GetInt(key));
        case KeyStore::Kind::Float: return key + "=" + Num(store.GetFloat(key));
        case KeyStore::Kind::String: return key + "=" + store.GetString(key);
    }
    return key;
}

// No script waits longer than an hour of game time, or an hour's frames at 240 per second:
// a larger number is a typo, and it would hold the run (and CI) for good.
constexpr double kMaxWaitSeconds = 3600;
// 864000 frames. This limit is for the count given to "frames"; durations in seconds are held by
// kMaxWaitSeconds.
constexpr long kMaxFrames = 3600L * 240;

}  // namespace

// Checks the arguments from index from to the end and skips the names or keys before them. An
// optional duration that was left out is no error, as the loop then has nothing to look at.
std::string PlaytestScript::CheckSeconds(const Args& a, std::size_t from) {
    for (std::size_t i = from; i < a.size(); ++i) {
        double v = 0;
        if (!ParseNumber(a[i], v) || v < 0) return "not a number of seconds: " + a[i];
        if (v > kMaxWaitSeconds) return "more than " + Num(kMaxWaitSeconds) + " s, the longest a script may wait: " + a[i];
    }
    return "";
}

// Meant for arguments that CheckSeconds has accepted. ParseNumber leaves v alone when it fails, so
// def would stand in that case too.
double PlaytestScript::SecondsAt(const Args& a, std::size_t i, double def) {
    double v = def;
    if (i < a.size()) ParseNumber(a[i], v);
    return v;
}

PlaytestScript::PlaytestScript(Engine& engine, int fps, std::ostream& out) : engine_(engine), fps_(fps), out_(out) {
    AddBuiltins();
}

// The counts leave out the command's name, and a null check means that only the count is tested. A
// second command with the same name replaces the first, built-in ones included.
void PlaytestScript::AddCommand(const std::string& name, int minArgs, int maxArgs, Check check, Handler handler) {
    commands_[name] = {minArgs, maxArgs, std::move(check), std::move(handler)};
}

// A press and its release at a world point, handled in the next frame.
void PlaytestScript::TapAt(Vector2 world) {
    Vector2 screen = WorldToScreen(world);
    // Whatever is drawn over the scene (a shown ad) sees the press first, as in a window.
    Overlays::PlayerPress(engine_, screen);
    Overlays::PlayerRelease(engine_, screen);
    // This frame belongs to the tap: commands that tap at an interval count it as part of the
    // interval.
    RunFrames(1);
}

// Taps the object at its collider's centre: a player's tap, so whatever covers that point
// takes it.
PlaytestScript::Result PlaytestScript::TapObject(GameObject& o) {
    Collider2D* c = o.GetComponent<Collider2D>();
    // A script error and not a failure, so tap-until stops here instead of tapping on until its
    // limit.
    if (!c) return Wrong("\"" + o.name + "\" has no collider to tap");
    // A finger reaches only what is on the screen (things are often hidden off it).
    Vector2 screen = WorldToScreen(c->Shape().center);
    // A plain failure, because the object may still move into view; a centre exactly on the edge
    // counts as on the screen.
    if (screen.x < 0 || screen.x > kScreenWidth || screen.y < 0 || screen.y > kScreenHeight)
        return Fail("\"" + o.name + "\" is off the screen");
    TapAt(c->Shape().center);
    return Ok();
}

// Splits at spaces and tabs. A "#" or a quote has its special meaning only at the start of a
// token: a#b is one token, and "" gives an empty one. False is returned only for a quote left
// open, with the reason in error.
bool PlaytestScript::Tokenize(const std::string& line, Args& tokens, std::string& error) {
    tokens.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // The carriage return counts as a space, so files with Windows line ends work.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string t;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // Inside quotes a backslash escapes only a quote or another backslash; before any
                // other character it stays in the text.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    t += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    // The token ends at the closing quote even when no space follows, so "a"b
                    // gives the two tokens a and b.
                    ++i;
                    break;
                } else {
                    t += line[i++];
                }
            }
            if (!closed) {
                error = "a quote is not closed";
                return false;
            }
            tokens.push_back(t);
        } else {
            std::string t;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t += line[i++];
            tokens.push_back(t);
        }
    }
    return true;
}

// Accepts a finite number that fills the whole text: "2.5" passes, while "2s", "inf" and "nan" do
// not. On failure v keeps its value, which the callers' defaults rely on.
bool PlaytestScript::ParseNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old value would look like a
    // failure.
    errno = 0;
    double d = std::strtod(s.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(d)) return false;
    v = d;
    return true;
}

// Base 10 only, with the same rule that the whole text must be used. The range is that of long,
// which differs between platforms, so a caller that needs 32 bits has to test for them.
bool PlaytestScript::ParseInt(const std::string& s, long& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long d = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    v = d;
    return true;
}

// Stops at the first mistake, with its place and reason in error_. Run is meant to follow only
// when this returned true.
bool PlaytestScript::Parse(std::istream& in, const std::string& sourceName) {
    source_ = sourceName;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Counts blank and comment lines too, so messages give the line as an editor shows it.
        ++number;
        Args tokens;
        std::string why;
        auto where = [&] { return source_ + ":" + std::to_string(number) + ": "; };
        if (!Tokenize(text, tokens, why)) {
            error_ = where() + why;
            return false;
        }
        if (tokens.empty()) continue;
        auto it = commands_.find(tokens[0]);
        if (it == commands_.end()) {
            error_ = where() + "unknown command \"" + tokens[0] + "\"";
            return false;
        }
        Args args(tokens.begin() + 1, tokens.end());
        const Command& c = it->second;
        if (static_cast<int>(args.size()) < c.minArgs || static_cast<int>(args.size()) > c.maxArgs) {
            error_ = where() + tokens[0] + " takes " +
                     (c.minArgs == c.maxArgs ? std::to_string(c.minArgs)
                                             : std::to_string(c.minArgs) + " to " + std::to_string(c.maxArgs)) +
                     " arguments, got " + std::to_string(args.size());
            return false;
        }
        if (c.check) {
            std::string bad = c.check(args);
            if (!bad.empty()) {
                error_ = where() + tokens[0] + ": " + bad;
                return false;
            }
        }
        // Keeps the arguments with the command's name put back in front, the form in which Run
        // takes the line apart again.
        lines_.push_back({number, text, args});
        lines_.back().tokens.insert(lines_.back().tokens.begin(), tokens[0]);
    }
    return true;
}

// Returns 0 when all lines passed, 1 when the game did not do as expected and 2 for a script
// error; error_ then holds the line and the message.
int PlaytestScript::Run() {
    for (const Line& line : lines_) {
        // The lookup cannot miss and the arguments need no second check, because Parse stored only
        // lines that passed both.
        const Command& c = commands_.at(line.tokens[0]);
        Args args(line.tokens.begin() + 1, line.tokens.end());
        Result r = c.handler(args);
        if (r.status == Status::Ok) continue;
        std::string where = source_ + ":" + std::to_string(line.number) + ": ";
        error_ = where + line.tokens[0] + ": " + r.message;
        return r.status == Status::Failed ? 1 : 2;
    }
    return 0;
}

// These tokens have not been through Parse, and the handlers index their arguments without looking
// at the size, so the count and the check must be tested here. The outcome goes to the caller and
// error_ is left alone.
PlaytestScript::Result PlaytestScript::RunCommand(const Args& tokens) {
    if (tokens.empty()) return Wrong("no command");
    auto it = commands_.find(tokens[0]);
    if (it == commands_.end()) return Wrong("unknown command \"" + tokens[0] + "\"");
    const Command& c = it->second;
    Args args(tokens.begin() + 1, tokens.end());
    if (static_cast<int>(args.size()) < c.minArgs || static_cast<int>(args.size()) > c.maxArgs)
        return Wrong(tokens[0] + ": wrong number of arguments");
    if (c.check) {
        std::string bad = c.check(args);
        if (!bad.empty()) return Wrong(tokens[0] + ": " + bad);
    }
    return c.handler(args);
}

// Advances the game by steps of 1 / fps_ seconds, whatever the real time taken. A count of zero or
// less does nothing. The hook, if there is one, runs after each frame.
void PlaytestScript::RunFrames(long count) {
    for (long i = 0; i < count; ++i) {
        engine_.Frame(1.0 / fps_);
        if (frameHook_) frameHook_();
    }
}

// Rounds to the nearest frame: at 60 frames per second 0.5 s is 30 frames, but 0.005 s is 0. A
// caller that needs at least one frame must see to it.
long PlaytestScript::FramesFor(double seconds) const { return std::lround(seconds * fps_); }

GameObject* PlaytestScript::FindAny(const std::string& name) const {
    // "Parent/Child" names a child among objects that share their name (the slices of a figure).
    const std::size_t slash = name.find('/');
    // Splits at the first slash only, so the recursive call gets a name without one and goes no
    // deeper; the rest goes to the parent's Find.
    if (slash != std::string::npos) {
        GameObject* parent = FindAny(name.substr(0, slash));
        Transform* child = parent ? parent->transform().Find(name.substr(slash + 1)) : nullptr;
        return child ? child->gameObject() : nullptr;
    }
    // The engine's own search goes first. The loop after it takes the first object of that name
    // that is not destroyed, active or not, so that expect-object can compare "active" with false.
    if (GameObject* o = engine_.Find(name)) return o;
    for (const auto& o : engine_.Objects())
        if (o->name == name && !o->IsDestroyed()) return o.get();
    return nullptr;
}

void PlaytestScript::AddBuiltins() {
    // The handlers hold copies of this lambda and with it the this pointer, so the PlaytestScript
    // must stay at its address while its commands are in use.
    auto seconds = [this](const Args& a, std::size_t i, double def) { return FramesFor(SecondsAt(a, i, def)); };
    AddCommand("wait", 1, 1, [](const Args& a) { return CheckSeconds(a, 0); },
               [this, seconds](const Args& a) {
                   RunFrames(seconds(a, 0, 0));
                   return Ok();
               });
    AddCommand(
        "frames", 1, 1,
        [](const Args& a) {
            long n = 0;
            if (!ParseInt(a[0], n) || n < 0) return "not a frame count: " + a[0];
            return n > kMaxFrames ? "more than " + std::to_string(kMaxFrames) + " frames, the most a script may run: " + a[0]
                                  : std::string();
        },
        [this](const Args& a) {
            long n = 0;
            ParseInt(a[0], n);
            RunFrames(n);
            return Ok();
        });

    auto tapAt = [this](Vector2 world) { TapAt(world); };
    auto tapObject = [this](const std::string& name) -> Result {
        // Uses the engine's search and not FindAny, because a tap needs an active object. Finding
        // none is a failure and not a script error, so tap-until waits for the object to appear.
        GameObject* o = engine_.Find(name);
        if (!o) return Fail("no active object \"" + name + "\"");
        return TapObject(*o);
    };
    AddCommand("tap", 1, 1, nullptr, [tapObject](const Args& a) { return tapObject(a[0]); });
    AddCommand(
        "tap-at", 2, 2,
        [](const Args& a) {
            double v = 0;
            return ParseNumber(a[0], v) && ParseNumber(a[1], v) ? "" : "expected a world point X Y";
        },
        [tapAt](const Args& a) {
            double x = 0, y = 0;
            ParseNumber(a[0], x);
            ParseNumber(a[1], y);
            tapAt({static_cast<float>(x), static_cast<float>(y)});
            return Ok();
        });

    AddCommand("wait-scene", 1, 2, [](const Args& a) { return CheckSeconds(a, 1); },
               [this, seconds](const Args& a) {
                   // Without a limit in the script it is 60 s. The scene is tested before the
                   // first frame, so a script already there goes on at once; a limit of 2 s at 60
                   // frames per second allows 120 frames before the failure.
                   long limit = seconds(a, 1, 60);
                   for (long f = 0; engine_.ActiveSceneName() != a[0]; ++f) {
                       if (f >= limit) return Fail("still in \"" + engine_.ActiveSceneName() + "\" after " + Num(static_cast<double>(limit) / fps_) + " s");
                       RunFrames(1);
                   }
                   return Ok();
               });
    // Goes straight to a scene, for the scenes whose way in is a later scene of the game.
    AddCommand("load-scene", 1, 1, nullptr, [this](const Args& a) {
        engine_.LoadScene(a[0]);
        // The request is given a frame to take effect before the active scene is compared.
        RunFrames(1);
        if (engine_.ActiveSceneName() == a[0]) return Ok();
        return Fail("the scene \"" + a[0] + "\" could not be loaded");
    });
    AddCommand("expect-scene", 1, 1, nullptr, [this](const Args& a) {
        if (engine_.ActiveSceneName() == a[0]) return Ok();
        return Fail("the scene is \"" + engine_.ActiveSceneName() + "\"");
    });
    // A scene asked for that this build does not have stays unloaded; this tells which it was.
    AddCommand("wait-scene-request", 1, 2, [](const Args& a) { return CheckSeconds(a, 1); },
               [this, seconds](const Args& a) {
                   long limit = seconds(a, 1, 60);
                   // Looks at the last request whenever it was made, so one from before this
                   // command counts as well.
                   for (long f = 0; engine_.LastSceneRequest() != a[0]; ++f) {
                       if (f >= limit) return Fail("the last scene asked for is \"" + engine_.LastSceneRequest() + "\"");
                       RunFrames(1);
                   }
                   return Ok();
               });
    AddCommand("wait-key", 2, 3, [](const Args& a) { return CheckSeconds(a, 2); },
               [this, seconds](const Args& a) {
                   long limit = seconds(a, 2, 60);
                   std::string found;
                   // Each test refreshes found, so the failure shows the value the key has at the
                   // end of the wait.
                   for (long f = 0; !KeyEquals(engine_.Store(), a[0], a[1], found); ++f) {
                       if (f >= limit) return Fail(a[0] + " is " + found + " after " + Num(static_cast<double>(limit) / fps_) + " s");
                       RunFrames(1);
                   }
                   return Ok();
               });
    AddCommand("tap-until", 3, 5, [](const Args& a) { return CheckSeconds(a, 3); },
               [this, tapObject, seconds](const Args& a) {
                   // At least one frame: with 0 the count f would not grow and the loop could miss
                   // its limit for good.
                   long interval = std::max(1L, seconds(a, 3, 0.5));
                   long limit = seconds(a, 4, 300);
                   std::string found;
                   long f = 0;
                   // Tested before the first tap, so a key that already has the value costs no
                   // tap. The limit is looked at once per interval, so the last round may run past
                   // it by less than one interval.
                   while (!KeyEquals(engine_.Store(), a[1], a[2], found)) {
                       if (f >= limit) return Fail(a[1] + " is " + found + " after " + Num(static_cast<double>(limit) / fps_) + " s of tapping " + a[0]);
                       // The object may be away for a moment (inactive, or off the screen): wait for it.
                       Result r = tapObject(a[0]);
                       if (r.status == Status::ScriptError) return r;
                       // A tap that went through has already run one frame. With 0.5 s at 60
                       // frames per second that is 1 frame in the tap and 29 here, while a failed
                       // tap waits all 30, so the rhythm stays the same.
                       RunFrames(r.status == Status::Ok ? interval - 1 : interval);
                       f += interval;
                   }
                   return Ok();
               });
    // A child drumming on the screen: taps where the object is, every INTERVAL, for SECONDS,
    // whatever covers it meanwhile.
    AddCommand("tap-for", 2, 3, [](const Args& a) { return CheckSeconds(a, 1); },
               [this, tapObject, seconds](const Args& a) {
                   long limit = seconds(a, 1, 0);
                   long interval = std::max(1L, seconds(a, 2, 0.5));
                   // The first tap comes at once: 2 s with an interval of 0.5 s at 60 frames per
                   // second taps at frames 0, 30, 60 and 90 and ends after 120. Taps that fail are
                   // passed over, so only a script error ends the command early.
                   for (long f = 0; f < limit; f += interval) {
                       Result r = tapObject(a[0]);
                       if (r.status == Status::ScriptError) return r;
                       RunFrames(r.status == Status::Ok ? interval - 1 : interval);
                   }
                   return Ok();
               });

    AddCommand(
        "set-key", 3, 3,
        [](const Args& a) -> std::string {
            double d = 0;
            long n = 0;
            // The value is cast to 32 bits in the handler, and long may be wider, so the range has
            // to be tested here.
            if (a[0] == "int") return ParseInt(a[2], n) && n >= INT32_MIN && n <= INT32_MAX ? "" : "not a 32-bit integer: " + a[2];
            if (a[0] == "float") return ParseNumber(a[2], d) ? "" : "not a number: " + a[2];
            if (a[0] == "string") return "";
            return "the kind must be int, float or string, not " + a[0];
        },
        [this](const Args& a) {
            KeyStore& s = engine_.Store();
            if (a[0] == "int") {
                long n = 0;
                ParseInt(a[2], n);
                s.SetInt(a[1], static_cast<std::int32_t>(n));
            } else if (a[0] == "float") {
                double d = 0;
                ParseNumber(a[2], d);
                s.SetFloat(a[1], static_cast<float>(d));
            } else {
                // Reached only for "string", as the check lets no other kind through.
                s.SetString(a[1], a[2]);
            }
            return Ok();
        });
    AddCommand("delete-key", 1, 1, nullptr, [this](const Args& a) {
        engine_.Store().DeleteKey(a[0]);
        return Ok();
    });
    // The engine's counters, for tools that measure the cost of a stretch of play.
    AddCommand("print-frames", 0, 0, nullptr, [this](const Args&) {
        out_ << "frames=" << engine_.FrameCount() << " fixed-steps=" << engine_.FixedStepCount() << "\n";
        return Ok();
    });
    AddCommand("print-key", 1, 1, nullptr, [this](const Args& a) {
        out_ << PrintKey(engine_.Store(), a[0]) << "\n";
        return Ok();
    });
    AddCommand("expect-key", 2, 2, nullptr, [this](const Args& a) {
        std::string found;
        // Looks once and runs no frame; wait-key is the command that gives the game time.
        if (KeyEquals(engine_.Store(), a[0], a[1], found)) return Ok();
        return Fail("expected " + a[1] + ", found " + found);
    });
    AddCommand("expect-no-key", 1, 1, nullptr, [this](const Args& a) {
        if (!engine_.Store().HasKey(a[0])) return Ok();
        return Fail("the key is present: " + PrintKey(engine_.Store(), a[0]));
    });
    // One property of an object against a value: active, sprite, layer, order, x, y, alpha,
    // red (the tint's red: 1 white, 0 black), rotation (about z) or scale (x); numbers within
    // 1e-4. "Parent/Child" names a direct child.
    AddCommand(
        "expect-object", 3, 3,
        [](const Args& a) -> std::string {
            // Has to match the chain of names in the handler: a name listed here without a branch
            // there would be compared as the number 0.
            static const char* known[] = {"active", "sprite", "layer", "order", "x", "y", "alpha", "red", "rotation", "scale"};
            for (const char* k : known)
                if (a[1] == k) return "";
            return "unknown property " + a[1] + " (active, sprite, layer, order, x, y, alpha, red, rotation, scale)";
        },
        [this](const Args& a) {
            GameObject* o = FindAny(a[0]);
            if (!o) return Fail("no object \"" + a[0] + "\"");
            // May be null. In the chain below the properties that need no renderer come before the
            // test for it, and the branches after that test use r freely, so a new property must
            // go on the right side.
            SpriteRenderer* r = o->GetComponent<SpriteRenderer>();
            const std::string& what = a[1];
            std::string found;
            double number = 0;
            bool numeric = true;
            // Position, rotation and scale are world values, so those of a child include what its
            // parents add.
            Vector3 p = o->transform().position();
            if (what == "active") found = o->activeInHierarchy() ? "true" : "false", numeric = false;
            else if (what == "x") number = p.x;
            else if (what == "y") number = p.y;
            else if (what == "rotation") number = o->transform().eulerAngles().z;
            else if (what == "scale") number = o->transform().lossyScale().x;
            else if (!r) return Fail("\"" + a[0] + "\" has no sprite renderer");
            else if (what == "sprite") found = r->sprite ? r->SpriteName() : "none", numeric = false;
            else if (what == "layer") found = r->sortingLayerName, numeric = false;
            else if (what == "order") number = r->sortingOrder;
            else if (what == "alpha") number = r->color.a;
            else if (what == "red") number = r->color.r;
            // Text must match exactly: "True" does not equal "true".
            if (!numeric) {
                if (found == a[2]) return Ok();
                return Fail(a[0] + " " + what + " is " + found);
            }
            double expected = 0;
            // Parse has checked only the property's name, so a value that is no number shows up
            // here, while the script runs, and is still a script error.
            if (!ParseNumber(a[2], expected)) return Wrong("not a number: " + a[2]);
            if (std::fabs(expected - number) <= 1e-4) return Ok();
            return Fail(a[0] + " " + what + " is " + Num(number));
        });
    // Runs until expect-object would hold (a pulse reaching its end, a panel arriving).
    AddCommand(
        "wait-object", 3, 4,
        [this](const Args& a) {
            // The first three arguments are those of expect-object and are checked by its own
            // check, so both commands accept the same properties; a fourth is the time limit.
            Args property(a.begin(), a.begin() + 3);
            std::string wrong = commands_.at("expect-object").check(property);
            return wrong.empty() ? CheckSeconds(a, 3) : wrong;
        },
        [this, seconds](const Args& a) {
            Args property(a.begin(), a.begin() + 3);
            const Handler& expect = commands_.at("expect-object").handler;
            long limit = seconds(a, 3, 60);
            for (long f = 0;; ++f) {
                Result r = expect(property);
                // Only a failure is worth another frame, and a missing object is one, so this also
                // waits for an object to be created. At the limit the last failure is returned
                // with its message; a limit of 0 tests once.
                if (r.status != Status::Failed || f >= limit) return r;
                RunFrames(1);
            }
        });
    AddCommand("print-object", 1, 1, nullptr, [this](const Args& a) {
        GameObject* o = FindAny(a[0]);
        // A missing object is printed as absent and does not fail the script; expect-object is the
        // command that does.
        if (!o) {
            out_ << a[0] << " absent\n";
            return Ok();
        }
        Vector3 p = o->transform().position(), s = o->transform().lossyScale();
        out_ << a[0] << " active=" << (o->activeInHierarchy() ? "true" : "false") << " position=(" << Num(p.x) << ", "
             << Num(p.y) << ", " << Num(p.z) << ") scale=(" << Num(s.x) << ", " << Num(s.y) << ", " << Num(s.z)
             << ") rotation=" << Num(o->transform().eulerAngles().z);
        // The sprite, layer, order and tint are left out for an object without a renderer, so a
        // reader of the output cannot count on them.
        if (SpriteRenderer* r = o->GetComponent<SpriteRenderer>()) {
            out_ << " sprite=" << (r->sprite ? r->SpriteName() : "none") << " layer=" << r->sortingLayerName
                 << " order=" << r->sortingOrder << " tint=(" << Num(r->color.r) << ", " << Num(r->color.g) << ", "
                 << Num(r->color.b) << ", " << Num(r->color.a) << ")";
        }
        out_ << "\n";
        return Ok();
    });
}

}  // namespace engine
