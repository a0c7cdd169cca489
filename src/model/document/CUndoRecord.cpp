/*
 * Reverses one recorded edit. Apply picks a handler by kind, and the handler walks the recorded
 * items or height points and writes the old values back through the document, its lists or the
 * scene objects. Elements and labels are named by id, not by pointer, so a step can outlive them.
 * The kind also tells the destructor whether a deletion is still pending. The record keeps a plain
 * pointer to the document, which must outlive it.
 */
#include "document/CUndoRecord.h"

#include "document/BackgroundFolder.h"
#include "document/CBackgroundPictures.h"
#include "document/CPlanLabel.h"
#include "document/CSkyTextures.h"
#include "document/CTerrainTextures.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "document/TerrainSeason.h"
#include "elements/CElementState.h"
#include "elements/CPlanElement.h"
#include "platform/fs/Paths.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"
#include "resources/Strings.h"

namespace {

constexpr int kMsgPictureLoadFailed = 61450;

// A background name without a folder is a picture of the textures' "eigene" folder, as the
// project file stores it.
wxString BackgroundPath(const wxString& name) {
    // A name with a slash or backslash is taken as a path of its own and only has its separators
    // made uniform.
    if (name.find_first_of("/\\") != wxString::npos) return text::FromUtf8(fsys::ToSlashes(name.utf8_string()));
    const fsys::Path folder = background::Folder();
    if (auto found = fsys::Resolve(folder, name.utf8_string())) return wxString::FromUTF8(found->string());
    // Nothing was found, so the plain path is handed on and the loader reports the failure.
    return wxString::FromUTF8((folder / name.utf8_string()).string());
}

}  // namespace

CUndoRecord::CUndoRecord(CVerdelDoc* doc, int kind) : m_nKind(kind), m_pDoc(doc) {}

CUndoRecord::~CUndoRecord() {
    // Deleted elements stay in the document's list while the step can be undone. Apply sets the
    // kind to kUndoNone, so an undone deletion passes here without removing anything.
    if (m_nKind != kUndoDelete || !m_pDoc) return;
    for (const auto& item : m_items) m_pDoc->m_elements.RemoveById(item->m_nOwnerId);
}

int CUndoRecord::Apply() {
    const int kind = m_nKind;
    // Cleared before the work starts, so the destructor cannot remove elements this call brings
    // back; the handlers get the old kind as an argument.
    m_nKind = kUndoNone;
    if (!m_pDoc) return kind;
    switch (kind) {
        case kUndoMove:
        case kUndoRotate:
        case kUndoDelete:
        case kUndoProperties:
        case kUndoSolidTexture:
        case kUndoLandscapeTexture:
        case kUndoPhotoTexture:
        case kUndoBedRotation:
            ApplyElementStates(kind);
            break;
        case kUndoCreate: ApplyCreate(); break;
        case kUndoHeightPointsAdded:
        case kUndoHeightPointsReplaced:
        case kUndoHeightAreaDrawn:
        case kUndoHeightAreaRemoved:
            ApplyHeights(kind);
            break;
        case kUndoTerrainTextures: ApplyTerrainTextures(); break;
        case kUndoSkyPicture:
            for (const auto& item : m_items) {
                // The dome also sets the document's sky id, so the id is written directly only
                // when there is no dome. The 0 leaves the ground picture alone.
                if (g_pSkyDome)
                    g_pSkyDome->SetTextures(item->m_nValue, 0);
                else
                    m_pDoc->m_nSkyId = item->m_nValue;
            }
            break;
        case kUndoLabelAdded:
        case kUndoLabelDeleted:
        case kUndoLabelMoved:
        case kUndoLabelRetitled:
            ApplyLabels(kind);
            break;
        case kUndoMonth: ApplyMonth(); break;
        case kUndoBackground: ApplyBackground(); break;
        default: break;
    }
    return kind;
}

void CUndoRecord::ApplyElementStates(int kind) {
    // Owners are found by id: one that has gone since the step was recorded is skipped.
    for (const auto& item : m_items)
        if (CPlanElement* owner = m_pDoc->m_elements.FindById(item->m_nOwnerId)) owner->SetState(*item, kind);
}

void CUndoRecord::ApplyCreate() {
    for (const auto& item : m_items) {
        CPlanElement* owner = m_pDoc->m_elements.FindById(item->m_nOwnerId);
        if (!owner) continue;
        // Read before the removal, which destroys the element. The ground picture has the flower
        // beds composed into it, so it must be rebuilt once a bed is gone.
        const bool wasBed = owner->m_nKind == kKindFlowerBed;
        m_pDoc->m_elements.RemoveById(item->m_nOwnerId);
        if (wasBed) m_pDoc->RebuildTerrainTexture();
    }
}

