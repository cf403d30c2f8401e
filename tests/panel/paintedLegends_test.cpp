// The legends as the panel paints them: every key's legends with the symbols of their
// functions, the same symbols as the tooltips and the screen reader's names, each painted form
// fitting its place, and the data texts left as they are.
#include "screen1080.h"  // first: before the application starts

#include <QFontMetricsF>
#include <set>

#include "layout/modFont.h"
#include "layout/modPainted.h"
#include "layout/modPanelLayout.h"
#include "modKeyHelp.h"
#include "modLegendPaint.h"
#include "modPanelSize.h"
#include "widgets/ctlLabel.h"
#include "windowFixture.h"

namespace orvane::testing {
namespace {

std::string Trimmed(const char* strText) {
    return Painted(strText).trimmed().toStdString();
}

// A test legend reads "x=0", its name "x=0?".
bool SameName(const std::string& strPainted, const std::string& strName) {
    return strPainted == strName || strPainted + "?" == strName;
}

TEST(PaintedLegends, EveryLegendIsPaintedAsTheNameItsHelpGives) {
    for (const KeyPlace& key : PanelKeys) {
        SCOPED_TRACE(key.code);
        const KeyHelp* help = FindKeyHelp(key.code);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(Trimmed(key.legend), help->top.strName);
        if (!Painted(key.front).trimmed().isEmpty()) {
            EXPECT_EQ(Trimmed(key.front), help->h.strName);
        }
        if (key.function.text != nullptr) {
            EXPECT_TRUE(SameName(Trimmed(key.function.text), help->f.strName))
                << Trimmed(key.function.text) << " / " << help->f.strName;
        }
        if (key.alternate.text != nullptr) {
            // A legend that continues its neighbour ("-¹" after "SIN", "f" after "GSB").
            const std::string strG = Trimmed(key.alternate.text);
            const std::string strF = key.function.text ? Trimmed(key.function.text) : "";
            const std::string strName = help->g.strName;
            EXPECT_TRUE(SameName(strG, strName) || strF + strG == strName ||
                        strF + " " + strG == strName)
                << strG << " / " << strName;
        }
    }
}

TEST(PaintedLegends, NoLegendIsPaintedWithTheCharactersThatStoodInForASymbol) {
    // What the plain texts wrote for a symbol: a blank minus for an arrow, "<>" for ≠, "V¯"
    // for the root, "E" for Σ, a capital X for the register x.
    const char* standIns[] = {" - ", "<>", "<=", "V¯", "E +", "E -", "R v", "R ^", "yX", "eX",
                              "10x", "Pi", "X=", "X<", "X>",  "-R",  "-P",  "-D",  "-H", "-¹"};
    std::vector<const char*> texts;
    for (const KeyPlace& key : PanelKeys) {
        for (const char* strText : {key.legend, key.front, key.function.text, key.alternate.text})
            if (strText != nullptr) texts.push_back(strText);
    }
    for (const char* strCaption : {"1/x", "V¯¯", "yX", "R v", "X - Y"})
        texts.push_back(strCaption);
    for (const char* strText : texts) {
        const QString strPainted = Painted(strText);
        for (const char* strStandIn : standIns) {
            EXPECT_FALSE(strPainted.contains(QString::fromUtf8(strStandIn)))
                << strText << " is painted " << strPainted.toStdString();
        }
    }
    // Every row of the table is a text that the panel has.
    for (const PaintedForm& form : PaintedForms()) {
        EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                               [&form](const char* strText) {
                                   return std::string_view(strText) == form.strData;
                               }),
                  texts.end())
            << form.strData;
    }
}

// The painted forms on the window: the data stays, the keys and legends show the symbols, and
// the screen reader and the tooltip name them alike.
TEST_F(WindowTest, KeysLegendsAndStripShowThePaintedForms) {
    EXPECT_EQ(window->ctlButton(21)->Text(), QString::fromUtf8("Σ+"));
    EXPECT_EQ(window->ctlButton(21)->Shift(), QString::fromUtf8("Σ−"));
    EXPECT_EQ(window->ctlButton(8)->Shift(), QString::fromUtf8("R↓"));
    EXPECT_EQ(window->ctlButton(51)->Text(), QString::fromUtf8("−"));
    EXPECT_EQ(window->lblAlternate(7)->text().trimmed(), QString::fromUtf8("eˣ"));
    EXPECT_EQ(window->lblAlternate(61)->text().trimmed(), QString::fromUtf8("x≠y"));
    EXPECT_EQ(window->lblAlternate(4)->text().trimmed(), QString::fromUtf8("⁻¹"));
    EXPECT_EQ(window->lblLabel(14)->text(), QString::fromUtf8("R↓"));
    EXPECT_EQ(window->lblLabel(15)->text(), QString::fromUtf8("x⇄y"));
    EXPECT_EQ(window->keys().caption(15), "X - Y");  // the data
    EXPECT_TRUE(Hovered(window->ctlButton(8)).contains(QString::fromUtf8("h R↓</b>:")));
    EXPECT_TRUE(Hovered(window->lblAlternate(61)).contains(QString::fromUtf8("x≠y?")));
}

// Every painted legend fits its label at every panel size the screen offers: its text, as fitted,
// is no wider than the label's inside.
TEST_F(WindowTest, EveryPaintedLegendFitsItsLabel) {
    ASSERT_GE(window->LargestPanelSize(), 200) << "the screen is too small for this test";
    for (int16_t intSize : PanelSizes) {
        if (intSize > window->LargestPanelSize()) break;
        SCOPED_TRACE(intSize);
        window->PanelSize(intSize);
        ASSERT_EQ(window->PanelSize(), intSize);
        for (const KeyPlace& key : PanelKeys) {
            for (ctlLabel* label :
                 {window->lblFunction(key.code), window->lblAlternate(key.code)}) {
                if (label == nullptr) continue;
                SCOPED_TRACE(label->text().toStdString());
                const QFontMetricsF metrics(label->font());
                EXPECT_LE(metrics.horizontalAdvance(label->text().trimmed()),
                          label->contentsRect().width() + 0.5);
            }
        }
    }
}

}  // namespace
}  // namespace orvane::testing
