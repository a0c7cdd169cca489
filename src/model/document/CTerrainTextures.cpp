/*
 * Keeps a summer and a winter pair of texture names; m_bWinter must be set before SetTextures, or
 * the names land in the other season's pair.
 */
#include "document/CTerrainTextures.h"

void CTerrainTextures::SetTextures(const wxString& inner, const wxString& outer) {
    if (m_bWinter) {
        m_strWinterInner = inner;
        m_strWinterOuter = outer;
    } else {
        m_strSummerInner = inner;
        m_strSummerOuter = outer;
    }
}

void CTerrainTextures::ResetNames() {
    m_strSummerInner = "trawa01.jpg";
    m_strSummerOuter = "ziemia.jpg";
    m_strWinterInner = "snieg.jpg";
    m_strWinterOuter = "snieg.jpg";
    m_bWinter = false;
}
