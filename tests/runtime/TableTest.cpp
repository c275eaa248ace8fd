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

    // Cells every few apart are emptied without the walk, and the table is as it started.
    cells(2) = "b";
    cells(4) = "d";
    cells.ClearEvery(2, 2, 4);
    EXPECT_EQ(cells.LastUsed(), 0);
    EXPECT_EQ(std::as_const(cells)(2) + std::as_const(cells)(4), "");

    // So are the cells a caller names, in any order; one past the table raises.
    cells(5) = "e";
    cells(2) = "b";
    cells.ClearOnly([](auto clear) {
        clear(5);
        clear(2);
    });
    EXPECT_EQ(cells.LastUsed(), 0);
    EXPECT_EQ(std::as_const(cells)(2) + std::as_const(cells)(5), "");
    EXPECT_THROW(cells.ClearOnly([](auto clear) { clear(7); }), RuntimeError);
}

// A watched table tells a reader whether anything could have written it since the reader looked:
// every way of writing counts, reading does not.
TEST(Table, WatchedTableNotesEveryWayOfWriting) {
    WatchedArray<std::string, 0, 6> cells;
    EXPECT_TRUE(cells.Touched());  // never looked at: nothing to trust
    cells.MarkUntouched();
    EXPECT_EQ(std::as_const(cells)(3) + cells.CellsTo(6)[2], "");
    EXPECT_EQ(cells.UsedCells().size(), 0u);
    EXPECT_FALSE(cells.Touched());

    const WatchedArray<std::string, 0, 6> snapshot;
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"a cell", [&] { cells(3) = "c"; }},
        {"a range cleared", [&] { cells.ClearRange(5, 6); }},
        {"all taken", [&] { cells.TakeAll([](long, std::string&) {}); }},
        {"all cleared", [&] { cells.Clear(); }},
        // A snapshot put back counts even when it holds the same cells.
        {"a snapshot put back", [&] { cells = snapshot; }},
        {"cells handed out", [&] { cells.CellsFor(2); }},
        {"named cells cleared", [&] { cells.ClearOnly([](auto) {}); }},
    };
    for (const auto& [what, write] : writes) {
        cells.MarkUntouched();
        cells.MarkUntouched(5);
        write();
        EXPECT_TRUE(cells.Touched()) << what;
        EXPECT_TRUE(cells.Touched(5)) << what;
    }
    EXPECT_THROW(cells(7), RuntimeError);

    // Watchers mark apart: one reader's look does not hide a write from another.
    cells.MarkUntouched(1);
    cells(0) = "a";
    cells.MarkUntouched(2);
    EXPECT_TRUE(cells.Touched(1));
    EXPECT_FALSE(cells.Touched(2));
}

}  // namespace
}  // namespace oz
