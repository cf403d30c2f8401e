// The window program's application. Every event passes through `notify`, and that is where an
// exception that escapes a handler is caught: one that crossed Qt's event loop would end the
// program at once, without its state file. It is told to `onEscaped`, and the program goes on.
#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace orvane {

class clsApplication : public QApplication {
    Q_OBJECT

  public:
    using Handler = std::function<void(const std::string& strWhat)>;

    clsApplication(int& argc, char** argv);
    // Who hears of an exception that escaped (without one: standard error).
    void onEscaped(Handler handler) { escaped = std::move(handler); }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    void Tell(const std::string& strWhat);

    Handler escaped;
};

}  // namespace orvane
