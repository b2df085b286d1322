#pragma once
// Playtest scripts: one command a line, tokens split at spaces, "double quotes" around a
// token with spaces, # to the end of the line a comment. The whole script is checked before
// it runs; every time limit counts frames of the headless loop, so a stopped game clock (a
// shown ad) can never make a script hang. Run() gives 0 when every expectation held, 1 when
// one failed (the message names its line), 2 when the script itself is wrong.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Engine;
class GameObject;

class PlaytestScript {
public:
    enum class Status { Ok, Failed, ScriptError };
    struct Result {
        Status status = Status::Ok;
        std::string message;
    };
    using Args = std::vector<std::string>;
    using Handler = std::function<Result(const Args&)>;
    // Checks a line's arguments before anything runs; returns "" when they are fine.
    using Check = std::function<std::string(const Args&)>;

    PlaytestScript(Engine& engine, int fps, std::ostream& out);
    void AddCommand(const std::string& name, int minArgs, int maxArgs, Check check, Handler handler);
    // Called after every frame the script runs (a back end may draw it).
    void SetFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

    bool Parse(std::istream& in, const std::string& sourceName);
    int Run();
    const std::string& Error() const { return error_; }

    // For commands.
    void RunFrames(long count);
    long FramesFor(double seconds) const;
    // A command's optional seconds from argument `from` on: "" when each is a number of
    // seconds a script may wait (0 up to an hour), else what is wrong, for its Check.
    static std::string CheckSeconds(const Args& a, std::size_t from);
    // The seconds at a[i], or `def` when the line has no such argument.
    static double SecondsAt(const Args& a, std::size_t i, double def);
    Engine& engine() { return engine_; }
    std::ostream& out() { return out_; }
    // A player's tap at a world point, or on an object's collider centre (which must be on
    // the screen); each runs one frame.
    void TapAt(Vector2 world);
    Result TapObject(GameObject& object);
    // Every object of that name, active ones first, then inactive ones.
    GameObject* FindAny(const std::string& name) const;
    // One command with its arguments, run at once as a script line would be (a random player
    // uses the games' own commands this way); an unknown or wrong line is a ScriptError.
    Result RunCommand(const Args& tokens);

    static bool Tokenize(const std::string& line, Args& tokens, std::string& error);
    static bool ParseNumber(const std::string& s, double& v);
    static bool ParseInt(const std::string& s, long& v);

private:
    struct Command {
        int minArgs, maxArgs;
        Check check;
        Handler handler;
    };
    struct Line {
        int number;
        std::string text;
        Args tokens;
    };
    void AddBuiltins();

    Engine& engine_;
    int fps_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    std::vector<Line> lines_;
    std::string source_;
    std::string error_;
    std::function<void()> frameHook_;
};

}  // namespace engine
