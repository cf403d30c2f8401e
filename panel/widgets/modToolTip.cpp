#include "widgets/modToolTip.h"

#include <QEvent>
#include <string_view>
#include <vector>

#include "modString.h"

namespace orvane {

namespace {

// The help texts are UTF-8; the characters that rich text reserves are all ASCII, so the
// text is escaped as bytes and turned into a QString once.
void AppendEscaped(std::string& strHtml, std::string_view text) {
    for (const char chr : text) {
        switch (chr) {
            case '<':
                strHtml += "&lt;";
                break;
            case '>':
                strHtml += "&gt;";
                break;
            case '&':
                strHtml += "&amp;";
                break;
            case '"':
                strHtml += "&quot;";
                break;
            default:
                strHtml += chr;
        }
    }
}

// Sets the tooltip on the first tooltip event, then goes; the event goes on to the widget,
// which shows it.
class clsToolTipMaker : public QObject {
  public:
    clsToolTipMaker(QWidget& widget, std::function<std::string()> help)
        : QObject(&widget), makeHelp(std::move(help)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            auto* widget = static_cast<QWidget*>(watched);
            widget->setToolTip(ToolTipText(makeHelp()));
            widget->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    std::function<std::string()> makeHelp;
};

}  // namespace

void ToolTipWhenAsked(QWidget& widget, std::function<std::string()> help) {
    widget.installEventFilter(new clsToolTipMaker(widget, std::move(help)));
}

QString ToolTipText(const std::string& strHelp) {
    if (strHelp.empty()) return {};
    // As rich text, which Qt wraps; each line keeps its place, with its name in bold.
    std::string strHtml = "<qt>";
    strHtml.reserve(strHelp.size() + 64);
    const std::vector<std::string_view> lines = StrPieces(strHelp, '\n');
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n > 0) strHtml += "<br>";
        const std::string_view line = lines[n];
        const std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos) {
            AppendEscaped(strHtml, line);
        } else {
            strHtml += "<b>";
            AppendEscaped(strHtml, line.substr(0, colon));
            strHtml += "</b>";
            AppendEscaped(strHtml, line.substr(colon));
        }
    }
    strHtml += "</qt>";
    return QString::fromUtf8(strHtml.data(), static_cast<qsizetype>(strHtml.size()));
}

}  // namespace orvane
