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
    const fmt::string_view cell(text.data(), text.size());
    const int width = std::max(column.width, 0);
    if (column.right)
        fmt::format_to(std::back_inserter(out_), FMT_COMPILE("{:>{}}"), cell, width);
    else
        fmt::format_to(std::back_inserter(out_), FMT_COMPILE("{:<{}}"), cell, width);
    ++next_;
}

void TextTable::EndRow() {
    // A left column's fill and an empty last cell leave no blanks behind.
    while (!out_.empty() && out_.back() == ' ') out_.pop_back();
    out_ += '\n';
    next_ = 0;
}

}  // namespace tirvalo::output
