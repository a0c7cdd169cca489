#include "document/CPlanLabel.h"

namespace {
int g_nNextLabelId = 1;
}

CPlanLabel::CPlanLabel(CVerdelDoc* doc, int id) : m_pDoc(doc), m_nId(id > 0 ? id : g_nNextLabelId++) {
    if (m_nId >= g_nNextLabelId) g_nNextLabelId = m_nId + 1;
}

void CPlanLabel::SetPosition(float x, float y) {
    m_fX = x;
    m_fY = y;
}

bool CPlanLabel::HitTest(float x, float y) const {
    return m_fX < x && x < m_fRight && m_fBottom < y && y < m_fY;
}
