#pragma once
// The OpenGL context of a hidden window for the end-to-end tests that draw: one per size, made
// on first use and kept for the test program; null where none can be made (the test skips).
#include <map>
#include <memory>
#include <utility>

#include "engine/render/gl_context.h"

namespace salon::e2e {

inline engine::GlContext* HiddenGlContext(int width, int height) {
    static std::map<std::pair<int, int>, std::unique_ptr<engine::GlContext>> contexts;
    auto [it, made] = contexts.try_emplace({width, height});
    if (made)
        it->second = engine::GlContext::Create(
            {.width = width, .height = height, .title = "test", .hidden = true, .vsync = false});
    return it->second.get();
}

}  // namespace salon::e2e
