/*
 * DoModal builds the dialog on the stack, points the members at its controls and sends the start
 * and each selection change through OnCallback to the virtual hooks. The members are cleared again
 * before it returns, and the helpers test them for null, so calling a helper while no dialog is
 * open does nothing.
 */
#include "controls/CFolderBrowser.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/dirctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
const wxString kTitle = wxString::FromUTF8("Aktualny katalog");
constexpr size_t kStatusLength = 35;
}  // namespace

CFolderBrowser::CFolderBrowser(const wxString& initialFolder, long flags, wxWindow* parent)
    : m_strInitialFolder(initialFolder), m_strChosenFolder(initialFolder), m_nFlags(flags), m_pParent(parent) {}

CFolderBrowser::~CFolderBrowser() = default;

wxString CFolderBrowser::ShortenPath(const wxString& path) {
    // Exactly 35 characters stay as they are; 40 become 38 with the dots.
    return path.length() > kStatusLength ? path.Left(kStatusLength) + "..." : path;
}

int CFolderBrowser::DoModal() {
    // Without this reset, cancelling a second run would leave the folder chosen in the first.
    m_strChosenFolder = m_strInitialFolder;
    wxDialog dialog(m_pParent, wxID_ANY, kTitle, wxDefaultPosition, wxSize(360, 420),
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    m_pDialog = &dialog;
    // The controls are children of the dialog, which deletes them; the members only borrow them.
    m_pTree = new wxGenericDirCtrl(&dialog, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDIRCTRL_DIR_ONLY);
    m_pStatus = new wxStaticText(&dialog, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                 wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    m_pOk = new wxButton(&dialog, wxID_OK, "OK");
    auto* cancel = new wxButton(&dialog, wxID_CANCEL, "Anuluj");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(m_pOk, 0, wxRIGHT, 6);
    buttons->Add(cancel);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pStatus, 0, wxEXPAND | wxALL, 6);
    sizer->Add(m_pTree, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 6);
    dialog.SetSizer(sizer);
    m_pTree->Bind(wxEVT_DIRCTRL_SELECTIONCHANGED,
                  [this](wxTreeEvent&) { OnCallback(kSelChanged, m_pTree->GetPath()); });
    // Called once all the controls exist, because the hooks may use the tree, the status line and
    // the OK button.
    OnCallback(kInitialized, m_strInitialFolder);

    const bool ok = dialog.ShowModal() == wxID_OK;
    // The dialog lives until the function returns, so the tree can still be asked after ShowModal.
    const wxString selected = m_pTree->GetPath();
    m_pDialog = nullptr;
    m_pTree = nullptr;
    m_pStatus = nullptr;
    m_pOk = nullptr;
    // OK with nothing selected counts as a cancel.
    if (!ok || selected.empty()) return kIdCancel;
    m_strChosenFolder = selected;
    return kIdOk;
}

// An override sees both notifications here and must call this version to keep OnInitialized and
// OnSelChanged running.
void CFolderBrowser::OnCallback(Notification what, const wxString& path) {
    if (what == kInitialized)
        OnInitialized();
    else
        OnSelChanged(path);
}

void CFolderBrowser::OnInitialized() {
    if (!m_strInitialFolder.empty() && m_pTree) m_pTree->SetPath(m_strInitialFolder);
    SetStatusText(m_strInitialFolder);
}

void CFolderBrowser::OnSelChanged(const wxString& path) { SetStatusText(path); }

void CFolderBrowser::SetStatusText(const wxString& text) {
    if (m_pStatus) m_pStatus->SetLabel(ShortenPath(text));
}

void CFolderBrowser::EnableOK(bool enable) {
    if (m_pOk) m_pOk->Enable(enable);
}
