/*
 * Looks customers up by name in the fixed table and copies the chosen one's model and haircut into
 * the shared state, where SetupScene reads them.
 */
#include "game/core/customer_choice.h"

#include <algorithm>
#include <cctype>

#include "game/core/shared_game_state.h"

namespace salon {

const CustomerEntry* FindCustomer(std::string_view name) {
    const auto sameLetters = [](char a, char b) {
        // tolower is undefined for negative values, which a plain char may hold, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    // The lengths must match as well, so "mia" finds Mia but "mi" finds nobody.
    for (const CustomerEntry& customer : kCustomers)
        if (std::ranges::equal(customer.model, name, sameLetters)) return &customer;
    return nullptr;
}

bool ChooseCustomer(std::string_view name) {
    const CustomerEntry* customer = FindCustomer(name);
    if (!customer) return false;
    SharedGameState& state = SharedGameState::Instance();
    // Stores the table's spelling, not the caller's: "MIA" becomes "Mia".
    state.setCharacterName(std::string(customer->model));
    state.currentHaircut = customer->haircut;
    return true;
}

std::string CustomerNames() {
    std::string names;
    for (const CustomerEntry& customer : kCustomers) {
        if (!names.empty()) names += ", ";
        names += customer.model;
    }
    return names;
}

}  // namespace salon
