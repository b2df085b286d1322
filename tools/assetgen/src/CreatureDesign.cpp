// Rolling a creature's look from its number: palette and motif from the element group, size and
// ornaments from the rarity level, the rest (build, ears, face, tail, markings) from the number.
#include <algorithm>
#include <cmath>

#include "Creature.h"
#include "Rng.h"

namespace ag {

namespace {

// Works because each enum counts up from 0 and ends in Count: the upper bound is Count - 1, so
// Ears gives 0 to 11 and Count itself is not rolled. None, where an enum has it, is one of the
// possible results. A new value belongs before Count, or no roll would reach it.
template <class E> E rollEnum(Rng& rng) { return E(rng.irange(0, int(E::Count) - 1)); }
// Repeating an option is how callers weight a choice: {None, None, Fins, Antennae} gives None two
// chances in four. The list must hold at least one option.
template <class E> E pickOf(Rng& rng, std::initializer_list<E> options) {
    std::vector<E> v(options);
    return rng.pick(v);
}

// Hues are fractions of the colour circle. A range may run past 1 to cross red, as Fire does with
// 0.98 to 1.08, so hsl is handed hues outside 0 to 1.
struct Palette {
    double hueLo, hueHi, satLo, satHi, litLo, litHi;
};

Palette paletteFor(Element e) {
    switch (e) {
        case Element::Water: return {0.52, 0.64, 0.55, 0.85, 0.56, 0.74};
        case Element::Leaf: return {0.20, 0.36, 0.45, 0.75, 0.50, 0.70};
        case Element::Fire: return {0.98, 1.08, 0.70, 0.92, 0.55, 0.68};
        case Element::Thunder: return {0.12, 0.155, 0.85, 0.95, 0.60, 0.68};
        case Element::Moon: return {0.70, 0.82, 0.40, 0.70, 0.68, 0.82};
        case Element::Sun: return {0.095, 0.125, 0.85, 0.95, 0.58, 0.64};
        case Element::Dawn: return {0.97, 1.04, 0.70, 0.90, 0.76, 0.82};
        case Element::Dusk: return {0.68, 0.78, 0.40, 0.65, 0.45, 0.62};
        case Element::Ever: return {0.37, 0.52, 0.40, 0.70, 0.44, 0.68};
        case Element::Shiny: return {0.0, 1.0, 0.55, 0.75, 0.78, 0.86};
        case Element::None: break;
    }
    // Reached by Element::None. Its hue range covers the whole circle but has no effect on the
    // picture, because roll replaces the hue of groupless creatures; only saturation and lightness
    // come from here.
    return {0, 1, 0.55, 0.75, 0.60, 0.70};
}

// An element group fixes the crest without touching the generator; only groupless creatures spend
// a draw here. Adding or removing a draw shifts every later choice of the same creature, and
// through the likeness check and the build counts it can change higher numbers too.
Crest crestFor(Element e, Rng& rng) {
    switch (e) {
        case Element::Water: return Crest::Droplet;
        case Element::Leaf: return Crest::Sprout;
        case Element::Fire: return Crest::Flame;
        case Element::Thunder: return Crest::Bolt;
        case Element::Moon: return Crest::Crescent;
        case Element::Sun: return Crest::Rays;
        case Element::Dawn: return Crest::Cloud;
        case Element::Dusk: return Crest::BatStar;
        case Element::Ever: return Crest::Pine;
        case Element::Shiny: return Crest::Pearl;
        case Element::None: break;
    }
    return pickOf(rng, {Crest::Flower, Crest::StarMark, Crest::Mushroom, Crest::Bow, Crest::Heart, Crest::Swirl,
                        Crest::None});
}

// Scales the size unit in layout: Common gives 118 * 0.72, about 85 units, and Legendary 118 *
// 0.95, about 112. The roll then varies it by up to 3 percent either way.
double sizeFor(Rarity r) {
    switch (r) {
        case Rarity::Baby: return 0.64;
        case Rarity::Common: return 0.72;
        case Rarity::Medium: return 0.79;
        case Rarity::Rare: return 0.85;
        case Rarity::VeryRare: return 0.92;
        case Rarity::Special: return 0.92;
        case Rarity::Legendary: return 0.95;
    }
    return 0.8;
}

// The thresholds in roll give the levels their meaning: from 1 a tail and a pattern are rolled
// without a chance test, from 2 a None among them is replaced, and from 3 wings become likely. No
// test there separates 4 from 3.
int richness(Rarity r) {  // 0 plain ... 4 lavish
    switch (r) {
        case Rarity::Baby: return 0;
        case Rarity::Common: return 0;
        case Rarity::Medium: return 1;
        case Rarity::Rare: return 2;
        case Rarity::VeryRare: return 3;
        case Rarity::Special: return 3;
        case Rarity::Legendary: return 4;
    }
    return 1;
}

// Weights are relative to the sum of the list, not percentages: Water adds up to 11, so Fish at 4
// gets 4 chances in 11 while no build is full.
struct PlanWeight {
    BodyPlan plan;
    int weight;
};

// Which builds suit each element group: sea folk swim or drift, leaf folk grow, dusk folk fly.
std::vector<PlanWeight> plansFor(Element e) {
    using P = BodyPlan;
    switch (e) {
        case Element::Water: return {{P::Fish, 4}, {P::Jelly, 3}, {P::Serpent, 2}, {P::Snail, 1}, {P::Blob, 1}};
        case Element::Leaf: return {{P::Sprout, 3}, {P::Bloom, 3}, {P::Crawler, 2}, {P::Quadruped, 1}, {P::Biped, 1}};
        case Element::Ever: return {{P::Quadruped, 2}, {P::Snail, 2}, {P::Biped, 2}, {P::Sprout, 1}, {P::Crawler, 1}, {P::Bloom, 1}};
        case Element::Fire: return {{P::Quadruped, 3}, {P::Serpent, 2}, {P::Biped, 2}, {P::Blob, 1}};
        case Element::Thunder: return {{P::Flyer, 2}, {P::Quadruped, 2}, {P::Crawler, 2}, {P::Blob, 1}};
        case Element::Dusk: return {{P::Flyer, 3}, {P::Biped, 2}, {P::Serpent, 1}, {P::Jelly, 1}};
        case Element::Moon: return {{P::Flyer, 2}, {P::Jelly, 2}, {P::Biped, 2}, {P::Blob, 1}};
        case Element::Sun: return {{P::Flyer, 1}, {P::Biped, 1}, {P::Quadruped, 1}};
        case Element::Dawn: return {{P::Flyer, 2}, {P::Bloom, 1}};
        case Element::Shiny: return {{P::Jelly, 2}, {P::Flyer, 2}, {P::Blob, 2}, {P::Snail, 1}};
        case Element::None: break;
    }
    // Groupless creatures may take any build. The equal weights are only a start, since choosePlan
    // rewrites them from the counts so far.
    std::vector<PlanWeight> all;
    for (int p = 0; p < int(BodyPlan::Count); ++p) all.push_back({BodyPlan(p), 1});
    return all;
}

// No plan may take more than this many creatures (a few more with the babies and legendaries),
// so the book never fills with one build.
constexpr int kPlanCap = 28;

// Needs the design's rarity and element to be set already. It reads the counts but leaves them
// alone: a roll may still be rejected, so the caller counts a build only once the design is kept.
BodyPlan choosePlan(const CreatureDesign& d, Rng& rng, const std::vector<int>& used) {
    std::vector<PlanWeight> options = plansFor(d.element);
    if (d.rarity == Rarity::Baby)
        options = {{BodyPlan::Blob, 2}, {BodyPlan::Biped, 2}, {BodyPlan::Jelly, 1}, {BodyPlan::Snail, 1},
                   {BodyPlan::Crawler, 1}, {BodyPlan::Sprout, 1}};
    if (d.rarity == Rarity::Legendary) {  // the grand builds
        // Filters the element's own list, so Water keeps Fish 4 and Serpent 2 with their weights.
        // With the tables above at least one grand build is left for every element; the test for
        // an empty list covers a table edited later.
        std::vector<PlanWeight> grand;
        for (PlanWeight w : options)
            if (w.plan == BodyPlan::Flyer || w.plan == BodyPlan::Serpent || w.plan == BodyPlan::Quadruped ||
                w.plan == BodyPlan::Fish || w.plan == BodyPlan::Bloom)
                grand.push_back(w);
        if (!grand.empty()) options = grand;
    }
    // Groupless creatures lean towards the builds used least so far, which keeps the mix even.
    if (d.element == Element::None) {
        // Builds within 2 of the lowest count weigh 4, the others 1: with counts 5, 7 and 8 the
        // weights are 4, 4 and 1. For a groupless baby these replace the weights of the baby list.
        // The starting value only has to exceed any real count.
        int least = 1 << 20;
        for (PlanWeight w : options) least = std::min(least, used[size_t(w.plan)]);
        for (PlanWeight& w : options) w.weight = used[size_t(w.plan)] <= least + 2 ? 4 : 1;
    }
    // Babies and legendaries come last in the book's numbers: were the cap to hold for them,
    // they would get whatever the others left over.
    const int cap = d.rarity == Rarity::Baby || d.rarity == Rarity::Legendary ? kCreatureCount : kPlanCap;
    // Full builds add nothing here and are skipped again in the walk below. Both places must use
    // the same test, or r could run past the last open build.
    int total = 0;
    for (PlanWeight w : options) total += used[size_t(w.plan)] < cap ? w.weight : 0;
    if (total == 0) {  // every suitable build is full: the least used of all
        // This pick ignores the element's list and spends no draw. Ties go to the build that comes
        // first in the enum.
        int best = 0;
        for (int p = 1; p < int(BodyPlan::Count); ++p)
            if (used[size_t(p)] < used[size_t(best)]) best = p;
        return BodyPlan(best);
    }
    // Walks the weights until r falls inside one. With Fish full, Water has Jelly 3, Serpent 2,
    // Snail 1 and Blob 1, total 7: r = 4 passes Jelly, leaving 1, which is below 2 and gives
    // Serpent.
    int r = rng.irange(0, total - 1);
    for (PlanWeight w : options) {
        if (used[size_t(w.plan)] >= cap) continue;
        if (r < w.weight) return w.plan;
        r -= w.weight;
    }
    return options.front().plan;
}

// What each build keeps of the rolled features: a fish has no feet, a flower no ears.
void fitFeaturesToPlan(CreatureDesign& d, Rng& rng) {
    using P = BodyPlan;
    // Runs last in roll because it overrides what was rolled freely. The order inside matters too:
    // wings are settled before the ear check near the end, which depends on them.
    const P p = d.plan;
    const bool legs = p == P::Blob || p == P::Biped || p == P::Flyer || p == P::Sprout;
    // A blob may stay footless and sit on the ground; the other three legged builds get Stubs in
    // place of None.
    if (!legs) d.feet = Feet::None;
    else if (d.feet == Feet::None && p != P::Blob) d.feet = Feet::Stubs;
    if (p != P::Blob && p != P::Biped && p != P::Flyer && p != P::Sprout) d.arms = Arms::None;
    if (p == P::Flyer && d.arms == Arms::Hold) d.arms = Arms::Nubs;
    if (p != P::Blob && p != P::Biped && p != P::Quadruped && p != P::Flyer) d.tail = Tail::None;
    if (p == P::Flyer && d.tail != Tail::None) d.tail = Tail::Puff;
    if (p == P::Quadruped && d.tail == Tail::None) d.tail = pickOf(rng, {Tail::Puff, Tail::Curl, Tail::Fluffy});
    if (p == P::Flyer) {
        // Starting at 1 skips None, so a flyer cannot end up without wings. Dusk then takes bat
        // wings whatever was rolled.
        if (d.wings == BackWings::None) d.wings = BackWings(rng.irange(1, int(BackWings::Count) - 1));
        if (d.element == Element::Dusk) d.wings = BackWings::Bat;
    } else if (p != P::Blob && p != P::Biped && p != P::Quadruped) {
        d.wings = BackWings::None;
    }
    switch (p) {
        case P::Blob:
            // HeadBody is kept for bipeds: after this switch no other build has it, and layout
            // gives it a separate head above the body.
            if (d.shape == BodyShape::HeadBody) d.shape = pickOf(rng, {BodyShape::Round, BodyShape::Wide, BodyShape::Bean});
            break;
        case P::Biped: d.shape = BodyShape::HeadBody; break;
        case P::Flyer: d.shape = pickOf(rng, {BodyShape::Round, BodyShape::Mochi, BodyShape::Pear}); break;
        case P::Sprout:
            // Round and wide sprouts get leaves at their sides in drawPlanBehind, in the place
            // where arms would be.
            d.shape = pickOf(rng, {BodyShape::Pear, BodyShape::Round, BodyShape::Tall, BodyShape::Wide});
            if (d.shape == BodyShape::Round || d.shape == BodyShape::Wide) d.arms = Arms::None;  // leaves instead
            break;
        case P::Jelly: d.shape = BodyShape::Mochi; break;
        default: d.shape = BodyShape::Round; break;
    }
    switch (p) {
        case P::Fish: d.ears = pickOf(rng, {Ears::None, Ears::None, Ears::Fins, Ears::Antennae}); break;
        case P::Serpent: d.ears = pickOf(rng, {Ears::None, Ears::Horns, Ears::Fins, Ears::Tuft, Ears::Nubs}); break;
        case P::Crawler: d.ears = pickOf(rng, {Ears::Antennae, Ears::Antennae, Ears::Nubs, Ears::Round, Ears::Horns}); break;
        case P::Snail: d.ears = pickOf(rng, {Ears::Antennae, Ears::Antennae, Ears::None, Ears::Round}); break;
        case P::Jelly: d.ears = pickOf(rng, {Ears::None, Ears::None, Ears::Antennae, Ears::Tuft}); break;
        case P::Sprout: case P::Bloom: d.ears = Ears::None; break;
        default: break;
    }
    // Wing ears survive only on a blob without back wings, so a creature does not carry two pairs
    // of wings.
    if (d.ears == Ears::Wings && (d.wings != BackWings::None || p != P::Blob)) d.ears = Ears::Round;
    // Leaves, petals and fins take the crown of the head: the motif moves to the forehead.
    // Hats still sit on top, over the leaves' roots.
    if ((p == P::Sprout || p == P::Bloom || p == P::Fish) && d.crest != Crest::Mushroom && d.crest != Crest::Flower &&
        d.crest != Crest::Bow && d.crest != Crest::Cloud)
        d.crestOnForehead = true;
    if (p == P::Snail || p == P::Bloom || p == P::Serpent) d.hasBelly = false;
}

// The result depends on the number, the generator's current position and the build counts. Values
// overwritten later still spend their draws, so the order of lines is part of each creature's
// look: moving one changes the creatures.
CreatureDesign roll(int number, Rng& rng, const std::vector<int>& used) {
    CreatureDesign d;
    d.number = number;
    d.rarity = rarityOf(number);
    d.element = elementOf(number);
    const int rich = richness(d.rarity);
    const bool baby = d.rarity == Rarity::Baby;

    // Palette.
    Palette p = paletteFor(d.element);
    double hue = rng.range(p.hueLo, p.hueHi);
    // Stepping by the golden ratio keeps neighbouring numbers apart in hue: 1, 2 and 3 start at
    // about 0.62, 0.24 and 0.85 before the small jitter. Adding 1.0 keeps the argument positive,
    // since fmod keeps the sign of its input.
    if (d.element == Element::None) hue = std::fmod(number * 0.61803398875 + rng.range(-0.04, 0.04) + 1.0, 1.0);
    double sat = rng.range(p.satLo, p.satHi), lit = rng.range(p.litLo, p.litHi);
    if (baby) lit = std::min(0.84, lit + 0.08);
    d.pastel = d.element == Element::Shiny;
    d.body = hsl(hue, sat, lit);
    double bellyHue = rng.chance(0.6) ? hue : hue + rng.range(-0.08, 0.08);
    // Three bellies in ten are the same cream; the rest are a paler, greyer body colour. A
    // lightness of 0.60 becomes 0.82, and the cap of 0.93 keeps light bodies from turning white.
    d.belly = rng.chance(0.3) ? hsl(0.11, 0.75, 0.92) : hsl(bellyHue, sat * 0.7, std::min(0.93, lit + 0.22));
    // Shifts along the colour circle: 0.5 is the opposite hue, 0.33 and 0.66 the thirds, 0.08 a
    // neighbour. The switch below replaces the accent for most elements; Shiny and None keep this
    // one.
    double accentShift = rng.pick(std::vector<double>{0.5, 0.42, 0.58, 0.08, -0.08, 0.33, 0.66});
    d.accent = hsl(hue + accentShift, std::min(1.0, sat + 0.1), rng.range(0.55, 0.68));
    d.accent2 = hsl(hue + rng.range(-0.05, 0.05), std::min(1.0, sat + 0.1), lit - 0.16);
    switch (d.element) {  // motif colours that read as the element
        case Element::Fire: d.accent = hsl(rng.range(0.11, 0.15), 0.95, 0.6); break;
        case Element::Thunder: d.accent2 = hsl(rng.range(0.06, 0.09), 0.85, 0.45); d.accent = hsl(0.13, 1, 0.55); break;
        case Element::Moon: d.accent = hsl(0.14, 0.85, 0.72); break;
        case Element::Sun: d.accent = hsl(rng.range(0.02, 0.06), 0.9, 0.6); break;
        case Element::Leaf: d.accent = rng.chance(0.5) ? hsl(0.3, 0.6, 0.42) : hsl(0.95, 0.7, 0.72); break;
        case Element::Ever: d.accent = hsl(rng.range(0.36, 0.42), 0.55, 0.36); break;
        case Element::Water: d.accent = hsl(rng.range(0.5, 0.56), 0.7, 0.82); break;
        case Element::Dusk: d.accent = hsl(rng.range(0.88, 0.95), 0.7, 0.72); break;
        case Element::Dawn: d.accent = hsl(rng.range(0.10, 0.14), 0.9, 0.7); break;
        default: break;
    }
    d.ink = inkOf(d.body);
    d.iris = hsl(hue + rng.range(0.3, 0.7), 0.6, 0.45);
    d.cheek = hsl(rng.range(0.95, 1.0), 0.85, 0.75);

    // Build.
    d.size = sizeFor(d.rarity) * rng.range(0.97, 1.03);
    d.shape = rollEnum<BodyShape>(rng);
    if (baby && rng.chance(0.6)) d.shape = pickOf(rng, {BodyShape::Round, BodyShape::Mochi, BodyShape::Pear});
    d.widthK = rng.range(0.94, 1.08);
    d.heightK = rng.range(0.94, 1.06);
    // Beans lean clearly to one side, by 0.6 to 1.0; other shapes only tilt by up to 0.15. The
    // sign picks the side, and bodyPath and layout both read it.
    d.lean = d.shape == BodyShape::Bean ? (rng.chance(0.5) ? 1 : -1) * rng.range(0.6, 1.0) : rng.range(-0.15, 0.15);

    // Head features.
    d.ears = rollEnum<Ears>(rng);
    if (d.element == Element::Water && rng.chance(0.35)) d.ears = Ears::Fins;
    if (d.element == Element::Leaf && rng.chance(0.3)) d.ears = Ears::LeafEars;
    if (d.element == Element::Dusk && rng.chance(0.3)) d.ears = Ears::Cat;
    d.earScale = rng.range(0.85, 1.15);
    d.earSpread = rng.range(0.85, 1.12);
    d.crest = crestFor(d.element, rng);
    d.crestOnForehead = rng.chance(0.3);
    // These three need the top or the back of the head. The next line instead gives small marks a
    // better chance of the forehead, replacing the first roll. fitFeaturesToPlan and drawFigure
    // can still move a crest.
    if (d.crest == Crest::Rays || d.crest == Crest::Pearl || d.crest == Crest::Cloud) d.crestOnForehead = false;
    if (d.crest == Crest::Crescent || d.crest == Crest::StarMark || d.crest == Crest::Heart) d.crestOnForehead = rng.chance(0.6);

    // Face.
    d.eyes = rollEnum<Eyes>(rng);
    if (baby) d.eyes = pickOf(rng, {Eyes::Shiny, Eyes::Sparkle, Eyes::Lashes, Eyes::Bead});
    // Commons lose the single eye outright, others in half the cases. Babies cannot have it, as
    // their list above leaves it out.
    if (d.eyes == Eyes::Mono && (d.rarity == Rarity::Common || rng.chance(0.5))) d.eyes = Eyes::Bead;  // a rare look
    d.mouth = rollEnum<Mouth>(rng);
    d.eyeSize = rng.range(0.85, 1.2) * (baby ? 1.6 : 1.0);
    d.eyeSpacing = rng.range(0.82, 1.15);
    d.eyeHeight = rng.range(-0.08, 0.08);
    d.faceDrop = rng.range(-0.05, 0.06);

    // Body features, more of them the rarer the creature.
    d.feet = rollEnum<Feet>(rng);
    d.arms = rollEnum<Arms>(rng);
    d.tail = rich >= 1 || rng.chance(0.35) ? rollEnum<Tail>(rng) : Tail::None;
    // Tipped can come out of this list, so the swap for Fire and Thunder has to stay below it.
    if (rich >= 2 && d.tail == Tail::None) d.tail = pickOf(rng, {Tail::Tipped, Tail::Curl, Tail::Fluffy, Tail::Fish});
    if (d.element == Element::Water && d.tail != Tail::None && rng.chance(0.5)) d.tail = Tail::Fish;
    // Yellow with long ears and a bolt tail, or orange with a flame-tipped tail, would recall
    // famous creatures: our storm and fire critters keep their motif on the head instead.
    if ((d.element == Element::Fire || d.element == Element::Thunder) && d.tail == Tail::Tipped)
        d.tail = pickOf(rng, {Tail::Puff, Tail::Curl, Tail::Fluffy});
    if (d.element == Element::Thunder) {
        if (d.ears == Ears::Bunny || d.ears == Ears::Cat || d.ears == Ears::LeafEars)
            d.ears = pickOf(rng, {Ears::Round, Ears::Nubs, Ears::Antennae, Ears::Tuft, Ears::Horns});
        d.cheek = hsl(0.98, 0.7, 0.8);  // a faint blush: bright cheek spots on yellow are someone else's
        d.cheekAlpha = 0.35;
    }
    d.tailLeft = rng.chance(0.5);
    d.pattern = rich >= 1 || rng.chance(0.3) ? rollEnum<Pattern>(rng) : Pattern::None;
    if (rich >= 2 && d.pattern == Pattern::None) d.pattern = Pattern(rng.irange(1, int(Pattern::Count) - 1));
    if (d.element == Element::Thunder && d.pattern == Pattern::Patches) d.pattern = Pattern::Stripes;
    d.hasBelly = rng.chance(0.7);
    d.wings = BackWings::None;
    // Dusk and Dawn add to the base chance: a very rare Dusk creature reaches 0.55 + 0.3 = 0.85, a
    // common Dawn one 0.05 + 0.25 = 0.30.
    double wingChance = rich >= 3 ? 0.55 : (rich == 2 ? 0.2 : 0.05);
    if (d.element == Element::Dusk) wingChance += 0.3;
    if (d.element == Element::Dawn) wingChance += 0.25;
    if (rng.chance(wingChance)) {
        d.wings = Element::Dusk == d.element ? BackWings::Bat : BackWings(rng.irange(1, int(BackWings::Count) - 1));
    }
    if (d.ears == Ears::Wings && d.wings != BackWings::None) d.ears = Ears::Round;
    d.plan = choosePlan(d, rng, used);
    d.facing = rng.chance(0.5) ? 1 : -1;
    fitFeaturesToPlan(d, rng);
    // Feeds the small variations in the drawing code, which also takes the kind of fish, the petal
    // count and the strands of a jelly from it. The likeness check does not look at it.
    d.detailSeed = unsigned(rng.next());
    return d;
}

}  // namespace

// Each comparison adds 0 or 1, and the build adds 3, so the result runs from 0 to 14. Different
// build, ears and eyes give 3 + 1 + 1 = 5, just enough for designAllCreatures to accept.
int designDistance(const CreatureDesign& a, const CreatureDesign& b) {
    int dist = 0;
    // The build counts most: a different outline tells two apart at a glance.
    dist += 3 * (a.plan != b.plan);
    // Facing counts only between two of the same build, and not for blobs, whose drawing does not
    // use it.
    dist += a.plan == b.plan && a.plan != BodyPlan::Blob && a.facing != b.facing;
    dist += a.shape != b.shape;
    dist += a.ears != b.ears;
    dist += a.eyes != b.eyes;
    dist += a.mouth != b.mouth;
    dist += a.tail != b.tail;
    dist += a.pattern != b.pattern;
    dist += a.wings != b.wings;
    dist += a.crest != b.crest;
    dist += a.feet != b.feet;
    dist += a.arms != b.arms;
    // Colour counts as a feature when the hues are clearly apart.
    auto hueOf = [](Rgb c) {
        // The usual hue formula, in sixths of the circle and then scaled to 0 to 1. Greys have no
        // hue and return 0. A red leaning to blue gives a negative value, which the last step
        // wraps: -0.2 becomes about 0.967.
        double mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
        if (mx - mn < 1e-6) return 0.0;
        double h = mx == c.r ? std::fmod((c.g - c.b) / (mx - mn), 6.0) : mx == c.g ? (c.b - c.r) / (mx - mn) + 2
                                                                                     : (c.r - c.g) / (mx - mn) + 4;
        return h < 0 ? h / 6 + 1 : h / 6;
    };
    double dh = std::fabs(hueOf(a.body) - hueOf(b.body));
    // Hue is a circle, so the shorter way round counts: 0.97 and 0.02 differ by 0.95 one way but
    // 0.05 the other, which is not enough to tell them apart.
    dist += std::min(dh, 1 - dh) > 0.06;
    return dist;
}

// Each number is checked against every lower one and against the builds used so far, so the loop
// must run in order from 1 and cannot be split or started midway. Changing one creature may change
// those after it.
std::vector<CreatureDesign> designAllCreatures() {
    std::vector<CreatureDesign> all(kCreatureCount + 1);
    std::vector<int> used(size_t(BodyPlan::Count), 0);
    for (int n = 1; n <= kCreatureCount; ++n) {
        // One generator serves all attempts of a number, so a new attempt continues the sequence
        // and gives another design instead of repeating the first.
        Rng rng = Rng::fromName("creature", uint64_t(n));
        CreatureDesign best;
        // Starting at -1 makes the first attempt count as best, so a design is kept even if none
        // of the 64 reaches the goal. Number 1 has nothing to compare with, keeps 99 and stops
        // after one attempt.
        int bestMin = -1;
        for (int attempt = 0; attempt < 64; ++attempt) {
            CreatureDesign d = roll(n, rng, used);
            int minDist = 99;
            for (int m = 1; m < n; ++m) minDist = std::min(minDist, designDistance(d, all[size_t(m)]));
            // Same shape of face (eyes and mouth) and same build are what make two look alike.
            bool sameFace = false;
            for (int m = 1; m < n; ++m) {
                const CreatureDesign& o = all[size_t(m)];
                if (o.plan == d.plan && o.eyes == d.eyes && o.mouth == d.mouth && o.shape == d.shape && o.ears == d.ears)
                    sameFace = true;
            }
            // Two creatures with this match can still differ in tail, pattern, wings, crest, feet
            // and arms, a distance of 6 that would pass. The cap of 2 forces another attempt.
            if (sameFace) minDist = std::min(minDist, 2);
            if (minDist > bestMin) { best = d; bestMin = minDist; }
            if (minDist >= 5) break;
        }
        all[size_t(n)] = best;
        used[size_t(best.plan)]++;
    }
    return all;
}

const char* planName(BodyPlan p) {
    switch (p) {
        case BodyPlan::Blob: return "blob";
        case BodyPlan::Biped: return "biped";
        case BodyPlan::Quadruped: return "four-legged";
        case BodyPlan::Flyer: return "winged";
        case BodyPlan::Serpent: return "serpent";
        case BodyPlan::Fish: return "finned";
        case BodyPlan::Crawler: return "many-legged";
        case BodyPlan::Sprout: return "sprout";
        case BodyPlan::Bloom: return "bloom";
        case BodyPlan::Snail: return "shelled";
        case BodyPlan::Jelly: return "drifter";
        case BodyPlan::Count: break;
    }
    return "";
}

}  // namespace ag
