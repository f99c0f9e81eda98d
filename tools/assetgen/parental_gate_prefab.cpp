/*
 * Builds the gate's node tree twice, once per arrangement, and in the same pass fills a JSON
 * record that tells the ParentalLockPanel component which node plays which role. Recorded nodes
 * draw their ids from one counter shared by both builds, so a reference in either record stays
 * unambiguous within the prefab. Both records must be complete before the component on the root
 * takes them in.
 */
#include "parental_gate_prefab.h"

#include <string>
#include <vector>

#include "scene_node.h"
#include "ui_nodes.h"

namespace assetgen {
namespace {

constexpr int kGateSortOrder = 100;
constexpr glm::vec4 kTeal{0.13f, 0.45f, 0.47f, 1.0f};
constexpr glm::vec4 kInk{0.22f, 0.27f, 0.33f, 1.0f};
constexpr glm::vec4 kSoftInk{0.42f, 0.46f, 0.5f, 1.0f};
constexpr glm::vec4 kCover{0.06f, 0.1f, 0.14f, 0.62f};
// Ids of the two keys without a digit; being negative, they can't collide with 0 to 9. In the
// keypad's table kCancel also marks the slot left empty.
constexpr int kCancel = -2;
constexpr int kDelete = -1;

// Where the parts of one arrangement sit on its card (card centre at the origin).
struct Arrangement {
    const char* name;
    const char* card;
    glm::vec2 cardSize;
    glm::vec2 textColumn;  // centre of the greeting and text lines
    float textWidth;
    // Heights relative to textColumn, added to its y when a line is placed.
    float hiY, informationY, instructionsY, digitsY;
    glm::vec2 keypad;
};

// Text and keypad must not meet: the text column runs from -245 - 220 = -465 to -25, the keypad,
// 424 wide around 250, from 38 to 462, and the card ends at 520 either side.
constexpr Arrangement kLandscape{
    "Landscape", "ParentalGate/card_landscape", {1040, 680}, {-245, 0}, 440, 215, 118, 18, -140,
    {250, -18}};
constexpr Arrangement kPortrait{
    "Portrait", "ParentalGate/card_portrait", {720, 1160}, {0, 0}, 600, 470, 385, 295, 150,
    {0, -200}};

// The panel's records nest as lists of one.
nlohmann::json OneRecord(nlohmann::json record) {
    // Appended rather than written as a braced list, because nlohmann::json may take braces around
    // a single value as a copy of that value, depending on the compiler, and the list would be
    // lost.
    nlohmann::json list = nlohmann::json::array();
    list.push_back(std::move(record));
    return list;
}

class LayoutBuilder {
  public:
    explicit LayoutBuilder(int& nextId) : nextId_(nextId) {}

    /// The arrangement's objects, and its record for ParentalLockPanel.
    SceneNode Build(const Arrangement& a, nlohmann::json& record) {
        SceneNode root = CanvasNode(a.name, kGateSortOrder);
        record["_root"] = Refer(root);
        // Ref, not Refer: a second Refer would renumber the root and leave _root pointing at an id
        // no node carries.
        record["_canvas"] = Ref(*root.id);

        SceneNode cover = UiFill("Overlay", kCover);
        record["_overlay"] = Refer(cover);
        root.Add(std::move(cover));

        SceneNode card = UiImage("Card", {.size = a.cardSize}, a.card);
        record["_background"] = Refer(card);

        SceneNode close =
            UiButton("Cancel", {{1, 1}, {1, 1}, {-26, -26}, {80, 80}}, "ParentalGate/close");
        record["_cancel"] = OneRecord({{"_button", Refer(close)}, {"_id", kCancel}});
        card.Add(std::move(close));

        const glm::vec2 col = a.textColumn;
        card.Add(
            Text("Hi", col + glm::vec2(0, a.hiY), {a.textWidth, 80}, 56, kTeal, record["_hi"]));
        card.Add(Text("Information", col + glm::vec2(0, a.informationY), {a.textWidth, 80}, 24,
                      kSoftInk, record["_information"]));
        card.Add(Text("Instructions", col + glm::vec2(0, a.instructionsY), {a.textWidth, 90}, 30,
                      kInk, record["_instructions"]));
        card.Add(Digits(col + glm::vec2(0, a.digitsY), record["_digits"]));
        card.Add(Keypad(a.keypad, record["_keypad"]));
        root.Add(std::move(card));
        return root;
    }

