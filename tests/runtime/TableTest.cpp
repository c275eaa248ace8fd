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

// A clear empties exactly the cells of its range, clipped to the bounds, wherever they were written.
TEST(Table, ClearsEmptyTheirRangeAndNothingElse) {
    Array<std::string, 0, 10> cells;
    for (std::string& cell : cells) cell = "x";
    cells.ClearRange(3, 5);
    EXPECT_EQ(cells(2) + cells(3) + cells(5) + cells(6), "xx");
    cells.ClearRange(-5, 1);  // clipped to the bounds, never raises
    EXPECT_EQ(cells(0) + cells(1) + cells(2), "x");
    cells.ClearFrom(9);
    EXPECT_EQ(cells(8) + cells(9) + cells(10), "x");
    cells.Clear();
    EXPECT_EQ(cells, (Array<std::string, 0, 10>{}));
}

// A walk over a line reads and writes the cells themselves, and reaches past the table as one by one
// would: it raises.
TEST(Table, SpansReachTheCellsAndRaisePastTheTable) {
    Array<std::string, 1, 6> cells;
    cells(2) = "b";
    cells(4) = "d";
    const auto upTo5 = cells.CellsTo(5);
    ASSERT_EQ(upTo5.size(), 5u);
    EXPECT_EQ(upTo5[1] + upTo5[3] + upTo5[4], "bd");
    upTo5[4] = "e";
    EXPECT_EQ(cells(5), "e");
    EXPECT_TRUE(cells.CellsTo(0).empty());  // below the table: nothing to walk
    EXPECT_THROW(cells.CellsTo(7), RuntimeError);
    const auto& readOnly = cells;
    EXPECT_EQ(readOnly.CellsTo(6).size(), 6u);
    EXPECT_THROW(readOnly.CellsTo(7), RuntimeError);
}

// A growing table reads and raises as a whole one: a cell not asked for yet reads as fresh, a reference
// stays good while the table grows, and a clear or rewrite leaves every cell as a whole table's would.
TEST(GrowingArray, ReadsAndRaisesAsAWholeTable) {
    using Cells = GrowingArray<std::string, 1, 6>;
    Cells cells;
    const Cells& readOnly = cells;
    EXPECT_EQ(readOnly(6), "");
    EXPECT_THROW(readOnly(7), RuntimeError);
    EXPECT_THROW(cells(0), RuntimeError);
    std::string& first = cells(1);
    first = "a";
    cells(5) = "e";
    EXPECT_EQ(first + cells(2) + readOnly(5) + readOnly(6), "ae");
    EXPECT_EQ(cells.CellsTo(6).size(), 6u);
    EXPECT_THROW(cells.CellsTo(7), RuntimeError);

    cells(6) = "f";
    cells.RewriteRange(4, 9, [](std::string& cell) { cell += "!"; });  // clipped to the bounds
    EXPECT_EQ(readOnly(4) + readOnly(5) + readOnly(6), "!e!f!");
    cells.ClearRange(5, 5);
    EXPECT_EQ(readOnly(1) + readOnly(5) + readOnly(6), "af!");
    cells.ClearFrom(2);
    Cells whole;
    whole(1) = "a";
    EXPECT_EQ(cells, whole);  // however far each was asked for
    cells.Clear();
    EXPECT_EQ(cells, Cells{});
    EXPECT_EQ(readOnly(1), "");
}

// A copy of a growing table, made or assigned, reads as the table and has room for every cell as
// the table has: a reference into it stays good as it grows.
TEST(GrowingArray, ACopyHoldsTheCellsAndRoomForEveryCell) {
    using Cells = GrowingArray<std::string, 0, 100>;
    Cells cells;
    cells(1) = "a";
    Cells copy(cells);
    Cells assigned;
    assigned = cells;
    for (Cells* c : {&copy, &assigned}) {
        EXPECT_EQ(*c, cells);
        const std::string& first = (*c)(1);
        (*c)(100) = "z";
        ASSERT_EQ(&first, &(*c)(1)) << "the copy's cells moved as it grew";
        EXPECT_EQ(first, "a");
    }
    assigned = Cells{};
    EXPECT_EQ(assigned, Cells{});
}

}  // namespace
}  // namespace oz
