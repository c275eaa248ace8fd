/*
 * Builds the Qt main window around frmMain's command table and connects the two in both
 * directions. Menu and toolbar actions call Command_Click and Toolbar1_ButtonClick; CommandChanged
 * and ButtonChanged read an action's enabled, checked and picture state back from the table. The
 * constructor also creates and registers the topic chooser, the printer set-up dialog and the
 * mouse-pointer hook; the destructor removes each of them so nothing keeps a pointer to the
 * window. Unload ends the application, and a close reaches it too.
 */
#include "shell/qt/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

#include "platform/Ui.h"
#include "platform/qt/Pictures.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"
#include "shell/frmSelect.h"
#include "shell/qt/PrinterSetup.h"
#include "shell/qt/SelectDialog.h"

namespace oz {

namespace {

using frmMain::Command;
using frmMain::CommandInfo;

// Menu handlers compare this with themselves before refreshing, so they refresh only a window that
// is still installed.
MainWindow* instance = nullptr;

// name becomes the menu's Qt object name and caption its title; the pop-ups have no caption.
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
    // The program's picture in every title bar, the workspace's included.
    QApplication::setWindowIcon(qt::PictureIcon("book2", 32));
    mdi_->setBackground(QColor(0x80, 0x80, 0x80));
    resize(1024, 768);
    BuildMenus();
    BuildToolbar();
    instance = this;
    frmMain::SetCommandView(this);
    frmMain::InstallCommands();
    frmMain::SetFrame(this);
    printerSetup_ = std::make_unique<QtPrinterSetup>(this);
    frmMain::SetPrinterSetup(printerSetup_.get());
    // Removes every stacked override, as SetMousePointer does for any pointer other than the
    // hourglass.
    Hooks().RestoreMousePointer = [] {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    };
    RegisterWindow(kMainWindow, this);
    frmSelect::SetWindow(chooser_.get());
}

// The chooser is unloaded while still installed, so its unload event runs; SetWindow(nullptr) then
// clears any cancel flags that unload set.
MainWindow::~MainWindow() {
    frmSelect::Unload();
    frmSelect::SetWindow(nullptr);
    RegisterWindow(kMainWindow, nullptr);
    frmMain::SetCommandView(nullptr);
    frmMain::SetFrame(nullptr);
    frmMain::SetPrinterSetup(nullptr);
    Hooks().RestoreMousePointer = nullptr;
    if (instance == this) instance = nullptr;
}

void MainWindow::BuildMenus() {
    for (const MenuTitle& m : kMenus) {
        auto* menu = new QMenu(QString::fromUtf8(m.caption), this);
        menu->setObjectName(QString::fromUtf8(m.name));
        // This relies on enum order: only the menus up to Help go on the menu bar, and the pop-ups
        // are reached only through Popup.
        if (m.menu <= frmMain::Menu::Help) menuBar()->addMenu(menu);
        menus_[static_cast<int>(m.menu)] = menu;
    }
    for (const CommandInfo& info : frmMain::CommandInfos()) {
        QMenu* menu = menus_[static_cast<int>(info.menu)];
        const QString caption = QString::fromUtf8(info.caption);
        QAction* action = nullptr;
        // The web sub-menu is stored under Menu::Web; commands in that menu look it up in menus_,
        // so this entry has to come before them in the table.
        if (info.id == Command::mnuWeb) {
            // The sub-menu of the three web pages.
            QMenu* web = menu->addMenu(caption);
            web->setObjectName(QString::fromUtf8(info.name));
            menus_[static_cast<int>(frmMain::Menu::Web)] = web;
            action = web->menuAction();
        } else {
            action = menu->addAction(caption);
            const Command id = info.id;
            connect(action, &QAction::triggered, this, [this, id] {
                frmMain::Command_Click(id);
                // A checkable item's mark is the table's, not the one Qt toggled on the click.
                if (instance == this) CommandChanged(id);
            });
        }
        action->setObjectName(QString::fromUtf8(info.name));
        // An empty shortcut string leaves the action without one.
        if (*info.shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(info.shortcut)));
        action->setCheckable(info.checkable);
        actions_[static_cast<int>(info.id)] = action;
        // Each action starts with the enabled and checked state the table gives it.
        CommandChanged(info.id);
        if (info.separatorAfter) menu->addSeparator();
    }
}

void MainWindow::BuildToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(24, 24));
    for (const frmMain::ToolButtonInfo& b : frmMain::ToolButtonInfos()) {
        // An entry with an empty key is a separator.
        if (!*b.key) {
            toolbar_->addSeparator();
            continue;
        }
        // A button follows its own state in the command table (its picture switches, and the
        // workspace switches it by index) and is dispatched on its key.
        QAction* action = toolbar_->addAction(QString::fromUtf8(b.toolTip));
        action->setObjectName(QString::fromUtf8(b.key));
        action->setToolTip(QString::fromUtf8(b.toolTip));
        const std::string key = b.key;
        connect(action, &QAction::triggered, this, [key] { frmMain::Toolbar1_ButtonClick(key); });
        buttons_[b.index] = action;
        ButtonChanged(b.index);
    }
}

void MainWindow::ButtonChanged(int index) {
    // A slot without an action is ignored.
    QAction* action = buttons_.at(index);
    if (!action) return;
    action->setEnabled(frmMain::ButtonEnabled(index));
    action->setIcon(qt::PictureIcon(frmMain::ButtonImage(index), 24, qt::kToolbarFolder));
}

// Blocks until the pop-up closes; a chosen item triggers Command_Click like a menu item.
void MainWindow::Popup(frmMain::Menu which) {
    if (QMenu* menu = Menu(which)) menu->exec(QCursor::pos());
}

// Each hourglass call stacks one more override, while any other pointer removes all of them: two
// hourglass calls followed by one default call leave the normal cursor.
void MainWindow::SetMousePointer(int16_t pointer) {
    if (pointer == frmMain::kHourglass) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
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
    // The workspace centres its sheet on the screen, so the frame takes the whole screen (also
    // where no window manager maximises it).
    if (QScreen* s = screen()) setGeometry(s->availableGeometry());
    showMaximized();
}

// The unload event runs only once, but hide and quit run on every call.
void MainWindow::Unload() {
    if (loaded_) {
        loaded_ = false;
        frmMain::MDIForm_Unload();
    }
    hide();
    // Whatever else is still loaded (the hidden chooser), closing the main window ends the run.
    QApplication::quit();
}

// A close from the title bar takes the same path as Exit.
void MainWindow::closeEvent(QCloseEvent* event) {
    Unload();
    event->accept();
}

}  // namespace oz
