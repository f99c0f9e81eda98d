#pragma once
// How the tool models' surfaces take the light: the customers' soft cartoon light (shading.h)
// plus a crisp highlight on shiny plastic, a banded sky reflection on metal, and a dark rim
// in a deep shade of each part's own colour, the way the customers are outlined.
#include <functional>
#include <glm/glm.hpp>

#include "mesh_data.h"
#include "shading.h"
#include "solid_shapes.h"

namespace assetgen {

/// Width of the dark rim round every part of a tool, in model units.
inline constexpr float kToolRim = 0.0075f;
/// Rim of polished metal parts.
inline constexpr glm::vec3 kChromeRim{0.27f, 0.3f, 0.38f};

/// Shiny toy plastic: lit `base` with a white highlight of strength `shine` (0..1).
Paint Plastic(const glm::vec3& base, float shine = 0.7f);
/// Polished metal tinted `tint`: bright sky above, a dark band at the horizon, a highlight.
Paint Chrome(const glm::vec3& tint = glm::vec3(0.93f, 0.96f, 1.0f));
/// `inside` where `where` holds for the vertex's own position, `outside` elsewhere.
Paint Zoned(const std::function<bool(const glm::vec3&)>& where, const Paint& inside,
            const Paint& outside);

/// The rim colour of a part coloured `base`.
glm::vec3 RimOf(const glm::vec3& base);

/// A finished part: `surface` painted, with a rim of `width` in `rim`.
MeshData Finished(const Surface& surface, const Paint& paint, const glm::vec3& rim,
                  float width = kToolRim);
/// A finished part in one plastic colour, rimmed in a shade of it.
MeshData PlasticPart(const Surface& surface, const glm::vec3& colour, float width = kToolRim);
/// A finished metal part.
MeshData ChromePart(const Surface& surface, float width = kToolRim);

}  // namespace assetgen
