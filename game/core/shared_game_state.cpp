/*
 * Keeps one lazily built state object for the whole program and announces tool changes to
 * subscribers such as CharacterHolder.
 */
#include "game/core/shared_game_state.h"

#include <memory>

#include "engine/render/quality_settings.h"

namespace salon {
namespace {
// Holds the pointer in one place, so that ResetForTests can empty what Instance fills. A reference
// from Instance dangles after a reset.
std::unique_ptr<SharedGameState>& Slot() {
    static std::unique_ptr<SharedGameState> instance;
    return instance;
}
}  // namespace

SharedGameState& SharedGameState::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot.reset(new SharedGameState());
        slot->setDefaultValues();
    }
    return *slot;
}

void SharedGameState::ResetForTests() {
    Slot().reset();
}

void SharedGameState::setActiveTool(ActiveTool tool) {
    ActiveTool old = _activeTool;
    // Stored before the event is raised, so a subscriber that reads activeTool() sees the new tool
    // and gets the old one as its argument.
    _activeTool = tool;
    if (ChangedActiveTool.HasSubscribers()) ChangedActiveTool.Raise(old);
}

void SharedGameState::setDefaultValues() {
    fpsMultiplier = 1.0f;
    setQualitySettings();
}

void SharedGameState::setQualitySettings() {
    engine::QualitySettings::antiAliasing = 0;
}

void SharedGameState::forceHighFPS(bool forced) {
    if (!forced) setDefaultValues();
}

void SharedGameState::setCharacterName(const std::string& characterName) {
    currentModel = characterName;
    currentCharacterName = characterName;
}

}  // namespace salon
