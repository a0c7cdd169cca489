// What a drawing did, as CDrawingRecorder writes it down: the sequence of its drawing calls,
// each with the whole drawing state it was made in and the device pixels it can touch. Two
// records are equal exactly when the same calls were made in the same states, so a picture
// drawn from one is the picture of the other; where two records differ, ChangedArea says
// which pixels their pictures can differ in.
#pragma once

#include <wx/gdicmn.h>

#include <cstdint>
#include <string>
#include <vector>

class CDrawingRecord {
public:
    // A box for a call whose pixels cannot be bounded: every pixel.
    static wxRect Everywhere();

    // The state the following calls are made in, written down whole; the same state as the
    // last one is kept once.
    void SetState(const std::string& state);
    // A drawing call: its own arguments and a box (device pixels) of every pixel it can touch.
    void AddCall(const std::string& arguments, const wxRect& box);
    // A call whose picture the record does not determine was made.
    void SetUnrepeatable() { m_repeatable = false; }

    bool IsRepeatable() const { return m_repeatable; }
    bool IsEmpty() const { return m_calls.empty(); }
    size_t GetCallCount() const { return m_calls.size(); }
    bool operator==(const CDrawingRecord& other) const;
    bool operator!=(const CDrawingRecord& other) const { return !(*this == other); }

    // The pixels (device pixels, not clipped to any area) where the picture drawn from
    // `other` can differ from the one drawn from this record: the boxes of both records'
    // calls between their longest common beginning and end. Outside them every pixel is made
    // by the same calls in the same order in both pictures. Empty when the records are equal.
    wxRect ChangedArea(const CDrawingRecord& other) const;

private:
    struct Call {
        std::uint32_t state;  // in m_states
        std::uint32_t begin;  // of its arguments in m_arguments
        std::uint32_t size;
        wxRect box;
    };
    bool SameCall(size_t mine, const CDrawingRecord& other, size_t theirs) const;

    std::vector<std::string> m_states;
    std::string m_arguments;
    std::vector<Call> m_calls;
    bool m_repeatable = true;
};
