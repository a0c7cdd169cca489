/*
 * Creates the folder tree of the sample data below the output folder and gives up at the first
 * folder that fails.
 */
#include "SampleData.h"

#include <cstdio>
#include <system_error>

bool MakeFolders(const SampleContext& ctx) {
    const char* folders[] = {"Tekstury/terrain", "Tekstury/pavement", "Tekstury/wall",  "Tekstury/hedge",
                             "Tekstury/fence",   "Tekstury/eigene",   "Tekstury/solids", "Tekstury/landscapes",
                             "Tekstury/photos",  "Obrazki",           "Obiekty/import"};
    for (const char* f : folders) {
        std::error_code ec;
        // Missing parents are made too, so "Tekstury" needs no entry of its own, and a folder that
        // already exists is no error.
        std::filesystem::create_directories(ctx.output / f, ec);
        if (ec) {
            std::fprintf(stderr, "make-sample-data: cannot create %s: %s\n", (ctx.output / f).c_str(), ec.message().c_str());
            return false;
        }
    }
    return true;
}
