/*
 * Builds the panel of plan tools and keeps its controls in line with the plan view. The working
 * controls are entered by id in one map and report to Click, which changes a flag, starts a tool,
 * opens a dialog or sends a menu command to the view. Click then calls UpdateButtons, which reads
 * the view and the document again, so a switch shows the state reached and not merely the press.
 * Roads, fences, walls and hedges are described in a dialog first and become the global element
 * under construction before their tool starts.
 */
#include "planview/CToolPalette.h"

#include "controls/CFlatIconButton.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CFence.h"
#include "elements/CPlanObject.h"
#include "elements/CRoad.h"
#include "elements/CWall.h"
#include "planview/CCoordinatesBar.h"
#include "planview/CFenceDlg.h"
#include "planview/CRoadDlg.h"
#include "planview/CVerdelView.h"
#include "planview/CWallDlg.h"
#include "planview/HardscapeTool.h"
#include "planview/PaletteEnabling.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/PaletteIcons.h"
#include "resources/Strings.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/CSeasonsDlg.h"
#include "view3d/SeasonPreview.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

namespace {

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

constexpr int kButtonSize = 24;
constexpr int kIconSize = 20;
constexpr int kToggleIconSize = 16;

// An id whose string is empty leaves the window without a tooltip.
void SetTip(wxWindow* window, int id) {
    const wxString tip = res::LoadString(id);
    if (!tip.empty()) window->SetToolTip(tip);
}

}  // namespace

CToolPalette::CToolPalette(wxWindow* parent, CVerdelView& view) : wxPanel(parent, wxID_ANY), m_view(view) {
    // The controls come before UpdateButtons, which goes through the map filled here.
    BuildControls();
    m_view.SetToolPalette(this);
    UpdateButtons();
}

// The view's weak reference forgets the palette by itself; the view may be gone already.
CToolPalette::~CToolPalette() = default;

CFlatIconButton* CToolPalette::AddFlatButton(wxWindow* parent, wxSizer* sizer, int id, int icon) {
    auto* button = new CFlatIconButton(parent, id, wxString(), wxDefaultPosition, wxSize(kButtonSize, kButtonSize));
    button->SetShowText(false);
    button->SetIcon(res::PaletteIcon(icon, kIconSize));
    SetTip(button, id);
    // The id is captured by value because the handler runs long after this call has returned.
    button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { Click(id); });
    sizer->Add(button, 0, wxALL, 1);
    // The map is for lookup only: the button belongs to its parent window, which deletes it.
    m_controls[id] = button;
    return button;
}

wxBitmapToggleButton* CToolPalette::AddToggle(wxWindow* parent, wxSizer* sizer, int id, int icon) {
    auto* button = new wxBitmapToggleButton(parent, id, res::PaletteIcon(icon, kToggleIconSize), wxDefaultPosition,
                                            wxSize(kButtonSize, kButtonSize));
    SetTip(button, id);
    // The native button has already flipped itself when this event arrives. UpdateButtons then
    // sets it from the view, so a mode change that did not take place also lets the button spring
    // back.
    button->Bind(wxEVT_TOGGLEBUTTON, [this, id](wxCommandEvent&) { Click(id); });
    sizer->Add(button, 0, wxALL, 1);
    m_controls[id] = button;
    return button;
}

