// Small catalogues made in code: one line per species, 40 columns, the columns a test cares
// about given by number (1-based), the rest empty.
#pragma once

#include "catalogue/CatalogueScramble.h"

#include <map>
#include <string>

namespace catalogue_fixture {

inline std::string Line(int id, std::map<int, std::string> columns = {}, const char* end = "\r\n") {
    columns.try_emplace(1, std::to_string(id));
    columns.try_emplace(2, "Latin " + std::to_string(id));
    columns.try_emplace(3, "Polish " + std::to_string(id));
    std::string line;
    for (int column = 1; column <= 40; ++column) {
        if (column > 1) line += '\t';
        line += columns[column];
    }
    return line + end;
}

inline std::string Scrambled(std::string plain) {
    catalogue::Scramble(plain);
    return plain;
}

}  // namespace catalogue_fixture
