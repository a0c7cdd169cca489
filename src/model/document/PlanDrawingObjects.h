// The pens, brushes and font shared by all plan drawing, in a screen set or a printer set.
// pens: 0 black, 1 grey, 2 brown, 3 red, 4 blue, 5 green; brushes: 0 hedge pattern, 1 wall
// pattern, 2 white, 3 road pattern, 4 yellow, 5 brown cross hatch, 6 green diagonal hatch,
// 7 red (not made for the printer: drawing code skips a brush that is not Ok()).
#pragma once

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/pen.h>

constexpr int kPlanPenCount = 6;
constexpr int kPlanBrushCount = 8;

extern wxPen g_planPens[kPlanPenCount];
extern wxBrush g_planBrushes[kPlanBrushCount];
extern wxFont g_planFont;

// Printer pens are about 0.2 mm wide, at least one dot.
int PlanPrinterPenWidth(int dpiX, int dpiY);
// The printer font's height as the original system gave it: negative, an 8-point em height in
// printer dots.
int PlanPrinterFontHeight(int dpiY);

// Each first drops the objects of the other set.
void CreateScreenPlanObjects();
void CreatePrinterPlanObjects(int dpiX, int dpiY);
void DeletePlanObjects();
