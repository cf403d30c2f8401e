// The smallest Qt widget program that does what `orvane --screenshot` does at the least: it
// shows a window, saves a picture of it and exits. Its start-to-exit time and peak memory are
// the yardstick for the calculator's window.
//
//   bench_minimal PNG
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(201, 445);  // the size of the calculator's window
    window.show();
    const QString strFile = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTimer::singleShot(0, &window, [&window, strFile] {
        if (!strFile.isEmpty()) window.grab().save(strFile, "PNG");
        QApplication::quit();
    });
    return QApplication::exec();
}
