// The main window under test: a Qt application on the offscreen platform, a window started
// on a state file in a temporary folder of its own, and a driver for modal dialogs. Every
// modal dialog that opens is handed to the next scripted answer; one that nobody expected, or
// that an answer leaves open, is closed by the watchdog and fails the test instead of hanging
// the run.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "modNumber.h"
#include "qtApplication.h"
#include "widgets/ctlDisplayLED.h"
#include "widgets/ctlLabel.h"
#include "widgets/ctlPushButton.h"
#include "windows/frmOrvane.h"

namespace orvane::testing {

// Answers modal dialogs as they open: every modal window that is shown takes the next
// answer once its event loop runs.
class ModalDriver : public QObject {
  public:
    using Answer = std::function<void(QWidget*)>;

    ModalDriver() {
        qApp->installEventFilter(this);
        watchdog.setInterval(50);
        QObject::connect(&watchdog, &QTimer::timeout, [this] { Watch(); });
        watchdog.start();
    }
    ~ModalDriver() override {
        qApp->removeEventFilter(this);
        EXPECT_TRUE(answers.empty()) << answers.size() << " dialog answer(s) left unused";
    }

    void Expect(Answer answer) { answers.push_back(std::move(answer)); }
    int Seen() const { return intSeen; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow() &&
            widget->isModal()) {
            ++intSeen;
            QTimer::singleShot(0, this, [this, modal = QPointer<QWidget>(widget)] {
                if (!modal.isNull()) Reply(modal);
            });
        }
        return false;
    }

  private:
    void Reply(QWidget* modal) {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << modal->windowTitle().toStdString();
            Close(modal);
            return;
        }
        Answer answer = std::move(answers.front());
        answers.pop_front();
        answer(modal);
    }
    // A dialog that stays open fails the test instead of hanging the run.
    void Watch() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != current || intSeen != intSeenThen) {
            current = modal;
            intSeenThen = intSeen;
            since.start();
        } else if (modal != nullptr && since.elapsed() > 5000) {
            ADD_FAILURE() << "dialog left open: " << modal->windowTitle().toStdString();
            Close(modal);
        }
    }
    static void Close(QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    QTimer watchdog;
    std::deque<Answer> answers;
    QWidget* current = nullptr;
    int intSeenThen = 0;
    QElapsedTimer since;
    int intSeen = 0;
};

// Typical answers.
inline ModalDriver::Answer ChooseFile(const QString& strFile, QString* strTitle = nullptr) {
    return [strFile, strTitle](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "not a file dialog: " << modal->windowTitle().toStdString();
        if (strTitle != nullptr) *strTitle = dialog->windowTitle();
        // Typed into the name field, as a user does.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(strFile);
        static_cast<QDialog*>(dialog)->accept();  // the dialog checks the name as on Enter
    };
}
inline ModalDriver::Answer Cancel() {
    return [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); };
}
// Reads a message box and closes it.
inline ModalDriver::Answer ReadMessage(QString* strTitle, QString* strText,
                                       QMessageBox::Icon* icon = nullptr) {
    return [strTitle, strText, icon](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "not a message box: " << modal->windowTitle().toStdString();
        *strTitle = box->windowTitle();
        *strText = box->text();
        if (icon != nullptr) *icon = box->icon();
        box->accept();
    };
}

// The tooltip a control shows when the pointer rests on it; empty when it shows none.
inline QString Hovered(QWidget* control) {
    QHelpEvent hover(QEvent::ToolTip, control->rect().center(),
                     control->mapToGlobal(control->rect().center()));
    QCoreApplication::sendEvent(control, &hover);
    const QString strShown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return strShown;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<frmOrvane>();
        ASSERT_TRUE(window->Start(StateFile()));
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::processEvents();
    }

    QString StateFile() const { return folder.filePath(QStringLiteral("orvane.ini")); }
    QString FilePath(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Mouse clicks on the panel.
    void Click(int16_t intCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ctlPushButton* button = window->ctlButton(intCode);
        ASSERT_NE(button, nullptr) << intCode;
        QTest::mouseClick(button, Qt::LeftButton, modifiers, button->rect().center());
    }
    void Clicks(std::initializer_list<int16_t> codes) {
        for (int16_t intCode : codes)
            Click(intCode);
    }
    void ClickLabel(QWidget* label, Qt::MouseButton button = Qt::LeftButton) {
        ASSERT_NE(label, nullptr);
        QTest::mouseClick(label, button, Qt::NoModifier, label->rect().center());
    }
    void Switch(int16_t intCode) { ClickLabel(window->lblSwitch(intCode)); }

    std::string Display() const { return window->display().Text().toStdString(); }

    // The panel menu's items, as the user reads them.
    QStringList PanelMenuCaptions() const {
        QStringList captions;
        for (QAction* action : window->mnuMain(1)->actions())
            captions << action->text();
        return captions;
    }

    // Keys f LBL A, GTO A, starts it with A and, `intAfter` ms into the run, presses and
    // releases R/S (refused while the program runs; its release stops the run). Should the
    // release not stop it, a watchdog switches the machine off. True when the key stopped it.
    bool KeyStopsAnEndlessLoop(int intAfter) {
        Switch(93);
        Clicks({31, 25, 11, 22, 11});
        Switch(94);
        QTimer stopper;
        stopper.setSingleShot(true);
        QObject::connect(&stopper, &QTimer::timeout, [this] {
            window->ctlButton(84)->MouseDown(1, 0, 0, 0);
            window->ctlButton(84)->MouseUp(1, 0, 0, 0);
        });
        stopper.start(intAfter);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool blnStuck = false;
        QObject::connect(&watchdog, &QTimer::timeout, [this, &blnStuck] {
            blnStuck = true;
            window->keys().SwitchUp(91, 1);
        });
        watchdog.start(5000);
        window->Click(11);
        return !blnStuck;
    }

    QTemporaryDir folder;
    std::unique_ptr<frmOrvane> window;
};

}  // namespace orvane::testing
