// The box topics' rows on screens of three sizes: at every length of their texts, each box, caption
// and list lies whole on the paper the window shows, and the mouse reaches it.
#include "ScreensFixture.h"
#include "engine/TopicTable.h"
#include "workspace/Boxes.h"

namespace oz::test {
namespace {

using BoxRows = ScreensFixture;

TEST_F(BoxRows, EveryControlLiesWholeOnThePaperAtEveryLength) {
    for (const TopicEntry& topic : TopicTable()) {
        const frmPaper::BoxLayout* layout = frmPaper::LayoutOf(topic.id);
        if (!topic.InCatalogue() || layout == nullptr) continue;
        PaperForm* form = Open(topic.text);
        ASSERT_NE(form, nullptr) << topic.text;
        for (int length = 0; length <= 10; ++length) {
            if (length > 0) GrowBoxes(*form, length);
            EXPECT_EQ(OffThePaper(*form), "")
                << topic.text << " with " << length << " characters on " << SizeName().toStdString();
        }
        if (layout->shape.empty())
            Save(main, QStringLiteral("screens/boxes/%1_longest_%2.png").arg(topic.id).arg(SizeName()));
    }
}

}  // namespace
}  // namespace oz::test
