// "Tekstura terenu": the inner ground picture (stretched over the plot, "Wewnętrzna") and the
// outer one (the skirt and the ground around the garden, "Zewnętrzna"), from the textures'
// "terrain" folder. Preset m_strInner and m_strOuter with the pair of the season in force,
// ShowModal, read both after OK.
#pragma once

#include "view3d/CTextureChoice.h"

#include <wx/dialog.h>

class CTerrainTextures;

class CTerrainTextureDlg : public wxDialog {
public:
    enum ControlId { kOuterList = 1080, kInnerList = 1061, kInnerPreview = 1129, kOuterPreview = 1130 };

    explicit CTerrainTextureDlg(wxWindow* parent);

    // The control panel's ground button: the dialog on the pair given; true and the new pair
    // after OK.
    static bool Choose(wxWindow* parent, wxString& inner, wxString& outer);

    // The presets: the winter pair while the terrain shows winter, else the summer pair.
    void PresetFrom(const CTerrainTextures& terrain);
    bool TransferDataFromWindow() override;

    CTextureChoice& Inner() { return m_inner; }
    CTextureChoice& Outer() { return m_outer; }

    wxString m_strInner;
    wxString m_strOuter;

private:
    void OnInitDialog(wxInitDialogEvent& event);

    CTextureChoice m_inner;
    CTextureChoice m_outer;
};
