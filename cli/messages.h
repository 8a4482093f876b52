#pragma once
// Texts for a person: English in the program and the JSON, the user's
// language (GNU gettext, or the catalogue in the program where the system
// has none: platform/catalogue.h) on standard error and in the help.
#include <stdexcept>
#include <string>
#include <vector>

namespace tirvalo::cli {

// Marks a text for translation where it is written; translated where shown.
#define N_(text) text

// The user's locale for messages; with gettext its catalogue beside the
// program (../share/locale) or where it was installed.
void InitMessages();

// The translation of an English text, or the text itself.
const char* Tr(const char* english);

// A text with %1, %2 ... in it, in English and in the user's language.
//     Text("'%1': unknown unit '%2'", {"4Мс", "Мс"}).English()
//         -> "'4Мс': unknown unit 'Мс'"
class Text {
public:
    Text(const char* format, std::vector<std::string> args = {}) : format_(format), args_(args), local_(args) {}
    // Arguments that have a text of their own in the user's language (a
    // system error's description).
    Text(const char* format, std::vector<std::string> args, std::vector<std::string> local)
        : format_(format), args_(std::move(args)), local_(std::move(local)) {}
    std::string English() const;
    std::string Local() const;

private:
    const char* format_;
    std::vector<std::string> args_, local_;
};

// A failure of the program's own; what() is the English text, Local() the
// user's language.
class Problem : public std::runtime_error {
public:
    explicit Problem(const Text& text) : std::runtime_error(text.English()), local_(text.Local()) {}
    const std::string& Local() const { return local_; }

private:
    std::string local_;
};

// A command line or batch line that cannot be read; exit code 2.
class UsageError : public Problem {
public:
    using Problem::Problem;
};

// Input that cannot be read or output that cannot be written; exit code 1.
class RunError : public Problem {
public:
    using Problem::Problem;
};

// "'FILE': Is a directory" for the errno value, in both languages.
Text SystemError(const std::string& what, int error);

// Fills in %1 .. %9 of a format.
std::string Fill(const std::string& format, const std::vector<std::string>& args);

// Matches a form with %1 .. %9 in it (each up to the text that follows it
// in the form): ("%1 excludes %2", "--c excludes --json") -> {"--c", "--json"}.
bool MatchForm(const std::string& form, const std::string& text, std::vector<std::string>& args);

// Writes the text with "tirvalo-cli: " before each of its lines, after
// clearing a progress line.
void Report(const std::string& text);

// A progress line on standard error, redrawn in place; EndProgress draws
// its last state and ends the line, where one was shown.
void ShowProgress(const std::string& text);
void EndProgress(const std::string& text);

}  // namespace tirvalo::cli
