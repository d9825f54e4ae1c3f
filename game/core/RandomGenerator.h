#pragma once
// The game's one random generator (Mersenne Twister MT19937). Game results depend on
// the exact draw formulas below, not only on their distribution.
#include <cstdint>
#include <string>

class RandomGenerator {
public:
    RandomGenerator();

    // Seeds from /dev/urandom, or from the time and processor clock where that fails.
    void seedFromSystem();
    // Seeds as the reference init_genrand.
    void seed(std::uint32_t value);
    // Seeds as the reference init_by_array with a 624-word key.
    void seedArray(const std::uint32_t (&key)[624]);

    std::uint32_t nextInt();
    // Uniform in [0, n], both included; draws at least one word.
    std::uint32_t nextIntUpTo(std::uint32_t n);
    // nextInt() * 2^-32 * x: in [0, x).
    double nextRealBelow(double x);
    // (nextInt() + 0.5) * 2^-32 * x: in (0, x).
    double nextRealExclusive(double x);
    // nextInt() / (2^32 - 1) * x: in [0, x].
    double nextRealInclusive(double x);
    // Polar Box-Muller; the second value of the pair is dropped.
    double nextNormal(double mean, double deviation);

    void regenerate();

    // The whole state as text, and back: a generator given another's text goes on with the
    // same draws. False, and the state unchanged, for a text stateText did not write.
    std::string stateText() const;
    bool setStateText(const std::string& text);

private:
    std::uint32_t state_[624];
    int position_ = 0;
    int left_ = 0;
};
