#include "platform/modPicture.h"

#include <png.h>

#include <QFile>
#include <algorithm>
#include <cstdio>

namespace orvane {

namespace {

// Rows are packed to RGB a strip at a time: a whole copy of the picture cost as much memory
// again, and libpng's own per-pixel transforms are slower than Qt's converters.
constexpr int StripRows = 64;

// libpng reports an error by a longjmp to the setjmp of the call that met it, so each call
// below sets its own and holds nothing that would need destroying.
bool Begin(png_structp png, png_infop info, std::FILE* file, QSize size) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(size.width()),
                 static_cast<png_uint_32>(size.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // libpng's fast setting: no row filters and light compression, which suits flat colours.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 3);
    // A smaller match table than zlib's default: a quarter of the memory, and faster on the
    // panel's long runs of one colour, for a file a few hundred bytes larger.
    png_set_compression_mem_level(png, 6);
    png_write_info(png, info);
    return true;
}

bool WriteRows(png_structp png, const QImage& rows) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(png, rows.constScanLine(y));
    return true;
}

bool End(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_write_end(png, info);
    return true;
}

bool Write(png_structp png, png_infop info, std::FILE* file, const QImage& given) {
    // A strip made on the picture's rows would lack its colour table.
    const QImage picture =
        given.colorCount() > 0 ? given.convertToFormat(QImage::Format_RGB32) : given;
    if (!Begin(png, info, file, picture.size())) return false;
    for (int y = 0; y < picture.height(); y += StripRows) {
        const int intRows = std::min(StripRows, picture.height() - y);
        const QImage strip(picture.constScanLine(y), picture.width(), intRows,
                           picture.bytesPerLine(), picture.format());  // not a copy
        if (!WriteRows(png, strip.convertToFormat(QImage::Format_RGB888))) return false;
    }
    return End(png, info);
}

}  // namespace

bool SavePicture(const QImage& picture, const QString& strFile) {
    if (picture.isNull()) return false;
    const QByteArray name = QFile::encodeName(strFile);
    std::FILE* file = std::fopen(name.constData(), "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool blnWritten = info != nullptr && Write(png, info, file, picture);
    png_destroy_write_struct(&png, &info);
    blnWritten = std::fclose(file) == 0 && blnWritten;
    if (!blnWritten) std::remove(name.constData());  // no half-made picture is left
    return blnWritten;
}

}  // namespace orvane
