// The LED display: its geometry checked through the lines and circles it draws, the cut of the
// stored text, and the widget's behaviour as the window uses it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "layout/modLedGeometry.h"
#include "qtApplication.h"
#include "widgets/ctlDisplayLED.h"

namespace orvane {
namespace {

// The main window's display: 495 twips high on a 5025-twip surface at 15 twips per pixel.
const LedMetrics PanelMetrics = LedMetricsFor(495, 15);

// Walks the text into a fresh drawing and returns only the drawing, dropping the count of kept
// characters; the shift flag and metrics default to the unshifted main-window display.
LedDrawing Draw(const QString& text, bool shift = false, const LedMetrics& metrics = PanelMetrics) {
    LedDrawing drawing;
    LedWalk(text, metrics, shift, &drawing);
    return drawing;
}

// Exact comparison of both ends, so a segment drawn in the other direction counts as a different
// line.
bool SameLine(const LedLine& line, QPointF from, QPointF to) {
    return line.from == from && line.to == to;
}

// The left edges of the cells that a text of eights lights: each "8" starts with its top
// segment at x + 2u.
std::vector<double> CellsOfEights(const LedDrawing& drawing, double unit) {
    // Steps by 7 because each "8" adds its seven segments in a fixed order, starting with the top
    // one; points add circles, not lines, so "8.8" still lines up, but a comma adds a line and
    // would shift every later group.
    std::vector<double> cells;
    for (size_t n = 0; n < drawing.lines.size(); n += 7) {
        cells.push_back(drawing.lines[n].from.x() - 2 * unit);
    }
    return cells;
}

// ---- Geometry ------------------------------------------------------------------------------

TEST(LedMetrics, FollowTheDisplayHeight) {
    // Per row, the unit is half the height in pixels less one: 495 / 15 = 33 pixels gives 33 / 2 -
    // 1 = 15.5, and 15 twips gives 1 / 2 - 1 = -0.5.
    struct Case {
        double height;
        float unit;
        int pen, top, left, radius;
    };
    const Case cases[] = {
        {495, 15.5f, 2, 124, 31, 9},   // the main window's display
        {660, 21.0f, 3, 165, 41, 11},  // the display's own default size
        {150, 4.0f, 1, 38, 10, 2},     // a unit of 4 or less gives points of radius 2
        {165, 4.5f, 1, 41, 10, 3},
        {30, 0.0f, 1, 8, 2, 2},   // two pixels: the thinnest display that draws
        {15, -0.5f, 0, 4, 1, 2},  // one pixel: the pen is too thin to draw
    };
    for (const Case& c : cases) {
        const LedMetrics m = LedMetricsFor(c.height, 15);
        // The unit is a float compared exactly; halves such as 15.5 and 4.5 are exact in binary.
        EXPECT_EQ(m.unit, c.unit) << c.height;
        EXPECT_EQ(m.pen, c.pen) << c.height;
        EXPECT_EQ(m.top, c.top) << c.height;
        EXPECT_EQ(m.left, c.left) << c.height;
        EXPECT_EQ(m.radius, c.radius) << c.height;
    }
}

TEST(LedWalk, PlacesTheEighteenCellsOfTheWorkedExample) {
    // The steps between cells come out as 263 or 264 twips, so the list pins the rounding of every
    // cell, not just the first.
    const LedDrawing drawing = Draw(QString(18, u'8'));
    const std::vector<double> expected = {31,   294,  558,  822,  1086, 1350, 1614, 1878, 2142,
                                          2406, 2670, 2934, 3198, 3462, 3726, 3990, 4254, 4518};
    EXPECT_EQ(CellsOfEights(drawing, 15.5), expected);
    EXPECT_TRUE(drawing.circles.empty());
}

TEST(LedWalk, DrawsTheFirstCellsSegmentsInOrder) {
    const LedDrawing drawing = Draw(QStringLiteral("8"));
    ASSERT_EQ(drawing.lines.size(), 7u);
    // With unit 15.5, left 31 and top 124, the segments sit on multiples of the unit: a runs from
    // 31 + 2u = 62 to 31 + 8u = 155 at 124 + u = 139.5, and g lies at 124 + 8u = 248.
    const LedLine expected[] = {
        {{62, 139.5}, {155, 139.5}},     // a
        {{46.5, 155}, {46.5, 232.5}},    // f
        {{46.5, 263.5}, {46.5, 341}},    // e
        {{62, 356.5}, {155, 356.5}},     // d
        {{170.5, 263.5}, {170.5, 341}},  // c
        {{170.5, 155}, {170.5, 232.5}},  // b
        {{62, 248}, {155, 248}},         // g
    };
    for (int n = 0; n < 7; ++n) {
        EXPECT_TRUE(SameLine(drawing.lines[n], expected[n].from, expected[n].to))
            << "segment " << n << " runs from (" << drawing.lines[n].from.x() << ", "
            << drawing.lines[n].from.y() << ")";
    }
}

TEST(LedWalk, PutsPointsAndCommasBetweenCells) {
    const LedDrawing point = Draw(QStringLiteral("8."));
    ASSERT_EQ(point.circles.size(), 1u);
    EXPECT_EQ(point.circles[0].centre, QPointF(216.5, 341));
    EXPECT_EQ(point.circles[0].radius, 9);
    EXPECT_EQ(point.lines.size(), 7u);

    // The comma is the point's circle plus a tail line running 2u left and 3u down from below the
    // circle: 216.5 - 31 = 185.5 and 356.5 + 46.5 = 403.
    const LedDrawing comma = Draw(QStringLiteral("8,"));
    ASSERT_EQ(comma.circles.size(), 1u);
    EXPECT_EQ(comma.circles[0].centre, QPointF(216.5, 341));
    ASSERT_EQ(comma.lines.size(), 8u);
    EXPECT_TRUE(SameLine(comma.lines[7], {216.5, 356.5}, {185.5, 403}));

    // Neither takes a cell: the digit after the point starts in the second cell.
    const LedDrawing after = Draw(QStringLiteral("8.8"));
    EXPECT_EQ(CellsOfEights(after, 15.5), (std::vector<double>{31, 294}));

    // Two points in a row fall on the same place; a leading point stands left of the surface.
    const LedDrawing twice = Draw(QStringLiteral("8.."));
    ASSERT_EQ(twice.circles.size(), 2u);
    EXPECT_EQ(twice.circles[0].centre, twice.circles[1].centre);
    // The leading point falls one cell step (263 twips) left of where a point after the first cell
    // would sit: 216.5 - 263 = -46.5.
    const LedDrawing leading = Draw(QStringLiteral(".8"));
    ASSERT_EQ(leading.circles.size(), 1u);
    EXPECT_EQ(leading.circles[0].centre, QPointF(-46.5, 341));
}

TEST(LedSegments, LightTheCharacterTable) {
    struct Case {
        char16_t character;
        uint8_t plain, shifted;
    };
    // Points and commas light no segments here; the walk draws them as circles and the comma's
    // tail.
    const uint8_t all = segA | segB | segC | segD | segE | segF | segG;
    const Case cases[] = {
        {u'0', all & ~segG, all & ~segG},
        {u'1', segB | segC, segB | segC},
        {u'7', segA | segB | segC | segF, segA | segB | segC | segF},  // with its upper left
        {u'6', all & ~segB, all & ~segB},
        {u'9', all & ~segE, all & ~segE},
        {u'-', segG, segG},
        {u'E', segA | segD | segE | segF | segG, segA | segD | segE | segF | segG},
        {u'P', segA | segB | segE | segF | segG, segA | segB | segE | segF | segG},
        {u'd', segB | segC | segD | segE | segG, segB | segC | segD | segE | segG},
        {u'g', segD, all & ~segE},
        {u'i', segC, segB},
        {u'n', segC | segE | segG, segA | segB | segF},
        {u'o', segC | segD | segE | segG, segA | segB | segF | segG},
        {u'r', segE | segG, segA | segF},
        {u'u', segC | segD | segE, segB | segF | segG},
        // Exact comparison: these have no pattern.
        {u'c', 0, 0},
        {u'e', 0, 0},
        {u'A', 0, 0},
        {u' ', 0, 0},
        {u'.', 0, 0},
        {u',', 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LedSegments(c.character, false), c.plain) << char(c.character);
        EXPECT_EQ(LedSegments(c.character, true), c.shifted) << char(c.character) << " shifted";
    }
}

TEST(LedWalk, LeavesABlankCellForCharactersWithoutAPattern) {
    for (const QString& blank : {QStringLiteral(" "), QStringLiteral("c"), QStringLiteral("A"),
                                 QStringLiteral("e"), QStringLiteral("\u00e9")}) {
        const LedDrawing drawing = Draw(blank + QStringLiteral("8"));
        // Any character without a pattern, é included, still takes a whole cell, so the 8 moves to
        // the second cell at 294.
        EXPECT_EQ(CellsOfEights(drawing, 15.5), (std::vector<double>{294})) << blank.toStdString();
    }
    // An error message: two blank cells, "Error", a blank cell and the digit in the ninth.
    const LedDrawing error = Draw(QStringLiteral("  Error 8"));
    ASSERT_GE(error.lines.size(), 7u);
    const std::vector<LedLine> digit(error.lines.end() - 7, error.lines.end());
    // The last seven lines belong to the final 8; its top segment starts at the cell edge plus 2u.
    EXPECT_EQ(digit.front().from.x(), 2142 + 2 * 15.5);
}

TEST(LedWalk, CutsTheTextWhereTheSurfaceEnds) {
    struct Case {
        QString text;
        int kept;
        size_t circles;
    };
    const QString eighteen(18, u'8');
    // The kept count includes the first character that falls past the surface, whether a cell or a
    // point, and stops there; the last case keeps 18 "8." pairs (36 characters) and draws only 17
    // circles, since the eighteenth point lies past the surface.
    const Case cases[] = {
        {QString(), 0, 0},
        {QStringLiteral("-1.2345"), 7, 1},
        {eighteen, 18, 0},
        // The nineteenth cell does not fit; the text keeps it and drops the rest.
        {eighteen + QStringLiteral("12"), 19, 0},
        // A point after the eighteenth cell is not drawn but is kept.
        {eighteen + QStringLiteral("."), 19, 0},
        {eighteen + QStringLiteral(".5"), 19, 0},
        {QStringLiteral("8.8.8.8.8.8.8.8.8.8.8.8.8.8.8.8.8.8.8"), 36, 17},
    };
    for (const Case& c : cases) {
        LedDrawing drawing;
        EXPECT_EQ(LedWalk(c.text, PanelMetrics, false, &drawing), c.kept) << c.text.toStdString();
        // A null drawing makes the walk only count, and that count must match the drawing walk and
        // LedKeptLength.
        EXPECT_EQ(LedWalk(c.text, PanelMetrics, false, nullptr), c.kept) << c.text.toStdString();
        EXPECT_EQ(LedKeptLength(c.text, PanelMetrics), c.kept) << c.text.toStdString();
        EXPECT_EQ(drawing.circles.size(), c.circles) << c.text.toStdString();
    }
}

TEST(LedKeptLength, AgreesWithTheWalkAtEveryHeight) {
    // The pattern mixes minus, points, commas, a double point, blanks without a pattern, "Error"
    // and more than eighteen cells, so every prefix meets each way the walk can cut.
    const QString pattern = QStringLiteral("-1.2345,6789e 8..Error 0123456789012345678901234");
    for (int pixels = 0; pixels <= 120; ++pixels) {
        const LedMetrics metrics = LedMetricsFor(pixels * 15.0, 15);
        for (int length = 0; length <= pattern.size(); ++length) {
            const QStringView text = QStringView(pattern).left(length);
            // ASSERT stops at the first disagreement instead of reporting thousands of failures
            // over the sweep.
            ASSERT_EQ(LedKeptLength(text, metrics), LedWalk(text, metrics, false, nullptr))
                << pixels << " pixels, " << length << " characters";
        }
    }
}

TEST(LedWalk, DrawsNothingBelowTwoPixelsAndKeepsOnlyTheFirstCharacter) {
    const LedMetrics thin = LedMetricsFor(15, 15);
    LedDrawing drawing;
    // At one pixel the pen width is 0, so nothing is drawn, yet one character is still counted as
    // kept.
    EXPECT_EQ(LedWalk(QStringLiteral("123"), thin, false, &drawing), 1);
    EXPECT_TRUE(drawing.lines.empty());
    EXPECT_EQ(LedWalk(QString(), thin, false, &drawing), 0);
}

// ---- The widget ----------------------------------------------------------------------------

class DisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        display.setGeometry(0, 0, 193, 33);  // 2895 x 495 twips
        // Colours are integers whose low byte is red, as the expected QColors show: 0x40 reads
        // back as (64, 0, 0) and 0xFF0000 as blue.
        display.BackColor(0x00000040);
        display.ForeColor(0x000000C0);
        display.Enabled(true);
    }
    // Grabs the widget's rendering, so each check sees what is painted, not only the stored
    // drawing.
    QImage Image() { return display.grab().toImage(); }
    // A pixel on the middle segment of the first cell, (108, 248) twips.
    QColor FirstMiddle() { return Image().pixelColor(7, 16); }

