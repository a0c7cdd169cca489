// Winter and summer for the ground: December to March show the terrain's winter pair of
// textures, April to November the summer pair. The month changes of the seasons dialog, the
// season command and undo all switch the ground through here.
#pragma once

class CVerdelDoc;

namespace season {

bool IsWinterMonth(int month);

// When the month belongs to the other half of the year than the terrain shows, the terrain,
// the ground plane around the garden and the document's ground texture take the other pair.
// True when it switched (the water objects then take their models of the season).
bool SwitchTerrain(CVerdelDoc& doc, int month);

}  // namespace season
