// Strand Salon: parse the command line, then run the engine's main loop.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    bool headless = false;
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "unknown option: %s\n", arg.c_str());
            return 2;
        }
    }
    engine::Engine eng;
    if (frames < 0) frames = headless ? 1 : 1;
    for (long f = 0; f < frames; ++f) eng.Step(1.0f / 60.0f);
    return 0;
}
