// A folder browser whose OK button is enabled only for folders holding a match of a mask.
#pragma once

#include "controls/CFolderBrowser.h"

class CMaskedFolderBrowser : public CFolderBrowser {
public:
    CMaskedFolderBrowser(const wxString& initialFolder = wxString(), long flags = 0,
                         wxWindow* parent = nullptr, const wxString& mask = wxString());

    // Whether `folder` holds an entry matching `mask`; as the folder itself counts as an
    // entry, "*.*" accepts every existing folder, empty ones too.
    static bool FolderHasMatch(const wxString& folder, const wxString& mask);

protected:
    void OnSelChanged(const wxString& path) override;

private:
    wxString m_strMask;
};
