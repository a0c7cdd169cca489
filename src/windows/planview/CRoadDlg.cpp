/*
 * Runs the road dialog: the constructor presets texture and width, and TransferDataFromWindow
 * checks them and copies them back on OK. EditProperties applies the answer to an existing road.
 */
#include "planview/CRoadDlg.h"

#include "controls/CNumEdit.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CRoad.h"
#include "platform/ui/MessageBox.h"

CRoadDlg::CRoadDlg(wxWindow* parent, const wxString& texture, float width)
    : CHardscapeDlg(parent, wxString::FromUTF8("Droga"), kList, kPreview), m_fWidth(width) {
    m_strTexture = texture;
    m_pWidth = AddField(kWidth, wxString::FromUTF8("Szerokość"), width);
    SetFolder("\\pavement");
    Finish();
}

bool CRoadDlg::TransferDataFromWindow() {
    // A false result keeps the dialog open, as wxWidgets closes it on OK only when the transfer
    // succeeds.
    if (!ReadField(m_pWidth, kMinWidth, kMaxWidth, m_fWidth)) return false;
    m_strTexture = Choice().m_strName;
    m_nIndex = Choice().m_nIndex;
    return true;
}

bool CRoadDlg::EditProperties(wxWindow* parent, CVerdelDoc& doc, CRoad& road) {
    CRoadDlg dialog(parent, road.GetTextureName(), road.GetWidth());
    {
        ui::ModalScope modal;
        if (dialog.ShowModal() != wxID_OK) return false;
    }
    doc.m_undo.BeginRecord(kUndoProperties);
    // Saved before the setters run, so the record holds the old width and texture.
    doc.m_undo.SaveObject(&road);
    road.SetWidth(dialog.m_fWidth);
    road.SetTextureName(dialog.m_strTexture);
    road.Rebuild();
    return true;
}
