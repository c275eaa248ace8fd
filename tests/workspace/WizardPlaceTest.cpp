// Where the assistant goes when it would cover the work.
#include <gtest/gtest.h>

#include "workspace/WizardPlace.h"

namespace oz::frmPaper {
namespace {

TEST(ClearWizardPlace, StaysWhenClearElseTheRightMarginThenTheLeftThenTheNearestClearPlace) {
    const Area wizard{700, 250, 108, 128};
    const Area sheet{112, 0, 800, 657};
    const Area line{180, 260, 600, 30};  // a step line under the assistant
    struct Case {
        const char* name;
        Area window;
        std::vector<Area> drawn;
        Area expected;
    };
    const Case cases[] = {
        {"covers nothing", {0, 0, 1280, 900}, {{180, 100, 600, 30}}, wizard},
        {"right margin", {0, 0, 1280, 900}, {line}, {916, 250, 108, 128}},
        {"no room right: left margin", {0, 0, 1020, 700}, {line}, {0, 250, 108, 128}},
        // Both margins taken: the clear place nearest to where it stood, just under the line.
        {"nearest clear", {0, 0, 1020, 700}, {line, {0, 0, 111, 700}}, {696, 296, 108, 128}},
        {"nowhere clear", {0, 0, 1020, 700}, {{0, 0, 1020, 700}}, wizard},
    };
    for (const Case& c : cases) {
        const Area at = ClearWizardPlace(wizard, sheet, c.window, c.drawn);
        EXPECT_EQ(at.left, c.expected.left) << c.name;
        EXPECT_EQ(at.top, c.expected.top) << c.name;
        EXPECT_EQ(at.width, 108) << c.name;
    }
}

}  // namespace
}  // namespace oz::frmPaper
