/*
 * Chooses small colour tables for blocks and matches colours to table entries by squared RGB
 * distance. Popularity and MedianCut both start from a histogram over a coarse colour cube whose
 * cells keep sums of the full 8-bit channels, so the colours they return are averages of real
 * pixels, most used first. PaletteFor picks the route: the block's own table, then the exact
 * colours if they fit, and otherwise MedianCut.
 */
#include "platform/imagecodec/Palette.h"

#include <algorithm>
#include <array>

namespace imagecodec {

namespace {

// One occupied cell of the 32 x 32 x 32 colour cube.
struct Cell {
    int key = 0;  // r5 << 10 | g5 << 5 | b5
    uint64_t count = 0;
    uint64_t r = 0, g = 0, b = 0;

    // Axis 0 is red, 1 green and 2 blue, each 0..31.
    int Axis(int a) const { return (key >> (10 - 5 * a)) & 31; }
    // Needs a count above 0. Adding half the count rounds to nearest: a sum of 17 over 2 pixels
    // gives 9.
    Rgb Mean() const {
        return {uint8_t((r + count / 2) / count), uint8_t((g + count / 2) / count),
                uint8_t((b + count / 2) / count)};
    }
};

bool Histogram(const Block& block, std::vector<Cell>& cells) {
    DibInfo info;
    // Blocks with a colour table are refused, so Popularity and MedianCut return false for them.
    if (!ReadInfo(block, info) || info.bitCount < 16) return false;
    std::vector<Cell> cube(32 * 32 * 32);
    for (int row = 0; row < info.height; ++row) {
        for (int x = 0; x < info.width; ++x) {
            const Rgb c = PixelColour(block, info, x, row);
            // Dropping three bits per channel picks the cell: (200, 100, 50) becomes 25, 12, 6 and
            // lands in 25 << 10 | 12 << 5 | 6 = 25990.
            Cell& cell = cube[(c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3)];
            ++cell.count;
            cell.r += c.r;
            cell.g += c.g;
            cell.b += c.b;
        }
    }
    cells.clear();
    for (size_t i = 0; i < cube.size(); ++i) {
        if (cube[i].count == 0) continue;
        cube[i].key = int(i);
        cells.push_back(cube[i]);
    }
    return true;
}

struct Box {
    std::vector<Cell> cells;
    uint64_t count = 0;

    bool CanSplit() const { return cells.size() > 1; }
    Rgb Mean() const {
        // Adding up the raw sums weights each cell by its pixels; averaging the cell means would
        // not.
        Cell sum;
        for (const Cell& c : cells) {
            sum.count += c.count;
            sum.r += c.r;
            sum.g += c.g;
            sum.b += c.b;
        }
        return sum.Mean();
    }
};

// Splits at the median of the longest side; both halves keep at least one cell.
std::pair<Box, Box> Split(Box box) {
    // On equal extents the earlier axis wins, red before green before blue.
    int longest = 0, extent = -1;
    for (int a = 0; a < 3; ++a) {
        const auto [lo, hi] = std::minmax_element(box.cells.begin(), box.cells.end(),
            [a](const Cell& x, const Cell& y) { return x.Axis(a) < y.Axis(a); });
        if (hi->Axis(a) - lo->Axis(a) > extent) {
            extent = hi->Axis(a) - lo->Axis(a);
            longest = a;
        }
    }
    std::stable_sort(box.cells.begin(), box.cells.end(),
        [longest](const Cell& x, const Cell& y) { return x.Axis(longest) < y.Axis(longest); });
    uint64_t running = 0;
    size_t cut = 1;
    // Cells counting 5, 1, 1, 1 are cut after the first, as 5 * 2 >= 8. With 1, 1, 1, 5 the loop
    // runs to 4 and the clamp below brings cut back to 3, leaving the last cell for the second
    // half.
    for (; cut < box.cells.size(); ++cut) {
        running += box.cells[cut - 1].count;
        if (running * 2 >= box.count) break;
    }
    cut = std::min(cut, box.cells.size() - 1);
    Box a, b;
    a.cells.assign(box.cells.begin(), box.cells.begin() + cut);
    b.cells.assign(box.cells.begin() + cut, box.cells.end());
    for (const Cell& c : a.cells) a.count += c.count;
    b.count = box.count - a.count;
    return {std::move(a), std::move(b)};
}

}  // namespace

bool Popularity(const Block& block, int count, std::vector<Rgb>& colours) {
    std::vector<Cell> cells;
    if (count <= 0 || !Histogram(block, cells)) return false;
    // Being stable, the sort leaves equally common cells in key order, so results are repeatable.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.count > b.count; });
    colours.clear();
    for (size_t i = 0; i < cells.size() && int(i) < count; ++i) colours.push_back(cells[i].Mean());
    return true;
}

bool MedianCut(const Block& block, int count, std::vector<Rgb>& colours) {
    std::vector<Cell> cells;
    if (count <= 0 || !Histogram(block, cells)) return false;
    std::vector<Box> boxes(1);
    boxes[0].cells = std::move(cells);
    for (const Cell& c : boxes[0].cells) boxes[0].count += c.count;
    while (int(boxes.size()) < count) {
        // The most populous box that can still be split.
        auto it = boxes.end();
        for (auto b = boxes.begin(); b != boxes.end(); ++b)
            if (b->CanSplit() && (it == boxes.end() || b->count > it->count)) it = b;
        // With no box left to split, the result has fewer than count colours.
        if (it == boxes.end()) break;
        // Split empties the box at it, and the first half must refill that slot before push_back,
        // which may reallocate and leave it dangling.
        auto halves = Split(std::move(*it));
        *it = std::move(halves.first);
        boxes.push_back(std::move(halves.second));
    }
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.count > b.count; });
    colours.clear();
    for (const Box& b : boxes)
        if (b.count > 0) colours.push_back(b.Mean());
    return true;
}

bool PaletteFor(const Block& block, int count, std::vector<Rgb>& colours) {
    DibInfo info;
    if (!ReadInfo(block, info)) return false;
    if (info.colours > 0) {
        colours.clear();
        for (int i = 0; i < info.colours && i < count; ++i) colours.push_back(TableEntry(block, i));
        return true;
    }
    std::vector<Rgb> exact;
    // Asking for one colour too many shows whether the cells fit: with count 256, a result of 257
    // rules out an exact table.
    if (!Popularity(block, count + 1, exact)) return false;
    // Popularity means are exact when every cell holds one colour; check before trusting them.
    bool allExact = int(exact.size()) <= count;
    for (int row = 0; allExact && row < info.height; ++row)
        for (int x = 0; allExact && x < info.width; ++x) {
            // Two colours can share a cell: equal numbers of reds 8 and 9 average to 9, so a pixel
            // with 8 fails here and MedianCut takes over.
            const Rgb c = PixelColour(block, info, x, row);
            allExact = exact[size_t(NearestColor(c, exact))] == c;
        }
    if (allExact) {
        colours = std::move(exact);
        return true;
    }
    return MedianCut(block, count, colours);
}

// An empty table also gives 0, so callers that index with the result must have at least one entry.
int NearestColor(Rgb c, const std::vector<Rgb>& table) {
    int best = 100000, bestIndex = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const int dr = c.r - table[i].r, dg = c.g - table[i].g, db = c.b - table[i].b;
        const int d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lower index on equal distances; a distance of 0 or 1
        // ends the scan at once.
        if (d < best) {
            best = d;
            bestIndex = int(i);
            if (d < 2) return bestIndex;
        }
    }
    return bestIndex;
}

}  // namespace imagecodec
