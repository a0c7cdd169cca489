// Plants of the sample catalogue for the benchmarks: every species in turn, at random places of
// a square around the plot's centre and at growths from 20 to 99 %.
#pragma once

#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "elements/CElementList.h"
#include "elements/CPlanObject.h"

#include <random>

namespace bench {

inline void AddSamplePlants(CElementList& list, int count, float halfSide, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> along(-halfSide, halfSide);
    for (int i = 0; i < count; ++i) {
        PlantRecord record;
        g_plantCatalog.ReadRecordAt(i % g_plantCatalog.m_nCount, record);
        auto* plant = new CPlanObject;
        plant->SetType(kTypePlant);
        plant->InitFromPlant(record);
        plant->CreatePlant(record);
        plant->SetPosition(along(random), along(random));
        plant->SetGrowth(20 + i % 80);
        list.AddTail(plant);
    }
}

}  // namespace bench
