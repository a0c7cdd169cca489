/*
 * Edits a fence's picture, height and optional absolute height in a dialog whose list, preview and
 * field helpers come from CHardscapeDlg. The constructor fills the controls from the values it is
 * given, TransferDataFromWindow reads them back into the members, and EditProperties copies those
 * members to the fence. The fence stays untouched until the dialog has ended with OK.
 */
#include "planview/CFenceDlg.h"

#include "controls/CNumEdit.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CFence.h"
#include "platform/ui/MessageBox.h"

#include <wx/checkbox.h>

namespace {
constexpr float kLevelRange = 10000.0f;
}  // namespace

CFenceDlg::CFenceDlg(wxWindow* parent, const wxString& texture, float height, float absoluteHeight, int mode)
    : CHardscapeDlg(parent, wxString::FromUTF8("Płot"), kList, kPreview),
      m_fHeight(height),
      m_fAbsoluteHeight(absoluteHeight),
      m_nMode(mode) {
    m_strTexture = texture;
    m_pHeight = AddField(kHeight, wxString::FromUTF8("Wysokość"), height);
    m_pAbsoluteHeight = AddField(kAbsoluteHeight, wxString::FromUTF8("Wysokość bezwzgl."), absoluteHeight);
    m_pMode = AddModeCheck(kMode, wxString::FromUTF8("Wysokość bezwzględna"), mode == 1, m_pAbsoluteHeight);
    SetFolder("\\fence");
    Finish();
}

bool CFenceDlg::TransferDataFromWindow() {
    if (!ReadField(m_pHeight, CFence::kMinHeight, CFence::kMaxHeight, m_fHeight)) return false;
    m_nMode = m_pMode->GetValue() ? 1 : 0;
    // The absolute height is read only while its box is ticked, so a bad entry in the unused field
    // cannot hold the dialog open.
    if (m_nMode == 1 && !ReadField(m_pAbsoluteHeight, -kLevelRange, kLevelRange, m_fAbsoluteHeight)) return false;
    m_strTexture = Choice().m_strName;
    m_nIndex = Choice().m_nIndex;
    return true;
}

bool CFenceDlg::EditProperties(wxWindow* parent, CVerdelDoc& doc, CFence& fence) {
    CFenceDlg dialog(parent, fence.GetTextureName(), fence.GetHeight(), fence.m_fAbsoluteHeight,
                     fence.m_bAbsoluteHeight ? 1 : 0);
    {
        ui::ModalScope modal;
        if (dialog.ShowModal() != wxID_OK) return false;
    }
    // The fence is saved before the first setter runs, so the undo step holds its old values.
    doc.m_undo.BeginRecord(kUndoProperties);
    doc.m_undo.SaveObject(&fence);
    fence.SetHeight(dialog.m_fHeight);
    fence.m_fAbsoluteHeight = dialog.m_fAbsoluteHeight;
    fence.m_bAbsoluteHeight = dialog.m_nMode == 1;
    fence.SetTextureName(dialog.m_strTexture);
    fence.Rebuild();
    return true;
}
