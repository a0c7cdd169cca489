/*
 * Stands in for a drawing context and writes down what is drawn through it, optionally drawing it
 * into a reference context too. Setters keep the new state and mark it changed; the next drawing
 * call serialises the whole state if needed, then adds its own arguments and a bounding box to the
 * record. Measuring questions go to the reference with the recorder's font put in for the moment.
 * Operations whose result depends on pixels the record does not hold mark it unrepeatable. Bitmaps
 * enter by content hash, cached over consecutive records by CBitmapHashes.
 */
#include "planview/CDrawingRecorder.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/font.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/pen.h>
#include <wx/region.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// What a record entry is; each is followed by its arguments.
enum class Op : unsigned char {
    // The kind is the first byte of an entry, so a rectangle and an ellipse with the same four
    // numbers do not compare equal.
    Clip = 1, DeviceClip, Clear, Point, Line, Arc, CheckMark, EllipticArc, Rectangle, RoundedRectangle,
    Ellipse, CrossHair, Bitmap, Text, RotatedText, Lines, Polygon, PolyPolygon, GradientLinear,
    GradientConcentric, Spline
};

// A 64-bit hash of a picture's bytes, eight at a time.
std::uint64_t HashBytes(const unsigned char* data, size_t size, std::uint64_t h) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;
    // Whole groups of eight bytes go first, the rest singly: 13 bytes take one wide step and five
    // narrow ones. The running value `h` comes in as a parameter so that several buffers can be
    // chained into one hash.
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t v;
        // Copied instead of read through a cast pointer, because the data need not be aligned for
        // a 64-bit read.
        std::memcpy(&v, data + i, 8);
        h = (h ^ v) * kMul;
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * kMul;
    return h ^ (h >> 32);
}

std::uint64_t HashBitmap(const wxBitmap& bitmap) {
    // Zero stands for a bitmap without usable pixels.
    if (!bitmap.IsOk()) return 0;
    const wxImage image = bitmap.ConvertToImage();
    if (!image.IsOk()) return 0;
    // Widened before multiplying, so a large picture does not overflow int. The image holds three
    // colour bytes a pixel, and alpha, where present, one byte a pixel in a separate buffer.
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
    std::uint64_t h = HashBytes(image.GetData(), 3 * pixels, 0x243F6A8885A308D3ULL);
    // Alpha and mask continue from the colour hash with different bits flipped, so two pictures
    // with equal colours but different transparency get different starting points and different
    // data.
    if (image.HasAlpha()) h = HashBytes(image.GetAlpha(), pixels, h ^ 1);
    if (image.HasMask()) {
        const unsigned char mask[] = {image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue()};
        h = HashBytes(mask, sizeof mask, h ^ 2);
    }
    return h;
}

// The arguments of an entry go after its kind, each as its bytes.
void PutRaw(std::string& out, const void* data, size_t size) { out.append(static_cast<const char*>(data), size); }
// Ends the recursion of the variadic Put below.
void Put(std::string&) {}
// Appends each value's raw bytes with no separator or type mark. That is enough for comparison as
// long as each kind of entry is written with the same types in the same order. Pass plain numbers,
// flags and enums: a pointer would record an address, and a struct could bring in padding bytes of
// arbitrary value.
template <typename T, typename... Rest>
void Put(std::string& out, T value, Rest... rest) {
    PutRaw(out, &value, sizeof value);
    Put(out, rest...);
}
// The flag keeps an unset colour apart from a valid one whose value is 0.
void PutColour(std::string& out, const wxColour& c) { Put(out, c.IsOk(), c.IsOk() ? c.GetRGBA() : 0u); }
// The length goes in front, so neighbouring pieces cannot run together: "ab" then "c" differs from
// "a" then "bc".
void PutText(std::string& out, const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    Put(out, utf8.length());
    PutRaw(out, utf8.data(), utf8.length());
}
// Writes no count of its own; the callers put theirs in before the points.
void PutPoints(std::string& out, int n, const wxPoint points[]) {
    for (int i = 0; i < n; ++i) Put(out, points[i].x, points[i].y);
}

// Past this a device coordinate is as good as infinitely far.
constexpr double kFar = 1 << 27;

