#include "layout/modColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace orvane {

QColor ColorFromCode(uint32_t lngCode) {
    if (lngCode & 0x80000000u) {
        // Only button face and button text occur on the panel; any other system colour is
        // shown as button face rather than as an arbitrary colour.
        const QPalette palette = QGuiApplication::palette();
        return (lngCode & 0xFFu) == (SystemButtonText & 0xFFu) ? palette.color(QPalette::ButtonText)
                                                               : palette.color(QPalette::Button);
    }
    return QColor(lngCode & 0xFF, (lngCode >> 8) & 0xFF, (lngCode >> 16) & 0xFF);
}

}  // namespace orvane
