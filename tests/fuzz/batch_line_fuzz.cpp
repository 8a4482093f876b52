// One batch line of any bytes: one JSON row that reads back as an object
// with a result or an error, and never an exception.
#include <nlohmann/json.hpp>

#include "batch.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    std::optional<tirvalo::cli::Row> row;
    try {
        row = tirvalo::cli::BatchRow(line, 1);
    } catch (...) {
        Fail("exception from a batch line", line);
    }
    if (!row) return 0;
    const std::string text = row->json + "\n";
    if (text.empty() || text.back() != '\n' || text.find('\n') != text.size() - 1) Fail("not one line", line);
    nlohmann::json back;
    try {
        back = nlohmann::json::parse(text);
    } catch (const std::exception&) {
        Fail("row is no JSON", line);
    }
    if (!back.is_object() || back.contains("error") == back.contains("bytes")) Fail("neither result nor error", line);
    if (back.contains("error") && !back["error"]["message"].is_string()) Fail("error without a message", line);
    // Texts quoted from the line are escaped already: the writer never had
    // to replace a byte that is no UTF-8.
    const std::string replacement = "\xEF\xBF\xBD";
    if (row->json.find(replacement) != std::string::npos && line.find(replacement) == std::string::npos)
        Fail("a quoted text was not escaped", line);
    if (back["line"] != 1) Fail("row without its line", line);
    return 0;
}
