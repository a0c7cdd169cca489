// Everything the catalogue knows about one species, read from its line on demand. A plain value:
// the plan view, flower beds and dialogs keep copies of it.
#pragma once

#include <wx/string.h>

struct PlantRecord {
    int m_nId = 0;

    wxString m_strLatinName;
    wxString m_strPolishName;
    wxString m_strFrostHardiness;
    wxString m_strCountry;
    wxString m_strKind;
    wxString m_strGroup;
    wxString m_strClimateZone;
    wxString m_strHeightFrom;
    wxString m_strHeightTo;
    wxString m_strWidthRatio;
    wxString m_strWidthTo;
    wxString m_strGrowthVigour;
    wxString m_strLeafColour;
    wxString m_strLeafPhase;
    wxString m_strAutumnColour;
    wxString m_strFloweringTime;
    wxString m_strFlowerColour;
    wxString m_strRipeningTime;
    wxString m_strPerSquareMetreFrom;
    wxString m_strPerSquareMetreTo;
    wxString m_strPoisonous;
    wxString m_strScent;
    wxString m_strLight;
    wxString m_strMoisture;
    wxString m_strSoilStructure;
    wxString m_strPh;
    wxString m_strNutrients;
    wxString m_strTemperature;
    wxString m_strDescription;
    wxString m_strPictureName;
    wxString m_strSeasonPicturesName;
    wxString m_strColumn34;
    wxString m_strGoodNeighbours;
    wxString m_strBadNeighbours;
    wxString m_strGroundCover;

    float m_fWidth = 0.0f;   // metres
    float m_fHeight = 0.0f;  // metres
    float m_fPictureRatio = 0.0f;

    unsigned char m_bSeasonalPictures = 0;

    wxString m_strHabit;
};
