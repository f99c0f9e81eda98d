/*
 * Builds strands from the tagged objects under the character, then moves them by touch and by
 * frame. SetupHair has to run first: it fills hairs and makes the vertex, colour and uv arrays
 * that the holder shares with the ribbons. The merged mesh takes its data from those arrays only
 * when an Upload method runs. During a touch HandleInput passes the finger's movement to the
 * active tool; with no pointer held, Update works off hairUpdates instead.
 */
#include "game/core/character_holder.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/finger_utils.h"
#include "game/core/game_object_utils.h"
#include "game/core/mesh_merger.h"
#include "game/core/shared_game_state.h"
#include "game/hair/hair.h"
#include "game/hair/hair_info.h"
#include "game/tools/interactive_tool.h"
#include "game/tools/tool_blowdry.h"
#include "game/tools/tool_camera.h"
#include "game/tools/tool_comb.h"
#include "game/tools/tool_curl.h"
#include "game/tools/tool_cut.h"
#include "game/tools/tool_frizz.h"
#include "game/tools/tool_grow.h"
#include "game/tools/tool_paint.h"
#include "game/tools/tool_razor.h"
#include "game/tools/tool_shampoo.h"
#include "game/tools/tool_shave.h"
#include "game/tools/tool_shower.h"
#include "game/tools/tool_sounds.h"
#include "game/tools/tool_straighten.h"
#include "game/tools/tool_towel.h"

