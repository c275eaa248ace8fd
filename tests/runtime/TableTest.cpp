#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Table.h"

namespace oz {
namespace {

TEST(Table, IndexesWithinEveryBoundAndRaisesNineOutside) {
    static Table<int, Dim<0, 1>, Dim<0, 20>, Dim<0, 50>, Dim<0, 100>> terms;
    terms(1, 20, 50, 100) = 7;
    EXPECT_EQ(terms(1, 20, 50, 100), 7);
    for (auto bad : {-1L, 2L}) {
        try {
            terms(bad, 0, 0, 0);
            FAIL() << "index " << bad << " accepted";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kSubscriptOutOfRange);
        }
    }
    EXPECT_THROW(terms(0, 0, 0, 101), RuntimeError);
    EXPECT_THROW(terms(0, 21, 0, 0), RuntimeError);
}

TEST(Table, LowerBoundAboveZero) {
    Array<std::string, 1, 3> names;
    names(1) = "a";
    names(3) = "c";
    EXPECT_EQ(names(1) + names(3), "ac");
    EXPECT_THROW(names(0), RuntimeError);
    EXPECT_EQ((Array<std::string, 1, 3>::Lower()), 1);
    EXPECT_EQ((Array<std::string, 1, 3>::Upper()), 3);
}

// Clearing stops at the last cell written, so it must know every cell a write can reach.
TEST(Table, ClearingReachesEveryCellWrittenAndNoOther) {
    Array<std::string, 0, 10> cells;
    EXPECT_EQ(cells.LastUsed(), -1);
    cells(2) = "a";
    cells(7) = "b";
    EXPECT_EQ(cells.LastUsed(), 7);
    cells.ClearRange(3, 5);  // nothing there: 7 stays
    EXPECT_EQ(cells(7), "b");
    EXPECT_EQ(cells.LastUsed(), 7);
    cells.ClearFrom(3);
    EXPECT_EQ(cells(7), "");
    EXPECT_EQ(cells(2), "a");
    cells.ClearRange(-5, 20);  // clipped to the bounds, never raises
    EXPECT_EQ(cells(2), "");

    for (std::string& cell : cells) cell = "x";  // a write through the iterators reaches every cell
    cells.Clear();
    EXPECT_EQ(cells(10), "");
    cells(10) = "y";
    EXPECT_EQ(cells.LastUsed(), 10);
    cells.ClearFrom(10);
    EXPECT_EQ(cells(10), "");
}

// The walks over a whole line: reading up to a count, and draining a work table for the next line.
TEST(Table, SpansReadAsCellByCellAndDrainingEmptiesTheTable) {
    Array<std::string, 1, 6> cells;
    cells(2) = "b";
    cells(4) = "d";
    const auto upTo5 = cells.CellsTo(5);
    ASSERT_EQ(upTo5.size(), 5u);
    EXPECT_EQ(upTo5[1] + upTo5[3] + upTo5[4], "bd");
    EXPECT_TRUE(cells.CellsTo(0).empty());  // below the table: nothing to read
    EXPECT_THROW(cells.CellsTo(7), RuntimeError);
    EXPECT_EQ(cells.LastUsed(), 4);  // reading marks nothing used
    EXPECT_EQ(cells.UsedCells().size(), 4u);
    // Handing cells out for writing marks them used, up to the last one, as one by one would.
    EXPECT_THROW(cells.CellsFor(7), RuntimeError);
    EXPECT_EQ(cells.LastUsed(), 4);
    const auto upTo5ForWriting = cells.CellsFor(5);
    ASSERT_EQ(upTo5ForWriting.size(), 5u);
    upTo5ForWriting[4] = "e";
    EXPECT_EQ(cells.LastUsed(), 5);
    cells.ClearFrom(5);  // a cell written through the span is cleared with the rest
    EXPECT_EQ(std::as_const(cells)(5), "");

    std::string taken;
    cells.TakeAll([&](long k, std::string& cell) {
        if (!cell.empty()) taken += std::to_string(k) + std::move(cell);
    });
    EXPECT_EQ(taken, "2b4d");
    EXPECT_EQ(cells.LastUsed(), 0);
    EXPECT_EQ(cells(2) + cells(4), "");
}

}  // namespace
}  // namespace oz