    ctlDisplayLED display;
};

TEST_F(DisplayTest, StartsDisabledAndIgnoresTextsUntilEnabled) {
    ctlDisplayLED fresh;
    EXPECT_FALSE(fresh.Enabled());
    // Ignored while disabled: the stored text stays empty.
    fresh.Text(QStringLiteral("1"));
    EXPECT_EQ(fresh.Text(), QString());
}

TEST_F(DisplayTest, PaintsLitSegmentsOnTheBackground) {
    display.Text(QStringLiteral("-"));
    EXPECT_EQ(FirstMiddle(), QColor(192, 0, 0));
    EXPECT_EQ(Image().pixelColor(1, 1), QColor(64, 0, 0));
    // "1" lights only b and c, so the middle pixel falls back to the background.
    display.Text(QStringLiteral("1"));  // only the right-hand segments
    EXPECT_EQ(FirstMiddle(), QColor(64, 0, 0));
}

TEST_F(DisplayTest, StoresTheCutText) {
    const QString eighteen(18, u'8');
    display.Text(eighteen + QStringLiteral("123"));
    EXPECT_EQ(display.Text(), eighteen + QStringLiteral("1"));
    display.Text(QString());
    EXPECT_EQ(display.Text(), QString());
    EXPECT_TRUE(display.Drawing().lines.empty());

    // One pixel is below the two needed to draw, so only the first character is kept, as in the
    // walk.
    display.resize(193, 1);  // too thin to draw
    display.Text(QStringLiteral("123"));
    EXPECT_EQ(display.Text(), QStringLiteral("1"));
    EXPECT_TRUE(display.Drawing().lines.empty());
}

