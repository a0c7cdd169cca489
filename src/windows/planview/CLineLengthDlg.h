// "Długość linii": the real length, in metres, of the line the line-length tool measured on the
// background picture. OK takes a length above 0 and up to 100000 only.
#pragma once

#include <wx/dialog.h>

class CLineLengthDlg : public wxDialog {
public:
    static constexpr int kLengthEdit = 1236;
    static constexpr float kMaxLength = 100000.0f;

    explicit CLineLengthDlg(wxWindow* parent);

    void SetLength(float metres);
    float GetLength() const { return m_fLength; }
    // A length the tool can scale by.
    static bool IsUsableLength(float metres) { return metres > 0.0f && metres <= kMaxLength; }

    bool TransferDataFromWindow() override;

private:
    float m_fLength = 0.0f;
};