  private:
    // Gives the node the next id and returns a reference to it. Call it once per node and before
    // the node is moved into its parent, since the id is stored in the node itself.
    nlohmann::json Refer(SceneNode& node) {
        node.id = nextId_++;
        return Ref(*node.id);
    }

    SceneNode Text(const std::string& name, glm::vec2 at, glm::vec2 size, float fontSize,
                   const glm::vec4& color, nlohmann::json& field) {
        // The panel writes the texts from the language table when it opens.
        SceneNode text = UiText(name, {.position = at, .size = size}, "", fontSize, color);
        field = Refer(text);
        return text;
    }

    SceneNode Digits(glm::vec2 at, nlohmann::json& record) {
        SceneNode row = UiRect("Digits", {.position = at, .size = {400, 104}});
        record = OneRecord({{"_transform", Refer(row)}, {"_texts", nlohmann::json::array()}});
        for (int i = 0; i < 4; ++i) {
            SceneNode field = UiImage("Field" + std::to_string(i),
                                      {.position = {-150.0f + 100.0f * i, 0}, .size = {84, 104}},
                                      "ParentalGate/digit_field");
            SceneNode digit = UiText("Digit", {.size = {84, 104}}, "_", 52, kInk);
            // The record points at the text, not at the field picture behind it.
            record[0]["_texts"].push_back(Refer(digit));
            field.Add(std::move(digit));
            row.Add(std::move(field));
        }
        return row;
    }

    SceneNode Keypad(glm::vec2 at, nlohmann::json& record) {
        SceneNode pad = UiRect("Keypad", {.position = at, .size = {424, 458}});
        record = OneRecord({{"_transform", Refer(pad)}, {"_buttons", nlohmann::json::array()}});
        // Rows as on a phone: 1 2 3 at the top, 0 under 8, delete beside it.
        const int keys[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {kCancel, 0, kDelete}};
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col) {
                const int id = keys[row][col];
                if (id == kCancel) continue;
                // Columns are 146 apart and rows 118, which leaves 14 between keys of 132 by 104
                // and fills the pad's 424 by 458 exactly. Key 0, in row 3 and column 1, lands at
                // (0, 177 - 354) = (0, -177).
                const glm::vec2 place(-146.0f + 146.0f * col, 177.0f - 118.0f * row);
                SceneNode key =
                    UiButton(id == kDelete ? "Delete" : "Key" + std::to_string(id),
                             {.position = place, .size = {132, 104}}, "ParentalGate/key");
                if (id == kDelete)
                    key.Add(UiImage("Sign", {.size = {80, 56}}, "ParentalGate/delete"));
                else
                    key.Add(UiText("Label", {.size = {132, 104}}, std::to_string(id), 46, kInk));
                record[0]["_buttons"].push_back({{"_button", Refer(key)}, {"_id", id}});
                pad.Add(std::move(key));
            }
        return pad;
    }

    int& nextId_;
};

}  // namespace

void WriteParentalGatePrefab(AssetWriter& out) {
    int nextId = 1;
    LayoutBuilder builder(nextId);
    nlohmann::json landscape, portrait;
    SceneNode root("ParentalGate");
    // A build uses 24 ids: 7 up to the instructions, 5 for the digits, 12 for the keypad. Portrait
    // therefore gets 1 to 24 and landscape 25 to 48.
    root.Add(builder.Build(kPortrait, portrait));
    root.Add(builder.Build(kLandscape, landscape));
    root.Component("ParentalLockPanel", {{"_portraitLayout", OneRecord(portrait)},
                                         {"_landscapeLayout", OneRecord(landscape)},
                                         {"_shakeDurationSeconds", 0.5},
                                         {"minimumAge", 18},
                                         {"maximumAge", 100}});
    out.Json("Prefabs/ParentalGate.json", {{"root", root.ToJson()}}, 1);
}

}  // namespace assetgen
