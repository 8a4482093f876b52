#include "export_texts.h"

namespace tirvalo::web {

namespace {
std::string given;
}  // namespace

const char* Give(std::string text) {
    given = std::move(text);
    return given.c_str();
}

std::string Time(double seconds, const NumberStyle& style) {
    const TimeText t = FormatAutoRangedTime(seconds, style);
    return t.number + " " + t.unit;
}

std::string Hertz(double hertz, const NumberStyle& style) {
    const FrequencyText f = FormatAutoRangedFrequency(hertz, style);
    return f.number + " " + f.unit;
}

}  // namespace tirvalo::web
