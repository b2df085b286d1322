#include "platform/sdl/PictureCache.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <system_error>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Threads.h"

namespace engine {
namespace {

// A budget trimmed to this share of itself is not trimmed again for a while.
constexpr double kTrimTo = 0.85;

void FreeSurface(SDL_Surface* s) { SDL_FreeSurface(s); }

std::size_t BytesOf(const SDL_Surface* s) { return static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h); }

}  // namespace

PictureCache& PictureCache::Shared() {
    static PictureCache cache;
    return cache;
}

PictureCache::~PictureCache() { StopDecodingAhead(); }

void PictureCache::DecodeAhead(std::vector<std::string> files) {
    if (!kThreads) return;
    std::lock_guard<std::mutex> lock(aheadMutex_);
    ahead_.assign(files.begin(), files.end());
    if (!aheadThread_.joinable()) {
        aheadStop_ = false;
        try {
            aheadThread_ = std::thread([this] {
                std::unique_lock<std::mutex> wait(aheadMutex_);
                for (;;) {
                    aheadWake_.wait(wait, [this] { return aheadStop_ || !ahead_.empty(); });
                    if (aheadStop_) return;
                    const std::string file = ahead_.front();
                    ahead_.pop_front();
                    wait.unlock();
                    Get(file);
                    wait.lock();
                }
            });
        } catch (const std::system_error&) {
            ahead_.clear();  // no thread to be had: the pictures are decoded when drawn
            return;
        }
    }
    aheadWake_.notify_one();
}

void PictureCache::StopDecodingAhead() {
    {
        std::lock_guard<std::mutex> lock(aheadMutex_);
        aheadStop_ = true;
        ahead_.clear();
    }
    aheadWake_.notify_one();
    if (aheadThread_.joinable()) aheadThread_.join();
}

std::string PictureCache::Key(const std::string& file) {
    struct stat st {};
    std::string key = file;
    if (::stat(file.c_str(), &st) == 0)
        key += Str("|", static_cast<long long>(st.st_size), "|", static_cast<long long>(st.st_mtim.tv_sec), ".",
                   static_cast<long long>(st.st_mtim.tv_nsec));
    return key;
}

Picture PictureCache::Find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.used = ++clock_;
    return it->second.picture;
}

Picture PictureCache::Get(const std::string& file) {
    const std::string key = Key(file);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (Picture p = Find(key)) return p;
    }
    // Decoded unlocked, so that the game's thread need not wait for a picture decoded ahead.
    SDL_Surface* image = IMG_Load(file.c_str());
    if (!image) return nullptr;  // a failure is tried again by the next renderer
    Picture decoded(image, FreeSurface);
    std::lock_guard<std::mutex> lock(mutex_);
    if (Picture p = Find(key)) return p;  // another thread was quicker: the same pixels
    Entry& e = entries_[key];
    e.picture = decoded;
    e.bytes = BytesOf(image);
    e.used = ++clock_;
    bytes_ += e.bytes;
    if (bytes_ > budget_) Trim();
    return decoded;
}

void PictureCache::Trim() {
    // The oldest first, down to a share of the budget; the one just used stays whatever its size.
    oldest_.clear();
    for (const auto& [key, e] : entries_) oldest_.emplace_back(e.used, &key);
    std::sort(oldest_.begin(), oldest_.end());
    const std::size_t goal = static_cast<std::size_t>(static_cast<double>(budget_) * kTrimTo);
    for (std::size_t i = 0; i + 1 < oldest_.size() && bytes_ > goal; ++i) {
        auto it = entries_.find(*oldest_[i].second);
        bytes_ -= it->second.bytes;
        entries_.erase(it);
        ++letGo_;
    }
    oldest_.clear();
}

void PictureCache::SetBudget(std::size_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    budget_ = bytes;
    if (bytes_ > budget_) Trim();
}

std::size_t PictureCache::Budget() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return budget_;
}

std::size_t PictureCache::Bytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

std::uint64_t PictureCache::LetGo() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return letGo_;
}

}  // namespace engine
