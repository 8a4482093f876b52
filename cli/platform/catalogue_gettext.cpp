#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <string>

#include "catalogue.h"
#include "program_path.h"

namespace tirvalo::cli {
namespace {

const char* domain_ = "";

// Where the catalogues are: beside the program first, so that a build tree
// and any installed prefix find their own; where it was installed otherwise
// (a ../share/locale that holds other programs' catalogues only is not
// ours). Russian is the one catalogue shipped.
std::string LocaleDir(const char* domain) {
    const std::string dir = ProgramDirectory();
    if (!dir.empty()) {
        const std::string beside = dir + "../share/locale";
        if (access((beside + "/ru/LC_MESSAGES/" + domain + ".mo").c_str(), R_OK) == 0) return beside;
    }
    return TIRVALO_LOCALEDIR;
}

}  // namespace

void OpenCatalogue(const char* domain) {
    domain_ = domain;
    std::setlocale(LC_ALL, "");
    // Numbers are read and written by the program's own rules, never by the
    // C library's locale.
    std::setlocale(LC_NUMERIC, "C");
    bindtextdomain(domain, LocaleDir(domain).c_str());
    bind_textdomain_codeset(domain, "UTF-8");
    textdomain(domain);
}

const char* LookUp(const char* english) { return dgettext(domain_, english); }

}  // namespace tirvalo::cli
