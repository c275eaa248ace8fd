#pragma once
#include <functional>

#include "runtime/RuntimeError.h"

namespace oz {

// The number of the run-time error the call raises; 0 when it returns normally.
inline int ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

}  // namespace oz