// The wxDCImpl behind CDrawingRecorder. The inherited members hold the current pen, brush, font
// and mapping, and drawing methods follow one pattern: describe the call, compute its box, add it
// to the record, and repeat it on the reference if the answer is yes.
class RecorderImpl : public wxDCImpl {
public:
    // `hashes` may be null, and the recorder's own cache then serves this one record. `within`
    // counts just when drawing into the reference. The reference and any passed cache are kept by
    // reference and must outlive the recorder.
    RecorderImpl(wxDC* owner, wxDC& reference, bool drawInto, CBitmapHashes* hashes, const wxRect& within)
        : wxDCImpl(owner), m_ref(reference), m_draw(drawInto ? &reference : nullptr),
          m_hashes(hashes ? *hashes : m_ownHashes), m_within(drawInto ? within : wxRect()) {
        m_hashes.StartRecord();
        m_ok = true;
        // The starting state is copied into the members directly and not through the setters,
        // which would send it back to the reference.
        m_pen = reference.GetPen();
        m_brush = reference.GetBrush();
        m_font = reference.GetFont();
        m_backgroundBrush = reference.GetBackground();
        m_backgroundMode = reference.GetBackgroundMode();
        m_textForegroundColour = reference.GetTextForeground();
        m_textBackgroundColour = reference.GetTextBackground();
        m_logicalFunction = reference.GetLogicalFunction();
        m_mappingMode = reference.GetMapMode();
        reference.GetUserScale(&m_userScaleX, &m_userScaleY);
        reference.GetLogicalScale(&m_logicalScaleX, &m_logicalScaleY);
        const wxPoint logical = reference.GetLogicalOrigin(), device = reference.GetDeviceOrigin();
        m_logicalOriginX = logical.x;
        m_logicalOriginY = logical.y;
        m_deviceOriginX = device.x;
        m_deviceOriginY = device.y;
        // Works out the combined scale from the user and logical scales copied above; the boxes
        // depend on it.
        ComputeScaleAndOrigin();
        PutFont();
    }

    const CDrawingRecord& Record() const { return m_record; }
    // Moves the record out, so it is to be called once, after the last drawing call.
    CDrawingRecord Take() { return std::move(m_record); }

    // --- state -------------------------------------------------------------------------------

    void SetPen(const wxPen& pen) override {
        // Like the setters below, this just notes that the state changed. Add serialises it at the
        // next drawing call, so a run of pen changes with nothing drawn between them costs one
        // state.
        m_pen = pen;
        m_stateChanged = true;
        if (m_draw) m_draw->SetPen(pen);
    }
    void SetBrush(const wxBrush& brush) override {
        m_brush = brush;
        m_stateChanged = true;
        if (m_draw) m_draw->SetBrush(brush);
    }
    void SetFont(const wxFont& font) override {
        m_font = font;
        // Also marks the state as changed.
        PutFont();
        if (m_draw) m_draw->SetFont(font);
    }
    void SetBackground(const wxBrush& brush) override {
        m_backgroundBrush = brush;
        m_stateChanged = true;
        if (m_draw) m_draw->SetBackground(brush);
    }
    void SetBackgroundMode(int mode) override {
        m_backgroundMode = mode;
        m_stateChanged = true;
        if (m_draw) m_draw->SetBackgroundMode(mode);
    }
    void SetTextForeground(const wxColour& colour) override {
        m_textForegroundColour = colour;
        m_stateChanged = true;
        if (m_draw) m_draw->SetTextForeground(colour);
    }
    void SetTextBackground(const wxColour& colour) override {
        m_textBackgroundColour = colour;
        m_stateChanged = true;
        if (m_draw) m_draw->SetTextBackground(colour);
    }
    void SetPalette(const wxPalette&) override { m_record.SetUnrepeatable(); }
    void SetLogicalFunction(wxRasterOperationMode function) override {
        m_logicalFunction = function;
        m_stateChanged = true;
        if (m_draw) m_draw->SetLogicalFunction(function);
    }
    void SetMapMode(wxMappingMode mode) override {
        // The base class recomputes the scale used by the boxes, so it has to run as well as the
        // forwarding. The other mapping setters call it for the same reason.
        wxDCImpl::SetMapMode(mode);
        m_stateChanged = true;
        if (m_draw) m_draw->SetMapMode(mode);
    }
    void SetUserScale(double x, double y) override {
        wxDCImpl::SetUserScale(x, y);
        m_stateChanged = true;
        if (m_draw) m_draw->SetUserScale(x, y);
    }
    void SetLogicalScale(double x, double y) override {
        wxDCImpl::SetLogicalScale(x, y);
        m_stateChanged = true;
        if (m_draw) m_draw->SetLogicalScale(x, y);
    }
    void SetLogicalOrigin(wxCoord x, wxCoord y) override {
        wxDCImpl::SetLogicalOrigin(x, y);
        m_stateChanged = true;
        if (m_draw) m_draw->SetLogicalOrigin(x, y);
    }
    void SetDeviceOrigin(wxCoord x, wxCoord y) override {
        wxDCImpl::SetDeviceOrigin(x, y);
        m_stateChanged = true;
        if (m_draw) m_draw->SetDeviceOrigin(x, y);
    }
    void SetDeviceLocalOrigin(wxCoord x, wxCoord y) override {
        wxDCImpl::SetDeviceLocalOrigin(x, y);
        m_stateChanged = true;
        if (m_draw) m_draw->GetImpl()->SetDeviceLocalOrigin(x, y);
    }
    void SetAxisOrientation(bool xLeftRight, bool yBottomUp) override {
        wxDCImpl::SetAxisOrientation(xLeftRight, yBottomUp);
        m_stateChanged = true;
        if (m_draw) m_draw->SetAxisOrientation(xLeftRight, yBottomUp);
    }
    // Keeps callers from using a transform matrix, which neither PutMapping writes down nor
    // DeviceX and DeviceY apply.
    bool CanUseTransformMatrix() const override { return false; }

