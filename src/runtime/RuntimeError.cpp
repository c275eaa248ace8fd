/*
 * Builds run-time errors from their numbers, each with a fixed message or a generic numbered one,
 * and throws them; DepthGuard counts nesting per thread and raises 28 when one more guard would
 * pass the limit.
 */
#include "runtime/RuntimeError.h"

namespace oz {

namespace {
// One counter per thread, so each thread's nesting is counted on its own.
thread_local int g_depth = 0;

std::string ErrorText(int number) {
    switch (number) {
        case kInvalidArgument:
            return "Invalid procedure call or argument";
        case kOverflow:
            return "Overflow";
        case kSubscriptOutOfRange:
            return "Subscript out of range";
        case kDivisionByZero:
            return "Division by zero";
        case kTypeMismatch:
            return "Type mismatch";
        case kOutOfStackSpace:
            return "Out of stack space";
        default:
            return "Run-time error " + std::to_string(number);
    }
}
}  // namespace

RuntimeError::RuntimeError(int number) : number_(number), text_(ErrorText(number)) {}

void Raise(int number) {
    throw RuntimeError(number);
}

DepthGuard::DepthGuard() {
    if (g_depth >= kLimit) Raise(kOutOfStackSpace);
    ++g_depth;
}

DepthGuard::~DepthGuard() {
    --g_depth;
}

int DepthGuard::Depth() noexcept {
    return g_depth;
}

}  // namespace oz
