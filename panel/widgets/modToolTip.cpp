#include "widgets/modToolTip.h"

#include <QStringList>

namespace orvane {

QString ToolTipText(const std::string& strHelp) {
    if (strHelp.empty()) return {};
    // As rich text, which Qt wraps; each line keeps its place, with its name in bold.
    QStringList lines;
    for (const QString& strLine : QString::fromUtf8(strHelp).split(QLatin1Char('\n'))) {
        const qsizetype colon = strLine.indexOf(QLatin1String(": "));
        if (colon < 0) {
            lines << strLine.toHtmlEscaped();
        } else {
            lines << QStringLiteral("<b>") + strLine.left(colon).toHtmlEscaped() +
                         QStringLiteral("</b>") + strLine.mid(colon).toHtmlEscaped();
        }
    }
    return QStringLiteral("<qt>") + lines.join(QLatin1String("<br>")) + QStringLiteral("</qt>");
}

}  // namespace orvane
