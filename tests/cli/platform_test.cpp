// The pieces for systems without gettext: the .mo reader, on the catalogue
// the build compiles in and on bytes that are no whole catalogue, and the
// choice of language from the environment.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/builtin_catalogue.h"
#include "platform/language_choice.h"
#include "platform/locale_decimal.h"
#include "platform/mo_catalogue.h"

using tirvalo::cli::ChosenLanguages;
using tirvalo::cli::IsRussian;
using tirvalo::cli::MoCatalogue;

namespace {

// A .mo file of the given pairs, in either byte order, the strings after
// both tables.
std::vector<unsigned char> Mo(const std::vector<std::pair<std::string, std::string>>& pairs, bool big = false) {
    // Seven header words, then one length-and-offset entry per original and per translation, then
    // the strings; no hash table is written.
    std::vector<unsigned char> out;
    // Each word goes out as four bytes, low byte first, or high byte first when big is set, so
    // every field follows the chosen order.
    auto word = [&](std::uint32_t w) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(w >> (big ? 24 - 8 * i : 8 * i)));
    };
    const std::uint32_t n = static_cast<std::uint32_t>(pairs.size());
    // Magic, revision 0, count n, the originals' table at 28 (right after the seven words), the
    // translations' table at 28 + 8n, and a hash table of size 0 at offset 0.
    word(0x950412de);
    word(0);
    word(n);
    word(28);
    word(28 + 8 * n);
    word(0);
    word(0);
    // Strings follow both tables of 8-byte entries; for two pairs they start at 28 + 32 = 60.
    std::uint32_t at = 28 + 16 * n;
    std::string strings;
    std::vector<std::uint32_t> places;
    // Originals first, then translations, so places[i] for i < n is an original's offset; each
    // string keeps a NUL that its recorded length leaves out.
    for (int table = 0; table < 2; ++table)
        for (const auto& p : pairs) {
            const std::string& s = table == 0 ? p.first : p.second;
            places.push_back(at + static_cast<std::uint32_t>(strings.size()));
            strings += s + '\0';
        }
    // The 2n entries run on from 28, so the first n fill the originals' table and the rest the
    // translations'; with n = 0 the loop never runs, so i % n never divides by zero.
    for (std::uint32_t i = 0; i < 2 * n; ++i) {
        const auto& p = pairs[i % n];
        word(static_cast<std::uint32_t>((i < n ? p.first : p.second).size()));
        word(places[i]);
    }
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
}

std::string Found(const MoCatalogue& c, const char* english) {
    const char* local = c.Find(english);
    return local ? local : "(none)";
}

}  // namespace

TEST(MoCatalogue, TheBuiltinCatalogue) {
    const MoCatalogue ru(tirvalo::cli::kRussianCatalogue, tirvalo::cli::kRussianCatalogueSize);
    EXPECT_EQ(Found(ru, "standard output"), "стандартный вывод");
    EXPECT_EQ(Found(ru, "Is a directory"), "Это каталог");
    EXPECT_EQ(Found(ru, "No such file or directory"), "Нет такого файла или каталога");
    EXPECT_EQ(Found(ru, "no such text in the catalogue"), "(none)");
    EXPECT_EQ(Found(ru, ""), "(none)");  // the header is no text
}

TEST(MoCatalogue, EitherByteOrder) {
    for (bool big : {false, true}) {
        const std::vector<unsigned char> mo = Mo({{"", "header"}, {"Options", "Параметры"}, {"one", "один"}}, big);
        const MoCatalogue c(mo.data(), mo.size());
        EXPECT_EQ(Found(c, "Options"), "Параметры") << big;
        EXPECT_EQ(Found(c, "one"), "один") << big;
        EXPECT_EQ(Found(c, ""), "(none)") << big;
    }
}

