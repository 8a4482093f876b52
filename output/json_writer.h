#pragma once
// JSON written as it is produced, into one growing buffer: no tree is built
// or freed per row.
//
// The one JSON writer of the program: every row, object, failure and
// decoded byte set goes through it.
// Numbers: AppendJsonNumber (numbers.h), a fraction or an exponent always;
// NaN and infinities, which JSON lacks, -> null.
// Strings: UTF-8 passes through; '"', '\\' and control bytes are escaped
// ("\n", "\t", "\u001b" …); a byte that is no part of valid UTF-8 becomes
// U+FFFD, one for each maximal bad subsequence, so that the output is always
// valid JSON.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers.h"

namespace tirvalo::output {

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // Inside an object: the member's name, then exactly one value.
    void Key(std::string_view name);

    void String(std::string_view text);
    void Number(double value);
    void Integer(long long value);
    void Bool(bool value);
    void Null();
    // A member with a number, or null where there is none.
    void NumberMember(std::string_view name, double value);
    void OptionalMember(std::string_view name, const std::optional<double>& value);
    // Members written before, "a":1,"b":2, copied into the open object.
    void Members(std::string_view members);

    // Once the outermost value is closed, the writer takes the next one.
    bool Complete() const { return depth_ == 0 && started_; }

private:
    void BeforeValue();

    std::string& out_;
    // Per open level, whether a value has been written in it yet.
    static constexpr int kMaxDepth = 32;
    bool hasItem_[kMaxDepth] = {};
    int depth_ = 0;
    bool afterKey_ = false, started_ = false;
};

// The string text alone, quoted and escaped.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace tirvalo::output
