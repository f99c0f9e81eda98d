#include "customer_head.h"

#include <algorithm>
#include <cmath>

#include "materials.h"
#include "mesh_shapes.h"

namespace assetgen {
namespace {

float Smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float Degrees(float radians) {
    return radians * 180.0f / 3.14159265f;
}

// A soft highlight on a bald crown, high on the customer's right.
glm::vec3 BaldShine(const HeadShape& head, const glm::vec3& p, const glm::vec3& n, glm::vec3 c) {
    const glm::vec2 d =
        glm::vec2(p.x, p.y) - glm::vec2(-0.35f * head.radii.x, 0.72f * head.radii.y);
    const float shine = std::exp(-glm::dot(d, d) / 0.004f) * std::max(0.0f, n.z + 0.3f);
    return glm::mix(c, glm::vec3(1.0f), 0.45f * shine);
}

// Skin, with the hair colour painted over the scalp so no bald patch shows between strands,
// and a blush on both cheeks.
Paint HeadPaint(const CustomerLook& look) {
    const HeadShape head = look.head;
    // Between root and base colour: a parting reads as shade in the hair, not as a hole.
    const glm::vec3 scalp = (glm::vec3(look.hair.root.r, look.hair.root.g, look.hair.root.b) +
                             glm::vec3(look.hair.base.r, look.hair.base.g, look.hair.base.b)) /
                            510.0f;
    return [=](const glm::vec3& p, const glm::vec3& n) {
        const float x = p.x / head.radii.x;
        const float behind = std::max(0.0f, -p.z / head.radii.z);
        const float hairline = head.radii.y * (0.58f - 0.75f * x * x - 0.9f * behind);
        glm::vec3 c = look.skin;
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec2 d =
                glm::vec2(p.x, p.y) - glm::vec2(side * 0.58f * head.radii.x, -0.2f * head.radii.y);
            c = glm::mix(c, look.cheeks,
                         0.55f * std::exp(-glm::dot(d, d) / 0.005f) * std::max(0.0f, n.z));
        }
        float hair = Smoothstep(hairline - 0.015f, hairline + 0.015f, p.y);
        if (look.baldCrown > 0.0f) {
            const float fromTop = Degrees(std::atan2(std::abs(x), p.y / head.radii.y));
            // Only under the tufts at the sides: grey on the temples reads as a bruise.
            hair *= Smoothstep(look.baldCrown - 6.0f, look.baldCrown + 6.0f, fromTop) *
                    Smoothstep(0.84f, 0.92f, std::abs(x));
            c = BaldShine(head, p, n, c);
        }
        c = glm::mix(c, scalp, hair);
        return Lit(c, n);
    };
}

// Depth in face space at which a flat part of `radius` around `centre` clears the curved
// front of the head everywhere (face space starts at the front of the head).
float ClearDepth(const HeadShape& head, const glm::vec2& centre, float radius) {
    const float len = glm::length(centre);
    const glm::vec2 nearest = len > radius ? centre * (1.0f - radius / len) : glm::vec2(0.0f);
    const float x = nearest.x / head.radii.x, y = nearest.y / head.radii.y;
    const float surface = head.radii.z * std::sqrt(std::max(0.0f, 1.0f - x * x - y * y));
    return surface - head.radii.z + 0.012f;
}

glm::vec3 Darker(const glm::vec3& c, float f) {
    return c * f;
}

// A round ear high on the head, in front of the hair there so it pokes out of a mane.
MeshData AnimalEar(const CustomerLook& look, float side, const glm::vec3& outline) {
    const HeadShape& head = look.head;
    const glm::vec3 ear(side * 0.68f * head.radii.x, 0.8f * head.radii.y, head.radii.z + 0.1f);
    MeshData m = FlatEllipse(ear, glm::vec2(0.105f + 0.018f), Unshaded(outline));
    m.Append(FlatEllipse(ear + glm::vec3(0, 0, 0.002f), glm::vec2(0.105f), Solid(look.skin)));
    m.Append(FlatEllipse(ear + glm::vec3(0, -0.01f, 0.004f), glm::vec2(0.06f),
                         Solid(look.animal.innerEar)));
    return m;
}

MeshData SkullMesh(const CustomerLook& look) {
    const HeadShape& head = look.head;
    const glm::vec3 outline = Darker(look.skin, 0.38f);
    MeshData m =
        FlatEllipse({0, 0, -0.03f}, glm::vec2(head.radii) + 0.018f, Unshaded(outline), 0, 360, 64);
    for (float side : {-1.0f, 1.0f}) {
        if (look.animal.enabled) {
            m.Append(AnimalEar(look, side, outline));
            continue;
        }
        const glm::vec3 ear(side * head.radii.x * 0.97f, -0.03f, -0.03f);
        m.Append(FlatEllipse(ear + glm::vec3(0, 0, -0.04f), {0.09f, 0.135f}, Unshaded(outline)));
        m.Append(Ellipsoid(ear, {0.075f, 0.12f, 0.05f}, 10, 16, Solid(look.skin)));
        m.Append(FlatEllipse(ear + glm::vec3(side * 0.012f, 0, 0.048f), {0.035f, 0.07f},
                             Solid(glm::mix(look.skin, look.cheeks, 0.6f) * 0.85f)));
    }
    m.Append(Ellipsoid({0, 0, 0}, head.radii, 28, 40, HeadPaint(look)));
    return m;
}

MeshData EyeWhiteMesh(const glm::vec3& skin) {
    MeshData m = FlatEllipse({0, 0, -0.002f}, {0.08f, 0.096f}, Unshaded(Darker(skin, 0.35f)));
    m.Append(FlatEllipse({0, 0, 0}, {0.072f, 0.088f}, Solid(glm::vec3(0.99f, 0.99f, 1.0f))));
    return m;
}

MeshData EyeballMesh(const glm::vec3& iris) {
    const Paint irisPaint = [iris](const glm::vec3& p, const glm::vec3& n) {
        const float rim = std::clamp(glm::length(glm::vec2(p)) / 0.05f, 0.0f, 1.0f);
        return Lit(glm::mix(iris * 1.15f, iris * 0.6f, rim * rim), n);
    };
    MeshData m = FlatEllipse({0, 0, 0}, {0.05f, 0.054f}, irisPaint);
    m.Append(
        FlatEllipse({0, 0, 0.001f}, {0.026f, 0.028f}, Unshaded(glm::vec3(0.08f, 0.06f, 0.08f))));
    m.Append(FlatEllipse({0.017f, 0.02f, 0.002f}, {0.013f, 0.013f}, Unshaded(glm::vec3(1.0f))));
    m.Append(FlatEllipse({-0.015f, -0.018f, 0.002f}, {0.006f, 0.006f}, Unshaded(glm::vec3(1.0f))));
    return m;
}

// Lids wear the lit skin of the head where they lie once shut (`side` +1 for l_, -1 for r_,
// `origin` the lid's place beside the eye), so a closed eye shows no patch on the face.
Paint LidPaint(const CustomerLook& look, float side, float origin) {
    const HeadShape& head = look.head;
    const Paint skin = HeadPaint(look);
    return [=](const glm::vec3& p, const glm::vec3&) {
        const glm::vec2 at((side * FaceRig::kEyeX + p.x) / head.radii.x,
                           (FaceRig::kEyeY + origin + p.y) / head.radii.y);
        const float z = std::sqrt(std::max(0.0f, 1.0f - glm::dot(at, at)));
        return skin(glm::vec3(at, z) * head.radii, glm::vec3(at, z) / head.radii);
    };
}

// Wide enough to hide the eye's outline when shut.
constexpr float kLidHalfWidth = 0.1f;

// The upper lid hangs from the top of the eye; shut, its lower edge is a calm lash curve,
// thin because it grows with the lid.
MeshData UpperLidMesh(const CustomerLook& look, float side) {
    MeshData m = FlatEllipse({0, 0, 0}, {kLidHalfWidth, 0.178f},
                             LidPaint(look, side, FaceRig::kLidFromCentre), 180, 360, 40);
    m.Append(ArcBand({0, 0, 0.001f}, {0.085f, 0.17f}, 0.02f, 218, 322,
                     Unshaded(Darker(look.skin, 0.25f)), true));
    return m;
}

MeshData LowerLidMesh(const CustomerLook& look, float side) {
    return FlatEllipse({0, 0, 0}, {kLidHalfWidth, 0.09f},
                       LidPaint(look, side, -FaceRig::kLidFromCentre), 0, 180, 40);
}

// A bold, friendly raised arch in a shade of the hair, with a soft darker rim so it reads
// on any skin.
MeshData EyebrowMesh(const glm::vec3& colour) {
    MeshData m = ArcBand({0, -0.03f, -0.001f}, {0.082f, 0.038f}, 0.062f, 24, 156,
                         Unshaded(colour * 0.7f), true);
    m.Append(ArcBand({0, -0.03f, 0}, {0.082f, 0.038f}, 0.048f, 28, 152, Solid(colour), true));
    return m;
}

MeshData NoseMesh(const CustomerLook& look, float noseDepth) {
    // An animal's nose is big and dark; a person's a little rosier than the skin.
    return look.animal.enabled ? Ellipsoid({0, -0.08f, noseDepth}, {0.068f, 0.048f, 0.04f}, 10, 16,
                                           Solid(look.animal.nose))
                               : Ellipsoid({0, -0.075f, noseDepth}, {0.05f, 0.042f, 0.035f}, 10, 16,
                                           Solid(glm::mix(look.skin, look.cheeks, 0.35f)));
}

const glm::vec3 kMouthInside(0.42f, 0.12f, 0.16f);

// The open grin every customer wears at rest, around the "mouth" object's origin.
MeshData GrinMesh(const CustomerLook& look) {
    const glm::vec3 mouth(0.0f);
    MeshData m = FlatEllipse(mouth, {0.1f, 0.078f}, Unshaded(kMouthInside), 180, 360);
    m.Append(FlatEllipse(mouth + glm::vec3(0, -0.05f, 0.001f), {0.05f, 0.024f},
                         Solid(Rgb(236, 112, 128)), 0, 180));
    m.Append(RoundedRect(mouth + glm::vec3(0, -0.012f, 0.001f), {0.15f, 0.022f}, 0.008f,
                         Solid(glm::vec3(1.0f))));
    m.Append(ArcBand(mouth + glm::vec3(0, 0, 0.002f), {0.1f, 0.078f}, 0.014f, 180, 360,
                     Solid(look.lips), true));
    m.Append(ArcBand(mouth + glm::vec3(0, 0, 0.002f), {0.1f, 0.006f}, 0.012f, 0, 180,
                     Solid(look.lips), true));
    return m;
}

// The round "ooh" of surprise, hidden at rest (scale 0) and grown by the reaction clips.
MeshData RoundMouthMesh(const CustomerLook& look) {
    const glm::vec3 mouth(0.0f, -0.03f, 0.0f);
    MeshData m = FlatEllipse(mouth, {0.058f, 0.07f}, Unshaded(kMouthInside));
    m.Append(FlatEllipse(mouth + glm::vec3(0, -0.036f, 0.001f), {0.036f, 0.02f},
                         Solid(Rgb(236, 112, 128)), 0, 180));
    m.Append(ArcBand(mouth + glm::vec3(0, 0, 0.002f), {0.058f, 0.07f}, 0.016f, 0, 360,
                     Solid(look.lips)));
    return m;
}

// Two pale puffs either side under the nose with whisker dots, a rim round them.
MeshData MuzzleMesh(const CustomerLook& look, float depth) {
    MeshData m;
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 puff(side * 0.068f, -0.15f, depth);
        m.Append(FlatEllipse(puff + glm::vec3(0, 0, -0.002f), {0.112f, 0.088f},
                             Unshaded(look.skin * 0.6f)));
        m.Append(
            FlatEllipse(puff + glm::vec3(0, 0, 0.001f), {0.1f, 0.076f}, Solid(look.animal.muzzle)));
        for (int i = 0; i < 3; ++i)
            m.Append(FlatEllipse(
                {side * (0.055f + 0.03f * i), -0.13f - 0.016f * (i % 2), depth + 0.003f},
                glm::vec2(0.01f), Unshaded(look.animal.nose)));
    }
    return m;
}

