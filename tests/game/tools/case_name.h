#pragma once
// Test names for tables of cases: each case's `what`, with anything but letters and digits
// turned into underscores ("0.15 beside the tip" -> "0_15_beside_the_tip").
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace salon::testing {

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    }
};

}  // namespace salon::testing
