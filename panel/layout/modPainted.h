// A legend's data text as the panel paints it (modLegendPaint), for Qt's texts.
#pragma once

#include <QString>

#include "modLegendPaint.h"

namespace orvane {

inline QString Painted(const QString& strData) {
    const QByteArray data = strData.toUtf8();
    const std::string_view strPainted = PaintedLegend(std::string_view(data.data(), data.size()));
    return QString::fromUtf8(strPainted.data(), static_cast<qsizetype>(strPainted.size()));
}

inline QString Painted(const char* strData) {
    return Painted(QString::fromUtf8(strData));
}

}  // namespace orvane
