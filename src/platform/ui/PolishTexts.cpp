#include "platform/ui/PolishTexts.h"

#include <wx/intl.h>
#include <wx/translation.h>

#include <clocale>
#include <cstdlib>

namespace ui {

bool UsePolishTexts() {
    // GTK translates through the C library, which follows LANGUAGE once the message category
    // is anything but plain "C"; C.UTF-8 is built in, so this works without a Polish locale
    // being installed.
    ::setenv("LANGUAGE", "pl", 1);
    if (!std::setlocale(LC_MESSAGES, "pl_PL.UTF-8")) std::setlocale(LC_MESSAGES, "C.UTF-8");

    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    translations->SetLanguage("pl");
    return translations->AddStdCatalog();
}

}  // namespace ui
