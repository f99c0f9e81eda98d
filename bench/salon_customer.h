#pragma once
// The salon as the game builds it, for benchmarks that act on the customer's hair: the scene
// "Salon" from the built assets with the modules the game runs headless (no drawing, a silent
// sound device), and the customer brought in the way the salon's set-up brings it in: the
// model under the camera holder at its own place, its strands installed and merged by a
// CharacterHolder on "SetupScene", then its haircut preset. Only the head hair is thicker:
// copies of the model's own strands beside them, each turned a little about its root and styled
// by its original's record, so every strand sits four parents deep (strand group, head,
// customer, camera holder) among the scene's other objects, as in the game. The customer keeps
// its world place (CustomerHead's moves with the camera holder), so the finger's plane z = 0
// runs through the hair, as the tools that reach in 3D need. Fingers go in through the input.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/anim/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/json_asset.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene_file.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/engine_components.h"
#include "engine/tween/tween.h"
#include "game/core/game_object_utils.h"
#include "game/core/shared_game_state.h"
#include "game/hair/binary_stream.h"
#include "game/hair/hair_save_data.h"
#include "game/salon/character_holder.h"
#include "game/salon/salon_components.h"
#include "game/salon/save_hair.h"

class SalonCustomer {
  public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    /// A fresh salon; `headStrands` at least the model's own head strands. ok() is false (with
    /// a warning in the log) when the built assets are missing.
    explicit SalonCustomer(int headStrands) : eng(Config()) {
        salon::SharedGameState::ResetForTests();
        engine::RegisterEngineComponents();
        salon::RegisterSalonComponents();
        UseBuiltAssets();
        engine::Audio::Install(eng, engine::AudioDeviceKind::Null);
        input = &engine::Input::Install(eng);
        engine::Tween::Install(eng);
        engine::AnimationModule::Install(eng);
        if (!BuildSceneWithoutItsSetUp()) return;
        holder = BringInCustomer(headStrands);
        eng.Step(kFrameTime);  // the holder's Start makes its tool behaviours
    }

    bool ok() const { return holder != nullptr; }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) eng.Step(kFrameTime);
    }

    engine::Engine eng;
    /// Fingers injected here reach the holder's HandleInput in screen pixels of 1280x720.
    engine::Input* input = nullptr;
    salon::CharacterHolder* holder = nullptr;

  private:
    using CopyNames = std::vector<std::pair<std::string, std::string>>;  // original, copy

    static engine::EngineConfig Config() {
        engine::EngineConfig config;
        config.screen.width = 1280;
        config.screen.height = 720;
        return config;
    }

    static void UseBuiltAssets() {
        const std::filesystem::path assets = engine::Application::DefaultAssetsRoot();
        // Indexing the folder takes a while; the assets stay cached from one salon to the next.
        if (engine::Resources::root() != assets) engine::Resources::SetRoot(assets);
    }

    bool BuildSceneWithoutItsSetUp() {
        auto scene = engine::Resources::Load<engine::JsonAsset>("Scenes/Salon");
        if (!scene) return false;
        nlohmann::json document = scene->json;
        // "SetupScene" keeps its place among the roots, without the set-up this class does.
        for (nlohmann::json& node : document["objects"])
            if (node.value("name", "") == "SetupScene")
                node["components"] = nlohmann::json::array();
        return engine::BuildSceneFromJson(document, eng.scenes().activeScene(), "Scenes/Salon");
    }

    salon::CharacterHolder* BringInCustomer(int headStrands) {
        const salon::SharedGameState& state = salon::SharedGameState::Instance();
        engine::GameObject* model =
            engine::Resources::Instantiate("characters/" + state.currentModel);
        engine::GameObject* cameraHolder = engine::GameObject::Find("CameraHolder");
        engine::GameObject* setup = engine::GameObject::Find("SetupScene");
        if (!model || !cameraHolder || !setup) return nullptr;
        model->transform()->SetParent(cameraHolder->transform(), true);
        const CopyNames copies = ThickenHeadHair(model, headStrands);

        auto* customerHolder = setup->AddComponent<salon::CharacterHolder>();
        customerHolder->character = model;
        customerHolder->SetupHair();
        auto preset =
            engine::Resources::Load<engine::BytesAsset>("HairCuts/" + state.currentHaircut);
        if (preset)
            salon::SaveHair::ApplyHaircut(customerHolder, WithCopies(preset->bytes, copies),
                                          state.currentHaircut);
        return customerHolder;
    }

    /// Copies of the head strands, round after round, until there are `headStrands`. Round r
    /// turns its copies 2° · ceil(r / 2) about their roots: odd rounds one way, even ones the
    /// other.
    static CopyNames ThickenHeadHair(engine::GameObject* model, int headStrands) {
        std::vector<engine::GameObject*> originals;
        salon::GameObjectUtils::findChildrenWithTag("Hair1", model, originals);
        CopyNames copies;
        if (originals.empty()) return copies;
        const int own = static_cast<int>(originals.size());
        for (int k = 0; own + k < headStrands; ++k) {
            engine::GameObject& original = *originals[k % own];
            const int round = k / own + 1;
            engine::GameObject* copy =
                engine::Instantiate(original, original.transform()->parent());
            copy->SetName(original.name() + "_copy" + std::to_string(round));
            const float side = round % 2 ? 1.0f : -1.0f;
            copy->transform()->RotateZ(side * 2.0f * static_cast<float>((round + 1) / 2));
            copies.emplace_back(original.name(), copy->name());
        }
        return copies;
    }

    /// The preset with each original's record repeated under the names of its copies.
    static std::vector<unsigned char> WithCopies(const std::vector<unsigned char>& preset,
                                                 const CopyNames& copies) {
        std::unordered_map<std::string, salon::HairSaveData> records;
        salon::BinaryReader reader(preset);
        while (std::optional<salon::HairSaveData> record =
                   salon::HairSaveData::ReadFromBinary(reader))
            records.emplace(record->name, std::move(*record));
        std::vector<unsigned char> bytes = preset;
        salon::BinaryWriter writer;
        for (const auto& [original, copy] : copies) {
            auto found = records.find(original);
            if (found == records.end()) continue;
            salon::HairSaveData record = found->second;
            record.name = copy;
            record.WriteToBinary(writer);
        }
        bytes.insert(bytes.end(), writer.bytes().begin(), writer.bytes().end());
        return bytes;
    }
};
