#include "number_text.h"

namespace tirvalo {

TimeText FormatAutoRangedTime(double seconds) {
    // Both tests strict; the products go on unrounded. The unit texts end in
    // a Latin c, unlike the selector items.
    if (seconds > 10.0) return {FormatNumber(seconds), "c"};
    if (seconds > 0.01) return {FormatNumber(seconds * 1000.0L), "\u043Cc"};
    return {FormatNumber(seconds * 1000000.0L), "\u043C\u043Ac"};
}

}  // namespace tirvalo
