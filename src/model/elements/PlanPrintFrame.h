// What element drawing needs to know while a plan page goes to the printer: the offsets that
// move the plan onto the page (metres) and the line height of the page's text, which fixes the
// band that plants may be drawn in. The printing code fills it in for the pages it draws; the
// screen never sees it set.
#pragma once

struct PlanPrintFrame {
    bool printing = false;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int lineHeight = 0;
    int pageHeight = 0;  // printable height in device pixels

    // The band a plant's circle must lie in: top 5 lines down, bottom (9 H - 90 L) / 10.
    int BandTop() const { return 5 * lineHeight; }
    int BandBottom() const { return (9 * pageHeight - 90 * lineHeight) / 10; }
};

extern PlanPrintFrame g_planPrintFrame;
