#pragma once
// Compares a rendered frame with a small reference picture kept in the repository, the way a
// person would notice a change: both at a quarter of the screen's size (each pixel the mean of
// a 4 x 4 block, 180 x 320), a pixel differs when a channel moved by more than kChannel, and
// the pictures differ when more than kPixels pixels do. A rounding of the blending moves a
// channel by a few units and passes; a missing digit or button changes hundreds of pixels.
// A failure writes the new small picture, a difference picture and the full frame into the
// output folder, named in the message, so that someone can look.
#include <string>

#include <SDL.h>

namespace engine {

class PictureCheck {
public:
    static constexpr int kScale = 4;
    static constexpr int kChannel = 40;
    static constexpr int kPixels = 30;

    // `references`: the folder of NAME.png; `output`: where a failure writes its pictures;
    // `update`: write the reference instead of comparing (a change of look on purpose).
    PictureCheck(std::string references, std::string output, bool update);
    // The folders from ZT_PICTURES (tests/pictures) and ZT_PICTURES_OUT (the current folder),
    // update when ZT_UPDATE_PICTURES is 1.
    static PictureCheck FromEnvironment();
    // A name is a file stem of lower-case letters, digits and dashes.
    static bool ValidName(const std::string& name);

    // True when the RGBA32 720 x 1280 frame matches NAME.png (or the reference was written);
    // otherwise false with `message` saying what differs and where the pictures went.
    bool Check(SDL_Surface* frame, const std::string& name, std::string& message) const;

private:
    std::string references_;
    std::string output_;
    bool update_ = false;
};

}  // namespace engine
