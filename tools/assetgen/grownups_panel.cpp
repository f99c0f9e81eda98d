/*
 * Builds the grown-ups' panel as a prefab and the gear button for a screen's canvas. PanelBuilder
 * makes the rows and buttons and numbers the nodes that a component has to point at;
 * WritePanelPrefab puts them into two columns on a card and ends with the GrownupsPanel component,
 * whose references use those numbers. Nodes are moved into their parents, so an id has to be taken
 * and kept before the move. Texts with a language key start empty, and pictures are named by the
 * paths that the art writers use.
 */
#include "grownups_panel.h"

#include <string>

#include "grownups_art.h"
#include "ui_nodes.h"

namespace assetgen {
namespace {

// Over the start screen, under the gate (100), which never opens while the panel is up.
constexpr int kPanelSortOrder = 90;
// The size of the "Grownups/card" picture, so one texel covers one canvas unit.
constexpr glm::vec2 kCardSize{1120, 740};
constexpr glm::vec4 kTeal{0.13f, 0.45f, 0.47f, 1.0f};
constexpr glm::vec4 kInk{0.22f, 0.27f, 0.33f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kCover{0.06f, 0.1f, 0.14f, 0.62f};
constexpr glm::vec4 kTrackGrey{0.86f, 0.88f, 0.9f, 1.0f};
constexpr glm::vec4 kQuitFace{0.93f, 0.4f, 0.38f, 1.0f};
constexpr int kMiddleLeft = 3;

// Makes the panel's parts and counts out node ids. One builder must serve the whole prefab: a
// second would start at 1 again and its ids would clash with the first one's. The static makers
// need no id inside the part they build.
class PanelBuilder {
  public:
    int Id(SceneNode& node) {
        // Each call gives a fresh number and replaces the old one, so call it once per node;
        // references made from an earlier id would no longer match the node.
        node.id = nextId_++;
        return *node.id;
    }

    /// A text that follows the language table.
    static SceneNode Label(const std::string& name, const UiPlace& place, const std::string& key,
                           float fontSize, const glm::vec4& color, int alignment = 4) {
        SceneNode text = UiText(name, place, "", fontSize, color, alignment);
        text.Component("LocalizationText", {{"key", key}});
        return text;
    }

    SceneNode SoundRow(const char* name, const char* key, const char* setting, float y) {
        SceneNode row = UiRect(name, {.position = {0, y}, .size = {500, 96}});
        row.Add(UiImage("Icon", {.position = {-215, 0}, .size = {72, 72}},
                        std::string("Grownups/") + IconOf(name)));
        row.Add(
            Label("Label", {.position = {-35, 0}, .size = {260, 80}}, key, 34, kInk, kMiddleLeft));
        SceneNode toggle =
            UiButton("Switch", {.position = {175, 0}, .size = {168, 88}}, "Grownups/switch");
        SceneNode knob = UiImage("Knob", {.size = {80, 80}}, "Grownups/knob");
        // Taking the knob's id here writes it into the node, so this has to come before the knob
        // is moved into the switch.
        toggle.Component("SoundSwitch", {{"setting", setting}, {"knob", Ref(Id(knob))}});
        toggle.Add(std::move(knob));
        row.Add(std::move(toggle));
        return row;
    }

    SceneNode VolumeRow(float y) {
        SceneNode row = UiRect("Volume", {.position = {0, y}, .size = {500, 170}});
        row.Add(UiImage("Icon", {.position = {-215, 40}, .size = {72, 72}}, "Grownups/volume"));
        row.Add(Label("Label", {.position = {-35, 40}, .size = {260, 80}}, "grownups_volume", 34,
                      kInk, kMiddleLeft));
        SceneNode percent =
            UiText("Percent", {.position = {175, 40}, .size = {168, 80}}, "100%", 34, kTeal);
        // Kept in a variable because the label moves into the row now, while the slider that
        // refers to it is built further down.
        const int percentId = Id(percent);
        row.Add(std::move(percent));

        // The track is wider than it looks so a finger beside it still catches it.
        SceneNode track = UiRect("Slider", {.position = {0, -40}, .size = {420, 90}});
        track.Add(UiImage("Track", {.size = {440, 32}}, "Grownups/track",
                          {kTrackGrey.x, kTrackGrey.y, kTrackGrey.z, 1.0f}));
        // Anchor and pivot are both at the left end, so a change of width moves just the right
        // end. It starts at the slider's full 420, with the knob's middle at 420 and the text at
        // "100%": the three agree on full volume.
        SceneNode fill = UiImage("Fill", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {420, 24}},
                                 "Grownups/track", {0.2f, 0.72f, 0.55f, 1.0f});
        SceneNode knob =
            UiImage("Knob", {{0, 0.5f}, {0.5f, 0.5f}, {420, 0}, {84, 84}}, "Grownups/knob");
        track.Component("Image", {{"color", {1.0, 1.0, 1.0, 0.0}}});  // catches the finger
        track.Component("VolumeSlider", {{"knob", Ref(Id(knob))},
                                         {"fill", Ref(Id(fill))},
                                         {"percent", Ref(percentId, "Text")}});
        track.Add(std::move(fill));
        track.Add(std::move(knob));
        row.Add(std::move(track));
        return row;
    }

    static SceneNode QuitButton(float y) {
        const UiPlace place{.position = {0, y}, .size = {440, 96}};
        // An image with a Button component added by hand, since this face needs its own red tint.
        // The panel refers to that component, so it must stay.
        SceneNode button = UiImage("Quit", place, "Grownups/button", kQuitFace);
        button.Component("Button");
        button.Add(Label("Label", {.size = {410, 96}}, "grownups_quit", 32, kWhite));
        return button;
    }

    SceneNode ConfirmButton(const std::string& name, float y, const std::string& key) {
        SceneNode button =
            UiButton(name, {.position = {0, y}, .size = {440, 96}}, "Grownups/button");
        SceneNode label = Label("Label", {.size = {410, 96}}, key, 30, kInk);
        // One key gives three entries of the language table: "grownups_reset_styles" for the idle
        // text, then the same with "_confirm" and "_done". A new button needs all three there.
        button.Component("ConfirmButton", {{"idleKey", key},
                                           {"armedKey", key + "_confirm"},
                                           {"doneKey", key + "_done"},
                                           {"label", Ref(Id(label), "LocalizationText")}});
        button.Add(std::move(label));
        return button;
    }

    SceneNode LanguageButton(const std::string& name, float x, float y, const std::string& text) {
        SceneNode button =
            UiButton(name, {.position = {x, 105}, .size = {200, 96}}, "Grownups/button_small");
        // Plain text without a language key, so each language's name stays in its own script
        // whichever one is chosen.
        button.Add(UiText("Label", {.size = {180, 96}}, text, 34, kInk));
        return button;
    }

  private:
    static const char* IconOf(const std::string& row) {
        // Any other name falls through to the music note, so a new sound row needs a case here.
        return row == "Effects" ? "effects" : row == "Voices" ? "voices" : "music";
    }

    // Moved on by Id alone, so a number is not given out twice by the same builder.
    int nextId_ = 1;
};

void WritePanelPrefab(AssetWriter& out) {
    PanelBuilder b;
    SceneNode root = CanvasNode("GrownupsPanel", kPanelSortOrder);
    root.Add(UiFill("Overlay", kCover));

    // Laid out for a wide screen; the panel moves the columns, the divider and the card's
    // picture for an upright one.
    SceneNode card = UiImage("Card", {.size = kCardSize}, "Grownups/card");
    // The ids collected from here on are used together at the end. Their values don't matter, only
    // that each is taken while the variable still holds its node.
    const int cardId = b.Id(card);
    card.Add(
        b.Label("Title", {{0.5f, 1}, {0.5f, 1}, {0, -20}, {900, 90}}, "grownups_title", 52, kTeal));
    SceneNode close =
        UiButton("Close", {{1, 1}, {1, 1}, {-26, -26}, {88, 88}}, "ParentalGate/close");
    const int closeId = b.Id(close);
    card.Add(std::move(close));

    SceneNode sounds = UiRect("Sounds", {.position = {-265, -15}, .size = {500, 560}});
    const int soundsId = b.Id(sounds);
    // Rows of 96 stand 110 apart, which leaves 14 between them. The volume row is 170 high and
    // ends at -275, just inside the column's lower edge at -280.
    sounds.Add(b.SoundRow("Effects", "grownups_effects", "sound_effects", 190));
    sounds.Add(b.SoundRow("Voices", "grownups_voices", "sound_voices", 80));
    sounds.Add(b.SoundRow("Music", "grownups_music", "sound_music", -30));
    sounds.Add(b.VolumeRow(-190));
    card.Add(std::move(sounds));

    // Stands between the columns: the sounds end at x = -15 and the choices begin at 60. It takes
    // no touches.
    SceneNode divider = UiRect("Divider", {.position = {20, -40}, .size = {4, 520}});
    const int dividerId = b.Id(divider);
    divider.Component("Image", {{"color", {0.88, 0.86, 0.82, 1.0}}, {"raycastTarget", false}});
    card.Add(std::move(divider));

    SceneNode choices = UiRect("Choices", {.position = {290, -15}, .size = {460, 560}});
    const int choicesId = b.Id(choices);
    choices.Add(b.Label("Language", {.position = {0, 215}, .size = {440, 70}}, "grownups_language",
                        32, kInk));
    SceneNode chinese = b.LanguageButton("Chinese", -112, 130, "中文");
    SceneNode english = b.LanguageButton("English", 112, 130, "English");
    // The builder leaves a button's own id to the caller; here both are taken just before the
    // buttons move into the column.
    const int chineseId = b.Id(chinese), englishId = b.Id(english);
    choices.Add(std::move(chinese));
    choices.Add(std::move(english));
    SceneNode reset = b.ConfirmButton("ResetStyles", 0, "grownups_reset_styles");
    SceneNode photos = b.ConfirmButton("DeletePhotos", -110, "grownups_delete_photos");
    const int resetId = b.Id(reset), photosId = b.Id(photos);
    choices.Add(std::move(reset));
    choices.Add(std::move(photos));
    SceneNode quit = PanelBuilder::QuitButton(-230);
    const int quitId = b.Id(quit);
    choices.Add(std::move(quit));
    card.Add(std::move(choices));
    root.Add(std::move(card));

    // The second argument names the component meant on the target node, so each node must carry
    // it: the two confirm buttons are reached through ConfirmButton, the others through Button.
    // Changing how a button is built may mean changing its line here.
    root.Component("GrownupsPanel", {{"card", Ref(cardId, "RectTransform")},
                                     {"soundsColumn", Ref(soundsId, "RectTransform")},
                                     {"choicesColumn", Ref(choicesId, "RectTransform")},
                                     {"divider", Ref(dividerId, "RectTransform")},
                                     {"closeButton", Ref(closeId, "Button")},
                                     {"quitButton", Ref(quitId, "Button")},
                                     {"chineseButton", Ref(chineseId, "Button")},
                                     {"englishButton", Ref(englishId, "Button")},
                                     {"resetStylesButton", Ref(resetId, "ConfirmButton")},
                                     {"deletePhotosButton", Ref(photosId, "ConfirmButton")}});
    out.Json("Prefabs/GrownupsPanel.json", {{"root", root.ToJson()}}, 1);
}

}  // namespace

// Measured from the right edge, the quit badge covers 18 to 78 and this one 90 to 150, so 12 units
// stay free between them. Moving or resizing either badge means checking the other.
void AddGrownupsButton(SceneNode& canvas) {
    // The quit badge's size and look, one badge further in from the corner.
    SceneNode button =
        UiButton("GrownupsButton", {{1, 1}, {1, 1}, {-90, -18}, {60, 60}}, "Grownups/gear");
    button.Component("GrownupsButton");
    canvas.Add(std::move(button));
}

// Writes the pictures and the prefab that names them. The close button's picture is not among
// them: it lies under "ParentalGate/" and comes from WriteGateArt, which has to run as well.
void WriteGrownupsAssets(AssetWriter& out) {
    WriteGrownupsArt(out);
    WritePanelPrefab(out);
}

}  // namespace assetgen
