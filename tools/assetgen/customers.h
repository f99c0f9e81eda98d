#pragma once
// The customers assetgen makes, each with the haircut they arrive with.
#include <vector>

#include "customer_look.h"

namespace assetgen {

/// Anton (short brown hair swept to one side), Bruno (curly hair, beard and mustache) and
/// Mia (long golden hair with bangs).
std::vector<CustomerLook> Customers();

}  // namespace assetgen
