#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/CellText.h"
#include "engine/Tokens.h"

namespace oz {
namespace {

// A cell moves between a text kept inline and a longer one kept aside: every write, copy and edit
// must leave exactly the text it was given, whichever way it goes.
TEST(CellTextTest, KeepsTextAcrossShortAndLongWrites) {
    const std::string longNumber = "12345678901234567890/3";
    CellText cell;
    EXPECT_TRUE(cell.empty());
    cell = longNumber;
    EXPECT_EQ(cell, longNumber);
    cell.SetChar('x');
    EXPECT_EQ(cell, "x");
    cell = "3/45";  // four characters: the most that stand inline
    EXPECT_EQ(cell, "3/45");
    cell += "6";  // five: kept aside
    EXPECT_EQ(cell, "3/456");
    cell = "3/4";
    EXPECT_EQ(cell, "3/4");
    cell += "5678901234";
    EXPECT_EQ(cell, "3/45678901234");
    cell.clear();
    EXPECT_EQ(cell, "");

    CellText copy;
    cell = longNumber;
    copy.CopyFrom(cell);
    EXPECT_EQ(copy, longNumber);
    cell = "7";
    copy.CopyFrom(cell);
    EXPECT_EQ(copy, "7");
    CopyCell(copy, longNumber);
    EXPECT_EQ(copy.str(), longNumber);

    cell = "#123#";  // the marks out, the rest fits inline
    cell.Remove('#');
    EXPECT_EQ(cell, "123");
    cell = "#1234567890123#";
    cell.Remove('#');
    EXPECT_EQ(cell, "1234567890123");
    cell.Remove('#');
    EXPECT_EQ(cell, "1234567890123");
}

// Cells are copied and moved whole, as tables of them are: each keeps a text of its own.
TEST(CellTextTest, CopiesAndMovesKeepEachTextApart) {
    const std::string longNumber = "12345678901234567890";
    CellText longCell;
    longCell = longNumber;
    CellText copy(longCell);
    longCell = "9";
    EXPECT_EQ(copy, longNumber);
    EXPECT_EQ(longCell, "9");

    CellText moved;
    moved = "x";
    moved = std::move(copy);
    EXPECT_EQ(moved, longNumber);
    copy = "7";  // a moved-from cell takes a text again
    EXPECT_EQ(copy, "7");
    CellText built(std::move(moved));
    EXPECT_EQ(built, longNumber);

    CellText cells[2];
    cells[0] = longNumber;
    cells[1] = "+";
    CellText copies[2];
    std::copy(std::begin(cells), std::end(cells), std::begin(copies));
    cells[0] = "12345";
    EXPECT_EQ(copies[0], longNumber);
    EXPECT_EQ(copies[1], "+");
    const CellText& same = copies[0];
    copies[0] = same;
    EXPECT_EQ(copies[0], longNumber);
}

TEST(CellTextTest, JoinsLikeTheTextCells) {
    const std::string texts[] = {"", "+", "", "12345678901234", "#", "", "x"};
    CellText cells[std::size(texts)];
    for (std::size_t k = 0; k < std::size(texts); ++k) cells[k] = texts[k];
    EXPECT_EQ(JoinCells(std::span<const CellText>(cells)), JoinCells(std::span<const std::string>(texts)));
    EXPECT_EQ(JoinCells(std::span<const CellText>(cells)), "+12345678901234#x");
}

}  // namespace
}  // namespace oz
