// The calculator's window program. Until the front panel is built, it says so.
#include <cstdio>

int main() {
    std::printf("Orvane %s: the engine is built; the front panel window comes later.\n",
                ORVANE_VERSION);
    return 0;
}
