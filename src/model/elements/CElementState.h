// One undo item: what an element (or a label, or a document setting) was before an edit.
// Elements fill it in GetState and restore themselves from it in SetState, with the undo kind
// as the aspect; each aspect uses only some of the fields.
#pragma once

#include "elements/CPointF.h"

#include <wx/string.h>

#include <vector>

class CElementState {
public:
    // The id of the element or label the state belongs to (0: none). Only the id is kept, so an
    // item never points at an object that has gone; the undo stack finds the owner by id.
    int m_nOwnerId = 0;

    float m_position[3] = {0.0f, 0.0f, 0.0f};
    float m_direction[3] = {0.0f, 0.0f, 0.0f};
    float m_size[3] = {0.0f, 0.0f, 0.0f};

    int m_nVertex = -1;      // index of a moved polyline vertex
    CPointF m_vertexPoint;   // its old coordinates; a flower bed's reference point
    CPointF m_secondPoint;   // a flower bed's drag end point
    CPointFArray m_points;   // a whole outline or point list
    // A flower bed's plants in list order (its rotation, and the deletion of a bed of single
    // plants): positions and species.
    CPointFArray m_plantPoints;
    std::vector<int> m_plantSpecies;

    wxString m_strText;      // texture, label text, first terrain texture, background file
    wxString m_strText2;     // second terrain texture
    int m_nValue = 0;        // species, growth, sky id, month, background operation
    int m_nFlag = 0;
    bool m_bSeasonal = false;  // a flower bed's species shows seasonal pictures
    float m_fValueA = 0.0f;  // elevation, absolute height, spacing, label x, background scale
    float m_fValueB = 0.0f;  // absolute height, grid angle, label y
    float m_fValueC = 0.0f;  // a lamp's light attenuation (its colour is m_nValue)
};
