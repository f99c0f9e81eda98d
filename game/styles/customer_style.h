#pragma once
// A customer's style taken from the chair and put back on her: the strands through the
// haircut preset format, the rest (wetness, regrowth, ribbons, decorations) through the
// sidecar.
#include <string>

#include "game/styles/saved_style.h"

namespace salon {

class CharacterHolder;

class CustomerStyle {
  public:
    /// The strands of `holder`, in `hairs` order, and the decorations that sit on the customer
    /// (not those dragged or falling), oldest placed first.
    static SavedStyle Capture(const CharacterHolder& holder, const std::string& model);
    /// Puts `style` on the customer in `holder` and hands the mesh its arrays. A style that
    /// names none of her strands is someone else's: it is logged and nothing changes (false).
    /// Decorations that cannot be made again are logged and left out; those made join the
    /// decoration box on "AccessoryBox", when there is one, so they can be picked up again.
    static bool Apply(CharacterHolder& holder, const SavedStyle& style, const std::string& model);
    /// The customer as she comes back: the haircut preset `haircut`, then her saved style
    /// over it when there is one.
    static void Dress(CharacterHolder& holder, const std::string& model,
                      const std::string& haircut);
};

}  // namespace salon
