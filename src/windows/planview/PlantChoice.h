// The plant dialog as the plant tools open it: with the plan view's plant filters, its
// document, and the species the tool chose last time preselected.
#pragma once

#include "catalogue/PlantRecord.h"
#include "elements/CPointF.h"

class CVerdelView;

struct PlantChoice {
    PlantRecord plant;  // its seasonal-pictures flag is the dialog's choice
    unsigned count = 0;
};

// `title` is UTF-8. A row passes its ends in plan metres; the spray and single-plant tools
// pass none (`single`). False on Cancel; on OK `rememberedSpecies` is the chosen species.
bool ChoosePlant(CVerdelView& view, const char* title, bool single, int& rememberedSpecies, PlantChoice& choice,
                 const CPointF& rowStart = CPointF(), const CPointF& rowEnd = CPointF());
