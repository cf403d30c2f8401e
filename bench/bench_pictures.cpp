// The panel's pictures against Qt's own ways of making them, offscreen: the PNG writer of
// --screenshot (libpng at its fast setting, against QImageWriter) and the program icon (drawn
// when first wanted, against all eight sizes drawn at once, as a start pays for them).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include "modOffscreenBench.h"
#include "platform/modIcon.h"
#include "platform/modPicture.h"

namespace orvane {
namespace {

// A picture of the panel's size and kind: flat colours, keys and a little text.
QImage PanelLike() {
    QImage image(201, 445, QImage::Format_RGB32);
    image.fill(QColor(0x43, 0x34, 0x31));
    QPainter painter(&image);
    painter.fillRect(12, 10, 177, 34, QColor(0x40, 0, 0));
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 5; ++column) {
            const QRect key(12 + column * 36, 80 + row * 44, 28, 24);
            painter.fillRect(key, row < 4 ? QColor(0x20, 0x1A, 0x18) : QColor(0xD9, 0xC8, 0xB6));
            painter.setPen(row < 4 ? Qt::white : Qt::black);
            painter.drawText(key, Qt::AlignCenter, QStringLiteral("STO"));
        }
    }
    return image;
}

void BM_SavePictureLibpng(benchmark::State& state) {
    const QImage picture = PanelLike();
    QTemporaryDir folder;
    const QString strFile = QDir(folder.path()).filePath(QStringLiteral("panel.png"));
    for (auto _ : state)
        benchmark::DoNotOptimize(SavePicture(picture, strFile));
}
BENCHMARK(BM_SavePictureLibpng)->Unit(benchmark::kMicrosecond);

// Qt's writer at its default setting, told the format. Its first use in a process also reads
// the list of image plugins, which a start pays once: see bench_process.
void BM_SavePictureQt(benchmark::State& state) {
    const QImage picture = PanelLike().convertToFormat(QImage::Format_RGB888);
    QTemporaryDir folder;
    const QString strFile = QDir(folder.path()).filePath(QStringLiteral("panel.png"));
    for (auto _ : state) {
        QImageWriter writer(strFile, "png");
        benchmark::DoNotOptimize(writer.write(picture));
    }
}
BENCHMARK(BM_SavePictureQt)->Unit(benchmark::kMicrosecond);

// The icon as the window takes it at start, which asks only for its sizes.
void BM_IconWhenWanted(benchmark::State& state) {
    for (auto _ : state) {
        const QIcon icon = ProgramIcon();
        benchmark::DoNotOptimize(icon.availableSizes());
    }
}
BENCHMARK(BM_IconWhenWanted)->Unit(benchmark::kMicrosecond);

void BM_IconDrawnAtOnce(benchmark::State& state) {
    for (auto _ : state) {
        QIcon icon;
        for (const QSize& size : ProgramIconSizes())
            icon.addPixmap(ProgramIconDrawing(size.width()));
        benchmark::DoNotOptimize(icon.availableSizes());
    }
}
BENCHMARK(BM_IconDrawnAtOnce)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    return orvane::RunOffscreenBenchmarks(argc, argv);
}
