#pragma once

// The game's random numbers: a 64-bit Mersenne Twister seeded from the
// high-resolution clock mixed with the system's entropy source, so that two
// rounds started within the same clock tick still get independent codes.

#include <cstdint>
#include <random>

namespace tessaro {

class ClockRandom {
public:
    ClockRandom();
    // A fixed sequence, the same for the same seed; reseed() leaves it for the clock.
    explicit ClockRandom(std::uint64_t seed);
    void reseed();
    // Uniform in [0, 1), never 1.
    double next();

    // Raw draws, so that the standard distributions can use it too.
    using result_type = std::uint64_t;
    static constexpr result_type min() { return std::mt19937_64::min(); }
    static constexpr result_type max() { return std::mt19937_64::max(); }
    result_type operator()() { return engine_(); }

    // The top 53 bits of a raw draw as a double in [0, 1): exact, and below 1
    // even for the largest draw.
    static double unitFromBits(std::uint64_t bits);

private:
    std::mt19937_64 engine_;
};

} // namespace tessaro
