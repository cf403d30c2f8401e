// What installs around the programs: the file types, the desktop entry and the software
// centres' entry are valid and agree with each other.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <string>

#include "orvaneVersion.h"

namespace {

using orvane::ProgramVersion;

// The type names the file-type definition must give to cards and programs; every lookup below is
// compared against them.
const QString kCard = QStringLiteral("application/x-orvane-card");
const QString kProgram = QStringLiteral("application/x-orvane-program");

// Returns an empty array when the file cannot be opened, so callers check for emptiness
// themselves.
QByteArray Read(const QString& strFile) {
    QFile file(strFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper, so a test that calls it goes on even
// if the file was not written.
void Write(const QString& strFile, const QByteArray& bytes) {
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Asks the shell whether the tool is on the path, with all output discarded; exit status zero
// means it was found, and the tests that need it skip rather than fail when it is not.
bool HasTool(const std::string& strTool) {
    return std::system(("command -v " + strTool + " >/dev/null 2>&1").c_str()) == 0;
}

// The command's standard output goes to standard error so a validator's report shows in the test
// log; zero means the command succeeded.
int Shell(const std::string& strCommand) {
    return std::system((strCommand + " >&2").c_str());
}

// Qt reads the file types from XDG_DATA_DIRS when it first needs them, so the test points
// it at a folder holding only the calculator's definition.
class FileTypeTest : public ::testing::Test {
  protected:
    // Runs once before the suite. The copied definition sits in the folder Qt is told to read, and
    // XDG_DATA_HOME points at a subfolder never created, so no user-installed type can answer in
    // its place.
    static void SetUpTestSuite() {
        data = new QTemporaryDir();
        QDir(data->path()).mkpath(QStringLiteral("mime/packages"));
        QFile::copy(QStringLiteral(ORVANE_PACKAGING "/org.orvane.Orvane.mime.xml"),
                    data->filePath(QStringLiteral("mime/packages/org.orvane.Orvane.xml")));
        ::setenv("XDG_DATA_DIRS", data->path().toLocal8Bit().constData(), 1);
        ::setenv("XDG_DATA_HOME", data->filePath(QStringLiteral("home")).toLocal8Bit().constData(),
                 1);
    }
    // Deleting the folder also removes the copied definition.
    static void TearDownTestSuite() { delete data; }

    // Each test writes into its own temporary folder, removed when the test ends, and gets back
    // the full path for the lookup.
    QString File(const QString& strName, const QByteArray& bytes) {
        const QString strFile = folder.filePath(strName);
        Write(strFile, bytes);
        return strFile;
    }

    static QTemporaryDir* data;
    QTemporaryDir folder;
    QMimeDatabase types;
};
QTemporaryDir* FileTypeTest::data = nullptr;

// The same card bytes under .crd, upper-case .CRD and .prg names: the name decides, so sum.prg is
// a program although it holds a card.
TEST_F(FileTypeTest, CardsAndProgramsAreKnownByName) {
    const QByteArray card = Read(QStringLiteral(ORVANE_SOURCE "/bench/queens.crd"));
    ASSERT_FALSE(card.isEmpty());
    EXPECT_EQ(types.mimeTypeForFile(File(QStringLiteral("queens.crd"), card)).name(), kCard);
    EXPECT_EQ(types.mimeTypeForFile(File(QStringLiteral("Q.CRD"), card)).name(), kCard);
    EXPECT_EQ(types.mimeTypeForFile(File(QStringLiteral("sum.prg"), card)).name(), kProgram);
    EXPECT_EQ(types.mimeTypeForName(kCard).iconName(), QStringLiteral("orvane"));
    EXPECT_EQ(types.mimeTypeForName(kProgram).iconName(), QStringLiteral("orvane"));
}

// With no known extension Qt falls back to the content, so the match must need both the Machine
// section and the Simulator line, with either line ending.
TEST_F(FileTypeTest, ACardIsKnownByItsFirstBytesUnderAnotherName) {
    const QByteArray card = Read(QStringLiteral(ORVANE_SOURCE "/bench/queens.crd"));
    EXPECT_EQ(types.mimeTypeForFile(File(QStringLiteral("queens.backup"), card)).name(), kCard);
    EXPECT_EQ(
        types.mimeTypeForFile(File(QStringLiteral("unix"), "[Machine]\nSimulator=Orvane\n")).name(),
        kCard);
    // Another program's INI file, or a Machine section naming someone else, is not a card.
    EXPECT_NE(
        types.mimeTypeForFile(File(QStringLiteral("other"), "[Machine]\r\nSimulator=X\r\n")).name(),
        kCard);
    // The Simulator line is right here but sits under another section, so matching that line alone
    // would wrongly call it a card.
    EXPECT_NE(
        types.mimeTypeForFile(File(QStringLiteral("ini"), "[Section]\r\nSimulator=Orvane")).name(),
        kCard);
}

TEST(DesktopEntryTest, DeclaresTheFileTypesItOpens) {
    const QString strEntry =
        QString::fromUtf8(Read(QStringLiteral(ORVANE_PACKAGING "/org.orvane.Orvane.desktop")));
    // %f passes one file name from a file manager to the program.
    EXPECT_TRUE(strEntry.contains(QStringLiteral("Exec=orvane %f\n")));
    // Qt names a window's class after the application, which the program calls "orvane":
    // docks and task bars match the running window to this entry by it.
    EXPECT_TRUE(strEntry.contains(QStringLiteral("StartupWMClass=orvane\n")));
    // Both types, card first, each ended by a semicolon as the entry format expects.
    EXPECT_TRUE(strEntry.contains(QStringLiteral("MimeType=") + kCard + QLatin1Char(';') +
                                  kProgram + QLatin1Char(';')));
    if (!HasTool("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate is missing";
    EXPECT_EQ(Shell("desktop-file-validate " ORVANE_PACKAGING "/org.orvane.Orvane.desktop"), 0);
}

// The window program's real window, in an X server (tests/x11/with-x-server), has the class
// the desktop entry names.
TEST(DesktopEntryTest, StartupWMClassIsTheWindowsClass) {
    // Only under the xcb platform with a display is there an X window whose class can be read.
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qgetenv("QT_QPA_PLATFORM") != "xcb")
        GTEST_SKIP() << "runs in an X server (tests/x11/with-x-server)";
    ASSERT_TRUE(HasTool("xprop"));
    const QString strEntry =
        QString::fromUtf8(Read(QStringLiteral(ORVANE_PACKAGING "/org.orvane.Orvane.desktop")));
    // The newline before the key keeps the match off a longer key that merely ends in
    // StartupWMClass.
    const QRegularExpression field(QStringLiteral("\nStartupWMClass=([^\n]*)\n"));
    const QString strClass = field.match(strEntry).captured(1);
    ASSERT_FALSE(strClass.isEmpty());

    QTemporaryDir folder;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fresh config folder and state file keep the run away from the user's own settings.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVANE_WINDOW),
                  {QStringLiteral("--state"), folder.filePath(QStringLiteral("orvane.ini"))});
    ASSERT_TRUE(program.waitForStarted(10000));
    // WM_CLASS(STRING) = "instance", "class"
    QString strSeen;
    // The window may take time to appear, so xprop is asked by window name up to 100 times, 100 ms
    // apart, until a class is reported.
    for (int n = 0; n < 100 && strSeen.isEmpty(); ++n) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-name"), QStringLiteral("Orvane"),
                                              QStringLiteral("WM_CLASS")});
        xprop.waitForFinished(5000);
        const QString strOut = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        // WM_CLASS holds the instance and then the class; only the second quoted string is
        // captured.
        const QRegularExpression value(
            QStringLiteral("WM_CLASS\\(STRING\\) = \"[^\"]*\", \"([^\"]*)\""));
        strSeen = value.match(strOut).captured(1);
        if (strSeen.isEmpty()) QThread::msleep(100);
    }
    // The program is ended whether or not a class was seen, and waited on so it does not outlive
    // the test.
    program.terminate();
    program.waitForFinished(10000);
    EXPECT_EQ(strSeen, strClass);
}

TEST(MetaInfoTest, PassesTheSoftwareCentresCheck) {
    const QString strInfo = QString::fromUtf8(Read(QStringLiteral(ORVANE_METAINFO)));
    EXPECT_TRUE(strInfo.contains(QStringLiteral("<id>org.orvane.Orvane</id>")));
    // The metainfo must list a release for the version the program was built with.
    EXPECT_TRUE(strInfo.contains(
        QStringLiteral("<release version=\"%1\"").arg(QLatin1String(ProgramVersion))));
    EXPECT_TRUE(strInfo.contains(QStringLiteral("<mediatype>") + kCard));
    if (!HasTool("appstreamcli")) GTEST_SKIP() << "appstreamcli is missing";
    EXPECT_EQ(Shell("appstreamcli validate --no-net " ORVANE_METAINFO), 0);
}

}  // namespace
