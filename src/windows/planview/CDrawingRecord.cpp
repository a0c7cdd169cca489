/*
 * Stores drawing calls as bytes and compares two such sequences. Each call points to a slice of
 * one shared argument string and to a state kept once per run of equal states; comparison goes by
 * contents, so the indices of two records need not agree.
 */
#include "planview/CDrawingRecord.h"

#include <algorithm>
#include <cstring>

wxRect CDrawingRecord::Everywhere() {
    // The far edge, 2^28 - 1, still fits an int, so unions with this box do not overflow.
    constexpr int kFar = 1 << 28;
    return wxRect(-kFar, -kFar, 2 * kFar, 2 * kFar);
}

void CDrawingRecord::SetState(const std::string& state) {
    if (m_states.empty() || m_states.back() != state) m_states.push_back(state);
}

void CDrawingRecord::AddCall(const std::string& arguments, const wxRect& box) {
    // A call before any SetState gets an empty state, which keeps size() - 1 valid.
    if (m_states.empty()) m_states.emplace_back();
    m_calls.push_back({static_cast<std::uint32_t>(m_states.size() - 1), static_cast<std::uint32_t>(m_arguments.size()),
                       static_cast<std::uint32_t>(arguments.size()), box});
    m_arguments += arguments;
}

bool CDrawingRecord::SameCall(size_t mine, const CDrawingRecord& other, size_t theirs) const {
    const Call& a = m_calls[mine];
    const Call& b = other.m_calls[theirs];
    return a.size == b.size &&
           std::memcmp(m_arguments.data() + a.begin, other.m_arguments.data() + b.begin, a.size) == 0 &&
           m_states[a.state] == other.m_states[b.state];
}

bool CDrawingRecord::operator==(const CDrawingRecord& other) const {
    if (m_repeatable != other.m_repeatable || m_calls.size() != other.m_calls.size()) return false;
    for (size_t i = 0; i < m_calls.size(); ++i)
        if (!SameCall(i, other, i)) return false;
    return true;
}

wxRect CDrawingRecord::ChangedArea(const CDrawingRecord& other) const {
    const size_t mine = m_calls.size(), theirs = other.m_calls.size();
    size_t prefix = 0;
    while (prefix < mine && prefix < theirs && SameCall(prefix, other, prefix)) ++prefix;
    size_t suffix = 0;
    // The suffix may not reach into the prefix: for A A against A A A the prefix is 2, the suffix
    // 0, and just the third call's box is returned.
    while (suffix < mine - prefix && suffix < theirs - prefix &&
           SameCall(mine - 1 - suffix, other, theirs - 1 - suffix))
        ++suffix;
    wxRect changed;
    for (size_t i = prefix; i < mine - suffix; ++i) changed.Union(m_calls[i].box);
    for (size_t i = prefix; i < theirs - suffix; ++i) changed.Union(other.m_calls[i].box);
    return changed;
}
