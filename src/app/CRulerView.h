// A metre ruler beside the plan (above it or left of it): numbers the plot's metres at the
// plan's zoom, follows the plan's scroll position and marks where the mouse is over the plan.
//
// The mouse marks are kept, not drawn and erased on the spot: every paint draws the ruler and
// the marks where the mouse last was, so exactly one mark of each kind is ever seen.
#pragma once

#include "planview/PlanViewHost.h"

#include <wx/font.h>
#include <wx/window.h>

class CVerdelDoc;
class wxPaintEvent;
class wxDC;

class CRulerView : public wxWindow, public CPlanRuler {
public:
    // The ruler reads the plan geometry the plan view keeps in `doc`.
    explicit CRulerView(wxWindow* parent, CVerdelDoc* doc = nullptr);

    // 1 = horizontal (above the plan), 0 = vertical (left of the plan).
    void SetOrientation(int orientation);
    int GetOrientation() const { return m_nOrientation; }
    bool IsHorizontal() const { return m_nOrientation == 1; }

    CVerdelDoc* GetDocument() const { return m_pDoc; }
    void SetDocument(CVerdelDoc* doc);

    // The plan's scroll position along `direction` (1 across, 0 along the plot): taken and
    // shown when the direction is this ruler's; the ruler has no scroll bars of its own, so
    // this is the only scroll position it knows.
    void SetScrollPos(int direction, int offset, bool refresh = true) override;
    int GetScrollOffset() const { return m_nScrollOffset; }

    // The mouse over the plan, in the plan's client pixels: a short line across the ruler at
    // x (horizontal mark) or at y (vertical mark) replaces the one shown before.
    void TrackMouseX(int x) override;
    void TrackMouseY(int y) override;
    bool IsMarkXShown() const { return m_bMarkXShown; }
    bool IsMarkYShown() const { return m_bMarkYShown; }
    int GetMarkX() const { return m_nMarkX; }
    int GetMarkY() const { return m_nMarkY; }

    // The numbers' character heights in pixels: 12 upright along the top, 10 turned.
    static constexpr int kHorizontalHeight = 12;
    static constexpr int kVerticalHeight = 10;
    // The ruler font whose characters are `pixelHeight` high on the screen of `dc`.
    static wxFont MeasuredFont(wxDC& dc, int pixelHeight);
    const wxFont& GetRulerFont(wxDC& dc);

    // The ruler as a paint draws it.
    void Draw(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    wxRect MarkRect(bool horizontalMark, int position) const;

    CVerdelDoc* m_pDoc;
    int m_nOrientation = 1;
    int m_nScrollOffset = 0;
    int m_nMarkX = 0;
    int m_nMarkY = 0;
    bool m_bMarkXShown = false;
    bool m_bMarkYShown = false;
    wxFont m_font;  // made once per height
    int m_nFontHeight = 0;
};
