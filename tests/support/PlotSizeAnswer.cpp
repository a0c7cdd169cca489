/*
 * Closes the plot-size dialog with OK before it shows; other dialogs open normally.
 */
#include "PlotSizeAnswer.h"

#include "planview/CPlotSizeDlg.h"

namespace testing_support {

int PlotSizeAnswer::Enter(wxDialog* dialog) {
    return dynamic_cast<CPlotSizeDlg*>(dialog) ? wxID_OK : wxID_NONE;
}

}  // namespace testing_support
