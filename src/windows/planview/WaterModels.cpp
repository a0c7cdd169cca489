/*
 * Chooses a water object's model name for the season by case-sensitive text tests on its path.
 */
#include "planview/WaterModels.h"

namespace watermodels {

bool IsWaterModel(const wxString& modelPath) { return modelPath.Contains("water"); }

bool SeasonalName(const wxString& modelPath, bool winter, wxString& name) {
    const size_t separator = modelPath.find_last_of("\\/");
    wxString file = separator == wxString::npos ? modelPath : modelPath.Mid(separator + 1);
    const size_t dot = file.find('.');
    if (dot != wxString::npos) file.Truncate(dot);
    if (file.empty()) return false;
    if (winter) {
        if (file.Contains("zima")) return false;
        name = file + "_zima";
        return true;
    }
    const size_t zima = file.find("_zima");
    // Summer needs the underscore, though winter accepts a bare "zima"; a name starting with
    // "_zima" would leave nothing, so it is refused.
    if (zima == wxString::npos || zima == 0) return false;
    name = file.Left(zima);
    return true;
}

}  // namespace watermodels
