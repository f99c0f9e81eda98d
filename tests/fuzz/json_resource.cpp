// JSON resources (Resources::Load<JsonAsset>), read from their file as the loader does.
#include "engine/core/file_io.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::InputFile file(".json");
    std::string error;
    engine::ReadJsonFile(file.Write(data, size), &error);
    return 0;
}
