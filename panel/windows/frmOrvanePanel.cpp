// The panel of the main window, built from the panel table: the display, the keys with their
// f and g legends, the label strip, the switch labels and the status cells, each wired to the
// keystroke layer.
#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <map>

#include "layout/modColor.h"
#include "layout/modFont.h"
#include "layout/modPainted.h"
#include "layout/modPanelLayout.h"
#include "layout/modTwips.h"
#include "modKeyBasics.h"
#include "modKeyHelp.h"
#include "platform/modMouse.h"
#include "widgets/ctlDisplayLED.h"
#include "widgets/ctlLabel.h"
#include "widgets/ctlPushButton.h"
#include "widgets/modAccessibility.h"
#include "widgets/modToolTip.h"
#include "windows/frmOrvane.h"

namespace orvane {

namespace {

int Pixels(int twips) {
    return static_cast<int>(std::lround(PixelsFromTwips(twips)));
}

QRect Pixels(const TwipsRect& place) {
    return {Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height)};
}

void TextColor(QLabel& label, uint32_t color) {
    // The labels of one colour share one palette: a palette made for each cost a copy of all
    // its colours. It sets the text colour alone; a label takes the rest from its window.
    static std::map<uint32_t, QPalette> palettes;
    auto [place, blnNew] = palettes.try_emplace(color, label.palette());
    if (blnNew) place->second.setColor(QPalette::WindowText, ColorFromCode(color));
    label.setPalette(place->second);
}

void FitPairOfLegends(const KeyPlace& key, ctlLabel& function, ctlLabel& alternate) {
    // The two legends of a key stand side by side, the f legend on the left.
    auto place = [](const ctlLabel& label) {
        const QRect inside = label.contentsRect();
        return TextPlace{double(label.x() + inside.left()), inside.width()};
    };
    const FittedPair fitted =
        FitPair(PanelFont(LegendPointsOf(key)), Painted(key.function.text), place(function),
                Painted(key.alternate.text), place(alternate));
    function.setFont(fitted.first.font);
    function.setText(fitted.first.text);
    alternate.setFont(fitted.second.font);
    alternate.setText(fitted.second.text);
}

}  // namespace

void frmOrvane::BuildPanel() {
    InstallAccessibility();
    ctlLedDisplay = new ctlDisplayLED(this);
    ctlLedDisplay->setGeometry(Pixels(DisplayPlace));
    ctlLedDisplay->BackColor(DisplayBackColor);
    ctlLedDisplay->ForeColor(DisplayForeColor);
    ctlLedDisplay->Enabled(true);
    BuildSwitches();
    BuildStrip();
    // The legends first: where a legend and a key touch, the key lies on top.
    for (const KeyPlace& key : PanelKeys) {
        if (key.function.text != nullptr) {
            lblFunctions[key.code] = BuildLegend(key, key.function, FunctionColor, true);
        }
        if (key.alternate.text != nullptr) {
            lblAlternates[key.code] = BuildLegend(key, key.alternate, AlternateColor, false);
        }
        if (key.function.text != nullptr && key.alternate.text != nullptr) {
            FitPairOfLegends(key, *lblFunctions[key.code], *lblAlternates[key.code]);
        }
    }
    for (const KeyPlace& key : PanelKeys)
        BuildKey(key);
    BuildStatus();
}

void frmOrvane::BuildKey(const KeyPlace& key) {
    auto* button = new ctlPushButton(this);
    button->setGeometry(Pixels(KeyRect(key)));  // the size first: it decides how text reads
    button->Appearance(KeyAppearance);
    button->BackColor(KeyBackColor);
    button->AlternateColor(KeyFrontColor);
    button->Color(key.color);
    button->ForeColor(key.blnWhiteText ? White : Black);
    button->Font(PanelFont(KeyPoints(key), true));
    button->Text(Painted(key.legend));
    button->Shift(Painted(key.front));
    ToolTipWhenAsked(*button, [intCode = key.code] { return KeyToolTip(intCode); });
    const int16_t intCode = key.code;
    connect(button, &ctlPushButton::mouseDown, this,
            [this, intCode](int16_t intButton, int16_t intShift, float, float) {
                objKeys.ButtonDown(intCode, intButton, intShift);
            });
    connect(button, &ctlPushButton::mouseUp, this,
            [this, intCode](int16_t intButton, int16_t, float, float) {
                objKeys.ButtonUp(intCode, intButton);
            });
    ctlButtons[intCode] = button;
    Watch(button);
}

ctlLabel* frmOrvane::BuildLegend(const KeyPlace& key, const LegendPlace& legend, uint32_t lngColor,
                                 bool blnFunction) {
    auto* label = new ctlLabel(this);
    label->Index(key.code);
    label->setGeometry(Pixels(LegendRect(key, legend)));
    // The printed legends' capitals began two pixels below the label's top; DejaVu Sans's
    // begin at one and a half, and in row 3 the key above covers the first two.
    label->setContentsMargins(0, 1, 0, 0);
    // A key's two legends are fitted together, once both are placed (FitPairOfLegends).
    if (key.function.text == nullptr || key.alternate.text == nullptr) {
        const FittedText fitted = FitText(PanelFont(LegendPointsOf(key)), Painted(legend.text),
                                          label->contentsRect().width());
        label->setFont(fitted.font);
        label->setText(fitted.text);
    }
    TextColor(*label, lngColor);
    ToolTipWhenAsked(*label, [intCode = key.code, blnFunction] {
        return FunctionToolTip(intCode, blnFunction ? Legend::F : Legend::G);
    });
    connect(
        label, &ctlLabel::mouseDown, this,
        [this, blnFunction](int16_t intCode, int16_t intButton, int16_t intShift, float, float) {
            // A right click only opens the menu, on release.
            if (intButton != LeftButton) return;
            if (blnFunction) {
                objKeys.FunctionDown(intCode, intButton, intShift);
            } else {
                objKeys.AlternateDown(intCode, intButton, intShift);
            }
        });
    connect(label, &ctlLabel::mouseUp, this,
            [this](int16_t intCode, int16_t intButton, int16_t, float, float) {
                if (intButton == LeftButton) showButton(intCode, false);
                objKeys.LegendUp(intCode, intButton);
            });
    Watch(label);
    return label;
}

