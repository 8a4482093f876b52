# Writes the bytes of the .mo file MO as the C++ array of builtin_catalogue.h
# into OUT.
file(READ "${MO}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUT}" "#include \"platform/builtin_catalogue.h\"\n\nnamespace tirvalo::cli {\n\n"
                    "const unsigned char kRussianCatalogue[] = {${bytes}};\n"
                    "const std::size_t kRussianCatalogueSize = sizeof kRussianCatalogue;\n\n}  // namespace tirvalo::cli\n")
