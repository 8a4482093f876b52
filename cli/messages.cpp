#include "messages.h"

#include <cstdio>
#include <string>

#include "platform/catalogue.h"
#include "platform/system_error.h"

namespace tirvalo::cli {

void InitMessages() { OpenCatalogue("tirvalo-cli"); }

const char* Tr(const char* english) { return LookUp(english); }

std::string Fill(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        if (format[i] == '%' && next >= '1' && next <= '9' && static_cast<size_t>(next - '1') < args.size()) {
            out += args[static_cast<size_t>(next - '1')];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string Text::English() const { return Fill(format_, args_); }
std::string Text::Local() const { return Fill(Tr(format_), local_); }

Text SystemError(const std::string& what, int error) {
    return Text(N_("%1: %2"), {what, EnglishSystemError(error)}, {what, LocalSystemError(error)});
}

void Report(const std::string& text) {
    std::fputs("tirvalo-cli: ", stderr);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace tirvalo::cli
