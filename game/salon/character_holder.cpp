/*
 * Builds a customer's hair and runs it frame by frame. SetupHair turns tagged objects into
 * strands, merges their ribbons into one mesh and points each ribbon at the same vertex, colour
 * and texture-coordinate arrays. In a frame, HandleInput passes the finger's movement to the
 * active tool, Update lets the strands settle when no finger is down, and LateUpdate sends the
 * changed arrays to the mesh. A strand is located in the arrays by its index at the merge, so that
 * numbering has to stay fixed.
 */
#include "game/salon/character_holder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/characters/character_animation.h"
#include "game/core/finger_utils.h"
#include "game/core/game_object_utils.h"
#include "game/core/shared_game_state.h"
#include "game/hair/hair.h"
#include "game/hair/hair_cutoff_batch.h"
#include "game/hair/hair_info.h"
#include "game/hair/mesh_merger.h"
#include "game/tools/interactive_tool.h"
#include "game/tools/tool_implementation.h"
#include "game/tools/tool_sounds.h"
#include "game/tools/tool_table.h"

namespace salon {

static_assert(SharedGameState::numberOfPointsPerHair == kPointsPerHair,
              "the shared state tells the strands' point count as the hair has it");

namespace {
// Two vertices for each ribbon point. Strand k owns the entries from kSliceVertices * k up to the
// start of the next slice: with 10 points a slice would hold 20 vertices and strand 3 would begin
// at 60.
constexpr int kSliceVertices = 2 * kPointsPerHair;

// Sets alpha to 255 and leaves red, green and blue alone, so a lower alpha stored in HairInfo does
// not reach the strand.
engine::Color32 Opaque(engine::Color32 c) {
    c.a = 255;
    return c;
}
}  // namespace

CharacterHolder::CharacterHolder() = default;
CharacterHolder::~CharacterHolder() = default;

// The order matters: the strands are installed first, then merged, and only then positioned,
// because the ribbons receive the shared arrays in MergeStrands. Without a character nothing is
// built.
void CharacterHolder::SetupHair() {
    if (!character) return;
    // Head hair gets the largest length limit, 1.3, and a moustache the smallest, 0.5. A moustache
    // sets the beard flag as well as its own.
    AddHairsWithTag("Hair1", 1.3f, false, false);
    AddHairsWithTag("Beard1", 1.0f, true, false);
    AddHairsWithTag("Mustache", 0.5f, true, true);

    MergeStrands();

    DeactivateChildrenOfName(character.get(), "HeadHairGroup");
    for (Hair* hair : hairs) {
        hair->UpdatePositions();
        hair->customLineRenderer->index = 0;
        hair->customLineRenderer->updateCurls();
        hair->InitialCalculations();
    }
    // Sends the result of the set-up in one go and clears the change marks, so the next LateUpdate
    // does not send the same data again.
    ReloadData();
}

// Appends to hairShafts in the order the objects are found, and that order becomes the strand
// index in the merged mesh. An object without HairInfo is logged and skipped, so it takes up no
// slice.
void CharacterHolder::AddHairsWithTag(const std::string& transformTag, float maxLength,
                                      bool isBeard, bool isMustache) {
    std::vector<engine::GameObject*> tagged;
    GameObjectUtils::findChildrenWithTag(transformTag, character.get(), tagged);
    for (engine::GameObject* go : tagged) {
        const HairInfo* info = go->GetComponent<HairInfo>();
        if (!info) {
            engine::Log::Warning("hair object without HairInfo: " + go->name());
            continue;
        }
        engine::Transform* t = go->transform();
        auto* hair = go->AddComponent<Hair>();
        // The ribbon width is the object's x scale times 1.3, so a scale of 0.5 gives 0.65. It has
        // to be read here, before the scale is reset to 1.
        hair->InstallInTarget(go, maxLength, t->localScale().x * 1.3f, Opaque(info->baseColor),
                              Opaque(info->tipColor), Opaque(info->centerColor1),
                              Opaque(info->centerColor2), Opaque(info->rootColor),
                              info->hairVariance, isBeard, isMustache);
        hair->isBackHair = info->isBackHair;
        hairShafts.push_back(hair);
        // The scale only carried the ribbon's width.
        t->SetLocalScale(glm::vec3(1.0f));
    }
}

// Replaces the strands' separate meshes by one. Afterwards each ribbon writes into its own slice
// of the shared arrays, and the holder alone passes them to the mesh.
void CharacterHolder::MergeStrands() {
    auto* merger = gameObject()->AddComponent<MeshMerger>();
    mergedMesh = merger->Merge(hairShafts, gameObject()->name());
    // Has to run while the strands still have their own renderers, because the material is taken
    // from the first of them; the loop below removes them.
    AddMergedRenderer();
    engine::DestroyImmediate(merger);

    // These are working copies of the mesh data. Writing to them changes nothing on screen until
    // SetVertices, SetUV or SetColors32 is called.
    vertices = std::make_shared<VertexArray>(mergedMesh->vertices());
    uv = std::make_shared<UVArray>(mergedMesh->uv());
    colors = std::make_shared<ColorArray>(mergedMesh->colors32());
    hairs = StrandList(hairShafts);
    hairCount = static_cast<int>(hairShafts.size());

    for (int k = 0; k < hairCount; ++k) {
        Hair* hair = hairShafts[k];
        CustomLineRenderer* ribbon = hair->customLineRenderer.get();
        ribbon->m_Mesh = mergedMesh;
        // Relies on the merge laying the strands down in hairShafts order. A different order would
        // make a ribbon write over another strand's slice.
        ribbon->indexOffset = kSliceVertices * k;
        ribbon->vertices = vertices;
        ribbon->colors = colors;
        ribbon->uv = uv;
        // The strand is drawn by the merged mesh from now on.
        if (auto* own = hair->GetComponent<engine::MeshRenderer>()) {
            // Switched off as well as destroyed, so the strand is not drawn twice should the
            // destruction take effect later.
            own->SetEnabled(false);
            engine::Destroy(own);
        }
        if (auto* filter = hair->GetComponent<engine::MeshFilter>()) engine::Destroy(filter);
    }
    hairShafts.clear();
}

// Prefers the first strand's material and falls back to the one shared by all ribbons. If neither
// exists, the renderer's material is left as it is.
void CharacterHolder::AddMergedRenderer() {
    std::shared_ptr<engine::Material> material = CustomLineRenderer::mat;
    if (!hairShafts.empty())
        if (auto* first = hairShafts.front()->GetComponent<engine::MeshRenderer>())
            if (first->sharedMaterial()) material = first->sharedMaterial();
    engine::SkinnedMeshRenderer* renderer =
        gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->sharedMesh = mergedMesh;
    // The renderer may have been on the object already, so old bones are dropped. The new ones
    // follow hairShafts order, the same order as the slices.
    renderer->bones.clear();
    for (Hair* hair : hairShafts) renderer->bones.emplace_back(hair->transform());
    renderer->rootBone = character->transform();
    if (material) renderer->SetSharedMaterial(material);
    mr = renderer;
}

void CharacterHolder::DeactivateChildrenOfName(engine::GameObject* current,
                                               const std::string& name) {
    if (!current) return;
    if (current->name() == name) current->SetActive(false);
    for (engine::Transform* child : current->transform()->children())
        DeactivateChildrenOfName(child->gameObject(), name);
}

// Slot 0 is passed over and other slots may be empty, which is why callers test both the range and
// the pointer. The context c is set after Initialize, so a behaviour cannot rely on it inside
// Initialize.
void CharacterHolder::InitilizeToolImplementations() {
    toolImplementations = MakeToolImplementations();
    for (int tool = 1; tool < kToolCount; ++tool) {
        ToolImplementation* behaviour = toolImplementations[tool].get();
        if (!behaviour) continue;
        behaviour->Initialize();
        behaviour->c = this;
    }
}

void CharacterHolder::ReloadData() {
    if (!mergedMesh) return;
    mergedMesh->SetVertices(*vertices);
    mergedMesh->SetUV(*uv);
    mergedMesh->SetColors32(*colors);
    ForgetChanges();
}

// The returned flags are dropped: taking them is what resets them.
void CharacterHolder::ForgetChanges() {
    _changedArrays = 0;
    for (Hair* hair : hairs) hair->customLineRenderer->TakeChangedArrays();
}

// Joins the flags of the holder and its strands, so an array is sent at most once a frame however
// many strands wrote to it, and in full even if only one did. The flags are used up even when
// there is no mesh.
void CharacterHolder::CommitChangedArrays() {
    std::uint32_t changed = _changedArrays;
    _changedArrays = 0;
    for (Hair* hair : hairs) changed |= hair->customLineRenderer->TakeChangedArrays();
    if (!mergedMesh) return;
    if (changed & engine::Mesh::kPositions) mergedMesh->SetVertices(*vertices);
    if (changed & engine::Mesh::kColors) mergedMesh->SetColors32(*colors);
    if (changed & engine::Mesh::kUV) mergedMesh->SetUV(*uv);
}

// A gone strand's index still finds its slice, because slices are not moved when a strand
// disappears. A slice that would reach past the end of the array is skipped. The holder sets the
// flag itself, as no ribbon is left to report the change.
void CharacterHolder::CollapseGoneStrands() {
    for (std::size_t k : hairs.TakeGone()) {
        const std::size_t first = kSliceVertices * k;
        if (!vertices || first + kSliceVertices > vertices->size()) continue;
        std::fill_n(vertices->begin() + first, kSliceVertices, glm::vec3(0.0f));
        _changedArrays |= engine::Mesh::kPositions;
    }
}

// A holder with ignoreAll gets no tools, listener or colliders, which is why the per-frame methods
// test the same flag.
void CharacterHolder::Start() {
    if (ignoreAll) return;
    // Heard while the holder is enabled, again after a re-enable, never after it is gone.
    Listen(SharedGameState::Instance().ChangedActiveTool,
           [this](ActiveTool oldTool) { OnChangedActiveTool(oldTool); });
    InitilizeToolImplementations();
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("InteractiveTools"))
        interactiveTools.emplace_back(go);
    headCollider = engine::GameObject::Find("HeadCollider");
    if (character) characterAnimation = character->AddComponent<CharacterAnimation>();
    // Made now, not at the first cut: a component added mid-frame draws from the next frame.
    HairCutoffBatch* cutoffs = HairCutoffBatch::InScene();
    // Works from the strands present now, so SetupHair has to have run before this point for the
    // depth to come from real hair.
    cutoffs->frontDepth = FrontHairDepth();
    if (const auto* head =
            headCollider ? headCollider->GetComponent<engine::Collider>() : nullptr) {
        cutoffs->headCentre = glm::vec2(head->bounds().center);
        cutoffs->headRadii = glm::vec2(head->bounds().extents);
    }
    if (engine::GameObject* sounds = engine::GameObject::Find("Sounds"))
        toolSounds = sounds->GetComponent<ToolSounds>();
}

