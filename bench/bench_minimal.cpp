// The smallest Qt widget program, the yardstick for the calculator window's start-to-exit time
// and peak memory: it shows an empty window and exits; given a file, it first saves a picture
// of the window there, as `orvane --screenshot` does; given a size too, the window takes it.
//
//   bench_minimal [PNG [WIDTH HEIGHT]]
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    if (argc > 3)
        window.resize(QString::fromLocal8Bit(argv[2]).toInt(),
                      QString::fromLocal8Bit(argv[3]).toInt());
    window.show();
    const QString strFile = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTimer::singleShot(0, &window, [&window, strFile] {
        if (!strFile.isEmpty()) window.grab().save(strFile, "PNG");
        QApplication::quit();
    });
    return QApplication::exec();
}
