#pragma once
// A tap on someone or something passing outside the window answers: cars honk, the bus
// hoots, the bike rings, people call hello and the dog barks, and each one stretches up.
// Only a tap that lands inside the window and on nothing nearer (a screen panel, the
// customer, the radio, a tool) counts; a drag is not a tap.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace salon {

class OutdoorObject;
class OutdoorObjects;

class StreetGreeting : public engine::Component {
  public:
    /// Farther than this many pixels from where it went down, a finger is dragging.
    static constexpr float kTapSlop = 20.0f;
    /// How much taller a greeted figure stretches, and how long it takes to get there.
    static constexpr float kStretch = 1.3f;
    static constexpr float kStretchSeconds = 0.12f;

    /// What one kind of passer-by says, by its resource name under "OutdoorObjects/".
    struct Answer {
        std::string resourceName;
        /// A clip for the sound manager ("Sounds/...").
        std::string sound;
        void Reflect(engine::Archive& archive);
    };

    /// The street whose objects answer.
    engine::Ref<OutdoorObjects> street;
    /// The window's opening on the wall, world corners: what lies outside it is hidden.
    glm::vec3 windowMin{0.0f}, windowMax{0.0f};
    std::vector<Answer> answers;

    /// The passer-by drawn under `screenPoint`, or null; the window clips them.
    OutdoorObject* ObjectAt(glm::vec2 screenPoint) const;
    /// Plays the object's answer and stretches it.
    void Greet(OutdoorObject& object);

    ENGINE_COMPONENT_NAME(StreetGreeting)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    bool wantsUpdates() const override { return false; }

  private:
    void OnTap(glm::vec2 screenPoint);
    bool InWindow(glm::vec2 screenPoint) const;
    const Answer* AnswerFor(const OutdoorObject& object) const;

    int _finger = -1;
    glm::vec2 _downAt{0.0f};
};

}  // namespace salon