// Takes the smallest world z among strands not marked as back hair: 0.3 and -0.1 give -0.1. If
// there are none, the starting value of plus infinity is turned into minus infinity.
float CharacterHolder::FrontHairDepth() const {
    float depth = std::numeric_limits<float>::infinity();
    for (Hair* hair : hairs)
        if (!hair->isBackHair) depth = std::min(depth, hair->transform()->position().z);
    return std::isinf(depth) ? -depth : depth;  // no hair in front: no depth to keep to
}

// Scales the draw to an index: with 50 strands, 0.5 gives 25, while 1.0 gives 50 and is cut back
// to 49.
Hair* CharacterHolder::StrandAt(float s) const {
    // The strands built, whatever hairCount says.
    const auto count = static_cast<int>(hairs.size());
    const int index = std::min(static_cast<int>(s * static_cast<float>(count)), count - 1);
    return hairs[std::max(index, 0)];
}

void CharacterHolder::Update() {
    if (ignoreAll) return;
    if (hairCount > 0) {
        auto& random = engine::Random::Current();
        // For evenly spread draws this passes in about one frame in five, and the shampoo test
        // below in about one in ten. A second draw picks the strand, which may be gone and is
        // therefore checked.
        if (random.value() > 0.8f)
            if (Hair* hair = StrandAt(random.value())) hair->UpdateWetParticle();
        if (random.value() > 0.9f)
            if (Hair* hair = StrandAt(random.value())) hair->PlayShampooParticle();
    }

    // Any finger counts: a later finger may have taken the touch over from the first.
    engine::Input* input = engine::Input::Current();
    // Settling waits while a finger is down. Once none is left, the stored position is cleared, so
    // the next touch starts afresh and no tool sees a jump from the old place.
    if (input && input->fingerCount() > 0) return;
    lastMousePosition.reset();
    // Counts down the settling frames: a value of 3 gives three passes, one in each of the next
    // three frames without a finger. The spaces are refreshed first because LateUpdate forgot them
    // at the end of the last frame.
    if (hairUpdates > 0) {
        hairs.RefreshSpaces();
        for (Hair* hair : hairs) hair->UpdateHair();
        --hairUpdates;
    }
}

