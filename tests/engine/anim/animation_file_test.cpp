// Clips as .anim files and players as scene-file components.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/json_archive.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/engine_components.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

TEST(AnimationClipJson, ReadsCurvesLengthAndWrapAndSkipsBadCurvesWithAWarning) {
    LogCapture log;
    auto clip = AnimationClip::FromJson(R"({
        "name": "blink", "wrap": "Loop",
        "curves": [
            {"path": "Eyes/EyeL", "property": "localScale.y", "keys": [[0, 1], [0.15, 0.1], [0.3, 1]]},
            {"path": "Eyes", "property": "localRotation.z", "keys": [[0, 0], [0.2, 90]], "smooth": true},
            {"path": "Eyes", "property": "material.glow", "keys": [[0, 1]]},
            {"path": "Eyes", "property": "localPosition.x", "keys": [[0]]}
        ]})",
                                        "blink.anim");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "blink");
    EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
    // The longest kept curve decides: the localScale.y curve ends at 0.3 and the localRotation.z
    // curve at 0.2, so the clip is 0.3 long.
    EXPECT_FLOAT_EQ(clip->length, 0.3f);  // the last key, when no length is given
    // Four curves go in and two come out. "material.glow" is not a property the clip can animate,
    // and the key [0] has a time but no value. Both are dropped with a warning of their own, and
    // the rest keep their file order, which the indices below rely on.
    ASSERT_EQ(clip->curves.size(), 2u);
    EXPECT_EQ(clip->curves[0].channel, AnimChannel::ScaleY);
    EXPECT_EQ(clip->curves[1].channel, AnimChannel::RotationZ);
    // 0.075 lies halfway between the keys at 0 and 0.15, so a straight line from 1 to 0.1 gives
    // 0.55. This curve does not ask for "smooth".
    EXPECT_NEAR(clip->curves[0].curve.Evaluate(0.075f), 0.55f, 1e-5f);
    EXPECT_TRUE(log.Contains("material.glow", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("keys must be", LogLevel::Warning));
}

TEST(AnimationClipJson, DamagedTextIsNullWithAWarning) {
    LogCapture log;
    EXPECT_EQ(AnimationClip::FromJson("{\"curves\": [", "broken.anim"), nullptr);
    // Well-formed JSON, but an array where an object is needed, so it has to fail by its shape and
    // not in the parser.
    EXPECT_EQ(AnimationClip::FromJson("[1, 2]", "list.anim"), nullptr);
    EXPECT_TRUE(log.Contains("broken.anim", LogLevel::Warning));
}

// Writes two clips into a temporary folder, makes that folder the resource root and builds a small
// model. Load() then gives the model a player described by JSON fields. The clips' curves name
// "Head", so the model needs a child of exactly that name.
class AnimationFromFiles : public testing::Test {
  protected:
    AnimationFromFiles() {
        std::filesystem::create_directories(root / "Characters" / "Anton");
        Write("Characters/Anton/enter.anim",
              R"({"length": 1, "curves": [{"path": "Head", "property": "localPosition.y",
                  "keys": [[0, 0], [1, 2]]}]})");
        Write("Characters/Anton/idle1.anim",
              R"({"wrap": "loop", "curves": [{"path": "Head", "property": "localPosition.y",
                  "keys": [[0, 2], [2, 2]]}]})");
        // Resources is static state shared by the whole test program, so it is cleared before this
        // test's root is set.
        Resources::Reset();
        Resources::SetRoot(root);
        RegisterEngineComponents();
        model = GameObject::Create("Anton");
        GameObject::Create("Head")->transform()->SetParent(model->transform());
    }
    // This body runs before the members are destroyed, so the root is dropped while the folder
    // object still exists, and the next test does not inherit it.
    ~AnimationFromFiles() override { Resources::Reset(); }
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(root / path) << text;
    }
    // Attaches the player as a scene file does: fields first, then Awake and OnEnable.
    Animation* Load(const nlohmann::json& fields) {
        Component* c = model->AttachComponent(ComponentRegistry::Create("Animation"), false);
        JsonReadArchive archive(fields, "Animation on 'Anton'");
        c->Reflect(archive);
        // Must come after Reflect: whether the default clip starts depends on "clip" and
        // "playAutomatically", which have to be filled in by then.
        model->Awaken();
        return dynamic_cast<Animation*>(c);
    }

    Engine eng;
    test::TempFolder folder;
    // Initialised from `folder`, so it has to stay declared after it.
    const std::filesystem::path root = folder.path();
    GameObject* model;
};

TEST_F(AnimationFromFiles, APlayerReadFromAFilePlaysItsDefaultClipAndKnowsItsClipsByName) {
    Animation* anim = Load({{"clips", {"characters/anton/IDLE1"}},
                            {"clip", "Characters/Anton/enter"},
                            {"playAutomatically", true}});
    ASSERT_NE(anim, nullptr);
    // One clip from the list plus the default clip, which counts although "clips" does not name
    // it.
    EXPECT_EQ(anim->GetClipCount(), 2);
    // The path asked for IDLE1 and the file has no "name" field, yet the state answers to "idle1":
    // its name does not follow the spelling of the request.
    ASSERT_NE(anim->GetState("idle1"), nullptr);
    EXPECT_EQ(anim->GetState("idle1")->wrapMode, WrapMode::Loop);
    EXPECT_TRUE(anim->IsPlaying("enter"));
    // Five steps of 0.1 s are half of the one-second clip, so Head's y, going from 0 to 2, should
    // read 1.
    for (int i = 0; i < 5; ++i) eng.Step(0.1f);
    EXPECT_NEAR((*anim)["enter"]->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(model->transform()->Find("Head")->localPosition().y, 1.0f, 1e-4f);
}

TEST_F(AnimationFromFiles, WithoutPlayAutomaticallyNothingStartsAndAMissingClipIsAWarning) {
    LogCapture log;
    Animation* anim = Load({{"clips", {"Characters/Anton/idle1", "Characters/Anton/dance"}},
                            {"clip", "Characters/Anton/enter"},
                            {"playAutomatically", false}});
    // idle1 and the default clip enter; the missing dance takes no slot.
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(log.Contains("dance", LogLevel::Warning));
}

TEST_F(AnimationFromFiles, WritingGivesBackThePathsItRead) {
    const nlohmann::json fields = {{"clips", {"Characters/Anton/idle1"}},
                                   {"clip", "Characters/Anton/enter"},
                                   {"playAutomatically", false}};
    Animation* anim = Load(fields);
    // The callback answers null for an object it is handed. Getting the same fields back therefore
    // shows that clips are written as their resource paths.
    JsonWriteArchive out([](Object&) { return nlohmann::json(); });
    anim->Reflect(out);
    EXPECT_EQ(out.fields(), fields);
}

}  // namespace