    // The clipping is the intersection of every region set since the last one was let go;
    // each is written down with the mapping it was given in.
    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
        wxDCImpl::DoSetClippingRegion(x, y, w, h);
        // The mapping belongs to the entry because the rectangle is logical: 50 units wide is 50
        // pixels at scale 1 and 100 at scale 2, and the mapping may change before the next drawing
        // call.
        Put(m_clip, Op::Clip, x, y, w, h);
        PutMapping(m_clip);
        m_stateChanged = true;
        if (m_draw) m_draw->SetClippingRegion(x, y, w, h);
    }
    void DoSetDeviceClippingRegion(const wxRegion& region) override {
        Put(m_clip, Op::DeviceClip);
        // These rectangles are already device pixels, so no mapping is written with them.
        for (wxRegionIterator r(region); r; ++r) Put(m_clip, r.GetX(), r.GetY(), r.GetW(), r.GetH());
        m_stateChanged = true;
        // The clipping box follows the region, as a real surface keeps it.
        const wxRect box = region.GetBox();
        // The base class expects logical coordinates, so the device box is converted back first.
        wxDCImpl::DoSetClippingRegion(DeviceToLogicalX(box.x), DeviceToLogicalY(box.y),
                                      DeviceToLogicalXRel(box.width), DeviceToLogicalYRel(box.height));
        if (m_draw) m_draw->SetDeviceClippingRegion(region);
    }
    void DestroyClippingRegion() override {
        wxDCImpl::DestroyClippingRegion();
        // Forgets the accumulated regions, so states written from here on carry no clipping.
        m_clip.clear();
        m_stateChanged = true;
        if (m_draw) m_draw->DestroyClippingRegion();
    }

    // --- the reference's answers ----------------------------------------------------------------

    // Measured on the reference in the recorder's font.
    template <typename F>
    auto WithFont(F measure) const {
        // The reference's font is put back afterwards, because the reference may also be the
        // drawing target and its own font must match what was set on it. `measure` has to return a
        // value, as the result is held in a variable.
        const wxFont kept = m_ref.GetFont();
        if (m_font.IsOk()) m_ref.SetFont(m_font);
        auto result = measure();
        m_ref.SetFont(kept);
        return result;
    }

    bool CanDrawBitmap() const override { return true; }
    bool CanGetTextExtent() const override { return true; }
    void DoGetSize(int* width, int* height) const override { m_ref.GetSize(width, height); }
    void DoGetSizeMM(int* width, int* height) const override { m_ref.GetSizeMM(width, height); }
    int GetDepth() const override { return m_ref.GetDepth(); }
    wxSize GetPPI() const override { return m_ref.GetPPI(); }
    wxCoord GetCharHeight() const override { return WithFont([this] { return m_ref.GetCharHeight(); }); }
    wxCoord GetCharWidth() const override { return WithFont([this] { return m_ref.GetCharWidth(); }); }
    void DoGetFontMetrics(int* height, int* ascent, int* descent, int* internalLeading, int* externalLeading,
                          int* averageWidth) const override {
        const wxFontMetrics m = WithFont([this] { return m_ref.GetFontMetrics(); });
        // Callers may pass null for metrics they do not want.
        if (height) *height = m.height;
        if (ascent) *ascent = m.ascent;
        if (descent) *descent = m.descent;
        if (internalLeading) *internalLeading = m.internalLeading;
        if (externalLeading) *externalLeading = m.externalLeading;
        if (averageWidth) *averageWidth = m.averageWidth;
    }
    void DoGetTextExtent(const wxString& string, wxCoord* x, wxCoord* y, wxCoord* descent, wxCoord* externalLeading,
                         const wxFont* theFont) const override {
        // A valid font given by the caller wins over the recorder's; if neither is valid, null is
        // passed on.
        const wxFont* font = theFont && theFont->IsOk() ? theFont : &m_font;
        m_ref.GetTextExtent(string, x, y, descent, externalLeading, font->IsOk() ? font : nullptr);
    }
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override {
        return WithFont([&] { return m_ref.GetPartialTextExtents(text, widths); });
    }
    bool DoGetPixel(wxCoord, wxCoord, wxColour*) const override {
        // What the caller does next could depend on a pixel the record knows nothing of. The
        // method is const, which is why m_record is mutable.
        m_record.SetUnrepeatable();
        return false;
    }

    // --- drawing ---------------------------------------------------------------------------------
    // Each call is written down with the box of the pixels it can touch: its shape widened by
    // the pen (by the longest miter where lines meet at corners) and by two pixels for the
    // anti-aliased edge; text by its measured extent widened by its height.

    void Clear() override {
        // Call returns true only if there is a context to draw into, so m_draw needs no test of
        // its own here or in the methods below.
        if (Call(CDrawingRecord::Everywhere(), Op::Clear)) m_draw->Clear();
    }
    bool DoFloodFill(wxCoord x, wxCoord y, const wxColour& col, wxFloodFillStyle style) override {
        // The filled area depends on the pixels already there, so no call is added and the whole
        // record is marked instead.
        m_record.SetUnrepeatable();
        return m_draw ? m_draw->FloodFill(x, y, col, style) : false;
    }
    void DoGradientFillLinear(const wxRect& rect, const wxColour& from, const wxColour& to,
                              wxDirection direction) override {
        m_args.clear();
        Put(m_args, Op::GradientLinear, rect.x, rect.y, rect.width, rect.height, direction);
        PutColour(m_args, from);
        PutColour(m_args, to);
        // Gradients use no pen, so the margin is just the two pixels for the edge.
        if (Add(Box(rect, 2))) m_draw->GradientFillLinear(rect, from, to, direction);
    }
    void DoGradientFillConcentric(const wxRect& rect, const wxColour& from, const wxColour& to,
                                  const wxPoint& centre) override {
        m_args.clear();
        Put(m_args, Op::GradientConcentric, rect.x, rect.y, rect.width, rect.height, centre.x, centre.y);
        PutColour(m_args, from);
        PutColour(m_args, to);
        if (Add(Box(rect, 2))) m_draw->GradientFillConcentric(rect, from, to, centre);
    }
    void DoDrawPoint(wxCoord x, wxCoord y) override {
        // A point is taken as one logical unit square, so at scale 4 its box covers the four
        // pixels it may be magnified to.
        if (Call(Box(x, y, x + 1, y + 1, PenMargin(false)), Op::Point, x, y)) m_draw->DrawPoint(x, y);
    }
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override {
        if (Call(Box(x1, y1, x2, y2, PenMargin(false)), Op::Line, x1, y1, x2, y2)) m_draw->DrawLine(x1, y1, x2, y2);
    }
    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override {
        // The box is that of the full circle through the first point, larger than the arc swept
        // but sure to hold it, and it takes no angle arithmetic.
        const double r = std::hypot(double(x1 - xc), double(y1 - yc));
        if (Call(Box(xc - r, yc - r, xc + r, yc + r, PenMargin(true)), Op::Arc, x1, y1, x2, y2, xc, yc))
            m_draw->DrawArc(x1, y1, x2, y2, xc, yc);
    }
    void DoDrawCheckMark(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
        if (Call(Box(wxRect(x, y, w, h), PenMargin(true)), Op::CheckMark, x, y, w, h)) m_draw->DrawCheckMark(x, y, w, h);
    }
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa, double ea) override {
        // Here too the box is that of the whole ellipse; the angles matter to the comparison
        // through the arguments.
        if (Call(Box(wxRect(x, y, w, h), PenMargin(true)), Op::EllipticArc, x, y, w, h, sa, ea))
            m_draw->DrawEllipticArc(x, y, w, h, sa, ea);
    }
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
        // No miter allowance is needed: at a right-angled corner the miter goes no further along
        // either axis than the pen's edge does.
        if (Call(Box(wxRect(x, y, w, h), PenMargin(false)), Op::Rectangle, x, y, w, h))
            m_draw->DrawRectangle(x, y, w, h);
    }
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double radius) override {
        if (Call(Box(wxRect(x, y, w, h), PenMargin(false)), Op::RoundedRectangle, x, y, w, h, radius))
            m_draw->DrawRoundedRectangle(x, y, w, h, radius);
    }
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
        if (Call(Box(wxRect(x, y, w, h), PenMargin(false)), Op::Ellipse, x, y, w, h)) m_draw->DrawEllipse(x, y, w, h);
    }
    void DoCrossHair(wxCoord x, wxCoord y) override {
        if (Call(CDrawingRecord::Everywhere(), Op::CrossHair, x, y)) m_draw->CrossHair(x, y);
    }
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override {
        const wxRect box(x, y, icon.GetWidth(), icon.GetHeight());
        // The picture is identified by its pixels and not by its object, so an equal icon made
        // anew for each drawing still gives an equal record.
        if (Call(Box(box, 2), Op::Bitmap, x, y, false, box.width, box.height, m_hashes.Of(wxBitmap(icon))))
            m_draw->DrawIcon(icon, x, y);
    }
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override {
        // An invalid bitmap is recorded with size 0 and hash 0, without asking it for its
        // dimensions.
        const wxRect box(x, y, bitmap.IsOk() ? bitmap.GetWidth() : 0, bitmap.IsOk() ? bitmap.GetHeight() : 0);
        if (Call(Box(box, 2), Op::Bitmap, x, y, useMask, box.width, box.height, m_hashes.Of(bitmap)))
            m_draw->DrawBitmap(bitmap, x, y, useMask);
    }
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override {
        // Text has variable length and does not fit Call's list of plain values, so m_args is
        // filled here and handed to Add. The gradient, line and polygon methods do the same.
        m_args.clear();
        Put(m_args, Op::Text, x, y);
        PutText(m_args, text);
        if (Add(TextBox(text, x, y, 0))) m_draw->DrawText(text, x, y);
    }
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override {
        m_args.clear();
        Put(m_args, Op::RotatedText, x, y, angle);
        PutText(m_args, text);
        if (Add(TextBox(text, x, y, angle))) m_draw->DrawRotatedText(text, x, y, angle);
    }
    bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source, wxCoord xsrc, wxCoord ysrc,
                wxRasterOperationMode rop, bool useMask, wxCoord xsrcMask, wxCoord ysrcMask) override {
        // The source context's pixels are not captured, so equal arguments would not mean equal
        // pictures.
        m_record.SetUnrepeatable();
        return m_draw && m_draw->Blit(xdest, ydest, width, height, source, xsrc, ysrc, rop, useMask, xsrcMask, ysrcMask);
    }
    bool DoStretchBlit(wxCoord xdest, wxCoord ydest, wxCoord dstWidth, wxCoord dstHeight, wxDC* source, wxCoord xsrc,
                       wxCoord ysrc, wxCoord srcWidth, wxCoord srcHeight, wxRasterOperationMode rop, bool useMask,
                       wxCoord xsrcMask, wxCoord ysrcMask) override {
        m_record.SetUnrepeatable();
        return m_draw && m_draw->StretchBlit(xdest, ydest, dstWidth, dstHeight, source, xsrc, ysrc, srcWidth,
                                             srcHeight, rop, useMask, xsrcMask, ysrcMask);
    }
    void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override {
        m_args.clear();
        // Offset and points are written as given, not added up. The same line expressed with
        // another offset therefore counts as a different call, which costs a larger changed area
        // but not a wrong picture.
        Put(m_args, Op::Lines, n, xoffset, yoffset);
        PutPoints(m_args, n, points);
        if (Add(PointsBox(n, points, xoffset, yoffset))) m_draw->DrawLines(n, points, xoffset, yoffset);
    }
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                       wxPolygonFillMode fillStyle) override {
        m_args.clear();
        Put(m_args, Op::Polygon, n, xoffset, yoffset, fillStyle);
        PutPoints(m_args, n, points);
        if (Add(PointsBox(n, points, xoffset, yoffset))) m_draw->DrawPolygon(n, points, xoffset, yoffset, fillStyle);
    }
    void DoDrawPolyPolygon(int n, const int count[], const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                           wxPolygonFillMode fillStyle) override {
        m_args.clear();
        Put(m_args, Op::PolyPolygon, n, xoffset, yoffset, fillStyle);
        // The points of all the polygons lie one after another in `points`; counts of 4 and 3 make
        // 7 points to write and to bound.
        int total = 0;
        for (int i = 0; i < n; ++i) {
            Put(m_args, count[i]);
            total += count[i];
        }
        PutPoints(m_args, total, points);
        if (Add(PointsBox(total, points, xoffset, yoffset)))
            m_draw->DrawPolyPolygon(n, count, points, xoffset, yoffset, fillStyle);
    }
