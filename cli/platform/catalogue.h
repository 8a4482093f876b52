#pragma once
// The catalogue of the user's language: GNU gettext where the system has
// it, else the catalogue compiled into the program.
namespace tirvalo::cli {

// Chooses the user's language and opens the domain's catalogue for it.
void OpenCatalogue(const char* domain);

// The translation of an English text, or the text itself.
const char* LookUp(const char* english);

}  // namespace tirvalo::cli
