// The generated sound clips as the game loads them: every clip of assetgen's table is there,
// audible and at its level, one-shots start at once, loops join their end to their start
// without a click, the salon's loop sources leave the level to the clips, and every
// customer has a voice of their own for each animation that asks for one.
#include "tools/assetgen/sound_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"

namespace salon::testing {
namespace {

using assetgen::kSoundClips;
using assetgen::kSoundPeak;

constexpr float kQuietestRms = 0.02f;  // about -34 dB below full scale
// 5 ms of digital silence is the most a one-shot may wait before it sounds.
constexpr int kLongestSilentStart = engine::AudioClip::kFrequency / 200;
// A click is a jump that stands out from how the clip moves anyway: bright noise moves a lot
// from one sample to the next, a low hum hardly at all.
constexpr float kSeamJumpInOwnSteps = 4.0f;

class SoundClipsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine::Resources::SetRoot(STRAND_ASSETS_DIR);
        engine::RegisterAudioLoaders();
    }
    static void TearDownTestSuite() { engine::Resources::Reset(); }

    // The left channel, as the mixer plays it.
    static std::vector<float> Load(std::string_view path) {
        const auto clip = engine::Resources::Load<engine::AudioClip>(path);
        std::vector<float> left;
        if (!clip) return left;
        for (std::size_t i = 0; i < clip->data().size(); i += engine::AudioClip::kChannels)
            left.push_back(clip->data()[i]);
        return left;
    }
};

float Rms(const std::vector<float>& values) {
    double sum = 0.0;
    for (float v : values) sum += static_cast<double>(v) * v;
    return values.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / values.size()));
}

int LeadingSilence(const std::vector<float>& s) {
    const auto first = std::find_if(s.begin(), s.end(), [](float v) { return v != 0.0f; });
    return static_cast<int>(first - s.begin());
}

int LongestSilence(const std::vector<float>& s) {
    int longest = 0, run = 0;
    for (float v : s) longest = std::max(longest, run = v == 0.0f ? run + 1 : 0);
    return longest;
}

// Sample-to-sample steps, and the changes of those steps, of a clip read as circular: the
// last step is the one across the seam (last sample to first), the last two bends are the
// slope changes on either side of it.
struct Movement {
    std::vector<float> steps, bends;
};

Movement CircularMovement(const std::vector<float>& s) {
    const std::size_t n = s.size();
    Movement m;
    for (std::size_t i = 1; i <= n; ++i) m.steps.push_back(s[i % n] - s[i - 1]);
    for (std::size_t i = 1; i <= n; ++i) m.bends.push_back(m.steps[i % n] - m.steps[i - 1]);
    return m;
}

TEST_F(SoundClipsTest, EveryClipIsAudibleAtItsLevelAndEveryLoopJoinsWithoutAClick) {
    for (const assetgen::SoundClip& clip : kSoundClips) {
        SCOPED_TRACE(std::string(clip.path));
        const std::vector<float> s = Load(clip.path);
        ASSERT_GT(s.size(), engine::AudioClip::kFrequency / 20u) << "missing, or under 50 ms";
        float peak = 0.0f;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_NEAR(peak, kSoundPeak * clip.level, 0.005f);
        EXPECT_GT(Rms(s), kQuietestRms * clip.level);
        if (!clip.loop) {
            EXPECT_LE(LeadingSilence(s), kLongestSilentStart);
            continue;
        }
        EXPECT_LE(LongestSilence(s), kLongestSilentStart) << "a loop never drops out";
        const Movement m = CircularMovement(s);
        EXPECT_LE(std::abs(m.steps.back()), kSeamJumpInOwnSteps * Rms(m.steps)) << "value";
        for (std::size_t side = m.bends.size() - 2; side < m.bends.size(); ++side)
            EXPECT_LE(std::abs(m.bends[side]), kSeamJumpInOwnSteps * Rms(m.bends)) << "slope";
    }
}

