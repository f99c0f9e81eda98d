// Strand Salon: parse the command line, then run the engine's main loop.
#include <cstdio>

#include "demo_scene.h"
#include "engine/platform/application.h"
#include "engine/platform/command_line.h"
#include "game/core/customer_choice.h"
#include "game/grownups/game_settings.h"
#include "game/localization/localization_manager.h"
#include "game/registry/game_components.h"

namespace {
// The scene a plain start (and --headless without --scene) opens.
constexpr const char* kDefaultScene = "Intro";
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = engine::CommandLine::Parse(argc, argv, error);
    // Parse signals failure with an empty result and leaves the reason in error; past this check
    // options can be dereferenced.
    if (!options) {
        std::fprintf(stderr, "strandsalon: %s\n", error.c_str());
        return engine::Application::kExitUsage;
    }
    // Help is answered before the customer name is checked, so it succeeds even beside an unknown
    // customer.
    if (options->help) {
        std::fputs(engine::CommandLine::HelpText().c_str(), stdout);
        std::printf("customers: %s\n", salon::CustomerNames().c_str());
        return engine::Application::kExitOk;
    }
    // An empty name skips the call altogether; a name ChooseCustomer rejects ends the program
    // before the Application is constructed.
    if (!options->customer.empty() && !salon::ChooseCustomer(options->customer)) {
        std::fprintf(stderr, "strandsalon: no customer '%s' (one of %s)\n",
                     options->customer.c_str(), salon::CustomerNames().c_str());
        return engine::Application::kExitUsage;
    }
    if (!options->lang.empty()) salon::LocalizationManager::UseLanguageForThisRun(options->lang);
    engine::Application app(*options);
    app.defaultScene = kDefaultScene;
    app.windowIcon = "Icons/AppIcon64.png";
    // Registering the demo scene needs the engine, so it waits in this callback, which is set
    // before Run. The demo is registered even though the default stays kDefaultScene.
    app.onSetup = [](engine::Engine& engine) {
        salon::RegisterGameComponents();
        salon::GameSettings::StartRun();
        RegisterDemoScene(engine);
    };
    return app.Run();
}
