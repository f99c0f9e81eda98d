/*
 * Hands a chosen customer to the salon through SharedGameState, then starts the fade to it.
 */
#include "game/screens/character_photo.h"

#include "engine/core/archive.h"
#include "game/core/shared_game_state.h"
#include "game/screens/auto_fade.h"

namespace salon {

void CharacterPhoto::Choose() const {
    SharedGameState& state = SharedGameState::Instance();
    // Name and haircut are written before the fade starts, so they are in place when the salon
    // scene loads.
    state.setCharacterName(model);
    state.currentHaircut = state.shouldUseLowPolyCharacters() ? haircutLow : haircut;
    AutoFade::LoadLevel("Salon");
}

void CharacterPhoto::Reflect(engine::Archive& a) {
    a.Field("photo", photo);
    a.Field("model", model);
    a.Field("haircut", haircut);
    a.Field("haircutLow", haircutLow);
    a.Field("selectSoundName", selectSoundName);
    a.Field("characterOffsetY", characterOffsetY);
}

}  // namespace salon
