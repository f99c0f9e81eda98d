/*
 * Stores a haircut as a run of binary records, one for each strand, and puts such records back
 * onto a customer's strands. Loading reads a preset from the resources, finds each strand by its
 * object's name and finishes with one reload of the merged mesh. Saving goes the other way, from
 * the holder on the SetupScene object to a file in the user's data folder. The strands must have
 * been built before either.
 */
#include "game/salon/save_hair.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/user_folders.h"
#include "engine/platform/gui.h"
#include "game/core/game_object_utils.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/hair/hair_save_data.h"
#include "game/salon/character_holder.h"

namespace salon {

namespace {
constexpr float kMaxStoredFactor = 0.96f;

void ApplyRecord(Hair& hair, const HairSaveData& record, bool flipped) {
    record.ApplyTo(hair);
    // The stored length is raised to the shortest allowed one before the strand applies its own
    // lower and upper limits.
    hair.length = std::max(hair.length, SaveHair::kShortestLength);
    hair.customLineRenderer->flipped = flipped;
    hair.ensureMinimumLength();
    hair.limitLength();
    // A stored curl of 1.0 becomes 0.96 and one of 0.5 stays. Both factors are capped before
    // updateCurlFactor runs, so the strand is not updated with the uncapped values.
    hair.curlFactor = std::min(hair.curlFactor, kMaxStoredFactor);
    hair.frizzFactor = std::min(hair.frizzFactor, kMaxStoredFactor);
    hair.updateCurlFactor();
    hair.UpdateColors();
    hair.UpdatePositions();
}
}  // namespace

void SaveHair::LoadHaircutIntoCharacterHolder(CharacterHolder* characterHolder,
                                              const std::string& haircutName) {
    if (!characterHolder) return;
    auto preset = engine::Resources::Load<engine::BytesAsset>("HairCuts/" + haircutName);
    if (!preset) {
        engine::Log::Error("could not find haircut preset: " + haircutName);
        // The strands keep the hair they have, and the mesh still receives their current arrays.
        characterHolder->ReloadData();
        return;
    }
    ApplyHaircut(characterHolder, preset->bytes, haircutName);
}

// The holder must not be null here; LoadHaircutIntoCharacterHolder checks it beforehand. The data
// carries no count, so records are read until the bytes run out.
void SaveHair::ApplyHaircut(CharacterHolder* characterHolder,
                            const std::vector<unsigned char>& data,
                            const std::string& haircutName) {
    BinaryReader reader(data);
    int applied = 0;
    while (!reader.atEnd()) {
        std::optional<HairSaveData> record = HairSaveData::ReadFromBinary(reader);
        if (!record) {
            // A torn record cannot be applied in part; what came before it stays.
            engine::Log::Error("haircut preset " + haircutName + " ends inside a record after " +
                               std::to_string(applied) + " strands");
            break;
        }
        engine::GameObject* target =
            GameObjectUtils::findChildNamed(record->name, characterHolder->character.get());
        Hair* hair = target ? target->GetComponent<Hair>() : nullptr;
        // The record has been read in full, so skipping it leaves the reader at the next one. It
        // is not counted, which keeps the alternation below regular.
        if (!hair || !hair->customLineRenderer) continue;
        // Every second applied strand is flipped: the first, third and fifth are, the second and
        // fourth are not.
        ApplyRecord(*hair, *record, applied % 2 == 0);
        ++applied;
    }
    characterHolder->ReloadData();
}

std::vector<unsigned char> SaveHair::EncodeHaircut(const CharacterHolder& characterHolder) {
    BinaryWriter writer;
    // The object's name is stored as the key by which ApplyHaircut finds the strand again, so
    // renaming hair objects in a model cuts them off from saved haircuts.
    for (const Hair* hair : characterHolder.hairs)
        HairSaveData::FromHair(*hair, hair->gameObject()->name()).WriteToBinary(writer);
    return writer.bytes();
}

std::filesystem::path SaveHair::SaveFilePath() {
    // Despite the .txt ending, the file holds the binary records.
    return engine::UserFolders::Create(engine::UserFolder::Data) / "hair.txt";
}

bool SaveHair::SaveHaircut() {
    engine::GameObject* setup = engine::GameObject::Find("SetupScene");
    CharacterHolder* holder = setup ? setup->GetComponent<CharacterHolder>() : nullptr;
    if (!holder) {
        engine::Log::Error("cannot save the haircut: no CharacterHolder on SetupScene");
        return false;
    }
    holder->ReloadData();
    std::vector<unsigned char> bytes = EncodeHaircut(*holder);
    std::string error;
    const std::filesystem::path file = SaveFilePath();
    if (!engine::WriteFileAtomically(
            file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
            &error)) {
        engine::Log::Error("cannot save the haircut to " + file.string() + ": " + error);
        return false;
    }
    engine::Log::Info("haircut saved to " + file.string());
    return true;
}

void SaveHair::OnGUI() {
    if (showSaveButton && engine::Gui::Button({10, 10, 100, 30}, "Save")) SaveHaircut();
}

void SaveHair::Reflect(engine::Archive& a) {
    a.Field("showSaveButton", showSaveButton);
}

}  // namespace salon
