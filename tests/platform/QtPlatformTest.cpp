#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <vector>

#include "fakes/ScriptedDialogs.h"
#include "platform/qt/QtPlatform.h"

namespace oz {
namespace {

// Runs `act` on the modal dialog as soon as the event loop shows it.
template <class Dialog>
void OnModal(std::function<void(Dialog*)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

TEST(QtDialogs, MessageBoxShowsTitleTextButtonsIconAndGivesTheAnswer) {
    struct Case {
        MsgButtons buttons;
        MsgIcon icon;
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon qtIcon;
        QMessageBox::StandardButton click;
        MsgAnswer answer;
    };
    const std::vector<Case> cases = {
        {MsgButtons::Ok, MsgIcon::None, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, MsgAnswer::Ok},
        {MsgButtons::OkCancel, MsgIcon::Information, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Information, QMessageBox::Cancel, MsgAnswer::Cancel},
        {MsgButtons::YesNo, MsgIcon::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
         QMessageBox::No, MsgAnswer::No},
        {MsgButtons::YesNoCancel, MsgIcon::Exclamation,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning, QMessageBox::Yes,
         MsgAnswer::Yes},
        {MsgButtons::Ok, MsgIcon::Critical, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok,
         MsgAnswer::Ok},
    };
    QtDialogs dialogs;
    for (const Case& c : cases) {
        QString title, text;
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::TextFormat format = Qt::AutoText;
        OnModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            shown = box->standardButtons();
            icon = box->icon();
            format = box->textFormat();
            box->button(c.click)->click();
        });
        // Text that looks like markup must come out as it was written.
        EXPECT_EQ(dialogs.MessageBox("<b>1/0</b> & more", "Division by 0!", c.buttons, c.icon), c.answer);
        EXPECT_EQ(title, "Division by 0!");
        EXPECT_EQ(text, "<b>1/0</b> & more");
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(icon, c.qtIcon);
    }
}

// Messages with no title of their own ("The format of the entered problem was not recognized.",
// "Please enter a number to replace for z") and the variable question carry the program's.
TEST(QtDialogs, ABoxWithoutATitleOfItsOwnCarriesTheProgramsTitle) {
    QtDialogs dialogs;
    QString message, input;
    OnModal<QMessageBox>([&](QMessageBox* box) {
        message = box->windowTitle();
        box->accept();
    });
    dialogs.MessageBox("Please enter a number to replace for z", "", MsgButtons::Ok, MsgIcon::None);
    OnModal<QInputDialog>([&](QInputDialog* box) {
        input = box->windowTitle();
        box->reject();
    });
    dialogs.InputBox("Which variable do you want to solve for?", "", "");
    EXPECT_EQ(message, "Orvandelle Zintra!");
    EXPECT_EQ(input, "Orvandelle Zintra!");
}

TEST(QtDialogs, InputBoxGivesTheTextOrNothingOnCancel) {
    QtDialogs dialogs;
    QString title, label, initial;
    OnModal<QInputDialog>([&](QInputDialog* box) {
        title = box->windowTitle();
        label = box->labelText();
        initial = box->textValue();
        box->setTextValue(QStringLiteral("42"));
        box->accept();
    });
    EXPECT_EQ(dialogs.InputBox("How many problems?", "Practice Test", "10"),
              std::optional<std::string>("42"));
    EXPECT_EQ(title, "Practice Test");
    EXPECT_EQ(label, "How many problems?");
    EXPECT_EQ(initial, "10");

    OnModal<QInputDialog>([](QInputDialog* box) { box->reject(); });
    EXPECT_EQ(dialogs.InputBox("How many problems?", "Practice Test", "10"), std::nullopt);
}

TEST(QtSettingsStore, RoundTripsStringsPerApplicationAndSectionInTheUserFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Never the user's real settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());

    QtSettingsStore store;
    EXPECT_EQ(store.GetSetting("Corvanth", "Orvandelle", "RoundVar", "2"), "2");

    const std::vector<std::pair<std::string, std::string>> values = {
        {"RoundVar", "4"},         {"use_fraction", "False"},
        {"ClickNotify", "True"},   {"Empty", ""},
        {"Spaces", "  a b  "},     {"Comma", "1, 2, 3"},
        {"Punctuation", "a=b;#c"}, {"Unicode", "\xc3\xa9t\xc3\xa9 \xcf\x80"},
        {"Number", "-0.5"},
    };
    for (const auto& [key, value] : values) store.SaveSetting("Corvanth", "Orvandelle", key, value);
    store.SaveSetting("Corvanth", "Orvandelle", "RoundVar", "3");
    store.SaveSetting("Corvanth", "Other", "RoundVar", "7");

    QtSettingsStore reopened;
    for (const auto& [key, value] : values) {
        std::string expected = key == "RoundVar" ? "3" : value;
        EXPECT_EQ(reopened.GetSetting("Corvanth", "Orvandelle", key, "default"), expected) << key;
    }
    EXPECT_EQ(reopened.GetSetting("Corvanth", "Other", "RoundVar", "2"), "7");
    EXPECT_EQ(reopened.GetSetting("Corvanth", "Other", "use_fraction", "True"), "True");
    EXPECT_EQ(reopened.GetSetting("Elsewhere", "Orvandelle", "RoundVar", "2"), "2");
    EXPECT_TRUE(QFile::exists(home.path() + "/Corvanth/Orvandelle.conf"));
}

class QtDesktopTest : public ::testing::Test {
  protected:
    void TearDown() override { SetDialogs(nullptr); }

    QtDesktop MakeDesktop(const QString& helpPath, bool result = true) {
        return QtDesktop(helpPath, [this, result](const QUrl& url) {
            opened.push_back(url);
            return result;
        });
    }

    std::vector<QUrl> opened;
};

TEST_F(QtDesktopTest, OpensOnlyWebAddresses) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com/products", true},
        {"http://example.com/", true},
        {"HTTPS://example.com/contact", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
        {"", false},
    };
    QtDesktop desktop = MakeDesktop({});
    for (const auto& [url, opens] : cases) {
        opened.clear();
        EXPECT_EQ(desktop.OpenUrl(url), opens) << url;
        EXPECT_EQ(opened.size(), opens ? 1u : 0u) << url;
    }
    EXPECT_FALSE(MakeDesktop({}, false).OpenUrl("https://example.com/"));
}

TEST_F(QtDesktopTest, ShowsTheHelpFileWhenItIsThere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("OZ_HELP.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ScriptedDialogs& dialogs = ScriptedDialogs::Install();

    EXPECT_TRUE(MakeDesktop(path).ShowHelp());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(path));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(QtDesktopTest, SaysSoAndOpensNothingWhenTheHelpFileIsMissing) {
    QTemporaryDir dir;
    ScriptedDialogs& dialogs = ScriptedDialogs::Install();
    const QString path = dir.filePath(QStringLiteral("help/OZ_HELP.html"));

    EXPECT_FALSE(MakeDesktop(path).ShowHelp());
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Help Topics");
    EXPECT_NE(dialogs.messages[0].text.find(path.toStdString()), std::string::npos);
}

TEST_F(QtDesktopTest, LooksForTheHelpFileUnderTheProgramFolderByDefault) {
    ScriptedDialogs& dialogs = ScriptedDialogs::Install();
    const QString expected = QCoreApplication::applicationDirPath() + QStringLiteral("/help/OZ_HELP.html");
    MakeDesktop({}).ShowHelp();
    if (QFile::exists(expected)) {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(expected));
    } else {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_NE(dialogs.messages[0].text.find(expected.toStdString()), std::string::npos);
    }
}

}  // namespace
}  // namespace oz
