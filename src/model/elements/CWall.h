// A wall (type 7) or a hedge (type 9): a solid band of a height standing on its outline, one
// box per cross section, the outer side of every bend closed by a top triangle and a side face,
// and a cap at each end. Its foot follows the terrain, or lies level at the absolute height
// (the base's absolute-height flag and height). Wall and hedge differ only in their picture
// folder, plan brush and dialog title.
#pragma once

#include "elements/CBandElement.h"
#include "platform/rm/Vertex.h"

#include <vector>

class CWall : public CBandElement {
public:
    static constexpr float kTextureTile = 0.5f;
    // Heights and thicknesses the dialog accepts and a file's values are kept to.
    static constexpr float kMinSize = 0.01f;
    static constexpr float kMaxSize = 10.0f;

    CWall();
    // A wall (kTypeWall) or hedge (kTypeHedge) along `points`, with its outline; the caller
    // builds its mesh.
    CWall(int type, const CPointFArray& points, float thickness, float height, const wxString& texture);
    ~CWall() override;

    void Load(const std::vector<std::string>& lines, size_t& pos) override;
    void Save(std::vector<std::string>& lines) override;
    void Update3D() override;
    void Remove3D() override;

    bool Build3D(CVerdelDoc* doc) override;

    float GetThickness() const { return m_fWidth; }
    void SetThickness(float thickness) { m_fWidth = thickness; }
    float GetHeight() const { return m_fHeight; }
    void SetHeight(float height) { m_fHeight = height; }
    bool IsHedge() const { return m_nType != kTypeWall; }
    // The textures folder's subfolder of the element's pictures.
    wxString TextureFolder() const { return IsHedge() ? "hedge" : "wall"; }

    // SectionVertices: twelve per section, then eight for the two caps; JointVertices: nine per
    // bend triangle.

    // The reader of element blocks of kind 5.
    static void ReadBlock(ElementBlock& block);

protected:
    void StoreProperties(CElementState& state) const override;
    void RestoreProperties(const CElementState& state) override;
    int PlanBrush() const override { return IsHedge() ? 0 : 1; }

private:
    void Remove3DArrays();
    // A vertex at (x, z) on the foot or the top; Update3D gives it its height.
    void AddVertex(std::vector<rm::Vertex>& vertices, std::vector<bool>& top, CPointF p, bool atTop,
                   const rm::Vector& normal, float u, float v) const;

    float m_fHeight = 2.0f;
    // Which vertices of each set are on the top.
    std::vector<bool> m_sectionTop;
    std::vector<bool> m_jointTop;
};
