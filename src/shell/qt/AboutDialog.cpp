/*
 * Builds the about box as a Qt dialog: the logo rendered to an image, the product text, a
 * separator, the notice, and the OK and System Info buttons. InstallAboutDialog gives frmAbout a
 * launcher that looks programs up on the PATH. It also registers a modal-dialog seam under
 * kAboutWindow; the seam is handed the shown pointer that ShownAboutDialog reads.
 */
#include "shell/qt/AboutDialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <memory>

#include "platform/Windows.h"
#include "platform/qt/ModalDialogSeam.h"
#include "platform/qt/Pictures.h"
#include "shell/frmAbout.h"

namespace oz {

namespace {

AboutDialog* shown = nullptr;

// Programs are looked for by name on the PATH and started without a shell, with no arguments.
class PathLauncher : public frmAbout::Launcher {
  public:
    // findExecutable gives an empty string when the name is not found on the PATH, and that
    // becomes no value here.
    std::optional<std::string> FindProgram(const std::string& name) override {
        const QString path = QStandardPaths::findExecutable(QString::fromStdString(name));
        if (path.isEmpty()) return std::nullopt;
        return path.toStdString();
    }
    // startDetached returns false when the process cannot be started; a started program runs on
    // independently of this one.
    bool Start(const std::string& path) override {
        return QProcess::startDetached(QString::fromStdString(path), {});
    }
};

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Orvandelle Zintra!"));
    // Removes the context-help button that some platforms add to a dialog's title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* Image1 = new QLabel;
    // The product picture at its own proportions, sharp on a scaled screen.
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels: at a ratio of 2, the 384 by 240 picture becomes 768 by 480, and
    // setDevicePixelRatio below makes it lay out at 384 by 240 again.
    QImage picture((QSizeF(384, 240) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Areas the logo leaves uncovered show the dialog's background, as does the whole picture when
    // no logo is found.
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        if (QSvgRenderer* logo = qt::Picture("logo")) logo->render(&p);
    }
    picture.setDevicePixelRatio(ratio);
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->setAlignment(Qt::AlignCenter);

    auto* Label1 = new QLabel(
        QStringLiteral("<p style='font-size:15pt'><b>Orvandelle Zintra!</b></p>"
                       "<p>A step-by-step mathematics tutor: type a problem, and it is worked out on paper "
                       "line by line, with an explanation for every step.</p>"
                       "<p>Copyright &copy; Corvanth. All rights reserved.</p>"));
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::RichText);

    auto* Frame3 = new QFrame;
    Frame3->setFrameShape(QFrame::HLine);
    Frame3->setFrameShadow(QFrame::Sunken);
    auto* notice = new QLabel(
        QStringLiteral("This program is provided as is, without warranty of any kind. It is free to use for "
                       "learning and teaching."));
    notice->setWordWrap(true);
    QFont small = notice->font();
    // The notice is drawn at 90% of the label's font size: a 10 pt font becomes 9 pt.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    notice->setFont(small);

    Command1 = new QPushButton(QStringLiteral("OK"));
    // As the default button, OK accepts the dialog when Enter is pressed.
    Command1->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("System Info..."));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    // frmAbout finds and starts the system-information program through the launcher installed
    // below.
    connect(cmdSysInfo, &QPushButton::clicked, this, [] { frmAbout::StartSysInfo(); });

    auto* buttons = new QHBoxLayout;
    // The stretch pushes both buttons to the right edge.
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(cmdSysInfo);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1);
    layout->addWidget(Label1);
    layout->addWidget(Frame3);
    layout->addWidget(notice);
    layout->addLayout(buttons);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(10);
    // 424 is the 384-wide picture plus the left and right margins of 20 each.
    setFixedWidth(424);
}

// Both objects are static, so they outlive this call; a second call replaces the seam and
// registers the new one.
void InstallAboutDialog(QWidget* parent) {
    static PathLauncher launcher;
    static std::unique_ptr<qt::ModalDialogSeam<AboutDialog>> seam;
    frmAbout::SetLauncher(&launcher);
    seam = std::make_unique<qt::ModalDialogSeam<AboutDialog>>(parent, shown);
    RegisterWindow(kAboutWindow, seam.get());
}

AboutDialog* ShownAboutDialog() {
    return shown;
}

}  // namespace oz
