// The smallest Qt widget programs, the yardsticks for the calculator window's start-to-exit
// time and peak memory: an empty window, or with --hello Qt's own first example, a push button
// that reads "Hello world!" (the smallest program that draws a text, and so loads the fonts as
// every real program does). It shows its window and exits; given a file, it first saves a
// picture of the window there, as `orvane --screenshot` does; given a size too, the window
// takes it.
//
//   bench_minimal [--hello] [PNG [WIDTH HEIGHT]]
#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    std::unique_ptr<QWidget> window;
    if (!args.isEmpty() && args.first() == QLatin1String("--hello")) {
        args.removeFirst();
        window = std::make_unique<QPushButton>(QStringLiteral("Hello world!"));
    } else {
        window = std::make_unique<QWidget>();
    }
    if (args.size() > 2) window->resize(args[1].toInt(), args[2].toInt());
    window->show();
    const QString strFile = args.value(0);
    QTimer::singleShot(0, window.get(), [&window, strFile] {
        if (!strFile.isEmpty()) window->grab().save(strFile, "PNG");
        QApplication::quit();
    });
    return QApplication::exec();
}
