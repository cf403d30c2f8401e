// The LED display's text assignments per second, offscreen: what a running program costs the
// window at each step, and, for comparison, an assignment followed by a paint of its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <array>

#include "layout/modTwips.h"
#include "modOffscreenBench.h"
#include "widgets/ctlDisplayLED.h"

namespace orvane {
namespace {

// Texts a running program shows: results, a step line, an error, the dark display.
const std::array<QString, 6> Texts = {
    QStringLiteral(" 876.00"),       QStringLiteral(" 2,499.99"), QStringLiteral(" 6.02     23"),
    QStringLiteral(" 012-31,22,11"), QStringLiteral("  Error"),   QString()};

// A display of the main window's size (2895 by 495 twips), shown and enabled.
struct Display {
    Display() {
        led.resize(static_cast<int>(PixelsFromTwips(2895)), static_cast<int>(PixelsFromTwips(495)));
        led.BackColor(0x00000040);
        led.ForeColor(0x000000C0);
        led.Enabled(true);
        led.show();
        QApplication::processEvents();
    }
    ctlDisplayLED led;
};

void BM_LedText(benchmark::State& state) {
    Display display;
    std::size_t i = 0;
    for (auto _ : state) {
        display.led.Text(Texts[i]);
        i = (i + 1) % Texts.size();
    }
    QApplication::processEvents();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LedText);

// Every text painted at once, as if the screen refreshed after each one.
void BM_LedTextPainted(benchmark::State& state) {
    Display display;
    std::size_t i = 0;
    for (auto _ : state) {
        display.led.Text(Texts[i]);
        display.led.repaint();
        i = (i + 1) % Texts.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LedTextPainted);

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    return orvane::RunOffscreenBenchmarks(argc, argv);
}
