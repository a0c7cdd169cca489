// The steps of the sample data maker. Each step writes one kind of data into the output folder.
#pragma once

#include <filesystem>

struct SampleContext {
    std::filesystem::path input;     // the hand-written inputs (data/ in the source tree)
    std::filesystem::path output;    // the data folder the program will use as its app path
    std::filesystem::path settings;  // where the machine-wide settings files go (next to hortivo)
};

// Each returns false (after printing why) when it could not do its work.
bool MakeFolders(const SampleContext& ctx);
bool MakeCatalogue(const SampleContext& ctx);
bool MakePreviews(const SampleContext& ctx);
bool MakePlantPictures(const SampleContext& ctx);
bool MakeGroundTextures(const SampleContext& ctx);
bool MakeSkyPack(const SampleContext& ctx);
bool MakeGroundCover(const SampleContext& ctx);
bool MakeLandscape(const SampleContext& ctx);
bool MakeMachineSettings(const SampleContext& ctx);
