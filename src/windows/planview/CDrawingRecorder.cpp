#include "planview/CDrawingRecorder.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/font.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/pen.h>
#include <wx/region.h>

#include <cstring>

namespace {

// What a record entry is; each is followed by its arguments.
enum class Op : unsigned char {
    Pen = 1, Brush, Font, Background, BackgroundMode, TextForeground, TextBackground, Function,
    MapMode, UserScale, LogicalScale, LogicalOrigin, DeviceOrigin, DeviceLocalOrigin, Axes,
    Clip, DeviceClip, Unclip, Clear, Point, Line, Arc, CheckMark, EllipticArc, Rectangle,
    RoundedRectangle, Ellipse, CrossHair, Bitmap, Text, RotatedText, Lines, Polygon,
    PolyPolygon, GradientLinear, GradientConcentric, Spline, Unrepeatable
};

// A 64-bit hash of a picture's bytes, eight at a time.
std::uint64_t HashBytes(const unsigned char* data, size_t size, std::uint64_t h) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, data + i, 8);
        h = (h ^ v) * kMul;
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * kMul;
    return h ^ (h >> 32);
}

std::uint64_t HashBitmap(const wxBitmap& bitmap) {
    if (!bitmap.IsOk()) return 0;
    const wxImage image = bitmap.ConvertToImage();
    if (!image.IsOk()) return 0;
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
    std::uint64_t h = HashBytes(image.GetData(), 3 * pixels, 0x243F6A8885A308D3ULL);
    if (image.HasAlpha()) h = HashBytes(image.GetAlpha(), pixels, h ^ 1);
    if (image.HasMask()) {
        const unsigned char mask[] = {image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue()};
        h = HashBytes(mask, sizeof mask, h ^ 2);
    }
    return h;
}

class RecorderImpl : public wxDCImpl {
public:
    RecorderImpl(wxDC* owner, wxDC& reference, bool drawInto, CBitmapHashes* hashes)
        : wxDCImpl(owner), m_ref(reference), m_draw(drawInto ? &reference : nullptr),
          m_hashes(hashes ? *hashes : m_ownHashes) {
        m_hashes.StartRecord();
        m_ok = true;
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
        ComputeScaleAndOrigin();
        PutPen();
        PutBrush();
        PutFont();
        Put(Op::Background);
        PutBrushValue(m_backgroundBrush);
        Put(Op::BackgroundMode, m_backgroundMode);
        Put(Op::TextForeground);
        PutColour(m_textForegroundColour);
        Put(Op::TextBackground);
        PutColour(m_textBackgroundColour);
        Put(Op::Function, m_logicalFunction);
        Put(Op::MapMode, m_mappingMode);
        PutScales();
        Put(Op::LogicalOrigin, m_logicalOriginX, m_logicalOriginY);
        Put(Op::DeviceOrigin, m_deviceOriginX, m_deviceOriginY);
    }

    const std::string& Record() const { return m_record; }
    bool Repeatable() const { return m_repeatable; }

    // --- state -------------------------------------------------------------------------------

