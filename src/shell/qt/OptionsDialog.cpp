/*
 * Builds the "Settings" dialog from frmOptions' stored choices and hands its events back to
 * frmOptions. The constructor lays out three assistant pictures with a marker under each, two
 * check boxes and two combo boxes. It then loads the choices through frmOptions::Form_Load. A
 * mouse release on a picture reaches the event filter, which passes a 1-based index to
 * frmOptions::Picture_Click; the markers then follow frmOptions::MarkedPicture. OK gathers the
 * controls into a Choices, passes it to Command1_Click and only then closes. InstallOptionsDialog
 * registers a modal seam for the window, handing it the file's `shown` pointer.
 */
#include "shell/qt/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "platform/qt/ModalDialogSeam.h"
#include "platform/qt/Pictures.h"
#include "shell/frmOptions.h"

namespace oz {

namespace {

// The pointer ShownOptionsDialog returns; this file only hands it to the seam and never writes it
// itself.
OptionsDialog* shown = nullptr;

// Draws a picture key at a square size and returns it as a pixmap for a QLabel.
QPixmap SvgPixmap(const char* key, int size) {
    return qt::PictureIcon(key, size).pixmap(size, size);
}

}  // namespace

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Settings"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* frame1 = new QGroupBox(QStringLiteral("Choose Zazedavaz Ari:"));
    auto* figures = new QHBoxLayout(frame1);
    figures->setSpacing(18);
    // Picture i shows the key at position i, and a click on it is reported as i + 1, so "wiz2" is
    // assistant 2.
    static const char* const kKeys[] = {"wiz1", "wiz2", "wiz3"};
    for (int i = 0; i < 3; ++i) {
        auto* column = new QVBoxLayout;
        Picture[i] = new QLabel;
        Picture[i]->setPixmap(SvgPixmap(kKeys[i], 96));
        Picture[i]->setCursor(Qt::PointingHandCursor);
        Picture[i]->setToolTip(QStringLiteral("Click to choose this assistant."));
        // The dialog filters each picture's events, turning a mouse release into PictureClicked.
        Picture[i]->installEventFilter(this);
        Marker[i] = new QLabel;
        // Every picture gets a marker; ShowMarker then hides all but the marked one.
        Marker[i]->setPixmap(SvgPixmap("marker", 22));
        Marker[i]->setFixedHeight(24);
        column->addWidget(Picture[i], 0, Qt::AlignHCenter);
        column->addWidget(Marker[i], 0, Qt::AlignHCenter);
        figures->addLayout(column);
    }

    auto* frame4 = new QGroupBox(QStringLiteral("Options"));
    auto* options = new QGridLayout(frame4);
    Check3 = new QCheckBox(QStringLiteral("Complex Examples"));
    Check2 = new QCheckBox(QStringLiteral("Click Notification Enabled"));
    Combo1 = new QComboBox;
    // The items come from frmOptions, so the index saved in Choices is the position in frmOptions'
    // own list.
    for (const std::string& item : frmOptions::RoundingItems()) Combo1->addItem(QString::fromStdString(item));
    Combo2 = new QComboBox;
    for (const std::string& item : frmOptions::DetailItems()) Combo2->addItem(QString::fromStdString(item));
    options->addWidget(Check3, 0, 0, 1, 2);
    options->addWidget(Check2, 1, 0, 1, 2);
    options->addWidget(new QLabel(QStringLiteral("Number of digits after decimal to round numbers:")), 2, 0);
    options->addWidget(Combo1, 2, 1);
    options->addWidget(new QLabel(QStringLiteral("Step-by-Step Detail:")), 3, 0);
    options->addWidget(Combo2, 3, 1);
    options->setColumnStretch(0, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(frame4);
    layout->addWidget(buttons);
    // The window takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const frmOptions::Choices c = frmOptions::Form_Load();
    Combo1->setCurrentIndex(c.rounding);
    Combo2->setCurrentIndex(c.detail);
    Check2->setChecked(c.clickNotify);
    Check3->setChecked(c.complexExamples);
    ShowMarker();
}

void OptionsDialog::ShowMarker() {
    // MarkedPicture is 1-based: for 2, only Marker[1] is visible, and a value outside 1 to 3 hides
    // all three.
    const int marked = frmOptions::MarkedPicture();
    // Hidden markers keep their place, so the pictures do not move.
    for (int i = 0; i < 3; ++i) {
        QSizePolicy policy = Marker[i]->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        Marker[i]->setSizePolicy(policy);
        Marker[i]->setVisible(i + 1 == marked);
    }
}

void OptionsDialog::PictureClicked(int index) {
    // The markers are redrawn from frmOptions' answer rather than from index, so they show what
    // frmOptions kept.
    frmOptions::Picture_Click(static_cast<int16_t>(index));
    ShowMarker();
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    // On a release over a picture, true is returned, so the label never sees that release; every
    // other event goes on to QDialog.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 3; ++i) {
            if (watched == Picture[i]) {
                PictureClicked(i + 1);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The current indexes and check states are stored before QDialog::accept closes the window; an
// empty combo box would give -1.
void OptionsDialog::accept() {
    frmOptions::Choices c;
    c.rounding = static_cast<int16_t>(Combo1->currentIndex());
    c.detail = static_cast<int16_t>(Combo2->currentIndex());
    c.clickNotify = Check2->isChecked();
    c.complexExamples = Check3->isChecked();
    frmOptions::Command1_Click(c);
    QDialog::accept();
}

void InstallOptionsDialog(QWidget* parent) {
    // A static seam: each call replaces the previous one, which is destroyed, and registers the
    // new one.
    static std::unique_ptr<qt::ModalDialogSeam<OptionsDialog>> seam;
    seam = std::make_unique<qt::ModalDialogSeam<OptionsDialog>>(parent, shown);
    RegisterWindow(kOptionsWindow, seam.get());
}

OptionsDialog* ShownOptionsDialog() {
    return shown;
}

}  // namespace oz
