// A metre ruler beside the plan (above it or left of it).
#pragma once

#include <wx/window.h>

class CRulerView : public wxWindow {
public:
    explicit CRulerView(wxWindow* parent);

    // 1 = horizontal (above the plan), 0 = vertical (left of the plan).
    void SetOrientation(int orientation) { m_nOrientation = orientation; }
    int GetOrientation() const { return m_nOrientation; }

private:
    int m_nOrientation = 1;
};