    void SetPen(const wxPen& pen) override {
        m_pen = pen;
        PutPen();
        if (m_draw) m_draw->SetPen(pen);
    }
    void SetBrush(const wxBrush& brush) override {
        m_brush = brush;
        PutBrush();
        if (m_draw) m_draw->SetBrush(brush);
    }
    void SetFont(const wxFont& font) override {
        m_font = font;
        PutFont();
        if (m_draw) m_draw->SetFont(font);
    }
    void SetBackground(const wxBrush& brush) override {
        m_backgroundBrush = brush;
        Put(Op::Background);
        PutBrushValue(brush);
        if (m_draw) m_draw->SetBackground(brush);
    }
    void SetBackgroundMode(int mode) override {
        m_backgroundMode = mode;
        Put(Op::BackgroundMode, mode);
        if (m_draw) m_draw->SetBackgroundMode(mode);
    }
    void SetTextForeground(const wxColour& colour) override {
        m_textForegroundColour = colour;
        Put(Op::TextForeground);
        PutColour(colour);
        if (m_draw) m_draw->SetTextForeground(colour);
    }
    void SetTextBackground(const wxColour& colour) override {
        m_textBackgroundColour = colour;
        Put(Op::TextBackground);
        PutColour(colour);
        if (m_draw) m_draw->SetTextBackground(colour);
    }
    void SetPalette(const wxPalette&) override { Unrepeatable(); }
    void SetLogicalFunction(wxRasterOperationMode function) override {
        m_logicalFunction = function;
        Put(Op::Function, function);
        if (m_draw) m_draw->SetLogicalFunction(function);
    }
    void SetMapMode(wxMappingMode mode) override {
        wxDCImpl::SetMapMode(mode);
        Put(Op::MapMode, mode);
        if (m_draw) m_draw->SetMapMode(mode);
    }
    void SetUserScale(double x, double y) override {
        wxDCImpl::SetUserScale(x, y);
        PutScales();
        if (m_draw) m_draw->SetUserScale(x, y);
    }
    void SetLogicalScale(double x, double y) override {
        wxDCImpl::SetLogicalScale(x, y);
        PutScales();
        if (m_draw) m_draw->SetLogicalScale(x, y);
    }
    void SetLogicalOrigin(wxCoord x, wxCoord y) override {
        wxDCImpl::SetLogicalOrigin(x, y);
        Put(Op::LogicalOrigin, x, y);
        if (m_draw) m_draw->SetLogicalOrigin(x, y);
    }
    void SetDeviceOrigin(wxCoord x, wxCoord y) override {
        wxDCImpl::SetDeviceOrigin(x, y);
        Put(Op::DeviceOrigin, x, y);
        if (m_draw) m_draw->SetDeviceOrigin(x, y);
    }
    void SetDeviceLocalOrigin(wxCoord x, wxCoord y) override {
        wxDCImpl::SetDeviceLocalOrigin(x, y);
        Put(Op::DeviceLocalOrigin, x, y);
        if (m_draw) m_draw->GetImpl()->SetDeviceLocalOrigin(x, y);
    }
    void SetAxisOrientation(bool xLeftRight, bool yBottomUp) override {
        wxDCImpl::SetAxisOrientation(xLeftRight, yBottomUp);
        Put(Op::Axes, xLeftRight, yBottomUp);
        if (m_draw) m_draw->SetAxisOrientation(xLeftRight, yBottomUp);
    }
    bool CanUseTransformMatrix() const override { return false; }

    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
        wxDCImpl::DoSetClippingRegion(x, y, w, h);
        Put(Op::Clip, x, y, w, h);
        if (m_draw) m_draw->SetClippingRegion(x, y, w, h);
    }
    void DoSetDeviceClippingRegion(const wxRegion& region) override {
        Put(Op::DeviceClip);
        for (wxRegionIterator r(region); r; ++r) Put(Op::DeviceClip, r.GetX(), r.GetY(), r.GetW(), r.GetH());
        // The clipping box follows the region, as a real surface keeps it.
        const wxRect box = region.GetBox();
        wxDCImpl::DoSetClippingRegion(DeviceToLogicalX(box.x), DeviceToLogicalY(box.y),
                                      DeviceToLogicalXRel(box.width), DeviceToLogicalYRel(box.height));
        if (m_draw) m_draw->SetDeviceClippingRegion(region);
    }
    void DestroyClippingRegion() override {
        wxDCImpl::DestroyClippingRegion();
        Put(Op::Unclip);
        if (m_draw) m_draw->DestroyClippingRegion();
    }

    // --- the reference's answers ----------------------------------------------------------------

    // Measured on the reference in the recorder's font.
    template <typename F>
    auto WithFont(F measure) const {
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
        if (height) *height = m.height;
        if (ascent) *ascent = m.ascent;
        if (descent) *descent = m.descent;
        if (internalLeading) *internalLeading = m.internalLeading;
        if (externalLeading) *externalLeading = m.externalLeading;
        if (averageWidth) *averageWidth = m.averageWidth;
    }
    void DoGetTextExtent(const wxString& string, wxCoord* x, wxCoord* y, wxCoord* descent, wxCoord* externalLeading,
                         const wxFont* theFont) const override {
        const wxFont* font = theFont && theFont->IsOk() ? theFont : &m_font;
        m_ref.GetTextExtent(string, x, y, descent, externalLeading, font->IsOk() ? font : nullptr);
    }
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override {
        return WithFont([&] { return m_ref.GetPartialTextExtents(text, widths); });
    }
    bool DoGetPixel(wxCoord, wxCoord, wxColour*) const override {
        m_repeatable = false;
        return false;
    }

    // --- drawing ---------------------------------------------------------------------------------

    void Clear() override {
        Put(Op::Clear);
        if (m_draw) m_draw->Clear();
    }
    bool DoFloodFill(wxCoord x, wxCoord y, const wxColour& col, wxFloodFillStyle style) override {
        Unrepeatable();
        return m_draw ? m_draw->FloodFill(x, y, col, style) : false;
    }
    void DoGradientFillLinear(const wxRect& rect, const wxColour& from, const wxColour& to,
                              wxDirection direction) override {
        Put(Op::GradientLinear, rect.x, rect.y, rect.width, rect.height, direction);
        PutColour(from);
        PutColour(to);
        if (m_draw) m_draw->GradientFillLinear(rect, from, to, direction);
    }
    void DoGradientFillConcentric(const wxRect& rect, const wxColour& from, const wxColour& to,
                                  const wxPoint& centre) override {
        Put(Op::GradientConcentric, rect.x, rect.y, rect.width, rect.height, centre.x, centre.y);
        PutColour(from);
        PutColour(to);
        if (m_draw) m_draw->GradientFillConcentric(rect, from, to, centre);
    }
    void DoDrawPoint(wxCoord x, wxCoord y) override {
        Put(Op::Point, x, y);
        if (m_draw) m_draw->DrawPoint(x, y);
    }
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override {
        Put(Op::Line, x1, y1, x2, y2);
        if (m_draw) m_draw->DrawLine(x1, y1, x2, y2);
    }
    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override {
        Put(Op::Arc, x1, y1, x2, y2, xc, yc);
        if (m_draw) m_draw->DrawArc(x1, y1, x2, y2, xc, yc);
    }
    void DoDrawCheckMark(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
        Put(Op::CheckMark, x, y, w, h);
        if (m_draw) m_draw->DrawCheckMark(x, y, w, h);
    }
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa, double ea) override {
        Put(Op::EllipticArc, x, y, w, h, sa, ea);
        if (m_draw) m_draw->DrawEllipticArc(x, y, w, h, sa, ea);
    }
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
        Put(Op::Rectangle, x, y, w, h);
        if (m_draw) m_draw->DrawRectangle(x, y, w, h);
    }
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double radius) override {
        Put(Op::RoundedRectangle, x, y, w, h, radius);
        if (m_draw) m_draw->DrawRoundedRectangle(x, y, w, h, radius);
    }
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
        Put(Op::Ellipse, x, y, w, h);
        if (m_draw) m_draw->DrawEllipse(x, y, w, h);
    }
    void DoCrossHair(wxCoord x, wxCoord y) override {
        Put(Op::CrossHair, x, y);
        if (m_draw) m_draw->CrossHair(x, y);
    }
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override {
        Put(Op::Bitmap, x, y, false, icon.GetWidth(), icon.GetHeight(), m_hashes.Of(wxBitmap(icon)));
        if (m_draw) m_draw->DrawIcon(icon, x, y);
    }
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override {
        Put(Op::Bitmap, x, y, useMask, bitmap.IsOk() ? bitmap.GetWidth() : 0, bitmap.IsOk() ? bitmap.GetHeight() : 0,
            m_hashes.Of(bitmap));
        if (m_draw) m_draw->DrawBitmap(bitmap, x, y, useMask);
    }
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override {
        Put(Op::Text, x, y);
        PutText(text);
        if (m_draw) m_draw->DrawText(text, x, y);
    }
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override {
        Put(Op::RotatedText, x, y, angle);
        PutText(text);
        if (m_draw) m_draw->DrawRotatedText(text, x, y, angle);
    }
    bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source, wxCoord xsrc, wxCoord ysrc,
                wxRasterOperationMode rop, bool useMask, wxCoord xsrcMask, wxCoord ysrcMask) override {
        Unrepeatable();
        return m_draw && m_draw->Blit(xdest, ydest, width, height, source, xsrc, ysrc, rop, useMask, xsrcMask, ysrcMask);
    }
    bool DoStretchBlit(wxCoord xdest, wxCoord ydest, wxCoord dstWidth, wxCoord dstHeight, wxDC* source, wxCoord xsrc,
                       wxCoord ysrc, wxCoord srcWidth, wxCoord srcHeight, wxRasterOperationMode rop, bool useMask,
                       wxCoord xsrcMask, wxCoord ysrcMask) override {
        Unrepeatable();
        return m_draw && m_draw->StretchBlit(xdest, ydest, dstWidth, dstHeight, source, xsrc, ysrc, srcWidth,
                                             srcHeight, rop, useMask, xsrcMask, ysrcMask);
    }
    void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override {
        Put(Op::Lines, n, xoffset, yoffset);
        PutPoints(n, points);
        if (m_draw) m_draw->DrawLines(n, points, xoffset, yoffset);
    }
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                       wxPolygonFillMode fillStyle) override {
        Put(Op::Polygon, n, xoffset, yoffset, fillStyle);
        PutPoints(n, points);
        if (m_draw) m_draw->DrawPolygon(n, points, xoffset, yoffset, fillStyle);
    }
    void DoDrawPolyPolygon(int n, const int count[], const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                           wxPolygonFillMode fillStyle) override {
        Put(Op::PolyPolygon, n, xoffset, yoffset, fillStyle);
        int total = 0;
        for (int i = 0; i < n; ++i) {
            Put(count[i]);
            total += count[i];
        }
        PutPoints(total, points);
        if (m_draw) m_draw->DrawPolyPolygon(n, count, points, xoffset, yoffset, fillStyle);
    }
