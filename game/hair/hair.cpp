/*
 * Shapes, colours and animates one strand, a cubic curve through four control points, and passes
 * the result to its ribbon. InstallInTarget creates the ribbon and comes first;
 * InitialCalculations then lays the strand out and draws it. Later changes edit p or the factors,
 * and UpdatePositions samples the curve into the ribbon's points and updates its mesh. UpdateHair
 * advances one pending animation by one step per call.
 */
#include "game/hair/hair.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/random.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/slot_slab.h"
#include "game/hair/strand_spaces.h"

namespace salon {

using engine::Color32;

namespace {
constexpr float kNodes[4] = {0.0f, 0.33f, 0.66f, 1.0f};
constexpr Color32 kOpaqueBlack{0, 0, 0, 255};

// The curve in power form: the coefficient of t^m is the sum over i of weight[m][i] · p[i].
// Worked out once from the nodes, so a ribbon point costs three multiply-adds per coordinate
// instead of four basis products with a division each. (Only the root's t is the same for
// every strand: the others shift with 0.04 / length, so per-point basis tables would not hold.)
struct PowerBasis {
    float weight[4][4];
};

constexpr PowerBasis MakePowerBasis() {
    PowerBasis basis{};
    for (int i = 0; i < 4; ++i) {
        // Lagrange basis i is (t - a)(t - b)(t - c) / denominator over the other nodes a, b, c.
        double others[3] = {};
        double denominator = 1.0;
        for (int j = 0, k = 0; j < 4; ++j) {
            if (j == i) continue;
            others[k++] = kNodes[j];
            denominator *= static_cast<double>(kNodes[i]) - kNodes[j];
        }
        const double sum = others[0] + others[1] + others[2];
        const double pairs = others[0] * others[1] + others[0] * others[2] + others[1] * others[2];
        const double product = others[0] * others[1] * others[2];
        basis.weight[3][i] = static_cast<float>(1.0 / denominator);
        basis.weight[2][i] = static_cast<float>(-sum / denominator);
        basis.weight[1][i] = static_cast<float>(pairs / denominator);
        basis.weight[0][i] = static_cast<float>(-product / denominator);
    }
    return basis;
}

constexpr PowerBasis kPowerBasis = MakePowerBasis();

SlotSlab& Strands() {
    // Never freed: a strand may outlive the end of the program's statics.
    static auto* slab = new SlotSlab(sizeof(Hair), std::align_val_t{alignof(Hair)});
    return *slab;
}
}  // namespace

void* Hair::operator new(std::size_t size, std::align_val_t) {
    return Strands().Take(size);
}

void Hair::operator delete(void* hair, std::size_t size, std::align_val_t) {
    Strands().Give(hair, size);
}

Hair::~Hair() {
    if (_spaces) _spaces->Forget(_spaceSlot, this);
}

// The shared spaces count only while their epoch is not 0 and the row in this slot still names
// this strand. With stamp 6 and epoch 7, the first call rebuilds _space and later ones reuse it.
// The reference is to this strand's cache, which a later call may overwrite.
const StrandSpace& Hair::space() const {
    const StrandSpaces* spaces = _spaces.get();
    if (spaces && spaces->epoch != 0 && spaces->rows[_spaceSlot].hair == this) {
        if (_spaceStamp != spaces->epoch) {
            _space = spaces->SpaceOf(_spaceSlot);
            _spaceStamp = spaces->epoch;
        }
        return _space;
    }
    _space = StrandSpace::Of(*transform());
    return _space;
}

void Hair::InstallInTarget(engine::GameObject* target, float _length, float width,
                           Color32 hairBaseColor, Color32 hairTipColor, Color32 center1,
                           Color32 center2, Color32 hairRootColor, int hairVariance, bool beard,
                           bool mustache) {
    isBeard = beard;
    isMustache = mustache;
    lengthOfLineRenderer = kPointsPerHair;
    auto* ribbon = target->AddComponent<CustomLineRenderer>();
    customLineRenderer = ribbon;
    ribbon->SetVertexCount(lengthOfLineRenderer);
    ribbon->width = width;
    length = maxLength = _length;
    rootColor = hairRootColor;
    baseColor = randomColorWithBase(hairBaseColor, hairVariance);
    tipColor = randomColorWithBase(hairTipColor, hairVariance);
    centerColor1 = randomColorWithBase(center1, hairVariance);
    centerColor2 = randomColorWithBase(center2, hairVariance);
    auto& random = engine::Random::Current();
    colorOffsetTip = 0.1f - random.value() * 0.1f;
    colorOffsetBase = 0.05f - random.value() * 0.05f;
    baseWidth = width;
}

// The gradient goes on first because UpdatePositions repaints the root point over it. limitLength
// also shortens the fresh strand: at length 1 the points at 0.33, 0.66 and 1 end at 0.25, 0.5 and
// 0.75.
void Hair::InitialCalculations() {
    if (customLineRenderer)
        customLineRenderer->SetColor(baseColor, centerColor1, centerColor2, tipColor);
    ResetHair();
    limitLength();
    UpdatePositions();
    updateCurlFactor();
}

void Hair::ResetHair() {
    p[0] = {0.0f, 0.0f};
    p[1] = {0.0f, 0.33f * length};
    p[2] = {0.0f, 0.66f * length};
    p[3] = {0.0f, length};
}

// Works outwards from the root, so each segment is measured from a point that has already been
// pulled in.
void Hair::limitLength() {
    const float segment = 0.25f * length;
    for (int i = 0; i < 3; ++i) {
        glm::vec2 d = p[i + 1] - p[i];
        float distance = glm::length(d);
        if (distance > segment) p[i + 1] = p[i] + d * segment / distance;
    }
}

// Counterpart of limitLength for segments under a quarter of the length. With length 1 and points
// at y 0, 0.1, 0.3 and 0.5, the first pass shifts the outer three by 0.15 and the next two add
// 0.05 each, giving 0.25, 0.5 and 0.75.
void Hair::ensureMinimumLength() {
    const float segment = 0.25f * length;
    for (int i = 0; i < 3; ++i) {
        glm::vec2 d = p[i + 1] - p[i];
        const float distance = glm::length(d);
        if (distance >= segment) continue;
        // A collapsed segment has no direction of its own: it continues the strand's way
        // (the previous segment's, or straight along +y from the root).
        if (distance <= 0.0f) {
            const glm::vec2 along = i > 0 ? p[i] - p[i - 1] : glm::vec2(0.0f, 1.0f);
            const float alongLength = glm::length(along);
            d = alongLength > 0.0f ? along / alongLength : glm::vec2(0.0f, 1.0f);
        } else {
            d /= distance;
        }
        // The rest of the strand moves out with the stretched joint, so no later segment
        // grows past its share on the way.
        const glm::vec2 shift = p[i] + d * segment - p[i + 1];
        for (int j = i + 1; j < 4; ++j) p[j] += shift;
    }
}

// Gives the same curve as kPowerBasis: each basis is 1 at its own node and 0 at the others, so t =
// 0.33 returns p[1].
glm::vec2 Hair::LagrangeStep(float t) const {
    glm::vec2 point(0.0f);
    for (int i = 0; i < 4; ++i) {
        float basis = 1.0f;
        for (int j = 0; j < 4; ++j)
            if (j != i) basis *= (t - kNodes[j]) / (kNodes[i] - kNodes[j]);
        point += basis * p[i];
    }
    return point;
}

void Hair::UpdatePositions() {
    CustomLineRenderer* ribbon = customLineRenderer.get();
    if (!ribbon) return;
    const int n = lengthOfLineRenderer;
    float len1 = glm::length(p[1]);
    glm::vec2 v = len1 > 0.0f ? p[1] / len1 : glm::vec2(0.0f);
    // An upright first segment (v.y = 1) gives factor 0, the root colour; one pointing down gives
    // 1, the base colour; a collapsed one leaves v zero and gives 0.5.
    updateRootColor((1.0f - v.y) * 0.5f);
    glm::vec2 sink = v * (isBeard ? 0.02f : 0.04f);
    float step = 1.0f / static_cast<float>(n);
    float slope = 0.0011f;
    if (isShaved) {
        slope = 0.0f;
        // Half the step covers only the inner half: with 18 points a shaved moustache ends at t =
        // 17/36, other shaved strands at 17/18.
        if (isMustache) step = 0.5f / static_cast<float>(n);
    }
    // Point i sits at t = origin + i · step: shaved strands from 0, the others from 0.04 / length
    // at point 1 on; the root is always at t = 0.
    const float origin = isShaved ? 0.0f : 0.04f / length - step;

    std::array<glm::vec2, 4> c{};
    for (int m = 0; m < 4; ++m)
        for (int i = 0; i < 4; ++i) c[m] += kPowerBasis.weight[m][i] * p[i];
    // The constant term is part of every point, so this shifts the whole curve, not just the root.
    c[0] -= sink;

    std::vector<CustomLineVertex>& points = ribbon->m_Points;
    const int count = std::min(n, static_cast<int>(points.size()));
    if (count > 0) points[0].position = {c[0].x, c[0].y, slope * 0.0f * length};
    for (int i = 1; i < count; ++i) {
        const float t = origin + static_cast<float>(i) * step;
        const glm::vec2 xy = ((c[3] * t + c[2]) * t + c[1]) * t + c[0];
        points[i].position = {xy.x, xy.y, slope * static_cast<float>(i) * length};
    }
    ribbon->UpdateMesh();
}

void Hair::updateRootColor(float factor) {
    CustomLineRenderer* ribbon = customLineRenderer.get();
    if (!ribbon) return;
    if (!isShaved) {
        Color32 c = Color32::Lerp(rootColor, baseColor, factor);
        c = Color32::Lerp(c, kOpaqueBlack, wetFactor);
        ribbon->SetColor(0, c);
        return;
    }
    // A shaveFactor of 0.75 gives the bound 1.5, so points 0 and 1 take the root colour; at 0 none
    // does.
    for (int i = 0; i < lengthOfLineRenderer && static_cast<float>(i) < 2.0f * shaveFactor; ++i)
        ribbon->SetColor(i, rootColor);
}

void Hair::updateCurlFactor() {
    CustomLineRenderer* ribbon = customLineRenderer.get();
    if (!ribbon) return;
    if (isShaved) {
        ribbon->SetShavedFrame(static_cast<int>(shaveFactor * 8.0f));
        return;
    }
    // Frizz has frames 64 to 127 and wins only when strictly larger: frizz 0.5 over curl 0.2 gives
    // 31 + 64 = 95, while curl 0.5 over a smaller frizz gives 31.
    int frame = frizzFactor > curlFactor ? static_cast<int>(frizzFactor * 63.0f) + 64
                                         : static_cast<int>(curlFactor * 63.0f);
    ribbon->index = std::clamp(frame, 0, 127);
    ribbon->updateCurls();
}

// The stored colours stay dry and each call darkens from them, so wetness does not build up over
// calls. At the upper limit of 0.4 a channel of 200 becomes about 120.
void Hair::UpdateColors() {
    wetFactor = std::clamp(wetFactor, 0.0f, 0.4f);
    Color32 tip = Color32::Lerp(tipColor, kOpaqueBlack, wetFactor);
    Color32 base = Color32::Lerp(baseColor, kOpaqueBlack, wetFactor);
    Color32 middle1 = Color32::Lerp(centerColor1, kOpaqueBlack, wetFactor);
    Color32 middle2 = Color32::Lerp(centerColor2, kOpaqueBlack, wetFactor);
    if (customLineRenderer) customLineRenderer->SetColor(base, middle1, middle2, tip);
}

// Growth goes before bounce and bounce before sinking; a call runs just one of them, so the other
// counters wait. With none pending it returns without redrawing.
void Hair::UpdateHair() {
    if (growFrame >= 1) {
        --growFrame;
        length += 0.005f;
        ensureMinimumLength();
    } else if (bounceFrame >= 1) {
        glm::vec2 d = p[3] - p[2];
        // From a count of 10, steps 10 to 6 stretch the tip segment five times and 5 to 1 shrink
        // it five times, so it ends at the size it had.
        d = bounceFrame >= 6 ? d * 1.03f : d / 1.03f;
        p[3] = p[2] + d;
        --bounceFrame;
    } else {
        if (goDownFramesLeft < 1) return;
        const int k = goDownFramesLeft--;
        const StrandSpace& placement = space();
        for (int j = 1; j <= 3; ++j) {
            glm::vec3 world = placement.ToWorld({p[j].x, p[j].y, 0.0f});
            // Done in world space so the strand sinks straight down however it is turned. From a
            // count of 10 the tip's drop grows from 0.0009 to 0.009 per step, nine times that of
            // p[1].
            world.y -= static_cast<float>(11 - k) * 0.0001f * static_cast<float>(j * j);
            glm::vec3 local = placement.ToLocal(world);
            p[j] = {local.x, local.y};
        }
        limitLength();
    }
    UpdatePositions();
}

void Hair::BounceHair() {
    if (bounceFrame <= 0) bounceFrame = 10;
    UpdateHair();
}

// One amount comes off all three channels: variance 20 and a draw of 0.5 turn (100, 5, 200) into
// (90, 0, 190).
Color32 Hair::randomColorWithBase(Color32 color, int variance) {
    const int d =
        static_cast<int>(engine::Random::Current().value() * static_cast<float>(variance));
    auto channel = [d](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<int>(c) - d, 0, 255));
    };
    return {channel(color.r), channel(color.g), channel(color.b), 255};
}

