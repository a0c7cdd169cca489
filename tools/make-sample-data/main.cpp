// Writes the sample data set into the build tree: the data folders with the names the program
// looks for, their contents, and the machine-wide settings file that points the program there.
#include "SampleData.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    SampleContext ctx;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--input")) ctx.input = argv[i + 1];
        else if (!std::strcmp(argv[i], "--output")) ctx.output = argv[i + 1];
        else if (!std::strcmp(argv[i], "--settings")) ctx.settings = argv[i + 1];
    }
    if (ctx.input.empty() || ctx.output.empty() || ctx.settings.empty()) {
        std::fprintf(stderr, "usage: make-sample-data --input DATA_DIR --output OUT_DIR --settings EXE_DIR\n");
        return 2;
    }
    using Step = bool (*)(const SampleContext&);
    const Step steps[] = {
        MakeFolders,
        MakeCatalogue,
        MakePreviews,
        MakePlantPictures,
        MakeGroundTextures,
        MakeSkyPack,
        MakeGroundCover,
        MakeLandscape,
        MakeMachineSettings,
    };
    for (Step step : steps)
        if (!step(ctx)) return 1;
    return 0;
}