void CharacterHolder::LateUpdate() {
    if (ignoreAll) return;
    // Comes before the commit, since it marks the positions as changed. The other way round, a
    // gone strand's slice would stay in the mesh for another frame.
    CollapseGoneStrands();
    CommitChangedArrays();
    // The customer may move before the next frame's passes (its clips pose it after Update).
    hairs.ForgetSpaces();
}

void CharacterHolder::OnDisable() {
    hairs.ForgetSpaces();
}

void CharacterHolder::HandleInput(int currentFinger) {
    dt = engine::Time::Current().smoothDeltaTime();
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    glm::vec3 position = FingerUtils::GetWorldPos(input->GetFingerPosition(currentFinger));
    const ActiveTool tool = SharedGameState::Instance().activeTool();
    // A tool never acts on the first frame of a touch: a tap only records where it was.
    if (!lastMousePosition) {
        lastMousePosition.emplace(position);
        if (tool == kNoTool) TouchWithoutTool(input->GetFingerPosition(currentFinger));
        return;
    }
    // Keeps the array index in range and skips empty slots. The position is stored below in either
    // case, so a tool chosen during a touch starts from the latest point and not from where the
    // finger came down.
    if (tool >= 1 && tool < kToolCount && toolImplementations[tool]) {
        hairs.RefreshSpaces();
        toolImplementations[tool]->Action(position, lastMousePosition->p, dt);
    }
    lastMousePosition->p = position;
}

