#include "quantity_text.h"

#include <cstring>

#include "errors.h"
#include "number_text.h"
#include "quoted_text.h"

namespace tirvalo {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Characters a number text is made of, for telling where a unit starts.
bool IsNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '+' || c == '-'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Letters of the unit texts in one case: ASCII and the Cyrillic А..Я to
// lower case, each in as many bytes as before, so that a folded text ends
// with a folded unit exactly where the text ends with the unit.
std::string Folded(std::string_view s) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char& c = reinterpret_cast<unsigned char&>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c - 'A' + 'a');
        } else if (c == 0xD0 && i + 1 < out.size()) {
            unsigned char& next = reinterpret_cast<unsigned char&>(out[i + 1]);
            if (next >= 0x90 && next <= 0x9F) {  // А..П -> а..п
                next = static_cast<unsigned char>(next + 0x20);
            } else if (next >= 0xA0 && next <= 0xAF) {  // Р..Я -> р..я, one lead byte on
                c = 0xD1;
                next = static_cast<unsigned char>(next - 0x20);
            }
            ++i;
        }
    }
    return out;
}

// Spellings taken besides the unit texts, compared in folded case.
const UnitTextEntry kAliases[] = {
    {"usec", {UnitKind::Time, 0}},
    {"msec", {UnitKind::Time, 1}},
    {"sec", {UnitKind::Time, 2}},
};

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

QuantityParts SplitQuantity(std::string_view raw) {
    const std::string_view text = TrimBlanks(raw);
    QuantityParts parts;
    std::size_t unitLength = 0;
    const std::string folded = Folded(text);
    const auto matches = [&](const UnitTextEntry& e) {
        const std::size_t length = std::strlen(e.Text);
        return length > unitLength && (EndsWith(text, e.Text) || EndsWith(folded, Folded(e.Text)));
    };
    std::vector<const UnitTextEntry*> entries;
    for (const UnitTextEntry* e = UnitTextsBegin(); e != UnitTextsEnd(); ++e) entries.push_back(e);
    for (const UnitTextEntry& e : kAliases) entries.push_back(&e);
    for (const UnitTextEntry* e : entries) {
        const std::size_t length = std::strlen(e->Text);
        if (!matches(*e)) continue;
        // Only a whole word: "furlongs" does not end in seconds.
        const std::size_t before = text.size() - length;
        if (before == 0 || IsNumberCharacter(text[before - 1]) || IsBlank(text[before - 1])) {
            unitLength = length;
            parts.Of = e->Of;
        }
    }
    if (!parts.Of) {
        while (unitLength < text.size()) {
            const char c = text[text.size() - unitLength - 1];
            if (IsNumberCharacter(c) || IsBlank(c)) break;
            ++unitLength;
        }
    }
    parts.UnitText = std::string(text.substr(text.size() - unitLength));
    parts.NumberText = std::string(TrimBlanks(text.substr(0, text.size() - unitLength)));
    return parts;
}

ErrorReport UnitErrorOf(std::string_view text, const QuantityParts& parts) {
    const std::string quoted = "«" + EscapeForMessage(TrimBlanks(text)) + "»";
    if (parts.UnitText.empty())
        return {ErrorKind::MissingUnit, quoted + ": нет единицы; единицы: " + AcceptedUnitTexts()};
    return {ErrorKind::UnknownUnit, quoted + ": неизвестная единица «" + EscapeForMessage(parts.UnitText) +
                                        "»; единицы: " + AcceptedUnitTexts()};
}

ErrorReport WrongUnitKindOf(std::string_view text, UnitKind wanted) {
    return {ErrorKind::WrongUnitKind,
            "«" + EscapeForMessage(TrimBlanks(text)) + "»: нужна единица " +
                (wanted == UnitKind::Frequency ? "частоты (МГц, кГц, Гц)" : "времени (мкс, мс, с)")};
}

std::variant<double, ErrorReport> ReadNumberEitherSeparator(const std::string& numberText) {
    const std::size_t comma = numberText.find(','), stop = numberText.find('.');
    static const NumberStyle kComma(","), kFullStop(".");
    try {
        return ParseNumber(numberText, comma < stop ? kComma : kFullStop);
    } catch (const ConvertError&) {
        return ErrorReport{ErrorKind::ConvertError, ConvertErrorMessage(numberText)};
    } catch (const Error&) {
        return ReportOfCurrentException();
    }
}

std::variant<QuantityValue, ErrorReport> ReadQuantity(std::string_view text) {
    const QuantityParts parts = SplitQuantity(text);
    if (!parts.Of) return UnitErrorOf(text, parts);
    const auto number = ReadNumberEitherSeparator(parts.NumberText);
    if (const auto* error = std::get_if<ErrorReport>(&number)) return *error;
    return QuantityValue{std::get<double>(number), *parts.Of};
}

std::vector<std::string> JoinQuantityWords(const std::vector<std::string>& words) {
    std::vector<std::string> quantities;
    for (const std::string& word : words) {
        const std::string w(TrimBlanks(word));
        // Only a number still waiting for its unit takes the word: "1ms abc"
        // are two quantities, the second one wrong.
        if (!quantities.empty() && !w.empty() && !IsNumberCharacter(w[0]) &&
            SplitQuantity(quantities.back()).UnitText.empty())
            quantities.back() += w;
        else
            quantities.push_back(w);
    }
    return quantities;
}

}  // namespace tirvalo
