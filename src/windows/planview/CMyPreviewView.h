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
    // The buttons' window ids: the toolkit's preview ids for the preview commands (58116 print,
    // 58114 next, 58115 previous, 58113 one/two pages, 58117 and 58118 zoom, 58112 close),
    // window ids being kept below 32768.
    static constexpr int kPrint = wxID_PREVIEW_PRINT;
    static constexpr int kNextPage = wxID_PREVIEW_NEXT;
    static constexpr int kPreviousPage = wxID_PREVIEW_PREVIOUS;
    static constexpr int kPages = wxID_PREVIEW_GOTO;
    static constexpr int kZoomIn = wxID_PREVIEW_ZOOM_IN;
    static constexpr int kZoomOut = wxID_PREVIEW_ZOOM_OUT;
    static constexpr int kClose = wxID_PREVIEW_CLOSE;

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
