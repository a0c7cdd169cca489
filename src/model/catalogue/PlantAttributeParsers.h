// Turn a catalogue attribute text into a mask of levels (level k = 2 << (k - 1)), so that the
// plant search can test a plant against the levels the user ticked. Every function takes its
// text by value, keeps no state, and gives 0 for an empty text or one it does not know.
#pragma once

#include <wx/string.h>

#include <cstdint>

using AttributeMask = uint32_t;

// Whole-text matches: the text must equal a level word or a range phrase exactly.
AttributeMask ParseLightMask(wxString text);
AttributeMask ParseMoistureMask(wxString text);
AttributeMask ParseKindMask(wxString text);
AttributeMask ParseSoilStructureMask(wxString text);
AttributeMask ParsePhMask(wxString text);

// Every group word found anywhere in the text.
AttributeMask ParsePlantGroupMask(wxString text);

// Zone words scanned from the left, one separator character between them.
AttributeMask ParseClimateZoneMask(wxString text);

// Months (January = 0x2 ... December = 0x1000) of a period "start - end"; a period over the
// new year gives its months up to December and from January on.
AttributeMask ParseFloweringMonths(wxString text);
