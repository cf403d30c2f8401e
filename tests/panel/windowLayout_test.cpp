// The panel table and the window built from it: every key, legend, strip label, switch label
// and status cell at its place with its texts and colours, and the fixed shapes painted
// behind them.
#include <QFontMetrics>
#include <QImage>
#include <set>

#include "layout/modColor.h"
#include "layout/modFont.h"
#include "layout/modPainted.h"
#include "layout/modPanelLayout.h"
#include "widgets/ctlLabel.h"
#include "windowFixture.h"

namespace orvane::testing {
namespace {

QRect Pixels(const TwipsRect& place) {
    auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    return {px(place.left), px(place.top), px(place.width), px(place.height)};
}

bool Inside(const TwipsRect& inner, const TwipsRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

bool Overlap(const TwipsRect& a, const TwipsRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(PanelTable, HoldsThirtyFiveDistinctKeysInsideTheKeyField) {
    std::set<int16_t> codes;
    for (const KeyPlace& key : PanelKeys) {
        SCOPED_TRACE(key.code);
        EXPECT_TRUE(codes.insert(key.code).second);
        EXPECT_TRUE(Inside(KeyRect(key), BorderPlace));
        for (const KeyPlace& other : PanelKeys) {
            if (other.code != key.code) {
                EXPECT_FALSE(Overlap(KeyRect(key), KeyRect(other))) << other.code;
            }
        }
        // Digits are 0 to 9; every other code is its row and its column.
        if (key.code > 9) {
            EXPECT_EQ(key.code / 10, key.row);
        }
    }
    EXPECT_EQ(codes.size(), 35u);
    for (int16_t intDigit = 0; intDigit <= 9; ++intDigit)
        EXPECT_NE(FindKey(intDigit), nullptr);
    EXPECT_EQ(FindKey(57), nullptr);
}

int Right(const TwipsRect& place) {
    return place.left + place.width;
}
int Bottom(const TwipsRect& place) {
    return place.top + place.height;
}

// The number block: the digits, the point and R/S.
bool InNumberBlock(int16_t code) {
    return code <= 9 || code == 83 || code == 84;
}

TEST(PanelTable, ColoursTheKeysByKind) {
    for (const KeyPlace& key : PanelKeys) {
        SCOPED_TRACE(key.code);
        if (key.code == 31 || key.code == 32) {  // f gold, g blue, with dark print
            EXPECT_EQ(key.color, key.code - 30);
            EXPECT_FALSE(key.blnWhiteText);
        } else if (key.code == 35) {  // h: the default set, white print
            EXPECT_EQ(key.color, 0);
            EXPECT_TRUE(key.blnWhiteText);
        } else if (InNumberBlock(key.code)) {  // light keys, dark print
            EXPECT_EQ(key.color, 8);
            EXPECT_FALSE(key.blnWhiteText);
        } else {  // dark keys, white print
            EXPECT_EQ(key.color, 6);
            EXPECT_TRUE(key.blnWhiteText);
        }
    }
}

TEST(PanelTable, SizesTheKeyFontsByRowAndKeepsRSInItsKey) {
    for (const KeyPlace& key : PanelKeys) {
        SCOPED_TRACE(key.code);
        // The number block's rows have the larger print, but for "R/S", which would not fit.
        const bool blnLarge = key.row >= 5 && key.code != 84;
        EXPECT_EQ(KeyPoints(key), blnLarge ? 6.75 : 6.0);
        EXPECT_EQ(LegendPointsOf(key), key.row == 1 ? 6.75 : 6.0);
    }
}

TEST(PanelTable, LinesTheKeysUpInRowsAndColumns) {
    for (const KeyPlace& key : PanelKeys) {
        SCOPED_TRACE(key.code);
        const TwipsRect place = KeyRect(key);
        EXPECT_EQ(place.height, KeyHeight);
        // A row's keys share their top, below the row above.
        EXPECT_EQ(place.top, KeyRect(*FindKey(static_cast<int16_t>(key.row * 10 + 1))).top);
        if (key.row > 1) {
            EXPECT_GT(place.top, Bottom(KeyRect(*FindKey(static_cast<int16_t>(key.row * 10 - 9)))));
        }
    }
    // ENTER spans the first two columns; the digit block ends where the rows above end.
    EXPECT_EQ(KeyRect(*FindKey(41)).left, KeyRect(*FindKey(11)).left);
    EXPECT_EQ(Right(KeyRect(*FindKey(41))), Right(KeyRect(*FindKey(12))));
    for (const int16_t code : {9, 6, 3, 84}) {
        EXPECT_EQ(Right(KeyRect(*FindKey(code))), Right(KeyRect(*FindKey(15)))) << code;
    }
    // The digit keys of a column line up and share one width.
    for (const int16_t code : {4, 1, 0}) {
        EXPECT_EQ(KeyRect(*FindKey(code)).left, KeyRect(*FindKey(7)).left) << code;
        EXPECT_EQ(KeyRect(*FindKey(code)).width, KeyRect(*FindKey(7)).width) << code;
    }
}

TEST(PanelTable, PlacesTheLegendsBelowTheirKeys) {
    const TwipsRect field{BorderPlace.left, BorderPlace.top, BorderPlace.width,
                          StatusPlaces[0].top - BorderPlace.top};
    for (const KeyPlace& key : PanelKeys) {
        SCOPED_TRACE(key.code);
        const TwipsRect keyPlace = KeyRect(key);
        const LegendPlace* legends[] = {&key.function, &key.alternate};
        for (const LegendPlace* legend : legends) {
            if (legend->text == nullptr) continue;
            const TwipsRect place = LegendRect(key, *legend);
            SCOPED_TRACE(legend->text);
            // Just below the key, within the key field, and starting above the next row's keys
            // (which lie on top where a legend reaches them).
            EXPECT_GE(place.top, Bottom(keyPlace) - 30);
            EXPECT_TRUE(Inside(place, field));
            if (key.row < 8) {
                const int16_t below = static_cast<int16_t>(key.row * 10 + 11);
                EXPECT_LT(place.top, KeyRect(*FindKey(below)).top);
            }
            // Under its own key, not under the one beside it.
            EXPECT_LT(place.left, Right(keyPlace));
            EXPECT_GT(Right(place), keyPlace.left);
        }
        // The f legend of a key is left of its g legend.
        if (key.function.text != nullptr && key.alternate.text != nullptr) {
            EXPECT_LT(key.function.left, key.alternate.left);
        }
    }
}

TEST(PanelTable, PutsEachStripLabelAboveItsKey) {
    for (int16_t intKey = 11; intKey <= 15; ++intKey) {
        SCOPED_TRACE(intKey);
        const TwipsRect key = KeyRect(*FindKey(intKey));
        const TwipsRect lower = StripPlace(intKey);
        const TwipsRect upper = StripPlace(static_cast<int16_t>(intKey + 10));
        // The upper line above the lower, both below the switch labels' tops and above the key.
        EXPECT_EQ(upper.left, lower.left);
        EXPECT_LT(upper.top, lower.top);
        EXPECT_LE(Bottom(lower), key.top);
        EXPECT_GT(upper.top, PanelSwitches[0].place.top);
        // Over the key: the label's middle within the key's width.
        const int middle = lower.left + lower.width / 2;
        EXPECT_GT(middle, key.left);
        EXPECT_LT(middle, Right(key));
    }
}

// Where the printed part of a label's text lies, blanks aside, in the label's own pixels.
std::pair<double, double> PrintedSpan(const ctlLabel& label) {
    const QFontMetrics metrics(label.font());
    const QString strText = label.text();
    const QString strPrinted = strText.trimmed();
    const double left = (label.contentsRect().width() - metrics.horizontalAdvance(strText)) / 2.0 +
                        metrics.horizontalAdvance(strText.left(strText.indexOf(strPrinted)));
    return {left, left + metrics.horizontalAdvance(strPrinted)};
}

// A legend is never cut: all its printed text is there, inside its place.
void ExpectWhole(const ctlLabel& legend, const char* strTable) {
    SCOPED_TRACE(strTable);
    EXPECT_EQ(legend.text().trimmed(), Painted(strTable).trimmed());
    const auto [left, right] = PrintedSpan(legend);
    EXPECT_GE(left, 0);
    EXPECT_LE(right, legend.contentsRect().width());
    const int stretch = legend.font().stretch();  // AnyStretch: as the font has it
    EXPECT_TRUE(stretch == QFont::AnyStretch || stretch == CondensedStretch) << stretch;
}

TEST(FitText, DropsPaddingFirstAndCondensesOnlyWhatStillDoesNotFit) {
    const QFont font = PanelFont(6);
    const QFontMetrics metrics(font);
    const int sin = metrics.horizontalAdvance(QStringLiteral("SIN"));
    const int blank = metrics.horizontalAdvance(QStringLiteral(" "));
    struct Case {
        const char* name;
        QString text;
        int width;
        QString expected;
        bool blnCondensed;
    };
    const Case cases[] = {
        {"fits as it is", "  SIN", sin + 4 * blank, "  SIN", false},
        {"blanks on the left push it out on the right", "    SIN", sin + 2 * blank, "  SIN", false},
        {"blanks on the right push it out on the left", "SIN    ", sin + 2 * blank, "SIN  ", false},
        {"no blanks to drop", "SIN", sin - 2, "SIN", true},
        {"blanks dropped and still too wide", "  SIN", sin - 2, "SIN", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FittedText fitted = FitText(font, c.text, c.width);
        EXPECT_EQ(fitted.text, c.expected);
        EXPECT_EQ(fitted.font.stretch(), c.blnCondensed ? CondensedStretch : font.stretch());
        EXPECT_EQ(fitted.font.pixelSize(), font.pixelSize());
    }
    // Condensed is markedly narrower.
    QFont condensed = font;
    condensed.setStretch(CondensedStretch);
    EXPECT_LE(QFontMetrics(condensed).horizontalAdvance(QStringLiteral("SIN")), sin * 85 / 100);
}

TEST(FitPair, KeepsTwoLegendsApartByBlanksFirstThenByCondensing) {
    const QFont font = PanelFont(6);
    // Where the printed part's ink lies when the text is centred on its place.
    auto ink = [](const FittedText& fitted, TextPlace place) {
        const QFontMetricsF m(fitted.font);
        const QString strPrinted = fitted.text.trimmed();
        const qsizetype lead = fitted.text.indexOf(strPrinted);
        const double start = place.left + (place.width - m.horizontalAdvance(fitted.text)) / 2 +
                             m.horizontalAdvance(fitted.text.left(lead));
        const QRectF tight = m.tightBoundingRect(strPrinted);
        return std::pair{start + tight.left(), start + tight.right()};
    };
    struct Case {
        const char* name;
        QString first, second;
        TextPlace firstPlace, secondPlace;
        bool blnBlanksDropped;
        bool blnCondensed;
    };
    const Case cases[] = {
        {"far enough apart", "FIX", "SCI", {80, 21}, {98, 21}, false, false},
        {"pushed together by blanks", "    SIN", "-\u00B9    ", {53, 21}, {71, 21}, true, false},
        {"close without blanks", "X=0", "X=Y", {8, 21}, {26, 21}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FittedPair fitted = FitPair(font, c.first, c.firstPlace, c.second, c.secondPlace);
        EXPECT_EQ(fitted.first.text.trimmed(), c.first.trimmed());
        EXPECT_EQ(fitted.second.text.trimmed(), c.second.trimmed());
        EXPECT_EQ(
            fitted.first.text.size() + fitted.second.text.size() < c.first.size() + c.second.size(),
            c.blnBlanksDropped);
        const int stretch = c.blnCondensed ? CondensedStretch : font.stretch();
        EXPECT_EQ(fitted.first.font.stretch(), stretch);
        EXPECT_EQ(fitted.second.font.stretch(), stretch);
        const auto [firstLeft, firstRight] = ink(fitted.first, c.firstPlace);
        const auto [secondLeft, secondRight] = ink(fitted.second, c.secondPlace);
        EXPECT_GE(secondLeft - firstRight, PairGap);
        // Both still lie on their places.
        EXPECT_GE(firstLeft, c.firstPlace.left);
        EXPECT_LE(secondRight, c.secondPlace.left + c.secondPlace.width);
    }
}

TEST_F(WindowTest, BuildsEveryKeyAndLegendFromTheTable) {
    EXPECT_EQ(window->size(), QSize(201, 445));
    EXPECT_EQ(window->windowTitle(), "Orvane");
    for (const KeyPlace& key : PanelKeys) {
        SCOPED_TRACE(key.code);
        ctlPushButton* button = window->ctlButton(key.code);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), Pixels(KeyRect(key)));
        EXPECT_EQ(button->Text(), Painted(key.legend));
        EXPECT_EQ(button->Shift(), Painted(key.front));
        EXPECT_EQ(button->Color(), key.color);
        EXPECT_EQ(button->ForeColor(), key.blnWhiteText ? 0x00FFFFFFu : 0u);
        EXPECT_EQ(button->AlternateColor(), 0u);
        EXPECT_EQ(button->BackColor(), 0x00808080u);
        EXPECT_EQ(button->Appearance(), 1);
        EXPECT_TRUE(button->Font().bold());
        ctlLabel* function = window->lblFunction(key.code);
        ASSERT_EQ(function != nullptr, key.function.text != nullptr);
        if (function != nullptr) {
            EXPECT_EQ(function->geometry(), Pixels(LegendRect(key, key.function)));
            EXPECT_EQ(function->palette().color(QPalette::WindowText),
                      ColorFromCode(FunctionColor));
            ExpectWhole(*function, key.function.text);
        }
        ctlLabel* alternate = window->lblAlternate(key.code);
        ASSERT_EQ(alternate != nullptr, key.alternate.text != nullptr);
        if (alternate != nullptr) {
            EXPECT_EQ(alternate->palette().color(QPalette::WindowText),
                      ColorFromCode(AlternateColor));
            ExpectWhole(*alternate, key.alternate.text);
        }
    }
    // Where a legend touches its key, the key lies on top.
    EXPECT_EQ(window->childAt(Pixels(KeyRect(*FindKey(11))).bottomLeft() + QPoint(15, -1)),
              window->ctlButton(11));
}

TEST_F(WindowTest, ShowsTheSwitchesTheEmptyStripAndTheStatusCells) {
    const char* captions[] = {"OFF", "ON", "PRGM", "RUN"};
    for (int16_t intCode = 91; intCode <= 94; ++intCode) {
        EXPECT_EQ(window->lblSwitch(intCode)->text(), captions[intCode - 91]);
        EXPECT_EQ(window->lblSwitch(intCode)->geometry(),
                  Pixels(PanelSwitches[intCode - 91].place));
    }
    const char* lower[] = {"1/x", "V\u00AF\u00AF", "yX", "R v", "X - Y"};
    for (int16_t p = 0; p < 5; ++p) {
        ctlLabel* label = window->lblLabel(static_cast<int16_t>(11 + p));
        EXPECT_EQ(label->text(), Painted(lower[p]));
        EXPECT_FALSE(label->autoFillBackground());  // transparent, white print
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(window->lblLabel(static_cast<int16_t>(21 + p))->text(), "");
        EXPECT_EQ(label->geometry(), Pixels(StripPlace(static_cast<int16_t>(11 + p))));
    }
    EXPECT_EQ(window->lblStatus(0)->geometry(), QRect(0, 428, 148, 17));
    EXPECT_EQ(window->lblStatus(1)->geometry(), QRect(148, 428, 54, 17));
    EXPECT_EQ(window->lblStatus(1)->alignment(), Qt::AlignCenter);
    EXPECT_EQ(Display(), " 0.00");
    EXPECT_TRUE(window->display().Enabled());
    EXPECT_EQ(window->display().geometry(), Pixels(DisplayPlace));
}

TEST_F(WindowTest, PaintsTheBezelTheFrameAndTheSwitchBars) {
    const QImage image = window->grab().toImage();
    auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
    EXPECT_EQ(at(1, 200), QColor(67, 52, 49));  // the panel
    EXPECT_EQ(at(3, 10), QColor(Qt::black));    // the bezel above the display
    EXPECT_EQ(at(10, 30), ColorFromCode(DisplayBackColor));
    EXPECT_EQ(at(4, 200), QColor(224, 224, 224));  // the frame's left line, 2 pixels
    EXPECT_EQ(at(5, 200), QColor(224, 224, 224));
    EXPECT_EQ(at(6, 200), QColor(67, 52, 49));
    EXPECT_EQ(at(10, 72), QColor(224, 224, 224));   // its top line, left of the switches
    EXPECT_EQ(at(190, 72), QColor(224, 224, 224));  // and right of them
    EXPECT_EQ(at(50, 72), QColor(67, 52, 49));      // broken by the switch bars
}

}  // namespace
}  // namespace orvane::testing
