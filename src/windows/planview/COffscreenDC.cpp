/*
 * Chooses memory or the target once, on construction, and copies the picture out on destruction,
 * so the target must outlive this object.
 */
#include "planview/COffscreenDC.h"

COffscreenDC::COffscreenDC(wxDC& target, const wxRect& rect, bool printing, wxBitmap* keep)
    : m_target(target), m_rect(rect) {
    if (printing || rect.IsEmpty()) return;
    wxBitmap* bitmap = keep ? keep : &m_ownBitmap;
    if (!bitmap->IsOk() || bitmap->GetSize() != rect.GetSize()) bitmap->Create(rect.GetSize(), 24);
    m_memory = std::make_unique<wxMemoryDC>(*bitmap);
    // With rect.x = 100, logical x 100 lands in bitmap column 0.
    m_memory->SetDeviceOrigin(-rect.x, -rect.y);
}

COffscreenDC::~COffscreenDC() {
    if (!m_memory) return;
    m_memory->SetDeviceOrigin(0, 0);
    m_target.Blit(m_rect.x, m_rect.y, m_rect.width, m_rect.height, m_memory.get(), 0, 0);
    m_memory->SelectObject(wxNullBitmap);
}
