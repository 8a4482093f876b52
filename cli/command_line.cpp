/*
 * Sets up the CLI11 parser for the program. It binds the options and the decode subcommand to
 * Options, with help texts passed through Tr. A Formatter pads the two help columns by characters
 * rather than bytes and prints the top-level usage as three forms. Parser errors are translated by
 * matching their text against known message forms. N_ only marks a string; the translation happens
 * where Tr or Text takes it.
 */
#include "command_line.h"

#include "unit_table.h"

namespace tirvalo::cli {
namespace {

// The parser's words in its help and usage lines.
const char* const kLabels[] = {
    N_("Usage"),       N_("OPTIONS"), N_("SUBCOMMAND"), N_("SUBCOMMANDS"), N_("REQUIRED"),
    N_("Positionals"), N_("TEXT"),    N_("Needs"),      N_("Excludes"),    N_("Env"),
};

// The parser's failures that this command line can meet.
const char* const kParseErrors[] = {
    N_("The following argument was not expected: %1"),
    N_("The following arguments were not expected: %1"),
    N_("%1 excludes %2"),
    N_("%1 requires %2"),
    N_("%1 is required"),
    N_("%1: %2 required %3 missing"),
    N_("Expected exactly %1 arguments to %2, got %3"),
    N_("Expected at least %1 arguments to %2, got %3"),
    N_("%1: At Most %2 required but received %3"),
    N_("%1: At least %2 required but received %3"),
    N_("Could not convert: %1 = %2"),
    N_("Exactly 1 option from [%1] is required and %2 were given"),
    N_("%1: too many inputs for a flag"),
    N_("%1: Should be true/false or a number"),
};

// Characters, not bytes: a Cyrillic letter takes one column.
size_t Columns(const std::string& text) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte Cyrillic
    // letter counts as one column.
    size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The parser's two-column help lines, padded by columns.
class Formatter : public CLI::Formatter {
public:
    // The left column holds the option's name and its value text, the right one its description.
    std::string make_option(const CLI::Option* opt, bool is_positional) const override {
        return Line(make_option_name(opt, is_positional) + make_option_opts(opt), make_option_desc(opt));
    }
    // The program's three ways of being called, one a line: a subcommand
    // never comes after the quantities.
    std::string make_usage(const CLI::App* app, std::string name) const override {
        // Subcommands keep the parser's own usage line; only the top-level program prints its
        // three forms.
        if (app->get_parent() != nullptr) return CLI::Formatter::make_usage(app, name);
        const std::string usage = get_label("Usage") + ": ", options = " [" + get_label("OPTIONS") + "] ";
        // Aligns the second and third forms under the program name: "Usage: " is 7 columns, so the
        // indent is 7 spaces.
        const std::string indent(Columns(usage), ' ');
        return usage + name + options + Tr("CLOCK PERIOD DURATION") + "\n" + indent + name + options + "--batch " +
               Tr("FILE") + "\n" + indent + name + " " + get_label("SUBCOMMAND") + " ...\n";
    }
    std::string make_subcommand(const CLI::App* sub) const override {
        return Line(sub->get_display_name(true), sub->get_description());
    }

private:
    // The name is indented two spaces. If it reaches the column width (24), the description starts
    // on the next line at column 24; otherwise it is padded to that column, so "  --erase" (9
    // columns) gets 15 spaces. Each newline inside the description is followed by the indent,
    // which aligns continuation lines.
    std::string Line(const std::string& name, const std::string& description) const {
        const size_t width = get_column_width();
        std::string out = "  " + name;
        const std::string indent(width, ' ');
        if (!description.empty()) {
            out += Columns(out) >= width ? "\n" + indent : std::string(width - Columns(out), ' ');
            for (const char c : description) {
                out += c;
                if (c == '\n') out += indent;
            }
        }
        return out + "\n";
    }
};

void UseLabels(CLI::App& app) {
    auto formatter = std::make_shared<Formatter>();
    // kLabels holds the parser's label keys; each one is mapped to its translation.
    for (const char* label : kLabels) formatter->label(label, Tr(label));
    formatter->column_width(24);
    app.formatter(formatter);
}

}  // namespace

// The parser names a positional by its name in the program: shown as its
// placeholder in the help.
const char* const kPositionals[][2] = {
    {"clock", N_("CLOCK")},
    {"quantities", N_("QUANTITY")},
    {"bytes", N_("BYTE")},
};

// The first form that matches wins. Any argument equal to a positional's program name is replaced
// by its placeholder, in English on one side and translated on the other. Text that matches no
// form is passed on whole as the single argument.
Text TranslatedParseError(const CLI::ParseError& e) {
    std::vector<std::string> args;
    for (const char* form : kParseErrors)
        if (MatchForm(form, e.what(), args)) {
            std::vector<std::string> english = args, local = args;
            for (size_t i = 0; i < args.size(); ++i)
                for (const auto& p : kPositionals)
                    if (args[i] == p[0]) {
                        english[i] = p[1];
                        local[i] = Tr(p[1]);
                    }
            return Text(form, english, local);
        }
    return Text("%1", {e.what()});
}

CLI::App* Describe(CLI::App& app, Options& o) {
    app.name("tirvalo-cli");
    app.description(
        Tr("The three controller bytes of the pulse generator, as the Tirvalo window computes them.\n"
           "Quantities are a number and a unit, joined or apart: 4МГц, \"4 MHz\", 1000мкс, 1.5ms.\n"
           "The second one may be a frequency f instead of a period: it means the period 1/f (formed once in "
           "extended precision) and the wanted frequency is f as typed, everywhere but the window's «Рассчитать», "
           "which reads its period field."));
    // The footer is built from English forms and shown in the local language only.
    app.footer(Text(N_("Units: %1\n"
                       "Separator: comma or full stop.\n"
                       "Batch lines: CLOCK; PERIOD or FREQUENCY; DURATION[; erase][; write], one case a line,\n"
                       "one JSON line out per line in; blank lines and lines starting with # are skipped.\n"
                       "Exit codes: 0 done, 1 a refusal or an error (or a bad batch line), 2 a usage error."),
                    {tirvalo::AcceptedUnitTexts()})
                   .Local());
    UseLabels(app);
    const std::string options = Tr("Options");
    app.option_defaults()->group(options);
    app.set_help_flag("-h,--help", Tr("Print this help message and exit"));
    app.set_version_flag("--version", std::string("tirvalo-cli ") + TIRVALO_VERSION,
                         Tr("Display program version information and exit"));
    // Hidden: help2man's input; the page has the notes as sections.
    app.add_flag("--help-for-man", o.helpForMan)->group("");
    app.add_flag("--erase", o.erase, Tr("erase the controller's EEPROM data (bit 7 of byte 1)"));
    app.add_flag("--write", o.write, Tr("write the data into the EEPROM (bit 6 of byte 1)"));
    auto* json = app.add_flag("--json", o.json, Tr("every outcome as one JSON object"));
    // --c and --json cannot be given together.
    app.add_flag("--c", o.c, Tr("a C initializer: {0x24, 0xF9, 0x3E}"))->excludes(json);
    app.add_flag("--nearest", o.nearest,
                 Tr("also the nearest bytes: the counts rounded to the nearest instead of truncated"));
    app.add_flag("--strict", o.strict, Tr("a warning is an error: exit code 1 after the output"));
    app.add_option("--batch", o.batch, Tr("cases from FILE, one a line (- for standard input)"))->type_name(Tr("FILE"));
    // The positional is optional at the top level, since --batch and the subcommands replace it.
    app.add_option("quantities", o.words, Tr("CLOCK PERIOD DURATION"))->type_name(Tr("QUANTITY"));
    CLI::App* decode = app.add_subcommand("decode", Tr("what three bytes (decimal, or hex with 0x) set"));
    decode->group(Tr("Subcommands"));
    decode->set_help_flag("-h,--help", Tr("Print this help message and exit"));
    // fallthrough lets the top-level options given after decode reach the parent.
    decode->fallthrough();
    decode->add_option("--clock", o.clock, Tr("the clock, to show the timing the bytes give"))
        ->type_name(Tr("QUANTITY"))
        ->group(options);
    // Four words where the clock's unit stands apart: "--clock 4 MHz".
    decode->add_option("bytes", o.bytes, Tr("B1 B2 B3"))->expected(-1)->type_name(Tr("BYTE"))->group(options);
    // At most one subcommand is allowed, and none is also accepted.
    app.require_subcommand(0, 1);
    return decode;
}

}  // namespace tirvalo::cli
