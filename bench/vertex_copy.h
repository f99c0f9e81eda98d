#pragma once
// The reference the hair benchmarks time beside their work (StrandClock::TimeReference): the
// head's vertex bytes copied into the same array from a snapshot of it, as fast as the machine
// moves those bytes at that moment, so that a rate's ratio to it holds on a loaded machine.
#include <benchmark/benchmark.h>

#include <cstring>

#include "game/hair/custom_line_renderer.h"

class VertexCopy {
  public:
    explicit VertexCopy(salon::VertexArray& vertices) : vertices_(vertices), snapshot_(vertices) {}
    void operator()() {
        std::memcpy(vertices_.data(), snapshot_.data(), snapshot_.size() * sizeof(glm::vec3));
        benchmark::ClobberMemory();
    }

  private:
    salon::VertexArray& vertices_;
    const salon::VertexArray snapshot_;
};
