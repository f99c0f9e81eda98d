/*
 * Builds the animation clips for a customer's head and face and hands them to the root object's
 * player. MakeClips creates each Clip, whose constructor lays down flat rest curves unless told
 * not to, and then overwrites single curves through helpers that take offsets or scales and all
 * end in Clip::Curve. The last call for a path and property wins, so the order of helper calls
 * within a clip matters. AddCustomerClips turns the finished clips into JSON assets and registers
 * their paths on the root. Curve paths are spelled from the node names used in BuildHead, so a
 * rename there must be repeated here.
 */
#include "customer_clips.h"

#include <string>
#include <utility>
#include <vector>

#include "customer_head.h"

namespace assetgen {
namespace {

using Keys = std::vector<std::pair<float, float>>;

constexpr const char* kHead = "head";
constexpr const char* kFace = "head/face";
constexpr const char* kMouth = "head/face/mouth";
constexpr const char* kRoundMouth = "head/face/mouth_round";

struct Part {
    std::string path;
    // Only x and y, because the position curves leave z alone; the depths set by BuildHead stay in
    // force.
    glm::vec2 rest;
};

// The parts the followers move, with their rest placement in the parent's space.
std::vector<Part> FollowedParts(const CustomerLook& look) {
    // These two heights repeat the placement in AddEye (eye height minus the drop, eye height plus
    // the brow gap). If they drift apart, the parts jump as soon as a clip plays.
    const float eyeballY = FaceRig::kEyeY - FaceRig::kEyeballDrop;
    const float browY = FaceRig::kEyeY + FaceRig::kBrowAbove;
    return {{kHead, glm::vec2(look.head.centre)},
            {kFace, {0.0f, 0.0f}},
            {"head/face/l_eyeball", {FaceRig::kEyeX, eyeballY}},
            {"head/face/r_eyeball", {-FaceRig::kEyeX, eyeballY}},
            {"head/face/l_eyebrow", {FaceRig::kEyeX, browY}},
            {"head/face/r_eyebrow", {-FaceRig::kEyeX, browY}}};
}

// One animation under construction: a set of curves keyed by object path and property, with at
// most one curve for each pair.
class Clip {
  public:
    // With `restPose` set, each followed part, the head's tilt, the lids and both mouths get a
    // flat curve from 0 to `length`. A helper called later replaces only the curves it names, so
    // whatever a clip leaves out is held at rest instead of keeping the previous clip's value.
    Clip(const CustomerLook& look, std::string name, float length, bool loop, bool restPose = true)
        : parts_(FollowedParts(look)), name_(std::move(name)), length_(length), loop_(loop) {
        if (!restPose) return;
        for (const Part& p : parts_) {
            Curve(p.path, "localPosition.x", {{0.0f, p.rest.x}, {length, p.rest.x}});
            Curve(p.path, "localPosition.y", {{0.0f, p.rest.y}, {length, p.rest.y}});
        }
        Curve(kHead, "localEulerAngles.z", {{0.0f, 0.0f}, {length, 0.0f}});
        // Lids and mouth too: a face left squinting or gaping by a reaction comes back with
        // the idle that follows it.
        Lids({{0.0f, kLidRestScale}, {length, kLidRestScale}});
        Grin({{0.0f, 1.0f}, {length, 1.0f}});
        Ooh({{0.0f, 0.0f}, {length, 0.0f}});
    }

    /// Replaces the curve of that path and property, if there is one.
    void Curve(const std::string& path, const std::string& property, const Keys& keys) {
        // An explicit array, so each key is appended as a [time, value] pair.
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [t, v] : keys) list.push_back({Rounded(t), Rounded(v)});
        nlohmann::json curve = {
            {"path", path}, {"property", property}, {"keys", list}, {"smooth", true}};
        // Replacing in place is what lets the constructor's rest curves act as defaults: a second
        // entry for the same path and property would leave two curves driving one value.
        for (nlohmann::json& c : curves_)
            if (c["path"] == path && c["property"] == property) {
                c = std::move(curve);
                // `curve` has been moved from by now, so the search must stop here and not reach
                // the append below.
                return;
            }
        curves_.push_back(std::move(curve));
    }

