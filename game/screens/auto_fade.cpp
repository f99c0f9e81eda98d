/*
 * Covers the screen with a coloured quad, changes scene while it is fully covered, then uncovers
 * it, with the master volume moving against the fade. The static calls share one instance, made on
 * first use and kept across scene loads so that its routine outlives the change. The requested
 * name goes into the shared game state, while the scene loaded here is the loader.
 */
#include "game/screens/auto_fade.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "game/core/shared_game_state.h"
#include "game/screens/fullscreen_quad.h"

namespace salon {

engine::Ref<AutoFade> AutoFade::m_Instance;

AutoFade* AutoFade::Instance() {
    if (!m_Instance) {
        engine::GameObject* holder = engine::GameObject::Create("AutoFade");
        if (!holder) return nullptr;
        // Awake fills `m_Instance`, so the return below relies on it having run within
        // AddComponent.
        holder->AddComponent<AutoFade>();
    }
    return m_Instance.get();
}

void AutoFade::Awake() {
    engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
    m_Instance = this;
}

void AutoFade::OnDestroy() {
    // Only the registered instance clears the pointer; destroying another one leaves it reachable.
    if (m_Instance == this) m_Instance = nullptr;
}

void AutoFade::LoadLevel(const std::string& name) {
    LoadLevel(name, kFadeOutTime, kFadeInTime, engine::Color::White());
}

void AutoFade::LoadLevel(const std::string& name, float fadeOut, float fadeIn,
                         engine::Color color) {
    AutoFade* fade = Instance();
    if (!fade) return;
    fade->m_LevelName = name;
    fade->StartFade(fadeOut, fadeIn, color);
}

void AutoFade::StartFade(float fadeOut, float fadeIn, engine::Color color) {
    StartRoutine(Fade(fadeOut, fadeIn, color));
}

engine::Routine AutoFade::Fade(float fadeOut, float fadeIn, engine::Color color) {
    const float target = engine::Settings::GetInt("sound_enabled", 1) != 0 ? 1.0f : 0.0f;
    // A zero time is a jump: the first step covers (or uncovers) the screen whole.
    auto step = [](float seconds) {
        const float dt = engine::Time::Current().deltaTime();
        return seconds > 0.0f ? dt / seconds : 1.0f;
    };
    float t = 0.0f;
    co_await engine::WaitForEndOfFrame();
    while (true) {
        // With fadeOut = 0.5 and frames of 0.125 s, t grows by 0.25 a frame and the screen is
        // covered at the fourth step.
        t = std::clamp(t + step(fadeOut), 0.0f, 1.0f);
        FullscreenQuad::DrawFullScreenQuad(color, t);
        engine::Audio::SetMasterVolume(target - t);
        if (t >= 1.0f) break;
        co_await engine::WaitForEndOfFrame();
    }
    // An empty name fades out and in without changing scene. Otherwise the name is stored before
    // the loader scene is requested, so it is there to be read.
    if (!m_LevelName.empty()) {
        SharedGameState::Instance().levelToLoad = m_LevelName;
        engine::SceneManager::Current().LoadScene(kLoaderScene);
    }
    while (t > 0.0f) {
        // Waits before drawing, since this frame already has its full quad from the loop above.
        co_await engine::WaitForEndOfFrame();
        t = std::clamp(t - step(fadeIn), 0.0f, 1.0f);
        FullscreenQuad::DrawFullScreenQuad(color, t);
        engine::Audio::SetMasterVolume(target - t);
    }
    engine::Audio::SetMasterVolume(target);
}

}  // namespace salon
