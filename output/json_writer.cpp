/*
 * Writes JSON straight into a caller's string as calls arrive. BeforeValue is the single place
 * that decides commas: a value right after Key gets none, and any other value in an open container
 * gets one when an item came before it. hasItem_ holds that flag per open level, and depth_ and
 * started_ let Complete tell when the outermost value has closed.
 */
#include "json_writer.h"

namespace tirvalo::output {

void JsonWriter::BeforeValue() {
    // The key already placed its comma, so the value that follows it must not add another.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // At the top level, depth 0, no comma is ever written.
    if (depth_ > 0) {
        if (hasItem_[depth_ - 1]) out_ += ',';
        hasItem_[depth_ - 1] = true;
    }
    started_ = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    // The new level starts with no items, so its first member gets no comma.
    hasItem_[depth_++] = false;
}

void JsonWriter::EndObject() {
    // Closing needs no comma, so BeforeValue is not called; the enclosing level's flag was already
    // set when the container opened.
    --depth_;
    out_ += '}';
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    hasItem_[depth_++] = false;
}

void JsonWriter::EndArray() {
    --depth_;
    out_ += ']';
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendJsonString(out_, name);
    out_ += ':';
    // Marks that the next value belongs to this key and must skip comma handling.
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendJsonString(out_, text);
}

void JsonWriter::Number(double value) {
    BeforeValue();
    AppendJsonNumber(out_, value);
}

void JsonWriter::Integer(long long value) {
    BeforeValue();
    AppendInteger(out_, value);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Members(std::string_view members) {
    // An empty block writes nothing and does not mark the level as holding an item, so no stray
    // comma appears before the next member.
    if (members.empty()) return;
    // The whole block counts as one item for comma handling: a comma goes before it when members
    // precede it, and after it when more follow.
    BeforeValue();
    out_.append(members);
}

void JsonWriter::NumberMember(std::string_view name, double value) {
    Key(name);
    Number(value);
}

// A missing value still writes the key, followed by null.
void JsonWriter::OptionalMember(std::string_view name, const std::optional<double>& value) {
    Key(name);
    if (value)
        Number(*value);
    else
        Null();
}

}  // namespace tirvalo::output
