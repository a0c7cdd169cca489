/*
 * Lets the user edit the texture, height, thickness and absolute height of a wall or hedge. The
 * constructor fills the fields, TransferDataFromWindow checks them and copies them into the public
 * members, and EditProperties writes those members to the wall after OK. The wall is untouched
 * until then.
 */
#include "planview/CWallDlg.h"

#include "controls/CNumEdit.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CWall.h"
#include "platform/ui/MessageBox.h"

#include <wx/checkbox.h>

namespace {
// An absolute height is any level the scene can show.
constexpr float kLevelRange = 10000.0f;
}  // namespace

CWallDlg::CWallDlg(wxWindow* parent, int type, const wxString& texture, float height, float thickness,
                   float absoluteHeight, int mode)
    : CHardscapeDlg(parent, wxString::FromUTF8(type == kTypeWall ? "Mur" : "Żywopłot"), kList, kPreview),
      m_nType(type),
      m_fHeight(height),
      m_fThickness(thickness),
      m_fAbsoluteHeight(absoluteHeight),
      m_nMode(mode) {
    m_strTexture = texture;
    m_pHeight = AddField(kHeight, wxString::FromUTF8("Wysokość"), height);
    m_pThickness = AddField(kThickness, wxString::FromUTF8("Szerokość"), thickness);
    m_pAbsoluteHeight = AddField(kAbsoluteHeight, wxString::FromUTF8("Wysokość bezwzgl."), absoluteHeight);
    m_pMode = AddModeCheck(kMode, wxString::FromUTF8("Wysokość bezwzględna"), mode == 1, m_pAbsoluteHeight);
    if (type == kTypeWall) SetFolder("\\wall");
    else SetFolder("\\hedge", "zywoplot01.jpg");
    Finish();
}

bool CWallDlg::TransferDataFromWindow() {
    // Reading stops at the first field that is refused. Returning false keeps the dialog open, as
    // wxDialog closes on OK after a successful transfer.
    if (!ReadField(m_pHeight, CWall::kMinSize, CWall::kMaxSize, m_fHeight) ||
        !ReadField(m_pThickness, CWall::kMinSize, CWall::kMaxSize, m_fThickness))
        return false;
    m_nMode = m_pMode->GetValue() ? 1 : 0;
    // The absolute height is checked when its mode is on. Otherwise an unusable entry does not
    // block OK, and the member keeps its earlier value.
    if (m_nMode == 1 && !ReadField(m_pAbsoluteHeight, -kLevelRange, kLevelRange, m_fAbsoluteHeight)) return false;
    m_strTexture = Choice().m_strName;
    m_nIndex = Choice().m_nIndex;
    return true;
}

bool CWallDlg::EditProperties(wxWindow* parent, CVerdelDoc& doc, CWall& wall) {
    CWallDlg dialog(parent, wall.m_nType, wall.GetTextureName(), wall.GetHeight(), wall.GetThickness(),
                    wall.m_fAbsoluteHeight, wall.m_bAbsoluteHeight ? 1 : 0);
    {
        ui::ModalScope modal;
        if (dialog.ShowModal() != wxID_OK) return false;
    }
    doc.m_undo.BeginRecord(kUndoProperties);
    // The wall is saved before the first setter, and Rebuild follows the last one so that it sees
    // all the new values.
    doc.m_undo.SaveObject(&wall);
    wall.SetHeight(dialog.m_fHeight);
    wall.SetThickness(dialog.m_fThickness);
    wall.m_fAbsoluteHeight = dialog.m_fAbsoluteHeight;
    wall.m_bAbsoluteHeight = dialog.m_nMode == 1;
    wall.SetTextureName(dialog.m_strTexture);
    wall.Rebuild();
    return true;
}
