/*
 * Checks the explanation window as the workspace opens it on the offscreen screen. The fixture
 * builds on MotionTest: it shows an owner widget, installs the explanation and swaps in controls
 * whose ShowExplanation also calls frmExplain::Show. Each test sets the current step's text
 * through StepExplains(2), clicks the assistant with a press and release at one point, and then
 * looks for the visible ExplainForm among the top-level widgets. TearDown unloads the form, lets
 * pending events run and clears the "frmExplain" registration before the base fixture tears down.
 */
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "platform/Windows.h"
#include "workspace/MotionFixture.h"
#include "workspace/frmExplain.h"
#include "workspace/qt/ExplainForm.h"

namespace oz::test {
namespace {

using frmPaper::kLeftButton;

// Controls that open the explanation window as the workspace's do.
class ShowingControls : public RecordingControls {
  public:
    using RecordingControls::RecordingControls;
    // Records the request through the base first, so tests can count it, then opens the real
    // window for Shown() to find.
    void ShowExplanation() override {
        RecordingControls::ShowExplanation();
        frmExplain::Show();
    }
};

// The explanation window on the offscreen screen, opened as the workspace opens it.
class ExplainFormTest : public MotionTest {
  protected:
    void SetUp() override {
        MotionTest::SetUp();
        owner.resize(900, 600);
        owner.show();
        InstallExplanation(owner);
        // Without these controls an assistant click would only be recorded and no window would
        // appear.
        frmPaper::SetControls(&showing);
        // The typed line's end, which the window's placement follows; TheWindowStaysOnTheScreen
        // moves it far past the screen.
        LineEndX = 180;
        LineEndY = 81;
    }
    void TearDown() override {
        frmExplain::Unload();
        // Lets pending events, such as a deferred deletion of the form, run before the
        // registration is cleared.
        QApplication::processEvents();
        // Drops the registered window so the next test does not find this test's form.
        RegisterWindow("frmExplain", nullptr);
        MotionTest::TearDown();
    }

    // Returns the first visible ExplainForm, or nullptr when none shows; hidden forms that are
    // still alive are skipped.
    static ExplainForm* Shown() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<ExplainForm*>(w);
            if (form && form->isVisible()) return form;
        }
        return nullptr;
    }
    void ClickAssistant() {
        // Press and release at the same point: with no drag the assistant treats this as a click,
        // and processEvents lets the window show.
        frmPaper::Wizard_MouseDown(kLeftButton, 0, 30, 40);
        frmPaper::Wizard_MouseUp(kLeftButton, 0, 30, 40);
        QApplication::processEvents();
    }
    // Saves the window as the student sees its inside.
    static void Save(ExplainForm& form, const char* name) {
        const QString dir = QStringLiteral(OZ_TEST_OUTPUT_DIR "/workspace");
        QDir().mkpath(dir);
        // grab() renders the widget itself without the frame, which is the inside the student
        // sees.
        EXPECT_TRUE(form.grab().save(dir + "/" + name));
    }

    QWidget owner;
    ShowingControls showing{paper};
};

TEST_F(ExplainFormTest, AClickOnTheAssistantOpensItAndAnotherWindowClosesIt) {
    // MotionTest sets CurStep to 2, so this text is what the click explains.
    StepExplains(2) = "To add fractions, write them over their least common denominator.";
    ClickAssistant();
    ExplainForm* form = Shown();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zazedavaz Ari"));
    EXPECT_TRUE(form->windowFlags() & Qt::Tool);
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->width(), 387);
    EXPECT_EQ(form->Canvas().FontName, "Book Antiqua");
    EXPECT_EQ(form->Canvas().FontSize, 12);
    EXPECT_TRUE(form->Canvas().FontBold);
    EXPECT_TRUE(frmExplain::IsLoaded());

    // Clicking it again while it shows only brings it forward.
    QPointer<ExplainForm> first = form;
    // The QPointer goes null if the form is deleted, so a second, recreated form could not pass as
    // the first.
    ClickAssistant();
    EXPECT_EQ(Shown(), first.data());

    QWidget other;
    other.show();
    // Activating the form and then another window deactivates it; the unload that follows happens
    // later, so QTRY_VERIFY polls for it.
    QApplication::setActiveWindow(form);
    QApplication::processEvents();
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(!frmExplain::IsLoaded());
    QTRY_VERIFY(first.isNull());
}

TEST_F(ExplainFormTest, NothingToExplainOpensNothing) {
    // No text is set for step 2, so neither the click nor the direct call may open or load the
    // window.
    ClickAssistant();
    frmPaper::ShowStepExplanation();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(frmExplain::IsLoaded());
}

// However far right the line ends, the window stays on the screen.
TEST_F(ExplainFormTest, TheWindowStaysOnTheScreen) {
    StepExplains(2) = "Multiply.";
    LineEndX = 5000;
    LineEndY = 5000;
    ClickAssistant();
    ExplainForm* form = Shown();
    ASSERT_NE(form, nullptr);
    // frameGeometry includes the title bar and border, so the whole window, not only its inside,
    // must fit the available area.
    const QRect area = form->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(form->frameGeometry()))
        << form->frameGeometry().x() << "," << form->frameGeometry().y();
}

// One line, six lines, and a line of fractions: the window ends a little below the last line.
TEST_F(ExplainFormTest, Pictures) {
    struct Case {
        const char* file;
        std::string text;
    };
    // The third text writes its fractions between # signs, as the workspace's markup does.
    const Case cases[] = {
        {"explain-one-line.png", "Multiply the numerators."},
        {"explain-six-lines.png",
         "The least common denominator (LCD) is the smallest number that every denominator divides "
         "into evenly. To find it, list the multiples of the largest denominator until one of them "
         "is also a multiple of each of the other denominators. Then rewrite every fraction with "
         "the LCD as its denominator, multiplying its numerator by the same number as its "
         "denominator, so that the value of the fraction stays the same and the fractions can be added."},
        {"explain-fraction.png",
         "Rewrite #1/2# as #3/6# and #1/3# as #2/6#, so that both fractions have the denominator 6. "
         "Then add the numerators: #3/6# + #2/6# = #5/6#."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        StepExplains(2) = c.text;
        ClickAssistant();
        ExplainForm* form = Shown();
        ASSERT_NE(form, nullptr);
        // CurrentY is where the canvas's pen stopped after the last line, so the window must reach
        // at least that far down.
        EXPECT_GE(form->height(), form->Canvas().CurrentY);
        Save(*form, c.file);
        // Unloads the form between cases, so each case's Shown() finds a form sized for its own
        // text.
        frmExplain::Unload();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace oz::test
