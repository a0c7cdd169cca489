// A drawing surface that collects a picture in memory and copies it to its target when it
// goes: drawn in the target's own logical coordinates over `rect`, so the caller does not
// care whether it draws in memory. On a printer it draws straight into the target. A caller
// that keeps the picture (the plan view keeps its last plan under the overlay) hands in the
// bitmap to draw into.
#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>

#include <memory>

class COffscreenDC {
public:
    COffscreenDC(wxDC& target, const wxRect& rect, bool printing = false, wxBitmap* keep = nullptr);
    ~COffscreenDC();
    COffscreenDC(const COffscreenDC&) = delete;
    COffscreenDC& operator=(const COffscreenDC&) = delete;

    wxDC& DC() { return m_memory ? static_cast<wxDC&>(*m_memory) : m_target; }
    bool InMemory() const { return m_memory != nullptr; }
    const wxRect& GetRect() const { return m_rect; }

private:
    wxDC& m_target;
    wxRect m_rect;
    wxBitmap m_ownBitmap;
    std::unique_ptr<wxMemoryDC> m_memory;
};
