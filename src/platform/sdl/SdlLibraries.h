#pragma once
// SDL_mixer and SDL_image, opened when first needed rather than linked. Linked, they bring
// some twenty shared libraries (sound formats, a synthesiser and its sound servers, JPEG,
// TIFF, WebP) that the dynamic loader maps and relocates before main on every start, though
// a headless run plays no sound and the game decodes its own PNGs. The browser build links
// them as before.
#include <SDL_image.h>
#include <SDL_mixer.h>

namespace engine {

#define ZT_MIXER_FUNCTIONS(X)                                                                            \
    X(OpenAudio) X(CloseAudio) X(QuerySpec) X(AllocateChannels) X(LoadWAV_RW) X(QuickLoad_RAW) X(FreeChunk) \
    X(PlayChannelTimed) X(HaltChannel) X(Playing) X(Volume) X(Pause) X(Resume)
#define ZT_IMAGE_FUNCTIONS(X) X(Load)

#define ZT_MIXER_FIELD(name) decltype(&::Mix_##name) name = nullptr;
#define ZT_IMAGE_FIELD(name) decltype(&::IMG_##name) name = nullptr;

// The functions the game calls, named without their prefix: Mixer()->HaltChannel(-1).
struct MixerLibrary {
    ZT_MIXER_FUNCTIONS(ZT_MIXER_FIELD)
};
struct ImageLibrary {
    ZT_IMAGE_FUNCTIONS(ZT_IMAGE_FIELD)
};

#undef ZT_MIXER_FIELD
#undef ZT_IMAGE_FIELD

// Opened on the first call (once for the process); null, with SDL's error set, when the
// library or one of its functions is missing.
const MixerLibrary* Mixer();
const ImageLibrary* Images();

}  // namespace engine
