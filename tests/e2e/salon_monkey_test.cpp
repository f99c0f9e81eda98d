// A small child let loose on the real salon: seeded random taps, long presses, scribbles,
// drags out of the window and to absurd coordinates, several fingers lifted in any order,
// lifts without a press, tool keys and Escape mid-drag, pauses, frame times of 0 and 0.25 s,
// and reloads of the salon mid-drag. After each round of it the hair is still sound, the
// falling pieces and effects are gone and the dump still writes.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <random>

#include "engine/core/state_dump.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh.h"
#include "engine/render/render_module.h"
#include "game/salon/save_hair.h"
#include "game/tools/tool_cut.h"
#include "salon_session.h"
#include "support/temp_folder.h"

using namespace salon;
using salon::e2e::SalonSession;

namespace {

/// What the child gets up to in one scenario; every chance is per frame.
struct Scenario {
    const char* name;
    std::uint32_t seed;
    int rounds;
    int framesPerRound;
    int maxFingers;
    float wildChance;      // a stroke that leaves the window or jumps to huge coordinates
    float ghostChance;     // a move or lift of a finger that is not down
    float keyChance;       // a number key or Escape
    float pauseChance;     // pause or resume
    float oddFrameChance;  // a frame of 0 or 0.25 s
    float reloadChance;    // the salon loaded again
    bool drawn = false;    // with a real GL context, so the renderers draw what the child did
};

/// "name +2, other -1" for every name whose count differs; empty when none does.
std::string CensusChange(const std::map<std::string, int>& was,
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

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

enum class Stroke { Press, Scribble, Drag, Wild };

struct FingerState {
    bool down = false;
    Stroke stroke = Stroke::Press;
    glm::vec2 position{0.0f};
    glm::vec2 velocity{0.0f};
};

/// Made on first use and kept for the test binary; small, since only the drawing matters.
engine::GlContext* SharedContext() {
    static std::unique_ptr<engine::GlContext> context = engine::GlContext::Create(
        {.width = 160, .height = 100, .title = "monkey", .hidden = true, .vsync = false});
    return context.get();
}

constexpr int kQuietFrames = 150;  // 2.5 s: longer than a piece's fall and an effect's life

}  // namespace

class SalonMonkey : public SalonSession, public ::testing::WithParamInterface<Scenario> {
  protected:
    void SetUp() override {
        SalonSession::SetUp();
        if (GetParam().drawn) {
            engine::GlContext* gl = SharedContext();
            if (!gl) GTEST_SKIP() << "no OpenGL context can be made here";
            eng->AddModule(std::make_unique<engine::RenderModule>(gl));
        }
        rng_.seed(GetParam().seed);
        head_ = {Screen({-1.3f, 1.2f, 0}), Screen({1.3f, 3.3f, 0})};
        RememberStrands();
    }

