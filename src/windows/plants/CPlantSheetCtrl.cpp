#include "plants/CPlantSheetCtrl.h"

#include "catalogue/PlantDataSheet.h"

#include <wx/arrstr.h>
#include <wx/dcclient.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr int kMinTabWidth = 24;
constexpr int kMaxTabWidth = 160;

// The tab width (pixels) at which most labelled lines of `sheet` start their values in one
// column, given the width of each label.
int AligningTabWidth(const wxString& sheet, const std::function<int(const wxString&)>& width) {
    struct Label {
        int width;
        int tabs;
    };
    std::vector<Label> labels;
    for (const wxString& line : wxStringTokenize(sheet, L"\n")) {
        const size_t first = line.find(L'\t');
        if (first == wxString::npos || first == 0) continue;
        size_t last = first;
        while (last < line.length() && line[last] == L'\t') ++last;
        labels.push_back({width(line.substr(0, first)), static_cast<int>(last - first)});
    }
    int best = kMinTabWidth, bestCount = -1;
    for (int tab = kMinTabWidth; tab <= kMaxTabWidth; ++tab) {
        // Each TAB moves to the next stop after the text, so a value starts at stop
        // floor(width / tab) + tabs.
        std::map<int, int> starts;
        for (const Label& l : labels) ++starts[l.width / tab + l.tabs];
        int count = 0;
        for (const auto& [stop, lines] : starts) count = std::max(count, lines);
        if (count > bestCount) best = tab, bestCount = count;
    }
    return best;
}

}  // namespace

CPlantSheetCtrl::CPlantSheetCtrl(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxTextCtrl(parent, id, wxString(), wxDefaultPosition, size, wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2) {}

void CPlantSheetCtrl::ShowSheet(const wxString& sheet) {
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    // A little room after the longest label of a column, so no value touches its label.
    const int tab = AligningTabWidth(sheet, [&dc](const wxString& label) { return dc.GetTextExtent(label).x + 4; });
    // Tab stops are given in tenths of a millimetre.
    const double tenthsPerPixel = 254.0 / dc.GetPPI().x;
    wxArrayInt tabs;
    for (int stop = 1; stop <= 12; ++stop) tabs.Add(static_cast<int>(stop * tab * tenthsPerPixel + 0.5));
    wxTextAttr style;
    style.SetTabs(tabs);
    Clear();
    SetDefaultStyle(style);
    AppendText(PlantDataSheetForDisplay(sheet));
    SetInsertionPoint(0);
    ShowPosition(0);
}
