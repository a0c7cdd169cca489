// The print preview window: the toolkit's preview of a plan job with a toolbar of picture
// buttons (print, next and previous page, one or two pages, zoom in, zoom out) and "&Zamknij".
// Its print button closes the preview and prints the job with the same printing state.
#pragma once

#include <wx/print.h>

#include <array>

class CMappedBitmapButton;
class CVerdelView;

class CMyPreviewView : public wxPreviewFrame {
public:
    static constexpr int kPrint = 58116;
    static constexpr int kNextPage = 58114;
    static constexpr int kPreviousPage = 58115;
    static constexpr int kPages = 58113;
    static constexpr int kZoomIn = 58117;
    static constexpr int kZoomOut = 58118;
    static constexpr int kClose = 58112;

    CMyPreviewView(wxPrintPreviewBase* preview, wxWindow* parent, CVerdelView* view);

    // The one/two pages button: it shows the layout a click would switch to, and is enabled
    // only zoomed out, with a page limit other than 1 and more than one page to show.
    struct PagesButton {
        bool enabled = false;
        int bitmapId = 0;
        int flag = 0;  // 0 shows the two-pages picture, 1 the one-page picture
    };
    static PagesButton UpdatePagesButton(int flag, bool zoomedOut, int pagesShown, int zoomOutPages, int pageLimit,
                                         int lastPage);

    wxPrintPreviewBase* GetPrintPreview() const { return m_printPreview; }
    // The three zoom states: 0 the whole page, 1 and 2 closer.
    int GetZoomState() const { return m_nZoomState; }
    CMappedBitmapButton* GetButton(int id) const;
    int GetPagesFlag() const { return m_nPagesFlag; }

protected:
    void CreateControlBar() override;

private:
    class ToolBar;
    void OnZoom(int step);
    void OnPage(int step);
    void OnPrintButton();
    void OnUpdatePages(wxUpdateUIEvent& event);

    CVerdelView* m_pView;
    ToolBar* m_pToolBar = nullptr;
    int m_nZoomState = 0;
    int m_nPagesFlag = 0;
};
