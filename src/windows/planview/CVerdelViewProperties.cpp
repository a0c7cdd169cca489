// The property dialogs of placed models and lamps, and what their OK changes.
#include "planview/CVerdelView.h"

#include "document/CVerdelDoc.h"
#include "elements/CPlanObject.h"
#include "elements/ObjectPropertyRules.h"
#include "planview/CObjectPropertiesDlg.h"
#include "planview/CObjectTransformDlg.h"
#include "planview/PlanViewHost.h"

namespace {

// The frame turned about the vertical to `degrees`, from where it stands.
void TurnTo(CPlanObject& element, int degrees) {
    if (!element.m_pFrame || element.IsLocked()) return;
    const double current = objprops::TurnAngle(element.m_pFrame->GetTransform(nullptr));
    const double wanted = degrees * objprops::kRadiansPerDegree;
    if (wanted != current) element.m_pFrame->AddRotation(rm::COMBINE_BEFORE, 0.0f, 1.0f, 0.0f, float(-(wanted - current)));
}

unsigned Rgb(const wxColour& c) { return unsigned(c.Red()) << 16 | unsigned(c.Green()) << 8 | unsigned(c.Blue()); }
wxColour Colour(unsigned rgb) { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

bool CVerdelView::EditObjectProperties(int id, const PropertyDialogRunner& show) {
    CVerdelDoc* doc = GetDocument();
    auto* element = doc ? dynamic_cast<CPlanObject*>(doc->m_elements.FindById(id)) : nullptr;
    if (!element || !element->IsModel() || !element->m_pFrame) return false;
    const auto run = [&show](wxDialog& dialog) { return show ? show(dialog) : dialog.ShowModal(); };
    const int rotation = objprops::TurnDegrees(element->m_pFrame->GetTransform(nullptr));
    if (element->m_nType == kTypeLamp) {
        const rm::LightPtr light = element->GetLampLight();
        const float attenuation = light ? light->GetConstantAttenuation() : element->m_fLampAttenuation;
        const unsigned colour = light ? light->GetColor() & 0xFFFFFFu : element->m_nLampColour;
        CObjectPropertiesDlg dialog(wxGetTopLevelParent(this), element->m_fElevation, rotation,
                                    objprops::BrightnessFromAttenuation(attenuation), Colour(colour));
        if (run(dialog) != wxID_OK) return false;
        doc->m_undo.BeginRecord(7);
        doc->m_undo.SaveObject(element);
        TurnTo(*element, dialog.m_nRotation);
        element->m_fElevation = dialog.m_fElevation;
        element->m_fLampAttenuation = objprops::AttenuationFromBrightness(dialog.m_nBrightness);
        element->m_nLampColour = Rgb(dialog.m_colour);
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
    element->Update3D();
    doc->SetModifiedFlag();
    if (CPlanViewHost* main = MainFrame()) main->EnableUndoMenu(true);
    Render3D();
    Refresh();
    return true;
}
