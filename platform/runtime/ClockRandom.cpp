/*
 * Seeds a 64-bit Mersenne Twister and turns its raw draws into doubles in [0, 1). Each reseed
 * builds a seed sequence from two clock words and four words from the entropy source.
 */
#include "ClockRandom.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>

namespace tessaro {

ClockRandom::ClockRandom()
{
    reseed();
}

ClockRandom::ClockRandom(std::uint64_t seed) : engine_(seed) {}

void ClockRandom::reseed()
{
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    constexpr std::size_t kClockWords = 2;
    std::array<std::uint32_t, 6> words{static_cast<std::uint32_t>(ticks),
                                       static_cast<std::uint32_t>(ticks >> 32)};
    try {
        std::random_device entropy;
        for (std::size_t i = kClockWords; i < words.size(); ++i)
            words[i] = entropy();
    } catch (const std::exception&) {
        // No entropy source on this system: the clock alone seeds the sequence.
        std::fill(words.begin() + kClockWords, words.end(), 0U);
    }
    std::seed_seq seed(words.begin(), words.end());
    engine_.seed(seed);
}

double ClockRandom::next()
{
    return unitFromBits(engine_());
}

double ClockRandom::unitFromBits(std::uint64_t bits)
{
    // Shifting by 11 keeps the top 53 bits, at most 2^53 - 1; times 2^-53 that is at most 1 -
    // 2^-53, so even the largest draw stays below 1, and each result is exact in a double.
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

} // namespace tessaro