void CharacterHolder::TouchWithoutTool(glm::vec2 screenPosition) {
    if (characterAnimation && FingerUtils::tryPickObject(headCollider.get(), screenPosition))
        characterAnimation->PlayTouchAnimation();
}

// Clears the grab mark on the strands, so that the next touch does not count as a continued grab.
// An interactive tool's object may have been destroyed since Start collected it, hence the check.
// The stored finger position is cleared in Update, not here.
void CharacterHolder::touchUp() {
    for (Hair* hair : hairs) hair->wasGrabbedLastFrame = false;
    for (const auto& object : interactiveTools)
        if (object)
            if (auto* tool = object->GetComponent<InteractiveTool>()) tool->setInactive();
    const ActiveTool tool = SharedGameState::Instance().activeTool();
    if (tool >= 1 && tool < kToolCount && toolImplementations[tool])
        toolImplementations[tool]->SetActive(false);
    if (toolSounds) toolSounds->StopAllSounds();
}

// Only switches the previous tool off. The new one is reached through HandleInput, which asks the
// shared state for the active tool on each call.
void CharacterHolder::OnChangedActiveTool(ActiveTool oldTool) {
    if (oldTool >= 1 && oldTool < kToolCount && toolImplementations[oldTool])
        toolImplementations[oldTool]->SetActive(false);
}

// The renderer was put on the holder's object to draw the merged mesh, so it goes too. The resets
// give up only the holder's share: a ribbon that still holds these pointers keeps the data alive.
void CharacterHolder::OnDestroy() {
    if (mr) engine::Destroy(mr.get());
    vertices.reset();
    colors.reset();
    uv.reset();
    mergedMesh.reset();
}

void CharacterHolder::Reflect(engine::Archive& a) {
    a.Field("ignoreAll", ignoreAll);
    a.Field("character", character);
    // Run-time state: shown in dumps, never taken from a file (a count of strands the file
    // claims would be strands that were never built).
    if (a.isReading()) return;
    a.Field("hairCount", hairCount);
    a.Field("hairUpdates", hairUpdates);
}

}  // namespace salon
