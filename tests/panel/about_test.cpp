// The About window and the system lines behind it: the program's version line, the memory
// size in the locale's grouping, the system's name and version as this computer gives them,
// and the window's texts when the system does not answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include "modNumber.h"
#include "platform/modSystem.h"
#include "qtApplication.h"
#include "versionLine.h"
#include "windows/frmAbout.h"

namespace orvane {
namespace {

// ---- Lines ---------------------------------------------------------------------------------

TEST(ProgramVersion, ComesFromTheBuild) {
    // The line must equal the one the test helpers compute for this build.
    EXPECT_EQ(ProgramVersionLine(), testing::ExpectedVersionLine());
}

TEST(ProgramVersion, BuildNumberHasFourDigits) {
    // The build number is zero-padded to four digits (7 becomes "0007"), and a longer number stays
    // whole. Only "1.2" of "1.2.3" appears.
    EXPECT_EQ(ProgramVersionLine("Orvane", "1.2.3", 7), QStringLiteral("Orvane 1.2 (Build 0007)"));
    EXPECT_EQ(ProgramVersionLine("Orvane", "1.2.3", 12345),
              QStringLiteral("Orvane 1.2 (Build 12345)"));
}

TEST(MemoryText, WholeKilobytesGroupedByTheLocale) {
    struct Case {
        char chrDecimal;
        uint64_t intBytes;
        const char* strText;
    };
    const Case cases[] = {
        {'.', 16777216, "16,384 KB"},
        {',', 16777216, "16.384 KB"},
        {'.', 0, "0 KB"},
        {'.', 511, "0 KB"},
        {'.', 512, "1 KB"},  // halves up, as the pattern rounds
        {'.', 1024 * 999, "999 KB"},
        {'.', 1024 * 1000, "1,000 KB"},
        {'.', 25325096960ull, "24,731,540 KB"},
        {'.', 1ull << 50, "1,099,511,627,776 KB"},  // beyond the pattern's ten digits
    };
    for (const Case& c : cases) {
        // The separator is shared state that MemoryText reads, so each case sets it first.
        SetDecimalSeparator(c.chrDecimal);
        EXPECT_EQ(MemoryText(c.intBytes), QString::fromLatin1(c.strText)) << c.intBytes;
    }
    // Restored to '.' so later tests start from the usual grouping.
    SetDecimalSeparator('.');
}

// The MemTotal line is found wherever it sits, and its kB figure is multiplied by 1024. A missing
// line, a non-numeric value or empty text each give 0.
TEST(MemTotal, ReadFromMeminfo) {
    struct Case {
        const char* strText;
        uint64_t intBytes;
    };
    const Case cases[] = {
        {"MemTotal:       24731344 kB\nMemFree:        23444752 kB\n", 24731344ull * 1024},
        {"MemFree:  5 kB\nMemTotal: 16384 kB\n", 16384ull * 1024},
        {"MemFree:  5 kB\n", 0},
        {"MemTotal: lots kB\n", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MemTotalFromMeminfo(QByteArray(c.strText)), c.intBytes) << c.strText;
    }
}

// Surrounding spaces are trimmed, the "Microsoft (R) " prefix is dropped, and an empty name
// becomes "(Unknown)".
TEST(SystemName, AsTheSystemCallsItself) {
    EXPECT_EQ(SystemName(QStringLiteral(" Debian GNU/Linux 12 (bookworm) ")),
              QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(SystemName(QStringLiteral("Microsoft (R) Windows NT")), QStringLiteral("Windows NT"));
    EXPECT_EQ(SystemName(QString()), QStringLiteral("(Unknown)"));
}

// The three fields fill "Version %1 (Build %2: %3)". Empty fields leave the punctuation standing,
// as the second check shows.
TEST(SystemVersion, JoinsVersionBuildAndServicePack) {
    SystemInfo info;
    info.strVersion = QStringLiteral("12");
    info.strBuild = QStringLiteral("6.1.0-18-amd64");
    info.strServicePack = QStringLiteral("x86_64");
    EXPECT_EQ(SystemVersionLine(info), QStringLiteral("Version 12 (Build 6.1.0-18-amd64: x86_64)"));
    EXPECT_EQ(SystemVersionLine(SystemInfo{}), QStringLiteral("Version  (Build : )"));
}

// SystemInfoFrom returns true only when the system gave no answer (an empty first answer). In that
// case every field is blanked, and the name "Ignored" is not used. Otherwise the name passes
// through SystemName, a product version of "unknown" becomes empty, the build is the first answer,
// the service pack the fifth and the memory the sixth.
TEST(QuerySystem, MakesTheShownLinesOfTheAnswers) {
    struct Case {
        const char* name;
        SystemAnswers answers;
        bool blnUnanswered;
        SystemInfo expected;
    };
    const Case cases[] = {
        {"a Linux system",
         {"6.1.0-18-amd64", "debian", " Debian GNU/Linux 12 (bookworm) ", "12", "x86_64", 4096},
         false,
         {"Debian GNU/Linux 12 (bookworm)", "12", "6.1.0-18-amd64", "x86_64", 4096}},
        {"no product version",
         {"6.1.0", "arch", "Arch Linux", "unknown", "arm64", 8192},
         false,
         {"Arch Linux", "", "6.1.0", "arm64", 8192}},
        {"a kernel but no product",
         {"6.1.0", "unknown", "", "unknown", "x86_64", 0},
         false,
         {"(Unknown)", "", "6.1.0", "x86_64", 0}},
        {"a maker's prefix",
         {"10.0.19045", "windows", "Microsoft (R) Windows 10", "10", "x86_64", 1024},
         false,
         {"Windows 10", "10", "10.0.19045", "x86_64", 1024}},
        {"no answer at all",
         {"", "unknown", "Ignored", "7", "x86_64", 4096},
         true,
         {"(Unknown)", "", "", "", 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemInfo info;
        // The leftover name and memory show that every field is overwritten, not merely filled
        // where empty.
        info.strName = QStringLiteral("left over");
        info.intMemory = 99;
        EXPECT_EQ(SystemInfoFrom(c.answers, info), c.blnUnanswered);
        EXPECT_EQ(info.strName, c.expected.strName);
        EXPECT_EQ(info.strVersion, c.expected.strVersion);
        EXPECT_EQ(info.strBuild, c.expected.strBuild);
        EXPECT_EQ(info.strServicePack, c.expected.strServicePack);
        EXPECT_EQ(info.intMemory, c.expected.intMemory);
    }
}

TEST(QuerySystem, ThisLinuxComputerAnswers) {
    SystemInfo info;
    // This queries the real machine, and false means it answered.
    ASSERT_FALSE(QuerySystem(info));
    EXPECT_NE(info.strName, QStringLiteral("(Unknown)"));
    EXPECT_FALSE(info.strBuild.isEmpty());
    EXPECT_FALSE(info.strServicePack.isEmpty());
    // The memory is whole kilobytes, as /proc/meminfo or the page count give it.
    EXPECT_GT(info.intMemory, 0u);
    // The memory is kept as a whole number of kilobytes, so it divides by 1024 exactly.
    EXPECT_EQ(info.intMemory % 1024, 0u);
    // The single-value helpers must agree with the full query.
    EXPECT_EQ(OSName(), info.strName);
    EXPECT_EQ(PhysicalMemory(), info.intMemory);
}

// ---- The window ----------------------------------------------------------------------------

// True when the label shows its whole text within its own rectangle.
bool Fits(const QLabel& label) {
    // The height of 1000 is only a generous ceiling, so wrapped text can report its true height.
    // Wrapping is measured only when the label itself wraps.
    const QFontMetrics metrics(label.font());
    const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, label.width(), 1000), flags, label.text());
    return needed.width() <= label.width() && needed.height() <= label.height();
}

TEST(AboutWindow, ShowsTheRunningSystemAndTheProgram) {
    SetDecimalSeparator('.');
    // The default constructor queries the system itself, so its lines must match a separate
    // QuerySystem call.
    frmAbout about;
    SystemInfo info;
    QuerySystem(info);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Orvane"));
    EXPECT_EQ(about.lblSystemType(0).text(), info.strName);
    EXPECT_FALSE(about.lblSystemType(0).text().startsWith(QStringLiteral("Microsoft")));
    EXPECT_EQ(about.lblSystemType(1).text(), SystemVersionLine(info));
    EXPECT_EQ(about.lblSystemType(2).text(), testing::ExpectedVersionLine());
    EXPECT_EQ(about.lblSystemType(3).text(),
              QStringLiteral("Licence: GNU GPL, version 3 or later"));
    EXPECT_EQ(about.lblAboutMemory(0).text(),
              QStringLiteral("Memory Available to ") + info.strName + QStringLiteral(":"));
    EXPECT_EQ(about.lblAboutMemory(1).text(), MemoryText(info.intMemory));
    EXPECT_TRUE(about.lblAboutMemory(1).text().endsWith(QStringLiteral(" KB")));
    EXPECT_TRUE(about.windowFlags() & Qt::WindowStaysOnTopHint);
    // The window has a fixed size.
    EXPECT_EQ(about.size(), QSize(340, 187));
}

// This constructor takes the given SystemInfo instead of querying. With only the name set, the
// version line keeps its bare punctuation and the memory shows "0 KB".
TEST(AboutWindow, UnansweredSystemShowsUnknown) {
    SystemInfo info;
    info.strName = QStringLiteral("(Unknown)");
    frmAbout about(info, QIcon());
    EXPECT_EQ(about.lblSystemType(0).text(), QStringLiteral("(Unknown)"));
    EXPECT_EQ(about.lblSystemType(1).text(), QStringLiteral("Version  (Build : )"));
    EXPECT_EQ(about.lblSystemType(2).text(), testing::ExpectedVersionLine());
    EXPECT_EQ(about.lblAboutMemory(0).text(), QStringLiteral("Memory Available to (Unknown):"));
    EXPECT_EQ(about.lblAboutMemory(1).text(), QStringLiteral("0 KB"));
}

TEST(AboutWindow, LongTextsStillFit) {
    SetDecimalSeparator('.');
    SystemInfo info;
    info.strName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    info.strVersion = QStringLiteral("12");
    info.strBuild = QStringLiteral("6.1.0-18-amd64");
    info.strServicePack = QStringLiteral("x86_64");
    // 64 << 30 bytes is 68,719,476,736, and divided by 1024 that is 67,108,864 KB, a wide memory
    // figure for the fit check.
    info.intMemory = 64ull << 30;  // 67,108,864 KB
    frmAbout about(info, QIcon());
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(Fits(about.lblSystemType(n))) << about.lblSystemType(n).text().toStdString();
    for (int n = 0; n < 2; ++n)
        EXPECT_TRUE(Fits(about.lblAboutMemory(n))) << about.lblAboutMemory(n).text().toStdString();
    // The size stays clear of the name beside it.
    EXPECT_LT(about.lblAboutMemory(0).geometry().right(),
              about.lblAboutMemory(1).geometry().left());
}

// Command runs the window modally and returns only once it closes. The zero-delay timer therefore
// fires inside that modal loop, where the window is the active modal widget.
TEST(AboutWindow, OkClosesTheModalWindow) {
    QWidget main;
    main.show();
    bool blnAnswered = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        // A failing ASSERT here leaves only the lambda, so blnAnswered stays false and the check
        // after Command reports it.
        ASSERT_NE(about, nullptr);
        QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        blnAnswered = true;
    });
    // Should the click go astray, the watchdog closes the window so that the test fails
    // instead of hanging.
    bool blnWatchdog = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        blnWatchdog = true;
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    // The watchdog allows ten seconds.
    watchdog.start(10000);
    frmAbout::Command(main);
    EXPECT_TRUE(blnAnswered);
    EXPECT_FALSE(blnWatchdog);
    // Once Command has returned, no modal window may remain open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace orvane
