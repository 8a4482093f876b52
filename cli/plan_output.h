#pragma once
// The pieces every planning command writes: a result's achieved object, an
// error object, the bytes, what the output was made from, and the texts a
// person reads.
#include <string>
#include <utility>
#include <vector>

#include "error_report.h"
#include "evaluation.h"
#include "number_text.h"
#include "unit_texts.h"
#include "writers.h"

namespace tirvalo::cli {

enum class Format { Text, Json, Csv };

// The decimal symbol of the user's locale, for texts a person reads.
NumberStyle LocaleNumberStyle();

// The exit code under --strict: a warning of an answer written is an
// error, reported after the output.
int StrictCode(int code, bool strict, bool warned);

// What an output was made from: the inputs as given, in order, and the flags.
class Inputs {
public:
    Inputs(std::string command, bool erase, bool write) : command_(std::move(command)), erase_(erase), write_(write) {}
    void Add(std::string name, std::string text) { items_.push_back({std::move(name), {std::move(text)}, false}); }
    void Add(std::string name, std::vector<std::string> texts) {
        items_.push_back({std::move(name), std::move(texts), true});
    }

    // "input":{...},"version":"1.0.0" as members of the row being written,
    // written once and copied into every row.
    const std::string& JsonMembers() const;
    // "input":{...} alone.
    std::string InputMember() const;
    // "tirvalo-cli 1.0.0 sweep: clock 4 МГц, period 200 мкс 5000 мкс 100 мкс,
    // duration 100 мкс, erase" for a CSV comment line (the JSON names), and
    // with the names in Russian for a table's title.
    std::string Line(bool russian = false) const;

private:
    std::string command_;
    bool erase_, write_;
    struct Item {
        std::string name;
        std::vector<std::string> texts;
        bool list;  // a JSON array, even of one text
    };
    std::vector<Item> items_;
    mutable std::string json_;
};
// Appends the input and version members to a row (after its last member).
void WriteInputs(JsonWriter& w, const Inputs& inputs);

// Texts for a person, as every front-end writes them.
using output::FrequencyWithUnit;
using output::OneLine;
using output::PrescalerText;
using output::RoughTimeWithUnit;
using output::TimeWithUnit;

}  // namespace tirvalo::cli
