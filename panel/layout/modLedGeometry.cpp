#include "layout/modLedGeometry.h"

#include <array>
#include <cmath>

#include "layout/modTwips.h"

namespace orvane {

namespace {

// One segment's line within its cell, in units from the cell's left edge and the top offset.
struct SegmentLine {
    uint8_t segment;
    float x1, y1, x2, y2;
};

constexpr std::array<SegmentLine, 7> SegmentLines = {{
    {segA, 2, 1, 8, 1},
    {segF, 1, 2, 1, 7},
    {segE, 1, 9, 1, 14},
    {segD, 2, 15, 8, 15},
    {segC, 9, 9, 9, 14},
    {segB, 9, 2, 9, 7},
    {segG, 2, 8, 8, 8},
}};

}  // namespace

LedMetrics LedMetricsFor(double dblHeightTwips, double dblTwipsPerPixel) {
    LedMetrics metrics;
    metrics.unit = static_cast<float>(dblHeightTwips / dblTwipsPerPixel / 2 - 1);
    metrics.pen = static_cast<int>(std::floor(1.5 * metrics.unit / dblTwipsPerPixel)) + 1;
    metrics.top = RoundHalfEven(dblHeightTwips / 4);
    metrics.left = RoundHalfEven(metrics.top / 4.0);
    metrics.radius = metrics.unit <= 4 ? 2 : RoundedHalf(metrics.unit + 2.0);
    return metrics;
}

uint8_t LedSegments(char16_t character, bool blnShift) {
    switch (character) {
        case u'0':
            return segA | segB | segC | segD | segE | segF;
        case u'1':
            return segB | segC;
        case u'2':
            return segA | segB | segD | segE | segG;
        case u'3':
            return segA | segB | segC | segD | segG;
        case u'4':
            return segB | segC | segF | segG;
        case u'5':
            return segA | segC | segD | segF | segG;
        case u'6':
            return segA | segC | segD | segE | segF | segG;
        case u'7':
            return segA | segB | segC | segF;
        case u'8':
            return segA | segB | segC | segD | segE | segF | segG;
        case u'9':
            return segA | segB | segC | segD | segF | segG;
        case u'-':
            return segG;
        case u'C':
            return segA | segD | segE | segF;
        case u'E':
            return segA | segD | segE | segF | segG;
        case u'F':
            return segA | segE | segF | segG;
        case u'P':
            return segA | segB | segE | segF | segG;
        case u'd':
            return segB | segC | segD | segE | segG;
        // The lower-case letters sit in the lower half of the cell, or in the upper half
        // when shifted; only the shifted "g" has its full form.
        case u'g':
            return blnShift ? segA | segB | segC | segD | segF | segG : segD;
        case u'i':
            return blnShift ? segB : segC;
        case u'n':
            return blnShift ? segA | segB | segF : segC | segE | segG;
        case u'o':
            return blnShift ? segA | segB | segF | segG : segC | segD | segE | segG;
        case u'r':
            return blnShift ? segA | segF : segE | segG;
        case u'u':
            return blnShift ? segB | segF | segG : segC | segD | segE;
        default:
            return 0;
    }
}

namespace {

// The character's segments in the cell whose left edge is `x`, and a point or comma between
// this cell and the previous one.
void DrawCharacter(LedDrawing& drawing, char16_t character, bool blnShift, double x,
                   const LedMetrics& metrics) {
    const double u = metrics.unit;
    const double y0 = metrics.top;
    const uint8_t segments = LedSegments(character, blnShift);
    for (const SegmentLine& line : SegmentLines) {
        if (segments & line.segment) {
            drawing.lines.push_back({QPointF(x + line.x1 * u, y0 + line.y1 * u),
                                     QPointF(x + line.x2 * u, y0 + line.y2 * u)});
        }
    }
    if (character == u'.' || character == u',') {
        drawing.circles.push_back({QPointF(x - 5 * u, y0 + 14 * u), double(metrics.radius)});
    }
    if (character == u',') {
        drawing.lines.push_back({QPointF(x - 5 * u, y0 + 15 * u), QPointF(x - 7 * u, y0 + 18 * u)});
    }
}

}  // namespace

int LedWalk(QStringView text, const LedMetrics& metrics, bool blnShift, LedDrawing* drawing) {
    const int length = static_cast<int>(text.size());
    if (metrics.pen <= 0) return length < 1 ? length : 1;

    const double u = metrics.unit;
    int32_t x = metrics.left;
    int i = 0;  // characters walked so far
    while (i < length && x + 17 * u < LedSurfaceWidth) {
        const char16_t character = text[i].unicode();
        if (drawing) DrawCharacter(*drawing, character, blnShift, x, metrics);
        // A point belongs between the previous cell and this one; it takes no cell.
        if (character != u'.' && character != u',') x = RoundHalfEven(x + 17 * u);
        ++i;
    }
    // The walk stopped at character i (counting from 0); the cut keeps it when there is one.
    return i < length ? i + 1 : length;
}

int LedKeptLength(QStringView text, const LedMetrics& metrics) {
    // Each character takes at most one cell, and rounding moves a cell by at most half a twip,
    // so a text whose last possible cell still fits is kept whole without walking it.
    const double length = static_cast<double>(text.size());
    const double step = 17.0 * metrics.unit;
    if (metrics.pen > 0 && metrics.left + (length - 1) * (step + 0.5) + step < LedSurfaceWidth) {
        return static_cast<int>(text.size());
    }
    return LedWalk(text, metrics, false, nullptr);
}

}  // namespace orvane
