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

}  // namespace engine::Prefs
