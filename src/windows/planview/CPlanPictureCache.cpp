#include "planview/CPlanPictureCache.h"

#include <wx/dcmemory.h>

void CPlanPictureCache::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) Clear();
}

void CPlanPictureCache::Clear() {
    m_picture = wxBitmap();
    m_record.clear();
}

void CPlanPictureCache::Draw(wxDC& dc, const wxRect& area, const Painter& paint) {
    m_lastWasCopy = false;
    if (!m_enabled || area.IsEmpty()) {
        paint(dc);
        return;
    }
    if (m_picture.IsOk() && area == m_area && !m_record.empty()) {
        CDrawingRecorder recorder(dc, false, &m_hashes);
        paint(recorder);
        if (recorder.IsRepeatable() && recorder.GetRecord() == m_record) {
            wxMemoryDC kept(m_picture);
            kept.SetDeviceOrigin(-area.x, -area.y);
            dc.Blit(area.x, area.y, area.width, area.height, &kept, area.x, area.y);
            recorder.CopyStateTo(dc);
            m_lastWasCopy = true;
            return;
        }
    }
    // Drawn again into the picture: recorded as it is drawn, so the record is exactly what
    // the picture shows.
    if (!m_picture.IsOk() || m_picture.GetSize() != area.GetSize()) m_picture.Create(area.GetSize(), 24);
    m_area = area;
    m_record.clear();
    wxMemoryDC kept(m_picture);
    kept.SetDeviceOrigin(-area.x, -area.y);
    {
        // The picture starts from the state `dc` is in, as a paint straight into it would.
        CDrawingRecorder initial(dc);
        initial.CopyStateTo(kept);
    }
    CDrawingRecorder recorder(kept, true, &m_hashes);
    paint(recorder);
    dc.Blit(area.x, area.y, area.width, area.height, &kept, area.x, area.y);
    recorder.CopyStateTo(dc);
    if (recorder.IsRepeatable()) m_record = recorder.GetRecord();
}