Color32 Hair::offsetColor(engine::Color color, float colorOffset) {
    engine::Color c{std::min(color.r + colorOffset, 1.0f), std::min(color.g + colorOffset, 1.0f),
                    std::min(color.b + colorOffset, 1.0f), color.a};
    return c.ToColor32();
}

// Serves both saving and loading; p is refilled from the two packed vectors only on reading. The
// ribbon is not touched, so loaded values show only after the update methods run.
void Hair::Reflect(engine::Archive& a) {
    a.Field("length", length);
    a.Field("maxLength", maxLength);
    a.Field("curlFactor", curlFactor);
    a.Field("frizzFactor", frizzFactor);
    a.Field("wetFactor", wetFactor);
    a.Field("shampooFactor", shampooFactor);
    a.Field("shaveFactor", shaveFactor);
    a.Field("isShaved", isShaved);
    a.Field("isBackHair", isBackHair);
    a.Field("isBeard", isBeard);
    a.Field("isMustache", isMustache);
    a.Field("goDownFramesLeft", goDownFramesLeft);
    glm::vec4 p01{p[0].x, p[0].y, p[1].x, p[1].y}, p23{p[2].x, p[2].y, p[3].x, p[3].y};
    a.Field("p01", p01);
    a.Field("p23", p23);
    if (a.isReading())
        p = {glm::vec2{p01.x, p01.y}, {p01.z, p01.w}, {p23.x, p23.y}, {p23.z, p23.w}};
    a.Field("baseColor", baseColor);
    a.Field("centerColor1", centerColor1);
    a.Field("centerColor2", centerColor2);
    a.Field("tipColor", tipColor);
    a.Field("rootColor", rootColor);
}

}  // namespace salon