SceneNode FacePart(const std::string& name, const glm::vec3& at, const std::string& mesh) {
    SceneNode node(name, at);
    node.Mesh(mesh, kOpaqueMaterial);
    return node;
}

void AddEye(SceneNode& face, const CustomerLook& look, const std::string& folder,
            const char* prefix, float side, float depth, AssetWriter& out) {
    const glm::vec3 eye(side * FaceRig::kEyeX, FaceRig::kEyeY, depth);
    const std::string p = prefix;
    const std::string upperLid =
        WriteMeshAsset(out, folder + p + "UpperLid", UpperLidMesh(look, side));
    const std::string lowerLid =
        WriteMeshAsset(out, folder + p + "LowerLid", LowerLidMesh(look, side));
    face.Add(FacePart(p + "eye", eye, folder + "EyeWhite"));
    face.Add(FacePart(p + "eyeball", eye + glm::vec3(0, -FaceRig::kEyeballDrop, 0.004f),
                      folder + "Eyeball"));
    SceneNode& over = face.Add(
        FacePart(p + "over_eye", eye + glm::vec3(0, FaceRig::kLidFromCentre, 0.008f), upperLid));
    over.scale = {1.0f, kLidRestScale, 1.0f};
    SceneNode& under = face.Add(
        FacePart(p + "under_eye", eye + glm::vec3(0, -FaceRig::kLidFromCentre, 0.008f), lowerLid));
    under.scale = {1.0f, kLidRestScale * 0.8f, 1.0f};
    face.Add(FacePart(p + "eyebrow", eye + glm::vec3(0, FaceRig::kBrowAbove, 0.006f),
                      folder + "Eyebrow"));
}

}  // namespace

