#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace oz
