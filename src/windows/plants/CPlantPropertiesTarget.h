// What the plant properties dialog needs of the placed plants it is opened for: their
// species, and their absolute height to show and to set.
#pragma once

class CPlantPropertiesTarget {
public:
    virtual ~CPlantPropertiesTarget() = default;

    virtual int SpeciesId() const = 0;
    virtual bool HasAbsoluteHeight() const = 0;
    virtual float AbsoluteHeight() const = 0;  // metres
    // Called once after OK, with what the dialog shows.
    virtual void SetAbsoluteHeight(bool absolute, float height) = 0;
};
