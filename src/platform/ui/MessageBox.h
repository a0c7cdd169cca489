// The one way the program shows a message box, so that tests can answer and record them.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include <functional>
#include <vector>

namespace ui {

struct MessageBoxCall {
    wxString text;
    wxString caption;
    long style = 0;
};

// Shows the message (wxMessageBox semantics: style flags wxOK, wxYES_NO, wxICON_...; returns
// wxOK, wxYES, wxNO or wxCANCEL). With a hook installed, the hook answers instead.
int ShowMessage(const wxString& text, const wxString& caption = wxString(), long style = 0,
                wxWindow* parent = nullptr);

using MessageHook = std::function<int(const MessageBoxCall&)>;
void SetMessageHook(MessageHook hook);

// Records every message shown while it lives and answers each with `answer`; the hook it
// replaced comes back when it ends, so captures may nest.
class MessageCapture {
public:
    explicit MessageCapture(int answer = wxOK);
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const std::vector<MessageBoxCall>& Calls() const { return m_calls; }
    bool Saw(const wxString& text) const;
    void SetAnswer(int answer) { m_answer = answer; }

private:
    std::vector<MessageBoxCall> m_calls;
    int m_answer;
    MessageHook m_previous;
};

// Nesting depth of modal loops (dialogs, message boxes, popup menus); idle work does nothing
// while it is above zero.
int ModalDepth();
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

}  // namespace ui
