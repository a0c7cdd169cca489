// The progress shown while a project or a model loads: a percentage bar over the first pane
// of the status bar when that is visible, else in a progress host at the screen's top left.
// The bar lives as long as the scope; while it does, it is published through `slot` (the
// load progress the readers advance), which is cleared again at the end.
#pragma once

class CPercentProgressCtrl;
class CProgressHostDlg;
class wxStatusBar;
class wxWindow;

class CLoadProgressScope {
public:
    CLoadProgressScope(wxStatusBar* statusBar, wxWindow* hostParent, CPercentProgressCtrl** slot = nullptr);
    ~CLoadProgressScope();
    CLoadProgressScope(const CLoadProgressScope&) = delete;
    CLoadProgressScope& operator=(const CLoadProgressScope&) = delete;

    CPercentProgressCtrl* Control() const { return m_pControl; }
    // The pop-up, when the status bar was hidden.
    CProgressHostDlg* Host() const { return m_pHost; }

private:
    CPercentProgressCtrl* m_pControl = nullptr;
    CProgressHostDlg* m_pHost = nullptr;
    CPercentProgressCtrl** m_pSlot;
};
