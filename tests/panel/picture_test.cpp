// Pictures of the panel written as PNG files: every pixel comes back as it was, whatever the
// row length, and a file that cannot be written is reported and not left half made.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/modPicture.h"
#include "qtApplication.h"

namespace orvane::testing {
namespace {

// Flat areas as on the panel, an edge of anti-aliased text, and noise that defeats any
// compression trick.
QImage Sample(int intWidth, int intHeight) {
    QImage image(intWidth, intHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x40, 0x30, 0x30));
    QPainter painter(&image);
    painter.fillRect(0, 0, intWidth / 2, intHeight / 2, QColor(0xE0, 0xA0, 0x50));
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("X<>Y"));
    painter.end();
    QRandomGenerator random(7);
    for (int x = 0; x < intWidth; ++x)
        image.setPixel(x, intHeight - 1, 0xFF000000u | (random.generate() & 0xFFFFFFu));
    return image;
}

TEST(SavePicture, EveryPixelComesBackForAnyRowLength) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // 201 and 402 pixels: the panel at 100 % and 200 %, rows not a multiple of four bytes.
    struct Case {
        QSize size;
        QImage::Format format;
    };
    // The window's own pictures are 32-bit; other forms are converted first.
    for (const Case c :
         {Case{{201, 445}, QImage::Format_RGB32}, Case{{402, 17}, QImage::Format_RGB32},
          Case{{1, 1}, QImage::Format_RGB32}, Case{{33, 9}, QImage::Format_ARGB32},
          Case{{33, 9}, QImage::Format_ARGB32_Premultiplied}, Case{{31, 7}, QImage::Format_RGB888},
          Case{{31, 70}, QImage::Format_Indexed8}}) {
        const QSize size = c.size;
        SCOPED_TRACE(size.width());
        SCOPED_TRACE(c.format);
        const QImage image = Sample(size.width(), size.height()).convertToFormat(c.format);
        const QString strFile = folder.filePath(QStringLiteral("panel.png"));
        ASSERT_TRUE(SavePicture(image, strFile));
        const QImage back(strFile, "PNG");
        ASSERT_EQ(back.size(), image.size());
        EXPECT_FALSE(back.hasAlphaChannel());
        const QImage expected = image.convertToFormat(QImage::Format_RGB32);
        const QImage actual = back.convertToFormat(QImage::Format_RGB32);
        int intDifferent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                intDifferent += actual.pixel(x, y) != expected.pixel(x, y);
        }
        EXPECT_EQ(intDifferent, 0);
    }
}

TEST(SavePicture, AFileThatCannotBeWrittenIsReportedAndNotLeft) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage image = Sample(20, 10);
    const QString strMissing = folder.filePath(QStringLiteral("no/such/folder/panel.png"));
    EXPECT_FALSE(SavePicture(image, strMissing));
    EXPECT_FALSE(QFile::exists(strMissing));
    // A folder where the file should be.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.png")));
    EXPECT_FALSE(SavePicture(image, folder.filePath(QStringLiteral("taken.png"))));
    EXPECT_FALSE(SavePicture(QImage(), folder.filePath(QStringLiteral("empty.png"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("empty.png"))));
}

}  // namespace
}  // namespace orvane::testing
