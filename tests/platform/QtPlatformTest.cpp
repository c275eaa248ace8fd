/*
 * Tests for the Qt side of the platform layer: message and input boxes, the per-application
 * settings files and the desktop opener for web addresses and the help file. Each dialog test
 * calls OnModal before the blocking dialog call, so the callback runs inside that dialog's own
 * modal loop, reads what it shows and then closes it. Settings tests work under a QTemporaryDir
 * home. The fault tests install FailingFiles and remove it with SetFileCalls(nullptr) before
 * checking the files. Desktop tests pass an opener that records URLs instead of launching
 * anything, and ScriptedDialogs collects the messages shown.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "fakes/FailingFiles.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/qt/QtPlatform.h"

namespace oz {
namespace {

// Runs `act` on the modal dialog as soon as the event loop shows it.
template <class Dialog>
void OnModal(std::function<void(Dialog*)> act) {
    // A zero-delay single shot runs only once an event loop turns, which here is the modal loop
    // the dialog call starts, so OnModal must come before that call and be armed again for each
    // dialog.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // A failed assertion returns from the lambda only, leaving the dialog unanswered.
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

TEST(QtDialogs, MessageBoxShowsTitleTextButtonsIconAndGivesTheAnswer) {
    // Each case pairs the platform buttons and icon with the Qt buttons and icon expected on
    // screen, the button to click and the answer that click must give; MsgIcon::Exclamation, for
    // one, must show QMessageBox::Warning.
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
        // Starting the format at AutoText makes the PlainText check fail if the callback never
        // ran.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::TextFormat format = Qt::AutoText;
        OnModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            shown = box->standardButtons();
            icon = box->icon();
            format = box->textFormat();
            // Clicking ends the modal loop, so MessageBox returns with the answer for this button.
            box->button(c.click)->click();
        });
        // Text that looks like markup must come out as it was written.
        EXPECT_EQ(dialogs.MessageBox("<b>1/0</b> & more", "Division by 0!", c.buttons, c.icon), c.answer);
        EXPECT_EQ(title, "Division by 0!");
        EXPECT_EQ(text, "<b>1/0</b> & more");
        // Plain text format is what keeps "<b>" and "&" from being read as markup.
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(icon, c.qtIcon);
    }
}

// A message asked while a window that deletes itself on closing is active (the explanation window
// closes when it loses the focus to the message) stays open and gives its answer: as that window's
// child it would be deleted with it while still open.
TEST(QtDialogs, AMessageOutlivesTheSelfClosingWindowItWasAskedOver) {
    QWidget owner;
    owner.show();
    // A QPointer turns null once its widget is deleted, which lets the test see both deletions.
    QPointer<QWidget> transient = new QWidget(&owner, Qt::Tool);
    transient->setAttribute(Qt::WA_DeleteOnClose);
    transient->show();
    // The tool window is made the active one, the window a new message would otherwise be parented
    // to.
    QApplication::setActiveWindow(transient);
    ASSERT_EQ(QApplication::activeWindow(), transient.data());
    QtDialogs dialogs;
    bool open = false;
    OnModal<QMessageBox>([&](QMessageBox* box) {
        QPointer<QMessageBox> asked = box;
        transient->close();
        QApplication::processEvents();
        // Closing only posts the deletion; sending the DeferredDelete events carries it out now,
        // while the message is still open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Open requires both that the message survived and that the tool window really was
        // deleted, so the test cannot pass by the deletion never happening.
        open = !asked.isNull() && transient.isNull();
        // Guarded because a message deleted with the window has no button left to click.
        if (asked) asked->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(dialogs.MessageBox("This will erase your entire problem.", "Clear Problem",
                                 MsgButtons::OkCancel, MsgIcon::None),
              MsgAnswer::Ok);
    EXPECT_TRUE(open);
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
    // An empty title is the case under test; only the window title is checked, not the answer.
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
        // Changing the text before accepting shows that InputBox returns the edited text, "42",
        // not the initial "10".
        box->setTextValue(QStringLiteral("42"));
        box->accept();
    });
    EXPECT_EQ(dialogs.InputBox("How many problems?", "Practice Test", "10"),
              std::optional<std::string>("42"));
    EXPECT_EQ(title, "Practice Test");
    EXPECT_EQ(label, "How many problems?");
    EXPECT_EQ(initial, "10");

    // Rejecting must give no value at all, not an empty string.
    OnModal<QInputDialog>([](QInputDialog* box) { box->reject(); });
    EXPECT_EQ(dialogs.InputBox("How many problems?", "Practice Test", "10"), std::nullopt);
}

TEST(QtSettingsStore, RoundTripsStringsPerApplicationAndSectionInTheUserFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Also the folder that the .conf files go under, as home/application/section.conf.
    QtSettingsStore store(home.path());  // never the user's real settings
    // Nothing is saved yet, so the default comes back.
    EXPECT_EQ(store.GetSetting("Corvanth", "Orvandelle", "RoundVar", "2"), "2");

    // Values an INI reader could take for something other than plain text: empty, surrounding
    // spaces, commas, "=", ";" and "#", multibyte UTF-8, quotes, backslashes, control characters
    // and a leading "@Variant(".
    const SettingsStore::Values values = {
        {"RoundVar", "4"},
        {"use_fraction", "False"},
        {"ClickNotify", "True"},
        {"Empty", ""},
        {"Spaces", "  a b  "},
        {"Comma", "1, 2, 3"},
        {"Punctuation", "a=b;#c"},
        {"Unicode", "\xc3\xa9t\xc3\xa9 \xcf\x80 \xf0\x9d\x9c\x8b"},
        {"Number", "-0.5"},
        {"Escapes",
         "\"q\" back\\slash\ttab\nline\x01"
         "abc\x7f"},
        {"At", "@Variant(x)"},
    };
    ASSERT_TRUE(store.SaveSettings("Corvanth", "Orvandelle", values));
    // A second section of the same application, to show that sections stay apart.
    ASSERT_TRUE(store.SaveSettings("Corvanth", "Other", {{"RoundVar", "7"}}));

    // A fresh store over the same home can only get the values from the file, not from anything
    // the first store holds.
    QtSettingsStore reopened(home.path());
    // What the settings library reads from the file is the same text, as our own reading is.
    QSettings library(home.path() + "/Corvanth/Orvandelle.conf", QSettings::IniFormat);
    for (const auto& [key, value] : values) {
        EXPECT_EQ(reopened.GetSetting("Corvanth", "Orvandelle", key, "default"), value) << key;
        EXPECT_EQ(library.value(QString::fromStdString(key)).toString().toStdString(), value) << key;
    }
    // Other has only RoundVar, so any other key falls back, and an unknown application gets
    // defaults.
    EXPECT_EQ(reopened.GetSetting("Corvanth", "Other", "RoundVar", "2"), "7");
    EXPECT_EQ(reopened.GetSetting("Corvanth", "Other", "use_fraction", "True"), "True");
    EXPECT_EQ(reopened.GetSetting("Elsewhere", "Orvandelle", "RoundVar", "2"), "2");

    // A section is written whole: what the new contents leave out is gone.
    ASSERT_TRUE(store.SaveSettings("Corvanth", "Orvandelle", {{"RoundVar", "3"}}));
    // The reopened store, made before this save, still reads the new value.
    EXPECT_EQ(reopened.GetSetting("Corvanth", "Orvandelle", "RoundVar", "2"), "3");
    EXPECT_EQ(reopened.GetSetting("Corvanth", "Orvandelle", "use_fraction", "True"), "True");
}

// A store the settings library wrote before, under [General], reads as it did.
TEST(QtSettingsStore, ReadsAStoreTheSettingsLibraryWrote) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    {
        // QSettings writes the file when it goes out of scope at the closing brace, before the
        // store reads it.
        QSettings old(home.path() + "/Corvanth/Orvandelle.conf", QSettings::IniFormat);
        old.setValue("RoundVar", "4");
        old.setValue("mnuPencil", "False");
        old.setValue("Spaces", "  a, b  ");
    }
    QtSettingsStore store(home.path());
    EXPECT_EQ(store.GetSetting("Corvanth", "Orvandelle", "RoundVar", "2"), "4");
    EXPECT_EQ(store.GetSetting("Corvanth", "Orvandelle", "mnuPencil", "True"), "False");
    // The comma must not split the value and the spaces must stay.
    EXPECT_EQ(store.GetSetting("Corvanth", "Orvandelle", "Spaces", ""), "  a, b  ");
}

// A disk that fills up part way, or a close that fails, leaves the old store as it was, byte for
// byte, and no file beside it.
TEST(QtSettingsStore, AWriteThatFailsLeavesTheOldStoreWhole) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QtSettingsStore store(home.path());
    const QString path = store.StoreFile("Corvanth", "Orvandelle");
    ASSERT_TRUE(store.SaveSettings("Corvanth", "Orvandelle", {{"RoundVar", "4"}, {"detail", "3"}}));
    // Snapshot of the good file, to compare byte for byte after each failed save.
    const std::string old = testing::FileBytes(path.toStdString());
    const SettingsStore::Values next = {{"RoundVar", "5"}, {"detail", "2"}, {"use_fraction", "False"}};
    // The exact bytes a good save of next writes; its size sets the last DiskFull case.
    const std::string nextBytes = "[General]\nRoundVar=5\ndetail=2\nuse_fraction=False\n";

    struct Case {
        testing::FileFault fault;
        // Bytes the failing disk takes before it refuses; 0 refuses the first write.
        std::size_t room;
    };
    // Down to the disk that refuses only the last byte.
    for (const Case c :
         {Case{testing::FileFault::DiskFull, 0}, Case{testing::FileFault::DiskFull, 1},
          Case{testing::FileFault::DiskFull, 20}, Case{testing::FileFault::DiskFull, nextBytes.size() - 1},
          Case{testing::FileFault::CloseFails, 0}}) {
        SCOPED_TRACE(testing::Describe(c.fault) + std::string(" after ") + std::to_string(c.room));
        testing::FailingFiles::Install(c.fault, home.path().toStdString(), c.room);
        EXPECT_FALSE(store.SaveSettings("Corvanth", "Orvandelle", next));
        // The fault is removed before checking, so the checks read the real disk.
        SetFileCalls(nullptr);
        EXPECT_EQ(testing::FileBytes(path.toStdString()), old);
        // Hidden files are listed too, so no leftover file of any name may remain beside the
        // store.
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Orvandelle.conf")});
    }
    // Once the faults are gone, the same save works and writes exactly nextBytes.
    ASSERT_TRUE(store.SaveSettings("Corvanth", "Orvandelle", next));
    EXPECT_EQ(testing::FileBytes(path.toStdString()), nextBytes);
}

// A store that is no regular file reads as none, without the open a pipe would keep waiting in,
// and is not written: a pipe, a link to one, a folder, a socket.
TEST(QtSettingsStore, AStoreThatIsNoRegularFileReadsAsNoneAndIsNotWritten) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QtSettingsStore store(home.path());
    const std::filesystem::path path = store.StoreFile("Corvanth", "Orvandelle").toStdString();
    // The pipe target for the link case lies outside the store folder, so removing that folder
    // leaves it in place.
    const std::filesystem::path elsewhere = home.filePath("elsewhere").toStdString();
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to a pipe",
         [&] {
             ASSERT_EQ(::mkfifo(elsewhere.c_str(), 0600), 0);
             std::filesystem::create_symlink(elsewhere, path);
         }},
        {"a folder", [&] { std::filesystem::create_directory(path); }},
        // A socket stands for a device, which a failing test must never replace.
        {"a socket",
         [&] {
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(socket, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // sun_path has a fixed size; a longer path would overrun it in strcpy.
             ASSERT_LT(path.string().size(), sizeof(address.sun_path));
             std::strcpy(address.sun_path, path.c_str());
             // Binding puts a socket file at the store path, and it stays after the socket is
             // closed.
             EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
             ::close(socket);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is made again for each case because each case removes it at its end.
        std::filesystem::create_directories(path.parent_path());
        c.make();
        // Kept to check afterwards that the failed save did not replace what was there.
        const auto type = std::filesystem::status(path).type();
        // Reading on another thread lets the test time out instead of hanging if the read opens
        // the pipe, since opening a pipe for reading waits for a writer.
        auto read = std::async(std::launch::async,
                               [&] { return store.GetSetting("Corvanth", "Orvandelle", "RoundVar", "2"); });
        if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "the read waits on the store";
            // A writer lets the blocked open go on.
            const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        // Without a writer the pipe has no data, so even a read that did wait must come back with
        // the default.
        EXPECT_EQ(read.get(), "2");
        EXPECT_FALSE(store.SaveSettings("Corvanth", "Orvandelle", {{"RoundVar", "4"}}));
        EXPECT_EQ(std::filesystem::status(path).type(), type);
        // The link must still be a link only in the link case; in the others the path is not a
        // link.
        EXPECT_EQ(std::filesystem::symlink_status(path).type() == std::filesystem::file_type::symlink,
                  std::string(c.what).starts_with("a link"));
        std::filesystem::remove_all(path.parent_path());
        std::filesystem::remove(elsewhere);
    }
}

class QtDesktopTest : public ::testing::Test {
  protected:
    // Removes the dialogs ScriptedDialogs::Install put in place.
    void TearDown() override { SetDialogs(nullptr); }

    QtDesktop MakeDesktop(const QString& helpPath, bool result = true) {
        // The opener records each URL it is given and returns result, so a test can make the
        // opening itself fail.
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
        // The opener is called only for an address that is accepted.
        EXPECT_EQ(opened.size(), opens ? 1u : 0u) << url;
    }
    // An accepted address whose opener fails is reported as not opened.
    EXPECT_FALSE(MakeDesktop({}, false).OpenUrl("https://example.com/"));
}

TEST_F(QtDesktopTest, ShowsTheHelpFileWhenItIsThere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("OZ_HELP.html"));
    QFile file(path);
    // An empty file is enough; only its existence is needed.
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
    // A file in a subfolder that does not exist.
    const QString path = dir.filePath(QStringLiteral("help/OZ_HELP.html"));

    EXPECT_FALSE(MakeDesktop(path).ShowHelp());
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Help Topics");
    // The message names the path it looked in.
    EXPECT_NE(dialogs.messages[0].text.find(path.toStdString()), std::string::npos);
}

TEST_F(QtDesktopTest, LooksForTheHelpFileUnderTheProgramFolderByDefault) {
    ScriptedDialogs& dialogs = ScriptedDialogs::Install();
    const QString expected = QCoreApplication::applicationDirPath() + QStringLiteral("/help/OZ_HELP.html");
    // With no help path given, the file is looked for beside the program; which branch is checked
    // depends on whether it is there.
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
