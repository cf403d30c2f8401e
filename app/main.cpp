// orvane, the calculator's window program: the front panel, started with the options of
// modArguments.h. Everything the calculator does happens in the window and the layers below.
#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>

#include "modArgumentValues.h"
#include "modFile.h"
#include "modNumber.h"
#include "modString.h"
#include "modWindowArguments.h"
#include "orvaneVersion.h"
#include "platform/clsApplication.h"
#include "platform/modArguments.h"
#include "platform/modDialogs.h"
#include "platform/modPicture.h"
#include "platform/modSignals.h"
#include "windows/clsHelpMenu.h"
#include "windows/clsPanelWindows.h"
#include "windows/frmOrvane.h"

namespace {

void Print(std::FILE* stream, const QString& strText) {
    std::fputs(strText.toLocal8Bit().constData(), stream);
}

// A file name as the terminal may show it: its control characters escaped.
QString Shown(const QString& strFile) {
    return QString::fromLocal8Bit(orvane::StrEscapeControls(strFile.toLocal8Bit().toStdString()));
}

// Help and the version: printed, and true, when the arguments ask for them.
bool Answered(const orvane::WindowArguments& args) {
    if (args.blnHelp) {
        Print(stdout, QString::fromStdString(orvane::WindowUsage()));
        return true;
    }
    if (args.blnVersion) {
        Print(stdout, QStringLiteral("orvane %1\n").arg(QLatin1String(orvane::ProgramVersion)));
        return true;
    }
    return false;
}

// Help and the version need no window system, and must work where there is none. The
// arguments are read here as they are; should that fail, Qt's own options may be among them,
// and they are read again once the application has taken those out.
bool AnsweredBeforeTheApplication(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    QString strError;
    const std::optional<orvane::WindowArguments> parsed = orvane::ParseArguments(args, strError);
    return parsed && Answered(*parsed);
}

// What runs once the window is up: the file, the keys, and the picture. A run that takes a
// picture ends with 1 when a message was told (a refused file), after the picture.
void AfterStart(orvane::frmOrvane& window, const orvane::WindowArguments& args, int& status) {
    if (!args.strLoad.isEmpty()) window.LoadFile(args.strLoad);
    for (int16_t intCode : args.keys) {
        if (window.Closing()) return;
        window.Click(intCode);
        if (window.keys().limited()) {
            // The keys after it would act on a program stopped halfway.
            Print(stderr,
                  QStringLiteral("orvane: the run was stopped after %1 steps (--max-steps)\n")
                      .arg(args.intMaxSteps));
            status = 3;
            break;
        }
    }
    if (args.strScreenshot.isEmpty() || window.Closing()) return;
    if (!orvane::SavePicture(window.grab().toImage(), args.strScreenshot)) {
        Print(stderr, QStringLiteral("orvane: cannot write ") + Shown(args.strScreenshot) + "\n");
        status = 1;
    }
    if (window.MessagesTold() > 0) status = 1;
    window.Exit();
}

}  // namespace

int main(int argc, char** argv) {
    if (AnsweredBeforeTheApplication(argc, argv)) return 0;
    // The zoom scales everything Qt draws, so it must be known before the application exists.
    const QString strZoom = orvane::ZoomArgument(argc, argv);
    std::string strNotAZoom;
    if (orvane::ReadZoom(strZoom.toStdString(), strNotAZoom)) {
        qputenv("QT_SCALE_FACTOR", strZoom.toLatin1());
    }

    orvane::clsApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(orvane::ProgramVersion));
    // The desktop entry's name, so that Wayland desktops find its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.orvane.Orvane"));
    // The window ends the program when it shuts down, not when it hides in the tray.
    QApplication::setQuitOnLastWindowClosed(false);

    QString strError;
    const std::optional<orvane::WindowArguments> parsed =
        orvane::ParseArguments(QApplication::arguments().mid(1), strError);
    if (!parsed) {
        Print(stderr, QStringLiteral("orvane: ") + Shown(strError) + "\n");
        return 2;
    }
    const orvane::WindowArguments& args = *parsed;
    if (Answered(args)) return 0;
    // A file to load that cannot be read, or a card given as the state file, stops the start
    // before anything is read or written.
    std::string strRefusal;
    if (!args.strLoad.isEmpty()) {
        const std::string strReason = orvane::WhyNotReadable(orvane::EncodedName(args.strLoad));
        if (!strReason.empty()) {
            strRefusal = "Cannot read " +
                         orvane::StrEscapeControls(orvane::EncodedName(args.strLoad)) + ": " +
                         strReason;
        }
    }
    if (strRefusal.empty() && !args.strState.isEmpty()) {
        strRefusal = orvane::NotAStateFile(orvane::EncodedName(args.strState));
    }
    if (!strRefusal.empty()) {
        Print(stderr, QStringLiteral("orvane: ") + QString::fromLocal8Bit(strRefusal) + "\n");
        return 1;
    }

    // The decimal separator follows the desktop's locale.
    const QString strPoint = QLocale::system().decimalPoint();
    orvane::SetDecimalSeparator(strPoint == QLatin1String(",") ? ',' : '.');

    // A check that takes a picture starts from a fresh machine unless given a state file.
    QString strState = args.strState;
    if (strState.isEmpty() && args.strScreenshot.isEmpty()) {
        strState = QFile::decodeName(orvane::DefaultStateFile().c_str());
    }
    if (!strState.isEmpty()) strState = QFileInfo(strState).absoluteFilePath();

    orvane::frmOrvane window;
    // An exception that escapes a handler is told, and the memory saved; the window goes on.
    app.onEscaped([&window](const std::string& strWhat) { window.Escaped(strWhat); });
    new orvane::clsPanelWindows(window);          // the stack, registers, Options and About windows
    new orvane::clsHelpMenu(window);              // the example programs and the guide
    if (args.dblZoom > 0) window.FixPanelSize();  // --zoom wins over the remembered size
    // A run that takes a picture never waits for an answer to a message box.
    window.MessagesToStandardError(!args.strScreenshot.isEmpty());
    if (!window.Start(strState)) {
        // A file opened while the calculator runs goes to the running copy.
        if (!args.strLoad.isEmpty() && orvane::clsHandOver::Send(strState, args.strLoad)) return 0;
        Print(stderr, QStringLiteral("orvane: the calculator is already running (") +
                          Shown(strState) + ")\n");
        return 1;
    }
    if (args.speed) window.keys().speed(*args.speed);
    window.keys().stepLimit(args.intMaxSteps);

    int status = 0;
    QObject::connect(&window, &orvane::frmOrvane::closed, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    // On a signal and at the end of the session no one may answer a message box: a save
    // that fails is told on standard error, and the program still ends.
    orvane::CatchTerminationSignals(&window, [&window] {
        window.MessagesToStandardError(true);
        window.Exit();
    });
    // The desktop session ends: the memory is written now, in case the program is not given
    // the time to close.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) {
                         const bool blnBefore = window.MessagesToStandardError();
                         window.MessagesToStandardError(true);
                         window.SaveState();
                         window.MessagesToStandardError(blnBefore);
                     });
    QTimer::singleShot(0, &window, [&window, &args, &status] { AfterStart(window, args, status); });
    const int exitCode = QApplication::exec();
    return status != 0 ? status : exitCode;
}
