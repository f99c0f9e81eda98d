/*
 * Slides a tip panel in and out by tweening its anchored position. Start finds the parts, binds
 * the two buttons and parks the panel at its hidden place; ShowTip and HideTip then swap the
 * buttons and share SlideTo. A saved setting remembers that the tip has opened by itself once.
 */
#include "game/screens/game_tip.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace salon {

namespace {
constexpr const char* kFirstShowTip = "FirstShowTip";

// A missing child and a child without a Button both give null and a warning; Start and ShowButtons
// then skip that button.
engine::Button* ChildButton(engine::GameObject& panel, const char* name) {
    engine::GameObject* child = panel.FindChildNamed(name);
    auto* button = child ? child->GetComponent<engine::Button>() : nullptr;
    if (!button) engine::Log::Warning("GameTip: could not find the button " + std::string(name));
    return button;
}
}  // namespace

void GameTip::Start() {
    _closeBtn = ChildButton(*gameObject(), "CloseBtn");
    _showBtn = ChildButton(*gameObject(), "ShowBtn");
    _rectTrans = GetComponent<engine::RectTransform>();
    _targetPos = {0.0f, -100.0f};
    if (_closeBtn) Listen(_closeBtn->onClick, [this] { HideTip(); });
    if (_showBtn) Listen(_showBtn->onClick, [this] { ShowTip(); });
    // Parked before the ShowTip below, so the first slide comes in from x = 870.
    if (_rectTrans) _rectTrans->SetAnchoredPosition({kHiddenX, _targetPos.y});
    if (engine::Settings::GetInt(kFirstShowTip, 0) != 1) {
        ShowTip();
        engine::Settings::SetInt(kFirstShowTip, 1);
        engine::Settings::Save();
    }
}

void GameTip::ShowTip() {
    ShowButtons(true);
    SlideTo(_targetPos, engine::EaseType::EaseOutCubic);
}

void GameTip::HideTip() {
    ShowButtons(false);
    SlideTo({kHiddenX, _targetPos.y}, engine::EaseType::EaseInCubic);
}

void GameTip::ShowButtons(bool tipShown) {
    if (_showBtn) _showBtn->gameObject()->SetActive(!tipShown);
    if (_closeBtn) _closeBtn->gameObject()->SetActive(tipShown);
}

void GameTip::SlideTo(glm::vec2 position, engine::EaseType ease) {
    if (!_rectTrans) return;
    // Stops the slide under way, so two tweens do not pull the panel to different places.
    engine::Tween::Stop(gameObject());
    engine::Tween::MoveAnchoredPositionTo(_rectTrans.get(), position,
                                          {.time = animTime, .easeType = ease});
}

void GameTip::Reflect(engine::Archive& a) {
    a.Field("_targetPos", _targetPos);
    a.Field("animTime", animTime);
}

}  // namespace salon
