// Turns a VRML model file into a model element's 3D parts: one mesh per shape, a group per
// colour, with the shape's material colour or picture, gathered in the element's mesh builder
// and centred on its frame; a lamp's spotlight; the footprint outline; the box and the size.
//
// A damaged model is refused as a whole (false, the element without any of it): a face that
// names a point the shape does not have, a point that is not a number, a model without a
// single triangle, or a picture that cannot be loaded. Pictures are looked up, ignoring case,
// only inside the model's own folder: a url that is absolute or climbs out with ".." names no
// picture.
#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

#include <wx/gdicmn.h>

class CPlanObject;
struct CVrmlShape;
namespace rm {
class MeshBuilder;
}

class CModelLoader {
public:
    // `fileName` (any case) in `folder`, into `element` (the installed model loader of
    // CPlanObject).
    static bool Load(CPlanObject& element, const wxString& folder, const wxString& fileName);

private:
    CModelLoader(CPlanObject& element, const wxString& folder);

    bool Read(const wxString& fileName);
    bool AddShape(const CVrmlShape& shape);
    void AddLamp(float lightHeight);
    void Discard();

    CPlanObject& m_element;
    wxString m_folder;
    std::shared_ptr<rm::MeshBuilder> m_builder;
    std::vector<wxPoint> m_footprint;  // millimetres, three per triangle
};
