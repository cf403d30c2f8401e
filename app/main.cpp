// orvane, the calculator's window program: the front panel, started with the options of
// args/modWindowArguments.h. Everything the calculator does happens in the window and the
// layers below; here the options are read once, the window is set up and started from them,
// and the program's messages and exit status are chosen.
#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "modArgumentValues.h"
#include "modFile.h"
#include "modNumber.h"
#include "modString.h"
#include "modWindowArguments.h"
#include "orvaneVersion.h"
#include "platform/clsApplication.h"
#include "platform/clsHandOver.h"
#include "platform/modPicture.h"
#include "platform/modSignals.h"
#include "windows/clsHelpMenu.h"
#include "windows/clsPanelWindows.h"
#include "windows/frmOrvane.h"

namespace {

using orvane::frmOrvane;
using orvane::WindowOptions;

void Print(std::FILE* stream, const QString& strText) {
    std::fputs(strText.toLocal8Bit().constData(), stream);
}

// A text of the command line (a file name, a reason that quotes one) as Qt holds it.
QString FromArgument(const std::string& strText) {
    return QString::fromLocal8Bit(strText);
}

// A file name as the terminal may show it: its control characters escaped.
QString Shown(const QString& strFile) {
    return QString::fromLocal8Bit(orvane::StrEscapeControls(strFile.toLocal8Bit().toStdString()));
}

// The arguments without the program's name, as Qt reads them.
QStringList Given(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return args;
}

std::vector<std::string> Texts(const QStringList& args) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(args.size()));
    for (const QString& strArg : args)
        texts.push_back(strArg.toLocal8Bit().toStdString());
    return texts;
}

std::optional<WindowOptions> Read(const QStringList& args, std::string& strError) {
    return orvane::ParseWindowOptions(Texts(args), strError);
}

// Help and the version: printed, and true, when the options ask for them.
bool Answered(const WindowOptions& options) {
    if (options.blnHelp) {
        Print(stdout, QString::fromStdString(orvane::WindowUsage()));
        return true;
    }
    if (options.blnVersion) {
        Print(stdout, QStringLiteral("orvane %1\n").arg(QLatin1String(orvane::ProgramVersion)));
        return true;
    }
    return false;
}

// The zoom scales everything Qt draws, so it must be known before the application exists;
// the arguments may still hold Qt's own options, which it passes over.
void ScaleByZoom(const QStringList& given) {
    const std::string strZoom = orvane::PeekZoom(Texts(given)).value_or(std::string());
    std::string strNotAZoom;
    if (orvane::ReadZoom(strZoom, strNotAZoom)) {
        qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(strZoom));
    }
}

