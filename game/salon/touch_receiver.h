#pragma once
#include <cstdint>

namespace salon {

/// Owner of the tracked finger in the salon.
enum TouchReceiver : std::int32_t {
    kTouchReceiverNone = 0,
    kTouchReceiverCharacter = 1,
    kTouchReceiverTable = 2,
};

}  // namespace salon
