/*
 * Draws random numbers from a block of 624 state words. Seeding fills the block and regenerate
 * twists it; nextInt then reads one word per draw, scrambles it, and has the block twisted again
 * once it is used up. The integer, real and normal draws all go through nextInt, so the number and
 * order of calls fix every later result. position_ and left_ add up to 624 between calls.
 */
#include "core/RandomGenerator.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <x86intrin.h>

namespace {

constexpr int kN = 624;
constexpr int kM = 397;
constexpr double kInverseMax = 1.0 / 4294967295.0;  // 1 / (2^32 - 1)
constexpr double kTwoPowMinus32 = 1.0 / 4294967296.0;

// Shared by all generators, so two seedings within the same second still add a different count to
// the time hash.
std::uint32_t g_seedCounter = 0;

// Reads the bytes as digits in base 257, wrapping at 32 bits: bytes 1, 2 give 1 * 257 + 2 = 259.
std::uint32_t hashBytes(const unsigned char* bytes, std::size_t n) {
    std::uint32_t h = 0;
    for (std::size_t i = 0; i < n; ++i) h = h * 257u + bytes[i];
    return h;
}

}  // namespace

RandomGenerator::RandomGenerator() { seed(5489u); }

void RandomGenerator::seed(std::uint32_t value) {
    state_[0] = value;
    for (int i = 1; i < kN; ++i)
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    regenerate();
}

void RandomGenerator::seedArray(const std::uint32_t (&key)[624]) {
    state_[0] = 19650218u;
    for (int i = 1; i < kN; ++i)
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    int i = 1, j = 0;
    for (int k = kN; k; --k) {
        state_[i] = (state_[i] ^ ((state_[i - 1] ^ (state_[i - 1] >> 30)) * 1664525u)) + key[j] + static_cast<std::uint32_t>(j);
        ++i;
        ++j;
        // Past the end, word 0 takes a copy of the last word and i returns to 1. The 624 steps of
        // the first loop thus mix words 1 to 623 and word 1 again, and the second loop starts at
        // word 2.
        if (i >= kN) {
            state_[0] = state_[kN - 1];
            i = 1;
        }
        if (j >= kN) j = 0;
    }
    for (int k = kN - 1; k; --k) {
        state_[i] = (state_[i] ^ ((state_[i - 1] ^ (state_[i - 1] >> 30)) * 1566083941u)) - static_cast<std::uint32_t>(i);
        ++i;
        if (i >= kN) {
            state_[0] = state_[kN - 1];
            i = 1;
        }
    }
    // The set top bit keeps the state from being all zeros.
    state_[0] = 0x80000000u;
    regenerate();
}

void RandomGenerator::seedFromSystem() {
    if (std::FILE* f = std::fopen("/dev/urandom", "rb")) {
        std::uint32_t key[kN];
        int read = 0;
        while (read < kN && std::fread(&key[read], 4, 1, f) == 1) ++read;
        std::fclose(f);
        // Only a full key is used; a short read falls through to the clocks.
        if (read == kN) {
            seedArray(key);
            return;
        }
    }
    std::int64_t t = static_cast<std::int64_t>(std::time(nullptr));
    std::uint32_t c = static_cast<std::uint32_t>(__rdtsc());
    std::uint32_t h1 = hashBytes(reinterpret_cast<const unsigned char*>(&t), sizeof t);
    std::uint32_t h2 = hashBytes(reinterpret_cast<const unsigned char*>(&c), sizeof c);
    seed((h1 + g_seedCounter++) ^ h2);
}

