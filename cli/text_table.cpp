/*
 * Lays out a plain-text table in a caller's string. Each column is as wide as the larger of its
 * given width and its title, counted in UTF-8 code points. Header writes the titles, Cell is
 * called once per cell from left to right, and EndRow closes each row.
 */
#include "text_table.h"

#include <algorithm>

namespace tirvalo::cli {

int TextWidth(std::string_view text) {
    int width = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "мкс" is six bytes
    // but width 3.
    for (unsigned char c : text) width += (c & 0xC0) != 0x80;
    return width;
}

TextTable::TextTable(std::string& out, std::vector<Column> columns) : out_(out), columns_(std::move(columns)) {
    for (Column& c : columns_) c.width = std::max(c.width, TextWidth(c.title));
}

void TextTable::Header() {
    for (const Column& c : columns_) Cell(c.title);
    EndRow();
}

void TextTable::Cell(std::string_view text) {
    // Cells past the last column are laid out like the last column.
    const Column& column = columns_[std::min(next_, columns_.size() - 1)];
    const bool last = next_ + 1 >= columns_.size();
    const int fill = std::max(0, column.width - TextWidth(text));
    out_.append(pending_ + (column.right ? fill : 0), ' ');
    out_.append(text);
    // A left-aligned cell's padding waits in pending_ and is written only when another cell
    // follows.
    pending_ = last ? 0 : 2 + (column.right ? 0 : fill);
    ++next_;
}

void TextTable::EndRow() {
    // An empty last cell leaves no blanks behind.
    while (!out_.empty() && out_.back() == ' ') out_.pop_back();
    out_ += '\n';
    next_ = 0;
    pending_ = 0;
}

}  // namespace tirvalo::cli
