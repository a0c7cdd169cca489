// A client drawing context of a window for the length of a scope. The plan itself draws only
// in its paint; mouse handlers use this to measure text and read metrics.
#pragma once

#include <wx/dcclient.h>

#include <memory>

class CDCReleaser {
public:
    explicit CDCReleaser(wxWindow* window) : m_window(window) {
        if (window) m_dc = std::make_unique<wxClientDC>(window);
    }
    wxWindow* GetWindow() const { return m_window; }
    wxDC* GetDC() const { return m_dc.get(); }

private:
    wxWindow* m_window;
    std::unique_ptr<wxClientDC> m_dc;
};
