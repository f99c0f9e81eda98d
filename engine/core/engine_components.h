#pragma once
// One call that registers every engine component type for scene files and the state dump.
// Idempotent: the app calls it at start-up, tests may call it again.
namespace engine {

void RegisterEngineComponents();

}  // namespace engine
