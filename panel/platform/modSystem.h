// What the About window tells about the computer and the program: the running system's name
// and version, the program's version line and the size of the physical memory.
//
// The system is asked afresh each time (QuerySystem). Should it not answer, the name reads
// "(Unknown)", the version texts are empty and the memory is 0, so the About window still
// opens with its lines in place.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace orvane {

struct SystemInfo {
    QString strName;         // the system as it calls itself, e.g. "Debian GNU/Linux 12 (bookworm)"
    QString strVersion;      // the system's own version, e.g. "12"
    QString strBuild;        // the kernel's version
    QString strServicePack;  // the processor architecture
    uint64_t intMemory = 0;  // physical memory in bytes
};

// Fills `info` from the running system. True when the system did not answer; `info` then
// holds "(Unknown)", empty texts and no memory.
bool QuerySystem(SystemInfo& info);

// The system's raw answers, as QSysInfo and /proc/meminfo give them.
struct SystemAnswers {
    QString strKernel;          // kernelVersion(): empty when the system does not answer
    QString strProduct;         // productType(): "unknown" when the system does not answer
    QString strPrettyName;      // prettyProductName()
    QString strProductVersion;  // productVersion(): "unknown" when there is none
    QString strArchitecture;    // currentCpuArchitecture()
    uint64_t intMemory = 0;     // physical memory in bytes
};

// What QuerySystem makes of the answers: fills `info`, true when the system did not answer.
bool SystemInfoFrom(const SystemAnswers& answers, SystemInfo& info);

// Each asks the system through QuerySystem.
QString OSName();
QString OSVersion();
QString OSBuild();
QString OSServicePack();
uint64_t PhysicalMemory();

// A system name as it is to be shown: trimmed, without a leading "Microsoft (R) ", and
// "(Unknown)" when nothing is left.
QString SystemName(const QString& strName);

// "Version 12 (Build 6.1.0-18-amd64: x86_64)", trimmed.
QString SystemVersionLine(const SystemInfo& info);

// The product name, the major and minor version and the build number as four digits:
// "Orvane 0.4 (Build 0093)".
QString ProgramVersionLine(const QString& strProduct, const QString& strVersion, int intBuild);
// The same for this build of the program.
QString ProgramVersionLine();

// The memory in whole kilobytes with the thousands grouped by the locale's group separator:
// 16777216 bytes give "16,384 KB" where the decimal separator is a point.
QString MemoryText(uint64_t intBytes);

// The MemTotal line of /proc/meminfo, in bytes; 0 when there is none.
uint64_t MemTotalFromMeminfo(const QByteArray& text);

}  // namespace orvane