    /// Moves a followed part by `keys` (offsets from its rest placement) along x or y.
    void Move(const std::string& path, char axis, Keys keys) {
        // `keys` is a private copy, shifted here from offsets to absolute positions: a head key of
        // -0.12 becomes look.head.centre.y - 0.12. A path that isn't in `parts_` gets no shift, so
        // its keys would be written as plain positions.
        for (const Part& p : parts_)
            if (p.path == path)
                for (auto& key : keys) key.second += axis == 'x' ? p.rest.x : p.rest.y;
        Curve(path, std::string("localPosition.") + axis, keys);
    }
    void Tilt(const Keys& degrees) { Curve(kHead, "localEulerAngles.z", degrees); }
    void Brows(const Keys& lift) {
        Move("head/face/l_eyebrow", 'y', lift);
        Move("head/face/r_eyebrow", 'y', lift);
    }
    void Eyes(const Keys& shift) {
        Move("head/face/l_eyeball", 'x', shift);
        Move("head/face/r_eyeball", 'x', shift);
    }
    /// Upper lids: kLidRestScale open .. 1 closed; the lower lids follow a little.
    void Lids(const Keys& closed, const char* side = nullptr) {
        Keys lower = closed;
        // At rest this gives kLidRestScale * 0.8, the scale AddEye sets on the lower lid. Fully
        // closed (1) it gives 0.3 + 0.5 * kLidRestScale, so the lower lid covers 0.3 of the upper
        // lid's change.
        for (auto& k : lower) k.second = kLidRestScale * 0.8f + (k.second - kLidRestScale) * 0.3f;
        for (const char* s : {"l_", "r_"}) {
            // With a `side` of "l_" or "r_" the other eye keeps the curves it already has, which
            // makes a wink possible; null moves both eyes.
            if (side && std::string(side) != s) continue;
            Curve(std::string("head/face/") + s + "over_eye", "localScale.y", closed);
            Curve(std::string("head/face/") + s + "under_eye", "localScale.y", lower);
        }
    }

    /// Smiling eyes: the lower lids rise (kLidRestScale * 0.8 at rest .. about 0.4) while the
    /// upper lids stay open.
    void Cheeks(const Keys& lift) {
        // Writes the same lower lid curves as Lids, so in a clip that uses both, Cheeks has to
        // come second or its lift is lost.
        for (const char* s : {"l_", "r_"})
            Curve(std::string("head/face/") + s + "under_eye", "localScale.y", lift);
    }
    /// The grin's size (1 at rest); `squeeze` < 1 presses it flatter and a little wider.
    void Grin(const Keys& size, float squeeze = 1.0f) {
        Keys across = size, up = size;
        // What the squeeze takes from the height is added to the width, on each key including the
        // first. Size 1.1 with squeeze 0.45 gives 1.1 * 1.55 = 1.705 across and 1.1 * 0.45 = 0.495
        // up.
        for (auto& k : across) k.second *= 2.0f - squeeze;
        for (auto& k : up) k.second *= squeeze;
        Curve(kMouth, "localScale.x", across);
        Curve(kMouth, "localScale.y", up);
    }
    /// The round "ooh" mouth's size (0 hidden at rest).
    void Ooh(const Keys& size) {
        Curve(kRoundMouth, "localScale.x", size);
        Curve(kRoundMouth, "localScale.y", size);
    }
    /// The grin gives way to the "ooh" and back: `open` keys 0 (grin) .. 1 (ooh).
    void Gasp(const Keys& open) {
        Keys grin = open;
        // The two sizes add up to 1 at each key, so `open` 0.8 shows the grin at 0.2 and the "ooh"
        // at 0.8 together. Gasp sets both mouths, and a later Grin or Ooh in the same clip
        // overrides its half.
        for (auto& k : grin) k.second = 1.0f - k.second;
        Grin(grin);
        Ooh(open);
    }

    const std::string& name() const { return name_; }
    nlohmann::json ToJson() const {
        return {{"name", name_},
                {"length", Rounded(length_)},
                {"wrap", loop_ ? "loop" : "once"},
                {"curves", curves_}};
    }