// Bytes that are no whole catalogue find nothing, or only the texts that lie
// wholly within them; never a read outside them (the sanitizers' build).
TEST(MoCatalogue, BadBytes) {
    // Two pairs give 70 bytes, with "a" at 60, "c" at 62, "б" at 64 and "д" at 67, so a cut at 40
    // ends inside the tables and one at 68 ends inside "д".
    const std::vector<unsigned char> good = Mo({{"a", "б"}, {"c", "д"}});
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* a;
        const char* c;
    } cases[] = {
        {"empty", {}, "(none)", "(none)"},
        {"a header cut short", std::vector<unsigned char>(good.begin(), good.begin() + 19), "(none)", "(none)"},
        {"no magic number",
         [&] {
             auto b = good;
             b[0] = 0;
             return b;
         }(),
         "(none)", "(none)"},
        {"tables cut off", std::vector<unsigned char>(good.begin(), good.begin() + 40), "(none)", "(none)"},
        {"the last string cut off", std::vector<unsigned char>(good.begin(), good.end() - 2), "б", "(none)"},
        {"a count beyond the bytes",
         [&] {
             auto b = good;
             // Byte 10 is the count word's third byte, so the count becomes 0x00FF0002 and its
             // tables would run far past the end.
             b[10] = 0xFF;
             return b;
         }(),
         "(none)", "(none)"},
        {"a string's place beyond the bytes",
         [&] {
             auto b = good;
             // Byte 43 is the high byte of the second original's offset, so "c" points far past
             // the end while "a" stays readable.
             b[28 + 8 + 7] = 0x7F;
             return b;
         }(),
         "б", "(none)"},
        {"a string without its NUL",
         [&] {
             auto b = good;
             // The last byte is the NUL after "д".
             b.back() = 'x';
             return b;
         }(),
         "б", "(none)"},
        {"a plural entry", Mo({{"a", "б"}, {std::string("c\0cs", 4), "д"}}), "б", "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MoCatalogue catalogue(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(Found(catalogue, "a"), c.a);
        EXPECT_EQ(Found(catalogue, "c"), c.c);
    }
}

// The four variables go in by position, all first and language last. The cases expect the first
// non-empty of the first three, or else the system locale, to be the locale. Exactly "C" or
// "POSIX" yields no languages. A non-empty language, split on colons with empty parts dropped,
// replaces a chosen locale's name.
TEST(LanguageChoice, AsGettextChooses) {
    using V = tirvalo::cli::LocaleVariables;
    using L = std::vector<std::string>;
    const struct {
        V v;
        const char* system;
        L chosen;
    } cases[] = {
        {{nullptr, nullptr, "ru_RU.UTF-8", nullptr}, "en", {"ru_RU.UTF-8"}},
        {{"de_DE", nullptr, nullptr, "en:ru"}, "", {"en", "ru"}},
        {{"C", nullptr, nullptr, "ru"}, "ru", {}},
        {{"POSIX", "ru_RU", "ru_RU", nullptr}, "ru", {}},
        {{nullptr, nullptr, nullptr, nullptr}, "ru", {"ru"}},
        {{nullptr, nullptr, nullptr, "ru"}, "", {}},  // LANGUAGE alone names no locale
        {{"", "ru_RU.UTF-8", "en_US.UTF-8", ""}, "en", {"ru_RU.UTF-8"}},
        {{"", "", "", ""}, "ru", {"ru"}},
        {{"C.UTF-8", nullptr, nullptr, nullptr}, "ru", {"C.UTF-8"}},
        {{"en_GB.UTF-8", nullptr, nullptr, "::ru::"}, "", {"ru"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.v.all ? c.v.all : "-") + " " + (c.v.language ? c.v.language : "-"));
        EXPECT_EQ(ChosenLanguages(c.v, c.system), c.chosen);
    }
}

// The cases accept "ru" alone or before _, ., @ or -, and refuse longer codes such as "rus".
TEST(LanguageChoice, Russian) {
    for (const char* yes : {"ru", "ru_RU.UTF-8", "ru_UA", "ru.UTF-8", "ru@latin", "ru-RU"})
        EXPECT_TRUE(IsRussian(yes)) << yes;
    for (const char* no : {"", "r", "rus", "run_RU", "en_US.UTF-8", "C.UTF-8", "uk_UA"})
        EXPECT_FALSE(IsRussian(no)) << no;
}

// Only a two-letter language counts: "rus" keeps the full stop, while "ru" and "de_DE@euro" take
// the comma.
TEST(LocaleDecimal, ByTheLocalesLanguage) {
    const struct {
        const char* name;
        const char* symbol;
    } cases[] = {
        {"ru_RU.UTF-8", ","}, {"ru", ","},          {"de_DE@euro", ","},
        {"uk_UA.UTF-8", ","}, {"en_US.UTF-8", "."}, {"C", "."},
        {"C.UTF-8", "."},     {"POSIX", "."},       {"", "."},
        {"rus", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tirvalo::cli::DecimalSymbolOfLocale(c.name), c.symbol);
    }
}

// The first name that is neither null nor empty wins, and "C" when there is none.
TEST(LocaleDecimal, TheVariableThatDecides) {
    using tirvalo::cli::NumericLocale;
    EXPECT_EQ(NumericLocale({"ru_RU.UTF-8", "en_US", "en_US"}), "ru_RU.UTF-8");
    EXPECT_EQ(NumericLocale({nullptr, "ru_RU", "en_US"}), "ru_RU");
    EXPECT_EQ(NumericLocale({"", "", "de_DE"}), "de_DE");
    EXPECT_EQ(NumericLocale({nullptr, nullptr, nullptr}), "C");
}
