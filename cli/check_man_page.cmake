# The built man page: its Cyrillic units as they are (not "??"), its own
# sections, and the version. cmake -DPAGE=... -DVERSION=... -P this file.
file(READ ${PAGE} page)
foreach(text "МГц" "кГц" "Гц" "мкс" "мс" "мкc" "µs" "μs" ".SH UNITS" ".SH SEPARATORS" ".SH \"BATCH LINES\""
        ".SH JSON" ".SH \"EXIT STATUS\"" "tirvalo-cli ${VERSION}")
  string(FIND "${page}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the man page lacks \"${text}\"")
  endif()
endforeach()
foreach(text "??" "Exit codes:")
  string(FIND "${page}" "${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the man page holds \"${text}\"")
  endif()
endforeach()
