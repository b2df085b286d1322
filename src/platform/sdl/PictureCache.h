#pragma once
// Decoded pictures, shared by every renderer of the run (the window's, each screenshot's),
// kept by recent use within a budget of bytes: past it, the pictures used longest ago are let
// go (a renderer still drawing one keeps it alive until it is done) and decoded again when
// next asked for. Keyed by path, size and time of change, so that a file rewritten during the
// run is read again.
#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

using Picture = std::shared_ptr<SDL_Surface>;

// The bytes of pictures kept by default: a stage's, or the collection book's current and next
// pages with the book around them.
constexpr std::size_t kDefaultPictureBudget = std::size_t{40} << 20;

class PictureCache {
public:
    static PictureCache& Shared();
    ~PictureCache();

    // Null (with SDL's error set) when the file cannot be read.
    Picture Get(const std::string& file);
    // Decodes `files` on a thread of its own while the game goes on, for pictures about to
    // be drawn (the book's next page): they wait here until drawn, or until the budget lets
    // them go. A newer call takes the place of what an older one has not reached yet. Where
    // the build has no threads it does nothing.
    void DecodeAhead(std::vector<std::string> files);
    // Ends that thread (what it has not reached is dropped).
    void StopDecodingAhead();

    void SetBudget(std::size_t bytes);
    std::size_t Budget() const;
    std::size_t Bytes() const;    // of the pictures held now
    std::uint64_t LetGo() const;  // pictures let go for the budget so far

private:
    struct Entry {
        Picture picture;
        std::size_t bytes = 0;
        std::uint64_t used = 0;
    };
    static std::string Key(const std::string& file);
    Picture Find(const std::string& key);  // under the lock
    void Trim();                            // under the lock

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = kDefaultPictureBudget;
    std::uint64_t clock_ = 0, letGo_ = 0;
    std::vector<std::pair<std::uint64_t, const std::string*>> oldest_;  // Trim's working list

    std::mutex aheadMutex_;
    std::condition_variable aheadWake_;
    std::deque<std::string> ahead_;
    bool aheadStop_ = false;
    std::thread aheadThread_;
};

}  // namespace engine
