#include "pow10.h"

namespace tirvalo {
namespace {

// GCC rounds long double literals correctly, so each entry is the extended
// value nearest to its power; up to 1e27 they are exact.
const long double kOnes[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
                               1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
                               1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
const long double kThirtyTwos[16] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
                                     1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
const long double kFiveTwelves[10] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                      1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

}  // namespace

long double ScaleByPowerOfTen(long double x, int k) {
    if (k == 0) return x;
    if (k <= -5120) return 0.0L;
    const bool divide = k < 0;
    const unsigned n = divide ? static_cast<unsigned>(-k) : static_cast<unsigned>(k);
    const unsigned a = n % 32, b = (n / 32) % 16, c = n / 512;
    // c stays within the table: k is at most 4999 for any accepted text, and
    // a finite extended value never needs more than 4970.
    const unsigned cc = c < 10 ? c : 9;
    if (divide) {
        if (a) x /= kOnes[a];
        if (b) x /= kThirtyTwos[b];
        if (c) x /= kFiveTwelves[cc];
    } else {
        if (a) x *= kOnes[a];
        if (b) x *= kThirtyTwos[b];
        if (c) {
            x *= kFiveTwelves[cc];
            if (c > 9) x *= kFiveTwelves[9];  // beyond any finite result
        }
    }
    return x;
}

}  // namespace tirvalo
