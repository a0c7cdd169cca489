// The fly-through's film: frames taken from the 3D view, written at 20 frames per second with
// the compression the user chose. The film is put in place only by a successful Close;
// destroying a writer that was not closed leaves no file.
#pragma once

#include "platform/avi/AviWriter.h"
#include "platform/avi/FrameEncoder.h"

#include <wx/image.h>
#include <wx/string.h>

#include <vector>

class CAviWriter {
public:
    // Width and height -1: taken from the first frame.
    CAviWriter(const wxString& fileName, int width, int height, const avi::Compression& compression);

    // False when the writer already failed. A frame of another size than the first is scaled
    // to it.
    bool AddFrame(const wxImage& frame);
    // The film completed and in place; false (and no file) when anything failed before or now.
    bool Close();
    // The film abandoned: nothing is left behind.
    void Discard();

    bool IsOK() const { return m_bOK; }
    int GetFrameCount() const { return m_nFrameCount; }
    const wxString& GetFileName() const { return m_strFileName; }
    // What went wrong, for the log.
    const std::string& GetError() const { return m_film.Error(); }

private:
    wxString m_strFileName;
    int m_nWidth;
    int m_nHeight;
    avi::Compression m_compression;
    avi::AviWriter m_film;
    std::vector<unsigned char> m_frameBytes;
    wxImage m_scaled;  // the last frame that had to be scaled
    int m_nFrameCount = 0;
    bool m_bOK = true;
};
