// Creatures: each number's look is rolled once (design) and then drawn at any size.
// The design draws every choice from a generator seeded by the number, and re-rolls a design
// that comes out too close to an earlier one, so no two creatures share a face and a build.
#pragma once
#include <cairo.h>
#include <string>
#include <vector>

#include "Catalog.h"
#include "Color.h"

namespace ag {

class Output;

// The body plan is the creature's build, the first thing a collector sees in its outline.
enum class BodyPlan { Blob, Biped, Quadruped, Flyer, Serpent, Fish, Crawler, Sprout, Bloom, Snail, Jelly, Count };
enum class BodyShape { Round, Pear, Bean, Mochi, Tall, Wide, HeadBody, Count };
enum class Ears { None, Round, Cat, Bunny, Floppy, Fins, Nubs, Horns, Antennae, Tuft, LeafEars, Wings, Count };
enum class Eyes { Bead, Shiny, Happy, Sleepy, Sparkle, Wink, Goofy, Lashes, Dots, Mono, Count };
enum class Mouth { Smile, Open, Cat, Oh, Fang, Tongue, Beak, Grin, Count };
enum class Tail { None, Puff, Curl, Tipped, Fish, Fluffy, Count };
enum class Pattern { None, Spots, Stripes, Freckles, Cap, Stars, Band, Patches, Count };
enum class Feet { None, Stubs, Toes, Count };
enum class Arms { None, Nubs, Wave, Hold, Count };
enum class BackWings { None, Feather, Bat, Fairy, Count };
enum class Crest { None, Droplet, Sprout, Flame, Bolt, Crescent, Rays, Cloud, BatStar, Pine, Pearl,
                   Flower, StarMark, Mushroom, Bow, Heart, Swirl, Count };

struct CreatureDesign {
    int number = 0;
    Rarity rarity = Rarity::Common;
    Element element = Element::None;
    Rgb body, belly, accent, accent2, ink, iris, cheek;
    double cheekAlpha = 0.75;
    bool pastel = false;
    BodyPlan plan = BodyPlan::Blob;
    int facing = 1;  // +1 looks right, -1 left: where the head of a long build is
    BodyShape shape = BodyShape::Round;
    double size = 1, widthK = 1, heightK = 1, lean = 0;
    Ears ears = Ears::None;
    Eyes eyes = Eyes::Bead;
    Mouth mouth = Mouth::Smile;
    Tail tail = Tail::None;
    Pattern pattern = Pattern::None;
    Feet feet = Feet::Stubs;
    Arms arms = Arms::None;
    BackWings wings = BackWings::None;
    Crest crest = Crest::None;
    bool crestOnForehead = false;
    bool hasBelly = true;
    bool tailLeft = false;
    double eyeSize = 1, eyeSpacing = 1, eyeHeight = 0, faceDrop = 0;
    double earScale = 1, earSpread = 1;
    unsigned detailSeed = 0;  // small variations (spot positions...) that need not be unique
};

// All designs, index 0 unused.
std::vector<CreatureDesign> designAllCreatures();
// Draws the creature centred in a size x size square (transparent background).
void drawCreature(cairo_t* cr, const CreatureDesign& d, double size);
// How many of the main features two designs differ in (the likeness check).
int designDistance(const CreatureDesign& a, const CreatureDesign& b);

const char* planName(BodyPlan p);

void writeCreature(Output& out, const CreatureDesign& d);
// creatures.json: each creature's rarity level, element group and body plan.
std::string creatureMetadataJson(const std::vector<CreatureDesign>& designs);
void writeContactSheet(const std::string& file, const std::vector<CreatureDesign>& designs,
                       const std::vector<std::string>& names, int threads);

}  // namespace ag
