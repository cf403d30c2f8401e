// Every legend of the panel keeps a contrast ratio of at least 4.5:1 against what it is
// printed on (the relative-luminance ratio used for legible text), where the panel's fixed
// key colours allow it.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "layout/modColor.h"
#include "layout/modPanelLayout.h"
#include "qtApplication.h"
#include "widgets/modBevel.h"

namespace orvane {
namespace {

double Channel(int intValue) {
    const double c = intValue / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
    return 0.2126 * Channel(color.red()) + 0.7152 * Channel(color.green()) +
           0.0722 * Channel(color.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a key's top face and front face are painted in.
QColor TopFace(int intSet) {
    const QImage& piece = BevelPiece(intSet, 5);
    return piece.pixelColor(piece.width() / 2, piece.height() / 2);
}
QColor FrontFace(int intSet) {
    const QImage& piece = BevelPiece(intSet, 8);
    return piece.pixelColor(piece.width() / 2, piece.height() / 2);
}

TEST(Contrast, TheRatioItselfIsTheKnownOne) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

TEST(Contrast, LegendsPrintedOnThePanel) {
    struct Case {
        const char* strWhat;
        uint32_t text;
        uint32_t ground;
    };
    const Case cases[] = {
        {"f legends", FunctionColor, PanelColor},
        {"g legends", AlternateColor, PanelColor},
        {"switch labels", White, PanelColor},
        {"label strip without a card", White, PanelColor},
        {"label strip with a card", Black, White},
    };
    for (const Case& c : cases) {
        EXPECT_GE(ContrastRatio(ColorFromCode(c.text), ColorFromCode(c.ground)), 4.5) << c.strWhat;
    }
}

TEST(Contrast, LegendsOnTheKeys) {
    for (const KeyPlace& key : PanelKeys) {
        const int intSet = BevelSet(key.color);
        const QColor text = ColorFromCode(key.blnWhiteText ? White : Black);
        const double dblTop = ContrastRatio(text, TopFace(intSet));
        const double dblFront = ContrastRatio(ColorFromCode(KeyFrontColor), FrontFace(intSet));
        if (intSet == 6) {
            // The olive keys: white on the olive top face and black on its front face stay
            // below 4.5:1 (about 3.6 and 4.4) with the olive the panel is made in. They keep
            // the ratio for bold print, 3:1.
            EXPECT_GE(dblTop, 3.0) << key.legend;
            EXPECT_LT(dblTop, 4.5) << key.legend << ": the olive exception can go";
            EXPECT_GE(dblFront, 3.0) << key.legend;
            continue;
        }
        EXPECT_GE(dblTop, 4.5) << key.legend;
        if (std::string(key.front).find_first_not_of(' ') != std::string::npos) {
            EXPECT_GE(dblFront, 4.5) << key.front;
        }
    }
}

}  // namespace
}  // namespace orvane