void CToolPalette::BuildControls() {
    auto* frame = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString());
    // The frame gets its id but no entry in m_controls, so GetControl(kFrame) returns null.
    frame->GetStaticBox()->SetId(kFrame);
    // Controls inside a static box are made as children of the box itself, not of the panel, as
    // wxWidgets advises for static box sizers.
    wxWindow* outer = frame->GetStaticBox();
    auto* left = new wxBoxSizer(wxVERTICAL);

    auto* plants = new wxStaticBoxSizer(wxVERTICAL, outer, U("Rośliny"));
    wxWindow* plantBox = plants->GetStaticBox();
    auto* plantRow = new wxBoxSizer(wxHORIZONTAL);
    AddFlatButton(plantBox, plantRow, kFlowerBed, 204);
    AddFlatButton(plantBox, plantRow, kPlantRow, 231);
    AddFlatButton(plantBox, plantRow, kSinglePlants, 234);
    AddFlatButton(plantBox, plantRow, kHedge, 239);
    AddFlatButton(plantBox, plantRow, kSpray, 232);
    plants->Add(plantRow);
    auto* collision = new wxCheckBox(plantBox, kCollisionDetection, U("Wykrywanie kolizji"));
    collision->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Click(kCollisionDetection); });
    m_controls[kCollisionDetection] = collision;
    plants->Add(collision, 0, wxALL, 1);
    left->Add(plants, 0, wxEXPAND);

    auto* objects = new wxStaticBoxSizer(wxHORIZONTAL, outer, U("Obiekty"));
    wxWindow* objectBox = objects->GetStaticBox();
    AddFlatButton(objectBox, objects, kRoad, 203);
    AddFlatButton(objectBox, objects, kFence, 205);
    AddFlatButton(objectBox, objects, kWall, 237);
    AddFlatButton(objectBox, objects, kObjectLibrary, 187);
    left->Add(objects, 0, wxEXPAND);

    auto* viewBox = new wxStaticBoxSizer(wxVERTICAL, outer, U("Widok"));
    wxWindow* viewParent = viewBox->GetStaticBox();
    auto* modes = new wxBoxSizer(wxHORIZONTAL);
    AddToggle(viewParent, modes, kFullScreen3D, 196);
    AddToggle(viewParent, modes, kHeightEditor, 194);
    AddToggle(viewParent, modes, kDesignMode, 195);
    AddToggle(viewParent, modes, kHideElements, 321);
    viewBox->Add(modes);
    auto* zoom = new wxBoxSizer(wxHORIZONTAL);
    AddFlatButton(viewParent, zoom, kZoomIn, 216);
    AddFlatButton(viewParent, zoom, kZoomOut, 217);
    AddFlatButton(viewParent, zoom, kShowAll, 215);
    AddFlatButton(viewParent, zoom, kLineLength, 375);
    viewBox->Add(zoom);
    for (const auto& [id, label] : {std::pair{kContourLines, "Poziomice"}, std::pair{kBackgroundFoil, "Folia"}}) {
        auto* check = new wxCheckBox(viewParent, id, U(label));
        // The init capture copies the id under its own name, because C++17 does not let a lambda
        // capture a structured binding directly.
        check->Bind(wxEVT_CHECKBOX, [this, id = id](wxCommandEvent&) { Click(id); });
        m_controls[id] = check;
        viewBox->Add(check, 0, wxALL, 1);
    }
    left->Add(viewBox, 0, wxEXPAND);
    frame->Add(left);

    auto* right = new wxStaticBoxSizer(wxVERTICAL, outer, wxString());
    wxWindow* rightBox = right->GetStaticBox();
    // This icon is only a start value: UpdateButtons picks the icon and the tooltip from the
    // view's flag before the constructor ends.
    AddFlatButton(rightBox, right, kSeasonalFilter, kSeasonalIconOn);
    AddFlatButton(rightBox, right, kSeason, 306);
    AddFlatButton(rightBox, right, kGrowth, 206);
    AddFlatButton(rightBox, right, kGroupSelection, 233);
    AddFlatButton(rightBox, right, kUndo, 240);
    frame->Add(right, 0, wxLEFT, 2);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(frame, 0, wxALL, 1);
    // The size is fitted before the hidden controls are made. They join no sizer, so they take no
    // room in the layout.
    SetSizerAndFit(top);
    AddHiddenControls();
}

void CToolPalette::AddHiddenControls() {
    // File buttons and a push button that the panel keeps hidden, and the native-plants switch,
    // which stays disabled: the native filter has no control of its own.
    for (const auto& [id, label] : {std::pair{kNewProject, "Nowy"}, std::pair{kOpenProject, "Otwórz"},
                                    std::pair{kSaveProject, "Zapisz"}}) {
        auto* button = new CFlatIconButton(this, id, U(label));
        button->Hide();
        // These buttons get no handler. Being in the map, they are still found by GetControl and
        // pass through the enabling loop of UpdateButtons.
        m_controls[id] = button;
    }
    auto* push = new wxButton(this, kHiddenButton, wxString());
    push->Hide();
    m_controls[kHiddenButton] = push;
    auto* native = new CFlatIconButton(this, kNativePlants, wxString(), wxDefaultPosition, wxSize(kButtonSize, kButtonSize));
    SetTip(native, kNativePlants);
    native->Disable();
    native->Hide();
    m_controls[kNativePlants] = native;
}

