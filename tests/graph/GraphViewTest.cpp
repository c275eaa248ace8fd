// Where the graph window opens beside a solution.
#include <gtest/gtest.h>

#include "graph/GraphView.h"

namespace oz {
namespace {

TEST(PlaceBesideWork, BesideTheSheetWhereThereIsRoomElseOverTheLeastWork) {
    const double side = 8000;  // 533 pixels and a third
    const Area line{300, 150, 500, 30};
    struct Case {
        const char* name;
        Area screen;
        Area sheet;
        std::vector<Area> work;
        double left, top;  // pixels
    };
    const Case cases[] = {
        {"room right", {0, 0, 1920, 1080}, {560, 80, 800, 657}, {line}, 1364, 80},
        {"room left only", {0, 0, 1920, 1080}, {1000, 80, 800, 657}, {line}, 1000 - 4 - 540, 80},
        // No room beside: the place covering the least of the work, centred among equals.
        {"clear centre",
         {0, 0, 1280, 1024},
         {240, 60, 800, 657},
         {{300, 100, 400, 30}},
         (1280 - 540) / 2.0,
         (1024 - (side / 15 + 50)) / 2},
        // Every place covers some of it: the least is at the right edge, the row nearest the centre.
        {"work across the middle", {0, 0, 1024, 768}, {112, 60, 800, 657}, {{112, 200, 600, 300}}, 480, 96},
    };
    for (const Case& c : cases) {
        const WindowPlace at = PlaceBesideWork(side, c.screen, c.sheet, c.work, 540 - side / 15, 50);
        EXPECT_DOUBLE_EQ(at.left / kTwipsPerPixel, c.left) << c.name;
        EXPECT_DOUBLE_EQ(at.top / kTwipsPerPixel, c.top) << c.name;
        EXPECT_EQ(at.width, side) << c.name;
    }
}

}  // namespace
}  // namespace oz
