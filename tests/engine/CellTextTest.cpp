#include <gtest/gtest.h>

#include <string>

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
    cell = "3/4";
    EXPECT_EQ(cell, "3/4");
    cell += "5678901234";  // 13 characters: no longer inline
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

    cell = "#12345678901#";  // the marks out, the rest fits inline
    cell.Remove('#');
    EXPECT_EQ(cell, "12345678901");
    cell = "#1234567890123#";
    cell.Remove('#');
    EXPECT_EQ(cell, "1234567890123");
    cell.Remove('#');
    EXPECT_EQ(cell, "1234567890123");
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
