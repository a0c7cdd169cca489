/*
 * Turns a description of what lies under a click into a list of menu entries, working on plain
 * values alone. DesignMenu puts DesignTitle's text first, then adds the entries in display order
 * and leaves out those that do not apply to the target. FindLineNear stands apart from the menu:
 * it tells which line of a list has a point close to a given place.
 */
#include "planview/PlanContextMenu.h"

#include "elements/CPlanElement.h"

#include <cmath>

namespace ctxmenu {

namespace {

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// Plants, models and lamps fall outside these types, so their menu gets no texture entry.
bool HasTexture(int type) { return type == kTypeSolid || type == kTypeLandscape || type == kTypePhoto; }

}  // namespace

wxString DesignTitle(const Target& target) {
    if (!target.element) return U("Tryb projektowania");
    switch (target.kind) {
        case kKindObject:
            switch (target.type) {
                case kTypePlant: return target.plantName.empty() ? U("Roślina") : target.plantName;
                case kTypeModel: return U("Obiekt VRML");
                case kTypeSolid: return U("Obiekt standardowy");
                case kTypeLandscape: return U("Krajobraz");
                case kTypePhoto: return U("Zdjęcie");
                default: return U("Tryb projektowania");  // a lamp
            }
        case kKindFlowerBed: return U("Grządka");
        case kKindFence: return U("Płot");
        case kKindRoad: return U("Droga");
        default: return U("Mur");
    }
}

std::vector<Item> DesignMenu(const Target& target) {
    std::vector<Item> items;
    auto add = [&items](const char* text, int command) { items.push_back({0, U(text), command}); };
    auto separator = [&items] { items.push_back({kSeparatorFlags, wxString(), kNone}); };

    items.push_back({kTitleFlags, DesignTitle(target), kNone});
    separator();
    add("Powiększ", kZoomIn);
    add("Pomniejsz", kZoomOut);
    add("Pokaż wszystko", kShowAll);
    if (target.element) {
        separator();
        add("Na wierzch", kBringToFront);
        add("Pod spód", kSendToBack);
    }
    separator();
    add("Przełącz do trybu edycji wysokości", kHeightEditor);
    add("Etykieta", kAddLabel);
    if (target.label) add("Usuń etykietę", kDeleteLabel);
    if (target.element && target.kind == kKindObject && HasTexture(target.type)) add("Wybór tekstury", kTexture);
    // The element's own commands and the clipboard, set apart whether or not the element is
    // locked.
    separator();
    // A lock withholds the entries for properties, deletion and bed rotation; toggling the lock
    // and copying a bed stay available.
    if (target.element) {
        if (!target.locked) add("Właściwości", kProperties);
        add(target.locked ? "Odblokuj" : "Zablokuj", kLock);
        if (!target.locked) add("Usuń", kDelete);
        if (target.kind == kKindFlowerBed) {
            if (!target.locked) add("Obróć", kRotateBed);
            add("Kopiuj", kCopyBed);
        }
    }
    // Pasting needs no element under the click, so it is offered over empty ground too.
    add("Wklej", kPasteBed);
    if (target.guideLine) {
        add("Usuń linię pomocniczą", kDeleteGuideLine);
        add("Usuń wszystkie linie pomocnicze", kDeleteAllGuideLines);
    }
    if (target.dimensionLine) {
        add("Usuń linię wymiarową", kDeleteDimensionLine);
        add("Usuń wszystkie linie wymiarowe", kDeleteAllDimensionLines);
    }
    return items;
}

// Only stored points count, not the stretch between them, and the tolerance is a box: with 0.5, a
// point 0.5 away on both axes still hits, though it is about 0.71 off.
int FindLineNear(const CLineArray& lines, float x, float y, float tolerance) {
    for (size_t i = 0; i < lines.size(); ++i)
        for (const CLinePoint& p : lines[i])
            if (std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance) return static_cast<int>(i);
    return -1;
}

}  // namespace ctxmenu
