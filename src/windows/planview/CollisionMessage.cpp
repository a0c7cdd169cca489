#include "planview/CollisionMessage.h"

#include "elements/CPlanObject.h"
#include "planview/CToolPalette.h"
#include "planview/CVerdelView.h"
#include "platform/ui/MessageBox.h"
#include "resources/Strings.h"

void CollisionMessage::CheckPlant(CPlanObject& plant) {
    if (m_bShown || !g_bCollisionDetection) return;
    if (plant.FindCollision()) Show();
}

void CollisionMessage::Show() {
    if (m_bShown) return;
    m_bShown = true;
    m_view.EndPressForDialog();
    ui::ShowMessage(res::LoadString(kPlantMessage), wxString(), wxOK | wxICON_EXCLAMATION, &m_view);
}
