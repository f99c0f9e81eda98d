// Material files (.mat).
#include "engine/render/material.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so one file object serves all runs and each run writes its bytes there.
    static fuzz::InputFile file(".mat");
    engine::LogCapture quiet;
    engine::Material::LoadJSON(file.Write(data, size));
    return 0;
}