namespace salon {

namespace {
// Turns the x scale of a tagged object into a strand width: a scale of 0.1 gives 0.13.
constexpr float kWidthFromScale = 1.3f;
constexpr int kSettleFrames = 10;

engine::Color32 Opaque(engine::Color32 c) {
    c.a = 255;
    return c;
}
}  // namespace

// Both are defined here because destroying the unique_ptr array needs the complete
// ToolImplementation type, which the header only forward-declares.
CharacterHolder::CharacterHolder() = default;
CharacterHolder::~CharacterHolder() = default;

void CharacterHolder::SetupHair() {
    AddHairsWithTag("Hair1", 1.3f, false, false);
    AddHairsWithTag("Beard1", 1.0f, true, false);
    AddHairsWithTag("Mustache", 0.5f, true, true);

    // Must precede the loop below, since it gives each ribbon its offset and the shared arrays.
    MergeStrandMeshes();
    if (character) DeactivateChildrenOfName(character.get(), "HeadHairGroup");
    for (Hair* hair : hairs) {
        hair->UpdatePositions();
        hair->customLineRenderer->index = 0;
        hair->customLineRenderer->updateCurls();
        hair->InitialCalculations();
    }
    // The merge copied this list into hairs, so it can be emptied.
    hairShafts.clear();
    ReloadData();
}

void CharacterHolder::AddHairsWithTag(const std::string& transformTag, float maxLength,
                                      bool isBeard, bool isMustache) {
    std::vector<engine::GameObject*> tagged;
    GameObjectUtils::findChildrenWithTag(transformTag, character.get(), tagged);
    for (engine::GameObject* target : tagged) {
        HairInfo fallback;
        const HairInfo* info = target->GetComponent<HairInfo>();
        if (!info) info = &fallback;  // an untagged record still gives a (black) strand
        Hair* hair = target->AddComponent<Hair>();
        // Read before the scale is reset at the end of the loop body; after that the width would
        // be 1.3 for each strand.
        float width = target->transform()->localScale().x * kWidthFromScale;
        hair->InstallInTarget(target, maxLength, width, Opaque(info->baseColor),
                              Opaque(info->tipColor), Opaque(info->centerColor1),
                              Opaque(info->centerColor2), Opaque(info->rootColor),
                              info->hairVariance, isBeard, isMustache);
        hair->isBackHair = info->isBackHair;
        hairShafts.push_back(hair);
        target->transform()->SetLocalScale(glm::vec3(1.0f));  // the scale only carried the width
    }
}

void CharacterHolder::MergeStrandMeshes() {
    auto* merger = gameObject()->AddComponent<MeshMerger>();
    // The offsets below count on the strands lying in the mesh in hairShafts order, so the list
    // must not be reordered before it is copied into hairs.
    mergedMesh_ = merger->Merge(hairShafts, gameObject()->name());
    mr = gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    if (!mr) mr = gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
    merger->ConfigureRenderer(*mr, mergedMesh_, hairShafts);

    vertices = std::make_shared<VertexArray>(mergedMesh_->vertices());
    uv = std::make_shared<UVArray>(mergedMesh_->uv());
    colors = std::make_shared<ColorArray>(mergedMesh_->colors32());
    hairs = hairShafts;
    hairCount = static_cast<int>(hairs.size());

    const int n = SharedGameState::Instance().numberOfPointsPerHair;
    for (int k = 0; k < hairCount; ++k) {
        CustomLineRenderer* ribbon = hairs[k]->customLineRenderer;
        ribbon->m_Mesh = mergedMesh_;
        // Each strand has a block of two vertices per point. With 18 points that is 36 vertices:
        // strand 0 starts at 0, strand 1 at 36, strand 2 at 72.
        ribbon->indexOffset = 2 * n * k;
        ribbon->vertices = vertices;
        ribbon->colors = colors;
        ribbon->uv = uv;
        MeshMerger::RemoveStrandRenderer(*hairs[k]->gameObject());
    }
    engine::DestroyImmediate(merger);
}

void CharacterHolder::ReloadData() {
    UploadVertices();
    UploadUV();
    UploadColors();
}

// Does nothing before SetupHair has made the mesh and the array, or after OnDestroy has dropped
// the array; the two uploads below follow the same rule.
void CharacterHolder::UploadVertices() {
    if (mergedMesh_ && vertices) mergedMesh_->SetVertices(*vertices);
}
void CharacterHolder::UploadColors() {
    if (mergedMesh_ && colors) mergedMesh_->SetColors32(*colors);
}
void CharacterHolder::UploadUV() {
    if (mergedMesh_ && uv) mergedMesh_->SetUV(*uv);
}

void CharacterHolder::Start() {
    if (ignoreAll) return;
    // The callback tests its Ref, so an event raised after the holder is gone does nothing.
    toolSubscription_ = SharedGameState::Instance().ChangedActiveTool.Subscribe(
        [self = engine::Ref<CharacterHolder>(this)](ActiveTool oldTool) {
            if (self) self->OnChangedActiveTool(oldTool);
        });
    InitilizeToolImplementations();
    for (engine::GameObject* tool : engine::GameObject::FindGameObjectsWithTag("InteractiveTools"))
        interactiveTools.emplace_back(tool);
    headCollider = engine::GameObject::Find("HeadCollider");
    if (engine::GameObject* sounds = engine::GameObject::Find("Sounds"))
        toolSounds = sounds->GetComponent<ToolSounds>();
}

void CharacterHolder::InitilizeToolImplementations() {
    auto put = [this](ActiveTool tool, std::unique_ptr<ToolImplementation> behaviour) {
        toolImplementations[tool] = std::move(behaviour);
    };
    put(kComb, std::make_unique<ToolComb>());
    put(kCut, std::make_unique<ToolCut>());
    put(kCurl, std::make_unique<ToolCurl>());
    put(kStraighten, std::make_unique<ToolStraighten>());
    put(kFrizz, std::make_unique<ToolFrizz>());
    put(kBlowDry, std::make_unique<ToolBlowdry>());
    put(kShampoo, std::make_unique<ToolShampoo>());
    put(kGrow, std::make_unique<ToolGrow>());
    put(kShave, std::make_unique<ToolShave>());
    put(kCamera, std::make_unique<ToolCamera>());
    put(kTowel, std::make_unique<ToolTowel>());
    put(kColor, std::make_unique<ToolPaint>());
    put(kShower, std::make_unique<ToolShower>());
    put(kRazor, std::make_unique<ToolRazor>());
    // Slot 0, kNoTool, stays null. The loop uses slots 1 to 14 without a null check, so a new
    // ActiveTool value needs its own put above.
    for (int i = 1; i < kToolCount; ++i) {
        toolImplementations[i]->Initialize();
        toolImplementations[i]->c = this;
    }
}

void CharacterHolder::Update() {
    // With no strands the clamp below would give index -1, so an empty holder must leave here.
    if (ignoreAll || hairCount == 0) return;
    auto& random = engine::Random::Current();
    auto randomStrand = [&]() -> Hair* {
        // value() may return exactly 1: keep the index inside the array.
        int index = static_cast<int>(random.value() * static_cast<float>(hairCount));
        return hairs[std::min(index, hairCount - 1)];
    };
    if (random.value() > 0.8f) randomStrand()->UpdateWetParticle();
    if (random.value() > 0.9f) randomStrand()->PlayShampooParticle();

    // A held pointer pauses the settling and keeps lastMousePosition for HandleInput. After
    // release the position is cleared, so the next touch does not drag from where the last one
    // ended.
    if (auto* input = engine::Input::Current(); input && input->primaryPointerHeld()) return;
    lastMousePosition.reset();
    if (hairUpdates > 0) {
        for (Hair* hair : hairs) hair->UpdateHair();
        --hairUpdates;
        UploadVertices();
    }
}

// Called each frame by TouchHandler::Update while the character has the finger. The tool gets the
// current and the previous world position: a finger going from x 1.0 to 1.2 leads to an Action
// with 1.2 and 1.0.
void CharacterHolder::HandleInput(int currentFinger) {
    dt = engine::Time::Current().smoothDeltaTime();
    auto* input = engine::Input::Current();
    if (!input) return;
    glm::vec3 position = FingerUtils::GetWorldPos(input->GetFingerPosition(currentFinger));
    if (!lastMousePosition) {
        lastMousePosition.emplace(position);  // a tool never acts on the first frame of a touch
        return;
    }
    ActiveTool tool = SharedGameState::Instance().activeTool();
    if (tool >= 1 && tool < kToolCount && toolImplementations[tool])
        toolImplementations[tool]->Action(position, lastMousePosition->p, dt);
    UploadVertices();
    UploadColors();
    UploadUV();
    lastMousePosition->p = position;
}

// Ends a touch when the finger lifts or TouchHandler passes it to another receiver.
// lastMousePosition stays as it is; Update clears it once no pointer is held.
void CharacterHolder::touchUp() {
    for (Hair* hair : hairs) hair->wasGrabbedLastFrame = false;
    for (auto& object : interactiveTools)
        if (object)
            if (auto* tool = object->GetComponent<InteractiveTool>()) tool->setInactive();
    ActiveTool tool = SharedGameState::Instance().activeTool();
    if (tool >= 1 && tool < kToolCount && toolImplementations[tool])
        toolImplementations[tool]->SetActive(false);
    if (toolSounds) toolSounds->StopAllSounds();
}

// The shared state already holds the new tool when this runs, so the one to switch off must come
// from the argument. Assigning the same tool again switches it off too.
void CharacterHolder::OnChangedActiveTool(ActiveTool oldTool) {
    if (oldTool >= 1 && oldTool < kToolCount && toolImplementations[oldTool])
        toolImplementations[oldTool]->SetActive(false);
}

// Tests current itself and goes on below a match, so each object of that name in the subtree is
// switched off, not just the first.
void CharacterHolder::DeactivateChildrenOfName(engine::GameObject* current, const std::string& name) {
    if (!current) return;
    if (current->name() == name) current->SetActive(false);
    std::vector<engine::Transform*> children = current->transform()->children();
    for (engine::Transform* child : children) DeactivateChildrenOfName(child->gameObject(), name);
}

void CharacterHolder::OnDisable() {
    // Zero means no subscription, as in an ignoreAll holder, and resetting it makes a second call
    // do nothing.
    if (toolSubscription_) {
        SharedGameState::Instance().ChangedActiveTool.Unsubscribe(toolSubscription_);
        toolSubscription_ = 0;
    }
}

void CharacterHolder::OnDestroy() {
    // Gives up only the holder's share; a ribbon still pointing to an array keeps it alive.
    vertices.reset();
    colors.reset();
    uv.reset();
    if (mr) engine::Destroy(mr);
    mr = nullptr;
}

void CharacterHolder::Reflect(engine::Archive& a) {
    a.Field("ignoreAll", ignoreAll);
    a.Field("character", character);
    a.Field("hairCount", hairCount);
    a.Field("hairUpdates", hairUpdates);
}

}  // namespace salon