#if wxUSE_SPLINES
    void DoDrawSpline(const wxPointList* points) override {
        Put(Op::Spline, static_cast<int>(points->GetCount()));
        for (const wxPoint* p : *points) Put(p->x, p->y);
        if (m_draw) m_draw->DrawSpline(points);
    }
#endif

private:
    void PutRaw(const void* data, size_t size) { m_record.append(static_cast<const char*>(data), size); }
    void Put() {}
    template <typename T, typename... Rest>
    void Put(T value, Rest... rest) {
        PutRaw(&value, sizeof value);
        Put(rest...);
    }
    void PutColour(const wxColour& c) { Put(c.IsOk(), c.IsOk() ? c.GetRGBA() : 0u); }
    void PutText(const wxString& text) {
        const wxScopedCharBuffer utf8 = text.utf8_str();
        Put(utf8.length());
        PutRaw(utf8.data(), utf8.length());
    }
    void PutPoints(int n, const wxPoint points[]) {
        for (int i = 0; i < n; ++i) Put(points[i].x, points[i].y);
    }
    void PutScales() { Put(Op::UserScale, m_userScaleX, m_userScaleY, m_logicalScaleX, m_logicalScaleY); }
    void PutPen() {
        Put(Op::Pen, m_pen.IsOk());
        if (!m_pen.IsOk()) return;
        PutColour(m_pen.GetColour());
        Put(m_pen.GetWidth(), m_pen.GetStyle(), m_pen.GetCap(), m_pen.GetJoin(), m_pen.GetQuality());
        wxDash* dashes = nullptr;
        const int n = m_pen.GetDashes(&dashes);
        Put(n);
        for (int i = 0; i < n && dashes; ++i) Put(dashes[i]);
        if (const wxBitmap* stipple = m_pen.GetStipple(); stipple && stipple->IsOk()) Put(m_hashes.Of(*stipple));
    }
    void PutBrushValue(const wxBrush& brush) {
        Put(brush.IsOk());
        if (!brush.IsOk()) return;
        PutColour(brush.GetColour());
        Put(brush.GetStyle());
        if (const wxBitmap* stipple = brush.GetStipple(); stipple && stipple->IsOk()) Put(m_hashes.Of(*stipple));
    }
    void PutBrush() {
        Put(Op::Brush);
        PutBrushValue(m_brush);
    }
    void PutFont() {
        Put(Op::Font, m_font.IsOk());
        if (!m_font.IsOk()) return;
        PutText(m_font.GetNativeFontInfoDesc());
        Put(m_font.GetUnderlined(), m_font.GetStrikethrough());
    }
    void Unrepeatable() {
        Put(Op::Unrepeatable);
        m_repeatable = false;
    }

    wxDC& m_ref;
    wxDC* m_draw;
    std::string m_record;
    mutable bool m_repeatable = true;
    CBitmapHashes m_ownHashes;
    CBitmapHashes& m_hashes;
};

