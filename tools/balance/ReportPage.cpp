/*
 * Builds the report page by reading a template and the plotting library from the tool's folder and
 * putting the library and the report's JSON in place of two marks.
 */
#include "ReportPage.h"

#include <fstream>
#include <sstream>

namespace balance {
namespace {

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Replaces the first match alone; a text without the mark stays as it is.
void ReplaceOnce(std::string& text, const std::string& mark, const std::string& with) {
    std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), with);
}

// Inside a script element nothing may close it early.
std::string ScriptSafe(std::string text) {
    // Each "</" grows from two characters to the three of "<\/", and the step of 3 passes over
    // them. In a JSON string "\/" still reads as "/", so the figures keep their text.
    for (std::size_t at = 0; (at = text.find("</", at)) != std::string::npos; at += 3) text.replace(at, 2, "<\\/");
    return text;
}

}  // namespace

bool WriteReportPage(const nlohmann::json& report, const std::string& path, std::string& error) {
    const std::string dir = ZT_BALANCE_DIR;
    std::string page, library;
    if (!ReadFile(dir + "/report-page.html", page)) return error = "cannot read the page " + dir + "/report-page.html", false;
    const std::string lib = dir + "/node_modules/chart.js/dist/chart.umd.js";
    if (!ReadFile(lib, library)) return error = "the plotting library " + lib + " is missing: run scripts/install-deps", false;
    ReplaceOnce(page, "/*PLOTTING-LIBRARY*/", ScriptSafe(library));
    // The mark includes the template's null, so the JSON takes the place of that value.
    ReplaceOnce(page, "/*REPORT*/null", ScriptSafe(report.dump()));
    std::ofstream out(path, std::ios::binary);
    out << page;
    if (!out) return error = "cannot write " + path, false;
    return true;
}

}  // namespace balance
