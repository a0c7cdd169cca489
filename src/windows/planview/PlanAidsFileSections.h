// The plan aids' blocks of the project file: the project reader and writer call back here for
// the dimension lines and the guide lines, and the guide lines' crossings follow every read.
// The plan view connects its aids while it lives.
#pragma once

class CPlanAids;

void ConnectPlanLineSections(CPlanAids& aids);
void DisconnectPlanLineSections();
