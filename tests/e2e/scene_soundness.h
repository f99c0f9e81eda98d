#pragma once
// Checks that hold for the loaded salon whatever a child did to it, once the child has let go
// and the effects have had time to end: every object placed somewhere finite, every strand
// opaque and within its wetness, no tool's loop sounding and no tool's particles in the air,
// the foam and drips each on a strand that has them, and the same objects loaded as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/accessories/accessory.h"
#include "game/accessories/accessory_holder.h"
#include "game/grownups/grownups_panel.h"
#include "game/hair/hair.h"
#include "game/hair/shampoo_particle.h"
#include "game/parental/parental_gate.h"
#include "game/parental/parental_lock.h"
#include "game/salon/character_holder.h"
#include "game/surroundings/outdoor_object.h"
#include "game/surroundings/radio.h"
#include "game/tools/tool_shampoo.h"

namespace salon::e2e {

inline bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The name of the first object, scene by scene and depth-first, with a T that `is` holds
/// for; empty when there is none.
template <typename T, typename Predicate>
std::string FirstObjectWith(Predicate is) {
    std::string found;
    engine::SceneManager::Current().ForEachScene([&](engine::Scene& scene) {
        for (engine::GameObject* root : scene.rootObjects())
            for (const T* component : root->GetComponentsInChildren<T>(true))
                if (found.empty() && is(*component)) found = component->gameObject()->name();
    });
    return found;
}

/// The first object whose placement holds a number that is not finite.
inline std::string FirstObjectPlacedNowhere() {
    return FirstObjectWith<engine::Transform>([](const engine::Transform& t) {
        const glm::quat& r = t.localRotation();
        return !(Finite(t.localPosition()) && Finite(t.localScale()) && Finite({r.x, r.y, r.z}) &&
                 std::isfinite(r.w) && Finite(t.position()));
    });
}

/// Each segment holds a quarter of the length. The bottle stretches a short segment by moving
/// its far end along it, which pushes out the points beyond: on a strand it `grown`, until a
/// tool limits the strand again, segment i spans up to i + 1 quarters. A bounce the heat tools
/// or the bottle left in flight stretches the tip segment, by up to 1.03^5, until the strand's
/// next updates finish it.
inline void ExpectSoundSegments(const Hair& hair, bool grown) {
    const std::string& name = hair.gameObject()->name();
    for (int i = 0; i < 3; ++i) {
        const float segment = glm::distance(hair.p[i], hair.p[i + 1]);
        EXPECT_TRUE(std::isfinite(segment)) << name;
        const float quarters = grown ? static_cast<float>(i + 1) : 1.0f;
        const float bounce = i == 2 && hair.bounceFrame > 0 ? std::pow(1.03f, 5) : 1.0f;
        EXPECT_LE(segment, 0.25f * hair.length * quarters * 1.001f * bounce)
            << name << " segment " << i;
    }
}

/// Wetness never leaves the clamp Hair::UpdateColors keeps it in.
inline constexpr float kWettest = 0.4f;

/// Opaque colours on the strand and on its ribbon's points, and its wetness within its clamp.
inline void ExpectSoundColours(const Hair& hair) {
    const std::string& name = hair.gameObject()->name();
    bool opaque = true;
    for (engine::Color32 c :
         {hair.baseColor, hair.centerColor1, hair.centerColor2, hair.tipColor, hair.rootColor})
        opaque &= c.a == 255;
    if (hair.customLineRenderer)
        for (const CustomLineVertex& point : hair.customLineRenderer->m_Points)
            opaque &= point.color.a == 255;
    EXPECT_TRUE(opaque) << name;
    EXPECT_GE(hair.wetFactor, 0.0f) << name;
    EXPECT_LE(hair.wetFactor, kWettest) << name;
}

/// What a foamy or wet head goes on making as long as it is so: its foam, the bubbles rising
/// from the foam, its drips.
inline constexpr const char* kHairEffects[] = {"BubbleHolder", "ShampooBubbleParticle",
                                               "DripDropFromHair"};

inline bool IsHairEffect(const std::string& name) {
    return std::find(std::begin(kHairEffects), std::end(kHairEffects), name) !=
           std::end(kHairEffects);
}

inline bool IsInHairEffect(const engine::Transform* t) {
    for (; t; t = t->parent())
        if (IsHairEffect(t->gameObject()->name())) return true;
    return false;
}

/// The cars and people outside pass by on their own, with their own sounds.
inline bool IsPassingBy(const engine::GameObject& go) {
    return go.GetComponent<OutdoorObject>() != nullptr;
}

/// The first looping sound still playing, other than those of the street and the song of a
/// radio a tap switched on.
inline std::string FirstLoopSounding() {
    return FirstObjectWith<engine::AudioSource>([](const engine::AudioSource& source) {
        return source.loop && source.isPlaying() && !IsPassingBy(*source.gameObject()) &&
               !source.GetComponent<Radio>();
    });
}

/// The first particle system, other than the hair's own effects, with particles in the air.
inline std::string FirstParticlesInTheAir() {
    return FirstObjectWith<engine::ParticleSystem>([](const engine::ParticleSystem& system) {
        return system.particleCount() > 0 && !IsInHairEffect(system.transform());
    });
}

/// How many loaded objects have each name, children included.
inline std::map<std::string, int> NamesLoaded() {
    std::map<std::string, int> loaded;
    engine::SceneManager::Current().ForEachScene([&](engine::Scene& scene) {
        for (engine::GameObject* root : scene.rootObjects())
            for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
                ++loaded[t->gameObject()->name()];
    });
    return loaded;
}

/// Decorations come and go by the child's hand: taken from their box, thrown away.
inline bool IsDecoration(const engine::GameObject& go) {
    return go.GetComponent<Accessory>() || go.GetComponent<AccessoryHolder>();
}

/// A grown-ups' gate the child opened, or the grown-ups' panel behind one that random taps
/// passed: there is one at a time, open until someone closes it.
inline bool IsOpenGate(const engine::GameObject& go) {
    return go.GetComponent<ParentalGate>() || go.GetComponent<ParentalLock>() ||
           go.GetComponent<GrownupsPanel>();
}

inline void CountBelow(const engine::GameObject& go, std::map<std::string, int>& census) {
    if (IsDecoration(go) || IsPassingBy(go) || IsOpenGate(go)) return;
    ++census[go.name()];
    if (IsHairEffect(go.name())) return;
    for (const engine::Transform* child : go.transform()->children())
        CountBelow(*child->gameObject(), census);
}

/// The names loaded in `scenes`, leaving out the decorations, what passes by outside, an open
/// gate, the hair's
/// own effects (ExpectHairEffectsOwned counts those) and the sound manager's holder, which the
/// first sound after a load makes.
inline std::map<std::string, int> Census(std::initializer_list<engine::Scene*> scenes) {
    std::map<std::string, int> census;
    for (engine::Scene* scene : scenes)
        for (engine::GameObject* root : scene->rootObjects()) CountBelow(*root, census);
    EXPECT_LE(census["SoundManager"], 1);
    census.erase("SoundManager");
    for (const char* effect : kHairEffects) census.erase(effect);
    return census;
}

/// The Census of every loaded scene.
inline std::map<std::string, int> ObjectCensus() {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    return Census({&scenes.persistentScene(), &scenes.activeScene()});
}

/// "name +2, other -1" for every name whose count differs; empty when none does.
inline std::string CensusChange(const std::map<std::string, int>& was,
                                const std::map<std::string, int>& now) {
    std::map<std::string, int> change;
    for (const auto& [name, count] : now) change[name] += count;
    for (const auto& [name, count] : was) change[name] -= count;
    std::string text;
    for (const auto& [name, delta] : change)
        if (delta != 0)
            text += (text.empty() ? "" : ", ") + name + (delta > 0 ? " +" : " ") +
                    std::to_string(delta);
    return text;
}

/// Every foam bubble sits on a strand that has it, at most ToolShampoo::kMostBubbles a
/// strand; every drip falls from a strand that has it; bubbles rise only from foam.
inline void ExpectHairEffectsOwned(const CharacterHolder& holder) {
    std::map<std::string, int> loaded = NamesLoaded();
    int bubbles = 0, drips = 0;
    for (const Hair* hair : holder.hairs) {
        const auto& foam = hair->shampooParticles;
        const auto live = std::count_if(foam.begin(), foam.end(),
                                        [](const auto& bubble) { return bool(bubble); });
        EXPECT_LE(live, ToolShampoo::kMostBubbles) << hair->gameObject()->name();
        bubbles += static_cast<int>(live);
        drips += hair->dropParticleObject ? 1 : 0;
    }
    EXPECT_EQ(loaded["BubbleHolder"], bubbles);
    EXPECT_EQ(loaded["DripDropFromHair"], drips);
    if (bubbles == 0) {
        EXPECT_EQ(loaded["ShampooBubbleParticle"], 0);
    }
}

}  // namespace salon::e2e
