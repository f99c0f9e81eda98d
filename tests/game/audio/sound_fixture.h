#pragma once
// An engine with the null audio device (clips end with the frame clock) and a throw-away
// assets root where a test writes the silent clips it plays.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/tween/tween.h"
#include "game/audio/sound_manager.h"
#include "game/core/shared_game_state.h"
#include "support/temp_folder.h"

namespace salon::testing {

/// A silent 16-bit mono WAV file of that many seconds.
inline void WriteSilentClip(const std::filesystem::path& file, float seconds) {
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * 44100.0f);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    const std::vector<char> silence(frames * 2, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

/// Pooled one-shots of the shared player sounding a clip whose name starts with `prefix`.
inline int SharedSoundsPlaying(const std::string& prefix) {
    int playing = 0;
    for (const auto& source : SoundManager::SharedInstance().reusableAudioSources())
        playing +=
            source->isPlaying() && source->clip() && source->clip()->name().rfind(prefix, 0) == 0;
    return playing;
}

class SoundTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        std::filesystem::create_directories(root / "Sounds");
        SharedGameState::ResetForTests();
        SoundManager::ResetForTests();
        eng = std::make_unique<engine::Engine>();
        engine::Audio::Install(*eng, engine::AudioDeviceKind::Null);
        engine::Tween::Install(*eng);
        engine::Resources::SetRoot(root);
    }
    void TearDown() override {
        eng.reset();
        SoundManager::ResetForTests();
        SharedGameState::ResetForTests();
        engine::Resources::Reset();
    }

    /// A silent clip "Sounds/<name>" of that many seconds.
    void WriteClip(const std::string& name, float seconds) {
        WriteSilentClip(root / "Sounds" / (name + ".wav"), seconds);
        engine::Resources::SetRoot(root);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(kDt);
    }

    static std::string ClipOf(const engine::AudioSource* source) {
        return source && source->clip() ? source->clip()->name() : "";
    }

    engine::test::TempFolder folder;
    const std::filesystem::path root = folder.path();
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace salon::testing
