#include "shell/qt/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include "shell/Startup.h"
#include "shell/frmMain.h"
#include "shell/frmSelect.h"
#include "shell/qt/SelectDialog.h"

namespace oz {

namespace {

using frmMain::Command;
using frmMain::CommandSpec;

MainWindow* instance = nullptr;

struct MenuTitle {
    frmMain::Menu menu;
    const char* name;
    const char* caption;
};
// The menu bar's menus, in order, and the three pop-ups the workspace shows on a right click.
constexpr MenuTitle kMenus[] = {
    {frmMain::Menu::File, "mnuFile", "&File"},
    {frmMain::Menu::Tools, "mnuCreate", "&Tools"},
    {frmMain::Menu::Functions, "mnuSpecial", "&Functions"},
    {frmMain::Menu::Options, "mnuOptions", "&Options"},
    {frmMain::Menu::Help, "mnuHelp", "&Help"},
    {frmMain::Menu::PopupAssistant, "mnuHidden", ""},
    {frmMain::Menu::PopupPencil, "mnuHidden2", ""},
    {frmMain::Menu::PopupLight, "mnuHidden3", ""},
};

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), mdi_(new QMdiArea(this)), chooser_(std::make_unique<QtSelectWindow>(this)) {
    setWindowTitle(QStringLiteral("Corvanth - Orvandelle Zintra!"));
    setCentralWidget(mdi_);
    mdi_->setBackground(QColor(0x80, 0x80, 0x80));
    resize(1024, 768);
    BuildMenus();
    instance = this;
    frmMain::SetCommandView(this);
    RegisterWindow("frmMain", this);
    frmSelect::SetWindow(chooser_.get());
}

MainWindow::~MainWindow() {
    frmSelect::Unload();
    frmSelect::SetWindow(nullptr);
    RegisterWindow("frmMain", nullptr);
    frmMain::SetCommandView(nullptr);
    if (instance == this) instance = nullptr;
}

MainWindow* MainWindow::Instance() {
    return instance;
}

void MainWindow::BuildMenus() {
    for (const MenuTitle& m : kMenus) {
        auto* menu = new QMenu(QString::fromUtf8(m.caption), this);
        menu->setObjectName(QString::fromUtf8(m.name));
        if (m.menu <= frmMain::Menu::Help) menuBar()->addMenu(menu);
        menus_[static_cast<int>(m.menu)] = menu;
    }
    for (const CommandSpec& spec : frmMain::CommandSpecs()) {
        QMenu* menu = menus_[static_cast<int>(spec.menu)];
        const QString caption = QString::fromUtf8(spec.caption);
        QAction* action = nullptr;
        if (spec.id == Command::mnuWeb) {
            // The sub-menu of the three web pages.
            QMenu* web = menu->addMenu(caption);
            web->setObjectName(QString::fromUtf8(spec.name));
            menus_[static_cast<int>(frmMain::Menu::Web)] = web;
            action = web->menuAction();
        } else {
            action = menu->addAction(caption);
            const Command id = spec.id;
            connect(action, &QAction::triggered, this, [this, id] {
                frmMain::Command_Click(id);
                // A checkable item's mark is the table's, not the one Qt toggled on the click.
                if (instance == this) CommandChanged(id);
            });
        }
        action->setObjectName(QString::fromUtf8(spec.name));
        if (*spec.shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(spec.shortcut)));
        action->setCheckable(spec.checkable);
        actions_[static_cast<int>(spec.id)] = action;
        CommandChanged(spec.id);
        if (spec.separatorAfter) menu->addSeparator();
    }
}

void MainWindow::CommandChanged(Command id) {
    QAction* action = Action(id);
    if (!action) return;
    action->setEnabled(frmMain::IsEnabled(id));
    if (action->isCheckable()) action->setChecked(frmMain::IsChecked(id));
}

void MainWindow::Load() {
    if (loaded_) return;
    loaded_ = true;
    frmMain::MDIForm_Load();
}

void MainWindow::Show() {
    Load();
    show();
}

void MainWindow::Unload() {
    if (loaded_) {
        loaded_ = false;
        frmMain::MDIForm_Unload();
    }
    hide();
    // Whatever else is still loaded (the hidden chooser), closing the main window ends the run.
    QApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Unload();
    event->accept();
}

}  // namespace oz
