// The calculator key: its layout in both appearances and both states, its bevel pieces, and
// how it answers the mouse and the MouseDown and MouseUp methods.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <cstdlib>
#include <vector>

#include "layout/modKeyLayout.h"
#include "qtApplication.h"
#include "widgets/ctlPushButton.h"
#include "widgets/modBevel.h"

namespace orvane {
namespace {

// ---- Layout --------------------------------------------------------------------------------

// The bands of a key H pixels high, in pixels: top band, middle band, top of the bottom band
// and its height.
struct BandCase {
    // 1 is the raised appearance, whose keys get a front legend, and 0 is the flat one.
    int appearance;
    bool pressed;
    int top, middleLess, bottomTopLess, bottom;  // middle = H - middleLess, bottom top = H - ...
};
// Each row is in pixels and is multiplied by 15 to get twips. For the raised key up, 30 pixels
// high, that gives a 90-twip top band, a 135-twip middle (450 − 315) and a 225-twip bottom band
// starting at 225, so the bands fill the key exactly. For the flat rows, bottomTopLess is smaller
// than bottom, so the bottom band runs past the key's lower edge.
const BandCase BandCases[] = {
    {1, false, 6, 21, 15, 15},  // raised, up
    {1, true, 3, 21, 18, 18},   // raised, pressed
    {0, false, 6, 13, 7, 15},   // flat, up: 7 of the 15 inside the key
    {0, true, 5, 13, 8, 16},    // flat, pressed: 8 of the 16 inside the key
};

// Checks several widths and one taller key, so that only the middle column and the middle band
// stretch with the size.
TEST(LayoutKey, FollowsTheBandTableInBothAppearancesAndStates) {
    for (const QSize pixels : {QSize(33, 30), QSize(41, 30), QSize(69, 30), QSize(30, 45)}) {
        // The layout works in twips, 15 to a pixel, so the key's pixel size is scaled before the
        // call.
        const int W = pixels.width() * 15, H = pixels.height() * 15;
        for (const BandCase& c : BandCases) {
            const KeyLayout layout = LayoutKey(QSize(W, H), c.appearance, c.pressed, {}, {});
            const int T = c.top * 15, M = H - c.middleLess * 15;
            const int bottomTop = H - c.bottomTopLess * 15, B = c.bottom * 15;
            SCOPED_TRACE(testing::Message()
                         << pixels.width() << " x " << pixels.height() << " appearance "
                         << c.appearance << " pressed " << c.pressed);
            EXPECT_EQ(layout.top, T);
            EXPECT_EQ(layout.middle, M);
            EXPECT_EQ(layout.bottom, B);
            // The side columns are 60 twips (4 pixels) wide and the middle column takes the rest.
            // The rows are the three bands.
            const int lefts[] = {0, 60, W - 60}, widths[] = {60, W - 120, 60};
            const int tops[] = {0, T, bottomTop}, heights[] = {T, M, B};
            // Piece n sits in column n % 3 and row n / 3, so pieces 1 to 3 are the top row, 4 to 6
            // the middle and 7 to 9 the bottom. The message numbers them from 1 to match
            // BevelPiece.
            for (int n = 0; n < 9; ++n) {
                EXPECT_EQ(layout.pieces[n],
                          QRect(lefts[n % 3], tops[n / 3], widths[n % 3], heights[n / 3]))
                    << "piece " << n + 1;
            }
            // Only a non-zero appearance gets a front legend.
            EXPECT_EQ(layout.blnFrontLegend, c.appearance != 0);
        }
    }
}

TEST(LayoutKey, MatchesTheWorkedExample) {
    const KeyLayout up = LayoutKey(QSize(495, 450), 1, false, {}, {});
    EXPECT_EQ(up.side, 60);
    // The centre is the width less both sides: 495 − 2 × 60.
    EXPECT_EQ(up.centre, 375);
    EXPECT_EQ(up.top, 90);
    EXPECT_EQ(up.bottom, 225);
    EXPECT_EQ(up.middle, 135);
    const KeyLayout pressed = LayoutKey(QSize(495, 450), 1, true, {}, {});
    EXPECT_EQ(pressed.top, 45);
    // Pressing moves 45 twips from the top band to the bottom band, and the middle keeps its
    // height.
    EXPECT_EQ(pressed.bottom, 270);
    EXPECT_EQ(pressed.middle, 135);
}

TEST(LayoutKey, CentresTheLegends) {
    struct Case {
        int appearance;
        bool pressed;
        QSize legend, front;
        QPoint legendAt, frontAt;
    };
    const Case cases[] = {
        // A legend taller than the top face: (135 - 150) \ 2 is -7, towards zero.
        {1, false, {105, 150}, {300, 165}, {195, 68}, {97, 255}},
        {1, true, {105, 150}, {300, 165}, {195, 23}, {97, 210}},
        {1, false, {375, 90}, {0, 0}, {60, 97}, {247, 337}},
        {1, false, {400, 90}, {420, 165}, {48, 97}, {38, 255}},  // wider than the face
        {0, false, {105, 150}, {300, 165}, {195, 127}, {}},
        {0, true, {105, 150}, {300, 165}, {195, 112}, {}},
    };
    for (const Case& c : cases) {
        const KeyLayout layout =
            LayoutKey(QSize(495, 450), c.appearance, c.pressed, c.legend, c.front);
        EXPECT_EQ(layout.legend, QRect(c.legendAt, c.legend))
            << c.appearance << " " << c.pressed << " " << c.legend.width();
        if (c.appearance != 0) {
            EXPECT_EQ(layout.frontLegend, QRect(c.frontAt, c.front));
        }
    }
}

// ---- Bevel pieces --------------------------------------------------------------------------

TEST(BevelPiece, HasItsOwnSize) {
    // The sizes are in pixels. The 4-pixel sides and the 6- and 15-pixel bands match the key up's
    // 60-, 90- and 225-twip sizes in the layout.
    struct Case {
        int set, piece;
        QSize size;
    };
    const Case cases[] = {
        {1, 1, {4, 6}},  {1, 2, {4, 6}},  {2, 2, {6, 6}},  {3, 2, {6, 6}},
        {1, 3, {4, 6}},  {1, 4, {4, 6}},  {5, 4, {4, 5}},  {1, 5, {6, 6}},
        {4, 5, {5, 6}},  {8, 6, {4, 6}},  {6, 7, {4, 15}}, {1, 8, {6, 16}},
        {3, 8, {6, 16}}, {4, 8, {4, 15}}, {8, 8, {4, 15}}, {7, 9, {4, 15}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BevelPiece(c.set, c.piece).size(), c.size) << c.set << "/" << c.piece;
    }
}

TEST(BevelPiece, PaintsTheColourTables) {
    struct Case {
        int set, piece, x, y;
        QRgb rgb;
    };
    const Case cases[] = {
        {6, 1, 0, 0, 0x433431},   // corner
        {6, 1, 2, 0, 0x382729},   // border
        {6, 1, 2, 3, 0x2E2E31},   // shade
        {6, 1, 3, 4, 0x6D6C29},   // bevel
        {6, 2, 0, 5, 0x817339},   // bevel light next to the face
        {6, 4, 3, 2, 0x817339},   // the left edge's inner column
        {6, 5, 2, 2, 0x948639},   // face
        {6, 7, 3, 6, 0x90873C},   // the corner's own shade of the face
        {1, 7, 3, 6, 0xFAA931},   // the gold set keeps its face there
        {6, 8, 0, 0, 0xC0B889},   // front highlight
        {6, 8, 0, 5, 0x7E7439},   // front
        {6, 8, 0, 14, 0x382729},  // border at the bottom
        {1, 8, 0, 0, 0xFAA931},   // the light sets start with a row of the face
        {1, 8, 0, 1, 0xF5C091},
        {2, 2, 0, 0, 0x392429},  // the blue top edge has shades of its own
        {2, 1, 2, 0, 0x382729},  // but not its corners
        {3, 8, 0, 5, 0x2E312E},
        {8, 9, 3, 14, 0x433431},  // mirrored: the corner colour on the right
    };
    for (const Case& c : cases) {
        // The expected colours are written without alpha, and the pieces are opaque, so the alpha
        // byte is added before comparing.
        EXPECT_EQ(BevelPiece(c.set, c.piece).pixel(c.x, c.y), 0xFF000000u | c.rgb)
            << "set " << c.set << " piece " << c.piece << " at " << c.x << "," << c.y;
    }
}

// Pieces 3, 6 and 9 are the right-hand column, so each is checked against its left-hand partner
// flipped horizontally, for every set from 1 to BevelSets.
TEST(BevelPiece, RightHandPiecesMirrorTheLeftHandOnes) {
    for (int set = 1; set <= BevelSets; ++set) {
        EXPECT_EQ(BevelPiece(set, 3), BevelPiece(set, 1).mirrored(true, false)) << set;
        // The edges are uniform down their length; set 5's left edge is a row shorter.
        EXPECT_EQ(BevelPiece(set, 6).copy(0, 0, 4, 1),
                  BevelPiece(set, 4).copy(0, 0, 4, 1).mirrored(true, false))
            << set;
        EXPECT_EQ(BevelPiece(set, 9), BevelPiece(set, 7).mirrored(true, false)) << set;
    }
}

// Colours 1 to 8 select the set of the same number, and 0 and any value outside that range fall
// back to set 3.
TEST(BevelSet, UsesTheBlackSetForColourZeroAndUnknownColours) {
    EXPECT_EQ(BevelSet(0), 3);
    EXPECT_EQ(BevelSet(1), 1);
    EXPECT_EQ(BevelSet(8), 8);
    EXPECT_EQ(BevelSet(9), 3);
    EXPECT_EQ(BevelSet(-1), 3);
}

// ---- The widget ----------------------------------------------------------------------------

struct MouseEvent {
    // The arguments of the mouseDown and mouseUp signals: the button code, the shift code, and the
    // position in twips.
    int16_t button, shift;
    float x, y;
    // The defaulted comparison lets whole recorded sequences be compared in one EXPECT_EQ.
    bool operator==(const MouseEvent&) const = default;
};

class KeyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The raised key with colour 6, whose face colour is 0x948639 in the colour table above.
        key.setGeometry(0, 0, 33, 30);  // 495 x 450 twips
        key.Appearance(1);
        key.Color(6);
        QObject::connect(&key, &ctlPushButton::mouseDown,
                         [this](int16_t b, int16_t s, float x, float y) {
                             downs.push_back({b, s, x, y});
                         });
        QObject::connect(&key, &ctlPushButton::mouseUp,
                         [this](int16_t b, int16_t s, float x, float y) {
                             ups.push_back({b, s, x, y});
                         });
        key.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&key));
    }
    // The move is sent straight to the key with the given buttons held, so the key sees a drag
    // with no press before it.
    void Move(QPoint to, Qt::MouseButtons buttons = Qt::LeftButton) {
        QMouseEvent move(QEvent::MouseMove, to, key.mapToGlobal(to), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(&key, &move);
    }
    // Reads a pixel of the key as it is painted now.
    QColor At(int x, int y) { return key.grab().toImage().pixelColor(x, y); }

    ctlPushButton key;
    std::vector<MouseEvent> downs, ups;
};

