#pragma once
// Fixed-size tables with explicit lower and upper bounds in every dimension, as the program's
// state is laid out: an index outside raises run-time error 9, never a resize. A cell holds what
// was last written to it; a clear writes every cell of its range.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/RuntimeError.h"

namespace oz {

template <long Lo, long Hi>
struct Dim {
    static_assert(Hi >= Lo);
    static constexpr long lo = Lo;
    static constexpr long hi = Hi;
    static constexpr std::size_t size = static_cast<std::size_t>(Hi - Lo + 1);
};

// One cell back to its initial value; a string keeps its storage for the next line.
template <class T>
void ResetCell(T& cell) {
    if constexpr (requires { cell.clear(); }) {
        cell.clear();
    } else {
        cell = T{};
    }
}

template <class T, class... Dims>
class Table {
    static_assert(sizeof...(Dims) >= 1);

  public:
    static constexpr std::size_t kSize = (Dims::size * ...);
    static constexpr int kRank = sizeof...(Dims);

    template <class... I>
    T& operator()(I... idx) {
        static_assert(sizeof...(I) == sizeof...(Dims), "wrong number of subscripts");
        return data_[Offset(static_cast<long>(idx)...)];
    }
    template <class... I>
    const T& operator()(I... idx) const {
        static_assert(sizeof...(I) == sizeof...(Dims), "wrong number of subscripts");
        return data_[Offset(static_cast<long>(idx)...)];
    }

    // Bounds of dimension d (0-based), like LBound/UBound.
    static constexpr long Lower(int d = 0) { return kLowers[d]; }
    static constexpr long Upper(int d = 0) { return kUppers[d]; }

    void Fill(const T& value) { data_.fill(value); }
    const T* begin() const { return data_.data(); }
    const T* end() const { return data_.data() + kSize; }
    T* begin() { return data_.data(); }
    T* end() { return data_.data() + kSize; }

    // One-dimensional tables: the cells from Lower() to `last`, for a walk over a line, as one by
    // one would reach them: an index past the table raises.
    std::span<const T> CellsTo(long last) const {
        static_assert(kRank == 1);
        if (last < kLowers[0]) return {};
        return {data_.data(), Offset(last) + 1};
    }
    std::span<T> CellsTo(long last) {
        static_assert(kRank == 1);
        if (last < kLowers[0]) return {};
        return {data_.data(), Offset(last) + 1};
    }
    // One-dimensional tables: the cells from index `from` to `to` (both clipped to the bounds) back
    // to their initial value; strings keep their storage for the next line.
    void ClearRange(long from, long to) {
        static_assert(kRank == 1);
        const long lo = std::max(from, kLowers[0]);
        const long hi = std::min(to, kUppers[0]);
        for (long k = lo; k <= hi; ++k) ResetCell(data_[static_cast<std::size_t>(k - kLowers[0])]);
    }
    void ClearFrom(long from) { ClearRange(from, kUppers[0]); }
    void Clear() { ClearFrom(kLowers[0]); }

    bool operator==(const Table&) const = default;

  private:
    static constexpr std::array<long, sizeof...(Dims)> kLowers{Dims::lo...};
    static constexpr std::array<long, sizeof...(Dims)> kUppers{Dims::hi...};
    static constexpr std::array<std::size_t, sizeof...(Dims)> kSizes{Dims::size...};

    template <class... I>
    static std::size_t Offset(I... idx) {
        const std::array<long, sizeof...(Dims)> at{idx...};
        if constexpr (kRank == 1) {
            // One unsigned comparison covers both bounds.
            const std::size_t offset = static_cast<std::size_t>(at[0] - kLowers[0]);
            if (offset >= kSize) Raise(kSubscriptOutOfRange);
            return offset;
        }
        std::size_t offset = 0;
        for (std::size_t d = 0; d < at.size(); ++d) {
            // As for one dimension: one unsigned comparison covers both bounds.
            const std::size_t within = static_cast<std::size_t>(at[d] - kLowers[d]);
            if (within >= kSizes[d]) Raise(kSubscriptOutOfRange);
            offset = offset * kSizes[d] + within;
        }
        return offset;
    }

