#pragma once
// A sound loaded by resource path. Its length is read from the file so that playback state
// can follow the engine clock without decoding; the back end decodes it to play it.
#include <string>

namespace engine {

struct AudioClip {
    std::string path;  // resource path, e.g. "Sounds/Voices/000025"
    std::string file;  // the file on disk
    float length = 0;  // seconds
    int sampleRate = 0, channels = 0;
};

// Reads the length of a PCM WAV file; false when it is not one.
bool ReadWavInfo(const std::string& file, AudioClip& clip);
// Reads the length of an Ogg Vorbis file (the browser's smaller sounds) from its first and
// last pages; false when it is not one.
bool ReadOggInfo(const std::string& file, AudioClip& clip);
// Either of the two, by what the file holds.
bool ReadSoundInfo(const std::string& file, AudioClip& clip);

}  // namespace engine
