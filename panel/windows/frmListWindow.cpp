#include "windows/frmListWindow.h"

#include <QBoxLayout>
#include <QDir>
#include <QStyle>
#include <algorithm>

#include "clsOrvane.h"
#include "layout/modPanelLayout.h"
#include "windows/frmOrvane.h"
#include "windows/frmProgram.h"

namespace orvane {

namespace {

constexpr int Margin = 6;

}  // namespace

frmListWindow::frmListWindow(frmOrvane& main, const QString& strName)
    : frmSideWindow(
          QString::fromLatin1(ProductName) + QStringLiteral(" - ") + strName + QStringLiteral(" "),
          PanelWidth, PanelHeight, &main),
      window(main),
      strDialogFolder(QDir::currentPath()) {
    // Opened from the panel menu or the Options window, it leaves the keyboard with the
    // calculator.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

QFont frmListWindow::ListFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    return font;
}

void frmListWindow::Arrange(QListView& list, QLayout* buttons, int intLineWidth) {
    list.setSelectionMode(QAbstractItemView::NoSelection);
    list.setFocusPolicy(Qt::NoFocus);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every row is as high as the first: thousands of rows lay out without measuring each.
    list.setUniformItemSizes(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->addWidget(&list, 1);
    layout->addLayout(buttons);

    // As high as the calculator, and wide enough for a line without a horizontal scroll.
    const int intListWidth = intLineWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                             2 * list.frameWidth() + 4 * Margin;
    setFixedSize(std::max(width(), intListWidth + 2 * Margin), height());
}

void frmListWindow::Place(const std::vector<QRect>& taken) {
    Settle(window, ProgramPlace(window.frameGeometry(), window.geometry().height(),
                                ScreenArea(window), frameGeometry().size(), taken));
}

void frmListWindow::BackToPanel() {
    if (window.isVisible()) window.activateWindow();
}

}  // namespace orvane