#if wxUSE_SPLINES
    void DoDrawSpline(const wxPointList* points) override {
        m_args.clear();
        Put(m_args, Op::Spline, static_cast<int>(points->GetCount()));
        // PointsBox wants a contiguous array, while the spline's points come as a list of
        // pointers.
        std::vector<wxPoint> copy;
        for (const wxPoint* p : *points) {
            Put(m_args, p->x, p->y);
            copy.push_back(*p);
        }
        // The curve keeps within the hull of its points.
        if (Add(PointsBox(static_cast<int>(copy.size()), copy.data(), 0, 0))) m_draw->DrawSpline(points);
    }
#endif

private:
    // A call of `op` with its arguments; whether it is to be drawn into the reference.
    template <typename... Args>
    bool Call(const wxRect& box, Op op, Args... args) {
        m_args.clear();
        Put(m_args, op, args...);
        return Add(box);
    }
    // The call whose arguments stand in m_args, made in the current state.
    bool Add(const wxRect& box) {
        // The state must go in before the call, since AddCall ties the call to the last state.
        // SetState drops it again if it equals the one before, for example when a pen was changed
        // and changed back.
        if (m_stateChanged) {
            m_record.SetState(State());
            m_stateChanged = false;
        }
        m_record.AddCall(m_args, box);
        // A call outside m_within is still recorded, so the record describes the complete drawing
        // whatever part of it is painted. An empty m_within sets no limit.
        return m_draw && (m_within.IsEmpty() || m_within.Intersects(box));
    }
    // --- boxes ---------------------------------------------------------------------------------

    double DeviceX(double x) const {
        // The usual logical-to-device mapping, kept in double so that rounding is left to Box.
        // With logical origin 100, scale 2 and device origins 0, x = 130 gives 60.
        return (x - m_logicalOriginX) * m_signX * m_scaleX + m_deviceOriginX + m_deviceLocalOriginX;
    }
    double DeviceY(double y) const {
        return (y - m_logicalOriginY) * m_signY * m_scaleY + m_deviceOriginY + m_deviceLocalOriginY;
    }
    // The device pixels of the logical box with corners (x1, y1) and (x2, y2), `margin` device
    // pixels wider all round.
    wxRect Box(double x1, double y1, double x2, double y2, double margin) const {
        // The corners may come in any order, since a negative size or a mirrored axis swaps them;
        // min and max below sort that out.
        const double ax = DeviceX(x1), bx = DeviceX(x2), ay = DeviceY(y1), by = DeviceY(y2);
        // Clamped before the cast, as converting a double outside int's range is undefined. The
        // limit also keeps right - left + 1 within an int.
        const auto pixel = [](double v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
        // Rounded outwards on both sides, and the last pixel is included: 10 to 20 at scale 1 with
        // margin 3 gives 7 to 23, a width of 17.
        const int left = pixel(std::floor(std::min(ax, bx) - margin)), right = pixel(std::ceil(std::max(ax, bx) + margin));
        const int top = pixel(std::floor(std::min(ay, by) - margin)), bottom = pixel(std::ceil(std::max(ay, by) + margin));
        return wxRect(left, top, right - left + 1, bottom - top + 1);
    }
    wxRect Box(const wxRect& r, double margin) const {
        // Converted to double before adding, so a huge rectangle cannot overflow int.
        return Box(r.x, r.y, double(r.x) + r.width, double(r.y) + r.height, margin);
    }
    wxRect PointsBox(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) const {
        // With no points there is nothing to bound, and the call is taken to touch every pixel.
        if (n <= 0) return CDrawingRecord::Everywhere();
        int left = points[0].x, right = left, top = points[0].y, bottom = top;
        for (int i = 1; i < n; ++i) {
            left = std::min(left, points[i].x);
            right = std::max(right, points[i].x);
            top = std::min(top, points[i].y);
            bottom = std::max(bottom, points[i].y);
        }
        // The offset is added in double, after the extremes are found, for the whole set at once.
        return Box(double(left) + xoffset, double(top) + yoffset, double(right) + xoffset, double(bottom) + yoffset,
                   PenMargin(true));
    }
    // How far past its shape a call's pixels can reach, in device pixels.
    double PenMargin(bool corners) const {
        // With no visible outline just the two pixels for the anti-aliased edge remain.
        if (!m_pen.IsOk() || m_pen.GetStyle() == wxPENSTYLE_TRANSPARENT) return 2;
        // A pen of width 0 still draws a line, so it counts as 1. The larger of the two scales is
        // used for both directions. Width 3 at scale 2 gives 6 + 2 = 8 pixels, or 5 * 6 + 2 = 32
        // where mitered corners are possible.
        const double width = std::max(1, m_pen.GetWidth()) * std::max(std::abs(m_scaleX), std::abs(m_scaleY));
        // A miter reaches at most half the limit (10) times the width past its corner.
        return (corners && m_pen.GetJoin() == wxJOIN_MITER ? 5 : 1) * width + 2;
    }
    wxRect TextBox(const wxString& text, wxCoord x, wxCoord y, double degrees) const {
        wxCoord w = 0, h = 0;
        WithFont([&] {
            m_ref.GetMultiLineTextExtent(text, &w, &h);
            // A dummy result, because WithFont cannot hold a void one.
            return 0;
        });
        const double m = h;  // glyphs reach past their advance and their line
        if (degrees == 0) return Box(x - m, y - m, x + w + m, y + h + m, 2);
        // Turned about (x, y) either way: the box of both.
        const double a = degrees * M_PI / 180, c = std::cos(a), s = std::abs(std::sin(a));
        // Starting from 0 keeps the anchor point (x, y) itself inside the box.
        double left = 0, right = 0, top = 0, bottom = 0;
        for (double px : {-m, w + m})
            for (double py : {-m, h + m})
                for (double sign : {-1.0, 1.0}) {
                    // The widened text box's corners, turned both ways. For w = 100, h = m = 20
                    // and 90 degrees, px is -20 or 120 and py -20 or 40, so rx runs from -40 to 40
                    // and ry from -120 to 120.
                    const double rx = px * c + sign * py * s, ry = py * c - sign * px * s;
                    left = std::min(left, rx);
                    right = std::max(right, rx);
                    top = std::min(top, ry);
                    bottom = std::max(bottom, ry);
                }
        return Box(x + left, y + top, x + right, y + bottom, 2);
    }

    // --- state ---------------------------------------------------------------------------------

    // The whole state a drawing call is made in.
    std::string State() {
        // The order of the parts is fixed, since states are compared as whole strings. Parts of
        // varying length carry their own flags or counts, and the clipping list, which has no
        // count, stands last.
        std::string state;
        PutPen(state);
        PutBrush(state, m_brush);
        state += m_fontState;
        PutBrush(state, m_backgroundBrush);
        Put(state, m_backgroundMode);
        PutColour(state, m_textForegroundColour);
        PutColour(state, m_textBackgroundColour);
        Put(state, m_logicalFunction);
        PutMapping(state);
        state += m_clip;
        return state;
    }
    void PutMapping(std::string& out) const {
        // A new mapping member that affects where pixels land has to be added here; otherwise two
        // different pictures could compare equal.
        Put(out, m_mappingMode, m_userScaleX, m_userScaleY, m_logicalScaleX, m_logicalScaleY, m_scaleX, m_scaleY,
            m_signX, m_signY, m_logicalOriginX, m_logicalOriginY, m_deviceOriginX, m_deviceOriginY,
            m_deviceLocalOriginX, m_deviceLocalOriginY);
    }
    void PutPen(std::string& out) {
        Put(out, m_pen.IsOk());
        // An invalid pen has no attributes to ask for, so the flag alone describes it.
        if (!m_pen.IsOk()) return;
        PutColour(out, m_pen.GetColour());
        Put(out, m_pen.GetWidth(), m_pen.GetStyle(), m_pen.GetCap(), m_pen.GetJoin(), m_pen.GetQuality());
        wxDash* dashes = nullptr;
        const int n = m_pen.GetDashes(&dashes);
        // The count goes before the dashes, so a dash pattern cannot be mistaken for the fields
        // that follow it.
        Put(out, n);
        for (int i = 0; i < n && dashes; ++i) Put(out, dashes[i]);
        if (const wxBitmap* stipple = m_pen.GetStipple(); stipple && stipple->IsOk()) Put(out, m_hashes.Of(*stipple));
    }
    void PutBrush(std::string& out, const wxBrush& brush) {
        Put(out, brush.IsOk());
        if (!brush.IsOk()) return;
        PutColour(out, brush.GetColour());
        Put(out, brush.GetStyle());
        // A stipple is compared by its content hash, like a drawn bitmap.
        if (const wxBitmap* stipple = brush.GetStipple(); stipple && stipple->IsOk()) Put(out, m_hashes.Of(*stipple));
    }
    // The font is written down when it is chosen: its description takes long to make.
    void PutFont() {
        // m_fontState is rebuilt whole here, and State just appends it, so it has to be refreshed
        // whenever m_font changes.
        m_fontState.clear();
        Put(m_fontState, m_font.IsOk());
        if (m_font.IsOk()) {
            PutText(m_fontState, m_font.GetNativeFontInfoDesc());
            Put(m_fontState, m_font.GetUnderlined(), m_font.GetStrikethrough());
        }
        m_stateChanged = true;
    }

    // Answers measurements and questions about the surface, whether or not anything is drawn into
    // it.
    wxDC& m_ref;
    // Null when only recording, otherwise the same context as m_ref.
    wxDC* m_draw;
    // Declared before m_hashes, which may be bound to it in the constructor.
    CBitmapHashes m_ownHashes;
    CBitmapHashes& m_hashes;
    wxRect m_within;          // empty: every call is drawn
    mutable CDrawingRecord m_record;
    // A member and not a local, so its memory is reused from call to call.
    std::string m_args;       // of the call being written down
    std::string m_fontState;
    std::string m_clip;       // the clipping regions in force
    bool m_stateChanged = true;
};

