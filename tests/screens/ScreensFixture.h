#pragma once
// The main window filling a screen of the size the test run was given (the offscreen platform's
// screen), with the workspace and the graph window installed; and what a student would see as
// drawn work, read from the pixels and the controls rather than from the window's own record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "fakes/ScriptedDialogs.h"
#include "graph/qt/GraphWindow.h"
#include "platform/Windows.h"
#include "render/Paper.h"
#include "workspace/PaperFormFixture.h"

namespace oz::test {

class ScreensFixture : public PaperFormFixture {
  protected:
    void SetUp() override {
        PaperFormFixture::SetUp();
        qt::InstallGraphWindow();
        dialogs = &ScriptedDialogs::Install();
        main.showMaximized();
        QApplication::processEvents();
    }
    void TearDown() override {
        UnloadWindow("frmGraph");
        PaperFormFixture::TearDown();
        RegisterWindow("frmGraph", nullptr);
        SetDialogs(nullptr);
    }

    static QSize ScreenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }
    static QString SizeName() {
        return QStringLiteral("%1x%2").arg(ScreenSize().width()).arg(ScreenSize().height());
    }

    // The assistant at its full size, in the window's pixels.
    static QRect WizardRect(const PaperForm& form) {
        return {form.Wizard->pos(), QSize(qRound(form.WizardImageWidth()), qRound(form.WizardImageHeight()))};
    }

    // What in `area` (the window's pixels) a student cannot read for the rectangle lying over it:
    // ink on the sheet seen there (a pixel that differs from blank paper), and the captions, boxes,
    // lists and Next Step buttons it meets. Empty when it covers nothing.
    static std::string Covered(PaperForm& form, const QRect& area) {
        static const QImage blank = qt::ImageSurface(800, 657, "paper").Image().copy();
        std::vector<qt::SheetWidget*> sheets;  // back to front
        for (QObject* child : form.children()) {
            auto* sheet = qobject_cast<qt::SheetWidget*>(child);
            if (sheet && !sheet->isHidden() && sheet->geometry().intersects(area)) sheets.push_back(sheet);
        }
        std::string found;
        for (int y = area.top(); y <= area.bottom() && found.empty(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                qt::SheetWidget* top = nullptr;
                for (qt::SheetWidget* sheet : sheets)
                    if (sheet->geometry().contains(x, y)) top = sheet;
                if (!top) continue;
                const QPoint p = QPoint(x, y) - top->pos();
                if (top->Surface().Image().pixel(p) != blank.pixel(p)) {
                    found =
                        "ink at sheet point (" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
                    break;
                }
            }
        }
        std::vector<const QWidget*> controls;
        for (const QObject* child : form.Picture3->children())
            if (auto* w = qobject_cast<const QWidget*>(child)) controls.push_back(w);
        controls.push_back(form.Combo[3]);
        for (const qt::SheetWidget* sheet : form.Paper) controls.push_back(sheet->blinker);
        for (const QWidget* w : controls) {
            if (!w->isVisibleTo(&form)) continue;
            const QRect r(w->mapTo(&form, QPoint(0, 0)), w->size());
            if (r.intersects(area))
                found += std::string(" ") + w->metaObject()->className() + " at " + std::to_string(r.x()) +
                         "," + std::to_string(r.y());
        }
        return found;
    }

    ScriptedDialogs* dialogs = nullptr;
};

}  // namespace oz::test
