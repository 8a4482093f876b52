/*
 * Turns English message formats into filled texts, in English and in the user's language, and
 * writes them to standard error. Fill replaces %1..%9 by arguments. Text applies Fill once to the
 * format with the English arguments, and once to the translation from Tr with the local ones.
 * MatchForm reads the arguments back out of a filled English text. Report and the progress
 * functions share progressShown, so a message first erases a progress line that is still drawn,
 * and EndProgress ends the line only where ShowProgress drew one.
 */
#include "messages.h"

#include <cstdio>
#include <string>

#include "platform/catalogue.h"
#include "platform/system_error.h"

namespace tirvalo::cli {

void InitMessages() { OpenCatalogue("tirvalo-cli"); }

const char* Tr(const char* english) { return LookUp(english); }

// Only a % followed by a digit from 1 up to the count of arguments is replaced; anything else,
// such as %0, %% or %3 with two arguments, is copied as written, so Fill("%1: %3", {"a", "b"})
// gives "a: %3".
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

// Each placeholder takes the text up to the first later occurrence of the literal that follows it
// in the form, which runs to the next % or the end; that literal is then matched character by
// character, and an empty literal takes the rest of the text. For ("%1 excludes %2", "--c excludes
// --json"), %1 stops at " excludes " giving "--c", the literal matches, and %2 takes "--json"; the
// result is true only when the text is used up.
bool MatchForm(const std::string& form, const std::string& text, std::vector<std::string>& args) {
    args.clear();
    size_t f = 0, t = 0;
    while (f < form.size()) {
        if (form[f] == '%' && f + 1 < form.size() && form[f + 1] >= '1' && form[f + 1] <= '9') {
            f += 2;
            const size_t next = form.find('%', f);
            const std::string literal = form.substr(f, next == std::string::npos ? std::string::npos : next - f);
            const size_t at = literal.empty() ? text.size() : text.find(literal, t);
            if (at == std::string::npos) return false;
            args.push_back(text.substr(t, at - t));
            t = at;
            continue;
        }
        if (t >= text.size() || text[t] != form[f]) return false;
        ++f;
        ++t;
    }
    return t == text.size();
}

Text SystemError(const std::string& what, int error) {
    return Text(N_("%1: %2"), {what, EnglishSystemError(error)}, {what, LocalSystemError(error)});
}

namespace {
bool progressShown = false;

void ClearProgress() {
    if (!progressShown) return;
    // A carriage return and the terminal's erase-to-end-of-line sequence wipe the progress line,
    // so the report starts on a clear line.
    std::fputs("\r\x1b[K", stderr);
    progressShown = false;
}
}  // namespace

void Report(const std::string& text) {
    ClearProgress();
    // Every line of its own, so that a reader of standard error always
    // knows whose it is.
    size_t start = 0;
    // A text with no newline gives one line, and a trailing newline gives a last line that holds
    // the prefix alone.
    for (;;) {
        const size_t end = text.find('\n', start);
        std::fputs("tirvalo-cli: ", stderr);
        std::fwrite(text.data() + start, 1, (end == std::string::npos ? text.size() : end) - start, stderr);
        std::fputc('\n', stderr);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::fflush(stderr);
}

void ShowProgress(const std::string& text) {
    std::fputs("\rtirvalo-cli: ", stderr);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
    progressShown = true;
}

void EndProgress(const std::string& text) {
    if (!progressShown) return;
    ShowProgress(text);
    std::fputc('\n', stderr);
    progressShown = false;
}

}  // namespace tirvalo::cli
