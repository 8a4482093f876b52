#include "plan_args.h"

#include <iostream>

#include "errors.h"
#include "json_writer.h"
#include "plan_output.h"
#include "quantity.h"
#include "quantity_text.h"
#include "quoted_text.h"

namespace tirvalo::cli {

Given ReadGiven(const std::string& text, UnitKind kind) {
    const auto read = ReadQuantity(text);
    if (const auto* e = std::get_if<ErrorReport>(&read)) throw InputError(*e);
    const QuantityValue& q = std::get<QuantityValue>(read);
    if (q.Of.Kind != kind) throw InputError(WrongUnitKindOf(text, kind));
    const QuantityParts parts = SplitQuantity(text);
    try {
        return {ToBase(q.Value, q.Of), parts.NumberText + " " + parts.UnitText};
    } catch (...) {
        throw InputError(ReportOfCurrentException());
    }
}

Given ReadGivenWords(const std::vector<std::string>& words, UnitKind kind, const char* what) {
    const std::vector<std::string> joined = JoinQuantityWords(words);
    if (joined.size() != 1) {
        std::string all;
        for (const std::string& w : words) all += (all.empty() ? "" : " ") + w;
        throw UsageError(std::string(what) + ": one quantity with its unit wanted, not '" + EscapeForMessage(all) +
                         "'");
    }
    return ReadGiven(joined[0], kind);
}

double ReadPlainNumber(const std::string& text) {
    const auto read = ReadNumberEitherSeparator(text);
    if (const auto* e = std::get_if<ErrorReport>(&read)) throw InputError(*e);
    return std::get<double>(read);
}

}  // namespace tirvalo::cli

namespace tirvalo::cli {
namespace {

int Fail(bool json, const char* kind, const std::string& message, int code) {
    if (json) {
        std::string out;
        JsonWriter w(out);
        w.BeginObject();
        WriteErrorMember(w, kind, message);
        w.EndObject();
        std::cout << out << '\n' << std::flush;
    }
    std::cerr << "tirvalo-cli: " << message << '\n';
    return code;
}

}  // namespace

int RunGuarded(bool json, const std::function<int()>& command) {
    try {
        return command();
    } catch (const InputError& e) {
        const ErrorReport& r = e.Report();
        return Fail(json, ErrorKindName(r.Kind), r.Message, IsUsageError(r.Kind) ? 2 : 1);
    } catch (const UsageError& e) {
        return Fail(json, "UsageError", e.what(), 2);
    } catch (const CommandFailed& e) {
        return Fail(json, "RunError", e.what(), 1);
    }
}

}  // namespace tirvalo::cli