TEST_F(KeyTest, LeftPressShowsThePressedKeyAndReportsTwips) {
    QTest::mousePress(&key, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(10, 5));
    EXPECT_TRUE(key.Pressed());
    EXPECT_EQ(key.Layout().top, 45);
    // The left button is 1. Shift and Control give 1 + 2 = 3, where Alt alone gives 4. The pixel
    // point (10, 5) becomes (150, 75) twips.
    EXPECT_EQ(downs, (std::vector<MouseEvent>{{1, 3, 150, 75}}));
    QTest::mouseRelease(&key, Qt::LeftButton, Qt::AltModifier, QPoint(12, 6));
    EXPECT_FALSE(key.Pressed());
    EXPECT_EQ(key.Layout().top, 90);
    EXPECT_EQ(ups, (std::vector<MouseEvent>{{1, 4, 180, 90}}));
}

// The right button, code 2, is reported through both signals, but the key never draws itself
// pressed, even while dragged.
TEST_F(KeyTest, RightPressIsPassedOnButNotShownPressed) {
    QTest::mousePress(&key, Qt::RightButton, {}, QPoint(10, 5));
    EXPECT_FALSE(key.Pressed());
    Move(QPoint(11, 5), Qt::RightButton);
    EXPECT_FALSE(key.Pressed());
    QTest::mouseRelease(&key, Qt::RightButton, {}, QPoint(11, 5));
    EXPECT_EQ(downs, (std::vector<MouseEvent>{{2, 0, 150, 75}}));
    EXPECT_EQ(ups, (std::vector<MouseEvent>{{2, 0, 165, 75}}));
}

