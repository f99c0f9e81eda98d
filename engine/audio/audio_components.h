#pragma once
// Registers AudioSource for scene files and the state dump, and the .wav / .ogg clip loaders
// (called from RegisterEngineComponents).
namespace engine {

void RegisterAudioComponents();

}  // namespace engine