wxWindow* CToolPalette::GetControl(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

int CToolPalette::GetButtonAreaHeight() const { return GetBestSize().y; }

// Copies the state of the view and the document into the controls and changes neither of them. It
// runs at construction and after a handled click, and code that changes a mode elsewhere has to
// call it too, or the switches show the old state.
void CToolPalette::UpdateButtons() {
    palette::PlanState state;
    state.fullScreen3D = m_view.m_bFullScreen3D;
    state.designMode = m_view.m_nMode == 1;
    state.backgroundShown = m_view.m_nBackgroundShown != 0;
    state.backgroundLoaded = m_view.HasBackgroundPicture();
    const CVerdelDoc* doc = m_view.GetDocument();
    // Without a document there is nothing to undo, so undo counts as empty.
    state.undoEmpty = !doc || doc->m_undo.IsEmpty();
    for (const auto& [id, control] : m_controls) control->Enable(palette::IsEnabled(id, state));
    // Coordinates can be typed only in design mode outside the full-screen 3D view. While a
    // project set-up is pending the bar is left as it is.
    if (CCoordinatesBar* bar = m_view.GetCoordinatesBar(); bar && !m_view.IsSetupPending())
        bar->EnableCoordinateFields(state.designMode && !state.fullScreen3D);

    // The switches show what the plan view holds.
    const auto toggle = [this](int id, bool on) {
        // SetValue sends no toggle event, so setting a switch here does not lead back into Click.
        // The cast gives null for an id that is not in the map, and the call is then skipped.
        if (auto* b = dynamic_cast<wxBitmapToggleButton*>(GetControl(id))) b->SetValue(on);
    };
    // The two mode switches show one value from opposite sides, so exactly one is down. Clicking
    // the one that is already down releases it for a moment, and this presses it again unless the
    // mode changed.
    toggle(kHeightEditor, !state.designMode);
    toggle(kDesignMode, state.designMode);
    toggle(kFullScreen3D, state.fullScreen3D);
    toggle(kHideElements, !m_view.m_bElementsShown);
    const auto check = [this](int id, bool on) {
        if (auto* c = dynamic_cast<wxCheckBox*>(GetControl(id))) c->SetValue(on);
    };
    check(kContourLines, m_view.m_bContourLinesShown);
    check(kCollisionDetection, g_bCollisionDetection);
    check(kBackgroundFoil, state.backgroundShown);
    // The button names the plant list in force; a project set-up offers every plant again.
    if (auto* filter = dynamic_cast<CFlatIconButton*>(GetControl(kSeasonalFilter))) {
        const bool onlySeasonal = m_view.m_bSeasonalPicturesOnly;
        filter->SetIcon(res::PaletteIcon(onlySeasonal ? kSeasonalIconOff : kSeasonalIconOn, kIconSize));
        filter->SetToolTip(onlySeasonal ? U("Tekstury do pór roku") : U("Wszystkie tekstury"));
    }
}

void CToolPalette::CancelUnfinishedLines() {
    CPlanAids& aids = m_view.m_planAids;
    if (aids.m_nLineTool == kNoLineTool) return;
    // Both calls are made before their results are combined. Written inside the condition, a true
    // first result would skip the second call and leave its line unfinished.
    const bool dimension = aids.CancelUnfinishedDimensionLine();
    const bool guide = aids.CancelUnfinishedGuideLine();
    aids.m_nLineTool = kNoLineTool;
    // A repaint is needed only when a half-placed line was really taken away.
    if (dimension || guide) m_view.Refresh();
}

// The event is processed at once and not queued, so when this returns the command has run and
// Click can read the new state for the buttons.
void CToolPalette::SendCommand(int commandId) {
    wxCommandEvent command(wxEVT_MENU, commandId);
    command.SetEventObject(this);
    // Unhandled by the plan view, the command goes on to the main window.
    m_view.ProcessWindowEvent(command);
}

void CToolPalette::Click(int id) {
    if (!m_view.GetDocument()) return;
    // A control that is missing or is no check box counts as unchecked.
    const auto checked = [this](int control) {
        auto* c = dynamic_cast<wxCheckBox*>(GetControl(control));
        return c && c->GetValue();
    };
    switch (id) {
        case kFlowerBed: CancelUnfinishedLines(); m_view.StartFlowerBedTool(); break;
        case kPlantRow: CancelUnfinishedLines(); m_view.StartPlantRowTool(); break;
        case kSinglePlants: CancelUnfinishedLines(); m_view.StartSinglePlantTool(); break;
        case kSpray: CancelUnfinishedLines(); m_view.StartSprayTool(); break;
        case kGroupSelection: CancelUnfinishedLines(); m_view.StartGroupSelectionTool(); break;
        // The hardscape cases do not cancel lines here: StartHardscape does it after OK, so
        // cancelling the dialog leaves a half-placed line alone.
        case kHedge: OnWall(true); break;
        case kWall: OnWall(false); break;
        case kRoad: OnRoad(); break;
        case kFence: OnFence(); break;
        // Collision detection is a global flag and not a member of the view, so it is the same for
        // all code that reads it.
        case kCollisionDetection: g_bCollisionDetection = checked(kCollisionDetection); break;
        case kObjectLibrary: m_view.OpenObjectLibrary(false, wxString()); break;
        case kFullScreen3D: CancelUnfinishedLines(); SendCommand(ids::ID_MODE_FULLSCREEN_3D); break;
        case kHeightEditor: CancelUnfinishedLines(); SendCommand(ids::ID_MODE_HEIGHT_EDITOR); break;
        case kDesignMode: CancelUnfinishedLines(); SendCommand(ids::ID_MODE_DESIGN); break;
        case kContourLines:
            // The check box has already changed when its event arrives, so its new value is copied
            // and not inverted.
            m_view.m_bContourLinesShown = checked(kContourLines);
            CancelUnfinishedLines();
            m_view.Refresh();
            break;
        case kZoomIn: CancelUnfinishedLines(); SendCommand(ids::ID_VIEW_ZOOM_IN); break;
        case kZoomOut: CancelUnfinishedLines(); SendCommand(ids::ID_VIEW_ZOOM_OUT); break;
        case kShowAll: CancelUnfinishedLines(); SendCommand(ids::ID_VIEW_SHOW_ALL); break;
        case kLineLength: m_view.StartLineLengthTool(); break;
        case kBackgroundFoil:
            m_view.m_nBackgroundShown = checked(kBackgroundFoil) ? 1 : 0;
            CancelUnfinishedLines();
            // The view's own Refresh marks the kept plan bitmap as out of date. Without it the
            // next paint would copy the old picture, with the foil as it was.
            m_view.Refresh();
            break;
        case kHideElements:
            // Here the view's flag is inverted and the button is not asked. UpdateButtons then
            // sets the button down when the elements are hidden.
            m_view.m_bElementsShown = !m_view.m_bElementsShown;
            CancelUnfinishedLines();
            m_view.Refresh();
            break;
        case kSeasonalFilter: OnSeasonalFilter(); break;
        case kSeason: OnSeason(); break;
        case kGrowth: m_view.RunGrowthSimulation(); break;
        // The braces give the busy cursor a scope of its own: it lasts until the undo command has
        // returned, and the jump to the default label does not cross its initialisation.
        case kUndo: {
            CancelUnfinishedLines();
            wxBusyCursor wait;
            SendCommand(ids::ID_EDIT_UNDO);
            break;
        }
        // An id without a case, such as that of a hidden file button, changes nothing and needs no
        // update.
        default: return;
    }
    // A handler may have ended the project's windows, this one with them.
    if (m_view.GetToolPalette() == this) UpdateButtons();
}

// Only the flag changes here. Click follows with UpdateButtons, which swaps the icon and the
// tooltip.
void CToolPalette::OnSeasonalFilter() { m_view.m_bSeasonalPicturesOnly = !m_view.m_bSeasonalPicturesOnly; }

void CToolPalette::OnSeason() {
    CVerdelDoc* doc = m_view.GetDocument();
    if (!doc) return;
    C3DHostDlg* host = &m_view.Get3DProjectWindows().Host();
    // The preview writes the month shown into the document while the dialog is open, so the old
    // month must be taken before it opens. With 5 in the project and 11 previewed, Cancel finds 11
    // in the document and shows 5 again.
    const int oldMonth = doc->m_nMonth;
    int month = oldMonth;
    const auto water = [this](bool winter) { m_view.SwitchWaterModelsForSeason(winter); };
    const bool ok = CSeasonsDlg::Choose(this, month, [doc, host, water](int m) { season::ShowMonth(*doc, m, host, water); });
    if (!ok) {
        // The preview may have shown another month: the project keeps its own, and nothing
        // was changed that undo would have to take back.
        if (doc->m_nMonth != oldMonth) season::ShowMonth(*doc, oldMonth, host, water);
        return;
    }
    wxBusyCursor wait;
    // ShowMonth stands first in the condition so that it runs even when the month is the old one.
    // The undo step is written only if it succeeded and the month differs, and it holds the month
    // to go back to.
    if (season::ShowMonth(*doc, month, host, water) && month != oldMonth) {
        doc->m_undo.BeginRecord(kUndoMonth);
        doc->m_undo.SaveMonth(oldMonth);
    }
    doc->SetModifiedFlag();
}

namespace {

// The element dialog's answer; false on Cancel.
bool Ask(wxDialog& dialog) {
    // The scope ends with this function, so it covers the dialog alone and not the tool that the
    // caller starts afterwards.
    ui::ModalScope modal;
    return dialog.ShowModal() == wxID_OK;
}

}  // namespace

// Ownership passes to the global before StartTool, so the element is already in place while the
// tool starts. If the tool refuses, the element is destroyed again and nothing is left under
// construction.
void CToolPalette::StartHardscape(std::unique_ptr<CPolylineElement> element, int tool) {
    CancelUnfinishedLines();
    g_pElementUnderConstruction = std::move(element);
    if (!m_view.StartTool(tool)) g_pElementUnderConstruction.reset();
}

// A new road is offered with width 1 and no texture name. The CRoad is made only after OK, so
// Cancel has nothing to clean up.
void CToolPalette::OnRoad() {
    CRoadDlg dialog(this, wxString(), 1.0f);
    if (!Ask(dialog)) return;
    auto road = std::make_unique<CRoad>();
    road->SetType(kTypeRoad);
    road->SetWidth(dialog.m_fWidth);
    road->SetTextureName(dialog.m_strTexture);
    StartHardscape(std::move(road), kRoadTool);
}

void CToolPalette::OnFence() {
    CFenceDlg dialog(this, wxString(), 2.0f, 0.0f, 0);
    if (!Ask(dialog)) return;
    auto fence = std::make_unique<CFence>();
    fence->SetType(kTypeFence);
    fence->SetHeight(dialog.m_fHeight);
    // Only mode 1 sets the absolute flag. Both heights are copied whichever mode was chosen.
    fence->m_bAbsoluteHeight = dialog.m_nMode == 1;
    fence->m_fAbsoluteHeight = dialog.m_fAbsoluteHeight;
    fence->SetTextureName(dialog.m_strTexture);
    StartHardscape(std::move(fence), kFenceTool);
}

// A hedge is a CWall as well: the type and the tool number are what set it apart from a wall, and
// the same dialog serves both.
void CToolPalette::OnWall(bool hedge) {
    const int type = hedge ? kTypeHedge : kTypeWall;
    CWallDlg dialog(this, type, wxString(), 1.0f, 0.5f, 0.0f, 0);
    if (!Ask(dialog)) return;
    auto wall = std::make_unique<CWall>();
    wall->SetType(type);
    wall->SetThickness(dialog.m_fThickness);
    wall->SetHeight(dialog.m_fHeight);
    wall->m_bAbsoluteHeight = dialog.m_nMode == 1;
    wall->m_fAbsoluteHeight = dialog.m_fAbsoluteHeight;
    wall->SetTextureName(dialog.m_strTexture);
    StartHardscape(std::move(wall), hedge ? kHedgeTool : kWallTool);
}
