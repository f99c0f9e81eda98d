/*
 * Checks the shared sound player, which hands requests to a fixed pool of five audio sources on a
 * holder object in the scene. A plain request takes a free source or is dropped, a unique one is
 * refused while its clip sounds, and a group request is refused while any member sounds. The
 * player outlives a scene change but its holder does not, so the last tests look at how the holder
 * is rebuilt or switched back on. Frames are 0.05 s, which sets how long each test must step for a
 * clip to end.
 */
#include "game/audio/sound_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game/audio/sound_fixture.h"

using namespace salon;
using salon::testing::SoundTest;

namespace {

int PlayingCount(const SoundManager& manager) {
    int playing = 0;
    for (const auto& source : manager.reusableAudioSources())
        if (source && source->isPlaying()) ++playing;
    return playing;
}

}  // namespace

TEST_F(SoundTest, SixPlaysInOneFrameSoundFiveAndDropTheSixth) {
    WriteClip("customer_enters", 0.3f);
    auto& manager = SoundManager::SharedInstance();
    for (int i = 0; i < 6; ++i) manager.PlaySoundClip("Sounds/customer_enters");
    EXPECT_EQ(PlayingCount(manager), 5);
    ASSERT_EQ(manager.reusableAudioSources().size(), 5u);

    // The clip's 0.3 s are 6 frames, so 8 leave a margin.
    Frames(8);  // every copy has ended
    EXPECT_EQ(PlayingCount(manager), 0);
    manager.PlaySoundClip("Sounds/customer_enters");
    // With all five free again the first source is reused, and the pool does not grow.
    EXPECT_TRUE(manager.reusableAudioSources()[0]->isPlaying());
    EXPECT_EQ(PlayingCount(manager), 1);
}

TEST_F(SoundTest, UniqueClipAlreadySoundingWarnsAndPlaysNoSecondCopy) {
    WriteClip("camera_action", 0.3f);
    auto& manager = SoundManager::SharedInstance();
    manager.PlayUniqueSoundClip("Sounds/camera_action");
    engine::LogCapture log;
    // Two frames are 0.1 s, so the 0.3 s clip is still sounding at the second request.
    Frames(2);
    manager.PlayUniqueSoundClip("Sounds/camera_action");
    EXPECT_TRUE(log.Contains("already playing camera_action", engine::LogLevel::Warning));
    EXPECT_EQ(PlayingCount(manager), 1);

    Frames(8);
    log.Clear();
    manager.PlayUniqueSoundClip("Sounds/camera_action");
    EXPECT_FALSE(log.Contains("already playing"));
    EXPECT_EQ(PlayingCount(manager), 1);
}

TEST_F(SoundTest, GroupWaitsWhileAnyMemberSoundsThenPicksOneAtRandom) {
    for (const char* name : {"a", "b", "c"}) WriteClip(name, 0.1f);
    const std::vector<std::string> group = {"a", "b", "c"};
    auto& manager = SoundManager::SharedInstance();
    // "b" is started by a plain request, which shows that the group looks at what is sounding and
    // not at how it was started.
    manager.PlaySoundClip("Sounds/b");
    manager.PlayUniqueSoundClipInGroup(group, "Sounds/");
    EXPECT_EQ(PlayingCount(manager), 1);

    std::set<std::string> chosen;
    // With three equally likely clips, the chance that 30 rounds leave one out is about 3 *
    // (2/3)^30, or 1 in 60,000.
    for (int round = 0; round < 30; ++round) {
        Frames(4);
        ASSERT_EQ(PlayingCount(manager), 0);
        manager.PlayUniqueSoundClipInGroup(group, "Sounds/");
        ASSERT_EQ(PlayingCount(manager), 1);
        // All sources are free at the start of a round, so the choice lands in the first one.
        chosen.insert(ClipOf(manager.reusableAudioSources()[0].get()));
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(SoundTest, SceneChangeDestroysTheHolderAndTheNextRequestBuildsAFreshOne) {
    WriteClip("pop", 0.3f);
    eng->scenes().RegisterScene("Other", [](engine::Scene&) { return true; });
    auto& manager = SoundManager::SharedInstance();
    manager.PlaySoundClip("Sounds/pop");
    ASSERT_NE(engine::GameObject::Find("SoundManager"), nullptr);

    ASSERT_TRUE(eng->scenes().LoadSceneNow("Other"));
    EXPECT_EQ(engine::GameObject::Find("SoundManager"), nullptr);
    manager.PlaySoundClip("Sounds/pop");
    engine::GameObject* holder = engine::GameObject::Find("SoundManager");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetComponents<engine::AudioSource>().size(), 5u);
    EXPECT_EQ(PlayingCount(manager), 1);
}

TEST_F(SoundTest, InactiveHolderIsSwitchedBackOnAndAMissingClipIsSilent) {
    WriteClip("pop", 0.3f);
    auto& manager = SoundManager::SharedInstance();
    manager.soundManagerHolder()->SetActive(false);
    manager.PlaySoundClip("Sounds/pop");
    EXPECT_TRUE(manager.soundManagerHolder()->activeSelf());
    EXPECT_EQ(PlayingCount(manager), 1);

    engine::LogCapture log;
    // "pop" still holds the first source, so this request takes the second, which ends up with no
    // clip and does not count as playing.
    manager.PlaySoundClip("Sounds/no_such_clip");
    EXPECT_EQ(PlayingCount(manager), 1);
    EXPECT_EQ(manager.reusableAudioSources()[1]->clip(), nullptr);
    Frames(1);
}
