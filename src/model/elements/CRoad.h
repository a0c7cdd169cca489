// A road or path: a band of a pavement picture lying 0.1 m above the terrain, made of cross
// sections of about half a metre and of triangles that fill the outer side of every bend.
#pragma once

#include "elements/CBandElement.h"

#include <string>
#include <vector>

class CRoad : public CBandElement {
public:
    static constexpr float kTextureTile = 0.5f;  // metres of road per picture repeat
    static constexpr float kLift = 0.1f;

    CRoad();
    // A road of `width` along `points` (metres from the plot centre), with its outline; the
    // caller builds its mesh.
    CRoad(const CPointFArray& points, float width, const wxString& texture);
    ~CRoad() override;

    void Load(const std::vector<std::string>& lines, size_t& pos) override;
    void Save(std::vector<std::string>& lines) override;
    void Update3D() override;
    void Remove3D() override;

    bool Build3D(CVerdelDoc* doc) override;

    float GetWidth() const { return m_fWidth; }
    void SetWidth(float width) { m_fWidth = width; }

    // The reader of element blocks of kind 4.
    static void ReadBlock(ElementBlock& block);

protected:
    void StoreProperties(CElementState& state) const override;
    void RestoreProperties(const CElementState& state) override;
    int PlanBrush() const override { return 3; }
};
