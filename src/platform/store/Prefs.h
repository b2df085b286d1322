#pragma once
// The stored keys of the running engine, in the words the game uses.
#include <cstdint>
#include <string>

namespace engine::Prefs {

std::int32_t GetInt(const std::string& key, std::int32_t def = 0);
float GetFloat(const std::string& key, float def = 0.0f);
std::string GetString(const std::string& key, const std::string& def = "");
void SetInt(const std::string& key, std::int32_t value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
// Raises an integer counter by delta, stopping at the largest (or smallest) value instead of
// overflowing; returns the new value.
std::int32_t AddInt(const std::string& key, std::int32_t delta = 1);
// a + b, held at the int range's ends.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

// Writes that belong together: every write and delete this thread makes while a Batch lives
// is committed as one, when the outermost Batch ends. A killed game keeps all or none of them.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

}  // namespace engine::Prefs
