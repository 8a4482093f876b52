// Any bytes as a text the writers quote: a JSON string that parses, whose
// text is the input wherever the input was valid UTF-8 (bad bytes become
// U+FFFD), with no raw control byte; and a CSV field, in both styles, that an
// RFC 4180 reader reads back as the input.
#include <nlohmann/json.hpp>
#include <string>

#include "csv_writer.h"
#include "fuzz_input.h"
#include "json_writer.h"

using namespace tirvalo::output;

namespace {

// One record's fields, quotes undone.
std::string ReadOneField(const std::string& record, char separator, bool* more) {
    std::string field;
    bool quoted = false;
    *more = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (quoted) {
            if (c == '"' && i + 1 < record.size() && record[i + 1] == '"')
                field += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            *more = true;
        } else {
            field += c;
        }
    }
    return field;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::string text = in.Rest();

    std::string json;
    AppendJsonString(json, text);
    for (unsigned char c : json)
        if (c < 0x20) Fail("raw control byte in JSON", json);
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(json);
    } catch (const std::exception& e) {
        Fail("JSON that does not parse", json);
    }
    if (!parsed.is_string()) Fail("JSON that is no string", json);
    const std::string back = parsed.get<std::string>();
    if (back != text && back.find("\xEF\xBF\xBD") == std::string::npos) Fail("JSON string changed", text);
    // What was read back is valid UTF-8: written again, it comes back whole.
    std::string again;
    AppendJsonString(again, back);
    if (nlohmann::json::parse(again).get<std::string>() != back) Fail("valid text changed", back);

    for (const CsvStyle style : {CsvStyle::Programs(), CsvStyle::Spreadsheet(",")}) {
        std::string csv;
        CsvWriter w(csv, style);
        w.Field(text);
        bool more = false;
        if (ReadOneField(csv, style.separator, &more) != text || more) Fail("CSV field not read back", csv);
    }
    return 0;
}