const RecorderImpl& Impl(const wxDC& dc) { return *static_cast<const RecorderImpl*>(dc.GetImpl()); }

}  // namespace

std::uint64_t CBitmapHashes::Of(const wxBitmap& bitmap) {
    if (!bitmap.IsOk()) return 0;
    const wxObjectRefData* key = bitmap.GetRefData();
    if (const auto found = m_current.find(key); found != m_current.end()) return found->second.second;
    std::uint64_t h = 0;
    if (const auto found = m_previous.find(key); found != m_previous.end()) h = found->second.second;
    else h = HashBitmap(bitmap) ^ (static_cast<std::uint64_t>(bitmap.GetWidth()) << 32) ^
             static_cast<std::uint64_t>(bitmap.GetHeight()) ^ (static_cast<std::uint64_t>(bitmap.GetDepth()) << 48);
    m_current.emplace(key, std::make_pair(bitmap, h));
    return h;
}

void CBitmapHashes::StartRecord() {
    m_previous = std::move(m_current);
    m_current.clear();
}

CDrawingRecorder::CDrawingRecorder(wxDC& reference, bool drawInto, CBitmapHashes* hashes)
    : wxDC(new RecorderImpl(this, reference, drawInto, hashes)) {}

const std::string& CDrawingRecorder::GetRecord() const { return Impl(*this).Record(); }

bool CDrawingRecorder::IsRepeatable() const { return Impl(*this).Repeatable(); }

void CDrawingRecorder::CopyStateTo(wxDC& dc) const {
    dc.SetPen(GetPen());
    dc.SetBrush(GetBrush());
    if (GetFont().IsOk()) dc.SetFont(GetFont());
    dc.SetBackground(GetBackground());
    dc.SetBackgroundMode(GetBackgroundMode());
    dc.SetTextForeground(GetTextForeground());
    dc.SetTextBackground(GetTextBackground());
    dc.SetLogicalFunction(GetLogicalFunction());
}
