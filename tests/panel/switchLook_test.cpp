// The switches drawn where they stand (a knob behind the word of each switch's position), at
// 100 %, and the status cells as the screen reader names them.
#include <QAccessible>
#include <QImage>

#include "layout/modColor.h"
#include "layout/modPanelLayout.h"
#include "layout/modTwips.h"
#include "windowFixture.h"

namespace orvane::testing {
namespace {

// A pixel inside a switch word's place, left of its text, in the middle of the switch's bar.
QColor KnobPixel(const QImage& image, int16_t intCode) {
    const TwipsRect& place = PanelSwitches[intCode - 91].place;
    const int x = static_cast<int>(PixelsFromTwips(place.left)) + 2;
    const int y = static_cast<int>(PixelsFromTwips(OnOffPlace.top + OnOffPlace.height / 2));
    return QColor(image.pixel(x, y));
}

TEST_F(WindowTest, EachSwitchShowsItsPositionAtAGlance) {
    const QColor panel = ColorFromCode(PanelColor);
    struct Case {
        int16_t intSwitch;  // what to slide first (0: nothing)
        bool blnOn, blnRun;
    };
    const Case cases[] = {
        {0, true, true}, {93, true, false}, {94, true, true}, {91, false, true}, {92, true, true}};
    for (const Case& c : cases) {
        if (c.intSwitch != 0) Switch(c.intSwitch);
        SCOPED_TRACE(::testing::Message() << "after " << c.intSwitch);
        QCoreApplication::processEvents();
        const QImage image = window->grab().toImage();
        const bool active[] = {!c.blnOn, c.blnOn, !c.blnRun, c.blnRun};
        for (int16_t intCode = 91; intCode <= 94; ++intCode) {
            const QColor seen = KnobPixel(image, intCode);
            SCOPED_TRACE(intCode);
            if (active[intCode - 91]) {
                EXPECT_LT(seen.lightness(), 40) << seen.name().toStdString();
            } else {
                EXPECT_EQ(seen, panel) << seen.name().toStdString();
            }
        }
    }
}

TEST_F(WindowTest, TheStatusCellsAreNamedForTheScreenReader) {
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(window->lblStatus(1));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::StaticText);
    EXPECT_FALSE(cell->state().invisible);
    EXPECT_EQ(cell->text(QAccessible::Name), "Angle unit DEG");
    Click(35);
    Click(42);  // h RAD
    EXPECT_EQ(cell->text(QAccessible::Name), "Angle unit RAD");
    Switch(93);
    const bool blnInsert = window->engine().insert();
    EXPECT_EQ(cell->text(QAccessible::Name), blnInsert ? "Insert on" : "Insert off");
    QTest::keyClick(window.get(), Qt::Key_Insert);  // the Insert key turns it round
    ASSERT_NE(window->engine().insert(), blnInsert);
    EXPECT_EQ(cell->text(QAccessible::Name), blnInsert ? "Insert off" : "Insert on");
    QAccessibleInterface* memory = QAccessible::queryAccessibleInterface(window->lblStatus(0));
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(memory->text(QAccessible::Name).startsWith("Memory"));
    // Both are in the window's tree, where a reader finds them.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
    bool blnFound = false;
    for (int n = 0; n < root->childCount(); ++n)
        blnFound = blnFound || root->child(n) == cell;
    EXPECT_TRUE(blnFound);
}

}  // namespace
}  // namespace orvane::testing
