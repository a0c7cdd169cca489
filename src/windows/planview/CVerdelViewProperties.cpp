// The property dialogs of every element kind, the texture of solids, landscapes and photos,
// and what their OK changes.
#include "planview/CVerdelView.h"

#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CFence.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "elements/CRoad.h"
#include "elements/CWall.h"
#include "elements/ObjectPropertyRules.h"
#include "plants/CPlantPropertiesDlg.h"
#include "plants/CPlantPropertiesTarget.h"
#include "planview/CFenceDlg.h"
#include "planview/CObjectPropertiesDlg.h"
#include "planview/CObjectTransformDlg.h"
#include "planview/CRoadDlg.h"
#include "planview/CWallDlg.h"
#include "planview/PlanViewHost.h"
#include "view3d/CTexturePickerDlg.h"

namespace {

// The plant the dialog opened on, with the other plants of its selection when it is selected:
// OK gives all of them the absolute height, as one undo step.
class PlantsTarget : public CPlantPropertiesTarget {
public:
    // The document and plant are held by reference and must outlive the dialog. The selection is
    // the target's own list, though its elements still belong to the document.
    PlantsTarget(CVerdelDoc& doc, CPlanObject& plant, std::vector<CPlanElement*> selection)
        : m_doc(doc), m_plant(plant), m_selection(std::move(selection)) {}

