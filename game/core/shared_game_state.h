#pragma once
// The one record that outlives scene changes: the tool in hand, the spray colours, the
// customer and haircut to load, and a few flags of the screen flow. Created on first use.
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "game/core/active_tool.h"

namespace salon {

class SharedGameState {
  public:
    static SharedGameState& Instance();
    /// Forgets the instance so the next Instance() builds a fresh one (tests only).
    static void ResetForTests();

    /// Raised on every assignment of activeTool with the value stored before.
    engine::Event<ActiveTool> ChangedActiveTool;

    ActiveTool activeTool() const { return _activeTool; }
    /// Stores first, then raises ChangedActiveTool; assigning the same tool raises again.
    void setActiveTool(ActiveTool tool);

    engine::Color activeColor;
    engine::Color activeTipColor;
    engine::Color activeCenterColor1;
    engine::Color activeCenterColor2;
    engine::Color activeCanColor;
    engine::Color outdoorColor;
    /// Points per strand; fixed by the hair (kPointsPerHair), which the holder checks.
    static constexpr int numberOfPointsPerHair = 18;
    int numberOfCutoffs = 5;
    float fpsMultiplier = 1.0f;
    std::string currentHaircut = "anton1";
    std::string currentModel = "Anton";
    std::string currentCharacterName = "Anton";
    std::string levelToLoad;
    std::string currentBackgroundName;
    bool didShowStartScreen = false;
    int testModel = 0;

    void setDefaultValues();
    void setQualitySettings();
    /// The start screen asks for high frame rates; false restores the defaults.
    void forceHighFPS(bool forced);
    void setCharacterName(const std::string& characterName);
    bool shouldUseLowPolyCharacters() const { return false; }

  private:
    SharedGameState() = default;
    ActiveTool _activeTool = kComb;
};

}  // namespace salon
