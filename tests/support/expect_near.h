#pragma once
// Component-wise closeness of two vectors, naming both in the failure message.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/epsilon.hpp>

inline void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f,
                       const char* what = "") {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << what << " (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
        << ", " << b.z << ")";
}

inline void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
    ExpectNear(a, b, 1e-4f, what);
}
