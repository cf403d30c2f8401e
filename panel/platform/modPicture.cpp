#include "platform/modPicture.h"

#include <png.h>

#include <QFile>
#include <cstdio>
#include <vector>

namespace orvane {

namespace {

// The picture as 32-bit pixels 0xffRRGGBB, read in place: a window's own picture is already
// so. Others are converted whole first.
QImage Pixels32(const QImage& picture) {
    const QImage::Format format = picture.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32) return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

// One row packed to RGB, the alpha dropped: a row's buffer instead of a second picture.
void PackRow(const QRgb* pixels, int intWidth, png_bytep row) {
    for (int x = 0; x < intWidth; ++x) {
        row[3 * x] = static_cast<png_byte>(qRed(pixels[x]));
        row[3 * x + 1] = static_cast<png_byte>(qGreen(pixels[x]));
        row[3 * x + 2] = static_cast<png_byte>(qBlue(pixels[x]));
    }
}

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

bool WriteRows(png_structp png, const QImage& pixels, png_bytep row) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    for (int y = 0; y < pixels.height(); ++y) {
        PackRow(reinterpret_cast<const QRgb*>(pixels.constScanLine(y)), pixels.width(), row);
        png_write_row(png, row);
    }
    return true;
}

bool End(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_write_end(png, info);
    return true;
}

bool Write(png_structp png, png_infop info, std::FILE* file, const QImage& picture) {
    const QImage pixels = Pixels32(picture);
    std::vector<png_byte> row(3 * static_cast<std::size_t>(pixels.width()));
    return Begin(png, info, file, pixels.size()) && WriteRows(png, pixels, row.data()) &&
           End(png, info);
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
