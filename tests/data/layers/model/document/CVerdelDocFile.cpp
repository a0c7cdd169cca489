// The one include against the direction: the model reaching up into the plan view.
#include "document/CVerdelDoc.h"

#include "planview/CVerdelView.h"