void NameTheProgram() {
    QApplication::setApplicationName(QStringLiteral("orvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(orvane::ProgramVersion));
    // The desktop entry's name, so that Wayland desktops find its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.orvane.Orvane"));
    // The window ends the program when it shuts down, not when it hides in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
}

// A file to load that cannot be read, or a card given as the state file, stops the start
// before anything is read or written. Nothing, or the message.
std::string Refusal(const WindowOptions& options) {
    if (!options.strLoad.empty()) {
        const std::string strReason = orvane::WhyNotReadable(options.strLoad);
        if (!strReason.empty()) {
            return "Cannot read " + orvane::StrEscapeControls(options.strLoad) + ": " + strReason;
        }
    }
    return options.strState.empty() ? std::string() : orvane::NotAStateFile(options.strState);
}

// The decimal separator follows the desktop's locale.
void FollowTheLocale() {
    const QString strPoint = QLocale::system().decimalPoint();
    orvane::SetDecimalSeparator(strPoint == QLatin1String(",") ? ',' : '.');
}

// The state file by its full name. A check that takes a picture starts from a fresh machine
// unless given one: then there is none (the empty name).
QString StateFile(const WindowOptions& options) {
    QString strState = FromArgument(options.strState);
    if (strState.isEmpty() && options.strScreenshot.empty()) {
        strState = QFile::decodeName(orvane::DefaultStateFile().c_str());
    }
    return strState.isEmpty() ? strState : QFileInfo(strState).absoluteFilePath();
}

// The window and the windows around it, before it starts.
void SetUp(orvane::clsApplication& app, frmOrvane& window, const WindowOptions& options) {
    // An exception that escapes a handler is told, and the memory saved; the window goes on.
    app.onEscaped([&window](const std::string& strWhat) { window.Escaped(strWhat); });
    new orvane::clsPanelWindows(window);  // the stack, registers, Options and About windows
    new orvane::clsHelpMenu(window);      // the example programs and the guide
    if (options.dblZoom > 0) window.FixPanelSize();  // --zoom wins over the remembered size
    // A run that takes a picture never waits for an answer to a message box.
    window.MessagesToStandardError(!options.strScreenshot.empty());
}

// Another copy runs on the state file: a file opened while the calculator runs goes to it
// (0), or the start stops with a message (1).
int HandOver(const QString& strState, const WindowOptions& options) {
    if (!options.strLoad.empty() &&
        orvane::clsHandOver::Send(strState, FromArgument(options.strLoad))) {
        return 0;
    }
    Print(stderr,
          QStringLiteral("orvane: the calculator is already running (") + Shown(strState) + ")\n");
    return 1;
}

// The program ends when the window has shut down, which a signal or the end of the desktop
// session may ask for too.
void ConnectTheEnd(orvane::clsApplication& app, frmOrvane& window) {
    QObject::connect(&window, &frmOrvane::closed, &app, &QApplication::quit, Qt::QueuedConnection);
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
}

// What runs once the window is up: the file, the keys, and the picture. A run that takes a
// picture ends with 1 when a message was told (a refused file), after the picture.
void AfterStart(frmOrvane& window, const WindowOptions& options, int& status) {
    if (!options.strLoad.empty()) window.LoadFile(FromArgument(options.strLoad));
    for (int16_t intCode : options.keys) {
        if (window.Closing()) return;
        window.Click(intCode);
        if (window.keys().limited()) {
            // The keys after it would act on a program stopped halfway.
            Print(stderr,
                  QStringLiteral("orvane: the run was stopped after %1 steps (--max-steps)\n")
                      .arg(options.intMaxSteps));
            status = 3;
            break;
        }
    }
    if (options.strScreenshot.empty() || window.Closing()) return;
    const QString strScreenshot = FromArgument(options.strScreenshot);
    if (!orvane::SavePicture(window.grab().toImage(), strScreenshot)) {
        Print(stderr, QStringLiteral("orvane: cannot write ") + Shown(strScreenshot) + "\n");
        status = 1;
    }
    if (window.MessagesTold() > 0) status = 1;
    window.Exit();
}

// The window from the start to the end of the program; the exit status.
int Run(orvane::clsApplication& app, const WindowOptions& options) {
    const QString strState = StateFile(options);
    frmOrvane window;
    SetUp(app, window, options);
    if (!window.Start(strState)) return HandOver(strState, options);
    if (options.speed) window.keys().speed(*options.speed);
    window.keys().stepLimit(options.intMaxSteps);
    ConnectTheEnd(app, window);
    int status = 0;
    QTimer::singleShot(0, &window,
                       [&window, &options, &status] { AfterStart(window, options, status); });
    const int exitCode = QApplication::exec();
    return status != 0 ? status : exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    // The arguments are read once, before the application exists: help and the version need
    // no window system, and must work where there is none.
    const QStringList given = Given(argc, argv);
    std::string strError;
    std::optional<WindowOptions> options = Read(given, strError);
    if (options && Answered(*options)) return 0;
    ScaleByZoom(given);

    orvane::clsApplication app(argc, argv);
    NameTheProgram();
    // The application took out Qt's own options (-platform, say): what is left is read again.
    const QStringList left = QApplication::arguments().mid(1);
    if (left != given) options = Read(left, strError);
    if (!options) {
        Print(stderr, QStringLiteral("orvane: ") + Shown(FromArgument(strError)) + "\n");
        return 2;
    }
    if (Answered(*options)) return 0;
    const std::string strRefusal = Refusal(*options);
    if (!strRefusal.empty()) {
        Print(stderr, QStringLiteral("orvane: ") + QString::fromLocal8Bit(strRefusal) + "\n");
        return 1;
    }
    FollowTheLocale();
    return Run(app, *options);
}
