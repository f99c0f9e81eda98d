#include "game/screens/character_photo.h"

#include "engine/core/archive.h"

namespace salon {

void CharacterPhoto::Reflect(engine::Archive& a) {
    a.Field("photo", photo);
    a.Field("model", model);
    a.Field("haircut", haircut);
    a.Field("haircutLow", haircutLow);
    a.Field("selectSoundName", selectSoundName);
    a.Field("characterOffsetY", characterOffsetY);
}

}  // namespace salon