// The cast is unchecked and holds because CDrawingRecorder's constructor installs a RecorderImpl;
// pass nothing but a CDrawingRecorder.
const RecorderImpl& Impl(const wxDC& dc) { return *static_cast<const RecorderImpl*>(dc.GetImpl()); }

}  // namespace

std::uint64_t CBitmapHashes::Of(const wxBitmap& bitmap) {
    if (!bitmap.IsOk()) return 0;
    // Copies of a bitmap share their data, so its address identifies them without touching the
    // pixels. The maps hold a copy of the bitmap beside the hash, which keeps that data alive and
    // its address from being reused by another bitmap while the entry stands.
    const wxObjectRefData* key = bitmap.GetRefData();
    if (const auto found = m_current.find(key); found != m_current.end()) return found->second.second;
    std::uint64_t h = 0;
    // A hit from the previous record saves converting and hashing the pixels again, and is carried
    // over into the current map. A fresh hash also mixes in width, height and depth, because a 2
    // by 8 and a 4 by 4 picture can have identical pixel bytes.
    if (const auto found = m_previous.find(key); found != m_previous.end()) h = found->second.second;
    else h = HashBitmap(bitmap) ^ (static_cast<std::uint64_t>(bitmap.GetWidth()) << 32) ^
             static_cast<std::uint64_t>(bitmap.GetHeight()) ^ (static_cast<std::uint64_t>(bitmap.GetDepth()) << 48);
    m_current.emplace(key, std::make_pair(bitmap, h));
    return h;
}

