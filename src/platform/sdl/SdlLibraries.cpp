/*
 * Fills two tables of function pointers, one for SDL_mixer and one for SDL_image, each on its
 * first use. Outside the browser, Open loads the library and Bind looks up each name; both leave
 * their reason in SDL's error, which is kept for later calls. In the browser the addresses are
 * taken directly, so nothing can fail.
 */
#include "platform/sdl/SdlLibraries.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <string>

namespace engine {
namespace {

#ifndef __EMSCRIPTEN__
void* Open(const char* const (&names)[2]) {
    // RTLD_NOW makes a library with unresolved functions fail here, where the next name can still
    // be tried, and not at a later call.
    for (const char* name : names)
        if (void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return library;
    const char* why = dlerror();
    SDL_SetError("cannot open %s: %s", names[0], why ? why : "not found");
    return nullptr;
}

template <class Function>
bool Bind(void* library, const std::string& name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name.c_str()));
    if (!function) SDL_SetError("%s is missing", name.c_str());
    return function != nullptr;
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
#define ZT_BIND_MIXER(name) m.name = &::Mix_##name;
#define ZT_BIND_IMAGE(name) m.name = &::IMG_##name;
#else
// X(OpenAudio) looks up "Mix_OpenAudio". Once ok is false the lookups stop, so SDL's error still
// names the first function missing.
#define ZT_BIND_MIXER(name) ok = ok && Bind(library, "Mix_" #name, m.name);
#define ZT_BIND_IMAGE(name) ok = ok && Bind(library, "IMG_" #name, m.name);
#endif

// Each library is opened once; a failure is remembered and reported again to every caller.
template <class Library>
const Library* Opened(const Library* library, const std::string& failure) {
    if (!library) SDL_SetError("%s", failure.c_str());
    return library;
}

const MixerLibrary* Mixer() {
    static std::string failure;
    static const MixerLibrary* mixer = []() -> const MixerLibrary* {
        // Static, and the library is not closed again, so the pointer handed out stays valid
        // between calls.
        static MixerLibrary m;
        bool ok = true;
#ifndef __EMSCRIPTEN__
        void* library = Open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
        ok = library != nullptr;
#endif
        ZT_MIXER_FUNCTIONS(ZT_BIND_MIXER)
        if (!ok) failure = SDL_GetError();
        return ok ? &m : nullptr;
    }();
    return Opened(mixer, failure);
}

const ImageLibrary* Images() {
    static std::string failure;
    static const ImageLibrary* images = []() -> const ImageLibrary* {
        static ImageLibrary m;
        bool ok = true;
#ifndef __EMSCRIPTEN__
        void* library = Open({"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
        ok = library != nullptr;
#endif
        ZT_IMAGE_FUNCTIONS(ZT_BIND_IMAGE)
        if (!ok) failure = SDL_GetError();
        // One failed lookup rejects the whole table, so a caller does not get one with null
        // entries.
        return ok ? &m : nullptr;
    }();
    return Opened(images, failure);
}

}  // namespace engine
