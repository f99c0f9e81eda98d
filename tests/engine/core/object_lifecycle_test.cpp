#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

using namespace engine;

namespace {
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* what) {
        if (log) log->push_back(what);
    }
};
}  // namespace

TEST(ObjectLifecycle, WeakHandleReadsNullAfterDestroyAtEndOfUpdate) {
    Engine eng;
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Destroy(go);
    EXPECT_TRUE(ref);
    eng.Step(0.016f);
    EXPECT_FALSE(ref);
}
