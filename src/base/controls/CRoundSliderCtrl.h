// A round slider: a knob runs around a dial whose face shows the season of the position.
// Changes reach the parent as scroll events (thumb track and release, line and page steps,
// and "changed" when a key is let go).
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

class CRoundSliderCtrl : public wxControl {
public:
    CRoundSliderCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxSize(164, 164));

    void SetRange(int low, int high);
    int GetRangeMin() const { return m_nLow; }
    int GetRangeMax() const { return m_nHigh; }
    void SetPos(int position);
    int GetPos() const { return m_nPos; }
    void SetLineSize(int size) { m_nLine = size; }
    void SetPageSize(int size) { m_nPage = size; }

    virtual void SetTextFormat(const wxString& format);
    virtual wxString GetTextFormat() const;
    virtual wxString GetFormattedText() const;
    virtual void SetKnobRadius(int radius);
    virtual int GetKnobRadius() const;
    virtual void SetZero(int degrees);
    virtual int GetZero() const;
    virtual void SetInverted(bool inverted);
    virtual bool GetInverted() const;
    virtual void RecalcGeometry();
    // True when the point changed the position.
    virtual bool SetPosFromPoint(const wxPoint& point);
    virtual void NotifyParent(wxEventType type);

    // Whole degrees clockwise from the top for a position.
    static int AngleFromPosition(int position, int low, int high, int zero, bool inverted);
    // The position for a point at (dx, dy) from the centre (y down); never above `high`.
    static int PositionFromOffset(int dx, int dy, int low, int high, int zero, bool inverted);
    // The face picture for a position of the month dial (months x 5).
    static int FaceBitmapId(int position);
    // `position + delta`, wrapped around the range.
    static int Wrap(int position, int delta, int low, int high);
    // A face picture, drawn (spring, summer, autumn, winter around a tree).
    static wxBitmap MakeFace(int bitmapId, int side);

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    bool InsideDial(const wxPoint& point) const;

    int m_nLow = 0, m_nHigh = 359, m_nPos = 0, m_nLine = 1, m_nPage = 10;
    int m_nCentreX = 0, m_nCentreY = 0, m_nRadius = 0;
    int m_nZero = 0;
    bool m_bInverted = false;
    wxString m_strFormat;
    int m_nKnobRadius = 7;
    bool m_bDragging = false;
    bool m_bMoved = false;
    int m_nFaceId = 0;
    wxBitmap m_face;
};
