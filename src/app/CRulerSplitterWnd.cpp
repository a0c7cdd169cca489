/*
 * Arranges child windows in a fixed grid with kGap pixels between the cells. SetPane and the info
 * setters only store values; nothing moves until RecalcLayout runs, directly or through a size
 * event. Sizes turns the stored tracks into pixels, and RecalcLayout applies them cell by cell.
 */
#include "app/CRulerSplitterWnd.h"

#include <algorithm>

CRulerSplitterWnd::CRulerSplitterWnd(wxWindow* parent, int rows, int cols, wxWindowID id, long style)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, style | wxCLIP_CHILDREN),
      m_rows(static_cast<std::size_t>(rows)),
      m_cols(static_cast<std::size_t>(cols)),
      m_panes(static_cast<std::size_t>(rows * cols), nullptr) {
    Bind(wxEVT_SIZE, &CRulerSplitterWnd::OnSize, this);
}

void CRulerSplitterWnd::SetPane(int row, int col, wxWindow* pane) {
    // Cells are stored row by row: in a 2 by 2 grid, row 1, column 0 is index 2.
    m_panes[static_cast<std::size_t>(row * GetColumnCount() + col)] = pane;
}

wxWindow* CRulerSplitterWnd::GetPane(int row, int col) const {
    if (row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount()) return nullptr;
    return m_panes[static_cast<std::size_t>(row * GetColumnCount() + col)];
}

void CRulerSplitterWnd::SetColumnInfo(int col, int ideal, int minimum) {
    m_cols[static_cast<std::size_t>(col)] = {ideal, minimum};
}

void CRulerSplitterWnd::SetRowInfo(int row, int ideal, int minimum) {
    m_rows[static_cast<std::size_t>(row)] = {ideal, minimum};
}

void CRulerSplitterWnd::GetColumnInfo(int col, int& ideal, int& minimum) const {
    ideal = m_cols[static_cast<std::size_t>(col)].ideal;
    minimum = m_cols[static_cast<std::size_t>(col)].minimum;
}

void CRulerSplitterWnd::GetRowInfo(int row, int& ideal, int& minimum) const {
    ideal = m_rows[static_cast<std::size_t>(row)].ideal;
    minimum = m_rows[static_cast<std::size_t>(row)].minimum;
}

std::vector<int> CRulerSplitterWnd::Sizes(const std::vector<Track>& tracks, int total) {
    std::vector<int> sizes(tracks.size(), 0);
    int left = total;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const bool last = i + 1 == tracks.size();
        // The last track takes all that is left, whatever its ideal and minimum. With a total of
        // 300 and a first ideal of 16, the sizes are 16 and 284 - kGap.
        int size = last ? left : std::min(tracks[i].ideal, left);
        // A track that cannot reach its minimum disappears instead of being squeezed.
        if (size < tracks[i].minimum && !last) size = 0;
        size = std::max(size, 0);
        sizes[i] = size;
        left -= size + (last ? 0 : kGap);
        left = std::max(left, 0);
    }
    return sizes;
}

void CRulerSplitterWnd::RecalcLayout() {
    const wxSize client = GetClientSize();
    const std::vector<int> widths = Sizes(m_cols, client.x);
    const std::vector<int> heights = Sizes(m_rows, client.y);
    int y = 0;
    for (int r = 0; r < GetRowCount(); ++r) {
        int x = 0;
        for (int c = 0; c < GetColumnCount(); ++c) {
            const int w = widths[static_cast<std::size_t>(c)];
            const int h = heights[static_cast<std::size_t>(r)];
            if (wxWindow* pane = GetPane(r, c)) pane->SetSize(x, y, w, h);
            // Sizes subtracts the same gap, even after a collapsed track, so positions and sizes
            // stay in step.
            x += w + kGap;
        }
        y += heights[static_cast<std::size_t>(r)] + kGap;
    }
}

void CRulerSplitterWnd::OnSize(wxSizeEvent& event) {
    RecalcLayout();
    event.Skip();
}
