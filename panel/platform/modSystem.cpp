/*
 * Gathers the system's name, version, kernel, architecture and memory size and turns them into the
 * About window's texts. QuerySystem asks QSysInfo and the memory readers, then SystemInfoFrom,
 * which takes the raw answers and so can be fed made-up ones, decides between the unknown case and
 * a filled record. The OS functions each run that whole path again for one field.
 */
#include "platform/modSystem.h"

#include <unistd.h>

#include <QFile>
#include <QSysInfo>

#include "clsOrvane.h"
#include "modNumber.h"
#include "orvaneVersion.h"

namespace orvane {

namespace {

const QString Unknown = QStringLiteral("(Unknown)");

uint64_t MemoryFromSystem() {
    QFile file(QStringLiteral("/proc/meminfo"));
    if (file.open(QIODevice::ReadOnly)) {
        const uint64_t intBytes = MemTotalFromMeminfo(file.readAll());
        // A zero total, from a missing line or an unreadable figure, goes on to the page count.
        if (intBytes > 0) return intBytes;
    }
    // Without /proc (a container may hide it) the page count still tells.
    const long intPages = sysconf(_SC_PHYS_PAGES);
    const long intPageSize = sysconf(_SC_PAGESIZE);
    if (intPages <= 0 || intPageSize <= 0) return 0;
    // For example 4194304 pages of 4096 bytes give 17179869184 bytes.
    return static_cast<uint64_t>(intPages) * static_cast<uint64_t>(intPageSize);
}

}  // namespace

bool QuerySystem(SystemInfo& info) {
    SystemAnswers answers;
    answers.strKernel = QSysInfo::kernelVersion();
    answers.strProduct = QSysInfo::productType();
    answers.strPrettyName = QSysInfo::prettyProductName();
    answers.strProductVersion = QSysInfo::productVersion();
    answers.strArchitecture = QSysInfo::currentCpuArchitecture();
    answers.intMemory = MemoryFromSystem();
    return SystemInfoFrom(answers, info);
}

bool SystemInfoFrom(const SystemAnswers& answers, SystemInfo& info) {
    // Cleared first, so no field of an earlier answer survives.
    info = SystemInfo{};
    // Only both signs together count as no answer; then just the name is set and the rest stays
    // empty or 0.
    if (answers.strKernel.isEmpty() && answers.strProduct == QLatin1String("unknown")) {
        info.strName = Unknown;
        return true;
    }
    info.strName = SystemName(answers.strPrettyName);
    if (answers.strProductVersion != QLatin1String("unknown"))
        info.strVersion = answers.strProductVersion;
    info.strBuild = answers.strKernel;
    info.strServicePack = answers.strArchitecture;
    info.intMemory = answers.intMemory;
    // False means the system answered.
    return false;
}

namespace {

// One answer of the running system, asked afresh.
template <typename T>
T Queried(T SystemInfo::*field) {
    SystemInfo info;
    QuerySystem(info);
    return info.*field;
}

}  // namespace

QString OSName() {
    return Queried(&SystemInfo::strName);
}

QString OSVersion() {
    return Queried(&SystemInfo::strVersion);
}

QString OSBuild() {
    return Queried(&SystemInfo::strBuild);
}

QString OSServicePack() {
    return Queried(&SystemInfo::strServicePack);
}

uint64_t PhysicalMemory() {
    return Queried(&SystemInfo::intMemory);
}

QString SystemName(const QString& strName) {
    static const QString Prefix = QStringLiteral("Microsoft (R) ");
    QString strShown = strName.trimmed();
    // The rest is trimmed again, so blanks after the prefix do not show; a name that is only the
    // prefix or blanks gives "(Unknown)".
    if (strShown.startsWith(Prefix)) strShown = strShown.mid(Prefix.size()).trimmed();
    return strShown.isEmpty() ? Unknown : strShown;
}

QString SystemVersionLine(const SystemInfo& info) {
    const QString strLine = QStringLiteral("Version ") + info.strVersion +
                            QStringLiteral(" (Build ") + info.strBuild + QStringLiteral(": ") +
                            info.strServicePack + QStringLiteral(")");
    return strLine.trimmed();
}

QString ProgramVersionLine(const QString& strProduct, const QString& strVersion, int intBuild) {
    // The revision is the build number; only the major and minor numbers are shown.
    const QString strMajorMinor = strVersion.section(QLatin1Char('.'), 0, 1);
    const QString strLine =
        strProduct + QLatin1Char(' ') + strMajorMinor + QStringLiteral(" (Build ") +
        QStringLiteral("%1").arg(intBuild, 4, 10, QLatin1Char('0')) + QLatin1Char(')');
    return strLine.trimmed();
}

QString ProgramVersionLine() {
    return ProgramVersionLine(QString::fromLatin1(ProductName), QString::fromLatin1(ProgramVersion),
                              ProgramBuild);
}

QString MemoryText(uint64_t intBytes) {
    // Whole kilobytes, halves up, as the pattern "#,###,###,##0" shows them.
    const QString strDigits = QString::number(intBytes / 1024 + (intBytes % 1024 >= 512 ? 1 : 0));
    QString strGrouped;
    strGrouped.reserve(strDigits.size() + strDigits.size() / 3);
    for (qsizetype n = 0; n < strDigits.size(); ++n) {
        // A separator goes before each digit that starts a group of three counted from the right:
        // "16384" becomes 16, separator, 384.
        if (n > 0 && (strDigits.size() - n) % 3 == 0) strGrouped += QLatin1Char(OtherSeparator());
        strGrouped += strDigits[n];
    }
    return strGrouped + QStringLiteral(" KB");
}

uint64_t MemTotalFromMeminfo(const QByteArray& text) {
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("MemTotal:")) continue;
        // "MemTotal:       24731344 kB": the figure is in kibibytes.
        const QList<QByteArray> fields = line.mid(9).simplified().split(' ');
        bool blnNumber = false;
        const qulonglong intKilobytes = fields.value(0).toULongLong(&blnNumber);
        // A figure that is not a number gives 0, as if the line were missing.
        if (!blnNumber) return 0;
        return static_cast<uint64_t>(intKilobytes) * 1024;
    }
    return 0;
}

}  // namespace orvane
