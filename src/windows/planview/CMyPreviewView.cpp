/*
 * Replaces the toolkit's preview controls with picture buttons and keeps its own zoom state.
 * CreateControlBar builds the bar, routes each button to OnZoom, OnPage, OnPrintButton or Close,
 * and queues the first zoom. The update handlers read the page range from the preview each time,
 * because the page count is not known at the start. Printing is not done here but posted to the
 * plan view as a command.
 */
#include "planview/CMyPreviewView.h"

#include "planview/CMappedBitmapButton.h"
#include "planview/CVerdelView.h"
#include "resources/CommandIds.h"
#include "resources/PreviewBitmaps.h"

#include <wx/button.h>
#include <wx/display.h>

#include <algorithm>

namespace {

// The toolkit shows one page at a time: the preview's page limit.
constexpr int kPageLimit = 1;
constexpr int kZoomPercents[] = {0, 100, 200};  // 0: the whole page

}  // namespace

// The toolbar: the buttons in a row 3 dialog units down, 15 x 13 units each, "&Zamknij" after.
class CMyPreviewView::ToolBar : public wxPreviewControlBar {
public:
    // The 0 asks the base class for no stock buttons; CreateButtons makes them all.
    ToolBar(wxPrintPreviewBase* preview, wxWindow* parent) : wxPreviewControlBar(preview, 0, parent) {}

    void CreateButtons() override {
        struct Button {
            int id;
            int bitmap;
            int x;
        };
        // The x positions are dialog units, 19 apart: 15 for a button and a gap of 4, so 4 is
        // followed by 23 and 42.
        const Button buttons[] = {{kPrint, res::IDB_PREVIEW_PRINT, 4},        {kNextPage, res::IDB_PREVIEW_NEXT, 23},
                                  {kPreviousPage, res::IDB_PREVIEW_PREVIOUS, 42}, {kPages, res::IDB_PREVIEW_TWO_PAGES, 61},
                                  {kZoomIn, res::IDB_PREVIEW_ZOOM_IN, 80},     {kZoomOut, res::IDB_PREVIEW_ZOOM_OUT, 99}};
        for (size_t i = 0; i < std::size(buttons); ++i) {
            // The parent window owns the button once it is created, so the array holds plain
            // pointers.
            auto* button = new CMappedBitmapButton;
            button->AutoLoad(buttons[i].id, this, buttons[i].bitmap, ConvertDialogToPixels(wxPoint(buttons[i].x, 3)));
            m_buttons[i] = button;
        }
        const wxSize closeSize = ConvertDialogToPixels(wxSize(37, 13));
        m_closeButton = new wxButton(this, kClose, "&Zamknij", ConvertDialogToPixels(wxPoint(127, 3)), closeSize);
        // The bar is at least 19 units high, or higher when the pictures, which are sized in
        // pixels, need more room.
        SetMinSize(wxSize(ConvertDialogToPixels(wxSize(219, 0)).x,
                          std::max(ConvertDialogToPixels(wxSize(0, 19)).y, m_buttons[0]->GetSize().y + 8)));
    }

    CMappedBitmapButton* Find(int id) const {
        for (CMappedBitmapButton* b : m_buttons)
            if (b && b->GetId() == id) return b;
        return nullptr;
    }

private:
    std::array<CMappedBitmapButton*, 6> m_buttons{};
};

CMyPreviewView::CMyPreviewView(wxPrintPreviewBase* preview, wxWindow* parent, CVerdelView* view)
    : wxPreviewFrame(preview, parent, wxString::FromUTF8("Podgląd wydruku"), wxDefaultPosition, wxSize(800, 900)),
      m_pView(view) {}

void CMyPreviewView::CreateControlBar() {
    m_pToolBar = new ToolBar(GetPrintPreview(), this);
    m_controlBar = m_pToolBar;
    m_controlBar->CreateButtons();
    SetStatusText(wxString());
    // Handlers bound at run time are searched before the base class's event table, and these do
    // not skip, so the toolkit's own reaction to the same ids does not follow.
    m_pToolBar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrintButton(); }, kPrint);
    m_pToolBar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPage(1); }, kNextPage);
    m_pToolBar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPage(-1); }, kPreviousPage);
    m_pToolBar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnZoom(1); }, kZoomIn);
    m_pToolBar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnZoom(-1); }, kZoomOut);
    m_pToolBar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, kClose);
    // One page at a time is all the toolkit shows: the button never switches (it stays grey).
    m_pToolBar->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, kPages);
    // Both zoom buttons stay enabled in every state; at either end OnZoom clamps the step and sets
    // the same zoom again.
    m_pToolBar->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, kZoomIn);
    m_pToolBar->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, kZoomOut);
    m_pToolBar->Bind(wxEVT_UPDATE_UI, &CMyPreviewView::OnUpdatePages, this, kPages);
    // Next and previous page only where there is more than one page (known once the job has
    // been prepared for the first page shown).
    for (int step : {1, -1}) {
        m_pToolBar->Bind(wxEVT_UPDATE_UI, [this, step](wxUpdateUIEvent& e) {
            wxPrintPreviewBase* preview = GetPrintPreview();
            // The page a click would lead to: on page 1 of 3 the previous button gets 0, below the
            // minimum, and is greyed, while next gets 2 and stays enabled.
            const int page = preview->GetCurrentPage() + step;
            e.Show(preview->GetMaxPage() > 1);
            e.Enable(page >= preview->GetMinPage() && page <= preview->GetMaxPage());
        }, step > 0 ? kNextPage : kPreviousPage);
    }
    // Put off until the event loop runs, because the whole-page zoom needs the size the canvas has
    // after layout.
    CallAfter([this] { OnZoom(0); });
}

