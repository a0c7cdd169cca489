// What the terrain's ground texture needs of a flower bed: its outline, its two ground
// pictures, and its outline in texture pixels, which the composition fills in and the bed's
// even-odd test reads. The flower bed implements it beside CPlanElement.
#pragma once

#include "document/EvenOddPolygon.h"
#include "elements/CPointF.h"

#include <wx/string.h>

#include <utility>

class CBedGround {
public:
    virtual ~CBedGround() = default;

    // Corners in metres from the plot centre; the last joins the first.
    virtual const CPointFArray& GetOutline() const = 0;
    // Picture names in the textures' "terrain" folder: every season but winter, and winter.
    virtual const wxString& GetGroundTexture() const = 0;
    virtual const wxString& GetWinterTexture() const = 0;

    void SetTexturePolygon(IntPolygon polygon) { m_texturePolygon = std::move(polygon); }
    const IntPolygon& GetTexturePolygon() const { return m_texturePolygon; }

    // The even-odd test of a texture pixel against the texture polygon; 0 while it is empty.
    int GridPolygonContains(int u, int v) const {
        return EvenOddContains(m_texturePolygon, u, v) ? 1 : 0;
    }

private:
    IntPolygon m_texturePolygon;
};
