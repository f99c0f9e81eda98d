#pragma once
// A page of the tools table. The plain page holds nothing to pick (the photo-booth page):
// showing it empties the child's hand. Pages of tools and of paint cans derive from it.
#include "engine/core/component.h"

namespace engine {
class GameObject;
struct RaycastHit;
}  // namespace engine

namespace salon {

class ToolGroup : public engine::Component {
  public:
    /// The page's x along the table, scene data; the table's page 0 has the largest.
    float cameraPosition = 0.0f;
    /// The page's index, written by the table at layout.
    int groupIndex = 0;

    /// Called by the page itself when it starts.
    virtual void Initialize() {}
    /// The item whose collider the table's touch ray hit, already picked unless it cannot be
    /// (see IsInactiveTool); null when the collider is none of this page's.
    virtual engine::GameObject* ToolWithCollider(const engine::RaycastHit& hit);
    /// An item found by ToolWithCollider that cannot be picked: the finger drags the table.
    virtual bool IsInactiveTool(engine::GameObject* go);
    /// The page became current: it picks its item again, or empties the child's hand.
    virtual void DidSelectGroup();
    /// The picked item's object, under which the table puts its marker; null for none.
    virtual engine::GameObject* currentToolHolder();
    /// Placement, shown, items set up; run by the table when it lays out its pages.
    virtual void LayOutPage();

    ENGINE_COMPONENT_NAME(ToolGroup)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    /// The page's local position becomes (cameraPosition, 0, 0), and the page is shown.
    void PlaceAndShowPage();
};

}  // namespace salon
