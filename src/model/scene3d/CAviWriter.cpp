/*
 * Feeds images one by one through the encoder into a film file. The first good frame fixes the
 * size, if none was given, and opens the film; Close finishes it. A failure clears m_bOK for good,
 * and every later AddFrame or Close then returns false.
 */
#include "scene3d/CAviWriter.h"

#include "scene3d/CCameraPath.h"

#include <wx/image.h>

CAviWriter::CAviWriter(const wxString& fileName, int width, int height, const avi::Compression& compression)
    : m_strFileName(fileName), m_nWidth(width), m_nHeight(height), m_compression(compression) {}

bool CAviWriter::AddFrame(const wxImage& frame) {
    if (!m_bOK) return false;
    if (!frame.IsOk()) return m_bOK = false;
    // The size has to be settled before the film opens, because the stream format carries it.
    if (m_nWidth == -1 && m_nHeight == -1) {
        m_nWidth = frame.GetWidth();
        m_nHeight = frame.GetHeight();
    }
    // The view was resized during the flight: the film keeps its first size.
    const wxImage& picture = frame.GetWidth() == m_nWidth && frame.GetHeight() == m_nHeight
                                 ? frame
                                 : (m_scaled = frame.Scale(m_nWidth, m_nHeight, wxIMAGE_QUALITY_BILINEAR));
    if (m_nFrameCount == 0 && !m_film.IsOpen()) {
        const avi::StreamFormat format{m_nWidth, m_nHeight, CCameraPath::kFramesPerSecond, m_compression.codec};
        if (!m_film.Open(std::filesystem::path(m_strFileName.utf8_string()), format)) return m_bOK = false;
    }
    // Encoding reuses m_frameBytes from frame to frame. If either step fails, the film is
    // abandoned at once, without waiting for Close.
    if (!avi::EncodeFrame(picture, m_compression, m_frameBytes) || !m_film.WriteFrame(m_frameBytes.data(), m_frameBytes.size())) {
        m_film.Discard();
        return m_bOK = false;
    }
    ++m_nFrameCount;
    return true;
}

bool CAviWriter::Close() {
    // A film without a frame was never started: there is nothing to show.
    if (!m_bOK || !m_film.IsOpen()) {
        m_film.Discard();
        return m_bOK = false;
    }
    // The final write can fail too, so its result becomes the writer's state.
    return m_bOK = m_film.Close();
}

void CAviWriter::Discard() { m_film.Discard(); }
