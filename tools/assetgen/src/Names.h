// Creature names: invented, soft, pronounceable, 4 to 9 letters, one per creature number.
// They are generated once into assets/data/zorblin-names.json, which is the source of truth
// from then on (a developer may hand-edit it); the generator only fills numbers it lacks.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace ag {

// Index 0 unused; names[n] is creature n's name.
std::vector<std::string> generateNames();
std::vector<std::string> loadNames(const std::filesystem::path& file);  // missing numbers generated
std::string namesToJson(const std::vector<std::string>& names);
// Why a candidate name is refused (empty when acceptable); shared with the data check.
std::string nameProblem(const std::string& name);

}  // namespace ag
