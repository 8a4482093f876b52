/*
 * Turns the core's error reports and warnings into two-language texts and reports failures. TextOf
 * matches a usage error's Russian message against known forms, taking out its %1..%n arguments,
 * and rebuilds it from the English form so that the catalogue can show either language.
 * ReportFailure writes that text to standard error, and also a JSON object under --json, then
 * picks the exit code. Errors that are not usage errors, and messages that match no form, pass
 * through unchanged.
 */
#include "failure.h"

#include <iostream>

#include "writers.h"

namespace tirvalo::cli {
namespace {

// The core's Russian forms beside the program's English ones; the
// catalogue's translation of each English form is the Russian form, so that
// under a Russian locale the text is exactly the core's.
struct Form {
    const char* russian;
    const char* english;
};
// TextOf takes the first form that matches, so the order of this list decides between forms that
// could both match one message.
const Form kForms[] = {
    {"«%1»: нет единицы; единицы: %2", N_("'%1': no unit; accepted units: %2")},
    {"«%1»: неизвестная единица «%2»; единицы: %3", N_("'%1': unknown unit '%2'; accepted units: %3")},
    {"«%1»: нужна единица частоты (МГц, кГц, Гц)", N_("'%1' needs a frequency unit (MHz, kHz, Hz)")},
    {"«%1»: нужна единица времени (мкс, мс, с)", N_("'%1' needs a time unit (us, ms, s)")},
    {"«%1» — не байт: 0..255 или 0x00..0xFF; шестнадцатеричный пишется с 0x: 0x%2",
     N_("'%1' is no byte: 0..255 or 0x00..0xFF; hex is written with 0x: 0x%2")},
    {"«%1» — не байт: 0..255 или 0x00..0xFF", N_("'%1' is no byte: 0..255 or 0x00..0xFF")},
    {"«%1» — не байт: 00..FF или 0x00..0xFF", N_("'%1' is no byte: 00..FF or 0x00..0xFF")},
    {"Частота, начало, конец, шаг и длительность должны быть конечными числами",
     N_("clock, start, stop, step and duration must be finite numbers")},
    {"Шаг развёртки должен быть больше нуля", N_("the sweep's step must be above zero")},
    {"Конец развёртки меньше её начала", N_("the sweep's stop is below its start")},
    {"Скважность должна быть больше нуля", N_("the duty ratio must be above zero")},
    {"Слишком много строк развёртки: больше миллиарда, увеличьте шаг",
     N_("too many sweep rows: more than a billion, make the step larger")},
    {"Допуск частоты должен быть от 0 до 1000000 ppm (без миллиона)",
     N_("the clock's tolerance must be 0 up to 1000000 ppm (a million excluded)")},
    {"Тактовая частота должна быть конечным числом", N_("the clock must be a finite number")},
    {"Тактовая частота, период и длительность должны быть конечными", N_("clock, period and duration must be finite")},
    {"Измеренное значение должно быть больше нуля", N_("the measured value must be above zero")},
    {"Длительность нельзя измерить: счёт длительности загруженных байтов равен нулю",
     N_("no duration can be measured: the loaded bytes' duration count is zero")},
    {"Счёты вне формата байтов управления", N_("the counts are outside the controller bytes' format")},
    {"В списке нет ни одной тактовой частоты", N_("the list holds no clock")},
};

// A clock list's line: its cause is a report of its own.
const char kClockLine[] = "строка %1: «%2» — не тактовая частота: %3";

}  // namespace

Text TextOf(const ErrorReport& r) {
    if (!IsUsageError(r.Kind)) return Text("%1", {r.Message});
    std::vector<std::string> args;
    // A clock-list line wraps another report. Its third argument is itself a core message, so it
    // is translated recursively as a BadClockList report, and each language gets the cause in its
    // own language.
    if (MatchForm(kClockLine, r.Message, args)) {
        const Text cause = TextOf({ErrorKind::BadClockList, args[2]});
        return Text(N_("line %1: '%2' is no clock: %3"), {args[0], args[1], cause.English()},
                    {args[0], args[1], cause.Local()});
    }
    for (const Form& f : kForms)
        if (MatchForm(f.russian, r.Message, args)) return Text(f.english, args);
    // A usage message of no known form is shown as the core wrote it, in every locale.
    return Text("%1", {r.Message});
}

Text WarningText(Warning w) {
    switch (w) {
        case Warning::NoPulse: return Text(N_("the duration is zero: there will be no pulses"));
        case Warning::DurationNotShorter:
            return Text(N_("the duration is not shorter than the period: the pulses merge"));
        case Warning::PeriodWraps:
            return Text(
                N_("the period is shorter than a period step: the period byte became 255, the longest period, not "
                   "the shortest"));
        case Warning::PeriodBeyondAStep: return Text(N_("the period is off the wanted one by more than a step"));
        case Warning::DurationBeyondAStep: return Text(N_("the duration is off the wanted one by more than a step"));
        case Warning::NearestIsExact:
            return Text(
                N_("the bytes fall a step short of the wanted value: the nearest bytes give it exactly, load "
                   "those"));
    }
    // Reached only for a value outside the listed enumerators; it falls back to the core's own
    // message.
    return Text("%1", {WarningMessage(w)});
}

// The JSON kind is the ErrorKind's stable name, and the message is always the English text,
// whatever the locale.
Failure FailureOf(const ErrorReport& r) { return {ErrorKindName(r.Kind), TextOf(r).English()}; }

void SuggestHelp() { Report(Text(N_("Try 'tirvalo-cli --help' for more information.")).Local()); }

// Under --json the object goes to standard output before the person's text goes to standard error,
// so both streams carry the failure. `where` is put only before the standard-error text.
int ReportFailure(bool json, const ErrorReport& r, const std::string& where, long long line) {
    if (json) {
        const Failure f = FailureOf(r);
        std::cout << output::FailureJson(f.kind, f.message, line);
    }
    Report(where + TextOf(r).Local());
    // A calculation's failure exits with 1; a usage error gets the --help hint and exits with 2.
    if (!IsUsageError(r.Kind)) return 1;
    SuggestHelp();
    return 2;
}

}  // namespace tirvalo::cli
