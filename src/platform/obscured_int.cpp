#include "platform/obscured_int.h"

#include <sodium.h>

namespace platform {

uint32_t ObscuredInt::NextMask() {
    // A xorshift stream: never zero, and far cheaper than asking the system each time.
    thread_local uint32_t state = randombytes_random() | 1;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace platform
