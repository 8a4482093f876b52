/*
 * Supplies the output pieces the planning commands share: the locale's number style, the exit code
 * under --strict, and the record of the inputs an output was made from. Inputs builds its JSON
 * members once and caches them, and it renders the same items as one line with either the JSON
 * names or the Russian ones.
 */
#include "plan_output.h"

#include "byte_texts.h"
#include "messages.h"
#include "platform/decimal_symbol.h"

namespace tirvalo::cli {

NumberStyle LocaleNumberStyle() { return NumberStyle(UserDecimalSymbol()); }

int StrictCode(int code, bool strict, bool warned) {
    // A nonzero code is kept; a zero becomes 1, with a message, only when the run is strict and
    // some answer warned.
    if (code != 0 || !strict || !warned) return code;
    Report(Text(N_("--strict: some answers have warnings")).Local());
    return 1;
}

std::string Inputs::InputMember() const {
    std::string out;
    JsonWriter w(out);
    w.BeginObject();
    w.Key("input");
    w.BeginObject();
    for (const Item& item : items_) {
        w.Key(item.name);
        if (item.list) w.BeginArray();
        for (const std::string& t : item.texts) w.String(t);
        if (item.list) w.EndArray();
    }
    w.Key("erase");
    w.Bool(erase_);
    w.Key("write");
    w.Bool(write_);
    w.EndObject();
    w.EndObject();
    // The member alone, without the braces of the object it was written in.
    return out.substr(1, out.size() - 2);
}

const std::string& Inputs::JsonMembers() const {
    // An empty cache means the members are not built yet; the built text always contains "input",
    // so it is never empty again.
    if (json_.empty()) json_ = InputMember() + ",\"version\":\"" + ProgramVersion() + "\"";
    return json_;
}

namespace {

// The inputs' names in a table's title for a person.
const char* RussianName(const std::string& name) {
    static const struct {
        const char *name, *russian;
    } kNames[] = {
        {"clock", "частота"},         {"period", "период"},        {"frequency", "частота импульсов"},
        {"duration", "длительность"}, {"duty", "скважность"},      {"clocks", "список частот"},
        {"ppm", "допуск, ppm"},       {"measured", "измерено"},    {"measured_duration", "измеренная длительность"},
        {"loaded", "загружены"},      {"erase", "стереть EEPROM"}, {"write", "записать EEPROM"},
    };
    for (const auto& n : kNames)
        if (name == n.name) return n.russian;
    // An unknown name is returned as given, and the pointer then refers to the caller's string,
    // which Line copies at once.
    return name.c_str();
}

}  // namespace

std::string Inputs::Line(bool russian) const {
    const auto name = [russian](const std::string& n) { return std::string(russian ? RussianName(n) : n.c_str()); };
    std::string line = std::string("tirvalo-cli ") + ProgramVersion() + " " + command_ + ":";
    // The first item follows the colon after a space and later ones follow a comma; erase and
    // write come last, and only when set.
    const char* separator = " ";
    for (const Item& item : items_) {
        line += separator + name(item.name);
        for (const std::string& t : item.texts) line += " " + t;
        separator = ", ";
    }
    if (erase_) line += separator + name("erase"), separator = ", ";
    if (write_) line += separator + name("write");
    return line;
}

void WriteInputs(JsonWriter& w, const Inputs& inputs) { w.Members(inputs.JsonMembers()); }

}  // namespace tirvalo::cli
