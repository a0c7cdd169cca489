/*
 * Moves the block's lines in once and, on each save, appends a copy without changing them.
 */
#include "elements/CKeptBlock.h"

#include <utility>

CKeptBlock::CKeptBlock(std::vector<std::string> lines, int kind, int type)
    : m_lines(std::move(lines)), m_nBlockKind(kind), m_nBlockType(type) {}

void CKeptBlock::Save(std::vector<std::string>& lines) { lines.insert(lines.end(), m_lines.begin(), m_lines.end()); }