// Points are put back or taken out first, then the height field is computed once for the whole
// step and the areas are applied to it. A kind not listed returns before that work.
void CUndoRecord::ApplyHeights(int kind) {
    switch (kind) {
        case kUndoHeightPointsAdded:
            for (const auto& p : m_heights) m_pDoc->DeleteAddedHeightPoint(p);
            break;
        case kUndoHeightPointsReplaced:
            for (const auto& p : m_heights) m_pDoc->AddHeightPoint(p.nodeX, p.nodeY, p.height, p.slope, p.role, p.shape);
            break;
        case kUndoHeightAreaDrawn:
            for (const auto& p : m_heights) m_pDoc->DeleteAddedHeightPoint(p);
            m_pDoc->DeleteHeightArea(-1);
            break;
        case kUndoHeightAreaRemoved: {
            // Every point goes back to the terrain, but only those with role 0 are collected, in
            // recorded order, as the area's points.
            HeightArea corners;
            for (const auto& p : m_heights) {
                m_pDoc->AddHeightPoint(p.nodeX, p.nodeY, p.height, p.slope, p.role, p.shape);
                if (p.role == 0) corners.push_back(p);
            }
            m_pDoc->SetLastAreaPoints(corners);
            break;
        }
        default: return;
    }
    m_pDoc->ComputeHeightField();
    m_pDoc->ApplyHeightAreas();
}

void CUndoRecord::ApplyTerrainTextures() {
    for (const auto& item : m_items) {
        // The mesh puts the outer picture on its skirt and the dome gets the same name for its
        // ground plane, so the two match. Rebuilding comes last because it composes from the
        // ground picture just set.
        if (g_pTerrainMesh) g_pTerrainMesh->SetTextures(item->m_strText, item->m_strText2);
        if (g_pSkyDome) g_pSkyDome->SetGroundTexture(item->m_strText2);
        m_pDoc->RebuildTerrainTexture();
    }
}

void CUndoRecord::ApplyMonth() {
    for (const auto& item : m_items) {
        const int month = item->m_nValue;
        // Stored before UpdateSeason, which is not told the month.
        m_pDoc->m_nMonth = month;
        m_pDoc->m_elements.UpdateSeason();
        season::SwitchTerrain(*m_pDoc, month);
    }
}

void CUndoRecord::ApplyBackground() {
    for (const auto& item : m_items) {
        CBackgroundPictures* pictures = m_pDoc->GetBackgroundPictures();
        switch (item->m_nValue) {
            case kBackgroundPutBack:
                // A failed load leaves the name and scale as they were, so the document does not
                // name a picture that is not shown. Without a plan view both are still restored.
                if (pictures && !pictures->LoadBackgroundPicture(BackgroundPath(item->m_strText))) {
                    ui::ShowMessage(res::LoadString(kMsgPictureLoadFailed));
                    break;
                }
                m_pDoc->m_strBackgroundFile = item->m_strText;
                m_pDoc->m_fBackgroundScale = item->m_fValueA;
                break;
            case kBackgroundTakeAway:
                m_pDoc->m_strBackgroundFile.clear();
                if (pictures) pictures->ClearBackgroundPictures();
                break;
            case kBackgroundScale: m_pDoc->m_fBackgroundScale = item->m_fValueA; break;
            default: break;
        }
    }
}

void CUndoRecord::ApplyLabels(int kind) {
    CPlanLabelList& labels = m_pDoc->m_labels;
    for (const auto& item : m_items) {
        CPlanLabel* owner = labels.FindById(item->m_nOwnerId);
        switch (kind) {
            case kUndoLabelAdded:
                if (owner) labels.Remove(owner);
                break;
            case kUndoLabelDeleted: {
                if (owner) break;  // already back
                // Built with its old id: if label 5 was moved and then deleted, undoing the
                // deletion makes a new label 5, which the earlier move step then finds.
                auto* label = new CPlanLabel(m_pDoc, item->m_nOwnerId);
                label->m_strText = item->m_strText;
                label->SetPosition(item->m_fValueA, item->m_fValueB);
                labels.Add(label);
                break;
            }
            case kUndoLabelMoved:
                if (owner) owner->SetPosition(item->m_fValueA, item->m_fValueB);
                break;
            case kUndoLabelRetitled:
                if (owner) owner->SetText(item->m_strText);
                break;
            default: break;
        }
    }
}
