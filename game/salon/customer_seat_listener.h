#pragma once
// Told by SetupScene, on its own object, once the customer sits in the chair with her
// haircut (not when the scene keeps the model's own hair): a subsystem above the salon
// (saved styles) can dress her further from there.
#include <string>

namespace salon {

class CharacterHolder;

class CustomerSeatListener {
  public:
    virtual ~CustomerSeatListener() = default;
    /// `holder` has the strands of the customer `model` built and her haircut applied.
    virtual void OnCustomerSeated(CharacterHolder& holder, const std::string& model) = 0;
};

}  // namespace salon
