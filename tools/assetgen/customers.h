#pragma once
// The customers assetgen makes, each with the haircut they arrive with.
#include <vector>

#include "customer_look.h"

namespace assetgen {

/// Anton (short brown hair swept to one side) and Bruno (curly hair, beard and mustache).
std::vector<CustomerLook> Customers();

}  // namespace assetgen
