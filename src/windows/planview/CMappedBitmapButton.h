// A picture button whose bitmap is one strip of four pictures side by side: normal, pressed,
// focused, disabled. The strip's grey button colours are replaced by the system's, again
// whenever the system's colours change.
#pragma once

#include <wx/bmpbuttn.h>

#include <array>

class CMappedBitmapButton : public wxBitmapButton {
public:
    CMappedBitmapButton() = default;

    // Makes the button `id` in `parent` at `pos` with the strip `bitmapId`, sized to its
    // pictures. False when the button cannot be made or the strip not loaded.
    bool AutoLoad(int id, wxWindow* parent, int bitmapId, const wxPoint& pos = wxDefaultPosition);
    // The strip `bitmapId` into the four pictures. False (the pictures kept) when it does not
    // load or is narrower than four pixels.
    bool LoadBitmaps(int bitmapId);
    // The button takes the size of its first picture.
    void SizeToContent();

    int GetBitmapId() const { return m_nBitmapId; }
    // The picture a state shows: 1 pressed, else 2 focused, else 3 disabled, else 0.
    static int PictureFor(bool pressed, bool focused, bool disabled);

private:
    void OnSysColourChanged(wxSysColourChangedEvent& event);

    int m_nBitmapId = -1;
    std::array<wxBitmap, 4> m_pictures;
};
