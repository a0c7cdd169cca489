// A month shown in 3D: the document's month, the ground of its half of the year, the water
// objects' models of that half, the plants' and beds' pictures of the month, and one frame.
// The seasons dialog's preview and the season command after OK or Cancel run it.
#pragma once

#include <functional>

class C3DHostDlg;
class CVerdelDoc;

namespace season {

// `switchWaterModels` (may be empty) gets true for winter when the ground switched; `host`
// may be null. True when a plant or flower bed took the month's pictures.
bool ShowMonth(CVerdelDoc& doc, int month, C3DHostDlg* host,
               const std::function<void(bool winter)>& switchWaterModels = {});

}  // namespace season