  private:
    std::vector<Part> parts_;
    std::string name_;
    float length_;
    bool loop_;
    nlohmann::json curves_ = nlohmann::json::array();
};

constexpr float kOpen = kLidRestScale;
// The lower lid's rest scale, for Cheeks keys that have to start or end at rest.
constexpr float kLower = kLidRestScale * 0.8f;

std::vector<Clip> MakeClips(const CustomerLook& look) {
    std::vector<Clip> clips;
    auto add = [&](const char* name, float length, bool loop, bool restPose = true) -> Clip& {
        // The reference points into `clips`, and the next add may reallocate the vector. Finish
        // all calls on one clip before adding another.
        return clips.emplace_back(look, name, length, loop, restPose);
    };

    Clip& enter = add("enter", 1.4f, false);  // bounces into the chair, then blinks hello
    enter.Move(kHead, 'y',
               {{0.0f, -0.12f}, {0.5f, 0.03f}, {0.8f, -0.01f}, {1.1f, 0.0f}, {1.4f, 0.0f}});
    enter.Tilt({{0.0f, -8.0f}, {0.5f, 5.0f}, {0.9f, -2.0f}, {1.2f, 0.0f}, {1.4f, 0.0f}});
    enter.Brows({{0.0f, 0.0f}, {0.5f, 0.03f}, {1.0f, 0.0f}, {1.4f, 0.0f}});
    enter.Lids({{0.0f, kOpen}, {1.15f, kOpen}, {1.22f, 1.0f}, {1.3f, kOpen}, {1.4f, kOpen}});

    // Short loops, so a reaction queued behind one starts soon.
    Clip& idle1 = add("idle1", 2.0f, true);  // breathing, with a smile that comes and goes
    idle1.Move(kHead, 'y', {{0.0f, 0.0f}, {1.0f, 0.015f}, {2.0f, 0.0f}});
    idle1.Tilt({{0.0f, 0.0f}, {1.0f, 2.0f}, {2.0f, 0.0f}});
    idle1.Grin({{0.0f, 1.0f}, {1.0f, 1.1f}, {2.0f, 1.0f}});

    Clip& idle2 = add("idle2", 2.4f, true);  // looking around
    idle2.Tilt({{0.0f, 0.0f}, {0.6f, -3.0f}, {1.2f, 0.0f}, {1.8f, 3.0f}, {2.4f, 0.0f}});
    idle2.Eyes({{0.0f, 0.0f}, {0.6f, -0.02f}, {1.2f, 0.0f}, {1.8f, 0.02f}, {2.4f, 0.0f}});

    Clip& idle3 = add("idle3", 2.0f, true);  // curious
    idle3.Brows({{0.0f, 0.0f}, {0.5f, 0.025f}, {1.2f, 0.0f}, {2.0f, 0.0f}});
    idle3.Move(kHead, 'y', {{0.0f, 0.0f}, {0.5f, 0.015f}, {1.2f, 0.0f}, {2.0f, 0.0f}});
    idle3.Grin({{0.0f, 1.0f}, {0.5f, 1.15f}, {1.2f, 1.0f}, {2.0f, 1.0f}});

    // Shut while its 0.3 s fade-in has it at two thirds of its weight and more.
    Clip& blink = add("blink", 0.45f, false, false);
    blink.Lids({{0.0f, kOpen},
                {0.12f, kOpen},
                {0.2f, 1.0f},
                {0.32f, 1.0f},
                {0.42f, kOpen},
                {0.45f, kOpen}});

    Clip& reaction = add("reaction1", 1.6f, false);  // a happy wiggle
    reaction.Tilt({{0.0f, 0.0f}, {0.3f, 7.0f}, {0.7f, -7.0f}, {1.1f, 4.0f}, {1.6f, 0.0f}});
    reaction.Move(kHead, 'y',
                  {{0.0f, 0.0f}, {0.3f, 0.03f}, {0.7f, 0.0f}, {1.1f, 0.02f}, {1.6f, 0.0f}});
    reaction.Brows({{0.0f, 0.0f}, {0.3f, 0.035f}, {1.3f, 0.035f}, {1.6f, 0.0f}});
    reaction.Grin({{0.0f, 1.0f}, {0.3f, 1.3f}, {1.3f, 1.3f}, {1.6f, 1.0f}});
    reaction.Cheeks({{0.0f, kLower}, {0.3f, 0.38f}, {1.2f, 0.38f}, {1.6f, kLower}});

    Clip& blowdry = add("blowdry", 0.5f, true);  // squinting into the warm wind
    blowdry.Tilt({{0.0f, 0.0f}, {0.125f, 1.5f}, {0.375f, -1.5f}, {0.5f, 0.0f}});
    blowdry.Lids({{0.0f, 0.55f}, {0.5f, 0.55f}});
    // Both mouths are partly visible throughout, the "ooh" between 0.7 and 0.8 and the grin
    // between 0.2 and 0.3.
    blowdry.Gasp({{0.0f, 0.8f}, {0.25f, 0.7f}, {0.5f, 0.8f}});

    Clip& razorStart = add("razor_start", 0.5f, false);
    // The brows end at 0.03, the height the "razor" loop holds, so they don't jump at the
    // handover.
    razorStart.Brows({{0.0f, 0.0f}, {0.25f, 0.04f}, {0.5f, 0.03f}});
    razorStart.Move(kHead, 'y', {{0.0f, 0.0f}, {0.25f, 0.02f}, {0.5f, 0.0f}});
    razorStart.Gasp({{0.0f, 0.0f}, {0.15f, 1.0f}, {0.5f, 1.0f}});
    Clip& razor = add("razor", 1.0f, true);
    razor.Brows({{0.0f, 0.03f}, {1.0f, 0.03f}});
    razor.Tilt({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    razor.Cheeks({{0.0f, 0.36f}, {0.5f, 0.4f}, {1.0f, 0.36f}});  // ticklish, smiling eyes
    razor.Grin({{0.0f, 1.2f}, {0.5f, 1.3f}, {1.0f, 1.2f}});

    Clip& showerStart = add("shower_start", 0.5f, false);
    showerStart.Lids({{0.0f, kOpen}, {0.3f, 1.0f}, {0.5f, 1.0f}});
    // Lids and head end as "shower" holds them: shut, and 0.02 below rest. Change these end keys
    // together with the loop's.
    showerStart.Move(kHead, 'y', {{0.0f, 0.0f}, {0.3f, -0.02f}, {0.5f, -0.02f}});
    showerStart.Gasp({{0.0f, 0.0f}, {0.2f, 1.0f}, {0.5f, 1.0f}});
    Clip& shower = add("shower", 1.2f, true);
    shower.Lids({{0.0f, 1.0f}, {1.2f, 1.0f}});
    shower.Move(kHead, 'y', {{0.0f, -0.02f}, {1.2f, -0.02f}});
    shower.Tilt({{0.0f, 0.0f}, {0.6f, 2.0f}, {1.2f, 0.0f}});
    shower.Brows({{0.0f, 0.02f}, {1.2f, 0.02f}});
    shower.Grin({{0.0f, 1.25f}, {0.6f, 1.35f}, {1.2f, 1.25f}});  // enjoying the warm water

    Clip& styleStart = add("style_start", 0.5f, false);
    // Ends at 4 degrees because "style" starts its sway there.
    styleStart.Tilt({{0.0f, 0.0f}, {0.5f, 4.0f}});
    styleStart.Gasp({{0.0f, 0.0f}, {0.15f, 1.0f}, {0.4f, 1.0f}, {0.5f, 0.0f}});  // "wow!"
    styleStart.Brows({{0.0f, 0.0f}, {0.15f, 0.04f}, {0.5f, 0.01f}});
    Clip& style = add("style", 2.0f, true);
    style.Tilt({{0.0f, 4.0f}, {1.0f, -4.0f}, {2.0f, 4.0f}});
    style.Brows({{0.0f, 0.01f}, {1.0f, 0.025f}, {2.0f, 0.01f}});
    style.Grin({{0.0f, 1.2f}, {2.0f, 1.2f}});

    Clip& sprayStart = add("face_spray_start", 0.4f, false);
    sprayStart.Lids({{0.0f, kOpen}, {0.2f, 1.0f}, {0.4f, 1.0f}});
    sprayStart.Brows({{0.0f, 0.0f}, {0.2f, -0.02f}, {0.4f, -0.02f}});
    sprayStart.Move(kHead, 'y', {{0.0f, 0.0f}, {0.2f, -0.02f}, {0.4f, -0.02f}});
    // The end size and squeeze are repeated in the "face_spray" loop, so the pressed grin carries
    // over unchanged.
    sprayStart.Grin({{0.0f, 1.0f}, {0.2f, 1.1f}, {0.4f, 1.1f}}, 0.45f);  // "eek!", eyes shut
    Clip& spray = add("face_spray", 0.8f, true);
    spray.Lids({{0.0f, 1.0f}, {0.8f, 1.0f}});
    spray.Brows({{0.0f, -0.02f}, {0.8f, -0.02f}});
    spray.Move(kHead, 'y', {{0.0f, -0.02f}, {0.8f, -0.02f}});
    spray.Tilt({{0.0f, 0.0f}, {0.2f, 1.5f}, {0.6f, -1.5f}, {0.8f, 0.0f}});
    spray.Grin({{0.0f, 1.1f}, {0.8f, 1.1f}}, 0.45f);

    // Four faces held in turn; the photo freezes a random moment of this clip.
    Clip& photo = add("photo_faces", 3.0f, false);
    // The faces are held over 0 to 0.7, 0.8 to 1.45, 1.55 to 2.2 and 2.3 to 3.0 seconds, with 0.1
    // second changes between them. The other curves of this clip use the same times, so a retimed
    // face has to be moved in all of them.
    photo.Tilt({{0.0f, 5.0f},
                {0.7f, 5.0f},
                {0.8f, -4.0f},
                {1.45f, -4.0f},
                {1.55f, 0.0f},
                {2.2f, 0.0f},
                {2.3f, 8.0f},
                {3.0f, 8.0f}});
    photo.Brows({{0.0f, 0.03f},
                 {0.7f, 0.03f},
                 {0.8f, 0.0f},
                 {1.45f, 0.0f},
                 {1.55f, 0.05f},
                 {2.2f, 0.05f},
                 {2.3f, 0.015f},
                 {3.0f, 0.015f}});
    photo.Lids({{0.0f, kOpen},
                {0.7f, kOpen},
                {0.8f, 1.0f},
                {1.45f, 1.0f},
                {1.55f, 0.02f},
                {2.2f, 0.02f},
                {2.3f, kOpen},
                {3.0f, kOpen}},
               "l_");
    photo.Eyes({{0.0f, 0.0f}, {2.2f, 0.0f}, {2.3f, 0.015f}, {3.0f, 0.015f}});
    // A big grin, a squeezed happy grin, a wink with an "ooh", a big grin again.
    photo.Grin({{0.0f, 1.3f},
                {0.7f, 1.3f},
                {0.8f, 1.35f},
                {1.45f, 1.35f},
                {1.55f, 0.0f},
                {2.2f, 0.0f},
                {2.3f, 1.35f},
                {3.0f, 1.35f}});
    // Keyed apart from the grin because the grin goes up to 1.35 here, and Gasp, with `open` from
    // 0 to 1, can't take it past 1. The shared key times make one mouth shrink away while the
    // other grows.
    photo.Ooh(
        {{0.0f, 0.0f}, {1.45f, 0.0f}, {1.55f, 1.0f}, {2.2f, 1.0f}, {2.3f, 0.0f}, {3.0f, 0.0f}});

    Clip& select = add("select", 1.2f, false);  // a cheerful nod when picked
    select.Move(kHead, 'y',
                {{0.0f, 0.0f}, {0.25f, 0.04f}, {0.5f, -0.01f}, {0.8f, 0.02f}, {1.2f, 0.0f}});
    select.Tilt({{0.0f, 0.0f}, {0.3f, -5.0f}, {0.7f, 5.0f}, {1.2f, 0.0f}});
    select.Brows({{0.0f, 0.0f}, {0.3f, 0.03f}, {0.9f, 0.03f}, {1.2f, 0.0f}});
    select.Grin({{0.0f, 1.0f}, {0.25f, 1.3f}, {0.9f, 1.3f}, {1.2f, 1.0f}});
    return clips;
}

}  // namespace

void AddCustomerClips(SceneNode& root, const CustomerLook& look, AssetWriter& out) {
    const std::string folder = "Characters/" + look.name + "/Animations/";
    nlohmann::json paths = nlohmann::json::array();
    for (const Clip& clip : MakeClips(look)) {
        out.Json(folder + clip.name() + ".anim", clip.ToJson());
        // The registered path leaves out the ".anim" ending that the file is written with.
        paths.push_back(folder + clip.name());
    }
    // "enter" must remain the name of a clip from MakeClips, since the starting clip is given by
    // path.
    root.Component("Animation",
                   {{"clip", folder + "enter"}, {"clips", paths}, {"playAutomatically", true}});
}

}  // namespace assetgen
