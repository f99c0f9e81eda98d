#include "parental_gate_assets.h"

#include "gate_art.h"
#include "grown_up_quit_button.h"
#include "parental_gate_prefab.h"
#include "scene_node.h"
#include "sound_clip_writer.h"
#include "sound_motifs.h"
#include "ui_nodes.h"

namespace assetgen {
namespace {

// A wrong year: two soft low bumps, a polite "no" rather than an alarm.
Sound Refusal() {
    Sound s(0.45f);
    s.AddTone(0.0f, 330.0f, 300.0f, 0.6f, 0.004f, 0.08f);
    s.AddTone(0.16f, 262.0f, 240.0f, 0.6f, 0.004f, 0.12f);
    return s;
}

void WriteParentalLockPrefab(AssetWriter& out) {
    SceneNode root("ParentalLock");
    root.Component("ParentalLock",
                   {{"backgroundName", "Textures/parental_lock"}, {"fontPadding", 2}});
    out.Json("Prefabs/ParentalLock.json", {{"root", root.ToJson()}}, 1);
}

// A plain screen with the grown-up button, to look at the gates on (--scene ParentalGatePreview
// and a tap on the badge; the one in the lower right corner opens the swipe card).
void WritePreviewScene(AssetWriter& out) {
    SceneNode camera("MainCamera");
    camera.tag = "MainCamera";
    camera.Component("Camera", {{"clearFlags", 0}, {"backgroundColor", {0.98, 0.86, 0.9, 1.0}}});
    SceneNode canvas = CanvasNode("Canvas");
    canvas.Add(UiText("Title", {.position = {0, 120}, .size = {900, 140}}, "Strand Salon", 96,
                      {0.85f, 0.35f, 0.55f, 1.0f}));
    AddGrownUpQuitButton(canvas);
    SceneNode swipe =
        UiButton("SwipeGateButton", {{1, 0}, {1, 0}, {-18, 18}, {60, 60}}, "ParentalGate/power");
    swipe.Component("GrownUpQuitButton", {{"swipeGate", true}});
    canvas.Add(std::move(swipe));
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(camera.ToJson());
    objects.push_back(canvas.ToJson());
    out.Json("Scenes/ParentalGatePreview.json", {{"objects", objects}}, 1);
}

}  // namespace

void WriteParentalGateAssets(AssetWriter& out) {
    WriteGateArt(out);
    WriteParentalGatePrefab(out);
    WriteParentalLockPrefab(out);
    WriteSoundClip(out, "Sounds/parental_gate_refused", Refusal());
    WritePreviewScene(out);
}

}  // namespace assetgen
