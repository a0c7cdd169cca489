// The paths dialog's values in the per-user profile of the registry.
#pragma once

#include "controls/PathsProfile.h"

class CRegistryPathsProfile : public IPathsProfile {
public:
    std::optional<int> ReadShowOutro() override;
    bool Write(const PathsValues& values) override;
};
