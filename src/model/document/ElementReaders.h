// How the project reader turns an element block into an element: one reader per element kind
// (1 plant or model, 2 flower bed, 3 fence, 4 road, 5 wall or hedge). A reader makes the element
// of the block's type, reads its head lines and its Load, then the lock and group lines
// (ReadLockAndGroup), does what the element needs before and after it joins the document, and
// appends it, or drops it (a model that does not load). Whatever it read, the project reader
// then goes on after the block's "}". A block of a kind without a reader is skipped.
#pragma once

#include "document/ProjectLines.h"

class CPlanElement;
class CVerdelDoc;

struct ElementBlock {
    CVerdelDoc& doc;
    const projectfile::Lines& lines;
    size_t& pos;  // on the first line after the kind and type line
    int kind;
    int type;
};

using ElementReader = void (*)(ElementBlock& block);

// Sets the reader of a kind (null removes it); returns the one it replaces.
ElementReader RegisterElementReader(int kind, ElementReader reader);
ElementReader FindElementReader(int kind);

// The head line of a plant block (kind 1, type 1), read before the plant's Load: versions 2
// and 3 "%d %d %d %f" species id, plant kind (0 .. 3), absolute-height flag, absolute height;
// version 1 the species id only, and the plant is of kind 3. Fields the line does not give,
// and a plant kind out of range, keep these defaults.
struct PlantHead {
    int speciesId = 0;
    int plantKind = 3;
    int absoluteHeight = 0;
    float height = 0.0f;
};
PlantHead ReadPlantHead(const projectfile::Lines& lines, size_t& pos);

// The model blocks (kind 1, types 8, 10, 11, 12, 13) start with the model's path line
// (projectfile::PrepareModelFile finds the file); types 10, 12 and 13 then have a texture line,
// read once the model has loaded. A lamp (type 11) always has its light line: the writer puts
// it in every lamp block, so the reader goes by the type, never by the text of the path.

// Version 3 blocks end with the lock line ("1" or "0") and the group id line; older ones have
// neither. A group id read raises the group counter above it.
void ReadLockAndGroup(CPlanElement& element, const projectfile::Lines& lines, size_t& pos);
void SaveLockAndGroup(const CPlanElement& element, projectfile::Lines& lines);
