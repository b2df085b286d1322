// Where generated files go. Resource paths are relative to the output folder and carry no
// extension, as the game names them ("Sprites/Names/000007"). Safe to call from any thread.
#pragma once
#include <cairo.h>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace ag {

struct Written {
    std::string resource;  // without extension
    std::string kind;      // "png" or "wav"
    int width = 0, height = 0;
    double seconds = 0;
};

class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }

    void writePng(const std::string& resource, cairo_surface_t* surface);
    void writeWav(const std::string& resource, const std::vector<float>& samples, int sampleRate);
    void writeText(const std::string& fileName, const std::string& text);

    std::vector<Written> written() const;

private:
    std::filesystem::path prepare(const std::string& relative);
    void record(Written w);

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::vector<Written> written_;
};

}  // namespace ag
