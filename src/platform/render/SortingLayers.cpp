/*
 * Turns sorting layer names into places in the drawing order, 0 being the bottom. One program-wide
 * table holds the names and their indices, and Set rebuilds both together so that they agree.
 */
#include "platform/render/SortingLayers.h"

#include <mutex>
#include <set>

#include "platform/core/Log.h"

namespace engine {
namespace {
struct Table {
    std::vector<std::string> names{"Default"};
    std::unordered_map<std::string, int> index{{"Default", 0}};
    std::set<std::string> reported;
};
Table& T() {
    static Table t;
    return t;
}
}  // namespace

void SortingLayers::Set(const std::vector<std::string>& names) {
    Table& t = T();
    t.names = {"Default"};
    t.index = {{"Default", 0}};
    for (const auto& n : names) {
        // A repeated name keeps its first place: "Back", "Back", "Front" become 1 and 2 above
        // "Default".
        if (t.index.count(n)) continue;
        t.index[n] = static_cast<int>(t.names.size());
        t.names.push_back(n);
    }
}

int SortingLayers::IndexOf(const std::string& name) {
    Table& t = T();
    auto it = t.index.find(name);
    if (it != t.index.end()) return it->second;
    // This runs for each drawn thing in each frame, so only a name's first insertion is logged.
    if (t.reported.insert(name).second)
        Log::Warning(Str("unknown sorting layer \"", name, "\": drawn as \"Default\""));
    return 0;
}

bool SortingLayers::Has(const std::string& name) { return T().index.count(name) != 0; }

const std::vector<std::string>& SortingLayers::Names() { return T().names; }

}  // namespace engine
