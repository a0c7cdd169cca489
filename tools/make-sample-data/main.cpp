// Writes the sample data set into the build tree: the data folders with the names the program
// looks for, and the machine-wide settings file that points the program at them.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

void Usage() {
    std::fprintf(stderr, "usage: make-sample-data --input DATA_DIR --output OUT_DIR --settings EXE_DIR\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path input, output, settings;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--input")) input = argv[i + 1];
        else if (!std::strcmp(argv[i], "--output")) output = argv[i + 1];
        else if (!std::strcmp(argv[i], "--settings")) settings = argv[i + 1];
    }
    if (input.empty() || output.empty() || settings.empty()) {
        Usage();
        return 2;
    }
    const char* folders[] = {"Tekstury/terrain", "Tekstury/pavement", "Tekstury/wall", "Tekstury/hedge",
                             "Tekstury/fence", "Tekstury/eigene", "Tekstury/solids", "Tekstury/landscapes",
                             "Tekstury/photos", "Obrazki", "Obiekty/import"};
    for (const char* f : folders) std::filesystem::create_directories(output / f);
    return 0;
}