void frmOrvane::BuildStrip() {
    for (int16_t intLabel : {21, 22, 23, 24, 25, 11, 12, 13, 14, 15}) {
        auto* label = new ctlLabel(this);
        label->Index(intLabel);
        label->setGeometry(Pixels(StripPlace(intLabel)));
        label->setFont(PanelFont(StripPoints));
        label->setAlignment(Qt::AlignCenter);
        ToolTipWhenAsked(*label, [intLabel] { return StripToolTip(intLabel); });
        connect(label, &ctlLabel::mouseDown, this,
                [this](int16_t intIndex, int16_t intButton, int16_t intShift, float, float) {
                    if (intButton == LeftButton) {
                        objKeys.LabelDown(intIndex, intButton, intShift);
                    }
                });
        connect(label, &ctlLabel::mouseUp, this,
                [this](int16_t intIndex, int16_t intButton, int16_t, float, float) {
                    objKeys.LabelUp(intIndex, intButton);
                });
        lblLabels[intLabel] = label;
        Watch(label);
        // The empty look until clsKeys says otherwise.
        showLabel(intLabel, objKeys.caption(intLabel), false);
    }
}

void frmOrvane::BuildSwitches() {
    for (const SwitchPlace& place : PanelSwitches) {
        auto* label = new ctlLabel(this);
        label->Index(place.code);
        label->setGeometry(Pixels(place.place));
        label->setFont(PanelFont(SwitchPoints));
        label->setText(QString::fromUtf8(place.caption));
        TextColor(*label, White);
        ToolTipWhenAsked(*label, [intCode = place.code] { return SwitchToolTip(intCode); });
        connect(label, &ctlLabel::mouseUp, this,
                [this](int16_t intCode, int16_t intButton, int16_t, float, float) {
                    objKeys.SwitchUp(intCode, intButton);
                });
        lblSwitches[place.code - 91] = label;
        Watch(label);
    }
}

void frmOrvane::BuildStatus() {
    for (int intCell = 0; intCell < 2; ++intCell) {
        auto* cell = new QLabel(this);
        cell->setGeometry(Pixels(StatusPlaces[intCell]));
        cell->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        cell->setLineWidth(1);
        cell->setTextFormat(Qt::PlainText);
        cell->setFont(PanelFont(7.5));
        cell->setAlignment(intCell == 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        // A status bar in the desktop's own colours, not in the panel's.
        cell->setAutoFillBackground(true);
        cell->setPalette(QGuiApplication::palette());
        lblStatusCells[intCell] = cell;
        NameStatus(intCell);
        Watch(cell);
    }
}

void frmOrvane::Watch(QWidget* child) {
    // The window takes the PC keys and notes the mouse releases of all its controls.
    child->installEventFilter(this);
}

void frmOrvane::showLabel(int16_t intLabel, const std::string& strCaption, bool blnCard) {
    if (intLabel < 0 || intLabel >= static_cast<int16_t>(lblLabels.size())) return;
    ctlLabel* label = lblLabels[intLabel];
    if (label == nullptr) return;
    label->setText(Painted(QString::fromLatin1(strCaption)));
    // A card: black writing on opaque white; no card: white print on the panel.
    label->setAutoFillBackground(blnCard);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ColorFromCode(White));
    palette.setColor(QPalette::WindowText, ColorFromCode(blnCard ? Black : White));
    label->setPalette(palette);
}

void frmOrvane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromCode(PanelColor));
    // Drawn at 100 % and enlarged to the panel's size, as its parts are.
    painter.scale(intPanelSize / 100.0, intPanelSize / 100.0);
    painter.fillRect(Pixels(BezelPlace), ColorFromCode(Black));
    // The key field's frame, its 2-pixel line inside the rectangle.
    const QRectF border = QRectF(Pixels(BorderPlace)).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(ColorFromCode(BorderColor), BorderPixels));
    painter.drawRect(border);
    // The switch bars break the frame's top line where the switch labels stand.
    painter.fillRect(Pixels(OnOffPlace), ColorFromCode(PanelColor));
    painter.fillRect(Pixels(PrgmRunPlace), ColorFromCode(PanelColor));
    PaintSwitches(painter);
}

ctlPushButton* frmOrvane::ctlButton(int16_t intCode) const {
    return intCode >= 0 && intCode < 100 ? ctlButtons[intCode] : nullptr;
}

ctlLabel* frmOrvane::lblFunction(int16_t intCode) const {
    return intCode >= 0 && intCode < 100 ? lblFunctions[intCode] : nullptr;
}

ctlLabel* frmOrvane::lblAlternate(int16_t intCode) const {
    return intCode >= 0 && intCode < 100 ? lblAlternates[intCode] : nullptr;
}

ctlLabel* frmOrvane::lblLabel(int16_t intLabel) const {
    return intLabel >= 0 && intLabel < static_cast<int16_t>(lblLabels.size()) ? lblLabels[intLabel]
                                                                              : nullptr;
}

ctlLabel* frmOrvane::lblSwitch(int16_t intCode) const {
    return IsSwitch(intCode) ? lblSwitches[intCode - 91] : nullptr;
}

}  // namespace orvane
