#pragma once
// The colour markup of immediate-mode texts: "<color=#rrggbbaa>" starts a run in that colour,
// "</color>" goes back to the colour outside it. Tags that do not parse are kept as text.
//
//   ParseColorMarkup("Swipe <color=#05c805ff>right</color>", Color::White())
//   // {"Swipe ", white}, {"right", green}
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct GuiTextRun {
    std::string text;
    Color color;
};

/// Runs in order; adjacent runs of one colour are not merged, empty ones are left out.
std::vector<GuiTextRun> ParseColorMarkup(std::string_view markup, Color base);

}  // namespace engine
