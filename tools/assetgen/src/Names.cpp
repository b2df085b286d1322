/*
 * Builds one pronounceable name per creature by joining syllables at random, then refusing those
 * that break the spelling, sound or banned-piece rules. Each creature number seeds its own random
 * stream, but a name must also differ from those accepted before it, so the numbers are worked
 * through in order. Loading starts from this full generated set and lays the entries of a JSON
 * file over it; the writer turns a list back into the same number-to-name form.
 */
#include "Names.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "Catalog.h"
#include "Rng.h"

namespace ag {

namespace {

// Soft consonants and open vowels; no hard clusters, so every name can be said by a child.
const std::vector<std::string> kOnsets = {"b", "d", "f", "g", "h", "l", "m", "n", "p", "r", "s", "t", "v", "w",
                                          "y", "z", "bl", "fl", "pl", "gl", "sn", "tw", "qu", "sh", "br", "dr"};
const std::vector<std::string> kInner = {"b", "d", "l", "m", "n", "p", "r", "s", "v", "z", "ll", "mb",
                                         "nd", "rb", "lv", "mp", "nn", "pp", "bb", "rl", "ff", "sk"};
// Under an even pick, a, i and o come up twice as often as e or u, because they are listed twice.
const std::vector<std::string> kVowels = {"a", "e", "i", "o", "u", "a", "o", "i", "ou", "ee", "ai", "oo"};
const std::vector<std::string> kEndings = {
    "bo",  "bin", "ble", "by",  "dle", "dy", "fi",  "fy",   "kin",  "la",  "let", "li",  "lin", "lo",
    "lu",  "ly",  "mo",  "mi",  "na",  "ni", "no",  "nu",   "pip",  "po",  "pu",  "ra",  "rin", "ro",
    "ru",  "sa",  "sy",  "ti",  "to",  "va", "vy",  "wen",  "wick", "ya",  "zel", "zy",  "pop", "ril",
    "mee", "lop", "nix", "dot", "bun", "tuk", "mire", "velle", "ette", "ora", "oon", "elle"};

// Element moods lean the first consonant: watery names flow, fiery ones crackle a little.
const std::vector<std::string>& onsetsFor(Element e) {
    // The lists are static because a reference to one of them is returned and must stay valid
    // after the call.
    static const std::vector<std::string> water = {"l", "m", "n", "w", "bl", "fl", "sh", "pl"};
    static const std::vector<std::string> fire = {"f", "r", "br", "z", "fl", "t", "d", "h"};
    static const std::vector<std::string> leaf = {"p", "b", "gl", "t", "f", "l", "m", "sn"};
    static const std::vector<std::string> thunder = {"z", "b", "qu", "dr", "t", "v", "br"};
    static const std::vector<std::string> moon = {"n", "l", "m", "s", "y", "v", "sh"};
    static const std::vector<std::string> dusk = {"v", "m", "n", "d", "sh", "gl", "h"};
    switch (e) {
        case Element::Water: return water;
        case Element::Fire: case Element::Sun: return fire;
        case Element::Leaf: case Element::Ever: return leaf;
        case Element::Thunder: return thunder;
        case Element::Moon: case Element::Dawn: return moon;
        case Element::Dusk: return dusk;
        // Elements without a mood of their own draw from the general list.
        default: return kOnsets;
    }
}

// Counting y as a vowel matters on both sides: candidate() puts a consonant before an ending such
// as "ya", and nameProblem() counts the y of "Yoola" towards its vowel run.
bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }

// Each draw advances the shared stream, so adding, removing or reordering one changes the names
// that follow from the same seed. Example: "l" + "a", no middle, a linking "r" and the ending "bo"
// give "Larbo".
std::string candidate(Rng& rng, Element e) {
    std::string s;
    s += rng.chance(0.7) ? rng.pick(onsetsFor(e)) : rng.pick(kOnsets);
    s += rng.pick(kVowels);
    int middles = rng.chance(0.55) ? 1 : 0;
    for (int i = 0; i < middles; ++i) {
        s += rng.pick(kInner);
        s += rng.pick(kVowels);
    }
    std::string end = rng.pick(kEndings);
    // The stem ends in a vowel here, so an ending that opens with one gets a consonant between:
    // "lo" + "n" + "ora" makes "Lonora".
    if (isVowel(s.back()) && isVowel(end.front())) s += rng.pick(kInner);
    else if (!isVowel(s.back()) && !isVowel(end.front())) s += rng.pick(kVowels);
    else if (rng.chance(0.5) && !isVowel(end.front())) s += rng.pick(std::vector<std::string>{"r", "l", "n", "m"});
    s += end;
    // Plain ASCII arithmetic, valid because every onset starts with a lower-case letter.
    s[0] = char(s[0] - 'a' + 'A');
    return s;
}

}  // namespace

