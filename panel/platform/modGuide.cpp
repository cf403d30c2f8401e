/*
 * Locates installed document folders by trying fixed places in turn, and turns heading texts into
 * link anchors.
 */
#include "platform/modGuide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvane {

// Candidates are tried in the order added: beside the program, then the system's data folders,
// then the source tree; the first existing folder is returned with its links resolved.
QString DocumentFolder(const QString& strName) {
    QStringList candidates;
    candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/orvane/") +
                      strName;
    const QString strInstalled = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                        QStringLiteral("orvane/") + strName,
                                                        QStandardPaths::LocateDirectory);
    if (!strInstalled.isEmpty()) candidates << strInstalled;
#ifdef ORVANE_SOURCE_DIR
    candidates << QStringLiteral(ORVANE_SOURCE_DIR "/") + strName;
#endif
    for (const QString& strFolder : candidates) {
        if (QFileInfo(strFolder).isDir()) return QDir(strFolder).canonicalPath();
    }
    return {};
}

QString HeadingSlug(const QString& strHeading) {
    QString strSlug;
    // Characters other than letters, digits, hyphen, underscore and blank are dropped, so "Keys, 2
    // & 3" gives "keys-2--3".
    for (const QChar c : strHeading.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) {
            strSlug += c;
        } else if (c == QLatin1Char(' ')) {
            strSlug += QLatin1Char('-');
        }
    }
    return strSlug;
}

}  // namespace orvane
