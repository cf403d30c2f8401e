#include "platform/modPicture.h"

#include <png.h>

#include <QFile>

namespace orvane {

bool SavePicture(const QImage& picture, const QString& strFile) {
    if (picture.isNull()) return false;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgb.width());
    image.height = static_cast<png_uint_32>(rgb.height());
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // libpng removes what it wrote when it fails.
    const bool blnWritten =
        png_image_write_to_file(&image, QFile::encodeName(strFile).constData(), 0, rgb.constBits(),
                                static_cast<png_int_32>(rgb.bytesPerLine()), nullptr) != 0;
    png_image_free(&image);
    return blnWritten;
}

}  // namespace orvane
