/*
 * Reads the quantities that begin the one-case commands. QuantitiesOf joins the words into
 * quantities and checks their count. EvaluateGiven evaluates CLOCK PERIOD DURATION as the single
 * case does and throws InputError when there is no result. WantedPeriodOf reads only a period or
 * frequency text, by evaluating it with a fixed clock and duration.
 */
#include "case_texts.h"

#include <cmath>

#include "messages.h"
#include "plan_args.h"
#include "quantity_text.h"

namespace tirvalo::cli {

std::vector<std::string> QuantitiesOf(const std::vector<std::string>& words, size_t count, const char* synopsis) {
    std::vector<std::string> q = JoinQuantityWords(words);
    if (q.size() != count) throw UsageError(Text(N_("needs %1 (see --help)"), {synopsis}));
    return q;
}

GivenCase EvaluateGiven(const std::vector<std::string>& words, bool erase, bool write, const char* synopsis) {
    const std::vector<std::string> q = QuantitiesOf(words, 3, synopsis);
    // The spaced texts keep each quantity as given, number and unit apart, for the inputs record.
    GivenCase g{EvaluateTexts({q[0], q[1], q[2], erase, write}), SpacedText(q[0]), SpacedText(q[1]), SpacedText(q[2])};
    if (const ErrorReport* e = g.Case.Error()) throw InputError(*e);
    return g;
}

double WantedPeriodOf(const std::string& text) {
    // The single case's own reading of its second quantity, with a clock
    // that cannot fail before it.
    const Evaluation e = EvaluateTexts({"1МГц", text, "0мкс", false, false});
    // A NaN period means the period text itself failed, so that evaluation's error report is
    // thrown.
    if (std::isnan(e.Input.T)) throw InputError(*e.Error());
    return e.Input.T;
}

}  // namespace tirvalo::cli
