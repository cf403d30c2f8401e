// The panel as a screen reader finds it through Qt's accessibility interfaces, and its
// tooltips.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <fstream>
#include <vector>

#include "layout/modPanelLayout.h"
#include "modKeyHelp.h"
#include "panel/windowFixture.h"
#include "widgets/modToolTip.h"

namespace orvane::testing {
namespace {

// The events a screen reader would have been told of.
struct Heard {
    // strValue is filled only for ValueChanged events and blnChecked only for StateChanged events.
    // The object pointer is kept only to be compared.
    QAccessible::Event type;
    QObject* object;
    QString strValue;
    bool blnChecked;
};
// A function-local static, so the plain function Listen, installed as Qt's update handler, has
// somewhere to record events. It is cleared before each listening run.
std::vector<Heard>& HeardEvents() {
    static std::vector<Heard> events;
    return events;
}
void Listen(QAccessibleEvent* event) {
    Heard heard{event->type(), event->object(), {}, false};
    if (event->type() == QAccessible::ValueChanged) {
        // The cast is valid only because the event type was checked first.
        heard.strValue = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    }
    if (event->type() == QAccessible::StateChanged) {
        heard.blnChecked =
            static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
    }
    HeardEvents().push_back(heard);
}

class Accessibility : public WindowTest {
  protected:
    // Of returns whatever Qt gives, possibly null, while Name and DisplayValue dereference it
    // unchecked, so they need an interface to exist.
    static QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    QString Name(QObject* object) { return Of(object)->text(QAccessible::Name); }
    QString DisplayValue() { return Of(&window->display())->text(QAccessible::Value); }
    // The screen reader's press, and the events that let it run.
    void Press(QObject* object) {
        // The ASSERTs return only from this helper. The rounds of event processing let queued work
        // settle before the caller reads the display.
        QAccessibleActionInterface* actions = Of(object)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(Accessibility, TheDisplayIsATextReadAsANumber) {
    QAccessibleInterface* display = Of(&window->display());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->role(), QAccessible::StaticText);
    EXPECT_FALSE(display->state().disabled);
    // The spoken value is the plain number, while the visible display keeps its own spacing. An
    // exponent is read out in words, an error starts with "Error", and program mode reads "step
    // N:" followed by the codes.
    EXPECT_EQ(DisplayValue(), "0.00");
    Clicks({8, 41});
    EXPECT_EQ(DisplayValue(), "8.00");
    EXPECT_EQ(display->text(QAccessible::Name), "8.00");
    QAccessibleTextInterface* text = display->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), "8.00");
    // SCI 0 of -0.00005: "minus 5 E minus 05".
    Clicks({5, 42, 43, 42, 5, 32, 23, 23, 0});
    EXPECT_EQ(DisplayValue().toStdString(), "minus 5 E minus 05");
    Clicks({0, 81});  // divided by 0
    EXPECT_EQ(DisplayValue().left(5), "Error");
    Click(44);
    // Position 93 is the Mode switch's PRGM side, as the switch table in the next test names it.
    Switch(93);
    Clicks({33, 4});
    EXPECT_EQ(DisplayValue(), "step 1: 33 04");
}

TEST_F(Accessibility, EveryKeyIsAButtonNamedByItsTopLegendWithItsFunctions) {
    // Each key's name is its top legend. Its description holds the text of each f, g and h
    // function that has a name, plus a PC-key hint, and press is its only action.
    for (const KeyHelp& key : KeyHelpTable()) {
        QAccessibleInterface* button = Of(window->ctlButton(key.intCode));
        ASSERT_NE(button, nullptr) << key.intCode;
        EXPECT_EQ(button->role(), QAccessible::Button) << key.intCode;
        EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(key.top.strName));
        const QString strDescription = button->text(QAccessible::Description);
        for (const FunctionHelp* function : {&key.f, &key.g, &key.h}) {
            // A function with a null name is not on this key, so it is skipped.
            if (function->strName == nullptr) continue;
            EXPECT_TRUE(strDescription.contains(QString::fromUtf8(function->strText)))
                << strDescription.toStdString();
        }
        EXPECT_TRUE(strDescription.contains("PC key")) << key.intCode;
        ASSERT_NE(button->actionInterface(), nullptr);
        EXPECT_EQ(button->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
}

TEST_F(Accessibility, LegendsStripLabelsAndSwitchesHaveTheirNames) {
    EXPECT_EQ(Name(window->lblFunction(7)), "f LN");
    EXPECT_EQ(Name(window->lblAlternate(9)), "g x²");
    EXPECT_EQ(Of(window->lblFunction(7))->role(), QAccessible::Button);
    EXPECT_EQ(Name(window->lblLabel(11)), "A");
    EXPECT_EQ(Name(window->lblLabel(21)), "f a");
    EXPECT_TRUE(
        Of(window->lblLabel(21))->text(QAccessible::Description).contains("PC keys: F, then A"));
    // The expected checked flags are the start-up positions: power ON and mode RUN.
    const struct {
        int16_t intPosition;
        const char* strName;
        bool blnChecked;
    } switches[] = {{91, "Power switch OFF", false},
                    {92, "Power switch ON", true},
                    {93, "Mode switch PRGM", false},
                    {94, "Mode switch RUN", true}};
    for (const auto& position : switches) {
        QAccessibleInterface* label = Of(window->lblSwitch(position.intPosition));
        EXPECT_EQ(label->role(), QAccessible::RadioButton);
        EXPECT_EQ(label->text(QAccessible::Name), position.strName);
        EXPECT_EQ(label->state().checked, position.blnChecked) << position.strName;
    }
}

TEST_F(Accessibility, StripLabelsOfACardAreNamedWithItsCaptions) {
    {
        // The inner block closes the stream so the file is written out before LoadFile reads it.
        // Labels and Functions each hold five semicolon-separated captions. The first Labels
        // entry, AREA, joins label 11 (A), and the fifth Functions entry, r2, joins label 25 (f
        // e). Label 12's entry is empty, so it keeps the plain name "B".
        std::ofstream file(FilePath("labels.crd").toStdString(), std::ios::binary);
        file << "[Machine]\r\nSimulator=Orvane 0.4\r\n[Program]\r\nPrecision=2\r\nDisplay=0\r\n"
                "Mode=1\r\n001=31 25 11 \r\nLabels=AREA;;;;\r\nFunctions=;;;;r2\r\n";
    }
    window->LoadFile(FilePath("labels.crd"));
    EXPECT_EQ(Name(window->lblLabel(11)), "A, AREA");
    EXPECT_EQ(Name(window->lblLabel(25)), "f e, r2");
    EXPECT_EQ(Name(window->lblLabel(12)), "B");
}

TEST_F(Accessibility, TheTreeOfTheWindowHoldsTheDisplayTheKeysAndTheSwitches) {
    QAccessibleInterface* panel = Of(window.get());
    ASSERT_NE(panel, nullptr);
    QStringList names;
    for (int i = 0; i < panel->childCount(); ++i)
        names << panel->child(i)->text(QAccessible::Name);
    // The keys, legend labels and switches are direct children of the window's interface.
    for (const char* strName : {"STO", "Σ+", "R/S", "ENTER", "f LN", "Power switch ON"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(strName))) << strName;
    bool blnDisplay = false;
    for (int i = 0; i < panel->childCount(); ++i)
        blnDisplay = blnDisplay || panel->child(i)->object() == &window->display();
    EXPECT_TRUE(blnDisplay);
}

TEST_F(Accessibility, TheReadersPressActsAsAClick) {
    // Pressing 9 and then f √x gives 3.00. Pressing the PRGM switch then stops run mode and checks
    // that side.
    Press(window->ctlButton(9));
    EXPECT_EQ(Display(), " 9.");
    Press(window->lblFunction(9));  // f √x
    EXPECT_EQ(Display(), " 3.00");
    Press(window->lblLabel(11));  // A with empty memory: 1/x
    EXPECT_EQ(Display(), " 0.33");
    Press(window->lblSwitch(93));
    EXPECT_FALSE(window->engine().run());
    EXPECT_TRUE(Of(window->lblSwitch(93))->state().checked);
}

TEST_F(Accessibility, ChangesOfTheDisplayAndTheSwitchesAreAnnounced) {
    // Qt passes updates to the handler only while platform accessibility is active, so it is
    // switched on here. The previous handler and the inactive state are restored before any
    // checks, so a failing check cannot leave them changed.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(true);
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(Listen);
    HeardEvents().clear();
    Clicks({5, 41});
    Switch(93);
    QAccessible::installUpdateHandler(before);
    platform->setActive(false);

    std::vector<QString> values;
    bool blnNamed = false, blnPrgm = false;
    for (const Heard& heard : HeardEvents()) {
        if (heard.object == &window->display() && heard.type == QAccessible::ValueChanged) {
            values.push_back(heard.strValue);
        }
        blnNamed = blnNamed ||
                   (heard.object == &window->display() && heard.type == QAccessible::NameChanged);
        blnPrgm = blnPrgm || (heard.object == window->lblSwitch(93) &&
                              heard.type == QAccessible::StateChanged && heard.blnChecked);
    }
    EXPECT_TRUE(blnNamed);
    // Typing 5 is announced as "5", the entered value as "5.00", and the switch to PRGM as "step
    // 0". Because the text changes, the name change is announced too.
    EXPECT_EQ(values, (std::vector<QString>{"5", "5.00", "step 0"}));
    EXPECT_TRUE(blnPrgm);
}

TEST_F(Accessibility, EveryKeyLegendStripLabelAndSwitchHasItsTooltip) {
    // Hovered gives the tooltip the widget shows. The f and g legend labels are checked only where
    // the key has that legend.
    for (const KeyPlace& key : PanelKeys) {
        EXPECT_EQ(Hovered(window->ctlButton(key.code)), ToolTipText(KeyToolTip(key.code)));
        if (key.function.text != nullptr) {
            EXPECT_EQ(Hovered(window->lblFunction(key.code)),
                      ToolTipText(FunctionToolTip(key.code, Legend::F)));
        }
        if (key.alternate.text != nullptr) {
            EXPECT_EQ(Hovered(window->lblAlternate(key.code)),
                      ToolTipText(FunctionToolTip(key.code, Legend::G)));
        }
    }
    for (int16_t intLabel : {11, 12, 13, 14, 15, 21, 22, 23, 24, 25})
        EXPECT_EQ(Hovered(window->lblLabel(intLabel)), ToolTipText(StripToolTip(intLabel)));
    for (int16_t intPosition : {91, 92, 93, 94}) {
        EXPECT_EQ(Hovered(window->lblSwitch(intPosition)), ToolTipText(SwitchToolTip(intPosition)));
    }
}

// A tooltip is made when it is first asked for, and stays.
TEST_F(Accessibility, ATooltipIsMadeWhenFirstAskedFor) {
    ctlPushButton* sto = window->ctlButton(33);
    // The button has no tooltip until it is hovered. After that the text is stored on the widget,
    // and a second hover returns the same text.
    EXPECT_TRUE(sto->toolTip().isEmpty());
    EXPECT_EQ(Hovered(sto), ToolTipText(KeyToolTip(33)));
    EXPECT_EQ(sto->toolTip(), ToolTipText(KeyToolTip(33)));
    EXPECT_EQ(Hovered(sto), sto->toolTip());
}

TEST(ToolTipText, KeepsTheLinesAndEscapesTheText) {
    // On each line, the text before the first ": " is set in bold. A line without ": ", such as
    // "no name", "1:2" or a trailing "end:", stays plain. Lines are joined with <br>, so an empty
    // line gives <br><br>. <, >, & and " are escaped, and empty input gives an empty string
    // without <qt>.
    EXPECT_EQ(ToolTipText("f x<0?: below: 0\nno name\nPC key: F, then *"),
              "<qt><b>f x&lt;0?</b>: below: 0<br>no name<br><b>PC key</b>: F, then *</qt>");
    EXPECT_EQ(ToolTipText(""), "");
    EXPECT_EQ(
        ToolTipText("√x & \"y\" > 0: ≥ 1:2\n\nend:"),
        QString::fromUtf8("<qt><b>√x &amp; &quot;y&quot; &gt; 0</b>: ≥ 1:2<br><br>end:</qt>"));
}

}  // namespace
}  // namespace orvane::testing
