/*
 * Warns once per object when a plant collides. Both checks return early if detection is off or the
 * message was shown, and otherwise end in Show.
 */
#include "planview/CollisionMessage.h"

#include "document/CVerdelDoc.h"
#include "elements/CPlanObject.h"
#include "planview/CToolPalette.h"
#include "planview/CVerdelView.h"
#include "platform/ui/MessageBox.h"
#include "resources/Strings.h"

void CollisionMessage::CheckPlant(CPlanObject& plant) {
    if (m_bShown || !g_bCollisionDetection) return;
    if (plant.FindCollision()) Show();
}

void CollisionMessage::CheckPlantsOn(const CPlanElement& element) {
    const CVerdelDoc* doc = m_view.GetDocument();
    if (m_bShown || !g_bCollisionDetection || !doc) return;
    for (int i = 0; i < doc->m_elements.GetCount(); ++i) {
        auto* plant = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(i));
        if (plant && plant->m_nType == kTypePlant && plant->m_bActive && plant->FindCollision() == &element) {
            Show();
            return;
        }
    }
}

void CollisionMessage::Show() {
    if (m_bShown) return;
    // The flag is set before the message opens, so a check reached while it is up cannot open a
    // second one.
    m_bShown = true;
    m_view.EndPressForDialog();
    ui::ShowMessage(res::LoadString(kPlantMessage), wxString(), wxOK | wxICON_EXCLAMATION, &m_view);
}
