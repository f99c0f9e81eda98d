#pragma once
// The cars and people that pass the salon window, as parts and motions: a body, the parts that
// swing or roll on it (legs, wheels, a balloon) and the looping "idle" motion of those parts.
// Every figure faces -x, the way it travels unmirrored; its feet or wheels touch y = 0.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "mesh_data.h"

namespace assetgen {

struct StreetPart {
    std::string name;
    glm::vec3 at;   ///< pivot in the body's space: a hip, a wheel's axle
    MeshData mesh;  ///< in the part's own space, around its pivot
};

struct StreetFigure {
    std::string name;
    float speed;          ///< world units per second
    float zLeft, zRight;  ///< depth of its way going towards +x and towards -x
    std::string sound;    ///< a loop under "Sounds/OutdoorSounds/", or empty
    MeshData body;
    std::vector<StreetPart> parts;
    /// Head- and tail-lights, beside the body and kept from the outdoor tint, so they shine
    /// at night; may be empty.
    MeshData lights;
    /// Curves of the idle clip (paths relative to the body, "" the body itself) and its
    /// length: the game plays it at 0.7 times the figure's speed, so a length of 0.7 times the
    /// distance covered in one cycle keeps feet and wheels from sliding.
    nlohmann::json idleCurves = nlohmann::json::array();
    float idleLength = 1.0f;
};

std::vector<StreetFigure> StreetCars();
std::vector<StreetFigure> StreetPeople();

}  // namespace assetgen

namespace assetgen::street {

/// A bar `width` thick from `a` to `b` in the x-y plane at depth `z` (frames, strings).
MeshData Bar(const glm::vec2& a, const glm::vec2& b, float width, float z, const glm::vec3& rgb);
/// An idle curve turning `path` about z through `degrees` keys spread evenly over `length`.
nlohmann::json Turn(const std::string& path, const std::vector<float>& degrees, float length);
/// A whole turn of `path` about z per `length`, forwards for a figure heading to -x.
nlohmann::json Roll(const std::string& path, float length);
/// The body rising `height` and back twice per `length`: steps or a bumpy road.
nlohmann::json Bounce(float height, float length);

}  // namespace assetgen::street
