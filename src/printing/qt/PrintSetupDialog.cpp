/*
 * Builds the Print Options dialog as a mirror of frmPrintSetup::Form(). Form_Load fills the form,
 * and its headings and checks are copied into the widgets. From then on each user edit is written
 * back into the form. Toggling Check1 or Check2 also runs that check's handler, then ShowControls
 * reads every check and OK's enabled state back. OK closes the dialog only when
 * frmPrintSetup::Command2_Click returns true, and Setup opens the printer setup and repaints to
 * refresh the device name.
 */
#include "printing/qt/PrintSetupDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/Printer.h"
#include "platform/Windows.h"
#include "platform/qt/CorvanthFont.h"
#include "printing/frmPrintSetup.h"
#include "printing/qt/PrintingWindows.h"
#include "shell/frmMain.h"

namespace oz::qt {

namespace {

// Blocking signals keeps setChecked from firing the toggled handlers, which would write the value
// back and call the click handler again through ShowControls. Only a Value of 1 shows as checked.
void ShowCheck(QCheckBox* box, const frmPrintSetup::CheckBox& state) {
    QSignalBlocker quiet(box);
    box->setChecked(state.Value == 1);
    box->setEnabled(state.Enabled);
}

// The three heading fields differ only in their object names.
QLineEdit* HeadingBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(MapFont(kMathFontName, 12, false));
    box->setMinimumWidth(360);
    return box;
}

}  // namespace

PrintSetupDialog::PrintSetupDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(kPrintSetupWindow);
    setWindowTitle(frmPrintSetup::kCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    Frame3 = new QGroupBox("Print What", this);
    Check2 = new QCheckBox("Problem", Frame3);
    Check3 = new QCheckBox("Explanation", Frame3);
    Check1 = new QCheckBox("Graph", Frame3);
    Check1->setObjectName("Check1"), Check2->setObjectName("Check2"), Check3->setObjectName("Check3");
    auto* what = new QVBoxLayout(Frame3);
    what->addWidget(Check2);
    what->addWidget(Check3);
    what->addWidget(Check1);
    what->addStretch();

    Frame2 = new QGroupBox("Printer Device Name", this);
    Label1 = new QLabel(Frame2);
    Label1->setObjectName("Label1");
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* device = new QVBoxLayout(Frame2);
    device->addWidget(Label1);
    device->addStretch();

    Frame1 = new QGroupBox("Print Heading", this);
    Text1 = HeadingBox(Frame1, "Text1");
    Text2 = HeadingBox(Frame1, "Text2");
    Text3 = HeadingBox(Frame1, "Text3");
    auto* heading = new QVBoxLayout(Frame1);
    heading->addWidget(Text1);
    heading->addWidget(Text2);
    heading->addWidget(Text3);

    Command3 = new QPushButton("Setup...", this);
    Command2 = new QPushButton("OK", this);
    Command1 = new QPushButton("Cancel", this);
    Command3->setObjectName("Command3"), Command2->setObjectName("Command2"),
        Command1->setObjectName("Command1");
    // Pressing Enter activates OK.
    Command2->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);

    auto* top = new QHBoxLayout;
    // The device-name group gets twice the spare width of the check group.
    top->addWidget(Frame3, 1);
    top->addWidget(Frame2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowDeviceName(Label1);
    // Form_Load must run before Form() is read, because the widgets take their first values from
    // it.
    frmPrintSetup::Form_Load();
    const frmPrintSetup::Controls& f = frmPrintSetup::Form();
    // setText does not emit textEdited, so these first values are not written back.
    Text1->setText(QString::fromStdString(f.Text1));
    Text2->setText(QString::fromStdString(f.Text2));
    Text3->setText(QString::fromStdString(f.Text3));
    ShowControls();

    // The value is stored before Check1_Click runs. ShowControls then shows whatever the form now
    // holds for all three checks and OK.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        frmPrintSetup::Form().Check1.Value = on ? 1 : 0;
        frmPrintSetup::Check1_Click();
        ShowControls();
    });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        frmPrintSetup::Form().Check2.Value = on ? 1 : 0;
        frmPrintSetup::Check2_Click();
        ShowControls();
    });
    // Check3 only stores its value. No handler runs and nothing is refreshed.
    connect(Check3, &QCheckBox::toggled, this,
            [](bool on) { frmPrintSetup::Form().Check3.Value = on ? 1 : 0; });
    // Headings go into the form as they are typed, so Cancel leaves any edits already made in the
    // form.
    connect(Text1, &QLineEdit::textEdited, this,
            [](const QString& t) { frmPrintSetup::Form().Text1 = t.toStdString(); });
    connect(Text2, &QLineEdit::textEdited, this,
            [](const QString& t) { frmPrintSetup::Form().Text2 = t.toStdString(); });
    connect(Text3, &QLineEdit::textEdited, this,
            [](const QString& t) { frmPrintSetup::Form().Text3 = t.toStdString(); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    connect(Command2, &QPushButton::clicked, this, &PrintSetupDialog::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &PrintSetupDialog::Command3_Click);
}

PrintSetupDialog::~PrintSetupDialog() = default;

// The heading fields are not re-read here. Only the checks and OK follow the form.
void PrintSetupDialog::ShowControls() {
    const frmPrintSetup::Controls& f = frmPrintSetup::Form();
    ShowCheck(Check1, f.Check1);
    ShowCheck(Check2, f.Check2);
    ShowCheck(Check3, f.Check3);
    Command2->setEnabled(f.Command2Enabled);
}

// A repaint after printer setup picks up a new device name.
void PrintSetupDialog::paintEvent(QPaintEvent* event) {
    ShowDeviceName(Label1);
    QDialog::paintEvent(event);
}

// The dialog stays open when frmPrintSetup::Command2_Click returns false, so the choices can be
// changed and tried again.
void PrintSetupDialog::Command2_Click() {
    setCursor(Qt::WaitCursor);
    bool printed = frmPrintSetup::Command2_Click();
    unsetCursor();
    if (printed) close();
}

// The repaint from update() runs paintEvent, which shows the device name chosen in setup.
void PrintSetupDialog::Command3_Click() {
    frmMain::mnuPrintSetup_Click();
    update();
}

}  // namespace oz::qt