TEST_F(DisplayTest, ShowsTheLastOfManyTexts) {
    // Ten thousand texts in a row; the image must then equal that of a fresh widget given only the
    // last one, so nothing from earlier texts may remain in the picture.
    for (int n = 0; n < 10000; ++n)
        display.Text(QString::number(n));
    display.Text(QStringLiteral(" 12.50"));
    const QImage many = Image();

    ctlDisplayLED once;
    once.setGeometry(display.geometry());
    once.BackColor(0x00000040);
    once.ForeColor(0x000000C0);
    once.Enabled(true);
    once.Text(QStringLiteral(" 12.50"));
    EXPECT_EQ(many, once.grab().toImage());
    EXPECT_EQ(display.Text(), QStringLiteral(" 12.50"));
}

TEST_F(DisplayTest, DisabledKeepsItsImageAndText) {
    display.Text(QStringLiteral("-"));
    const QImage before = Image();
    // While disabled, texts are dropped and the last picture stays: "-" still holds its one line,
    // segment g.
    display.Enabled(false);
    display.Text(QStringLiteral("1"));
    EXPECT_EQ(display.Text(), QStringLiteral("-"));
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(display.Drawing().lines.size(), 1u);
}

TEST_F(DisplayTest, ColourAndShiftShowWithTheNextText) {
    display.Text(QStringLiteral("g"));
    // Neither shift nor the new colour redraws; both wait for the next text.
    display.Shift(true);
    display.ForeColor(0x0000FF00);
    EXPECT_EQ(display.Drawing().lines.size(), 1u);
    // Unshifted, "g" lights only d, so the middle pixel keeps the background.
    EXPECT_EQ(FirstMiddle(), QColor(64, 0, 0));  // the unshifted g lights only its bottom

    display.Text(QStringLiteral("g"));
    // Shifted, "g" lights all but e, six lines including the middle one, now in the new green.
    EXPECT_EQ(display.Drawing().lines.size(), 6u);
    EXPECT_EQ(FirstMiddle(), QColor(0, 255, 0));
}

