#pragma once
// The main window with the workspace installed: the fixture of the tests that drive the paper
// window itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <string>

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
    // A picture of the widget (or of an area of it) for the developer to look at.
    static void Save(QWidget& widget, const QString& name, QRect area = {}) {
        const QString path = QStringLiteral(OZ_TEST_OUTPUT_DIR "/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(widget.grab(area.isValid() ? area : widget.rect()).save(path));
    }

    MainWindow main;
};

}  // namespace oz::test
