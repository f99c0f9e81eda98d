#pragma once
// What a saved style holds beyond the haircut preset: per strand the wetness, the regrowth of
// a shaved strand, the ribbon's side and width and whether the razor took it away; and the
// decorations the customer wore. Stored as JSON next to the preset; every value read is
// checked and kept to the range the game gives it, so a hand-edited file cannot hurt.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace salon {

struct SavedStrand {
    std::string name;  // the strand's object under the customer model
    float wetFactor = 0.0f;
    float shaveFactor = 0.0f;
    /// Ribbon width over the strand's installed width.
    float widthScale = 1.0f;
    bool flipped = false;
    bool invisible = false;
};

struct SavedDecoration {
    /// Resource name under "Accessories/": letters, digits, '_' and '-' only.
    std::string accessory;
    /// Name of the object it rides on: a strand, or a face, hat or neck area.
    std::string parent;
    /// Follows a ribbon point of the strand `parent` (else installed on `parent`).
    bool onStrand = false;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float scale = 1.0f;
    float zOffset = 0.0f;
    /// Only for items on a strand (see Accessory).
    int pointIndex = 2;
    glm::vec3 positionOffset{0.0f};
    float initialAngle = 0.0f;
};

class StyleSidecar {
  public:
    static constexpr int kVersion = 1;
    /// Kept within this of the origin: far beyond any head, finite for the renderer.
    static constexpr float kMaxOffset = 10.0f;
    static constexpr std::size_t kMaxStrands = 4096;
    static constexpr std::size_t kMaxDecorations = 50;

    /// The customer's model name; a file naming another customer is foreign.
    std::string customer;
    std::vector<SavedStrand> strands;
    std::vector<SavedDecoration> decorations;

    /// Nothing, with the reason in `error`, when the text is no JSON, not a style file of this
    /// game and version, or names no customer. Entries that are not usable are left out;
    /// numbers are clamped into range (non-finite ones take the default).
    static std::optional<StyleSidecar> Parse(std::string_view text, std::string* error = nullptr);
    std::string ToJson() const;
};

}  // namespace salon
