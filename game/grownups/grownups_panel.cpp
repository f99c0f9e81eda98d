/*
 * Opens the grown-ups' panel behind the gate, wires its buttons and keeps its layout, language
 * marks and idle clock current. OpenThroughGate hands Show to the gate; Show instantiates the
 * prefab, records the panel in OpenPanel and reports it to ScreenPanels, and OnDestroy takes both
 * back. While it is up, Update fits the card to the screen and closes the panel once no finger has
 * come down for kIdleSeconds. Close only requests destruction, so the panel lives on until
 * OnDestroy.
 */
#include "game/grownups/grownups_panel.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/photo_album.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/screen_panels.h"
#include "game/grownups/confirm_button.h"
#include "game/grownups/touch_answer.h"
#include "game/localization/localization_manager.h"
#include "game/parental/parental_gate.h"
#include "game/styles/style_store.h"

namespace salon {
namespace {

// The share of the screen the card may take at most.
constexpr float kFitShare = 0.96f;
constexpr engine::Color kChosenFace{0.16f, 0.52f, 0.54f, 1.0f};
constexpr engine::Color kChosenInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kOtherFace{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kOtherInk{0.22f, 0.27f, 0.33f, 1.0f};

// Where the card's parts sit, in canvas units from the card's centre.
struct Arrangement {
    glm::vec2 cardSize;
    const char* cardPicture;
    glm::vec2 sounds, choices, divider, dividerSize;
};
constexpr Arrangement kWide{{1120, 740}, "Grownups/card", {-265, -15},
                            {290, -15},  {20, -40},       {4, 520}};
// Upright, the sounds sit 300 units above the centre and the choices 300 below, with the divider
// turned to lie flat.
constexpr Arrangement kUpright{{720, 1320}, "Grownups/card_portrait", {0, 300}, {0, -300}, {0, -20},
                               {600, 4}};

// One slot for the whole program, filled by Show and cleared by OnDestroy. It can still hold a
// panel that is on its way out, so ask Current instead.
engine::Ref<GrownupsPanel>& OpenPanel() {
    static engine::Ref<GrownupsPanel> panel;
    return panel;
}

void ShowChosen(engine::Button* button, bool chosen) {
    if (!button) return;
    if (auto* face = button->GetComponent<engine::Image>())
        face->color = chosen ? kChosenFace : kOtherFace;
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>())
        label->color = chosen ? kChosenInk : kOtherInk;
}

}  // namespace

GrownupsPanel* GrownupsPanel::Current() {
    GrownupsPanel* panel = OpenPanel().get();
    // After Close the slot stays filled until OnDestroy runs, so a panel with destruction
    // requested counts as none and a new one can open meanwhile.
    return panel && !panel->gameObject()->destroyRequested() ? panel : nullptr;
}

bool GrownupsPanel::OpenThroughGate() {
    if (Current()) return false;
    return ParentalGate::Open(&GrownupsPanel::Show);
}

void GrownupsPanel::Show() {
    // Time passes between opening the gate and passing it, so the check of OpenThroughGate is made
    // again here to keep to one panel.
    if (Current()) return;
    engine::GameObject* root = engine::Resources::Instantiate(kPrefab);
    if (!root) return;
    auto* panel = root->GetComponent<GrownupsPanel>();
    if (!panel) {
        engine::Log::Warning(std::string("grown-ups' panel: no GrownupsPanel on ") + kPrefab);
        // Without the component nothing here could close this root, so it is removed rather than
        // left over the screen.
        engine::Destroy(root);
        return;
    }
    OpenPanel() = panel;
    ScreenPanels::SetOpen(panel, true);
}

void GrownupsPanel::Reflect(engine::Archive& a) {
    a.Field("card", card);
    a.Field("soundsColumn", soundsColumn);
    a.Field("choicesColumn", choicesColumn);
    a.Field("divider", divider);
    a.Field("closeButton", closeButton);
    a.Field("quitButton", quitButton);
    a.Field("chineseButton", chineseButton);
    a.Field("englishButton", englishButton);
    a.Field("resetStylesButton", resetStylesButton);
    a.Field("deletePhotosButton", deletePhotosButton);
}

void GrownupsPanel::Awake() {
    // Listens to the input itself rather than to the panel's buttons, so a touch that hits no
    // control also restarts the idle clock.
    if (engine::Input* input = engine::Input::Current())
        Listen(input->fingerDown, [this](int, glm::vec2) { _idleSeconds = 0.0f; });
    Wire();
}

void GrownupsPanel::Wire() {
    if (engine::Button* b = closeButton.get())
        Listen(b->onClick, [this] {
            AnswerTouch(closeButton->gameObject());
            Close();
        });
    if (engine::Button* b = quitButton.get())
        Listen(b->onClick, [this] {
            AnswerTouch(quitButton->gameObject());
            engine::Log::Info("grown-ups' panel: quit");
            if (engine::Engine::HasCurrent()) engine::Engine::Current().RequestQuit();
        });
    if (engine::Button* b = chineseButton.get())
        Listen(b->onClick, [this] { ChooseLanguage(LocalizationManager::chinese); });
    if (engine::Button* b = englishButton.get())
        Listen(b->onClick, [this] { ChooseLanguage(LocalizationManager::english); });
    if (ConfirmButton* b = resetStylesButton.get())
        Listen(b->onConfirmed, [] {
            StyleStore::ResetAll();
            engine::Log::Info("grown-ups' panel: every customer's style reset");
        });
    if (ConfirmButton* b = deletePhotosButton.get())
        Listen(b->onConfirmed, [] {
            const int deleted = engine::PhotoAlbum::DeleteAll();
            engine::Log::Info("grown-ups' panel: " + std::to_string(deleted) + " photos deleted");
        });
}

void GrownupsPanel::ChooseLanguage(std::string_view code) {
    LocalizationManager::GetInstance().setLang(code);
    ShowLanguage();
    engine::Button* chosen =
        (code == LocalizationManager::chinese ? chineseButton : englishButton).get();
    AnswerTouch(chosen ? chosen->gameObject() : nullptr);
}

// Any language but Chinese marks the English button, so one of the two is always chosen. Update
// repeats this, which also catches a language changed elsewhere.
void GrownupsPanel::ShowLanguage() {
    const bool chinese =
        LocalizationManager::GetInstance().language == LocalizationManager::chinese;
    ShowChosen(chineseButton.get(), chinese);
    ShowChosen(englishButton.get(), !chinese);
}

void GrownupsPanel::Arrange() {
    engine::RectTransform* c = card.get();
    engine::RectTransform* screen = c ? c->parentRect() : nullptr;
    if (!screen) return;
    const glm::vec2 room = screen->size();
    // A square screen counts as wide. _upright starts at -1, which matches neither value, so the
    // first pass lays the card out in either case.
    const int upright = room.y > room.x ? 1 : 0;
    if (upright != _upright) {
        _upright = upright;
        const Arrangement& a = upright ? kUpright : kWide;
        c->SetSizeDelta(a.cardSize);
        if (auto* picture = c->GetComponent<engine::Image>())
            picture->SetTexture(engine::Resources::Load<engine::Texture>(a.cardPicture));
        if (engine::RectTransform* r = soundsColumn.get()) r->SetAnchoredPosition(a.sounds);
        if (engine::RectTransform* r = choicesColumn.get()) r->SetAnchoredPosition(a.choices);
        if (engine::RectTransform* r = divider.get()) {
            r->SetAnchoredPosition(a.divider);
            r->SetSizeDelta(a.dividerSize);
        }
    }
    const glm::vec2 size = c->sizeDelta();
    // Shrinks the card but never enlarges it. In an upright room of 720 by 1280 the limits are
    // 691.2 / 720 = 0.96 and 1228.8 / 1320 = 0.931, so the scale is 0.931; at 1920 by 1080 both
    // exceed 1 and the card keeps its size.
    const float scale = std::min({1.0f, room.x * kFitShare / size.x, room.y * kFitShare / size.y});
    // The same room gives the same float, so the exact comparison spares the transform a write on
    // each frame.
    if (c->transform()->localScale().x != scale) c->transform()->SetLocalScale(glm::vec3(scale));
}

void GrownupsPanel::Update() {
    Arrange();
    ShowLanguage();
    _idleSeconds += engine::Time::Current().deltaTime();
    if (_idleSeconds >= kIdleSeconds) {
        engine::Log::Info("grown-ups' panel: closed after " +
                          std::to_string(static_cast<int>(kIdleSeconds)) + " s untouched");
        Close();
    }
}

void GrownupsPanel::Close() {
    engine::Destroy(gameObject());
}

void GrownupsPanel::OnDestroy() {
    // Done here rather than in Close, so a panel destroyed by other means is reported shut too.
    ScreenPanels::SetOpen(this, false);
    // Show may have put a new panel in the slot since Close, so it is emptied only if it still
    // holds this one.
    if (OpenPanel().get() == this) OpenPanel().reset();
}

}  // namespace salon
