// The ground texture names of the terrain mesh and which pair is in force. The document, the
// undo stack, the seasons dialog and the control panel write the names and the flag directly
// and then call SetTextures. The terrain mesh derives from this and also puts the outer
// picture onto its skirt.
#pragma once

#include <wx/string.h>

class CTextureImage;

class CTerrainTextures {
public:
    virtual ~CTerrainTextures() = default;

    // Stores the pair in the slots of the season in force.
    virtual void SetTextures(const wxString& inner, const wxString& outer);

    // The picture stretched over the plot, whose pixels the document composes from the
    // ground and the flower beds; null while there is none.
    virtual CTextureImage* GetInnerImage() { return nullptr; }

    // Every new project starts with these.
    void ResetNames();

    const wxString& InnerName() const { return m_bWinter ? m_strWinterInner : m_strSummerInner; }
    const wxString& OuterName() const { return m_bWinter ? m_strWinterOuter : m_strSummerOuter; }

    bool m_bWinter = false;
    wxString m_strWinterInner = "snieg.jpg";
    wxString m_strWinterOuter = "snieg.jpg";
    wxString m_strSummerInner = "trawa01.jpg";
    wxString m_strSummerOuter = "ziemia.jpg";
};
