// The long random child (`make soak EVENTS=N SEED=S`; 50,000 events, seed 1, when run by
// CTest): SoakChild plays every scene the game has, loading others in the middle of its play
// while the game's own buttons change scenes too. After each round, with every finger up and
// the effects given time to end: every object placed somewhere finite, every strand finite and
// within its lengths, the same objects as when the visit of the scene began (and no more of
// any than the persistent scene had), and the heap no larger than it was once every scene had
// been seen, by more than kHeapGrowth. A watchdog ends a run that stops moving; any failure
// names the seed and the event, and the same seed and count repeat the run.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "e2e/scene_soundness.h"
#include "engine/anim/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/diagnostics.h"
#include "engine/platform/engine_components.h"
#include "engine/platform/platform_events.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh.h"
#include "engine/render/render_module.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_module.h"
#include "game/core/shared_game_state.h"
#include "game/registry/game_components.h"
#include "game/salon/save_hair.h"
#include "game/tools/tool_grow.h"
#include "soak/live_heap.h"
#include "soak/soak_child.h"
#include "soak/watchdog.h"

namespace salon::soak {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kEventsPerRound = 1000;
// 2.75 s: longer than a piece's fall, an effect's life and a fade between scenes.
constexpr int kQuietFrames = 165;
// A frame of the sanitizer build on a busy machine takes well under a second.
constexpr int kHangSeconds = 120;
// Once every scene was seen (and at least this share of the rounds played), the live heap
// stays within this much of the largest it was by then.
constexpr std::size_t kHeapGrowth = 64u << 20;
// And the textures alive stay within this many of the most there were by then (a scene
// loads a few of its own).
constexpr std::size_t kTextureGrowth = 24;
constexpr int kWarmUpShare = 10;
// An object the soak leaves in the active scene to know when the scene was replaced.
constexpr char kVisitMarker[] = "SoakVisit";

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

double Megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

/// Every scene file the generated assets hold, by name, in a fixed order.
std::vector<std::string> EveryScene() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Resources::root() / "Scenes", ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Soak : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SharedGameState::ResetForTests();
        // The child's fingers past the input's range and the like are warned about by the
        // thousand; errors still show.
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        position_.seed = static_cast<std::uint32_t>(FromEnvironment("STRAND_SOAK_SEED", 1));
        events_ = FromEnvironment("STRAND_SOAK_EVENTS", 50000);
        eng_ = std::make_unique<engine::Engine>(engine::EngineConfig{.seed = position_.seed});
        engine::RegisterEngineComponents();
        RegisterGameComponents();
        engine::Resources::SetRoot(STRAND_ASSETS_DIR);
        engine::Audio::Install(*eng_, engine::AudioDeviceKind::Null);
        engine::Input& input = engine::Input::Install(*eng_);
        engine::Tween::Install(*eng_);
        engine::AnimationModule::Install(*eng_);
        // Drawn, the soak also holds the renderers' memory to account, at a cost in time.
        if (FromEnvironment("STRAND_SOAK_DRAWN", 0) != 0) {
            gl_ = engine::GlContext::Create(
                {.width = 320, .height = 200, .title = "soak", .hidden = true, .vsync = false});
            ASSERT_TRUE(gl_);
            eng_->AddModule(std::make_unique<engine::RenderModule>(gl_.get()));
        }
        engine::UiModule::Install(*eng_);
        platform_ = std::make_unique<engine::PlatformEvents>(*eng_, input, nullptr);
        scenes_ = EveryScene();
        child_ = std::make_unique<SoakChild>(position_.seed, *eng_, input, *platform_, scenes_);
    }
    void TearDown() override {
        child_.reset();
        platform_.reset();
        eng_.reset();
        gl_.reset();
        engine::Resources::Reset();
        SharedGameState::ResetForTests();
        engine::Log::SetPrintLevel(engine::LogLevel::Info);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    void Step(float dt) {
        eng_->Step(dt);
        ++position_.frame;
        largestSmoothFrame_ =
            std::max(largestSmoothFrame_, engine::Time::Current().smoothDeltaTime());
    }

    void PlayRound(std::uint64_t firstEvent, std::uint64_t lastEvent) {
        for (std::uint64_t event = firstEvent; event <= lastEvent; ++event) {
            position_.event = event;
            child_->Act();
            if (const auto dt = child_->NextFrame()) Step(*dt);
        }
        child_->LetGo();
        for (int i = 0; i < kQuietFrames; ++i) Step(kDt);
    }

    /// The scene's visit began since the last round: remember what it holds.
    bool BeginsAVisit() {
        if (engine::GameObject::Find(kVisitMarker)) return false;
        engine::Scene& scene = eng_->scenes().activeScene();
        engine::GameObject::CreateIn(scene, kVisitMarker);
        ++visits_[scene.name()];
        visitCensus_ = ActiveCensus();
        startLengths_.clear();
        return true;
    }
    std::map<std::string, int> ActiveCensus() {
        auto census = e2e::Census({&eng_->scenes().activeScene()});
        census.erase(kVisitMarker);
        return census;
    }

    /// Finite, no shorter than a stored length can be, no longer than it was when first seen
    /// in this visit or than the bottle grows it; each segment within its share.
    void ExpectSoundStrands(const CharacterHolder& holder) {
        if (holder.mergedMesh) {
            const auto& vertices = holder.mergedMesh->vertices();
            EXPECT_TRUE(std::all_of(vertices.begin(), vertices.end(), e2e::Finite));
        }
        const float lastStep = ToolGrow::kGrowthPerSecond * largestSmoothFrame_;
        for (const Hair* hair : holder.hairs) {
            if (!hair) continue;
            const std::string& name = hair->gameObject()->name();
            ASSERT_TRUE(std::isfinite(hair->length)) << name;
            const float start = startLengths_.try_emplace(hair, hair->length).first->second;
            EXPECT_GE(hair->length, SaveHair::kShortestLength) << name;
            EXPECT_LE(hair->length, std::max(start, hair->maxLength + lastStep)) << name;
            e2e::ExpectSoundSegments(*hair, true);
            e2e::ExpectSoundColours(*hair);
        }
    }

    void ExpectSoundAfterRound(int round, std::uint64_t lastEvent, bool warmingUp) {
        engine::Scene& scene = eng_->scenes().activeScene();
        SCOPED_TRACE("soak seed " + std::to_string(position_.seed) + ", after event " +
                     std::to_string(lastEvent) + " (round " + std::to_string(round) + ", scene " +
                     scene.name() + "); repeat with make soak SEED=" +
                     std::to_string(position_.seed) + " EVENTS=" + std::to_string(lastEvent + 1));
        EXPECT_EQ(e2e::FirstObjectPlacedNowhere(), "");
        std::vector<const CharacterHolder*> holders;
        eng_->scenes().ForEachScene([&](engine::Scene& s) {
            for (engine::GameObject* root : s.rootObjects())
                for (const CharacterHolder* h :
                     root->GetComponentsInChildren<CharacterHolder>(true))
                    holders.push_back(h);
        });
        for (const CharacterHolder* holder : holders) ExpectSoundStrands(*holder);
        if (holders.size() == 1) e2e::ExpectHairEffectsOwned(*holders.front());

        if (!BeginsAVisit()) {
            EXPECT_EQ(e2e::CensusChange(visitCensus_, ActiveCensus()), "");
        }
        for (const auto& [name, count] : e2e::Census({&eng_->scenes().persistentScene()}))
            EXPECT_LE(count, persistentCensus_.try_emplace(name, count).first->second)
                << name << " in the persistent scene";

        const engine::Diagnostics figures = engine::GatherDiagnostics(*eng_);
        const std::size_t heap = HeapOfThePlay(figures);
        highestHeap_ = std::max(highestHeap_, heap);
        if (warmingUp) {
            heapAfterWarmUp_ = std::max(heapAfterWarmUp_, heap);
            texturesAfterWarmUp_ = std::max(texturesAfterWarmUp_, figures.textures);
        } else {
            EXPECT_LE(figures.textures, texturesAfterWarmUp_ + kTextureGrowth)
                << "textures alive, " << texturesAfterWarmUp_ << " once every scene was seen";
            EXPECT_LE(heap, heapAfterWarmUp_ + kHeapGrowth)
                << Megabytes(heap) << " MB live, " << Megabytes(heapAfterWarmUp_)
                << " MB once every scene was seen";
        }
    }

    /// The live heap less what the driver keeps for textures and the cameras' cached
    /// pictures. Render targets and pictures are the size of the screen, which the child keeps
    /// changing, so a drawn soak that first meets a large window late would read them as a
    /// leak; the number of textures alive is checked instead.
    std::size_t HeapOfThePlay(const engine::Diagnostics& figures) const {
        const std::size_t heap = LiveHeapBytes();
        const std::size_t drawn = figures.gpu.textures.bytes + figures.gpu.pictures.bytes;
        return heap > drawn ? heap - drawn : 0;
    }

    SoakPosition position_;
    std::uint64_t events_ = 0;
    std::unique_ptr<engine::GlContext> gl_;
    std::unique_ptr<engine::Engine> eng_;
    std::unique_ptr<engine::PlatformEvents> platform_;
    std::unique_ptr<SoakChild> child_;
    std::vector<std::string> scenes_;
    std::map<std::string, int> visits_;
    std::map<std::string, int> visitCensus_;
    std::map<std::string, int> persistentCensus_;
    std::map<const Hair*, float> startLengths_;
    float largestSmoothFrame_ = 0.0f;
    std::size_t heapAfterWarmUp_ = 0;
    std::size_t texturesAfterWarmUp_ = 0;
    std::size_t highestHeap_ = 0;
};

