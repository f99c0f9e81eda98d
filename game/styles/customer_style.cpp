/*
 * Takes a customer's look off her and puts it back. Capture encodes the strands through SaveHair
 * and gathers per-strand state and worn decorations; Apply finds strands and decoration parents
 * again by object name, so those names link a saved style to a model. Apply works in a fixed
 * order: haircut, strand state, decorations, then ReloadData on the holder. Dress lays a preset
 * down first and a stored style over it.
 */
#include "game/styles/customer_style.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "game/accessories/accessories.h"
#include "game/accessories/accessory.h"
#include "game/accessories/accessory_holder.h"
#include "game/accessories/hat.h"
#include "game/core/game_object_utils.h"
#include "game/hair/hair.h"
#include "game/salon/character_holder.h"
#include "game/salon/save_hair.h"
#include "game/styles/style_store.h"

namespace salon {

namespace {

using StrandsByName = std::unordered_map<std::string, Hair*>;

// Strands without a ribbon are left out, which is why ApplyStrand can use the ribbon unchecked.
// When two strands share a name, emplace keeps the first.
StrandsByName NameStrands(const CharacterHolder& holder) {
    StrandsByName strands;
    for (Hair* hair : holder.hairs)
        if (hair->customLineRenderer) strands.emplace(hair->gameObject()->name(), hair);
    return strands;
}

// The width is kept as a ratio to baseWidth: a ribbon 0.75 wide on a base of 0.5 is saved as 1.5,
// and ApplyStrand multiplies it back to 0.75. A base of zero would divide by zero, so it saves 1.
// Without a ribbon the last three fields keep their defaults.
SavedStrand CaptureStrand(const Hair& hair) {
    const CustomLineRenderer* ribbon = hair.customLineRenderer.get();
    SavedStrand s;
    s.name = hair.gameObject()->name();
    s.wetFactor = hair.wetFactor;
    s.shaveFactor = hair.shaveFactor;
    if (ribbon) {
        s.widthScale = hair.baseWidth > 0.0f ? ribbon->width / hair.baseWidth : 1.0f;
        s.flipped = ribbon->flipped;
        s.invisible = ribbon->isInvisible;
    }
    return s;
}

// Expects a strand from NameStrands, which has a ribbon. The three updates come last, once the
// factors and the ribbon fields all hold their saved values.
void ApplyStrand(Hair& hair, const SavedStrand& s) {
    CustomLineRenderer* ribbon = hair.customLineRenderer.get();
    hair.wetFactor = s.wetFactor;
    hair.shaveFactor = s.shaveFactor;
    ribbon->flipped = s.flipped;
    ribbon->isInvisible = s.invisible;
    ribbon->width = hair.baseWidth * s.widthScale;
    hair.updateCurlFactor();
    hair.UpdateColors();
    hair.UpdatePositions();
}

// A decoration counts as worn when it has snapped to a strand it follows, or when it is installed;
// the rest are skipped. It must also have an AccessoryHolder, which names its prefab, and a
// parent, whose name is how RestoreDecoration finds the place again.
std::vector<SavedDecoration> CaptureDecorations(const engine::GameObject& character) {
    std::vector<std::pair<float, SavedDecoration>> found;
    for (const Accessory* item : character.GetComponentsInChildren<Accessory>()) {
        const bool onStrand = item->didSnap && item->hairObjectToFollow;
        const auto* data = item->GetComponent<AccessoryHolder>();
        const engine::Transform* at = item->transform();
        if ((!onStrand && !item->isInstalled) || !data || !at->parent()) continue;
        SavedDecoration d;
        d.accessory = data->accessoryName;
        d.parent = at->parent()->gameObject()->name();
        d.onStrand = onStrand;
        d.localPosition = at->localPosition();
        d.localRotation = at->localRotation();
        // Only x is kept, so the scale is taken to be uniform; restoring spreads it over the three
        // axes.
        d.scale = at->localScale().x;
        d.zOffset = item->zOffset;
        d.pointIndex = item->pointIndex;
        d.positionOffset = item->positionOffset;
        d.initialAngle = item->initialAngle;
        found.emplace_back(item->zOffset, std::move(d));
    }
    // In the box's order, oldest placed (deepest) first, so it stacks them again as they were.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SavedDecoration> decorations;
    for (auto& [depth, d] : found) decorations.push_back(std::move(d));
    return decorations;
}

// Makes one decoration anew from its prefab and repeats on it the state that wearing it had set.
// `box` may be null; the item is then worn but joins no box.
void RestoreDecoration(engine::GameObject& character, const StrandsByName& strands,
                       const SavedDecoration& d, Accessories* box) {
    engine::GameObject* parent = GameObjectUtils::findChildNamed(d.parent, &character);
    const auto strand = strands.find(d.parent);
    // A decoration on a strand needs both the parent object and an entry in `strands`, since the
    // strand's Hair is linked below. One worn elsewhere needs only the parent.
    if (!parent || (d.onStrand && strand == strands.end())) {
        engine::Log::Warning("[StyleStore]: no " + d.parent + " to put the " + d.accessory +
                             " on; it stays in the box");
        return;
    }
    const std::string path = "Accessories/" + d.accessory;
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    // Created under the parent, so the saved local position, rotation and scale are measured from
    // the same origin as when they were captured.
    engine::GameObject* item = prefab ? engine::Instantiate(*prefab, parent->transform()) : nullptr;
    const auto* data = item ? item->GetComponent<AccessoryHolder>() : nullptr;
    if (!data) {
        engine::Log::Warning("[StyleStore]: no decoration " + path);
        // An object without an AccessoryHolder can't be set up as a decoration, so it is removed
        // at once instead of staying on the customer.
        if (item) engine::DestroyImmediate(item);
        return;
    }
    engine::Transform* at = item->transform();
    at->SetLocalPosition(d.localPosition);
    at->SetLocalRotation(d.localRotation);
    // The prefab's own limits win over the saved scale: 3 with a maximum of 2 comes back as 2.
    at->SetLocalScale(
        glm::vec3(std::clamp(d.scale, data->minAccessoryScale, data->maxAccessoryScale)));
    Accessory* accessory =
        data->isHat ? item->AddComponent<Hat>() : item->AddComponent<Accessory>();
    if (!accessory) return;
    accessory->isHat = data->isHat;
    accessory->isGlasses = data->isGlasses;
    accessory->maxAccessoryScale = data->maxAccessoryScale;
    accessory->minAccessoryScale = data->minAccessoryScale;
    accessory->didLeaveTable = true;
    accessory->zOffset = d.zOffset;
    // The link goes both ways: the decoration knows its strand, and the strand lists the
    // decoration. didSnap together with hairObjectToFollow is also what CaptureDecorations looks
    // for, so the item is saved again next time.
    if (d.onStrand) {
        Hair* hair = strand->second;
        accessory->hairObjectToFollow = hair;
        accessory->pointIndex = d.pointIndex;
        accessory->positionOffset = d.positionOffset;
        accessory->initialAngle = d.initialAngle;
        accessory->belongsToBackHair = hair->isBackHair;
        accessory->didSnap = true;
        hair->accessories.emplace_back(accessory);
    } else {
        accessory->isInstalled = true;
    }
    if (box) {
        accessory->parentGroup = box;
        box->spawnedAccessories.emplace_back(item);
    }
}

}  // namespace

// Names and strand states are added in one loop, so both lists follow the order of `hairs`.
// Without a character the strands are still captured, but no decorations.
SavedStyle CustomerStyle::Capture(const CharacterHolder& holder, const std::string& model) {
    SavedStyle style;
    style.haircut = SaveHair::EncodeHaircut(holder);
    style.sidecar.customer = model;
    for (const Hair* hair : holder.hairs) {
        style.strandNames.push_back(hair->gameObject()->name());
        style.sidecar.strands.push_back(CaptureStrand(*hair));
    }
    if (holder.character) style.sidecar.decorations = CaptureDecorations(*holder.character);
    return style;
}

// The check comes before the first change, so a refused style leaves the customer untouched. One
// matching strand name is enough; saved strand states without a match are passed over silently.
bool CustomerStyle::Apply(CharacterHolder& holder, const SavedStyle& style,
                          const std::string& model) {
    const StrandsByName strands = NameStrands(holder);
    const bool hers = std::any_of(style.strandNames.begin(), style.strandNames.end(),
                                  [&strands](const std::string& n) { return strands.count(n); });
    if (!hers || !holder.character) {
        engine::Log::Warning("[StyleStore]: the saved style of " + model +
                             " names none of the strands; the starting haircut stays");
        return false;
    }
    SaveHair::ApplyHaircut(&holder, style.haircut, "saved style of " + model);
    for (const SavedStrand& s : style.sidecar.strands)
        if (const auto strand = strands.find(s.name); strand != strands.end())
            ApplyStrand(*strand->second, s);
    engine::GameObject* boxObject = engine::GameObject::Find("AccessoryBox");
    Accessories* box = boxObject ? boxObject->GetComponent<Accessories>() : nullptr;
    for (const SavedDecoration& d : style.sidecar.decorations)
        RestoreDecoration(*holder.character, strands, d, box);
    holder.ReloadData();
    return true;
}

// The result of Apply is ignored on purpose of the order here: with no stored style, or one that
// is refused, the preset already stands.
void CustomerStyle::Dress(CharacterHolder& holder, const std::string& model,
                          const std::string& haircut) {
    SaveHair::LoadHaircutIntoCharacterHolder(&holder, haircut);
    if (std::optional<SavedStyle> style = StyleStore::Load(model)) Apply(holder, *style, model);
}

}  // namespace salon
