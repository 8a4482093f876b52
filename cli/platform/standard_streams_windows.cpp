#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <initializer_list>

#include "standard_streams.h"

namespace tirvalo::cli {

void PrepareStandardStreams() {
    if (_get_osfhandle(_fileno(stdout)) < 0) {
        const int fd = _open("NUL", _O_RDONLY);
        if (fd >= 0 && fd != _fileno(stdout)) {
            _dup2(fd, _fileno(stdout));
            _close(fd);
        }
    }
    // The bytes the Linux program writes and reads: no CR before each line
    // end, no end of input at a Ctrl-Z.
    for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
    // A console shows the UTF-8 the program writes; a file or pipe gets the
    // bytes as they are.
    DWORD mode;
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) || GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode))
        SetConsoleOutputCP(CP_UTF8);
}

}  // namespace tirvalo::cli
