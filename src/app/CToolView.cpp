#include "app/CToolView.h"

#include "controls/CIconButton.h"

#include <wx/dcmemory.h>
#include <wx/settings.h>

namespace {

const char* const kCaptions[3] = {"Narzędzia 3D", "Narzędzia 2D", "Współrzędne"};
constexpr int kPictureWidth = 200;

// The header picture: its caption and a double arrow, up while the panel is open, drawn on the
// button face (smoothed text would fringe against a key colour).
wxBitmap HeaderPicture(int index, bool open) {
    wxBitmap bitmap(kPictureWidth, toolpane::kHeaderHeight);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(*wxBLACK);
    const wxString caption = wxString::FromUTF8(kCaptions[index]);
    const wxSize extent = dc.GetTextExtent(caption);
    dc.DrawText(caption, 20, (toolpane::kHeaderHeight - extent.y) / 2);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    for (int a = 0; a < 2; ++a) {
        const int y = open ? 5 + a * 5 : 8 + a * 5;
        const int dy = open ? 4 : -4;
        const wxPoint arrow[3] = {{4, y + dy}, {12, y + dy}, {8, y}};
        dc.DrawPolygon(3, arrow);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

}  // namespace

CToolView::CToolView(wxWindow* parent) : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(0, 0)) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // Empty until the first project set-up: headers hidden, nothing open.
    for (int i = 0; i < 3; ++i) {
        m_headers[i] = new CIconButton(this, kHeaderIds[i], wxString::FromUTF8(kCaptions[i]));
        m_headers[i]->Hide();
        m_headers[i]->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { OnPanelHeader(i); });
    }
}

void CToolView::ShowHeaderPicture(int index) { m_headers[index]->SetBitmap(HeaderPicture(index, m_bExpanded[index])); }

void CToolView::InitPanels(const PanelMaker& panel3D, const PanelMaker& palette, const PanelMaker& coordinates,
                           CVerdelView* planView) {
    m_pPlanView = planView;
    DestroyPanels();
    const PanelMaker* makers[3] = {&panel3D, &palette, &coordinates};
    std::array<int, 3> heights{};
    for (int i = 0; i < 3; ++i) {
        m_bExpanded[i] = true;
        m_headers[i]->SetStyle(CIconButton::kCentreVertical | CIconButton::kCentreHorizontal);
        ShowHeaderPicture(i);
        m_headers[i]->Show();
        wxWindow* panel = *makers[i] ? (*makers[i])(this) : nullptr;
        m_panels[i] = panel;
        if (panel) {
            heights[i] = panel->GetBestSize().y;
            panel->Show();
        }
    }
    const wxSize client = GetClientSize();
    const toolpane::Layout layout = toolpane::StackPanels(wxRect(0, 0, client.x, 0), heights, m_bExpanded);
    m_panelRects = layout.panels;
    Place(layout);
    // The pane does not scroll its panels.
    SetScrollRate(0, 0);
    SetVirtualSize(10, 10);
}

void CToolView::DestroyPanels() {
    for (auto& panel : m_panels) {
        if (panel) panel->Destroy();
        panel = nullptr;
    }
}

bool CToolView::AllPanelsExist() const { return m_panels[0] && m_panels[1] && m_panels[2]; }

std::array<int, 3> CToolView::FullHeights() const {
    std::array<int, 3> heights{};
    for (int i = 0; i < 3; ++i) heights[i] = m_panelRects[i].GetHeight();
    return heights;
}

void CToolView::Place(const toolpane::Layout& layout) {
    m_headerRects = layout.headers;
    for (int i = 0; i < 3; ++i) {
        m_headers[i]->SetSize(layout.headers[i]);
        if (m_panels[i]) m_panels[i]->SetSize(layout.panels[i]);
    }
}

void CToolView::OnPanelHeader(int index) {
    m_bExpanded[index] = !m_bExpanded[index];
    ShowHeaderPicture(index);
    if (!AllPanelsExist()) return;

    const std::array<int, 3> full = FullHeights();
    const wxRect pane(0, 0, GetClientSize().x, 0);
    std::array<int, 3> visible = toolpane::AnimationStart(full, m_bExpanded, index);
    const bool opening = m_bExpanded[index];
    while (visible[index] != (opening ? full[index] : 0)) {
        visible[index] = toolpane::NextAnimationHeight(visible[index], full[index], opening);
        Place(toolpane::StackVisible(pane, visible));
        Update();
    }
    // The exact final places, with the same gap below every header.
    Place(toolpane::StackPanels(pane, full, m_bExpanded));
}
