/*
 * Every call tries each strand in the context on its own: the nearest control point in reach
 * either gains a bubble or makes its existing one bounce. A bubble is noted both on itself, as
 * strand and point index, and in the strand's list, which later calls search. Only a new bubble
 * triggers one of the action sounds, while the lather sound is asked for on every call.
 */
#include "game/tools/tool_shampoo.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/audio/sound_manager.h"
#include "game/hair/hair.h"
#include "game/hair/shampoo_particle.h"
#include "game/tools/tool_context.h"
#include "game/tools/tool_sounds.h"

namespace salon {

void ToolShampoo::Initialize() {
    soundNames = {"shampoo_action1", "shampoo_action2", "shampoo_action3"};
}

void ToolShampoo::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    bool addedAny = false;
    for (Hair* hair : c->hairs) addedAny |= Shampoo(mousePosition, hair);
    if (addedAny) SoundManager::SharedInstance().PlayUniqueSoundClipInGroup(soundNames, "Sounds/");
    // The lather is heard for as long as the finger works it in; the touch's end fades it out.
    if (c->toolSounds) c->toolSounds->PlayShampoo();
}

bool ToolShampoo::Shampoo(glm::vec3 mousePosition, Hair* hair) {
    const glm::vec3 finger = hair->space().ToLocal(mousePosition);
    float best = kReach;
    int nearest = -1;
    for (int i = 0; i < 4; ++i) {
        const float d = glm::distance(glm::vec3(hair->p[i], 0.0f), finger);
        // Starting best at kReach makes this one test both the reach limit and the search for the
        // nearest; on a tie the lower index stays.
        if (d < best) {
            nearest = i;
            best = d;
        }
    }
    if (nearest < 0 || static_cast<int>(hair->shampooParticles.size()) >= kMostBubbles)
        return false;

    const int points = hair->lengthOfLineRenderer;
    // Spreads the four control points over the drawn line: with 20 points, nearest 0, 1, 2, 3
    // gives 0, 5, 10, 15. The inner max keeps the clamp's upper bound at 0 for a line without
    // points.
    const int index = std::clamp(nearest * points / 4, 0, std::max(points - 1, 0));
    for (const auto& bubble : hair->shampooParticles)
        if (bubble && bubble->pointIndex == index) {
            bubble->Bounce();
            return false;
        }

    engine::GameObject* holder = engine::GameObject::Create("BubbleHolder");
    auto* bubble = holder->AddComponent<ShampooParticle>();
    bubble->objectToFollow = hair;
    bubble->pointIndex = index;
    hair->shampooParticles.emplace_back(bubble);
    if (engine::GameObject* bubbles = BubblesHolder())
        holder->transform()->SetParent(bubbles->transform(), true);
    // Set only along with a new bubble; a bounce leaves the factor as it is.
    hair->shampooFactor = kShampooed;
    return true;
}

engine::GameObject* ToolShampoo::BubblesHolder() {
    if (!_bubblesHolder) _bubblesHolder = engine::GameObject::Find("BubbleParticlesHolder");
    return _bubblesHolder.get();
}

}  // namespace salon
