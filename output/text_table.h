#pragma once
// A table for people, streamed row by row: the column widths are fixed up
// front (at least the title's), so a million rows need no second pass.
// Widths count code points ({fmt} pads by them), not bytes; numbers go
// right, texts left, two blanks between columns and none at the end of a
// line. A cell wider than its column pushes the rest of its row along
// instead of being cut.
#include <string>
#include <string_view>
#include <vector>

namespace tirvalo::output {

class TextTable {
public:
    struct Column {
        std::string title;
        int width;  // the widest cell expected
        bool right;
    };
    TextTable(std::string& out, std::vector<Column> columns);

    void Header();
    void Cell(std::string_view text);
    void EndRow();
    // The cells in order and the row's end.
    void Row(const std::vector<std::string>& cells);

private:
    std::string& out_;
    std::vector<Column> columns_;
    size_t next_ = 0;
};

// Code points in a UTF-8 text, as {fmt} counts them for padding.
int TextWidth(std::string_view text);

}  // namespace tirvalo::output