TEST_F(DisplayTest, NewBackgroundClearsTheDigitsAtOnce) {
    display.Text(QStringLiteral("-"));
    // A new background clears the drawing and repaints at once, yet keeps the text, which
    // reappears only when set again.
    display.BackColor(0x00FF0000);
    EXPECT_TRUE(display.Drawing().lines.empty());
    EXPECT_EQ(FirstMiddle(), QColor(0, 0, 255));
    EXPECT_EQ(display.Text(), QStringLiteral("-"));
    display.Text(QStringLiteral("-"));
    EXPECT_EQ(FirstMiddle(), QColor(192, 0, 0));
}

TEST_F(DisplayTest, ClicksReachTheWindowBehind) {
    class Window : public QWidget {
      public:
        int presses = 0;
        QPointF at;

      protected:
        void mousePressEvent(QMouseEvent* event) override {
            ++presses;
            at = event->position();
        }
    } window;
    window.resize(220, 60);
    display.setParent(&window);
    display.move(10, 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The click at (50, 20) lands on the display, which lies at (10, 10); the window behind must
    // get it at that same window position.
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, QPoint(50, 20));
    EXPECT_EQ(window.presses, 1);
    EXPECT_EQ(window.at, QPointF(50, 20));
    // Detaching stops the local window, destroyed first at the end of the test, from deleting the
    // fixture's display, which would then be destroyed a second time.
    display.setParent(nullptr);
}

}  // namespace
}  // namespace orvane