    float Chance() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng_); }

    glm::vec2 OnHead() {
        return {Between(head_[0].x, head_[1].x), Between(head_[0].y, head_[1].y)};
    }
    glm::vec2 Anywhere() {
        const engine::Screen& screen = eng->screen();
        return {Between(0.0f, static_cast<float>(screen.width)),
                Between(0.0f, static_cast<float>(screen.height))};
    }
    glm::vec2 Absurd() {
        const float magnitude = std::pow(10.0f, Between(3.0f, 9.0f));
        return {Between(-magnitude, magnitude), Between(-magnitude, magnitude)};
    }

    void StartStroke(int finger) {
        const Scenario& s = GetParam();
        FingerState& f = fingers_[finger];
        const float r = Chance();
        f.stroke = Chance() < s.wildChance ? Stroke::Wild
                   : r < 0.3f              ? Stroke::Press
                   : r < 0.6f              ? Stroke::Scribble
                                           : Stroke::Drag;
        f.position = Chance() < 0.8f ? OnHead() : Anywhere();
        f.velocity = {Between(-40.0f, 40.0f), Between(-40.0f, 40.0f)};
        f.down = true;
        input->InjectFingerDown(finger, f.position);
        if (Chance() < 0.15f) Lift(finger);  // down and up in the same frame: a quick tap
    }
    void MoveStroke(int finger) {
        FingerState& f = fingers_[finger];
        switch (f.stroke) {
            case Stroke::Press:
                if (Chance() < 0.1f) f.position += glm::vec2(Between(-2, 2), Between(-2, 2));
                break;
            case Stroke::Scribble:
                f.position = Chance() < 0.5f
                                 ? OnHead()
                                 : f.position + glm::vec2(Between(-300, 300), Between(-300, 300));
                break;
            case Stroke::Drag:
                f.velocity += glm::vec2(Between(-8, 8), Between(-8, 8));
                f.position += f.velocity;  // a steady drag soon leaves the window
                break;
            case Stroke::Wild:
                f.position = Chance() < 0.5f ? Absurd() : f.position * Between(-3.0f, 3.0f);
                break;
        }
        input->InjectFingerMove(finger, f.position);
    }
    void Lift(int finger) {
        FingerState& f = fingers_[finger];
        f.down = false;
        input->InjectFingerUp(finger, f.position);
    }
    float LiftChance(Stroke stroke) const {
        switch (stroke) {
            case Stroke::Press:
                return 0.02f;  // long presses
            case Stroke::Scribble:
                return 0.05f;
            default:
                return 0.03f;
        }
    }

    /// One frame of child input, then the frame itself.
    void ChildFrame() {
        const Scenario& s = GetParam();
        for (int finger = 0; finger < s.maxFingers; ++finger) {
            FingerState& f = fingers_[finger];
            const bool othersDown =
                std::any_of(fingers_.begin(), fingers_.end(), [](auto& g) { return g.down; });
            if (!f.down) {
                const float downChance = finger == 0 ? 0.08f : othersDown ? 0.04f : 0.01f;
                if (Chance() < downChance) StartStroke(finger);
            } else if (Chance() < LiftChance(f.stroke)) {
                Lift(finger);
            } else {
                MoveStroke(finger);
            }
        }
        if (Chance() < s.ghostChance) {
            // A finger nobody pressed, or one past the last index the platform knows.
            const int finger = Pick(engine::Input::kMaxFingers + 2) - 1;
            if (finger < 0 || finger >= engine::Input::kMaxFingers || !fingers_[finger].down) {
                if (Chance() < 0.5f)
                    input->InjectFingerUp(finger, Anywhere());
                else
                    input->InjectFingerMove(finger, Absurd());
            }
        }
        if (Chance() < s.keyChance) PressAKey();
        if (Chance() < s.pauseChance) eng->SetApplicationPaused(!eng->applicationPaused());
        if (Chance() < s.reloadChance) ReloadTheSalon();

        // Minimized, the program steps no frames but the events still queue up; unfocused,
        // it goes on stepping.
        if (eng->applicationPaused() && Chance() < 0.5f) return;
        float dt = kDt;
        if (Chance() < s.oddFrameChance) dt = Chance() < 0.5f ? 0.0f : 0.25f;
        eng->Step(dt);
        ++frames_;
        ExpectFiniteHair();
        if (holder && holder->hairUpdates > 0) sawCombing_ = true;
        if (CountNamed("HairCutoff") > 0) sawCuts_ = true;
        if (ChangesLength(SharedGameState::Instance().activeTool())) lengthToolInHand_ = true;
    }

    /// Tools besides the scissors that set a strand's length; a tap on the table hands the
    /// child any of them.
    static bool ChangesLength(ActiveTool tool) {
        return tool == kGrow || tool == kRazor || tool == kShave;
    }

    void PressAKey() {
        // Half the presses pick up the comb or the scissors, so both get used.
        const float which = Chance();
        const int key = which < 0.15f  ? SDLK_ESCAPE
                        : which < 0.6f ? (Chance() < 0.5f ? SDLK_1 : SDLK_6)
                                       : SDLK_0 + Pick(10);
        const float r = Chance();
        if (r < 0.7f) input->InjectKeyDown(key);
        if (r > 0.2f) input->InjectKeyUp(key);  // sometimes held, sometimes up without down
    }

    void ReloadTheSalon() {
        holder = nullptr;  // leaves with the scene
        if (Chance() < 0.5f) {
            ASSERT_TRUE(eng->scenes().LoadSceneNow("Salon"));
        } else {
            eng->scenes().LoadScene("Salon");  // swapped when the next frame is presented
            eng->Step(kDt);
        }
        eng->Step(kDt);  // the new salon builds its customer and holder on its first frame
        FindHolder();
        RememberStrands();
    }

    void FindHolder() {
        engine::GameObject* setup = engine::GameObject::Find("SetupScene");
        ASSERT_NE(setup, nullptr);
        holder = setup->GetComponent<CharacterHolder>();
        ASSERT_NE(holder, nullptr);
    }

    void RememberStrands() {
        startLengths_.clear();
        for (const Hair* hair : holder->hairs) startLengths_.push_back(hair->length);
    }

    void ExpectFiniteHair() {
        if (!holder || !holder->mergedMesh) return;
        const auto& vertices = holder->mergedMesh->vertices();
        const bool finite = std::all_of(vertices.begin(), vertices.end(), [](glm::vec3 v) {
            return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
        });
        ASSERT_TRUE(finite) << "frame " << frames_;
    }

    /// Every finger up, the keys and pause let go, and quiet frames for the falls to end.
    void StopAndWait() {
        for (int finger = 0; finger < engine::Input::kMaxFingers; ++finger)
            if (fingers_[finger].down) Lift(finger);
        for (int key = SDLK_0; key <= SDLK_9; ++key) input->InjectKeyUp(key);
        input->InjectKeyUp(SDLK_ESCAPE);
        eng->SetApplicationPaused(false);
        Step(kQuietFrames);
    }

    static int CountNamed(const char* name) {
        int count = 0;
        engine::SceneManager::Current().ForEachScene([&](engine::Scene& scene) {
            for (engine::GameObject* root : scene.rootObjects())
                if (root->name() == name) ++count;
        });
        return count;
    }
    /// How many objects of each name are loaded, children included.
    static std::map<std::string, int> ObjectCensus() {
        std::map<std::string, int> census;
        engine::SceneManager::Current().ForEachScene([&](engine::Scene& scene) {
            for (engine::GameObject* root : scene.rootObjects())
                for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
                    ++census[t->gameObject()->name()];
        });
        // The sound manager makes its one holder on the first sound after a load.
        EXPECT_LE(census["SoundManager"], 1);
        census.erase("SoundManager");
        return census;
    }

    void ExpectSoundAfterRound(int round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectFiniteHair();
        ASSERT_EQ(holder->hairs.size(), startLengths_.size());
        for (std::size_t k = 0; k < holder->hairs.size(); ++k) {
            const Hair* hair = holder->hairs[k];
            // Comb and scissors never lengthen a strand, and a cut stops at the scissors'
            // floor (or at the preset's shortest length for a strand already below it). The
            // grow bottle, the razor and the shaver from the table set lengths of their own.
            EXPECT_TRUE(std::isfinite(hair->length)) << hair->gameObject()->name();
            if (!lengthToolInHand_) {
                EXPECT_LE(hair->length, startLengths_[k]) << hair->gameObject()->name();
                EXPECT_GE(hair->length, std::min(startLengths_[k], ToolCut::kMinimumLength))
                    << hair->gameObject()->name();
            }
            EXPECT_GE(hair->length, SaveHair::kShortestLength) << hair->gameObject()->name();
            for (int i = 0; i < 3; ++i) {
                const float segment = glm::distance(hair->p[i], hair->p[i + 1]);
                EXPECT_TRUE(std::isfinite(segment)) << hair->gameObject()->name();
                // A bounce the heat tools left in flight stretches the tip segment, by up to
                // 1.03^5, until the strand's next updates finish it.
                const float bounce = i == 2 && hair->bounceFrame > 0 ? std::pow(1.03f, 5) : 1.0f;
                EXPECT_LE(segment, 0.25f * hair->length * 1.001f * bounce)
                    << hair->gameObject()->name();
            }
        }
        // The mesh drawn is the one the strands wrote.
        EXPECT_EQ(holder->mergedMesh->vertices(), *holder->vertices);
        EXPECT_EQ(CountNamed("HairCutoff"), 0);
        if (!steadyCensus_) steadyCensus_ = ObjectCensus();
        EXPECT_EQ(CensusChange(*steadyCensus_, ObjectCensus()), "");

        const engine::test::TempFolder folder("dump");
        std::string error;
        ASSERT_TRUE(engine::WriteStateDump(folder / "state.json", &error)) << error;
        std::ifstream in(folder / "state.json");
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(dump.is_discarded());
        EXPECT_EQ(dump["scenes"].size(), 2u);
        if (lengthToolInHand_) RememberStrands();
        lengthToolInHand_ = false;
    }

    std::mt19937 rng_;
    std::array<glm::vec2, 2> head_{};
    std::array<FingerState, engine::Input::kMaxFingers> fingers_{};
    std::vector<float> startLengths_;
    std::optional<std::map<std::string, int>> steadyCensus_;
    int frames_ = 0;
    bool sawCombing_ = false;
    bool sawCuts_ = false;
    bool lengthToolInHand_ = false;
};