void RandomGenerator::regenerate() {
    // The same twist of every word in the same order, with the wrap-around of the indexes
    // split into three loops instead of a modulo per word: the market draws hundreds of
    // thousands of words a month.
    auto twist = [this](int k, int next, int far) {
        std::uint32_t y = (state_[k] & 0x80000000u) | (state_[next] & 0x7fffffffu);
        state_[k] = state_[far] ^ (y >> 1) ^ ((state_[next] & 1u) ? 0x9908b0dfu : 0u);
    };
    // kN - kM is 227: words 0 to 226 use the word 397 ahead, words 227 to 622 the one 227 back,
    // already twisted in this pass, and word 623 pairs with word 0. Another order would change the
    // draws.
    int k = 0;
    for (; k < kN - kM; ++k) twist(k, k + 1, k + kM);
    for (; k < kN - 1; ++k) twist(k, k + 1, k + kM - kN);
    twist(kN - 1, 0, kM - 1);
    position_ = 0;
    left_ = kN;
}

std::uint32_t RandomGenerator::nextInt() {
    if (left_ == 0) regenerate();
    std::uint32_t y = state_[position_++];
    --left_;
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

// The read position, a colon, then the 624 words as eight hex digits each.
std::string RandomGenerator::stateText() const {
    std::string text = std::to_string(position_) + ":";
    char word[9];
    for (std::uint32_t w : state_) {
        std::snprintf(word, sizeof word, "%08x", w);
        text += word;
    }
    return text;
}

bool RandomGenerator::setStateText(const std::string& text) {
    const std::size_t colon = text.find(':');
    // A missing colon gives npos, which is above 3. With a three-digit position the text must have
    // 3 + 1 + 4992 = 4996 characters.
    if (colon == 0 || colon > 3 || text.size() != colon + 1 + 8 * kN) return false;
    int position = 0;
    for (std::size_t i = 0; i < colon; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        position = position * 10 + (text[i] - '0');
    }
    // 624 itself is allowed: the block is used up and the next draw twists it first.
    if (position > kN) return false;
    std::uint32_t words[kN];
    std::uint32_t any = 0;
    for (int k = 0; k < kN; ++k) {
        std::uint32_t w = 0;
        for (int d = 0; d < 8; ++d) {
            const char c = text[colon + 1 + 8 * k + d];
            const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (v < 0) return false;
            w = w << 4 | static_cast<std::uint32_t>(v);
        }
        words[k] = w;
        any |= k == 0 ? w & 0x80000000u : w;
    }
    // A state of zeros draws zeros for ever, and so does one whose only bits are the low 31 of
    // the first word, which no twist reads: no generator reaches either, and a draw repeated
    // until it gives a non-zero number would never end.
    if (any == 0) return false;
    for (int k = 0; k < kN; ++k) state_[k] = words[k];
    position_ = position;
    left_ = kN - position;
    return true;
}

// The mask sets every bit from the top one of n down, and values above n are drawn again, since
// folding them back would favour some results. For n = 5 the mask is 7, so 6 and 7 are rejected.
// For n = 0 one word is still used.
std::uint32_t RandomGenerator::nextIntUpTo(std::uint32_t n) {
    std::uint32_t mask = n;
    mask |= mask >> 1;
    mask |= mask >> 2;
    mask |= mask >> 4;
    mask |= mask >> 8;
    mask |= mask >> 16;
    std::uint32_t v;
    do {
        v = nextInt() & mask;
    } while (v > n);
    return v;
}

double RandomGenerator::nextRealBelow(double x) { return nextInt() * kTwoPowMinus32 * x; }

double RandomGenerator::nextRealExclusive(double x) { return (nextInt() + 0.5) * kTwoPowMinus32 * x; }

double RandomGenerator::nextRealInclusive(double x) { return nextInt() * kInverseMax * x; }

double RandomGenerator::nextNormal(double mean, double deviation) {
    double a, b, r;
    // Points on or outside the unit circle are drawn again, as is r = 0, which has no logarithm,
    // so the number of words used varies in steps of two.
    do {
        a = 2.0 * (nextInt() * kInverseMax) - 1.0;
        b = 2.0 * (nextInt() * kInverseMax) - 1.0;
        r = a * a + b * b;
    } while (r >= 1.0 || r == 0.0);
    return mean + a * std::sqrt(-2.0 * std::log(r) / r) * deviation;
}
