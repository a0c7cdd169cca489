// A fixed grid of panes with 3-pixel gaps. The bars between the panes cannot be grabbed: only
// the main frame changes the layout, through the column and row sizes.
#pragma once

#include <wx/window.h>

#include <vector>

class CRulerSplitterWnd : public wxWindow {
public:
    static constexpr int kGap = 3;

    CRulerSplitterWnd(wxWindow* parent, int rows, int cols, wxWindowID id = wxID_ANY, long style = 0);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_cols.size()); }

    // The window in a cell; it must be a child of this splitter.
    void SetPane(int row, int col, wxWindow* pane);
    wxWindow* GetPane(int row, int col) const;

    // Wanted and minimum size of a column or row. The last column and row take what is left;
    // a column whose share comes out below its minimum gets nothing.
    void SetColumnInfo(int col, int ideal, int minimum);
    void SetRowInfo(int row, int ideal, int minimum);
    void GetColumnInfo(int col, int& ideal, int& minimum) const;
    void GetRowInfo(int row, int& ideal, int& minimum) const;

    // Places the panes after a size or layout change.
    void RecalcLayout();

private:
    struct Track {
        int ideal = 0;
        int minimum = 0;
    };
    static std::vector<int> Sizes(const std::vector<Track>& tracks, int total);
    void OnSize(wxSizeEvent& event);

    std::vector<Track> m_rows;
    std::vector<Track> m_cols;
    std::vector<wxWindow*> m_panes;
};
