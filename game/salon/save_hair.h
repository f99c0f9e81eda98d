#pragma once
// Haircut presets: applies a stored haircut to a character holder's strands, and (a
// development aid) writes the salon customer's current hair to "/hair.txt" in the persistent
// data folder in the same format.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace salon {

class CharacterHolder;

class SaveHair : public engine::Component {
  public:
    /// Shortest length a preset gives a strand, the razor's shortest trim. A stored byte of 0
    /// (a length under 0.01, or 2.56 wrapped) would leave the strand no curve to draw.
    static constexpr float kShortestLength = 0.07f;

    /// Shows the "Save" button; off unless a developer switches it on.
    bool showSaveButton = false;

    /// Applies the preset "HairCuts/" + haircutName, record by record. A missing preset, or
    /// data that end inside a record, apply the whole records before it and log an error
    /// naming the preset; strands that no applied record names keep their installed look.
    /// Stored lengths below kShortestLength apply as kShortestLength. The merged mesh is
    /// handed the arrays in every case.
    static void LoadHaircutIntoCharacterHolder(CharacterHolder* characterHolder,
                                               const std::string& haircutName);
    /// Applies preset data already read; `haircutName` only names it in the log.
    static void ApplyHaircut(CharacterHolder* characterHolder,
                             const std::vector<unsigned char>& data,
                             const std::string& haircutName);
    /// The salon holder's strands as preset data, in `hairs` order.
    static std::vector<unsigned char> EncodeHaircut(const CharacterHolder& characterHolder);
    /// Writes the hair of the holder on "SetupScene" to SaveFilePath(), replacing the file
    /// atomically. Returns false (and logs why) when there is no holder or the write fails.
    static bool SaveHaircut();
    static std::filesystem::path SaveFilePath();

    ENGINE_COMPONENT_NAME(SaveHair)
    void Reflect(engine::Archive& archive) override;

  protected:
    void OnGUI() override;
};

}  // namespace salon
