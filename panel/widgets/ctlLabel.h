// A printed label of the panel that can be pressed: the f and g legends below the keys, the
// label strip and the switch labels. It reports presses and releases of any button, as the
// key control does, with the position in twips of the label.
#pragma once

#include <QLabel>
#include <cstdint>

namespace orvane {

class ctlLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ctlLabel(QWidget* parent = nullptr);

    // The label's index on the panel (the key code below a legend, 11 to 25 on the strip, 91
    // to 94 for the switches).
    int16_t Index() const { return intIndex; }
    void Index(int16_t intValue) { intIndex = intValue; }

  signals:
    void mouseDown(int16_t intIndex, int16_t intButton, int16_t intShift, float x, float y);
    void mouseUp(int16_t intIndex, int16_t intButton, int16_t intShift, float x, float y);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A root sign ("√x", the square root's legend) is drawn with its bar over the rest of
    // the text; any other text as a label draws it.
    void paintEvent(QPaintEvent* event) override;

  private:
    int16_t intIndex = 0;
};

}  // namespace orvane
