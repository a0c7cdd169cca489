// The shipped catalogue "baza.dat" is the plain catalogue with every byte combined by
// exclusive-or with one constant. The program and the sample data maker share this header so
// that the data they make and read always agree.
#pragma once

#include <string>

namespace catalogue {

constexpr unsigned char kScrambleKey = 0xA7;

// Scrambling and unscrambling are the same operation.
inline void Scramble(std::string& bytes) {
    for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ kScrambleKey);
}

}  // namespace catalogue
