// The window program started as a process: what it answers before it needs a window system.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "orvaneVersion.h"
#include "qtApplication.h"

namespace orvane {
namespace {

struct Outcome {
    int intStatus = -1;
    bool blnCrashed = true;
    QString strOut;
    QString strErr;
};

// Runs `orvane` in the environment given and tells how it ended.
Outcome Run(const QStringList& args, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVANE_PROGRAM), args);
    Outcome outcome;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.blnCrashed = process.exitStatus() != QProcess::NormalExit;
    outcome.intStatus = process.exitCode();
    outcome.strOut = QString::fromLocal8Bit(process.readAllStandardOutput());
    outcome.strErr = QString::fromLocal8Bit(process.readAllStandardError());
    return outcome;
}

// Runs `orvane` where no display can be reached: the X11 platform without a display.
Outcome RunWithoutDisplay(const QStringList& args) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return Run(args, environment);
}

TEST(WindowProgram, AnswersHelpAndVersionWithoutADisplay) {
    struct Case {
        QStringList args;
        std::string start;  // of what it prints
    };
    const Case cases[] = {
        {{"--help"}, "Usage: orvane [OPTIONS] [FILE]\n"},
        {{"-h"}, "Usage: orvane [OPTIONS] [FILE]\n"},
        {{"--zoom", "2", "--help"}, "Usage: orvane [OPTIONS] [FILE]\n"},
        {{"--version"}, "orvane " + std::string(ProgramVersion) + "\n"},
        // Qt's own options are taken out by the application, which then needs a platform.
        {{"-platform", "offscreen", "--help"}, "Usage: orvane [OPTIONS] [FILE]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome outcome = RunWithoutDisplay(c.args);
        EXPECT_FALSE(outcome.blnCrashed) << outcome.strErr.toStdString();
        EXPECT_EQ(outcome.intStatus, 0) << outcome.strErr.toStdString();
        EXPECT_TRUE(outcome.strOut.startsWith(QString::fromStdString(c.start)))
            << outcome.strOut.toStdString();
    }
}

// The panel's size from the state file draws the panel as Qt's own scale factor (--zoom)
// does: the same size, and alike but for the fonts' rounding at the larger size.
TEST(WindowProgram, ARememberedSizeLooksLikeQtsScaleFactor) {
    QTemporaryDir folder;
    const QString strState = folder.filePath(QStringLiteral("orvane.ini"));
    QFile state(strState);
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    state.write("[Machine]\r\nSimulator=Orvane\r\nPanelSize=200\r\n");
    state.close();
    const auto picture = [&folder](const QString& strName, const QStringList& extra,
                                   const char* strScale) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A screen with room for the panel at 200 %.
        environment.insert(
            QStringLiteral("QT_QPA_PLATFORM"),
            QStringLiteral("offscreen:configfile=" ORVANE_TEST_DATA "/screen1080.json"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(strScale));
        QProcess process;
        process.setProcessEnvironment(environment);
        const QString strFile = folder.filePath(strName);
        process.start(QStringLiteral(ORVANE_PROGRAM),
                      extra + QStringList{QStringLiteral("--keys"), QStringLiteral("05 41 03 61"),
                                          QStringLiteral("--screenshot"), strFile});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QImage(strFile).convertToFormat(QImage::Format_RGB32);
    };
    const QImage remembered =
        picture(QStringLiteral("remembered.png"), {QStringLiteral("--state"), strState}, "1");
    const QImage scaled = picture(QStringLiteral("scaled.png"), {}, "2");
    const QImage normal = picture(QStringLiteral("normal.png"), {}, "1");
    ASSERT_FALSE(scaled.isNull());
    ASSERT_EQ(remembered.size(), scaled.size());
    EXPECT_EQ(remembered.size(), normal.size() * 2);
    qsizetype intDiffering = 0;
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x)
            intDiffering += remembered.pixel(x, y) != scaled.pixel(x, y) ? 1 : 0;
    }
    const double dblShare = double(intDiffering) / double(scaled.width() * scaled.height());
    EXPECT_LT(dblShare, 0.05) << intDiffering << " pixels differ";
}

// Runs `orvane` on the offscreen platform, where its window could be made.
Outcome RunOffscreen(const QStringList& args) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return Run(args, environment);
}

// What stops the start before anything is read or written: a card as the state file, a file
// to load that cannot be read, and argument errors, whose control characters are escaped.
TEST(WindowProgram, RefusesACardAsItsStateFileAndTellsArgumentErrorsEscaped) {
    QTemporaryDir folder;
    const QString strCard = folder.filePath(QStringLiteral("prog.crd"));
    QFile card(strCard);
    ASSERT_TRUE(card.open(QIODevice::WriteOnly));
    const QByteArray bytes = "[Machine]\r\nSimulator=Orvane\r\n[Program]\r\n001=01 \r\n";
    card.write(bytes);
    card.close();
    const QString strPicture = folder.filePath(QStringLiteral("p.png"));
    const QString strMissing = folder.filePath(QStringLiteral("none.crd"));
    struct Case {
        QStringList args;
        int intStatus;
        QString strErr;  // what it prints on standard error, among any warnings of Qt
    };
    const Case cases[] = {
        {{"--state", strCard, "--screenshot", strPicture},
         1,
         "orvane: " + strCard + " is a card or program file, not a state file"},
        {{"--screenshot", strPicture, strMissing},
         1,
         "orvane: Cannot read " + strMissing + ": No such file or folder."},
        {{"--speed", "x\x1b[2J\x07"}, 2, "orvane: unknown speed: x\\x1b[2J\\x07"},
        {{"--keys", "05 99", "--screenshot", strPicture},
         2,
         "orvane: no key of the calculator has the code 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome outcome = RunOffscreen(c.args);
        EXPECT_FALSE(outcome.blnCrashed) << outcome.strErr.toStdString();
        EXPECT_EQ(outcome.intStatus, c.intStatus) << outcome.strErr.toStdString();
        EXPECT_TRUE(outcome.strErr.contains(c.strErr)) << outcome.strErr.toStdString();
        EXPECT_FALSE(outcome.strErr.contains(QChar(0x1b)));
    }
    ASSERT_TRUE(card.open(QIODevice::ReadOnly));
    EXPECT_EQ(card.readAll(), bytes);
    EXPECT_FALSE(QFile::exists(strPicture));
}

}  // namespace
}  // namespace orvane
