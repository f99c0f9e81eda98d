/*
 * Wires the object's Button to a press that flips the language, restarts a short scale animation
 * and plays a click. Awake has to run before a press, because it records the resting scale that
 * the animation starts from and returns to. The new language goes to the settings and the manager;
 * no text or picture is touched here.
 */
#include "game/localization/language_button.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/settings.h"
#include "engine/platform/publisher_service.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/localization/localization_manager.h"

namespace salon {
namespace {

constexpr const char* kClickSound = "Sounds/ui_button_pressed";
constexpr const char* kPopTween = "LanguageButtonPop";
constexpr float kPopScale = 1.18f;
constexpr float kPopSeconds = 0.08f;
constexpr float kSettleSeconds = 0.22f;

}  // namespace

std::string LanguageButton::NextLanguage(const std::string& current) {
    return std::string(current == LocalizationManager::chinese ? LocalizationManager::english
                                                               : LocalizationManager::chinese);
}

void LanguageButton::ToggleLanguage() {
    // Read from the saved setting, not from the manager's language, which can differ while a
    // language is given for one run.
    const std::string next = NextLanguage(engine::Settings::GetString("lang"));
    engine::Settings::SetString("lang", next);
    LocalizationManager::GetInstance().setLang(next);
}

void LanguageButton::Awake() {
    if (!OfferedOnChannel(engine::PublisherService::ChannelName())) {
        gameObject()->SetActive(false);
        return;
    }
    restScale_ = transform()->localScale();
    if (auto* button = GetComponent<engine::Button>())
        Listen(button->onClick, [this] { Pressed(); });
    else
        engine::Log::Warning("LanguageButton: could not find: Button on " + gameObject()->name());
}

void LanguageButton::Pressed() {
    ToggleLanguage();
    engine::GameObject* go = gameObject();
    // A quick second press can land in the middle of a pop. Without the stop and the reset to the
    // resting scale, the new pop would start from a half-grown button.
    engine::Tween::Stop(go, kPopTween);
    go->transform()->SetLocalScale(restScale_);
    engine::Tween::ScaleTo(go, restScale_ * kPopScale,
                           {.time = kPopSeconds,
                            .easeType = engine::EaseType::EaseOutQuad,
                            .name = kPopTween,
                            .onComplete = [go, rest = restScale_] {
                                // A resting scale of 1 grows to 1.18 in 0.08 s and settles back
                                // over 0.22 s. The second half bears the same name, so the Stop
                                // above ends whichever half is running.
                                engine::Tween::ScaleTo(go, rest,
                                                       {.time = kSettleSeconds,
                                                        .easeType = engine::EaseType::EaseOutBack,
                                                        .name = kPopTween});
                            }});
    if (auto clip = engine::Resources::LoadIfExists<engine::AudioClip>(kClickSound)) {
        auto* source = GetComponent<engine::AudioSource>();
        // Added at the first press that needs it and found again by later ones.
        if (!source) source = go->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->Play();
    }
}

}  // namespace salon
