#pragma once
// The drawing order of the sorting layers, which is project data. "Default" is the bottom
// layer; an unknown name is drawn as "Default" and reported once.
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static void Set(const std::vector<std::string>& namesBottomToTop);
    static int IndexOf(const std::string& name);
    static bool Has(const std::string& name);
    static const std::vector<std::string>& Names();
};

}  // namespace engine