void CBitmapHashes::StartRecord() {
    // Keeps two generations. A bitmap used in record 1 but not in record 2 is still in m_previous
    // during record 2 and is let go when record 3 starts, so the cache does not grow with every
    // bitmap ever drawn.
    m_previous = std::move(m_current);
    // A moved-from map is valid but its contents are unspecified, hence the explicit clear.
    m_current.clear();
}

// The wxDC base takes ownership of the implementation and deletes it.
CDrawingRecorder::CDrawingRecorder(wxDC& reference, bool drawInto, CBitmapHashes* hashes, const wxRect& within)
    : wxDC(new RecorderImpl(this, reference, drawInto, hashes, within)) {}

const CDrawingRecord& CDrawingRecorder::GetRecord() const { return Impl(*this).Record(); }

// Afterwards the recorder's own record is in a moved-from state, so GetRecord and IsRepeatable are
// to be asked before this.
CDrawingRecord CDrawingRecorder::TakeRecord() { return static_cast<RecorderImpl*>(GetImpl())->Take(); }

bool CDrawingRecorder::IsRepeatable() const { return GetRecord().IsRepeatable(); }

// Hands over the drawing tools, colours and logical function with which the recording ended.
// Mapping and clipping are not copied, so `dc` keeps its own.
void CDrawingRecorder::CopyStateTo(wxDC& dc) const {
    dc.SetPen(GetPen());
    dc.SetBrush(GetBrush());
    // An invalid font is not passed on; `dc` then keeps the one it has.
    if (GetFont().IsOk()) dc.SetFont(GetFont());
    dc.SetBackground(GetBackground());
    dc.SetBackgroundMode(GetBackgroundMode());
    dc.SetTextForeground(GetTextForeground());
    dc.SetTextBackground(GetTextBackground());
    dc.SetLogicalFunction(GetLogicalFunction());
}
