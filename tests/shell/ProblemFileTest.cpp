/*
 * Tests the problem file: the default and dialog file names, the one-line record codec with its
 * validation, and the full save and load flows through frmMain. Records are twelve fields joined
 * by " BB ": topic, problem, six boxes, three list indexes and a topic number, ending in CRLF. The
 * flow fixture points the saved-problems folder at a temporary folder and scripts the file dialog
 * or sets CmdLineFile. It then checks what lands on the paper, what is written to disk, and which
 * messages appear. Bad input, failing writes, files that are not regular files and lines the keys
 * cannot fully type are each exercised.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/State.h"
#include "engine/Tokens.h"
#include "fakes/FailingFiles.h"
#include "fakes/TempFolder.h"
#include "shell/ProblemFile.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"
#include "workspace/Motion.h"
#include "workspace/WorkspaceFixture.h"

namespace oz {
namespace {

using test::PaperWindow;
using test::WorkspaceTest;

// Builds a record line with its CRLF ending. For example, Record("A","1",kNoBoxes,kNoLists,"9")
// has 1+1+6+3+1 = 12 fields.
std::string Record(const std::string& topic, const std::string& problem, const std::string& boxes,
                   const std::string& lists, const std::string& id) {
    // boxes and lists are given already joined by the separator.
    return topic + " BB " + problem + " BB " + boxes + " BB " + lists + " BB " + id + "\r\n";
}
// Holds five separators, so it stands for six empty box fields; its leading and trailing spaces
// belong to the separators around it.
const std::string kNoBoxes = " BB  BB  BB  BB  BB ";
// Three list index fields.
const std::string kNoLists = "-1 BB -1 BB 0";

TEST(ProblemFileNames, DefaultNameAndDialogName) {
    std::tm march7{};
    // tm_year counts from 1900 and tm_mon from zero, so these values give the "03-07-02" suffix
    // expected below.
    march7.tm_year = 102, march7.tm_mon = 2, march7.tm_mday = 7;
    // A slash in a topic becomes a dash in the default name, and a percent sign is kept.
    EXPECT_EQ(DefaultProblemName("Prime/Composite", march7), "Prime-Composite 03-07-02");
    EXPECT_EQ(DefaultProblemName("Amount = N% of Base", march7), "Amount = N% of Base 03-07-02");
    // For the dialog name, '*' becomes 'x' and '/' becomes '-'.
    EXPECT_EQ(DialogFileName("2*3/4 x"), "2x3-4 x");
}

TEST(ProblemFileCodec, RecordRoundTrips) {
    ProblemRecord r;
    r.topic = "Solving Equations";
    r.problem = "2x+3=7";
    r.lists = {-1, -1, 0};
    r.topicId = 101;
    const std::string line = BuildRecord(r);
    // BuildRecord writes no CRLF, so the test adds one before parsing to match a line read from
    // disk.
    EXPECT_EQ(line, "Solving Equations BB 2x+3=7 BB  BB  BB  BB  BB  BB  BB -1 BB -1 BB 0 BB 101");
    const auto back = ParseRecord(line + "\r\n");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->problem, "2x+3=7");
    EXPECT_EQ(back->lists, r.lists);
    EXPECT_EQ(back->topicId, 101);
}

TEST(ProblemFileCodec, RefusesWhatIsNoProblemFile) {
    // A well-formed Meter Conversions record, with a box value and list indexes, shows the parser
    // accepts valid input. Each entry below differs from a valid one by a single flaw.
    const std::string good = Record("Meter Conversions", "", "5 BB  BB  BB  BB  BB ", "2 BB 3 BB 0", "23");
    ASSERT_TRUE(ParseRecord(good));
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"field 11 letters", Record("Solving Equations", "2x", kNoBoxes, kNoLists, "abc")},
        {"eleven fields", "Solving Equations BB 2x BB  BB  BB  BB  BB  BB  BB -1 BB -1 BB 0\r\n"},
        {"list index past the units", Record("Meter Conversions", "", kNoBoxes, "7 BB 0 BB 0", "23")},
        {"list index not a number", Record("Meter Conversions", "", kNoBoxes, "x BB 0 BB 0", "23")},
        {"unit list the topic lacks", Record("Solving Equations", "2x", kNoBoxes, "0 BB -1 BB 0", "101")},
        {"box not a number", Record("Volume of a Cone", "", "12a BB  BB  BB  BB  BB ", kNoLists, "3")},
        {"box too long", Record("Volume of a Cone", "", "12345678901 BB  BB  BB  BB  BB ", kNoLists, "3")},
        {"unknown topic", Record("Juggling", "2x", kNoBoxes, kNoLists, "101")},
        {"control key in the problem", Record("Solving Equations", "2x\b", kNoBoxes, kNoLists, "101")},
    };
    // The label is streamed into each failure so a failing entry can be named.
    for (const auto& [why, text] : bad) EXPECT_FALSE(ParseRecord(text)) << why;
    // A number in a box may lack its whole part or its decimals, never all its digits.
    for (const char* box : {"-.5", "7.", "-12", "0.25"})
        EXPECT_TRUE(ParseRecord(
            Record("Volume of a Cone", "", std::string(box) + " BB  BB  BB  BB  BB ", kNoLists, "3")))
            << box;
}

class ProblemFileFlow : public WorkspaceTest {
  protected:
    // Saves default into the temporary folder; listIndex gets four entries before any topic opens.
    void SetUp() override {
        WorkspaceTest::SetUp();
        SavedProblemsFolder = folder.string();
        controls.listIndex = {-1, -1, -1, 0};
    }
    void TearDown() override {
        // These globals outlive the fixture, so they are cleared for the next test.
        SavedProblemsFolder.clear();
        CmdLineFile.clear();
        WorkspaceTest::TearDown();
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder / name;
        // Binary mode writes "\r\n" byte for byte, with no newline translation.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file as raw bytes, so CRLF endings can be compared exactly.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Load(const std::string& path) {
        // The scripted dialog will answer the next file prompt with this path.
        dialogs->ChooseFile(path);
        frmMain::mnuLoad_Click();
    }
    // The file at `path` named on the command line or chosen in the dialog.
    void LoadBy(bool commandLine, const std::string& path) {
        // The command-line route clears CmdLineFile right after loading, so a later menu load
        // still goes through the dialog.
        if (!commandLine) return Load(path);
        CmdLineFile = path;
        frmMain::mnuLoad_Click();
        CmdLineFile.clear();
    }
    // A load refused with the file message, the open problem ("3x+2x" in Simplifying Polynomials)
    // as it was.
    void ExpectRefusedWithTheOpenProblemKept() {
        // Exactly one message, carrying the open-failure text; the topic, the typed line and the
        // loaded paper are all unchanged.
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, kOpenFailed);
        EXPECT_EQ(TopicName, "Simplifying Polynomials");
        EXPECT_EQ(Typed(), "3x+2x");
        EXPECT_TRUE(window.loaded);
    }
    void OpenTyped(const std::string& topic, const std::string& keys) {
        // The paper window is loaded before the topic opens and the keys are typed.
        window.Load();
        Open(topic);
        Type(keys);
    }

    const testing::TempFolder temp{"oz-problems"};
    // A reference into temp, valid because temp is declared, and so constructed, first.
    const std::filesystem::path& folder = temp.path;
    PaperWindow window;
};

TEST_F(ProblemFileFlow, SaveWritesOneRecordLineInTheProblemFolder) {
    OpenTyped("Solving Equations", "2x+3=7");
    frmPaper::compute_Click();
    // The scripted dialog answers the save prompt with this path.
    const std::string path = (folder / "saved.qzv").string();
    dialogs->ChooseFile(path);
    frmMain::mnuSave_Click();

    ASSERT_EQ(dialogs->fileDialogs.size(), 1u);
    const FileDialogOptions& info = dialogs->fileDialogs[0];
    // The save prompt has a fixed title, a .qzv filter and suffix, the temporary folder as its
    // start folder, and a default name that begins with the topic.
    EXPECT_EQ(info.title, "Save Problem As");
    EXPECT_EQ(info.filterText, "Orvandelle Zintra! files (.qzv)");
    EXPECT_EQ(info.filterPattern, "*.qzv");
    EXPECT_EQ(info.suffix, "qzv");
    EXPECT_EQ(info.folder, folder.string());
    EXPECT_EQ(info.fileName.rfind("Solving Equations ", 0), 0u);

    const std::string text = Read(path);
    EXPECT_EQ(text, "Solving Equations BB 2x+3=7 BB  BB  BB  BB  BB  BB  BB -1 BB -1 BB 0 BB 101\r\n");
    std::size_t separators = 0;
    // Steps by 4, the length of " BB ", so matches never overlap; twelve fields give 11
    // separators.
    for (std::size_t at = 0; (at = text.find(" BB ", at)) != std::string::npos; at += 4) ++separators;
    EXPECT_EQ(separators, 11u);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ProblemFileFlow, CancelledSaveIsSilentAndAFailedWriteIsReported) {
    OpenTyped("Solving Equations", "2x=4");
    // A cancelled dialog must write nothing and show nothing.
    dialogs->CancelFile();
    frmMain::mnuSave_Click();
    EXPECT_TRUE(dialogs->messages.empty());

    // The folder does not exist, so the write fails and the message names the folder.
    const std::filesystem::path gone = folder / "no such folder";
    dialogs->ChooseFile((gone / "x.qzv").string());
    frmMain::mnuSave_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              "Orvandelle Zintra! could not save the specified file.\n\nIt could not be written into the "
              "folder\n\n" +
                  gone.string() +
                  "\n\nCheck that the folder can be written and that its disk is not full, and try again.");
    EXPECT_EQ(dialogs->messages[0].title, "Orvandelle Zintra!");
}

// A save that fails part way (the disk full, the folder removed meanwhile, the close failing)
// says so and leaves the folder as it was: the old file whole, no empty or cut-short new one.
TEST_F(ProblemFileFlow, AFailedSaveLeavesTheOldFileAndNoNewOne) {
    OpenTyped("Solving Equations", "2x+3=7");
    frmPaper::compute_Click();
    // Each fault is run in turn against one save over an existing file and one save to a new name.
    for (testing::FileFault fault :
         {testing::FileFault::DiskFull, testing::FileFault::FolderGone, testing::FileFault::CloseFails}) {
        SCOPED_TRACE(testing::Describe(fault));
        // FolderGone removes the folder, so it is recreated before each fault runs.
        std::filesystem::create_directories(folder);
        const std::string old = Write("old.qzv", Record("Arithmetic", "1+1", kNoBoxes, kNoLists, "91"));
        dialogs->messages.clear();
        // The fault applies to file calls inside this folder until SetFileCalls(nullptr) removes
        // it.
        testing::FailingFiles::Install(fault, folder);
        dialogs->ChooseFile(old);
        frmMain::mnuSave_Click();
        dialogs->ChooseFile((folder / "new.qzv").string());
        frmMain::mnuSave_Click();
        SetFileCalls(nullptr);

        ASSERT_EQ(dialogs->messages.size(), 2u);
        EXPECT_EQ(dialogs->messages[0].text, SaveFailedText(old));
        EXPECT_EQ(dialogs->messages[1].text, SaveFailedText((folder / "new.qzv").string()));
        std::vector<std::string> left;
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                left.push_back(entry.path().filename());
        // With the folder gone nothing remains. Otherwise only old.qzv is left, holding its
        // original record byte for byte.
        if (fault == testing::FileFault::FolderGone) {
            EXPECT_TRUE(left.empty());
        } else {
            EXPECT_EQ(left, std::vector<std::string>{"old.qzv"});
            EXPECT_EQ(Read(old), Record("Arithmetic", "1+1", kNoBoxes, kNoLists, "91"));
        }
    }
}

// A line the key filter leaves unfinished keeps Solve off when typed; loaded from a file it stays
// on the paper the same way, unworked, rather than reaching Solve.
TEST_F(ProblemFileFlow, AnUnfinishedLineLoadsAsTypedWithSolveOff) {
    // Both lines stop where the key filter still expects more input, so typing them leaves Solve
    // disabled.
    for (const char* problem : {"|7/8888.8*788/", "3/4+"}) {
        SCOPED_TRACE(problem);
        OpenTyped("Absolute Values", problem);
        EXPECT_FALSE(frmMain::SolveEnabled());
        // What typing left on the sheet is the reference the load must reproduce.
        const std::string typed = SheetText();

        Load(Write("unfinished.qzv", Record("Absolute Values", problem, kNoBoxes, kNoLists, "120")));
        EXPECT_EQ(Typed(), problem);
        EXPECT_EQ(SheetText(), typed);
        EXPECT_FALSE(frmMain::SolveEnabled());
        EXPECT_EQ(Steps(1), "") << "nothing was worked";
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

TEST_F(ProblemFileFlow, LoadRetypesTheProblemAndSolvesItAsTypingWould) {
    OpenTyped("Solving Equations", "2x+3=7");
    frmPaper::compute_Click();
    // The sheet and first-step explanations from direct typing are the reference for the load.
    const std::string direct = SheetText();
    const std::string steps = StepExplains(1);

    OpenTyped("Arithmetic", "1+1");
    // The record's last field is 55, yet the loaded topic id is still Solving Equations.
    Load(Write("eq.qzv", Record("Solving Equations", "2x+3=7", kNoBoxes, kNoLists, "55")));
    EXPECT_EQ(dialogs->fileDialogs.at(0).title, "Load Problem");
    // A load prompt starts with no file name.
    EXPECT_EQ(dialogs->fileDialogs.at(0).fileName, "");
    EXPECT_EQ(TopicId, kTopicSolvingEquations);
    EXPECT_EQ(TopicName, "Solving Equations");
    EXPECT_EQ(Typed(), "2x+3=7");
    EXPECT_EQ(SheetText(), direct);
    EXPECT_EQ(StepExplains(1), steps);
    // The load sets this flag, so the next drag takes a fresh anchor.
    EXPECT_TRUE(frmPaper::ResetDragAnchor);
    EXPECT_TRUE(dialogs->messages.empty());
}

// A load re-anchors the workspace's sheet drag and starts it without the last one's drag and
// blink state: the first move with the button down does not drag a sheet from a stale anchor.
TEST_F(ProblemFileFlow, AfterALoadTheFirstMoveOverASheetOnlyAnchors) {
    OpenTyped("Arithmetic", "1+2");
    // A button press plus stale arrow and wizard drag values stand in for state left over from
    // before the load.
    frmPaper::Paper_MouseDown(0, frmPaper::kLeftButton, 0, 10, 10);
    frmPaper::ArrowPhase = true;
    frmPaper::WizGrabX = frmPaper::WizPressTop = 7;
    Load(Write("sum.qzv", Record("Arithmetic", "3+4", kNoBoxes, kNoLists, "91")));
    ASSERT_EQ(Typed(), "3+4");
    EXPECT_FALSE(frmPaper::ArrowPhase);
    EXPECT_EQ(frmPaper::WizGrabX, 0);
    EXPECT_EQ(frmPaper::WizPressTop, 0);
    const auto& sheet = paper.placements[0];
    const double left = sheet.left, top = sheet.top;
    // The first move, at (300,200), only sets the anchor. The second, at (305,190), moves the
    // sheet by +5 across and -10 down.
    frmPaper::Paper_MouseMove(0, frmPaper::kLeftButton, 0, 300, 200);
    EXPECT_EQ(sheet.left, left);
    EXPECT_EQ(sheet.top, top);
    frmPaper::Paper_MouseMove(0, frmPaper::kLeftButton, 0, 305, 190);
    EXPECT_EQ(sheet.left, left + 5);
    EXPECT_EQ(sheet.top, top - 10);
}

TEST_F(ProblemFileFlow, TopicNumberWithItsLineEndLoads) {
    window.Load();
    Open("Arithmetic");
    Load(Write("end.qzv", Record("Solving Equations", "x=1", kNoBoxes, kNoLists, "101")));
    EXPECT_EQ(TopicId, kTopicSolvingEquations);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ProblemFileFlow, ABadFileLeavesTheOpenProblemAsItWas) {
    // kMaxProblemFileSize ones, plus "x=" and the other fields, push the file past the size limit.
    std::string tooLong(kMaxProblemFileSize, '1');
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"field 11 letters", Record("Solving Equations", "2x", kNoBoxes, kNoLists, "abc")},
        {"eleven fields", "Solving Equations BB 2x BB  BB  BB  BB  BB  BB  BB -1 BB -1 BB 0\r\n"},
        {"Combo1 index 7", Record("Meter Conversions", "", kNoBoxes, "7 BB 0 BB 0", "23")},
        {"box 12a", Record("Volume of a Cone", "", "12a BB  BB  BB  BB  BB ", kNoLists, "3")},
        {"box -", Record("Volume of a Cone", "", "- BB 2 BB  BB  BB  BB ", kNoLists, "3")},
        {"box .", Record("Volume of a Cone", "", "3 BB . BB  BB  BB  BB ", kNoLists, "3")},
        {"box -.", Record("Volume of a Cone", "", "-. BB 2 BB  BB  BB  BB ", kNoLists, "3")},
        {"unknown topic", Record("Juggling", "2x", kNoBoxes, kNoLists, "101")},
        {"over 64 KiB", Record("Solving Equations", "x=" + tooLong, kNoBoxes, kNoLists, "101")},
        {"empty", ""},
        {"blank", "   \r\n"},
        {"blank lines", "\r\n\r\n\t \n"},
    };
    OpenTyped("Simplifying Polynomials", "3x+2x");
    for (const auto& [why, text] : bad) {
        // Each bad file is tried both ways, and each must leave the open problem as it was.
        for (const bool commandLine : {true, false}) {
            SCOPED_TRACE(std::string(why) + (commandLine ? " on the command line" : " chosen in the dialog"));
            dialogs->messages.clear();
            LoadBy(commandLine, Write("bad.qzv", text));
            ExpectRefusedWithTheOpenProblemKept();
        }
    }
}

TEST_F(ProblemFileFlow, CancelledLoadChangesNothingAndSaysNothing) {
    OpenTyped("Simplifying Polynomials", "3x");
    dialogs->CancelFile();
    // Cancelling the dialog leaves the typed line and the loaded paper untouched and shows
    // nothing.
    frmMain::mnuLoad_Click();
    EXPECT_EQ(Typed(), "3x");
    EXPECT_TRUE(window.loaded);
    EXPECT_TRUE(dialogs->messages.empty());
}

// Feeds a sound record to whoever opens the FIFO for reading: a load that opened it would wait
// for a writer for good; fed, it loads the record instead, so the test fails rather than hangs.
class FifoFeeder {
  public:
    // thread_ is declared last, so path_, record_ and done_ are set before Run starts.
    FifoFeeder(std::string path, std::string record)
        : path_(std::move(path)), record_(std::move(record)), thread_([this] { Run(); }) {}
    ~FifoFeeder() {
        // Run checks done_ every 5 ms, so join returns soon after.
        done_ = true;
        thread_.join();
    }

  private:
    void Run() {
        // A reader gone between the open and the write must not end the test program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        while (!done_) {
            // Opens only while the FIFO has a reader.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                // The write result is ignored because a reader may close at any time.
                [[maybe_unused]] const ssize_t n = ::write(fd, record_.data(), record_.size());
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // These fields are declared before thread_ so they are built before the thread runs.
    std::string path_, record_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// A name that is no regular file, reached directly or through a link, is refused as a bad file
// without being read, from the command line and from the dialog alike.
TEST_F(ProblemFileFlow, WhatIsNoRegularFileIsRefusedWithoutBeingRead) {
    const std::string record = Record("Arithmetic", "1+1", kNoBoxes, kNoLists, "91");
    const std::string fifo = (folder / "fifo.qzv").string();
    // mode 0600 limits the FIFO to the owner.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FifoFeeder feeder(fifo, record);
    // The link points at the FIFO, so following links must still refuse it.
    std::filesystem::create_symlink(fifo, folder / "link.qzv");
    std::filesystem::create_directory(folder / "folder.qzv");
    const std::string socketPath = (folder / "socket.qzv").string();
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Checked before strcpy so the path and its terminator fit in sun_path.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    // bind creates the socket's entry in the folder.
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    OpenTyped("Simplifying Polynomials", "3x+2x");
    for (const std::string& path : {fifo, (folder / "link.qzv").string(), (folder / "folder.qzv").string(),
                                    socketPath, std::string("/dev/null")}) {
        for (const bool commandLine : {true, false}) {
            SCOPED_TRACE(path + (commandLine ? " on the command line" : " chosen in the dialog"));
            dialogs->messages.clear();
            LoadBy(commandLine, path);
            ExpectRefusedWithTheOpenProblemKept();
        }
    }
    ::close(sock);

    // A link to a problem file loads as the file does.
    std::filesystem::create_symlink(Write("sum.qzv", record), folder / "sum link.qzv");
    dialogs->messages.clear();
    Load((folder / "sum link.qzv").string());
    EXPECT_EQ(Typed(), "1+1");
    EXPECT_TRUE(dialogs->messages.empty());
}

// A file's problem comes back as the keyboard would leave it; when keys were refused or fell past
// the paper's edge the student is told once, and what did load stays on the paper, solved when
// it is complete.
TEST_F(ProblemFileFlow, ALineTheKeysCannotTypeWholeLoadsAsTypedAndSaysSo) {
    std::string sum = "1";
    while (sum.size() < 60000) sum += "+1";
    struct Row {
        const char* why;
        const char* topic;
        int16_t id;
        std::string problem;
        bool leftOut;
    };
    const std::vector<Row> rows = {
        {"every key typed", "Solving Equations", kTopicSolvingEquations, "2x+3=7", false},
        {"a capital letter is typed small", "Solving Equations", kTopicSolvingEquations, "2X+3=7", false},
        {"a second '=' refused", "Solving Equations", kTopicSolvingEquations, "2x+3==7", true},
        {"a root in a topic that takes none", "Arithmetic", kTopicArithmetic, "2+~9~", true},
        {"a blank", "Arithmetic", kTopicArithmetic, "2 + 3", true},
        {"cut at the paper's edge", "Arithmetic", kTopicArithmetic, sum, true},
        {"a long run of refused keys", "Arithmetic", kTopicArithmetic, "1+2" + std::string(3000, '#'), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Typing the problem directly gives the reference line and whether Solve was enabled.
        OpenTyped(row.topic, row.problem);
        const std::string typed = Typed();
        ASSERT_FALSE(typed.empty());
        const bool complete = frmMain::SolveEnabled();
        dialogs->messages.clear();

        // Another topic is opened first, so the load has to switch topics.
        Open("Simplifying Polynomials");
        Load(Write("typed.qzv", Record(row.topic, row.problem, kNoBoxes, kNoLists, std::to_string(row.id))));
        EXPECT_EQ(Typed(), typed);
        // A complete line is solved on load, which leaves more than one step.
        EXPECT_EQ(StepCount > 1, complete) << "a complete line is solved";
        // Rows with refused or cut-off keys get exactly one message naming the topic; fully typed
        // rows get none.
        if (row.leftOut) {
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].text,
                      std::string("Some of the problem in the file could not be typed in '") + row.topic +
                          "' and was left out.");
            EXPECT_EQ(dialogs->messages[0].title, "Orvandelle Zintra!");
        } else {
            EXPECT_TRUE(dialogs->messages.empty());
        }
    }
}

TEST_F(ProblemFileFlow, ABoxTopicFillsItsBoxesBeforeSolve) {
    window.Load();
    Open("Arithmetic");
    // The first two box fields, "3" and "2", land in boxes[1] and boxes[2].
    Load(Write("cone.qzv", Record("Volume of a Cone", "", "3 BB 2 BB  BB  BB  BB ", kNoLists, "3")));
    EXPECT_EQ(TopicId, kTopicVolumeCone);
    EXPECT_EQ(controls.boxes[1], "3");
    EXPECT_EQ(controls.boxes[2], "2");
    EXPECT_NE(SheetText(), "") << "Solve worked on the filled boxes";
}

TEST_F(ProblemFileFlow, QuotedCommandLineNameLoadsAsUnquoted) {
    window.Load();
    Open("Arithmetic");
    // The name is wrapped in quotes as a command line would pass it; the quotes are removed before
    // opening.
    CmdLineFile =
        "\"" + Write("cmd line.qzv", Record("Solving Equations", "x=2", kNoBoxes, kNoLists, "101")) + "\"";
    frmMain::mnuLoad_Click();
    // A command-line name skips the file dialog entirely.
    EXPECT_TRUE(dialogs->fileDialogs.empty());
    EXPECT_EQ(TopicId, kTopicSolvingEquations);
    EXPECT_EQ(Typed(), "x=2");

    // CmdLineFile is left set here; TearDown clears it.
    CmdLineFile = (folder / "missing.qzv").string();
    frmMain::mnuLoad_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, kOpenFailed);
}

}  // namespace
}  // namespace oz