// Returns the first problem found. The length test comes first so that name[0] is not examined on
// an empty string, and the letter tests come before the lower-casing that relies on them.
std::string nameProblem(const std::string& name) {
    if (name.size() < 5 || name.size() > 9) return "length";  // short ones too often are real names
    if (!(name[0] >= 'A' && name[0] <= 'Z')) return "capital";
    for (size_t i = 1; i < name.size(); ++i)
        if (!(name[i] >= 'a' && name[i] <= 'z')) return "letters";
    std::string low = name;
    // Lower-cased so that a banned piece is also found at the start: "Monti" is refused for "mon".
    low[0] = char(low[0] - 'A' + 'a');
    for (size_t i = 2; i < low.size(); ++i)
        if (low[i] == low[i - 1] && low[i] == low[i - 2]) return "triple letter";
    int vowelsInRow = 0, consonantsInRow = 0;
    for (char c : low) {
        if (isVowel(c)) { ++vowelsInRow; consonantsInRow = 0; }
        else { ++consonantsInRow; vowelsInRow = 0; }
        // Three vowels or four consonants in a row are refused, so "Yoola" fails on y-o-o.
        if (vowelsInRow > 2 || consonantsInRow > 3) return "hard to say";
    }
    // Rude or unlucky pieces, and pieces that would echo famous creature names.
    static const std::vector<std::string> banned = {
        "poo",   "pee",   "ass",   "sex",   "fag",  "cum",  "tit",  "dik",  "dic",  "puss", "shit", "fuk",
        "fuc",   "wank",  "anal",  "anus",  "porn", "piss", "bum",  "butt", "rape", "nazi", "hell", "kill",
        "dead",  "die",   "damn",  "crap",  "slut", "hoe",  "nig",  "gay",  "pok",  "mon",  "chu",  "saur",
        "zard",  "mew",   "digi",  "moog",  "choc", "tama", "yosh", "kirb", "zeld", "mari", "sonic", "pika",
        "evee",  "smurf", "furb",  "gizm",  "ewok", "yoda", "elmo", "grin", "snoop", "pooh", "tigg", "nala",
        "simba", "bambi", "dumb",  "lego",  "barb", "luna", "lola", "momo", "kiki", "toto", "bobo", "lulu",
        "mimi",  "nono",  "pipi",  "dodo",  "coco", "gogo", "zorb", "blin", "fifi", "titi", "vivi", "bibi",
        "nene",  "roro",  "fluff", "snor",  "jig",  "wig",  "pud",  "sham", "scam", "drug", "gun",  "war",
        "dotty", "ditto", "jinx",  "meow", "wee",  "twat", "cock", "dong", "boob", "tard", "spaz",
        "hooter", "tosh", "shag",  "bast",  "lick", "suck", "vomit", "puke", "snot", "goon", "piggy",
        "floozy", "lara", "tina", "merl", "mirl", "hair", "good", "boto", "vesa", "loby", "naila", "varin",
        "breen", "nenna", "toril", "drato", "fedot", "wolin", "sailin", "yarin", "hira", "lalo", "bambo",
        "dumbo", "bimbo", "bobby", "dolly", "polly", "molly", "milly", "lilly", "holly", "betty", "bella",
        "nelly", "pony", "penny", "bunny", "sunny", "honey", "muffin", "pudding", "cookie", "fandom",
        "momee", "bindy", "shoro", "brazel", "lezel"};
    for (const std::string& b : banned)
        if (low.find(b) != std::string::npos) return "contains " + b;
    return "";
}

// Slot 0 stays empty so that creature numbers index directly. A change to the syllable lists or
// rules can alter later creatures too, through the names already taken.
std::vector<std::string> generateNames() {
    std::vector<std::string> names(kCreatureCount + 1);
    std::set<std::string> used;
    for (int n = 1; n <= kCreatureCount; ++n) {
        // Made once per creature, outside the retry loop: reseeding on each attempt would produce
        // the same refused candidate forever.
        Rng rng = Rng::fromName("name", uint64_t(n));
        for (int attempt = 0;; ++attempt) {
            std::string s = candidate(rng, elementOf(n));
            // These refusals hold however many attempts have passed, unlike the prefix rule below.
            if (!nameProblem(s).empty() || used.count(s)) continue;
            // Keep the list varied: no two names may share their first four letters.
            bool similar = false;
            // Compares the first four characters only: "Lonora" and "Lonovi" clash on "Lono".
            for (const std::string& u : used)
                if (u.compare(0, 4, s, 0, 4) == 0) { similar = true; break; }
            // After 200 attempts (0 to 199) a shared prefix is tolerated, so the search doesn't
            // stall when free prefixes run short; an exact duplicate is still refused.
            if (similar && attempt < 200) continue;
            names[size_t(n)] = s;
            used.insert(s);
            break;
        }
    }
    return names;
}

std::vector<std::string> loadNames(const std::filesystem::path& file) {
    std::vector<std::string> names = generateNames();
    std::ifstream f(file);
    // A file that can't be opened is no error: the generated names stand. Malformed JSON, by
    // contrast, throws from the parse below.
    if (!f) return names;
    nlohmann::json j = nlohmann::json::parse(f);
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Throws if a key doesn't begin with a number.
        int n = std::stoi(it.key());
        // Out-of-range numbers and non-string values are skipped, leaving the generated name in
        // place.
        if (n >= 1 && n <= kCreatureCount && it.value().is_string()) names[size_t(n)] = it.value().get<std::string>();
    }
    return names;
}

// Expects kCreatureCount + 1 entries, and names of plain letters, since they are inserted without
// JSON escaping.
std::string namesToJson(const std::vector<std::string>& names) {
    // Written by hand rather than through the JSON library so the numbers stay in order.
    std::string s = "{\n";
    for (int n = 1; n <= kCreatureCount; ++n) {
        s += "  \"" + std::to_string(n) + "\": \"" + names[size_t(n)] + "\"";
        // JSON allows no comma after the last entry.
        s += n < kCreatureCount ? ",\n" : "\n";
    }
    s += "}\n";
    return s;
}

}  // namespace ag
