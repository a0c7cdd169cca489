/*
 * Sends each message either to the installed hook or to a real wxMessageBox, and keeps the count
 * of open modal loops.
 */
#include "platform/ui/MessageBox.h"

#include <wx/msgdlg.h>

namespace ui {

namespace {
MessageHook g_hook;
int g_modalDepth = 0;
}  // namespace

int ShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent) {
    if (g_hook) return g_hook(MessageBoxCall{text, caption, style});
    ModalScope modal;
    // Style 0 carries no button flag, so it becomes wxOK.
    return wxMessageBox(text, caption.empty() ? wxString("Hortivo") : caption, style ? style : wxOK, parent);
}

void SetMessageHook(MessageHook hook) { g_hook = std::move(hook); }

MessageCapture::MessageCapture(int answer) : m_answer(answer), m_previous(std::move(g_hook)) {
    // The hook holds this capture's address, so captures must end in reverse order of creation for
    // each to restore the right predecessor.
    SetMessageHook([this](const MessageBoxCall& call) {
        m_calls.push_back(call);
        return m_answer;
    });
}

MessageCapture::~MessageCapture() { SetMessageHook(std::move(m_previous)); }

bool MessageCapture::Saw(const wxString& text) const {
    for (const auto& call : m_calls)
        if (call.text == text) return true;
    return false;
}

int ModalDepth() { return g_modalDepth; }
ModalScope::ModalScope() { ++g_modalDepth; }
ModalScope::~ModalScope() { --g_modalDepth; }

}  // namespace ui
