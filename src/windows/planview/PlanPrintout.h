// One print or preview job of the plan view: the plan page with its header and legend and the
// plant summary's pages, or the one page of the 3D view. The toolkit's print and preview drive
// it; a preview runs its begin and end again for every page it shows, so each page sets up and
// takes down everything it changes.
#pragma once

#include "planview/PrintLayout.h"

#include <wx/font.h>
#include <wx/print.h>

#include <vector>

class CVerdelView;

// What the pages of a job share, measured once the job has a drawing context.
struct PlanPrintJob {
    PrintDevice device;
    double deviceScale = 1.0;  // drawing context pixels per printer pixel (below 1 in a preview)
    wxFont font;               // the text of header and summary: 10 points
    int lineHeight = 0;
    printlayout::TextColumn column;
    unsigned linesPerPage = 1;
    std::vector<wxString> summary;
};

class PlanPrintout : public wxPrintout {
public:
    explicit PlanPrintout(CVerdelView& view);

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    void OnBeginPrinting() override;
    void OnEndPrinting() override;
    bool OnPrintPage(int page) override;

    int GetLastPage() const { return m_nLastPage; }
    const PlanPrintJob& GetJob() const { return m_job; }

private:
    void MeasureJob();
    void Draw3DPage(wxDC& dc);

    CVerdelView& m_view;
    PlanPrintJob m_job;
    int m_nLastPage = 1;
};
