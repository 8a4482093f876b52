# The pieces of the command line that differ from system to system: the
# catalogue of the user's language, the program's own path, the texts of
# system errors, the decimal symbol, the standard streams. Each has a
# portable one for systems with nothing of their own; TIRVALO_CLI_PORTABLE
# takes those here too, to try them.
option(TIRVALO_CLI_PORTABLE "Build the command line's portable pieces even where the system has its own" OFF)
if(WIN32)
  set(tirvalo_platform catalogue_builtin.cpp user_language_windows.cpp program_path_none.cpp system_error_table.cpp
      decimal_symbol_windows.cpp standard_streams_windows.cpp)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT TIRVALO_CLI_PORTABLE)
  set(tirvalo_platform catalogue_gettext.cpp program_path_linux.cpp system_error_glibc.cpp decimal_symbol_c_locale.cpp
      standard_streams_posix.cpp)
else()
  set(tirvalo_platform catalogue_builtin.cpp user_language_none.cpp program_path_none.cpp system_error_table.cpp
      decimal_symbol_locale_name.cpp standard_streams_posix.cpp)
endif()
list(TRANSFORM tirvalo_platform PREPEND platform/)
# What the program itself takes beside the library.
set(tirvalo_program_platform)
if(WIN32)
  enable_language(RC)
  set(tirvalo_program_platform platform/utf8_manifest.rc)
endif()

# The Russian catalogue as bytes in the program, for the builtin catalogue
# (and its tests, wherever gettext serves the program).
find_program(MSGFMT msgfmt REQUIRED)
set(tirvalo_catalogue_data ${CMAKE_CURRENT_BINARY_DIR}/builtin_catalogue.cpp)
add_custom_command(OUTPUT ${tirvalo_catalogue_data}
  COMMAND ${MSGFMT} --check -o ${CMAKE_CURRENT_BINARY_DIR}/ru.mo ${PROJECT_SOURCE_DIR}/po/ru.po
  COMMAND ${CMAKE_COMMAND} -DMO=${CMAKE_CURRENT_BINARY_DIR}/ru.mo -DOUT=${tirvalo_catalogue_data}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/platform/embed_catalogue.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/po/ru.po platform/embed_catalogue.cmake VERBATIM)
list(APPEND tirvalo_platform platform/mo_catalogue.cpp platform/language_choice.cpp platform/locale_decimal.cpp platform/open_file.cpp ${tirvalo_catalogue_data})
