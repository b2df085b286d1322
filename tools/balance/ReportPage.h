#pragma once
// The report as one HTML page that stands alone: the plotting library and the figures inlined.
#include <string>

#include <nlohmann/json.hpp>

namespace balance {

bool WriteReportPage(const nlohmann::json& report, const std::string& path, std::string& error);

}  // namespace balance
