/*
 * Resets path and modified flag for a new project and announces title changes.
 */
#include "document/CDocumentBase.h"

bool CDocumentBase::OnNewDocument() {
    m_strPathName.clear();
    m_bModified = false;
    return true;
}

void CDocumentBase::SetTitle(const wxString& title) {
    m_strTitle = title;
    if (m_onTitle) m_onTitle(m_strTitle);
}
