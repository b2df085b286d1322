#pragma once
// One simulated player: a child's first minutes of play as several sessions (a few a day),
// each an independent headless run of the product binary on the player's own data folder,
// the random player at a child's pace, the stored keys read every minute of play.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace balance {

struct Session {
    std::string clock;  // the device's clock at the start, "YYYY-MM-DD HH:MM"
    int minutes = 0;
    std::uint64_t seed = 0;
};

// The sessions of player number `player` of a study: the same for the same seed.
std::vector<Session> PlanSessions(std::uint64_t studySeed, long player, int minutes);

// The headless script of one session: the bot in ten-second steps, the stored keys printed
// after every minute.
std::string SessionScript(const Session& s, bool first);

struct PlayerJob {
    std::string binary, tuning, dataDir;
    std::uint64_t studySeed = 1;
    long player = 0;
    int minutes = 60;
};

// Plays every session and returns the player's record (samples per minute, the final stored
// keys read from the store file, the analytics counts, the time in each scene).
nlohmann::json RunPlayer(const PlayerJob& job);

// The stored keys the report follows over time.
const std::vector<std::string>& SampledKeys();

}  // namespace balance
