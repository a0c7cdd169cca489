// A plant of a catalogue record, set up, placed and grown as the placing tools do it.
#pragma once

#include "catalogue/PlantRecord.h"
#include "elements/CPlanObject.h"

namespace testing_support {

inline CPlanObject* NewPlant(const PlantRecord& record, float x, float z, int growth) {
    auto* plant = new CPlanObject;
    plant->SetType(kTypePlant);
    plant->InitFromPlant(record);
    plant->CreatePlant(record);
    plant->SetPosition(x, z);
    plant->SetGrowth(growth);
    return plant;
}

}  // namespace testing_support
