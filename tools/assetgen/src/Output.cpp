/*
 * Writes pictures, sounds and text under one root folder and keeps a list of the pictures and
 * sounds produced. Each write first has its folder created, then writes the file, and only then
 * records it, so a failed write throws and leaves no entry. One mutex guards folder creation and
 * the list, while encoding and file writing run outside it and can overlap between threads.
 */
#include "Output.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "Png.h"
#include "Wav.h"

namespace ag {

std::filesystem::path Output::prepare(const std::string& relative) {
    std::filesystem::path p = root_ / relative;
    std::lock_guard<std::mutex> lock(mutex_);
    std::filesystem::create_directories(p.parent_path());
    return p;
}

void Output::record(Written w) {
    std::lock_guard<std::mutex> lock(mutex_);
    written_.push_back(std::move(w));
}

void Output::writePng(const std::string& resource, cairo_surface_t* surface) {
    std::filesystem::path p = prepare(resource + ".png");
    writePngFile(surface, p.string());
    record({resource, "png", cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), 0});
}

void Output::writeWav(const std::string& resource, const std::vector<float>& samples, int sampleRate) {
    std::filesystem::path p = prepare(resource + ".wav");
    std::vector<uint8_t> bytes = encodeWav16(samples, sampleRate);
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // One check covers both a failed open and a failed write, as either leaves the stream in a
    // failed state.
    if (!f) throw std::runtime_error("cannot write " + p.string());
    // The cast avoids integer division: 22050 samples at 44100 give 0.5 s, not 0.
    record({resource, "wav", 0, 0, double(samples.size()) / sampleRate});
}

void Output::writeText(const std::string& fileName, const std::string& text) {
    std::filesystem::path p = prepare(fileName);
    std::ofstream f(p, std::ios::binary);
    f << text;
    if (!f) throw std::runtime_error("cannot write " + p.string());
}

std::vector<Written> Output::written() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Written> copy = written_;
    // Sorted so that the order doesn't depend on which thread finished first.
    std::sort(copy.begin(), copy.end(), [](const Written& a, const Written& b) { return a.resource < b.resource; });
    return copy;
}

}  // namespace ag
