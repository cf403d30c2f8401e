// The calculator's display: a dark red panel on which a text is drawn as a row of red
// seven-segment digits with decimal points and commas between them, from straight lines and
// small circles whose size follows the display's height (modLedGeometry). It uses no font.
//
// Assigning a text only stores it and asks for a repaint; the screen shows the last text
// given at its next refresh, so a running program may assign texts as fast as it likes. The
// display takes no mouse input: clicks reach the window behind it.
#pragma once

#include <QPainter>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "layout/modColor.h"
#include "layout/modLedGeometry.h"
#include "widgets/clsBackBuffer.h"

namespace orvane {

class ctlDisplayLED : public QWidget {
    Q_OBJECT

  public:
    explicit ctlDisplayLED(QWidget* parent = nullptr);

    // The text shown, cut after the first character that no longer fits on the surface.
    // Ignored while the display is disabled.
    QString Text() const { return strText; }
    void Text(const QString& strValue);

    // A disabled display keeps its last image and ignores new texts; the window disables it
    // as it shuts down. A new display starts disabled.
    bool Enabled() const { return blnEnabled; }
    void Enabled(bool blnValue) { blnEnabled = blnValue; }

    // The raised letter forms; like ForeColor, it shows with the next text.
    bool Shift() const { return blnShift; }
    void Shift(bool blnValue) { blnShift = blnValue; }

    // Colours as &H00BBGGRR.
    uint32_t ForeColor() const { return lngForeColor; }
    void ForeColor(uint32_t lngValue) { lngForeColor = lngValue; }
    uint32_t BackColor() const { return lngBackColor; }
    void BackColor(uint32_t lngValue);  // clears the digits at once

    // The lines and circles of the image now shown, in twips.
    LedDrawing Drawing() const;
    LedMetrics Metrics() const;

    // The panel's size as a factor (1 at 100 %): the display is drawn as its 100 % self
    // enlarged that many times.
    double Scale() const { return dblScale; }
    void Scale(double dblValue);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Repaint();
    void Render(QPixmap& image);
    static void DrawRing(QPainter& painter, const LedCircle& circle, const QPen& pen);

    QString strText;
    bool blnEnabled = false;
    bool blnShift = false;
    uint32_t lngForeColor = SystemButtonText;
    uint32_t lngBackColor = SystemButtonFace;

    // What the image shows: the stored text in the colour and letter forms it was given with,
    // or, after a change of background, no digits at all.
    bool blnDigits = false;
    bool blnImageShift = false;
    uint32_t lngImageColor = SystemButtonText;

    bool blnUpdatePending = false;
    double dblScale = 1;
    clsBackBuffer buffer;
    LedDrawing drawing;  // reused by every paint
    // The measures of the last height: they change only with it, and a running program
    // assigns a text at every step.
    mutable LedMetrics heightMetrics;
    mutable double dblMetricsHeight = -1;
};

}  // namespace orvane
