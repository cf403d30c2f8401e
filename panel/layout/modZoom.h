// The panel's size: the main window and everything on it drawn at a size in percent, chosen
// while the window is open (Options, Ctrl++ and Ctrl+-); the sizes themselves are the keys
// layer's (modPanelSize.h). The window grows with its panel. The panel's painted controls
// paint their 100 % picture through a scaled image (their own Scale), the printed labels take
// scaled fonts, and every part takes its place scaled from where it stands at 100 %. The
// windows around the panel are ordinary Qt windows and keep the desktop's own scale.
#pragma once

#include <QFont>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace orvane {

// A part of the panel as it stands at 100 %.
struct PanelPart {
    QPointer<QWidget> widget;
    QRect place;
    QFont font;
    QMargins margins;
    int intLineWidth = 0;
};

// The panel's parts (its direct children) as they stand now: taken once, at 100 %.
std::vector<PanelPart> PanelParts(const QWidget& panel);

// A rectangle at 100 % scaled by dblScale, its edges rounded, so that parts that touch at
// 100 % still touch.
QRect ScaledRect(const QRect& place, double dblScale);

// Puts a part at its place, and a label at its font, margins and frame, scaled by dblScale.
void ScalePart(const PanelPart& part, double dblScale);

// Moves the window as little as needed for its frame to lie inside its screen's free area
// (its top-left corner wins when it is larger than that area).
void KeepOnScreen(QWidget& window);

}  // namespace orvane