TEST_F(KeyTest, DraggingOffPopsUpWithoutEventsAndBackPressesAgain) {
    QTest::mousePress(&key, Qt::LeftButton, {}, QPoint(10, 10));
    struct Step {
        QPoint to;
        bool pressed;
    };
    // The key is 33 × 30 pixels, so (32, 29) is its last pixel and y = 30 and y = −1 lie outside
    // it.
    const Step steps[] = {
        {{40, 10}, false}, {{20, 10}, true},  {{0, 10}, false},  // the edge is off the key
        {{32, 29}, true},  {{10, 30}, false}, {{10, -1}, false},
    };
    for (const Step& step : steps) {
        Move(step.to);
        EXPECT_EQ(key.Pressed(), step.pressed) << step.to.x() << "," << step.to.y();
        EXPECT_EQ(key.Layout().top, step.pressed ? 45 : 90);
    }
    // The drag only changes how the key looks. No further mouseDown is sent when the pointer comes
    // back, and no mouseUp is sent when it leaves.
    EXPECT_EQ(downs.size(), 1u);
    EXPECT_TRUE(ups.empty());
    // A release off the key is still reported, at its twip position 750 × 150.
    QTest::mouseRelease(&key, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(ups, (std::vector<MouseEvent>{{1, 0, 750, 150}}));
    Move(QPoint(10, 10), Qt::NoButton);
    EXPECT_FALSE(key.Pressed());
}

// The methods take twips directly, so the floats come back unscaled, and values outside the key
// are passed on as given. As with the mouse, button 2 does not draw the key pressed.
TEST_F(KeyTest, MethodsActAndSignalLikeTheMouse) {
    key.MouseDown(1, 2, 12.5f, 7.25f);
    EXPECT_TRUE(key.Pressed());
    key.MouseUp(1, 2, 12.5f, 7.25f);
    EXPECT_FALSE(key.Pressed());
    key.MouseDown(2, 0, -3, 900);
    EXPECT_FALSE(key.Pressed());
    key.MouseUp(2, 0, -3, 900);
    EXPECT_EQ(downs, (std::vector<MouseEvent>{{1, 2, 12.5f, 7.25f}, {2, 0, -3, 900}}));
    EXPECT_EQ(ups, downs);
}

TEST_F(KeyTest, PressedKeyMovesItsFaceUp) {
    // A row in the top face of the key up, 7 pixels down, that is in the top band once pressed.
    const QColor face(0x94, 0x86, 0x39);
    // The key up has a 6-pixel top band, so row 6 is the first row of the face. Pressed, the band
    // is 3 pixels, so the face starts at row 3.
    EXPECT_EQ(At(16, 6), face);
    key.MouseDown(1, 0, 0, 0);
    EXPECT_EQ(At(16, 3), face);
    EXPECT_NE(At(16, 2), face);
    key.MouseUp(1, 0, 0, 0);
    EXPECT_NE(At(16, 3), face);
}

TEST_F(KeyTest, HidingPopsThePressedKeyUp) {
    int hides = 0;
    QObject::connect(&key, &ctlPushButton::hidden, [&hides] { ++hides; });
    key.MouseDown(1, 0, 0, 0);
    key.hide();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(key.Pressed());
    // Hiding releases the key without sending mouseUp, so no click is reported for a key that was
    // hidden while held.
    EXPECT_TRUE(ups.empty());
}

TEST_F(KeyTest, ColourSelectsTheSetAndZeroIsBlack) {
    struct Case {
        int16_t color;
        QColor face;
    };
    const Case cases[] = {
        {0, QColor(0x39, 0x3B, 0x42)}, {3, QColor(0x39, 0x3B, 0x42)},
        {1, QColor(0xFA, 0xA9, 0x31)}, {2, QColor(0x4A, 0xAE, 0xBD)},
        {8, QColor(0xD9, 0xC8, 0xB6)}, {12, QColor(0x39, 0x3B, 0x42)},
    };
    for (const Case& c : cases) {
        key.Color(c.color);
        // The value is kept as it was given, even 12, although the face is drawn with the black
        // set.
        EXPECT_EQ(key.Color(), c.color);
        EXPECT_EQ(At(16, 10), c.face) << c.color;
    }
}

TEST_F(KeyTest, FlatKeyHasNoFrontLegendAndNoLowerBorder) {
    key.Shift(QStringLiteral("DEL"));
    const QColor border(0x38, 0x27, 0x29);
    // The bottom row of the raised key is the bevel's border colour, the same 0x382729 as set 6's
    // bottom piece.
    EXPECT_EQ(At(16, 29), border);
    EXPECT_TRUE(key.Layout().blnFrontLegend);
    key.Appearance(0);
    EXPECT_NE(At(16, 29), border);
    EXPECT_FALSE(key.Layout().blnFrontLegend);
}

TEST_F(KeyTest, TextReadsDownwardsOnATallKey) {
    key.Text(QStringLiteral("ON"));
    EXPECT_EQ(key.Text(), QStringLiteral("ON"));
    key.resize(30, 45);
    key.Text(QStringLiteral("ON"));
    // On a key taller than wide, or as tall as wide, the letters are joined by CR LF so that the
    // text reads downwards. On the 33 × 30 key, which is wider than it is tall, the text stays on
    // one line.
    EXPECT_EQ(key.Text(), QStringLiteral("O\r\nN"));
    key.resize(30, 30);  // as high as wide
    key.Text(QStringLiteral("OFF"));
    EXPECT_EQ(key.Text(), QStringLiteral("O\r\nF\r\nF"));
    const KeyLayout layout = key.Layout();
    EXPECT_GT(layout.legend.height(), 2 * layout.legend.width());
}

TEST_F(KeyTest, LegendsAreDrawnInTheirColours) {
    key.Color(4);  // a light face
    // The colours are stored with red in the low byte, so 0x000000FF is drawn as pure red and
    // 0x00FF0000 as pure blue.
    key.ForeColor(0x000000FF);
    key.AlternateColor(0x00FF0000);
    key.Text(QStringLiteral("8"));
    key.Shift(QStringLiteral("DEL"));
    const QImage image = key.grab().toImage();
    // Small text is smoothed, so a stroke's pixel is near the colour rather than on it.
    auto has = [&image](QRect box, QColor colour) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // A pixel counts as the colour when the sum of its channel differences is under
                // 48.
                if (std::abs(pixel.red() - colour.red()) +
                        std::abs(pixel.green() - colour.green()) +
                        std::abs(pixel.blue() - colour.blue()) <
                    48) {
                    return true;
                }
            }
        }
        return false;
    };
    // The Text legend, "8", is in the upper half and is red. The Shift legend, "DEL", is in the
    // lower half and is blue, with no red there.
    EXPECT_TRUE(has(QRect(4, 0, 25, 15), QColor(255, 0, 0)));
    EXPECT_TRUE(has(QRect(4, 15, 25, 15), QColor(0, 0, 255)));
    EXPECT_FALSE(has(QRect(4, 15, 25, 15), QColor(255, 0, 0)));
}

}  // namespace
}  // namespace orvane
