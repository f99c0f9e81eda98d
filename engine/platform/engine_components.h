#pragma once
// One call that registers every engine component type for scene files and the state dump.
// Idempotent: the app calls it at start-up, tests may call it again. It lives in platform, the
// one module allowed to see all the others.
namespace engine {

void RegisterEngineComponents();

}  // namespace engine
