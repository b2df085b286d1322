/*
 * Compresses picture rows into one zlib stream, each row led by a zero filter byte as in a PNG.
 * The only matches tried are with the pixel to the left and with the row above. DeflateRows cuts
 * the rows into strips, which threads compress into buffers of their own while the caller also
 * works out the checksum. Strip first gathers tokens and counts symbols, then builds Huffman codes
 * from the counts and writes the tokens. Strips share only the pixels, which are not written, and
 * their bytes are joined in row order.
 */
#include "platform/sdl/FastDeflate.h"

#ifdef ZT_HAVE_LIBDEFLATE
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

namespace engine {
namespace {

// Fixed, so that the stream does not depend on the number of threads; enough for four
// processors to share evenly, few enough that the blocks' code tables cost little.
constexpr std::size_t kStrips = 8;
// Deflate allows matches of 3 bytes, but here anything under 4 goes out as literals.
constexpr std::size_t kMaxMatch = 258, kMinMatch = 4;
constexpr std::size_t kWindow = 32768;
constexpr int kLiteralSymbols = 286, kDistanceSymbols = 30, kLengthSymbols = 19;
// A token is a plain byte value, or a match with the top bit set, its length from bit 16 and kUp
// in bit 0. A match of 258 bytes with the row above is 0x81020001.
constexpr std::uint32_t kMatch = 0x80000000u, kUp = 1;

constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistanceBase[30] = {1,   2,   3,   4,    5,    7,    9,    13,    17,    25,
                                             33,  49,  65,  97,   129,  193,  257,  385,   513,   769,
                                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a block header gives the code lengths of the code-length alphabet.
constexpr std::uint8_t kLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Gives the index into kLengthBase; the stream's symbol is 257 more. Length 20 gives 12, whose
// base is 19, so one is left for the extra bits. Length 258 has an entry of its own without extra
// bits.
int LengthSymbol(std::size_t length) {
    static const std::array<std::uint8_t, kMaxMatch + 1> table = [] {
        std::array<std::uint8_t, kMaxMatch + 1> t{};
        for (int s = 0; s < 29; ++s)
            for (std::size_t l = kLengthBase[s]; l <= kMaxMatch && (s == 28 || l < kLengthBase[s + 1]); ++l)
                t[l] = static_cast<std::uint8_t>(s);
        return t;
    }();
    return table[length];
}

// The last base not above the distance: 2881, the row above in a picture 720 pixels wide at 4
// bytes each, gives 22, with 2881 - 2049 = 832 left for the extra bits.
int DistanceSymbol(std::size_t distance) {
    int s = 0;
    while (s + 1 < kDistanceSymbols && kDistanceBase[s + 1] <= distance) ++s;
    return s;
}

// Counts equal leading bytes, at most max, and reads no further than that in either run. The runs
// may overlap, as they do when a row is compared with its own previous pixel.
std::size_t MatchLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t max) {
    std::size_t n = 0;
    while (n + 8 <= max) {
        std::uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        // In little-endian order the lowest differing bit lies in the first differing byte: bit 19
        // means that two more bytes match.
        if (x != y) return n + static_cast<std::size_t>(__builtin_ctzll(x ^ y) >> 3);
        n += 8;
    }
    while (n < max && a[n] == b[n]) ++n;
    return n;
}

// Code lengths of a Huffman code for `freq`, none longer than `limit`: the optimal code, its
// too-long codes then brought to the limit and shorter ones lengthened until the lengths fit
// again; the rarest symbols take the longest.
void CodeLengths(const std::uint32_t* freq, int n, int limit, std::uint8_t* lengths) {
    std::vector<int> symbols;
    for (int i = 0; i < n; ++i) {
        lengths[i] = 0;
        if (freq[i]) symbols.push_back(i);
    }
    if (symbols.empty()) return;
    if (symbols.size() == 1) {
        // A lone symbol still needs one bit, since length 0 means that it is unused.
        lengths[symbols[0]] = 1;
        return;
    }
    // Ties go by symbol number, so equal counts always give the same code.
    std::sort(symbols.begin(), symbols.end(),
              [&](int a, int b) { return freq[a] < freq[b] || (freq[a] == freq[b] && a < b); });
    // Leaves first, rarest first, then the joined nodes in the order they are made (which is
    // by weight): the two lightest are always at the fronts of the two runs.
    struct Node {
        std::uint64_t weight;
        int left, right;
    };
    const std::size_t leaves = symbols.size();
    std::vector<Node> nodes;
    nodes.reserve(2 * leaves);
    for (int s : symbols) nodes.push_back({freq[s], -1, -1});
    std::size_t nextLeaf = 0, nextJoined = leaves;
    auto lightest = [&]() {
        // On equal weights the leaf is taken first, which keeps the tree shallow.
        if (nextLeaf < leaves && (nextJoined >= nodes.size() || nodes[nextLeaf].weight <= nodes[nextJoined].weight))
            return static_cast<int>(nextLeaf++);
        return static_cast<int>(nextJoined++);
    };
    while ((leaves - nextLeaf) + (nodes.size() - nextJoined) > 1) {
        const int a = lightest(), b = lightest();
        nodes.push_back({nodes[a].weight + nodes[b].weight, a, b});
    }
    std::vector<int> depth(nodes.size(), 0);
    // A joined node is stored after its two children, so walking back from the root sets each
    // depth before it is passed on.
    for (std::size_t k = nodes.size(); k-- > leaves;) {
        depth[nodes[k].left] = depth[k] + 1;
        depth[nodes[k].right] = depth[k] + 1;
    }
    int count[64] = {};
    for (std::size_t k = 0; k < leaves; ++k) ++count[std::min(depth[k], limit)];
    // Each code of length l takes 2^(limit - l) of the 2^limit places; more than that cannot be
    // decoded.
    std::uint32_t kraft = 0;
    for (int l = 1; l <= limit; ++l) kraft += static_cast<std::uint32_t>(count[l]) << (limit - l);
    // Each pass takes one code off the limit and hangs it beside a shorter one, which turns into
    // two codes a bit longer, so the sum falls by one. With limit 2, depths 1, 2, 3, 3 are cut to
    // 1, 2, 2, 2 with sum 5; one pass makes them 2, 2, 2, 2 with sum 4.
    while (kraft > (1u << limit)) {
        --count[limit];
        for (int l = limit - 1; l > 0; --l)
            if (count[l]) {
                --count[l];
                count[l + 1] += 2;
                break;
            }
        --kraft;
    }
    // The symbols are still sorted rarest first, so the longest lengths are handed out first.
    std::size_t k = 0;
    for (int l = limit; l >= 1; --l)
        for (int c = 0; c < count[l]; ++c) lengths[symbols[k++]] = static_cast<std::uint8_t>(l);
}

// The canonical codes of those lengths, bit-reversed as the stream sends them.
void Codes(const std::uint8_t* lengths, int n, std::uint16_t* codes) {
    int count[16] = {}, next[16] = {};
    for (int i = 0; i < n; ++i) ++count[lengths[i]];
    // Unused symbols must not take up code values.
    count[0] = 0;
    for (int l = 1, code = 0; l < 16; ++l) {
        code = (code + count[l - 1]) << 1;
        next[l] = code;
    }
    for (int i = 0; i < n; ++i) {
        const int l = lengths[i];
        if (!l) continue;
        const unsigned v = static_cast<unsigned>(next[l]++);
        unsigned reversed = 0;
        // Huffman codes go out from their top bit, while BitWriter fills from the lowest. Lengths
        // 1, 2, 2 give the codes 0, 10, 11, stored as 0, 01, 11.
        for (int b = 0; b < l; ++b) reversed |= ((v >> b) & 1u) << (l - 1 - b);
        codes[i] = static_cast<std::uint16_t>(reversed);
    }
}

// Packs bits from the lowest up and stores them 32 at a time. Put does not check for space, so
// room must cover the whole output; Finish then cuts the buffer to what was written.
class BitWriter {
public:
    BitWriter(std::vector<std::uint8_t>& out, std::size_t room) : out_(out) {
        out_.resize(room);
        at_ = out_.data();
    }
    void Put(std::uint32_t bits, int count) {
        // Fewer than 32 bits are waiting here, so up to 32 more fit. Bits above count must be zero
        // or they would spoil the next value.
        bits_ |= static_cast<std::uint64_t>(bits) << filled_;
        filled_ += count;
        if (filled_ >= 32) {
            const auto word = static_cast<std::uint32_t>(bits_);
            std::memcpy(at_, &word, 4);
            at_ += 4;
            bits_ >>= 32;
            filled_ -= 32;
        }
    }
    // To a whole byte, and done.
    void Finish() {
        for (; filled_ > 0; filled_ -= 8, bits_ >>= 8) *at_++ = static_cast<std::uint8_t>(bits_);
        out_.resize(static_cast<std::size_t>(at_ - out_.data()));
    }
    void Bytes(const std::uint8_t* b, std::size_t n) {
        std::memcpy(at_, b, n);
        at_ += n;
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint8_t* at_;
    std::uint64_t bits_ = 0;
    int filled_ = 0;
};

struct Picture {
    const std::uint8_t* pixels;
    std::size_t pitch, rowBytes, bytesPerPixel;
    bool up;  // the row above is within the window
    // The distance counts bytes of the stream, where a row is its bytes and one filter byte,
    // whatever the pitch in memory.
    std::size_t upDistance() const { return rowBytes + 1; }
};

// Rows [first, last) as one block with codes of its own; the last block of the stream ends
// it, any other ends on a whole byte (an empty stored block) so that the next strip follows.
void Strip(const Picture& p, std::size_t first, std::size_t last, bool final, std::vector<std::uint8_t>& out) {
    std::vector<std::uint32_t> tokens;
    tokens.reserve((last - first) * (p.rowBytes / 16 + 2));
    std::uint32_t literalFreq[kLiteralSymbols] = {}, distanceFreq[kDistanceSymbols] = {};
    const int backSymbol = DistanceSymbol(p.bytesPerPixel), upSymbol = DistanceSymbol(p.upDistance());
    for (std::size_t y = first; y < last; ++y) {
        const std::uint8_t* row = p.pixels + y * p.pitch;
        // For a strip's first row this is the last row of the strip before. The match is still
        // valid because all blocks share one window, and it needs only the pixels, not the other
        // strip's result.
        const std::uint8_t* above = y > 0 && p.up ? row - p.pitch : nullptr;
        tokens.push_back(0);  // the row's filter: none
        ++literalFreq[0];
        for (std::size_t x = 0; x < p.rowBytes;) {
            // A match stops at the row's end, as the next byte in the stream is a filter byte that
            // the pixels do not hold.
            const std::size_t max = std::min(kMaxMatch, p.rowBytes - x);
            std::size_t best = x >= p.bytesPerPixel ? MatchLength(row + x, row + x - p.bytesPerPixel, max) : 0;
            std::uint32_t kind = 0;
            // The row above is tried only if the left pixel's match stops short, and wins only if
            // longer; a tie keeps the nearer distance.
            if (above && best < max) {
                const std::size_t l = MatchLength(row + x, above + x, max);
                if (l > best) best = l, kind = kUp;
            }
            if (best >= kMinMatch) {
                tokens.push_back(kMatch | static_cast<std::uint32_t>(best) << 16 | kind);
                ++literalFreq[257 + LengthSymbol(best)];
                ++distanceFreq[kind == kUp ? upSymbol : backSymbol];
                x += best;
            } else {
                tokens.push_back(row[x]);
                ++literalFreq[row[x]];
                ++x;
            }
        }
    }
    // The end-of-block symbol, sent once.
    literalFreq[256] = 1;
    // Both distances get a code, so that the distance code is never a lone one.
    distanceFreq[backSymbol] = std::max<std::uint32_t>(distanceFreq[backSymbol], 1);
    distanceFreq[upSymbol] = std::max<std::uint32_t>(distanceFreq[upSymbol], 1);
    std::uint8_t literalLengths[kLiteralSymbols], distanceLengths[kDistanceSymbols];
    CodeLengths(literalFreq, kLiteralSymbols, 15, literalLengths);
    CodeLengths(distanceFreq, kDistanceSymbols, 15, distanceLengths);
    // Unused symbols at the end are left out, but the header cannot state fewer than 257 literal
    // and length codes or one distance code.
    int literals = kLiteralSymbols, distances = kDistanceSymbols;
    while (literals > 257 && !literalLengths[literals - 1]) --literals;
    while (distances > 1 && !distanceLengths[distances - 1]) --distances;

    // The two tables' lengths, run-length coded.
    std::uint8_t all[kLiteralSymbols + kDistanceSymbols];
    // The tables are joined because a run may cross from one into the other.
    std::memcpy(all, literalLengths, static_cast<std::size_t>(literals));
    std::memcpy(all + literals, distanceLengths, static_cast<std::size_t>(distances));
    const int total = literals + distances;
    std::vector<std::uint16_t> runs;  // symbol, and its extra bits above
    std::uint32_t lengthFreq[kLengthSymbols] = {};
    auto emit = [&](int symbol, int extra) {
        runs.push_back(static_cast<std::uint16_t>(symbol | extra << 8));
        ++lengthFreq[symbol];
    };
    for (int k = 0; k < total;) {
        const int v = all[k];
        int run = 1;
        while (k + run < total && all[k + run] == v) ++run;
        k += run;
        if (v == 0) {
            // Symbol 18 stands for 11 to 138 zeros and 17 for 3 to 10. A run of 150 becomes 138
            // and 12, sent as 18 twice with extras 127 and 1.
            for (; run >= 11; run -= std::min(run, 138)) emit(18, std::min(run, 138) - 11);
            if (run >= 3) emit(17, run - 3), run = 0;
        } else {
            // Symbol 16 repeats the length before it 3 to 6 times, so the value itself goes first.
            // Eight 7s become a 7, a repeat of 6 and another 7.
            emit(v, 0), --run;
            for (; run >= 3; run -= std::min(run, 6)) emit(16, std::min(run, 6) - 3);
        }
        for (; run > 0; --run) emit(v, 0);
    }
    // Two codes at least, so that the code-length code is complete.
    if (std::count_if(lengthFreq, lengthFreq + kLengthSymbols, [](std::uint32_t f) { return f != 0; }) < 2)
        lengthFreq[lengthFreq[0] ? 1 : 0] = 1;
    std::uint8_t lengthLengths[kLengthSymbols];
    // The limit is 7 because the header gives each of these lengths in 3 bits.
    CodeLengths(lengthFreq, kLengthSymbols, 7, lengthLengths);
    int lengthCount = kLengthSymbols;
    while (lengthCount > 4 && !lengthLengths[kLengthOrder[lengthCount - 1]]) --lengthCount;
    std::uint16_t lengthCodes[kLengthSymbols] = {}, literalCodes[kLiteralSymbols] = {},
                  distanceCodes[kDistanceSymbols] = {};
    Codes(lengthLengths, kLengthSymbols, lengthCodes);
    Codes(literalLengths, kLiteralSymbols, literalCodes);
    Codes(distanceLengths, kDistanceSymbols, distanceCodes);

    // At most 48 bits a token, the tables and the closing block.
    BitWriter bits(out, tokens.size() * 6 + 1024);
    bits.Put(final ? 1 : 0, 1);
    bits.Put(2, 2);  // dynamic Huffman codes
    bits.Put(static_cast<std::uint32_t>(literals - 257), 5);
    bits.Put(static_cast<std::uint32_t>(distances - 1), 5);
    bits.Put(static_cast<std::uint32_t>(lengthCount - 4), 4);
    for (int k = 0; k < lengthCount; ++k) bits.Put(lengthLengths[kLengthOrder[k]], 3);
    for (std::uint16_t r : runs) {
        const int symbol = r & 0xff, extra = r >> 8;
        bits.Put(lengthCodes[symbol], lengthLengths[symbol]);
        if (symbol == 16) bits.Put(static_cast<std::uint32_t>(extra), 2);
        else if (symbol == 17) bits.Put(static_cast<std::uint32_t>(extra), 3);
        else if (symbol == 18) bits.Put(static_cast<std::uint32_t>(extra), 7);
    }
    // Indexed by the token's kUp bit: 0 for the pixel to the left, 1 for the row above.
    const std::size_t distanceOf[2] = {p.bytesPerPixel, p.upDistance()};
    const int symbolOf[2] = {backSymbol, upSymbol};
    for (std::uint32_t t : tokens) {
        if (!(t & kMatch)) {
            bits.Put(literalCodes[t], literalLengths[t]);
            continue;
        }
        // A match takes at most 15 bits for the length code, 5 extra, 15 for the distance code and
        // 13 extra, the 48 that the room allows for.
        const std::size_t length = (t >> 16) & 0x1ff;
        const int ls = LengthSymbol(length);
        bits.Put(literalCodes[257 + ls], literalLengths[257 + ls]);
        if (kLengthExtra[ls]) bits.Put(static_cast<std::uint32_t>(length - kLengthBase[ls]), kLengthExtra[ls]);
        const int ds = symbolOf[t & kUp];
        bits.Put(distanceCodes[ds], distanceLengths[ds]);
        if (kDistanceExtra[ds])
            bits.Put(static_cast<std::uint32_t>(distanceOf[t & kUp] - kDistanceBase[ds]), kDistanceExtra[ds]);
    }
    bits.Put(literalCodes[256], literalLengths[256]);
    if (!final) {
        bits.Put(0, 3);  // a stored block, not the last
        // Pads the stored block's header to a whole byte, where its length must begin.
        bits.Finish();
        static const std::uint8_t kEmpty[4] = {0, 0, 0xff, 0xff};
        // Length 0 and its complement. They are appended after Finish, which has just set the
        // vector's size to the bytes written.
        out.insert(out.end(), kEmpty, kEmpty + 4);
    } else {
        bits.Finish();
    }
}

}  // namespace

std::vector<std::uint8_t> DeflateRows(const std::uint8_t* pixels, std::size_t pitch, std::size_t rowBytes,
                                      std::size_t rows, std::size_t bytesPerPixel, int threads) {
    // With 4-byte pixels the row above is in reach up to a width of 8191, where the distance is
    // 32765. At least one byte per pixel is assumed so that the distance is never 0.
    const Picture picture{pixels, pitch, rowBytes, std::max<std::size_t>(bytesPerPixel, 1), rowBytes + 1 <= kWindow};
    // No rows still make one strip, so that the stream has its final block.
    const std::size_t strips = std::clamp<std::size_t>(rows, 1, kStrips);
    std::vector<std::vector<std::uint8_t>> parts(strips);
    auto compress = [&](std::size_t s) {
        // Neighbouring strips use the same formula for their shared border, so no row is lost or
        // done twice: 10 rows split at 0, 1, 2, 3, 5, 6, 7, 8, 10.
        Strip(picture, rows * s / strips, rows * (s + 1) / strips, s + 1 == strips, parts[s]);
    };
    // The calling thread does a share too. With 3 threads it takes strips 0, 3, 6 and the helpers
    // take 1, 4, 7 and 2, 5. Each strip writes only its own part, so no lock is needed.
    const std::size_t helpers = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), strips) - 1;
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t <= helpers; ++t)
        workers.emplace_back([&, t] {
            for (std::size_t s = t; s < strips; s += helpers + 1) compress(s);
        });
    for (std::size_t s = 0; s < strips; s += helpers + 1) compress(s);
    // The checksum covers the uncompressed bytes, filter bytes included, and must take the rows in
    // order, so it runs on this thread alone.
    std::uint32_t adler = 1;
    static const std::uint8_t kNoFilter = 0;
    for (std::size_t y = 0; y < rows; ++y) {
        adler = libdeflate_adler32(adler, &kNoFilter, 1);
        adler = libdeflate_adler32(adler, pixels + y * pitch, rowBytes);
    }
    // The parts may be read only once every helper has finished.
    for (std::thread& w : workers) w.join();

    // Two header bytes and four of checksum.
    std::size_t size = 2 + 4;
    for (const auto& part : parts) size += part.size();
    std::vector<std::uint8_t> out;
    out.reserve(size);
    out.push_back(0x78);  // deflate, 32 KB window
    out.push_back(0x01);  // the fastest level, and a header that checks
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    // The checksum goes out highest byte first, unlike the bits of the blocks.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(adler >> shift));
    return out;
}

}  // namespace engine

#endif  // ZT_HAVE_LIBDEFLATE