CMappedBitmapButton* CMyPreviewView::GetButton(int id) const { return m_pToolBar ? m_pToolBar->Find(id) : nullptr; }

// Works out the button from its arguments alone. A bitmapId of 0 means that the picture is already
// right. With flag 0 and two pages shown zoomed out, the result is the one-page picture and flag
// 1; a later call with one page turns both back.
CMyPreviewView::PagesButton CMyPreviewView::UpdatePagesButton(int flag, bool zoomedOut, int pagesShown, int zoomOutPages,
                                                              int pageLimit, int lastPage) {
    PagesButton button;
    button.flag = flag;
    // While zoomed in, the count that matters is the one zooming out will return to.
    const int n = zoomedOut ? pagesShown : zoomOutPages;
    if (flag == 1 && n == 1) {
        button.bitmapId = res::IDB_PREVIEW_TWO_PAGES;
        button.flag = 0;
    } else if (flag == 0 && n != 1) {
        button.bitmapId = res::IDB_PREVIEW_ONE_PAGE;
        button.flag = 1;
    }
    button.enabled = zoomedOut && pageLimit != 1 && (lastPage > 1 || pagesShown > 1);
    return button;
}

void CMyPreviewView::OnUpdatePages(wxUpdateUIEvent& event) {
    const PagesButton state = UpdatePagesButton(m_nPagesFlag, m_nZoomState == 0, 1, 1, kPageLimit,
                                                GetPrintPreview()->GetMaxPage());
    // Update events arrive often, so the strip is loaded only when the picture has to change.
    if (state.bitmapId != 0) {
        if (CMappedBitmapButton* b = GetButton(kPages)) b->LoadBitmaps(state.bitmapId);
    }
    m_nPagesFlag = state.flag;
    event.Enable(state.enabled);
}

void CMyPreviewView::OnZoom(int step) {
    // A step of 0 keeps the state and applies its zoom again, as the first call does.
    m_nZoomState = std::clamp(m_nZoomState + step, 0, static_cast<int>(std::size(kZoomPercents)) - 1);
    wxPrintPreviewBase* preview = GetPrintPreview();
    int percent = kZoomPercents[m_nZoomState];
    if (percent == 0) {
        // The whole page in the window: its height at 100 % is its millimetres at the screen's
        // resolution.
        int wMM = 0, hMM = 0;
        preview->GetPrintout()->GetPageSizeMM(&wMM, &hMM);
        const wxSize canvas = preview->GetCanvas() ? preview->GetCanvas()->GetClientSize() : wxSize();
        const wxSize ppi = wxGetDisplayPPI();
        const double pageW = wMM / 25.4 * ppi.x, pageH = hMM / 25.4 * ppi.y;
        // The tighter direction decides, with 40 pixels left free. An A4 page at 96 pixels per
        // inch is about 794 x 1123; a canvas of 780 x 800 gives 0.93 across and 0.67 down, so 67
        // percent. Without a usable page or canvas size it is 50.
        percent = pageW > 0 && pageH > 0 && canvas.y > 40
                      ? static_cast<int>(100 * std::min((canvas.x - 40) / pageW, (canvas.y - 40) / pageH))
                      : 50;
        // The upper bound keeps the whole-page state from being larger than the next one, which is
        // 100.
        percent = std::clamp(percent, 10, 100);
    }
    preview->SetZoom(percent);
}

void CMyPreviewView::OnPage(int step) {
    wxPrintPreviewBase* preview = GetPrintPreview();
    const int page = preview->GetCurrentPage() + step;
    if (page >= preview->GetMinPage() && page <= preview->GetMaxPage()) preview->SetCurrentPage(page);
}

void CMyPreviewView::OnPrintButton() {
    // The preview goes first; the job runs as the print command, with the same state.
    if (m_pView) {
        wxCommandEvent print(wxEVT_MENU, ids::ID_FILE_PRINT_DIRECT);
        print.SetEventObject(m_pView);
        // The event is only queued, so Close below is called before the view handles the command.
        wxPostEvent(m_pView, print);
    }
    Close();
}