TEST_F(Soak, EveryScenePlayedByARandomChild) {
    ASSERT_FALSE(scenes_.empty()) << "no scene files under " << engine::Resources::root();
    Watchdog watchdog(position_, kHangSeconds);
    const int rounds = static_cast<int>((events_ + kEventsPerRound - 1) / kEventsPerRound);
    const int warmUpRounds = std::max(static_cast<int>(scenes_.size()), rounds / kWarmUpShare);
    std::printf("soak: seed %u, %llu events in %d rounds over %zu scenes\n", position_.seed,
                static_cast<unsigned long long>(events_), rounds, scenes_.size());
    std::fflush(stdout);
    for (int round = 0; round < rounds; ++round) {
        // The first rounds begin in each scene in turn; the rest where the last one ended.
        if (round < static_cast<int>(scenes_.size())) child_->Load(scenes_[round], true);
        const std::uint64_t first = static_cast<std::uint64_t>(round) * kEventsPerRound;
        const std::uint64_t last = std::min(first + kEventsPerRound, events_) - 1;
        PlayRound(first, last);
        ExpectSoundAfterRound(round, last, round < warmUpRounds);
        if (HasFailure()) return;
    }
    std::string visited;
    for (const auto& [name, count] : visits_) visited += " " + name + " " + std::to_string(count);
    std::printf(
        "soak: %llu events, %llu frames; visits:%s; live heap %.1f MB after warming "
        "up, at most %.1f MB\n",
        static_cast<unsigned long long>(events_),
        static_cast<unsigned long long>(position_.frame.load()), visited.c_str(),
        Megabytes(heapAfterWarmUp_), Megabytes(highestHeap_));
}

}  // namespace
}  // namespace salon::soak
