// One key of the calculator: a small raised block drawn from nine stretched bevel pieces
// (modBevel, modKeyLayout), with the key's main legend on its top face and, on raised keys, a
// second legend on its front face.
//
// The key shows itself pressed while the left button is held down on it: dragging off pops it
// up, dragging back presses it again. Every press and release, of any button, is passed on as
// mouseDown and mouseUp with the button (1 left, 2 right, 4 middle), the shift state (1 Shift,
// 2 Ctrl, 4 Alt) and the position in twips of the key. The window presses keys for the PC
// keyboard and for the panel's legends through MouseDown and MouseUp, which look and signal
// exactly like the mouse.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "layout/modColor.h"
#include "layout/modFont.h"
#include "layout/modKeyLayout.h"
#include "widgets/clsBackBuffer.h"

namespace orvane {

class ctlPushButton : public QWidget {
    Q_OBJECT

  public:
    explicit ctlPushButton(QWidget* parent = nullptr);

    // The main legend. On a key that is not wider than high it reads downwards, one character
    // to a line; the caption read back then holds the line breaks (CR LF). Give the key its
    // size before its text.
    QString Text() const { return strText; }
    void Text(const QString& strValue);

    // The front legend, drawn in a fixed small font in AlternateColor.
    QString Shift() const { return strShift; }
    void Shift(const QString& strValue);

    // The colour set, 1 to 8; 0 (and any value that names no set) is the black set 3.
    int16_t Color() const { return intColor; }
    void Color(int16_t intValue);

    // 0 is a flat key without front legend; any other value a raised key.
    int32_t Appearance() const { return lngAppearance; }
    void Appearance(int32_t lngValue);

    QFont Font() const { return objFont; }
    void Font(const QFont& font);

    // Colours as &H00BBGGRR.
    uint32_t ForeColor() const { return lngForeColor; }
    void ForeColor(uint32_t lngValue);
    uint32_t AlternateColor() const { return lngAlternateColor; }
    void AlternateColor(uint32_t lngValue);
    uint32_t BackColor() const { return lngBackColor; }
    void BackColor(uint32_t lngValue);

    // Press and release as the mouse does, signals included.
    void MouseDown(int16_t intButton, int16_t intShift, float x, float y);
    void MouseUp(int16_t intButton, int16_t intShift, float x, float y);

    bool Pressed() const { return blnPressed; }
    KeyLayout Layout() const;  // in twips
    // The key as drawn at `ratio` device pixels to a pixel, as a zoomed panel shows it.
    QPixmap Picture(qreal ratio);

    // The panel's size as a factor (1 at 100 %): the key is drawn, and reads the mouse, as
    // its 100 % self enlarged that many times.
    double Scale() const { return dblScale; }
    void Scale(double dblValue);

    QSize sizeHint() const override;

  signals:
    void hidden();
    void mouseDown(int16_t intButton, int16_t intShift, float x, float y);
    void mouseUp(int16_t intButton, int16_t intShift, float x, float y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void MouseMove(float x, float y);
    void SetPressed(bool blnDown);
    void Release();  // the press is over: the key pops up and no longer follows the pointer
    void Changed();
    void Render(QPixmap& image);
    QSize Twips() const;
    // The front legend as it fits on the face: blanks that push it off give way first, and
    // a legend still too wide is condensed.
    FittedText Front() const;
    KeyLayout Layout(const FittedText& front) const;

    QString strText;  // as shown, with line breaks on a tall key
    QString strShift;
    int16_t intColor = 0;
    int32_t lngAppearance = 0;
    QFont objFont;
    uint32_t lngForeColor = SystemButtonText;
    uint32_t lngAlternateColor = 0x00BAA800;
    uint32_t lngBackColor = SystemButtonFace;
    bool blnPressed = false;  // shown pressed
    bool blnHeld = false;     // the left button went down on the key and is still down
    double dblScale = 1;
    clsBackBuffer buffer;
};

}  // namespace orvane
