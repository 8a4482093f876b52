// The settings sheet's texts the window and the page share: the bytes to
// load are the nearest, the main window's named where they differ, and the
// style given is the one in every text, whatever the window's separator.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "evaluation.h"
#include "number_text.h"
#include "sheet_text.h"
#include "tolerance.h"

using namespace tirvalo;

namespace {

std::vector<std::string> AllTexts(const output::SheetText& s) {
    std::vector<std::string> all = s.inputs;
    for (const auto* lines : {&s.bitFields, &s.calculated, &s.tolerance, &s.warnings})
        all.insert(all.end(), lines->begin(), lines->end());
    for (const auto* rows : {&s.bytes, &s.timing})
        for (const auto& row : *rows) all.insert(all.end(), row.begin(), row.end());
    all.push_back(s.periodText);
    all.push_back(s.durationText);
    return all;
}

output::SheetText SheetOf(const CaseTexts& texts, const NumberStyle& style, const std::string& note = "") {
    const Evaluation e = EvaluateTexts(texts);
    EXPECT_NE(e.Result(), nullptr);
    const auto band = ToleranceFor(e.Input, 50);
    const std::vector<std::string> tolerance = output::ToleranceLines(std::get<ToleranceBand>(band), 50, style);
    return output::SheetTextFor(e.Input, *e.Result(), tolerance, note, style);
}

// A digit, the separator, a digit: a number written with that separator.
bool HasFractionIn(const std::string& text, char separator) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == separator && digit(text[i - 1]) && digit(text[i + 1])) return true;
    return false;
}

}  // namespace

TEST(SheetText, TheStyleGivenInEveryText) {
    const CaseTexts texts{"3,579545МГц", "1кГц", "0,3мс"};
    // The window's separator the other one: a text written in it would show.
    for (const auto& [given, window, other] : {std::tuple{",", ".", '.'}, std::tuple{".", ",", ','}}) {
        SetDecimalSeparator(window);
        const output::SheetText s = SheetOf(texts, NumberStyle(given));
        ASSERT_FALSE(s.tolerance.empty());
        bool fraction = false;
        for (const std::string& text : AllTexts(s)) {
            EXPECT_FALSE(HasFractionIn(text, other)) << given << ": " << text;
            fraction = fraction || text.find(std::string("1") + given) != std::string::npos;
        }
        EXPECT_TRUE(fraction) << given;
    }
    SetDecimalSeparator(".");
}

TEST(SheetText, NearestBytesAndTheMainWindowsBesideThem) {
    struct Case {
        CaseTexts texts;
        std::string bytes, calculated, band;
    };
    const NumberStyle comma(",");
    for (const Case& c : std::vector<Case>{
             {{"4МГц", "1000мкс", "250мкс"}, "24 F9 3E", "", "Байты 24 F9 3E при тактовой частоте от 3,9998 МГц"},
             {{"3,579545МГц", "1кГц", "0,3мс"},
              "04 DF 43",
              "Главное окно («Рассчитать») даёт байты 04 DE 43: период 996,774729749172 мкc (-0,322527 %)",
              "Байты 04 DF 43 (расчёт даёт 04 DE 43) при тактовой частоте от 3,57936602275 МГц до 3,57972397725 МГц "
              "(±50 ppm):"}}) {
        const output::SheetText s = SheetOf(c.texts, comma, "заметка о частоте");
        EXPECT_EQ(s.bytesHex, c.bytes);
        EXPECT_EQ(s.bytes[1][3], c.bytes.substr(3, 2));
        ASSERT_EQ(s.calculated.size(), c.calculated.empty() ? 0u : 1u);
        if (!c.calculated.empty()) {
            EXPECT_EQ(s.calculated[0].rfind(c.calculated, 0), 0u) << s.calculated[0];
        }
        EXPECT_EQ(s.tolerance.at(0).rfind(c.band, 0), 0u) << s.tolerance.at(0);
        // The note first, before the bytes' own warnings.
        EXPECT_EQ(s.warnings.at(0), "заметка о частоте");
    }
}
