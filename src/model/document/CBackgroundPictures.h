// The plan view's two background pictures (as loaded, and the copy scaled to the plan) as the
// undo stack reaches them. The plan view implements it and hands itself to the document.
#pragma once

#include <wx/string.h>

class CBackgroundPictures {
public:
    virtual ~CBackgroundPictures() = default;

    // Loads the picture from `path` and makes the working copy from it; false (both pictures
    // unchanged) when it does not load.
    virtual bool LoadBackgroundPicture(const wxString& path) = 0;
    // Empties both pictures.
    virtual void ClearBackgroundPictures() = 0;
};
