#include "platform/sdl/LargePages.h"

#include <SDL.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>
#endif

namespace engine {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;
constexpr std::size_t kLarge = std::size_t(1) << 20;  // smaller blocks go to the C library
// Freed blocks kept for the next ones, up to this much: a screenshot's buffers take the pages
// its renderer's pictures had, and the next screenshot's pictures take them again, instead of
// fresh memory the kernel must clear.
constexpr std::size_t kSpareLimit = std::size_t(24) << 20;

SDL_malloc_func gMalloc;
SDL_calloc_func gCalloc;
SDL_realloc_func gRealloc;
SDL_free_func gFree;

// The large blocks and their lengths; anything else came from the C library.
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::unordered_map<void*, std::size_t>& Blocks() {
    static auto* blocks = new std::unordered_map<void*, std::size_t>;  // outlives every free
    return *blocks;
}
std::multimap<std::size_t, void*>& Spare() {  // by length
    static auto* spare = new std::multimap<std::size_t, void*>;
    return *spare;
}
std::size_t gSpareBytes = 0;

// A kept block of at least `length` and at most twice it, the smallest such; null if none.
void* TakeSpare(std::size_t length) {
    std::lock_guard<std::mutex> lock(Lock());
    auto it = Spare().lower_bound(length);
    if (it == Spare().end() || it->first > 2 * length) return nullptr;
    void* block = it->second;
    gSpareBytes -= it->first;
    Blocks().emplace(block, it->first);
    Spare().erase(it);
    return block;
}

std::size_t SizeOf(void* p) {
    std::lock_guard<std::mutex> lock(Lock());
    auto it = Blocks().find(p);
    return it == Blocks().end() ? 0 : it->second;
}

// The length mapped for a block: up to a whole large page when that wastes at most a quarter
// of one (the screen's 3.7 MB take 4), else up to whole small pages (6.3 MB take three large
// pages and small ones after them).
std::size_t MappedLength(std::size_t size) {
    if (size % kLargePage >= kLargePage / 4 * 3) return (size + kLargePage - 1) & ~(kLargePage - 1);
    return (size + 4095) & ~std::size_t(4095);
}

// A mapping that starts on a large-page boundary, so that every whole 2 MB of it can be one
// page. Zero-filled, as all fresh memory.
void* MapLarge(std::size_t size, bool zeroed) {
    const std::size_t length = MappedLength(size);
    if (void* kept = TakeSpare(length)) {
        if (zeroed) std::memset(kept, 0, size);
        return kept;
    }
    void* raw = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t end = start + length + kLargePage;
    if (end > aligned + length) munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(block, length, MADV_HUGEPAGE);
#endif
    std::lock_guard<std::mutex> lock(Lock());
    Blocks().emplace(block, length);
    return block;
}

void* SDLCALL Malloc(std::size_t size) {
    if (size < kLarge) return gMalloc(size);
    void* p = MapLarge(size, false);
    return p ? p : gMalloc(size);
}

void* SDLCALL Calloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    if (count * size < kLarge) return gCalloc(count, size);
    void* p = MapLarge(count * size, true);
    return p ? p : gCalloc(count, size);
}

void SDLCALL Free(void* p) {
    if (!p) return;
    std::size_t length = 0;
    {
        std::lock_guard<std::mutex> lock(Lock());
        auto it = Blocks().find(p);
        if (it != Blocks().end()) {
            length = it->second;
            Blocks().erase(it);
            if (gSpareBytes + length <= kSpareLimit) {
                Spare().emplace(length, p);
                gSpareBytes += length;
                return;
            }
        }
    }
    if (length) munmap(p, length);
    else gFree(p);
}

void* SDLCALL Realloc(void* p, std::size_t size) {
    const std::size_t old = p ? SizeOf(p) : 0;
    if (old == 0 && size < kLarge) return gRealloc(p, size);
    if (old == 0) {
        // A C library block growing large stays there: SDL does not grow pictures.
        return gRealloc(p, size);
    }
    void* moved = Malloc(size);
    if (!moved) return nullptr;
    std::memcpy(moved, p, old < size ? old : size);
    Free(p);
    return moved;
}

}  // namespace
#endif

void UseLargePagesForPictures() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_GetOriginalMemoryFunctions(&gMalloc, &gCalloc, &gRealloc, &gFree);
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
    });
#endif
}

}  // namespace engine
