#pragma once
// A GNU .mo catalogue read from bytes in memory, for systems without
// gettext. Plural forms and contexts are not used by the program and not
// looked up.
//     MoCatalogue ru(kRussianCatalogue, kRussianCatalogueSize);
//     ru.Find("Options") -> "Параметры"; ru.Find("no such text") -> nullptr
#include <cstddef>
#include <string>
#include <unordered_map>

namespace tirvalo::cli {

class MoCatalogue {
public:
    MoCatalogue() = default;
    // Bytes that are no whole .mo file give an empty catalogue; a string
    // whose place or end lies outside them is left out.
    MoCatalogue(const unsigned char* data, size_t size);
    // The translation, NUL-terminated within the bytes, or nullptr.
    const char* Find(const char* english) const;

private:
    std::unordered_map<std::string, const char*> texts_;
};

}  // namespace tirvalo::cli
