// The plant data sheet: what the catalogue says about a plant as labelled lines, the
// neighbour lists and the legend of the frost-hardiness marks.
#pragma once

#include "catalogue/PlantRecord.h"

#include <wx/string.h>

// The legend that ends every sheet (no line end after it).
extern const wchar_t* const kFrostHardinessLegend;

// The sheet of `record`, exactly as it is stored and compared: the width and frost-hardiness
// lines end in CR LF, all others in LF.
wxString BuildPlantDataSheet(const PlantRecord& record);

// The sheet as a text control shows it: every line break a single LF.
wxString PlantDataSheetForDisplay(const wxString& sheet);
