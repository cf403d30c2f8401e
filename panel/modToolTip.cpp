#include "modToolTip.h"

namespace orvane {

QString ToolTipText(const std::string& strHelp) {
    if (strHelp.empty()) return {};
    // As rich text, which Qt wraps; the help's own line breaks stay.
    QString strText = QString::fromUtf8(strHelp).toHtmlEscaped();
    strText.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QStringLiteral("<qt>") + strText + QStringLiteral("</qt>");
}

}  // namespace orvane
