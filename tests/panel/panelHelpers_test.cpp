// The window's helpers: PC keys in the calculator's terms, where the window stands on the
// screen, and the file dialogs' filters and names.
#include <QDir>
#include <QScreen>

#include "platform/modDialogs.h"
#include "platform/modKeyboard.h"
#include "platform/modWindows.h"
#include "windowFixture.h"

namespace orvane::testing {
namespace {

// ---- PC keys --------------------------------------------------------------------------------

TEST(PcKeyFromQt, NamesTheKeysOfTheKeyboardMap) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        PcKey expected;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier,
                                pad = Qt::KeypadModifier, ctrl = Qt::ControlModifier,
                                alt = Qt::AltModifier;
    const Case cases[] = {
        {"digit", Qt::Key_7, none, {55, 0}},
        {"digit typed with Shift (French layout)", Qt::Key_1, shift, {49, 0}},
        {"keypad digit", Qt::Key_7, pad, {103, 0}},
        {"keypad digit with Shift", Qt::Key_0, pad | shift, {96, 1}},
        {"Enter", Qt::Key_Return, none, {13, 0}},
        {"keypad Enter", Qt::Key_Enter, pad, {13, 0}},
        {"Esc", Qt::Key_Escape, none, {27, 0}},
        {"Space", Qt::Key_Space, none, {32, 0}},
        {"E", Qt::Key_E, none, {69, 0}},
        {"Shift+F", Qt::Key_F, shift, {70, 1}},
        {"* of Shift+8", Qt::Key_Asterisk, shift, {56, 1}},
        {"* without Shift (German layout)", Qt::Key_Asterisk, none, {56, 1}},
        {"keypad *", Qt::Key_Asterisk, pad, {106, 0}},
        {"+ of Shift+=", Qt::Key_Plus, shift, {187, 1}},
        {"=", Qt::Key_Equal, none, {187, 0}},
        {"keypad +", Qt::Key_Plus, pad, {107, 0}},
        {"-", Qt::Key_Minus, none, {189, 0}},
        {"keypad -", Qt::Key_Minus, pad, {109, 0}},
        {".", Qt::Key_Period, none, {190, 0}},
        {"keypad .", Qt::Key_Period, pad, {110, 0}},
        {"keypad , (comma locales)", Qt::Key_Comma, pad, {110, 0}},
        {"/", Qt::Key_Slash, none, {191, 0}},
        {"keypad /", Qt::Key_Slash, pad, {111, 0}},
        {"Delete", Qt::Key_Delete, none, {46, 0}},
        {"Backspace", Qt::Key_Backspace, none, {8, 0}},
        {"Up", Qt::Key_Up, none, {38, 0}},
        {"Down", Qt::Key_Down, none, {40, 0}},
        {"Insert", Qt::Key_Insert, none, {45, 0}},
        {"Ctrl+C", Qt::Key_C, ctrl, {67, 2}},
        {"Alt+5", Qt::Key_5, alt, {53, 4}},
        {"Shift itself", Qt::Key_Shift, shift, {16, 1}},
        {"Ctrl itself", Qt::Key_Control, ctrl, {17, 2}},
        {"Alt itself", Qt::Key_Alt, alt, {18, 4}},
        {"a key without use", Qt::Key_F5, none, {OtherKey, 0}},
        {"Meta makes any key useless", Qt::Key_5, Qt::MetaModifier, {53, 8}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PcKeyFromQt(c.key, c.modifiers), c.expected) << c.name;
}

// ---- Placement --------------------------------------------------------------------------------

TEST(BottomRightPlace, KeepsTheDecorationHeightFromTheRightAndTwiceFromTheBottom) {
    // A 4-pixel frame and a 19-pixel caption: N = 25 pixels, 375 twips.
    const QRect screen(0, 0, 1920, 1080);
    const QSize outer(209, 472);
    const QPoint corner = BottomRightPlace(screen, outer, 25);
    EXPECT_EQ(screen.right() + 1 - (corner.x() + outer.width()), 25);
    EXPECT_EQ(screen.bottom() + 1 - (corner.y() + outer.height()), 50);
    // A screen whose free area does not start at 0 (a panel on the left and at the top).
    EXPECT_EQ(BottomRightPlace(QRect(64, 32, 1856, 1048), outer, 25), QPoint(1686, 558));
}

// A window manager frames a window some time after it is first shown; until then the frame
// reads as the bare window. A window placed before its frame is known is placed again by
// the frame as soon as it is, and a window moved after that stays where it is put.
TEST(PlaceBottomRight, PlacesByTheFrameOnceItIsKnown) {
    QWidget window;
    window.setFixedSize(201, 445);
    new QWidget(&window);  // a window with controls on it, as the calculator's
    PlaceBottomRight(window);
    ASSERT_EQ(window.frameGeometry(), window.geometry());  // not framed yet
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const QRect screen = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int decoration = frame.height() - window.height();
    ASSERT_GT(decoration, 0);
    EXPECT_EQ(screen.right() - frame.right(), decoration);
    EXPECT_EQ(screen.bottom() - frame.bottom(), 2 * decoration);

    window.move(screen.topLeft() + QPoint(40, 30));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.frameGeometry().topLeft(), screen.topLeft() + QPoint(40, 30));
}

TEST_F(WindowTest, StandsAtTheBottomRightOfTheScreen) {
    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int decoration = frame.height() - window->height();
    EXPECT_EQ(screen.right() - frame.right(), decoration);
    EXPECT_EQ(screen.bottom() - frame.bottom(), 2 * decoration);
    EXPECT_EQ(ClientWidthTwips(*window), 3015);
    EXPECT_EQ(ClientHeightTwips(*window), 6675);
}

// ---- File dialogs -----------------------------------------------------------------------------

TEST(FileDialogs, BuildTheirFiltersFromDescriptionAndPattern) {
    EXPECT_EQ(PatternFilter("Program or Card", "*.prg;*.crd"), "Program or Card (*.prg *.crd)");
    EXPECT_EQ(PatternFilter("Card ", "*.crd"), "Card (*.crd)");
    EXPECT_EQ(OpenFilters("Card ", "*.crd"), "Card (*.crd);;All Files (*)");
    EXPECT_EQ(PatternExtension("*.prg;*.crd"), "crd");
    EXPECT_EQ(PatternExtension("*.CRD"), "crd");
    EXPECT_EQ(PatternExtension("*"), "");
}

class DialogTest : public ::testing::Test {
  protected:
    QString Save(const QString& strTyped) {
        driver.Expect(ChooseFile(strTyped, &strTitle));
        QString strFolder = folder.path();
        const QString strFile = SaveFileDialog(nullptr, "Write Data", "Card ", "*.crd", strFolder);
        strFolderAfter = strFolder;
        return strFile;
    }
    QTemporaryDir folder;
    ModalDriver driver;
    QString strTitle, strFolderAfter;
};

TEST_F(DialogTest, SaveAddsTheExtensionOnlyToANameWithoutOne) {
    EXPECT_EQ(Save("mycard"), folder.filePath("mycard.crd"));
    EXPECT_EQ(strTitle, "Write Data");
    EXPECT_EQ(Save("my.card.x"), folder.filePath("my.card.x"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("old.cards"));
    // A folder with a "." in its name does not count: the file's own name decides.
    EXPECT_EQ(Save(folder.filePath("old.cards/mycard")), folder.filePath("old.cards/mycard.crd"));
    EXPECT_EQ(strFolderAfter, folder.filePath("old.cards"));
}

TEST_F(DialogTest, SaveAsksBeforeReplacingTheFileItWillReallyWrite) {
    QFile existing(folder.filePath("mycard.crd"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    QPointer<QWidget> fileDialog;
    QString strQuestion;
    driver.Expect([&](QWidget* modal) {
        fileDialog = modal;
        ChooseFile("mycard")(modal);  // typed without the extension
    });
    driver.Expect([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        strQuestion = box->text();
        box->button(QMessageBox::No)->click();
        // Not replaced: the file dialog is still open; give up there.
        QTimer::singleShot(0, [&fileDialog] {
            if (!fileDialog.isNull()) qobject_cast<QDialog*>(fileDialog.data())->reject();
        });
    });
    QString strFolder = folder.path();
    EXPECT_EQ(SaveFileDialog(nullptr, "Save", "Card", "*.crd", strFolder), "");
    EXPECT_TRUE(strQuestion.contains("mycard.crd")) << strQuestion.toStdString();
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "keep");
}

TEST_F(DialogTest, OpenReturnsTheChosenFileOrNothing) {
    QFile file(folder.filePath("a.prg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QString strFolder = folder.path();
    driver.Expect(ChooseFile(folder.filePath("a.prg"), &strTitle));
    EXPECT_EQ(OpenFileDialog(nullptr, "Merge", "Card ", "*.crd", strFolder),
              folder.filePath("a.prg"));
    EXPECT_EQ(strTitle, "Merge");
    driver.Expect(Cancel());
    EXPECT_EQ(OpenFileDialog(nullptr, "Merge", "Card ", "*.crd", strFolder), "");
    EXPECT_EQ(strFolder, folder.path());
}

}  // namespace
}  // namespace orvane::testing
