// The program's icon draws its pictures only when first asked, and must then answer every
// question exactly as the icon with all its drawings added up front.
#include <QImage>
#include <QPainter>

#include "platform/modIcon.h"
#include "qtApplication.h"

namespace orvane::testing {
namespace {

// The reference for every comparison: each size from ProgramIconSizes drawn and added up front,
// the eager icon that the lazy ProgramIcon must match.
QIcon DrawnIcon() {
    QIcon icon;
    for (const QSize& size : ProgramIconSizes())
        icon.addPixmap(ProgramIconDrawing(size.width()));
    return icon;
}

// Both sides are converted to one premultiplied format, so QImage equality compares pixels instead
// of failing on a format difference.
QImage Image(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ProgramIcon, HasTheEightSizesBeforeAnyIsDrawn) {
    const QIcon icon = ProgramIcon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), DrawnIcon().availableSizes());
    // The lazy icon already reports all eight sizes, and the same list in Disabled mode, even
    // though none has been drawn.
    EXPECT_EQ(icon.availableSizes().size(), 8);
    EXPECT_EQ(icon.availableSizes(QIcon::Disabled), DrawnIcon().availableSizes(QIcon::Disabled));
}

TEST(ProgramIcon, DrawingsAreTheAskedSizeAndNotBlank) {
    for (int intSize : {16, 32, 256}) {
        const QImage image = Image(ProgramIconDrawing(intSize));
        EXPECT_EQ(image.size(), QSize(intSize, intSize));
        // Transparent in the corner, the calculator's body in the middle.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << intSize;
        // For 16 this checks pixel (8,8), which must be fully opaque, while the corner (0,0) must
        // be fully transparent.
        EXPECT_EQ(qAlpha(image.pixel(intSize / 2, intSize / 2)), 255) << intSize;
    }
}

// Sizes that are drawn, between two drawings, and beyond the largest; every mode; ordinary
// and high-density screens.
TEST(ProgramIcon, PicturesMatchTheDrawnIcon) {
    const QIcon drawn = DrawnIcon();
    // 20x20 lies between two drawings, 40x30 is not square, and 300x300 is beyond the largest, so
    // the lazy icon must choose and scale exactly as the drawn one does.
    for (const QSize& size : {QSize(16, 16), QSize(20, 20), QSize(32, 32), QSize(40, 30),
                              QSize(100, 100), QSize(256, 256), QSize(300, 300)}) {
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (qreal dblRatio : {1.0, 2.0}) {
                SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height()
                                                  << " mode " << mode << " ratio " << dblRatio);
                // A new icon on each pass, because reusing one would let an earlier pixmap call
                // draw its pictures before the combination under test.
                const QIcon icon = ProgramIcon();  // fresh: nothing drawn yet
                // A ratio of 2.0 stands for a high-density screen; the size and devicePixelRatio
                // must match the eager pixmap's as well as the pixels.
                const QPixmap lazy = icon.pixmap(size, dblRatio, mode);
                const QPixmap eager = drawn.pixmap(size, dblRatio, mode);
                EXPECT_EQ(lazy.size(), eager.size());
                EXPECT_EQ(lazy.devicePixelRatio(), eager.devicePixelRatio());
                EXPECT_EQ(Image(lazy), Image(eager));
                EXPECT_EQ(icon.actualSize(size, mode), drawn.actualSize(size, mode));
            }
        }
    }
}

TEST(ProgramIcon, PaintsAsTheDrawnIcon) {
    // Painting into a 50x30 rectangle on a white 60x40 image tests the paint path separately from
    // the pixmap path.
    auto Painted = [](const QIcon& icon) {
        QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        icon.paint(&painter, QRect(5, 5, 50, 30));
        return image;
    };
    EXPECT_EQ(Painted(ProgramIcon()), Painted(DrawnIcon()));
}

TEST(ProgramIcon, APixmapAddedToACopyStaysWithTheCopy) {
    const QIcon icon = ProgramIcon();
    QIcon copy = icon;
    copy.addPixmap(ProgramIconDrawing(8));
    QIcon drawn = DrawnIcon();
    // original is taken before drawn gets its 8-pixel drawing, so it is the picture from the
    // existing sizes, which the untouched icon must still give after the copy gained its own
    // drawing.
    const QImage original = Image(drawn.pixmap(QSize(8, 8), 1.0));
    drawn.addPixmap(ProgramIconDrawing(8));
    EXPECT_EQ(icon.availableSizes().size(), 8);
    EXPECT_EQ(copy.availableSizes(), drawn.availableSizes());
    EXPECT_EQ(Image(copy.pixmap(QSize(8, 8), 1.0)), Image(drawn.pixmap(QSize(8, 8), 1.0)));
    EXPECT_EQ(Image(icon.pixmap(QSize(8, 8), 1.0)), original);
}

}  // namespace
}  // namespace orvane::testing
