/*
 * Forwards the game's key calls to the store of whichever engine is current at that moment, so an
 * engine must be running; no value is kept here. A Batch brackets the writes made during its
 * lifetime.
 */
#include "platform/store/Prefs.h"

#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/store/KeyStore.h"

namespace engine::Prefs {
namespace {
KeyStore& S() { return Engine::Current().Store(); }
}  // namespace

std::int32_t GetInt(const std::string& key, std::int32_t def) { return S().GetInt(key, def); }
float GetFloat(const std::string& key, float def) { return S().GetFloat(key, def); }
std::string GetString(const std::string& key, const std::string& def) { return S().GetString(key, def); }
void SetInt(const std::string& key, std::int32_t value) { S().SetInt(key, value); }
void SetFloat(const std::string& key, float value) { S().SetFloat(key, value); }
void SetString(const std::string& key, const std::string& value) { S().SetString(key, value); }
bool HasKey(const std::string& key) { return S().HasKey(key); }
void DeleteKey(const std::string& key) { S().DeleteKey(key); }

// The sum is taken in 64 bits, where two 32-bit values cannot overflow, then clamped: 2147483647 +
// 1 gives 2147483648, which is held at 2147483647.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    sum = std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(sum);
}

// An absent key counts from 0. Inside a Batch the read sees the thread's held-back value, so
// repeated calls add up.
std::int32_t AddInt(const std::string& key, std::int32_t delta) {
    std::int32_t value = SaturatingAdd(GetInt(key), delta);
    SetInt(key, value);
    return value;
}

Batch::Batch() { S().BeginBatch(); }
Batch::~Batch() { S().EndBatch(); }

}  // namespace engine::Prefs
