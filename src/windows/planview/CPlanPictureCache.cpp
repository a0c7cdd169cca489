#include "planview/CPlanPictureCache.h"

#include <wx/dcmemory.h>

namespace {

// `picture` set up to be drawn into over `area` from the state `dc` is in, as a paint
// straight into `dc` would start.
void StartFrom(wxDC& dc, const wxRect& area, wxMemoryDC& picture) {
    picture.SetDeviceOrigin(-area.x, -area.y);
    CDrawingRecorder(dc).CopyStateTo(picture);
}

void CopyPicture(wxDC& dc, const wxRect& area, wxMemoryDC& picture) {
    dc.Blit(area.x, area.y, area.width, area.height, &picture, area.x, area.y);
}

}  // namespace

void CPlanPictureCache::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) Clear();
}

void CPlanPictureCache::Clear() {
    m_picture = m_scratch = wxBitmap();
    m_record = CDrawingRecord();
}

void CPlanPictureCache::Draw(wxDC& dc, const wxRect& area, const Painter& paint) {
    m_lastWasCopy = m_lastWasPartial = false;
    m_lastChange = wxRect();
    if (!m_enabled || area.IsEmpty()) {
        paint(dc);
        return;
    }
    if (!m_picture.IsOk() || area != m_area || m_record.IsEmpty()) {
        DrawWhole(dc, area, paint);
        return;
    }
    wxMemoryDC picture(m_picture);
    StartFrom(dc, area, picture);
    CDrawingRecorder check(picture, false, &m_hashes);
    paint(check);
    const CDrawingRecord& record = check.GetRecord();
    // The picture's pixels: those of its surface's device.
    const wxRect changed = record.IsRepeatable() ? m_record.ChangedArea(record).Intersect(wxRect(area.GetSize()))
                                                 : wxRect(area.GetSize());
    if (changed.IsEmpty()) {
        CopyPicture(dc, area, picture);
        check.CopyStateTo(dc);
        m_lastWasCopy = true;
        return;
    }
    // Where most of the picture changes, it is as well drawn whole.
    if (2LL * changed.width * changed.height > static_cast<long long>(area.width) * area.height) {
        picture.SelectObject(wxNullBitmap);
        DrawWhole(dc, area, paint);
        return;
    }
    // The calls that touch the change are made again, whole, on a picture of their own;
    // its pixels in the change go over the kept picture.
    if (!m_scratch.IsOk() || m_scratch.GetSize() != area.GetSize()) m_scratch.Create(area.GetSize(), 24);
    wxMemoryDC scratch(m_scratch);
    StartFrom(dc, area, scratch);
    CDrawingRecorder redraw(scratch, true, &m_hashes, changed);
    paint(redraw);
    if (redraw.GetRecord() != record) {
        // The drawing did not repeat itself: what it changed is not known.
        picture.SelectObject(wxNullBitmap);
        DrawWhole(dc, area, paint);
        return;
    }
    scratch.SetDeviceOrigin(0, 0);
    picture.SetDeviceOrigin(0, 0);
    picture.Blit(changed.x, changed.y, changed.width, changed.height, &scratch, changed.x, changed.y);
    picture.SetDeviceOrigin(-area.x, -area.y);
    CopyPicture(dc, area, picture);
    redraw.CopyStateTo(dc);
    m_record = redraw.TakeRecord();
    m_lastChange = changed;
    m_lastWasPartial = true;
}

void CPlanPictureCache::DrawWhole(wxDC& dc, const wxRect& area, const Painter& paint) {
    // Drawn again into the picture: recorded as it is drawn, so the record is exactly what
    // the picture shows.
    if (!m_picture.IsOk() || m_picture.GetSize() != area.GetSize()) m_picture.Create(area.GetSize(), 24);
    m_area = area;
    m_record = CDrawingRecord();
    wxMemoryDC picture(m_picture);
    StartFrom(dc, area, picture);
    CDrawingRecorder recorder(picture, true, &m_hashes);
    paint(recorder);
    CopyPicture(dc, area, picture);
    recorder.CopyStateTo(dc);
    if (recorder.IsRepeatable()) m_record = recorder.TakeRecord();
}
