#include "text_table.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace tirvalo::output {

int TextWidth(std::string_view text) {
    // Padded to its length in bytes, a text gets one blank for each byte
    // that {fmt} does not count.
    const fmt::string_view t(text.data(), text.size());
    const size_t padded = fmt::formatted_size("{:<{}}", t, text.size());
    return static_cast<int>(2 * text.size() - padded);
}

TextTable::TextTable(std::string& out, std::vector<Column> columns) : out_(out), columns_(std::move(columns)) {
    for (Column& c : columns_) c.width = std::max(c.width, TextWidth(c.title));
}

void TextTable::Header() {
    for (const Column& c : columns_) Cell(c.title);
    EndRow();
}

void TextTable::Cell(std::string_view text) {
    const Column& column = columns_[std::min(next_, columns_.size() - 1)];
    if (next_ > 0) out_ += "  ";
    const int width = std::max(column.width, 0);
    // Plain ASCII, most cells of every table: each byte is a code point.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        const size_t fill = text.size() < size_t(width) ? size_t(width) - text.size() : 0;
        if (column.right) out_.append(fill, ' ');
        out_.append(text);
        if (!column.right) out_.append(fill, ' ');
        ++next_;
        return;
    }
    const fmt::string_view cell(text.data(), text.size());
    if (column.right)
        fmt::format_to(std::back_inserter(out_), FMT_COMPILE("{:>{}}"), cell, width);
    else
        fmt::format_to(std::back_inserter(out_), FMT_COMPILE("{:<{}}"), cell, width);
    ++next_;
}

void TextTable::Row(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) Cell(cell);
    EndRow();
}

void TextTable::EndRow() {
    // A left column's fill and an empty last cell leave no blanks behind.
    while (!out_.empty() && out_.back() == ' ') out_.pop_back();
    out_ += '\n';
    next_ = 0;
}

}  // namespace tirvalo::output
