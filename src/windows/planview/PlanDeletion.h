// Deleting elements from the plan as one undo step. Plants, models, beds, fences, roads, walls
// and hedges stay in the element list, inactive (neither drawn nor hit), until their step is
// undone or discarded; an element of any other kind is destroyed at once.
#pragma once

#include "elements/CPlanElement.h"

class CVerdelDoc;

namespace plan {

// Every selected element, in list order, as one step of kind 3 (an empty step when nothing
// is selected, which the next edit reuses). Returns true when a flower bed was among them:
// the terrain texture has been rebuilt, and the points in construction go too.
bool DeleteSelected(CVerdelDoc& doc);
// The element with the id as one step of kind 3; id 0 does nothing at all, an id that is
// not there leaves the step empty. The caller repaints.
void DeleteElement(CVerdelDoc& doc, int id);

}  // namespace plan
