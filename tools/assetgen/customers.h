#pragma once
// The customers assetgen makes, each with the haircut they arrive with.
#include <vector>

#include "customer_look.h"

namespace assetgen {

/// Anton (short brown hair swept to one side), Bruno (curly hair, beard and mustache), Mia
/// (long golden hair with bangs), Zuri (a coily afro), Rosa (long copper waves), Kenji
/// (straight black hair, a swept fringe), Otto (a bald crown, white tufts and moustache) and Leo
/// the lion (a wavy mane).
std::vector<CustomerLook> Customers();

}  // namespace assetgen
