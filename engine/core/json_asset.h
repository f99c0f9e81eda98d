#pragma once
// A parsed JSON resource (Resources::Load<JsonAsset>("localization")).
#include <nlohmann/json.hpp>

namespace engine {

struct JsonAsset {
    nlohmann::json json;
};

}  // namespace engine