SceneNode BuildHead(const CustomerLook& look, AssetWriter& out) {
    const std::string folder = "Characters/" + look.name + "/";
    const HeadShape& head = look.head;
    WriteMeshAsset(out, folder + "EyeWhite", EyeWhiteMesh(look.skin));
    WriteMeshAsset(out, folder + "Eyeball", EyeballMesh(look.iris));
    WriteMeshAsset(out, folder + "Eyebrow", EyebrowMesh(look.brows));

    SceneNode headNode("head", head.centre);
    headNode.Mesh(WriteMeshAsset(out, folder + "Head", SkullMesh(look)), kOpaqueMaterial);

    SceneNode face("face", {0.0f, 0.0f, head.radii.z});
    const float eyeDepth = ClearDepth(head, {FaceRig::kEyeX, FaceRig::kEyeY}, 0.1f);
    float noseDepth = ClearDepth(head, {0.0f, -0.075f}, 0.05f);
    float mouthDepth = ClearDepth(head, {0.0f, FaceRig::kMouthY}, 0.11f);
    MeshData features;
    if (look.animal.enabled) {
        // The muzzle lies on the face; nose and mouth sit on the muzzle.
        const float muzzleDepth = ClearDepth(head, {0.0f, -0.15f}, 0.17f);
        features = MuzzleMesh(look, muzzleDepth);
        noseDepth = std::max(noseDepth, muzzleDepth + 0.03f);
        mouthDepth = std::max(mouthDepth, muzzleDepth + 0.006f);
    }
    features.Append(NoseMesh(look, noseDepth));
    face.Mesh(WriteMeshAsset(out, folder + "Face", features), kOpaqueMaterial);
    const glm::vec3 mouth(0.0f, FaceRig::kMouthY, mouthDepth);
    face.Add(FacePart("mouth", mouth, WriteMeshAsset(out, folder + "Grin", GrinMesh(look))));
    SceneNode& round =
        face.Add(FacePart("mouth_round", mouth + glm::vec3(0, 0, 0.003f),
                          WriteMeshAsset(out, folder + "RoundMouth", RoundMouthMesh(look))));
    round.scale = glm::vec3(0.0f, 0.0f, 1.0f);
    AddEye(face, look, folder, "l_", 1.0f, eyeDepth, out);
    AddEye(face, look, folder, "r_", -1.0f, eyeDepth, out);
    headNode.Add(std::move(face));
    return headNode;
}

}  // namespace assetgen
