/*
 * Captures the customer's style and stores it when her model is being destroyed, or earlier if
 * SaveOnce is called from outside.
 */
#include "game/styles/style_saver.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/salon/character_holder.h"
#include "game/styles/customer_style.h"
#include "game/styles/style_store.h"

namespace salon {

void StyleSaver::OnDisable() {
    // Hidden is not gone: only the model's destruction ends the visit.
    if (gameObject()->destroyRequested()) SaveOnce();
}

// The flag is set before the work, so an attempt that finds no holder also counts and the warning
// is logged once.
void StyleSaver::SaveOnce() {
    if (_saved) return;
    _saved = true;
    if (!holder) {
        engine::Log::Warning("[StyleStore]: the style of " + customer +
                             " is not saved: the strands' holder went first");
        return;
    }
    const SavedStyle style = CustomerStyle::Capture(*holder, customer);
    StyleStore::Save(customer, style.haircut, style.sidecar);
}

void StyleSaver::Reflect(engine::Archive& a) {
    a.Field("customer", customer);
}

}  // namespace salon
