/*
 * Multiplies or divides an extended value by a power of ten using three tables of extended powers.
 * |k| is split into a base-32 digit, a base-16 digit and a count of 512s, so at most three table
 * entries are applied. A negative k divides by the same positive powers, so no reciprocal table is
 * needed. Each multiply or divide rounds once.
 */
#include "pow10.h"

#include <cstdint>

namespace tirvalo {
namespace {

// Each entry is the extended value nearest to its power (up to 1e27 they
// are exact), given as significand * 2^exponent so that every machine holds
// the same bits.
Extended P(std::uint64_t significand, int exponent) { return ExtendedFromParts(significand, exponent); }
// kOnes[a] stands for 10^a, a from 0 to 31. Entry 0 is never read, because a zero digit skips its
// step.
const Extended kOnes[32] = {P(0x1, 0),
                            P(0x5, 1),
                            P(0x19, 2),
                            P(0x7D, 3),
                            P(0x271, 4),
                            P(0xC35, 5),
                            P(0x3D09, 6),
                            P(0x1312D, 7),
                            P(0x5F5E1, 8),
                            P(0x1DCD65, 9),
                            P(0x9502F9, 10),
                            P(0x2E90EDD, 11),
                            P(0xE8D4A51, 12),
                            P(0x48C27395, 13),
                            P(0x16BCC41E9, 14),
                            P(0x71AFD498D, 15),
                            P(0x2386F26FC1, 16),
                            P(0xB1A2BC2EC5, 17),
                            P(0x3782DACE9D9, 18),
                            P(0x1158E460913D, 19),
                            P(0x56BC75E2D631, 20),
                            P(0x1B1AE4D6E2EF5, 21),
                            P(0x878678326EAC9, 22),
                            P(0x2A5A058FC295ED, 23),
                            P(0xD3C21BCECCEDA1, 24),
                            P(0x422CA8B0A00A425, 25),
                            P(0x14ADF4B7320334B9, 26),
                            P(0x6765C793FA10079D, 27),
                            P(0x204FCE5E3E250261, 32),
                            P(0xA18F07D736B90BE5, 33),
                            P(0xC9F2C9CD04674EDF, 36),
                            P(0x7E37BE2022C0914B, 40)};
// kThirtyTwos[b] stands for 10^(32b), b from 0 to 15, which covers every multiple of 32 below 512.
const Extended kThirtyTwos[16] = {P(0x1, 0),
                                  P(0x4EE2D6D415B85ACF, 44),
                                  P(0xC2781F49FFCFA6D5, 149),
                                  P(0xEFB3AB16C59B14A3, 255),
                                  P(0x49DD23E4C074C67, 367),
                                  P(0x5B0B5095BFF30BD5, 469),
                                  P(0xE070F78D3927556B, 574),
                                  P(0x8A5296FFE33CC93, 685),
                                  P(0x553F75FDCEFCEF47, 788),
                                  P(0x3489BF06571A8BE3, 895),
                                  P(0x40C21794F96671BB, 1001),
                                  P(0x4FD213806DC80569, 1107),
                                  P(0xC4C5E310AEF8AA17, 1212),
                                  P(0xF28A9C07E9B09C59, 1318),
                                  P(0x255E92B87AFDFCF5, 1427),
                                  P(0x5C1F6C6E03CAD131, 1532)};
// kFiveTwelves[c] stands for 10^(512c), c from 0 to 9. Its largest entry is the highest power any
// single step applies.
const Extended kFiveTwelves[10] = {P(0x1, 0),
                                   P(0xE319A0AEA60E91C7, 1637),
                                   P(0xC976758681750C17, 3338),
                                   P(0x2CAE0D4ECE64E9F9, 5041),
                                   P(0x9E8B3B5DC53D5DE5, 6740),
                                   P(0x4652AA601050F853, 8442),
                                   P(0xF9895D25D88B5A8B, 10141),
                                   P(0x1BABB91457E4FE7F, 11845),
                                   P(0xC46052028A20979B, 13543),
                                   P(0xAE3511626ED559F, 15248)};

}  // namespace

// Worked split for k = 1234: a = 1234 % 32 = 18, b = (1234 / 32) % 16 = 38 % 16 = 6, c = 1234 /
// 512 = 2. This gives 10^18 * 10^192 * 10^1024, and 18 + 192 + 1024 = 1234.
Extended ScaleByPowerOfTen(Extended x, int k) {
    if (k == 0) return x;
    // For k <= -5120, c would be at least 10, past the table. So the result is a zero whatever x
    // is, and the divide branch below never sees c above 9.
    if (k <= -5120) return Extended(0);
    const bool divide = k < 0;
    const unsigned n = divide ? static_cast<unsigned>(-k) : static_cast<unsigned>(k);
    const unsigned a = n % 32, b = (n / 32) % 16, c = n / 512;
    // c stays within the table: k is at most 4999 for any accepted text, and
    // a finite extended value never needs more than 4970.
    const unsigned cc = c < 10 ? c : 9;
    // Factors go from smallest to largest, so intermediate results stay nearer the range of x
    // before the large power is applied.
    if (divide) {
        if (a) x /= kOnes[a];
        if (b) x /= kThirtyTwos[b];
        if (c) x /= kFiveTwelves[cc];
    } else {
        if (a) x *= kOnes[a];
        if (b) x *= kThirtyTwos[b];
        if (c) {
            x *= kFiveTwelves[cc];
            // For c of 10 or more, cc is 9, so the power applied is 10^(a + 32b + 9216) rather
            // than 10^k. Only overflow to infinity, or a zero x staying zero, matters here.
            if (c > 9) x *= kFiveTwelves[9];  // beyond any finite result
        }
    }
    return x;
}

}  // namespace tirvalo