    int SpeciesId() const override { return m_plant.m_nSpeciesId; }
    bool HasAbsoluteHeight() const override { return m_plant.m_bAbsoluteHeight; }
    float AbsoluteHeight() const override { return m_plant.m_fAbsoluteHeight; }
    // The dialog reads its values from m_plant but writes to the selection, so m_plant changes
    // here because it is in that list. Elements that are not plants are skipped.
    void SetAbsoluteHeight(bool absolute, float height) override {
        m_doc.m_undo.BeginRecord(kUndoProperties);
        for (CPlanElement* element : m_selection) {
            auto* plant = dynamic_cast<CPlanObject*>(element);
            if (!plant || !plant->IsPlant()) continue;
            // Each plant is saved before its fields change, otherwise undo would bring back the
            // new height.
            m_doc.m_undo.SaveObject(plant);
            plant->m_bAbsoluteHeight = absolute;
            plant->m_fAbsoluteHeight = height;
            plant->Update3D();
        }
    }

private:
    CVerdelDoc& m_doc;
    CPlanObject& m_plant;
    std::vector<CPlanElement*> m_selection;
};

// The frame turned about the vertical to `degrees`, from where it stands.
void TurnTo(CPlanObject& element, int degrees) {
    // A locked element, or one without a frame, keeps its direction although the dialog's other
    // values are still applied.
    if (!element.m_pFrame || element.IsLocked()) return;
    const double current = objprops::TurnAngle(element.m_pFrame->GetTransform(nullptr));
    const double wanted = degrees * objprops::kRadiansPerDegree;
    // AddRotation turns by an amount and not to an angle, so the difference is passed, with its
    // sign reversed. From 30 to 90 degrees the difference is 60, and about -1.047 radians are
    // added.
    if (wanted != current) element.m_pFrame->AddRotation(rm::COMBINE_BEFORE, 0.0f, 1.0f, 0.0f, float(-(wanted - current)));
}

// Packs a colour as 0xRRGGBB, so (255, 128, 0) becomes 0xFF8000, and Colour undoes it. wxColour's
// own GetRGB has red in the low byte and cannot replace this.
unsigned Rgb(const wxColour& c) { return unsigned(c.Red()) << 16 | unsigned(c.Green()) << 8 | unsigned(c.Blue()); }
wxColour Colour(unsigned rgb) { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

// The common end of an edit, called after the undo record and the changes are complete, since it
// redraws both the 3D view and the plan from them.
void CVerdelView::EditStepDone() {
    if (CVerdelDoc* doc = GetDocument()) doc->SetModifiedFlag();
    if (CPlanViewHost* main = MainFrame()) main->EnableUndoMenu(true);
    Render3D();
    Refresh();
}

// Returns false for an unknown id, an element that is no model or has no frame, and a cancelled
// dialog. OK returns true and makes an undo step even when no value was altered.
bool CVerdelView::EditObjectProperties(int id, const PropertyDialogRunner& show) {
    CVerdelDoc* doc = GetDocument();
    auto* element = doc ? dynamic_cast<CPlanObject*>(doc->m_elements.FindById(id)) : nullptr;
    if (!element || !element->IsModel() || !element->m_pFrame) return false;
    // A caller may pass its own runner in place of ShowModal. Its return value is judged the same
    // way, so it must give wxID_OK to apply the values.
    const auto run = [&show](wxDialog& dialog) { return show ? show(dialog) : dialog.ShowModal(); };
    const int rotation = objprops::TurnDegrees(element->m_pFrame->GetTransform(nullptr));
    if (element->m_nType == kTypeLamp) {
        // A live light has precedence over the values stored in the element, which serve when
        // there is no light.
        const rm::LightPtr light = element->GetLampLight();
        const float attenuation = light ? light->GetConstantAttenuation() : element->m_fLampAttenuation;
        const unsigned colour = light ? light->GetColor() & 0xFFFFFFu : element->m_nLampColour;
        CObjectPropertiesDlg dialog(wxGetTopLevelParent(this), element->m_fElevation, rotation,
                                    objprops::BrightnessFromAttenuation(attenuation), Colour(colour));
        if (run(dialog) != wxID_OK) return false;
        // The undo record is opened after OK, so a cancelled dialog leaves no empty step behind.
        doc->m_undo.BeginRecord(7);
        doc->m_undo.SaveObject(element);
        TurnTo(*element, dialog.m_nRotation);
        element->m_fElevation = dialog.m_fElevation;
        element->m_fLampAttenuation = objprops::AttenuationFromBrightness(dialog.m_nBrightness);
        element->m_nLampColour = Rgb(dialog.m_colour);
        // The live light gets the same values as the element, because the next opening reads the
        // light first. The dialog's colour has no alpha, so the top byte is set to 0xFF again.
        if (light) {
            light->SetConstantAttenuation(element->m_fLampAttenuation);
            light->SetColor(0xFF000000u | element->m_nLampColour);
        }
    } else {
        const rm::Vector size = element->GetSize();
        CObjectTransformDlg dialog(wxGetTopLevelParent(this), element->m_nType == kTypePhoto, size.x, size.y, size.z,
                                   element->m_fElevation, rotation);
        if (run(dialog) != wxID_OK) return false;
        doc->m_undo.BeginRecord(7);
        doc->m_undo.SaveObject(element);
        element->SetSize(dialog.m_fWidth, dialog.m_fHeight, dialog.m_fDepth);
        TurnTo(*element, dialog.m_nRotation);
        element->m_fElevation = dialog.m_fElevation;
    }
    // The elevation above was written as a plain field, so the 3D side is updated after it.
    element->Update3D();
    EditStepDone();
    return true;
}

// Finds the element and opens the dialog of its kind. The plant and wall dialogs record their own
// undo step and report a change, so this method adds just the common EditStepDone.
bool CVerdelView::EditElementProperties(int id) {
    CVerdelDoc* doc = GetDocument();
    CPlanElement* element = doc ? doc->m_elements.FindById(id) : nullptr;
    if (!element) return false;
    wxWindow* parent = wxGetTopLevelParent(this);
    bool changed = false;
    switch (element->m_nKind) {
        case kKindObject: {
            auto* object = dynamic_cast<CPlanObject*>(element);
            if (!object) return false;
            // Models return directly, because EditObjectProperties has already called EditStepDone
            // itself.
            if (object->IsModel()) return EditObjectProperties(id);
            PlantsTarget plants(*doc, *object, MenuTargets(*object));
            changed = CPlantPropertiesDlg::Edit(parent, plants);
            break;
        }
        case kKindFlowerBed:
            if (auto* bed = dynamic_cast<CFlowerBed*>(element)) ShowBedPlanting(*bed);
            // True here means that the kind was handled. No change is known at this point, so
            // EditStepDone is not called.
            return true;
        case kKindFence:
            if (auto* fence = dynamic_cast<CFence*>(element)) changed = CFenceDlg::EditProperties(parent, *doc, *fence);
            break;
        case kKindRoad:
            if (auto* road = dynamic_cast<CRoad*>(element)) changed = CRoadDlg::EditProperties(parent, *doc, *road);
            break;
        case kKindWall:
            if (auto* wall = dynamic_cast<CWall*>(element)) changed = CWallDlg::EditProperties(parent, *doc, *wall);
            break;
        default: break;
    }
    if (!changed) return false;
    EditStepDone();
    return true;
}

bool CVerdelView::ChooseObjectTexture(CPlanObject& element) {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return false;
    const int type = element.m_nType;
    // Whatever is neither landscape nor photo counts as a solid. The undo kind below makes the
    // same three-way choice, and the two must stay in step.
    const wxString subfolder = type == kTypeLandscape ? "\\landscapes" : type == kTypePhoto ? "\\photos" : "\\solids";
    const std::vector<wxString>& names = element.m_textureNames;
    // The element's first texture name goes into the picker, or an empty one if it has none, and
    // the same variable is used as the choice afterwards.
    wxString name = names.empty() ? wxString() : names.front();
    if (!CTexturePickerDlg::Choose(wxGetTopLevelParent(this), subfolder, name)) return false;
    const int kind = type == kTypeLandscape ? kUndoLandscapeTexture : type == kTypePhoto ? kUndoPhotoTexture : kUndoSolidTexture;
    doc->m_undo.BeginRecord(kind);
    doc->m_undo.SaveObject(&element);
    // The picture is read from the type's own folder; no current folder is changed for it.
    element.SetTexture(name);
    EditStepDone();
    return true;
}