    std::array<T, kSize> data_{};
};

// One-dimensional shorthand: Array<std::string, 0, 2000> is String(0 To 2000).
template <class T, long Lo, long Hi>
using Array = Table<T, Dim<Lo, Hi>>;

// A one-dimensional table of cells Lo to Hi whose cells are made when first asked for, for a table
// far larger than what a problem reaches: a cell not made yet reads as T{}, as in a table made
// whole, and an index outside raises run-time error 9 as a whole table would.
//
// A reference to a cell made, or a span from CellsTo, stays good while the table grows and while
// cells are written or cleared by ClearRange, ClearFrom or RewriteRange. It is not good after
// Clear(), which unmakes every cell, nor after the table is assigned to or moved from. A copy, and
// a table assigned to, has room for every cell as the table grown has, so its cells too stay where
// they are as it grows. A const read of a cell not made yet gives a shared fresh T{}, not the cell,
// and never shows a later write.
template <class T, long Lo, long Hi>
class GrowingArray {
  public:
    static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

    static constexpr long Lower(int = 0) { return Lo; }
    static constexpr long Upper(int = 0) { return Hi; }

    GrowingArray() = default;
    // A copy holds the cells made and, like the table grown, room for every cell.
    GrowingArray(const GrowingArray& other) { *this = other; }
    GrowingArray& operator=(const GrowingArray& other) {
        if (this == &other) return *this;
        if (other.cells_.empty()) {
            cells_.clear();
        } else {
            cells_.reserve(kSize);
            cells_.assign(other.cells_.begin(), other.cells_.end());
        }
        return *this;
    }
    GrowingArray(GrowingArray&&) noexcept = default;
    GrowingArray& operator=(GrowingArray&&) noexcept = default;
    ~GrowingArray() = default;

    T& operator()(long i) {
        const std::size_t at = Offset(i);
        if (at >= cells_.size()) Grow(at);
        return cells_[at];
    }
    const T& operator()(long i) const {
        const std::size_t at = Offset(i);
        return at < cells_.size() ? cells_[at] : Fresh();
    }
    // The cells from Lower() to `last`, for a walk over them; raises as operator() does.
    std::span<T> CellsTo(long last) {
        if (last < Lo) return {};
        (*this)(last);
        return {cells_.data(), Offset(last) + 1};
    }
    // The cells made, from Lower() on: the rest read as T{}.
    T* begin() { return cells_.data(); }
    T* end() { return cells_.data() + cells_.size(); }
    const T* begin() const { return cells_.data(); }
    const T* end() const { return cells_.data() + cells_.size(); }

    // Cells `from` to `to` (clipped to the bounds) through `rewrite`, which must leave a cell that
    // reads as T{} as it is: a cell not made yet reads so already and stays as it is.
    template <class Rewrite>
    void RewriteRange(long from, long to, Rewrite&& rewrite) {
        const long last = std::min(to, Lo + static_cast<long>(cells_.size()) - 1);
        for (long i = std::max(from, Lo); i <= last; ++i) rewrite(cells_[static_cast<std::size_t>(i - Lo)]);
    }
    // Cells `from` to `to` back to T{}; strings keep their storage for the next line.
    void ClearRange(long from, long to) {
        RewriteRange(from, to, [](T& cell) { ResetCell(cell); });
    }
    void ClearFrom(long from) { ClearRange(from, Hi); }
    // Every cell back to T{}: the table holds no made cell after it.
    void Clear() { cells_.clear(); }

    // Tables are equal when every cell reads the same.
    friend bool operator==(const GrowingArray& a, const GrowingArray& b) {
        if (a.cells_.size() == b.cells_.size()) return a.cells_ == b.cells_;
        const auto& [shorter, longer] =
            std::minmax(a.cells_, b.cells_, [](const auto& x, const auto& y) { return x.size() < y.size(); });
        return std::equal(shorter.begin(), shorter.end(), longer.begin()) &&
               std::all_of(longer.begin() + static_cast<std::ptrdiff_t>(shorter.size()), longer.end(),
                           [](const T& cell) { return cell == Fresh(); });
    }

  private:
    static std::size_t Offset(long i) {
        // One unsigned comparison covers both bounds.
        const auto at = static_cast<std::size_t>(i - Lo);
        if (at >= kSize) Raise(kSubscriptOutOfRange);
        return at;
    }
    static const T& Fresh() {
        static const T fresh{};
        return fresh;
    }
    // Room for every cell at once, so that growing never moves a cell. The cells made are copies of a
    // fresh one: in the optimised build, cheaper than value-initialising each.
    void Grow(std::size_t at) {
        cells_.reserve(kSize);
        cells_.resize(at + 1, Fresh());
    }

    std::vector<T> cells_;
};

}  // namespace oz
