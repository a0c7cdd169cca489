// New plants and models placed into a document's element list, as the plan's placement tools,
// the 3D view and the import make them. Positions are plot-centred metres (3D x and z).
#pragma once

#include <wx/string.h>

class CElementList;
class CPlanObject;
struct PlantRecord;

namespace placement {

// A plant of the record's species with its pictures, at its young size; appended to `list`.
CPlanObject* AddPlant(CElementList& list, const PlantRecord& record, float x, float z);

// The model of a ".wrl" file, or the ".wrl" packed in a ".wrc" file, at (x, z); appended to
// `list`. Its type follows the path: a landscape, lamp, solid or photo folder, else a library
// model. Null, and nothing appended, when the file does not exist or its model does not load.
CPlanObject* AddObjectFromFile(CElementList& list, const wxString& path, float x, float z);

// The element type a model path gives.
int ModelTypeOfPath(const wxString& path);

}  // namespace placement
