// The program speaks Polish whatever the user's locale: the toolkit's own texts (stock
// buttons, file dialogs, its messages) and GTK's come from their Polish translations. Only the
// language of messages changes; numbers, dates and character classes stay in the C locale.
#pragma once

namespace ui {

// Call once the toolkit is up, before the first window. False when no Polish catalogue of the
// toolkit was found (the texts then stay English).
bool UsePolishTexts();

}  // namespace ui
