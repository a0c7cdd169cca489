// One undo step: its kind, the element states and the copies of terrain height points it
// recorded.
#pragma once

#include "document/HeightPoint.h"

#include <memory>
#include <vector>

class CElementState;
class CVerdelDoc;

// The undo kinds.
enum UndoKind : int {
    kUndoNone = 0,  // a step that has been applied
    kUndoMove = 1,
    kUndoRotate = 2,
    kUndoDelete = 3,
    kUndoCreate = 4,
    kUndoHeightPointsAdded = 5,
    kUndoHeightPointsReplaced = 6,
    kUndoProperties = 7,
    kUndoTerrainTextures = 8,
    kUndoSkyPicture = 9,
    kUndoLabelAdded = 10,
    kUndoLabelDeleted = 11,
    kUndoLabelMoved = 12,
    kUndoLabelRetitled = 13,
    kUndoMonth = 14,
    kUndoSolidTexture = 15,
    kUndoLandscapeTexture = 16,
    kUndoBackground = 17,
    kUndoHeightAreaDrawn = 18,
    kUndoHeightAreaRemoved = 19,
    kUndoPhotoTexture = 27,
    kUndoBedRotation = 30,
};

// The operations of a background step.
enum BackgroundOperation : int {
    kBackgroundPutBack = 3,  // a removed picture comes back
    kBackgroundTakeAway = 4, // an added picture goes
    kBackgroundScale = 7,    // the old scale comes back
};

class CUndoRecord {
public:
    CUndoRecord(CVerdelDoc* doc, int kind);
    // A deletion that was never undone becomes final here: its elements leave the document's
    // list and are destroyed.
    ~CUndoRecord();
    CUndoRecord(const CUndoRecord&) = delete;
    CUndoRecord& operator=(const CUndoRecord&) = delete;

    // Puts the document back as the step recorded it; returns the kind and leaves kind 0.
    int Apply();

    bool IsEmpty() const { return m_items.empty() && m_heights.empty(); }

    std::vector<std::unique_ptr<CElementState>> m_items;
    std::vector<HeightPoint> m_heights;  // heights relative to the base level
    int m_nKind;

private:
    void ApplyElementStates(int kind);
    void ApplyCreate();
    void ApplyTerrainTextures();
    void ApplyMonth();
    void ApplyBackground();
    void ApplyLabels(int kind);
    void ApplyHeights(int kind);

    CVerdelDoc* m_pDoc;
};
