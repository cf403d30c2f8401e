// orvane, the calculator's window program: the front panel, started with the options of
// modArguments.h. Everything the calculator does happens in the window and the layers below.
#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>

#include "clsPanelWindows.h"
#include "frmOrvane.h"
#include "modArguments.h"
#include "modFile.h"
#include "modNumber.h"
#include "modPicture.h"
#include "modSignals.h"
#include "orvaneVersion.h"

namespace {

void Print(std::FILE* stream, const QString& strText) {
    std::fputs(strText.toLocal8Bit().constData(), stream);
}

bool Readable(const QString& strFile) {
    const QFileInfo info(strFile);
    return info.isFile() && info.isReadable();
}

// What runs once the window is up: the file, the keys, and the picture.
void AfterStart(orvane::frmOrvane& window, const orvane::WindowArguments& args, int& status) {
    if (!args.strLoad.isEmpty()) window.LoadFile(args.strLoad);
    for (int16_t intCode : args.keys) {
        if (window.Closing()) return;
        window.Click(intCode);
    }
    if (args.strScreenshot.isEmpty() || window.Closing()) return;
    if (!orvane::SavePicture(window.grab().toImage(), args.strScreenshot)) {
        Print(stderr, QStringLiteral("orvane: cannot write ") + args.strScreenshot + "\n");
        status = 1;
    }
    window.Exit();
}

}  // namespace

int main(int argc, char** argv) {
    // The zoom scales everything Qt draws, so it must be known before the application exists.
    const QString strZoom = orvane::ZoomArgument(argc, argv);
    bool blnZoom = false;
    const double dblZoom = strZoom.toDouble(&blnZoom);
    if (blnZoom && dblZoom >= 0.5 && dblZoom <= 8) qputenv("QT_SCALE_FACTOR", strZoom.toLatin1());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(orvane::ProgramVersion));
    QApplication::setDesktopFileName(QStringLiteral("orvane"));
    // The window ends the program when it shuts down, not when it hides in the tray.
    QApplication::setQuitOnLastWindowClosed(false);

    QString strError;
    const std::optional<orvane::WindowArguments> parsed =
        orvane::ParseArguments(QApplication::arguments().mid(1), strError);
    if (!parsed) {
        Print(stderr, QStringLiteral("orvane: ") + strError + "\n");
        return 2;
    }
    const orvane::WindowArguments& args = *parsed;
    if (args.blnHelp) {
        Print(stdout, QString::fromLatin1(orvane::WindowUsage));
        return 0;
    }
    if (args.blnVersion) {
        Print(stdout, QStringLiteral("orvane %1\n").arg(QLatin1String(orvane::ProgramVersion)));
        return 0;
    }
    if (!args.strLoad.isEmpty() && !Readable(args.strLoad)) {
        Print(stderr, QStringLiteral("orvane: cannot read ") + args.strLoad + "\n");
        return 2;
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
    new orvane::clsPanelWindows(window);  // the stack, registers, Options and About windows
    if (!window.Start(strState)) {
        Print(stderr,
              QStringLiteral("orvane: the calculator is already running (") + strState + ")\n");
        return 1;
    }
    if (args.speed) window.keys().speed(*args.speed);

    int status = 0;
    QObject::connect(&window, &orvane::frmOrvane::closed, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    orvane::CatchTerminationSignals(&window, [&window] { window.Exit(); });
    // The desktop session ends: the memory is written now, in case the program is not given
    // the time to close.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.SaveState(); });
    QTimer::singleShot(0, &window, [&window, &args, &status] { AfterStart(window, args, status); });
    const int exitCode = QApplication::exec();
    return status != 0 ? status : exitCode;
}
