#pragma once
// JSON written as it is produced, into one growing buffer: no tree is built
// or freed per row.
//
// Numbers: the shortest digits that read back to the same double, laid out
// as the program's JSON always was (the layout of nlohmann::json's dump):
//     1000.0      -> 1000.0        (an integral value keeps ".0")
//     0.00025     -> 0.00025       fixed while the point falls within
//     1e-06       -> 1e-06          four places after it or fifteen before;
//     1.5e+20     -> 1.5e+20        otherwise an exponent of two digits or more
//     -0.0        -> -0.0          NaN and infinities, which JSON lacks, -> null
// Strings: UTF-8 passes through; '"', '\\' and control bytes are escaped
// ("\n", "\t", "\u001b" …); a byte that is no part of valid UTF-8 becomes
// U+FFFD, one for each maximal bad subsequence, so that the output is always
// valid JSON.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tirvalo::cli {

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

// The number and string texts alone, for writers of other formats.
void AppendJsonNumber(std::string& out, double value);
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace tirvalo::cli