TEST_F(SoundClipsTest, ListsEveryClipTheGameAsksFor) {
    // By the names the tools, the customer, the decorations, the photo booth, the buttons
    // and the start screen play them, below "Sounds/".
    std::istringstream played(
        "comb_action_01 comb_action_02 comb_action_03 scissors_action razor_action_1 "
        "razor_action_2 razor_action_3 razor_action_4 towel_action_1 towel_action_2 "
        "towel_action_3 shampoo_action1 shampoo_action2 shampoo_action3 shampoo_bubble_01 "
        "shampoo_bubble_02 shampoo_bubble_03 shampoo_bubble_04 shampoo_bubble_05 shave_action2 "
        "comb_select curl_select straightener_select spray_select shower_select "
        "scissors_select hairdry_select grow_select frizz_select shave_select shampoo_select "
        "towel_select razor_select customer_enters shower_action3_2 camera_action "
        "photobooth_background_action ui_button_pressed ui_startbutton_pressed "
        "accessories/deco_take_1 accessories/deco_take_2 accessories/deco_take_3 "
        "accessories/deco_drop_1 accessories/deco_drop_2 accessories/deco_drop_3 qv4_jingle "
        "qv4_drumloop");
    for (std::string name; played >> name;)
        EXPECT_TRUE(assetgen::FindSoundClip(std::string("Sounds/") + name)) << name;
}

TEST_F(SoundClipsTest, SalonLoopSourcesPlayListedLoopsAtFullVolume) {
    const nlohmann::json scene = ReadAssetJson("Scenes/Salon.json");
    ASSERT_TRUE(scene.is_object());
    int sources = 0;
    for (const nlohmann::json& root : scene["objects"]) {
        if (root.value("name", "") != "Sounds") continue;
        for (const nlohmann::json& child : root["children"]) {
            const nlohmann::json& fields = (*FindComponent(child, "AudioSource"))["fields"];
            const std::string clip = fields["clip"];
            const assetgen::SoundClip* listed = assetgen::FindSoundClip(clip);
            ASSERT_TRUE(listed) << clip;
            EXPECT_TRUE(listed->loop && fields.value("loop", false)) << clip;
            EXPECT_EQ(fields.value("volume", 0.0), 1.0)
                << clip << ": a fade sets the volume back to 1, so the level is the clip's";
            ++sources;
        }
    }
    EXPECT_GT(sources, 0);
}

// The fundamental of a steady voiced stretch, by autocorrelation between 100 and 600 Hz.
float PitchOf(const std::vector<float>& s) {
    constexpr int kRate = engine::AudioClip::kFrequency;
    const std::size_t window = 4096, start = s.size() / 2 - window / 2;
    int bestLag = 0;
    double best = 0.0;
    for (int lag = kRate / 600; lag <= kRate / 100; ++lag) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i) sum += s[i] * s[i + lag];
        if (sum > best) best = sum, bestLag = lag;
    }
    return bestLag > 0 ? static_cast<float>(kRate) / bestLag : 0.0f;
}

TEST_F(SoundClipsTest, EveryCustomerVoicesEachAnimationInTheirOwnVoice) {
    const char* const voiced[] = {"enter",        "blink",       "reaction1",       "razor_start",
                                  "shower_start", "style_start", "face_spray_start"};
    std::vector<float> pitches;
    for (const char* customer : {"Anton", "Bruno", "Mia", "Zuri", "Rosa", "Kenji", "Otto", "Leo"}) {
        SCOPED_TRACE(customer);
        const nlohmann::json set =
            ReadAssetJson(std::string("Characters/") + customer + "_Sounds.json");
        const nlohmann::json* sounds = FindComponent(set["root"], "CharacterSounds");
        ASSERT_TRUE(sounds);
        std::set<std::string> animations;
        for (const nlohmann::json& entry : (*sounds)["fields"]["soundInformation"]) {
            animations.insert(entry["animationName"].get<std::string>());
            const std::string clip =
                "Sounds/character_sounds/" + entry["soundName"].get<std::string>();
            EXPECT_TRUE(assetgen::FindSoundClip(clip)) << clip;
        }
        for (const char* animation : voiced) EXPECT_TRUE(animations.count(animation)) << animation;
        // Resource paths take any letter case.
        const std::string hum = "Sounds/character_sounds/" + std::string(customer) + "_mm";
        const std::vector<float> s = Load(hum);
        ASSERT_GT(s.size(), 8192u) << hum;
        pitches.push_back(PitchOf(s));
    }
    for (std::size_t a = 0; a < pitches.size(); ++a)
        for (std::size_t b = a + 1; b < pitches.size(); ++b)
            EXPECT_GT(std::abs(pitches[a] - pitches[b]), 0.1f * std::min(pitches[a], pitches[b]))
                << pitches[a] << " Hz and " << pitches[b] << " Hz";
}

}  // namespace
}  // namespace salon::testing
