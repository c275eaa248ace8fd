#pragma once
// The main window with the workspace installed: the fixture of the tests that drive the paper
// window itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "platform/Windows.h"
#include "shell/Commands.h"
#include "shell/TopicChoice.h"
#include "shell/qt/MainWindow.h"
#include "workspace/frmPaper.h"
#include "workspace/qt/PaperForm.h"

namespace oz::test {

class PaperFormFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetEngineState();
        frmMain::ResetCommands();
        // A problem loaded or a list dropped down in the last test leaves the next move only to
        // take an anchor; a drag here starts at the press, as in a run where neither came first.
        frmPaper::ResetDragAnchor = false;
        InstallWorkspace(*main.MdiArea());
        main.show();
    }
    void TearDown() override {
        frmPaper::Unload();
        QApplication::processEvents();
        // The closed window goes now, while the seam that owns it still stands.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegisterWindow("frmPaper", nullptr);
        Hooks().SetSolveEnabled = nullptr;
    }

    // The topic's paper window, opened afresh.
    PaperForm* Open(const std::string& topic) {
        frmPaper::Unload();
        frmSelect::TreeViewSelect(topic);
        frmPaper::Show();
        QApplication::processEvents();
        auto* sub = main.MdiArea()->activeSubWindow();
        return sub ? qobject_cast<PaperForm*>(sub->widget()) : nullptr;
    }
    // Types one more character into every box the window shows, so that each holds `length`
    // characters: a "-" first (a box takes it only while empty), then sevens.
    static void GrowBoxes(PaperForm& form, int length) {
        for (size_t box = 1; box <= 6; ++box)
            if (form.Text[box]->isVisibleTo(&form)) QTest::keyClick(form.Text[box], length == 1 ? '-' : '7');
        QApplication::processEvents();  // the assistant steps aside as the boxes grow
    }
    // The boxes, captions and lists a student cannot see whole or cannot click: each must lie
    // inside the part of the first sheet the main window shows (and of every widget it stands
    // in), and be what the mouse meets at its corners and its middle. Empty when every one can.
    static std::string OffThePaper(PaperForm& form) {
        QWidget* top = form.window();
        std::vector<QWidget*> controls;
        for (QObject* child : form.Picture3->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisibleTo(&form)) controls.push_back(w);
        if (form.Combo[3]->isVisibleTo(&form)) controls.push_back(form.Combo[3]);
        std::string found;
        for (QWidget* w : controls) {
            const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
            const std::string what = std::string(" ") + w->metaObject()->className() + " at " +
                                     std::to_string(r.x()) + "," + std::to_string(r.y()) + " (" +
                                     std::to_string(r.width()) + " wide)";
            QRect seen = r & top->rect();
            for (const QWidget* in = w->parentWidget(); in != top; in = in->parentWidget())
                seen &= QRect(in->mapTo(top, QPoint(0, 0)), in->size());
            if (seen != r || !form.Paper[0]->isAncestorOf(w)) {
                found += what + " is cut to " + std::to_string(seen.left()) + "," +
                         std::to_string(seen.top()) + " to " + std::to_string(seen.right()) + "," +
                         std::to_string(seen.bottom());
                continue;
            }
            for (const QPoint p : {r.center(), r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1),
                                   r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1)}) {
                const QWidget* hit = top->childAt(p);
                if (hit != w && !w->isAncestorOf(hit)) {
                    found += what + " is covered at " + std::to_string(p.x()) + "," + std::to_string(p.y()) +
                             " by " + (hit ? hit->metaObject()->className() : "nothing");
                    break;
                }
            }
        }
        return found;
    }
    // A picture of the widget (or of an area of it) for the developer to look at.
    static void Save(QWidget& widget, const QString& name, QRect area = {}) {
        const QString path = QStringLiteral(OZ_TEST_OUTPUT_DIR "/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(widget.grab(area.isValid() ? area : widget.rect()).save(path));
    }

    MainWindow main;
};

}  // namespace oz::test
