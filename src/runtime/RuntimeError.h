#pragma once
// Run-time errors carry the numbers the Solve handler maps to its messages:
// 5 invalid argument, 6 overflow, 9 subscript out of range, 11 division by zero,
// 13 type mismatch, 28 out of stack space.
#include <exception>
#include <string>

namespace oz {

enum ErrorNumber : int {
    kInvalidArgument = 5,
    kOverflow = 6,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
    kOutOfStackSpace = 28,
};

class RuntimeError : public std::exception {
  public:
    explicit RuntimeError(int number);
    int Number() const noexcept { return number_; }
    const char* what() const noexcept override { return text_.c_str(); }

  private:
    int number_;
    std::string text_;
};

[[noreturn]] void Raise(int number);

// Guards the mutually recursive simplifier routines: past a generous depth it raises 28
// instead of letting the process run out of stack.
class DepthGuard {
  public:
    DepthGuard();
    ~DepthGuard();
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    static int Depth() noexcept;
    static constexpr int kLimit = 2000;
};

}  // namespace oz
