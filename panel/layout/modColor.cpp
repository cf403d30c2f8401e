#include "layout/modColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace orvane {

QColor ColorFromCode(uint32_t code) {
    if (code & 0x80000000u) {
        // Only button face and button text occur on the panel; any other system colour is
        // shown as button face rather than as an arbitrary colour.
        const QPalette palette = QGuiApplication::palette();
        return (code & 0xFFu) == (SystemButtonText & 0xFFu) ? palette.color(QPalette::ButtonText)
                                                            : palette.color(QPalette::Button);
    }
    return QColor(code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF);
}

}  // namespace orvane
