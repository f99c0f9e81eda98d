#pragma once
// Tables of cases for the tools that catch strands along the finger (the comb and the towel):
// a head or beard strand of some length, held from an earlier frame or not, and the finger in
// the strand's local space. A length-1.0 strand rests at (0,0), (0,0.25), (0,0.5), (0,0.75); a
// length-1.5 one at 0.375 steps.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "game/hair/hair.h"
#include "game/hair/strand_fixture.h"

namespace salon::testing {

struct CatchCase {
    const char* what;
    float length;
    bool held;
    bool beard;
    glm::vec2 finger;
    bool caught;
};

class CatchTest : public StrandTest, public ::testing::WithParamInterface<CatchCase> {
  protected:
    /// The case's strand, held if the case says so.
    Hair* MakeCaseStrand() {
        const CatchCase& c = GetParam();
        Hair* hair = MakeStrand(c.length, c.beard);
        hair->wasGrabbedLastFrame = c.held;
        return hair;
    }
    /// What a pass asks first of a strand (`mayCatch`, to skip it) must never rule out one
    /// that `comb(finger, hair)` catches.
    template <typename MayCatch, typename Comb>
    void ExpectNeverRuledOutWhereCaught(MayCatch mayCatch, Comb comb) {
        const CatchCase& c = GetParam();
        Hair* hair = MakeCaseStrand();
        const bool mayBeCaught = mayCatch(*hair, c.finger);
        EXPECT_TRUE(mayBeCaught || !comb(glm::vec3(c.finger, 0.0f), hair));
    }
};

}  // namespace salon::testing
