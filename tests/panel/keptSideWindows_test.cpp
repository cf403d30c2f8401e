// "Show stack contents." and "Show memory registers." are kept in the state file, as the trace
// option is: among the Machine keys, only while ticked, and they open their windows at the
// next start.
#include <QFile>

#include "panel/windowFixture.h"
#include "windows/clsPanelWindows.h"
#include "windows/frmOptions.h"
#include "windows/frmRegisters.h"
#include "windows/frmStack.h"

namespace orvane::testing {
namespace {

class KeptSideWindows : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->TrayAvailable(true);
        side = new clsPanelWindows(*window);
    }
    // The Options command with the two display boxes set, closed with "&Ok".
    void Options(bool blnStack, bool blnRegisters) {
        modals.Expect([blnStack, blnRegisters](QWidget* modal) {
            auto* options = qobject_cast<frmOptions*>(modal);
            ASSERT_NE(options, nullptr);
            const bool wanted[] = {blnStack, blnRegisters};
            for (int n = 0; n < 2; ++n) {
                if (options->ctlDisplay(n)->isChecked() != wanted[n])
                    QTest::mouseClick(options->ctlDisplay(n), Qt::LeftButton);
            }
            QTest::mouseClick(options->cmdOK, Qt::LeftButton);
        });
        window->MenuClick(2);
    }
    // Shuts the window down (the state file is written) and starts a new one on the file.
    QByteArray Restart() {
        window.reset();
        QCoreApplication::processEvents();
        QFile file(StateFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        window = std::make_unique<frmOrvane>();
        window->TrayAvailable(true);
        side = new clsPanelWindows(*window);
        EXPECT_TRUE(window->Start(StateFile()));
        return bytes;
    }
    // The Machine section of a state file, each line ended by CR LF.
    static QByteArray Machine(const QByteArray& bytes) {
        const qsizetype start = bytes.indexOf("[Machine]");
        EXPECT_GE(start, 0) << "no [Machine] section";
        const qsizetype end = bytes.indexOf("\r\n[", start + 1);
        return bytes.mid(start, end < 0 ? -1 : end - start + 2);
    }

    ModalDriver modals;
    clsPanelWindows* side = nullptr;  // owned by the window
};

TEST_F(KeptSideWindows, TickedBoxesAreKeptAndOpenTheirWindowsAtTheNextStart) {
    struct Case {
        bool blnStack, blnRegisters;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.blnStack << c.blnRegisters);
        Options(c.blnStack, c.blnRegisters);
        const QByteArray machine = Machine(Restart());
        EXPECT_EQ(machine.contains("\r\nShowStack=True\r\n"), c.blnStack);
        EXPECT_EQ(machine.contains("\r\nShowRegisters=True\r\n"), c.blnRegisters);
        EXPECT_FALSE(machine.contains("ShowStack=False"));
        EXPECT_FALSE(machine.contains("ShowRegisters=False"));
        EXPECT_EQ(side->stack().isVisible(), c.blnStack);
        EXPECT_EQ(side->registers().isVisible(), c.blnRegisters);
        // The boxes say so too, and the windows show the machine.
        EXPECT_EQ(side->options().stackWanted(), c.blnStack);
        EXPECT_EQ(side->options().registersWanted(), c.blnRegisters);
        Options(false, false);
    }
}

TEST_F(KeptSideWindows, UntickedOrClosedTheKeysLeaveTheFile) {
    Options(true, true);
    side->stack().close();  // the close button unticks its box
    QByteArray machine = Machine(Restart());
    EXPECT_FALSE(machine.contains("ShowStack"));
    EXPECT_TRUE(machine.contains("\r\nShowRegisters=True\r\n"));
    EXPECT_FALSE(side->stack().isVisible());
    EXPECT_TRUE(side->registers().isVisible());
    Options(false, false);
    machine = Machine(Restart());
    EXPECT_FALSE(machine.contains("ShowStack"));
    EXPECT_FALSE(machine.contains("ShowRegisters"));
}

}  // namespace
}  // namespace orvane::testing
