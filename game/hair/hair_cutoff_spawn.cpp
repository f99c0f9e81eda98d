// The strand's side of a cut: the falling piece from a ribbon point to the tip.
#include "engine/core/game_object.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/hair/hair_cutoff.h"
#include "game/hair/hair_cutoff_batch.h"

namespace salon {

void Hair::PlayHairCutoffFromIndex(int index) {
    auto* piece = engine::GameObject::Create("HairCutoff")->AddComponent<HairCutoff>();
    piece->startIndex = 2 * index;
    piece->lineRenderer = customLineRenderer;
    piece->fromBackHair = isBackHair;
    // Found once per strand: the search walks the whole scene.
    if (!_cutoffBatch) _cutoffBatch = HairCutoffBatch::InScene();
    piece->batch = _cutoffBatch;
    piece->StartAnimating();
}

}  // namespace salon