TEST_P(SalonMonkey, TheSalonSurvivesAndSettles) {
    const Scenario& s = GetParam();
    for (int round = 0; round < s.rounds; ++round) {
        // Rounds start with the scissors and the comb in turn; the keys change them after.
        SharedGameState::Instance().setActiveTool(round % 2 == 0 ? kCut : kComb);
        for (int i = 0; i < s.framesPerRound; ++i) {
            ChildFrame();
            if (HasFatalFailure()) return;
        }
        StopAndWait();
        ExpectSoundAfterRound(round);
        if (HasFatalFailure()) return;
    }
    // The child did reach the hair with both tools.
    EXPECT_TRUE(sawCombing_);
    EXPECT_TRUE(sawCuts_);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Child, SalonMonkey, ::testing::Values(
    //        name               seed rounds frames fingers wild  ghost keys  pause odd   reload drawn
    Scenario{"OneFinger",         11,  3,    400,   1,      0.0f, 0.0f, 0.02f, 0.0f, 0.0f, 0.0f},
    Scenario{"ManyFingers",       23,  3,    400,   3,      0.0f, 0.05f, 0.02f, 0.0f, 0.0f, 0.0f},
    Scenario{"OutOfTheWindow",    37,  3,    400,   2,      0.4f, 0.05f, 0.02f, 0.0f, 0.0f, 0.0f},
    Scenario{"PausesAndOddFrames",41,  3,    400,   2,      0.1f, 0.02f, 0.03f, 0.02f, 0.05f, 0.0f},
    Scenario{"ReloadsMidDrag",    53,  3,    400,   2,      0.1f, 0.02f, 0.03f, 0.01f, 0.02f, 0.01f},
    Scenario{"Drawn",             69,  3,    300,   2,      0.2f, 0.02f, 0.03f, 0.01f, 0.02f, 0.01f, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on
