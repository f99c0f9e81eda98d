#include "customer_body.h"

#include "materials.h"
#include "mesh_shapes.h"

namespace assetgen {
namespace {

MeshData ShirtMesh(const CustomerLook& look, const glm::vec3& centre, const glm::vec3& radii) {
    MeshData m = FlatEllipse(centre + glm::vec3(0, 0, -radii.z * 0.2f), glm::vec2(radii) + 0.02f,
                             Unshaded(look.shirt * 0.35f), 0, 360, 56);
    m.Append(Ellipsoid(centre, radii, 20, 36, Solid(look.shirt)));
    // A round neckline with a soft collar band around it.
    const float front = centre.z + radii.z;
    const glm::vec3 neckline(0.0f, centre.y + radii.y * 0.9f, front + 0.01f);
    m.Append(FlatEllipse(neckline, {0.15f, 0.11f}, Solid(look.skin * 0.9f), 180, 360));
    m.Append(ArcBand(neckline + glm::vec3(0, 0, 0.002f), {0.17f, 0.13f}, 0.05f, 180, 360,
                     Solid(look.collar)));
    for (int i = 0; i < 2; ++i)
        m.Append(FlatEllipse({0.0f, neckline.y - 0.2f - 0.14f * i, front + 0.0f}, {0.022f, 0.022f},
                             Solid(look.collar)));
    return m;
}

}  // namespace

void AddBody(SceneNode& root, const CustomerLook& look, AssetWriter& out) {
    const std::string folder = "Characters/" + look.name + "/";
    const float chin = look.head.centre.y - look.head.radii.y;

    SceneNode neck("neck");
    neck.Mesh(WriteMeshAsset(out, folder + "Neck",
                             Cylinder({0.0f, chin - 0.25f, look.head.centre.z - 0.08f}, 0.4f, 0.13f,
                                      Solid(look.skin * 0.86f))),
              kOpaqueMaterial);
    root.Add(std::move(neck));

    SceneNode body("body");
    const glm::vec3 centre(0.0f, chin - 0.5f, look.head.centre.z - 0.16f);
    body.Mesh(WriteMeshAsset(out, folder + "Body", ShirtMesh(look, centre, {0.74f, 0.46f, 0.24f})),
              kOpaqueMaterial);
    root.Add(std::move(body));
}

}  // namespace assetgen
