#pragma once
// The customers the salon can seat, each with the haircut they arrive with, and the choice of
// one by name (the command line's --customer). The models and presets are made by assetgen.
#include <string>
#include <string_view>

namespace salon {

struct CustomerEntry {
    std::string_view model;    // "Characters/" + model
    std::string_view haircut;  // "HairCuts/" + haircut
};

inline constexpr CustomerEntry kCustomers[] = {
    {"Anton", "anton1"}, {"Bruno", "bruno1"}, {"Mia", "mia1"},   {"Zuri", "zuri1"},
    {"Rosa", "rosa1"},   {"Kenji", "kenji1"}, {"Otto", "otto1"}, {"Leo", "leo1"},
};

/// The customer whose model is `name`, in any letter case, or null.
const CustomerEntry* FindCustomer(std::string_view name);

/// Seats the customer `name` the next time the salon loads: the model, the character name and
/// the haircut of the shared state. A name that is not a customer changes nothing (false).
bool ChooseCustomer(std::string_view name);

/// The models, comma-separated, for help and error lines.
std::string CustomerNames();

}  // namespace salon
