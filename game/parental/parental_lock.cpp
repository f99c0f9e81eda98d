/*
 * Runs one swipe gate from opening to answer. Show() makes the prefab and hands it the callback,
 * Awake picks a random direction, and OnEnable starts listening to the input events. Swipes
 * overwrite `result`, while the count of fingers decides when the gesture is over and starts
 * Close(), which ends in OnDestroy, where the callback gets the result. OnGUI paints the cover
 * and, while `guiActive` holds, the card. The static `visible` is shared by all instances and
 * keeps a second gate from opening.
 */
#include "game/parental/parental_lock.h"

#include <string>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/gui.h"
#include "engine/render/texture.h"
#include "game/parental/gate_text.h"

namespace salon {
namespace {

constexpr int kCoverDepth = 1;
constexpr int kCardDepth = 0;
constexpr engine::Color kCover{0.0f, 0.0f, 0.0f, 0.5f};
constexpr engine::Color kTitleColor{0.13f, 0.45f, 0.47f, 1.0f};
// The direction text's colours: the sentence, and the direction in it. The table marks where
// each begins with {0} and {1} (its lines cannot hold the "=" of a colour tag).
constexpr const char* kTextColor = "#000000ff";
constexpr const char* kDirectionColor = "#05c805ff";

std::string ColorTag(const char* color) {
    return std::string("<color=") + color + ">";
}

float Now() {
    return static_cast<float>(engine::Time::Current().time());
}

/// `format` with "{0}" and "{1}" replaced by the arguments.
std::string Format(const std::string& format, const std::string& first, const std::string& second) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The third character must exist before it is read, so a "{0" at the very end of the text
        // is copied as it stands.
        const bool mark = format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}';
        if (mark && (format[i + 1] == '0' || format[i + 1] == '1')) {
            out += format[i + 1] == '0' ? first : second;
            // Together with the loop's own step this passes the whole mark. Inserted text is not
            // scanned again, and other marks such as "{2}" are copied unchanged.
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace

bool ParentalLock::visible = false;

void ParentalLock::Show(ParentalLockDelegate onComplete) {
    if (!engine::Engine::HasCurrent()) return;
    // Input has to exist before the prefab is made: OnEnable listens to nothing when there is no
    // current Input.
    engine::Input::Install(engine::Engine::Current());
    // The new callback is dropped uncalled here; the gate already up keeps its own.
    if (visible) return;
    engine::GameObject* root = engine::Resources::Instantiate(kPrefab);
    auto* lock = root ? root->GetComponent<ParentalLock>() : nullptr;
    if (!lock) {
        // `visible` is still false on this path, so a later call can try again.
        engine::Log::Warning(std::string("no ParentalLock in ") + kPrefab);
        if (root) engine::Destroy(root);
        return;
    }
    visible = true;
    lock->OnComplete = std::move(onComplete);
    lock->guiActive = true;
}

// The limits are strict, and Large needs both sides: kXhdpi at 1280 x 800 gives Medium, at 1280 x
// 801 Large. Even on kMdpi a width of 601 is enough for Medium.
ParentalLock::ParentalLockSize ParentalLock::SizeFor(
    engine::PublisherService::DensityClass resolution, int width, int height) {
    using engine::PublisherService;
    if (resolution == PublisherService::kXhdpi && width > 800 && height > 800) return Large;
    if (resolution == PublisherService::kHdpi || resolution == PublisherService::kXhdpi ||
        width > 600)
        return Medium;
    return Small;
}

const char* ParentalLock::TextureSuffix(ParentalLockSize size) {
    return size == Large ? "-hd2" : size == Medium ? "-hd" : "";
}

int ParentalLock::ContentScale(ParentalLockSize size) {
    return size == Large ? 4 : size == Medium ? 2 : 1;
}

int ParentalLock::TitleFontSize(ParentalLockSize size) {
    return 20 * ContentScale(size);
}

int ParentalLock::MessageFontSize(ParentalLockSize size) {
    return 13 * ContentScale(size);
}

// Works from the density stored in Awake but reads the screen's size anew on each call.
ParentalLock::ParentalLockSize ParentalLock::size() const {
    const engine::Screen& screen = engine::Screen::Current();
    return SizeFor(resolution, screen.width, screen.height);
}

const char* ParentalLock::DirectionKey() const {
    switch (direction) {
        case engine::SwipeDirection::Left:
            return "parental-lock-direction-left";
        case engine::SwipeDirection::Up:
            return "parental-lock-direction-up";
        case engine::SwipeDirection::Down:
            return "parental-lock-direction-down";
        // Right shares the final return, which also answers for a value outside the four cases.
        case engine::SwipeDirection::Right:
            break;
    }
    return "parental-lock-direction-right";
}

void ParentalLock::Reflect(engine::Archive& archive) {
    archive.Field("backgroundName", backgroundName);
    archive.Field("fontPadding", fontPadding);
}

void ParentalLock::Awake() {
    // Must come before the texture is loaded, because size() reads the density.
    resolution = engine::PublisherService::DisplayDensityClass();
    transform()->SetLocalScale(glm::vec3(0.0f));
    transform()->SetLocalPosition({0.5f, 0.5f, 0.0f});
    // The shift turns the drawn number into a power of two, 2 into 4 for instance, so the cast
    // relies on the directions being single bits.
    direction = static_cast<engine::SwipeDirection>(1 << engine::Random::Current().Range(0, 4));
    background = engine::Resources::Load<engine::Texture>(backgroundName + TextureSuffix(size()));
}

void ParentalLock::OnEnable() {
    // OnFingerUp measures against this time to leave out touches that began before the gate.
    startTime = Now();
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    // The salon turns multi-touch off; the gesture needs two fingers.
    multiTouchBefore_ = input->multiTouchEnabled();
    input->SetMultiTouchEnabled(true);
    Listen(input->twoFingerSwipe, [this](engine::SwipeDirection d) { OnTwoFingerSwipe(d); });
    Listen(input->fingerDown, [this](int f, glm::vec2 p) { OnFingerDown(f, p); });
    Listen(input->fingerUp, [this](int f, glm::vec2 p, float held) { OnFingerUp(f, p, held); });
}

void ParentalLock::OnDisable() {
    if (engine::Input* input = engine::Input::Current())
        input->SetMultiTouchEnabled(multiTouchBefore_);
}

void ParentalLock::OnTwoFingerSwipe(engine::SwipeDirection swipe) {
    // Each swipe replaces the answer before it, so a right swipe followed by a wrong one fails.
    result = swipe == direction;
}

void ParentalLock::OnFingerDown(int, glm::vec2) {
    ++fingersDown;
    engine::Log::Info("OnFingerDown -> Fingers down: " + std::to_string(fingersDown));
}

void ParentalLock::OnFingerUp(int, glm::vec2, float timeHeldDown) {
    // A finger already down when listening began was never counted; without this check its release
    // would take the count below zero.
    if (fingersDown == 0) {
        engine::Log::Info("Finger up without being down");
        return;
    }
    engine::Log::Info("OnFingerUp -> Fingers down: " + std::to_string(fingersDown));
    --fingersDown;
    // Only the last counted finger to lift can close the gate, and only if it landed after the
    // gate appeared. With startTime 10.0, a release at 10.5 after 0.8 s held is passed over (0.5 <
    // 0.8), while one held 0.3 s closes it.
    if (visible && Now() - startTime >= timeHeldDown && fingersDown == 0) StartRoutine(Close());
}

// The card stays for 0.1 s and the bare cover for 0.3 s more. OnDestroy is what reads `result`, so
// a swipe reported during these waits still counts.
engine::Routine ParentalLock::Close() {
    co_await engine::WaitForSeconds(0.1);
    guiActive = false;
    co_await engine::WaitForSeconds(0.3);
    visible = false;
    engine::Destroy(gameObject());
}

void ParentalLock::OnDestroy() {
    // Also when a scene change takes the gate away, so a later one can open.
    visible = false;
    // `visible` is already false, so the callback may open another gate. Without any swipe the
    // result is false.
    if (OnComplete) OnComplete(result);
}

void ParentalLock::OnGUI() {
    const engine::Screen& screen = engine::Screen::Current();
    const float W = static_cast<float>(screen.width), H = static_cast<float>(screen.height);
    engine::Gui::SetDepth(kCoverDepth);
    engine::Gui::SetColor(kCover);
    engine::Gui::DrawTexture({0.0f, 0.0f, W, H}, nullptr);
    // Back to white, so that the cover's half-transparent black does not tint what is drawn next.
    engine::Gui::SetColor(engine::Color::White());
    if (!guiActive) return;

    const ParentalLockSize lockSize = size();
    const float s = static_cast<float>(ContentScale(lockSize));
    // Without a texture the card falls back to 280 x 180 times the content scale, 560 x 360 on
    // Medium.
    const float w = background ? static_cast<float>(background->width()) : 280.0f * s;
    const float h = background ? static_cast<float>(background->height()) : 180.0f * s;
    engine::Gui::SetDepth(kCardDepth);
    engine::Gui::DrawTexture({W / 2 - w / 2, H / 2 - h / 2, w, h}, background.get());
    const float padding = s * static_cast<float>(fontPadding);
    engine::Gui::SetColor(kTitleColor);
    // Offsets run from the screen's centre. With H 800, h 360 and scale 2, the title's box starts
    // at 400 - 115.2 = 284.8 and the message's at 400 + 12 = 412.
    engine::Gui::Text({W / 2 - w / 2, H / 2 - 0.32f * h, w, 20.0f * s},
                      GateText("parental-lock-title"),
                      {static_cast<float>(TitleFontSize(lockSize)), padding, true});
    engine::Gui::SetColor(engine::Color::White());
    engine::Gui::Text(
        {W / 2 - w / 2, H / 2 + 6.0f * s, w, 40.0f * s},
        Format(GateText(DirectionKey()), ColorTag(kTextColor), ColorTag(kDirectionColor)),
        {static_cast<float>(MessageFontSize(lockSize)), padding, true});
}

}  // namespace salon
