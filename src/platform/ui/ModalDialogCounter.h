// Counts every modal dialog the toolkit runs (its own file and message dialogs included) into
// ui::ModalDepth, so idle work and hand-overs hold off while one is open.
#pragma once

#include "platform/ui/MessageBox.h"

#include <wx/modalhook.h>

#include <memory>
#include <vector>

namespace ui {

class ModalDialogCounter : public wxModalDialogHook {
protected:
    int Enter(wxDialog*) override {
        m_scopes.push_back(std::make_unique<ModalScope>());
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {
        if (!m_scopes.empty()) m_scopes.pop_back();
    }

private:
    std::vector<std::unique_ptr<ModalScope>> m_scopes;
};

}  // namespace ui
