// The LED display's drawing, kept apart from painting: a text and a display height become
// the straight lines and small circles of the seven-segment digits, in twips.
//
// Cells follow each other every 17 units along a surface 5025 twips wide, wider than the
// display itself (only its left part is seen). "." and "," take no cell: their point stands
// between the previous character and the next. Characters without a pattern leave a blank
// cell. When the surface runs out, the walk stops and the text is cut after the first
// character that was not drawn.
#pragma once

#include <QPointF>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace orvane {

// Width of the drawing surface in twips; it decides where a long text is cut.
inline constexpr double LedSurfaceWidth = 5025;

// The measures that follow from the display's height, in twips (the pen in pixels).
struct LedMetrics {
    float unit = 0;  // u, the segment unit: a digit is 8u wide and 14u high
    int pen = 0;     // pen width in pixels; 0 or less draws nothing
    int top = 0;     // the digits' vertical offset
    int left = 0;    // left edge of the first cell
    int radius = 0;  // radius of a decimal point
};
LedMetrics LedMetricsFor(double dblHeightTwips, double dblTwipsPerPixel);

// The segments in the order they are drawn: a, f, e, d, c, b, g.
enum LedSegment : uint8_t {
    segA = 1 << 0,  // top
    segF = 1 << 1,  // upper left
    segE = 1 << 2,  // lower left
    segD = 1 << 3,  // bottom
    segC = 1 << 4,  // lower right
    segB = 1 << 5,  // upper right
    segG = 1 << 6,  // middle
};

// The segments a character lights; 0 for characters without a pattern, "." and "," included.
// `blnShift` selects the raised forms of g, i, n, o, r and u.
uint8_t LedSegments(char16_t character, bool blnShift);

struct LedLine {
    QPointF from, to;
};
struct LedCircle {
    QPointF centre;
    double radius = 0;
};
struct LedDrawing {
    std::vector<LedLine> lines;
    std::vector<LedCircle> circles;
    void clear() {
        lines.clear();
        circles.clear();
    }
};

// Walks the text as the display draws it, appending the primitives to `drawing` when it is
// given, and returns how many characters of the text are kept: all of them when the whole
// text fits, else up to and including the first character that was not drawn, and only the
// first when the pen is too thin to draw anything.
int LedWalk(QStringView text, const LedMetrics& metrics, bool blnShift, LedDrawing* drawing);

// The same count without drawing, quick for the usual text that fits with room to spare.
int LedKeptLength(QStringView text, const LedMetrics& metrics);

}  // namespace orvane
