#include "controller_format.h"

#include <stdexcept>

namespace tirvalo {

bool operator==(const Counts& a, const Counts& b) {
    return a.Prescaler == b.Prescaler && a.Period == b.Period && a.Duration == b.Duration;
}
bool operator!=(const Counts& a, const Counts& b) { return !(a == b); }

int PrescalerCode(int prescaler) {
    switch (prescaler) {
        case 1: return 0;
        case 4: return 1;
        case 16: return 2;
    }
    return -1;
}

bool IsEncodable(const Counts& c) {
    return PrescalerCode(c.Prescaler) >= 0 && c.Period >= 0 && c.Period <= 255 && c.Duration >= 0 && c.Duration <= 1023;
}

ControllerBytes EncodeControllerData(const Counts& c, bool erase, bool write) {
    if (!IsEncodable(c)) throw std::invalid_argument("counts beyond the controller data format");
    const unsigned control = (erase ? 0x80u : 0u) | (write ? 0x40u : 0u) |
                             (static_cast<unsigned>(c.Duration) & 3u) << 4 |
                             static_cast<unsigned>(PrescalerCode(c.Prescaler)) << 2;
    return {static_cast<std::uint8_t>(control), static_cast<std::uint8_t>(c.Period),
            static_cast<std::uint8_t>(c.Duration >> 2)};
}

std::variant<DecodedBytes, DecodeFault> DecodeControllerData(const ControllerBytes& bytes) {
    const unsigned control = bytes[0];
    if (control & 0x03) return DecodeFault::LowBitsSet;
    const unsigned code = (control >> 2) & 3;
    if (code == 3) return DecodeFault::PrescalerCode11;
    static const int prescalers[] = {1, 4, 16};
    DecodedBytes d;
    d.Erase = control & 0x80;
    d.Write = control & 0x40;
    d.Count = {prescalers[code], bytes[1], static_cast<int>(bytes[2]) << 2 | static_cast<int>((control >> 4) & 3)};
    return d;
}

}  // namespace tirvalo
