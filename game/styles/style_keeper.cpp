/*
 * Ties saved styles to a visit: seating a customer applies her stored style, then attaches the
 * StyleSaver that will store the next one.
 */
#include "game/styles/style_keeper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/salon/character_holder.h"
#include "game/styles/customer_style.h"
#include "game/styles/style_store.h"

namespace salon {

void StyleKeeper::OnCustomerSeated(CharacterHolder& holder, const std::string& model) {
    if (!holder.character) return;
    if (std::optional<SavedStyle> style = StyleStore::Load(model))
        if (CustomerStyle::Apply(holder, *style, model))
            engine::Log::Info("[StyleStore]: " + model + " comes back with the saved style");
    auto* saver = holder.character->AddComponent<StyleSaver>();
    if (!saver) return;
    saver->customer = model;
    saver->holder = &holder;
    _saver = saver;
}

// Being merely disabled saves nothing. The saver may have run already, in which case SaveOnce
// returns at once.
void StyleKeeper::OnDisable() {
    if (gameObject()->destroyRequested() && _saver) _saver->SaveOnce();
}

}  // namespace salon
