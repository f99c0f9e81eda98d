// Every customer can be seated from the command line: the salon loads the model with a full
// head of strands, styled by its own preset, and its voice set speaks in its own clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "engine/platform/command_line.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/character_sounds.h"
#include "game/core/customer_choice.h"
#include "game/core/game_object_utils.h"
#include "game/hair/binary_stream.h"
#include "game/hair/hair_cutoff_batch.h"
#include "game/hair/hair_save_data.h"
#include "salon_session.h"

using namespace salon;

namespace {

// The model is compared with the seated character's name, and the haircut also names the preset
// under "HairCuts/".
struct CustomerCase {
    const char* argument;  // as typed after --customer
    const char* model;
    const char* haircut;
};

class SalonCustomerTest : public e2e::SalonSession,
                          public ::testing::WithParamInterface<CustomerCase> {
  protected:
    // The choice has to be in place before the salon loads, since that is when the customer is
    // seated. It goes through the real command-line parser, so the option's spelling is tested
    // too.
    void BeforeSalonLoads() override {
        std::string error;
        const auto options = engine::CommandLine::Parse({"--customer", GetParam().argument}, error);
        ASSERT_TRUE(options) << error;
        ASSERT_TRUE(ChooseCustomer(options->customer));
    }

    // Strands are keyed by object name; if two shared a name, the later one would replace the
    // earlier and the map would be smaller than the holder's list.
    std::map<std::string, Hair*> StrandsByName() const {
        std::map<std::string, Hair*> strands;
        for (Hair* hair : holder->hairs) strands[hair->gameObject()->name()] = hair;
        return strands;
    }
};

TEST_P(SalonCustomerTest, SeatsTheCustomerWithAFullHeadOfHair) {
    EXPECT_EQ(holder->character->name(), GetParam().model);
    EXPECT_EQ(SharedGameState::Instance().currentHaircut, GetParam().haircut);
    int head = 0;
    // Beard strands are left out, so a bearded customer cannot reach the minimum of 200 with them.
    for (Hair* hair : holder->hairs) head += !hair->isBeard;
    EXPECT_GE(head, 200);
    EXPECT_LE(head, 400);
}

// Walks the preset's binary records to the end and compares each with the strand of the same name.
TEST_P(SalonCustomerTest, StylesEveryStrandByTheCustomersOwnPreset) {
    const auto preset =
        engine::Resources::Load<engine::BytesAsset>(std::string("HairCuts/") + GetParam().haircut);
    ASSERT_NE(preset, nullptr);
    const std::map<std::string, Hair*> strands = StrandsByName();
    BinaryReader reader(preset->bytes);
    int records = 0;
    while (!reader.atEnd()) {
        const std::optional<HairSaveData> record = HairSaveData::ReadFromBinary(reader);
        // A record that cannot be read ends the test here, before its fields are used.
        ASSERT_TRUE(record);
        const auto found = strands.find(record->name);
        ASSERT_NE(found, strands.end()) << record->name;
        const Hair& hair = *found->second;
        // Curl is expected to be capped at 0.96: a record of 1.0 must give 0.96, while 0.5 stays
        // 0.5. Length has no such cap.
        EXPECT_NEAR(hair.curlFactor, std::min(record->curlFactor, 0.96f), 1e-4f) << record->name;
        EXPECT_NEAR(hair.length, record->length, 1e-4f) << record->name;
        EXPECT_EQ(hair.baseColor, record->baseColor) << record->name;
        ++records;
    }
    // Each record has already found its strand, so equal counts mean that no strand was left
    // without one, as long as no name is repeated in the preset.
    EXPECT_EQ(records, static_cast<int>(strands.size()));
}

// Cut locks are drawn no deeper than the hair in front of the face: in front of the body and
// the chair, whatever the customer's build.
TEST_P(SalonCustomerTest, CutPiecesFallInFrontOfTheBodyAndChair) {
    const HairCutoffBatch* cutoffs = HairCutoffBatch::InScene();
    for (engine::GameObject* behind :
         {GameObjectUtils::findChildNamed("body", holder->character.get()),
          engine::GameObject::Find("SalonChair")}) {
        ASSERT_NE(behind, nullptr);
        const auto* renderer = behind->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << behind->name();
        // A larger z is nearer the viewer, so the cut pieces must lie beyond the foremost point of
        // the object's bounds; an equal depth fails.
        EXPECT_GT(cutoffs->frontDepth, renderer->bounds().max().z) << behind->name();
    }
    EXPECT_GT(cutoffs->headRadii.x, 0.0f);
    EXPECT_GT(cutoffs->headRadii.y, 0.0f);
}

// The set the character animation loads for the seated customer.
TEST_P(SalonCustomerTest, SpeaksInClipsOfItsOwn) {
    // The name comes from the shared state rather than from the test case, so this also depends on
    // the choice having set the current character.
    const std::string setName =
        "Characters/" + SharedGameState::Instance().currentCharacterName + "_Sounds";
    engine::GameObject* set = engine::Resources::Instantiate(setName);
    auto* voice = set ? set->GetComponent<CharacterSounds>() : nullptr;
    ASSERT_NE(voice, nullptr) << setName;
    ASSERT_FALSE(voice->soundInformation.empty());
    std::string prefix = GetParam().model;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF. "Mia" becomes "mia" here and the prefix "mia_" below.
    for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    prefix += "_";
    for (const CharacterSoundInfo& line : voice->soundInformation) {
        EXPECT_TRUE(line.soundName.starts_with(prefix)) << line.soundName;
        // A line with the right prefix is not enough: its clip must also load from the sound
        // folder.
        EXPECT_NE(engine::Resources::LoadIfExists<engine::AudioClip>(CharacterSounds::kSoundFolder +
                                                                     line.soundName),
                  nullptr)
            << line.soundName;
    }
}

// "kenji" and "LEO" are typed in a different case from their models, so these two also check that
// the option ignores case.
INSTANTIATE_TEST_SUITE_P(
    Customers, SalonCustomerTest,
    ::testing::Values(CustomerCase{"Anton", "Anton", "anton1"},
                      CustomerCase{"Bruno", "Bruno", "bruno1"}, CustomerCase{"Mia", "Mia", "mia1"},
                      CustomerCase{"Zuri", "Zuri", "zuri1"}, CustomerCase{"Rosa", "Rosa", "rosa1"},
                      CustomerCase{"kenji", "Kenji", "kenji1"},
                      CustomerCase{"Otto", "Otto", "otto1"}, CustomerCase{"LEO", "Leo", "leo1"}),
    [](const auto& info) { return std::string(info.param.model); });

}  // namespace
