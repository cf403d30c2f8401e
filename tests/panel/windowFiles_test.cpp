// The window and its files where no one may answer: messages with the control characters of
// names escaped, messages on standard error for a run that takes a picture or ends on a
// signal, and the one lock that the window and orvane-cli share on a state file.
#include <QFile>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "modCommandLine.h"
#include "modFile.h"
#include "windowFixture.h"

namespace orvane::testing {
namespace {

bool FailEveryWrite(SaveStep step) {
    return step != SaveStep::Write;
}

class WindowFiles : public WindowTest {
  protected:
    void TearDown() override {
        SetSaveStepHook(nullptr);
        WindowTest::TearDown();
    }
};

TEST_F(WindowFiles, AMessageBoxShowsTheControlCharactersOfANameEscaped) {
    ModalDriver dialogs;
    QString strTitle, strText;
    dialogs.Expect(ReadMessage(&strTitle, &strText));
    window->engine().run(false);
    const std::string strCard = FilePath("none").toStdString() + "/c\x1b]0;x\x07.crd";
    EXPECT_FALSE(window->keys().SaveFile(strCard));
    EXPECT_EQ(strText, QString(60, ' ') +
                           "\nCannot write to c\\x1b]0;x\\x07.crd\nIt may be write protected.\n"
                           "No such file or folder.");
    EXPECT_EQ(window->MessagesTold(), 1);
}

TEST_F(WindowFiles, MessagesOnStandardErrorNeverWaitForAnAnswer) {
    ModalDriver dialogs;  // expects no dialog at all
    window->MessagesToStandardError(true);
    {
        std::ofstream file(FilePath("foreign.crd").toStdString(), std::ios::binary);
        file << "[Machine]\r\nSimulator=Another\r\n";
    }
    EXPECT_FALSE(window->LoadFile(FilePath("foreign.crd")));
    EXPECT_EQ(window->MessagesTold(), 1);
    EXPECT_EQ(dialogs.Seen(), 0);
}

// The shut-down after a termination signal: the save fails, it is told on standard error,
// and the window still goes.
TEST_F(WindowFiles, AFailedSaveAtTheEndDoesNotHoldTheShutDown) {
    ModalDriver dialogs;  // expects no dialog at all
    window->engine().continuous(true);
    window->MessagesToStandardError(true);
    SetSaveStepHook(&FailEveryWrite);
    window->Exit();
    EXPECT_TRUE(window->Closing());
    window.reset();  // writes the state file, which fails
    EXPECT_FALSE(QFile::exists(StateFile()));
    EXPECT_EQ(dialogs.Seen(), 0);
}

// Exit from the menu, with the user there: the failed save is shown in the message box.
TEST_F(WindowFiles, AFailedSaveAtAnInteractiveExitIsShownInTheBox) {
    ModalDriver dialogs;
    QString strTitle, strText;
    dialogs.Expect(ReadMessage(&strTitle, &strText));
    SetSaveStepHook(&FailEveryWrite);
    window->MenuClick(4);
    window.reset();
    EXPECT_EQ(strTitle, "Error");
    EXPECT_TRUE(strText.endsWith(
        "Cannot write to orvane.ini\nIt may be write protected.\nInput/output error."))
        << strText.toStdString();
    EXPECT_FALSE(QFile::exists(StateFile()));
}

TEST_F(WindowFiles, OrvaneCliIsRefusedTheStateFileTheWindowHolds) {
    std::ostringstream out, err;
    const std::string strState = StateFile().toStdString();
    EXPECT_EQ(RunCommandLine({"--state", strState, "07"}, out, err), 1);
    EXPECT_NE(err.str().find("in use"), std::string::npos) << err.str();
    EXPECT_FALSE(QFile::exists(StateFile()));
    window.reset();
    std::ostringstream out2, err2;
    EXPECT_EQ(RunCommandLine({"--state", strState, "07"}, out2, err2), 0) << err2.str();
    EXPECT_TRUE(QFile::exists(StateFile()));
}

// An exception that escapes an event handler (injected from a timer) does not end the
// window: it is told, and the state file is written with the memory as it is.
TEST_F(WindowFiles, AnExceptionThatEscapesAHandlerIsToldAndTheMemoryWritten) {
    auto* app = qobject_cast<clsApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    app->onEscaped([this](const std::string& strWhat) { window->Escaped(strWhat); });
    window->MessagesToStandardError(true);
    for (int16_t intCode : {7, 33, 1})
        window->Click(intCode);
    QTimer::singleShot(0, window.get(), [] { throw std::runtime_error("an injected fault"); });
    QElapsedTimer clock;
    clock.start();
    while (window->MessagesTold() == 0 && clock.elapsed() < 5000)
        QTest::qWait(10);
    app->onEscaped(nullptr);
    EXPECT_EQ(window->MessagesTold(), 1);
    EXPECT_FALSE(window->Closing());
    EXPECT_EQ(ReadIni(StateFile().toStdString(), "Registers", "R01", ""), "7");
}

}  // namespace
}  // namespace orvane::testing
