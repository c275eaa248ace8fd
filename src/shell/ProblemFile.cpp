#include "shell/ProblemFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <vector>

#include "engine/State.h"
#include "engine/Tokens.h"
#include "engine/TopicIds.h"
#include "platform/Files.h"
#include "platform/Ui.h"
#include "render/Paper.h"
#include "runtime/Strings.h"
#include "shell/Commands.h"
#include "shell/Startup.h"
#include "shell/TopicChoice.h"
#include "shell/frmMain.h"
#include "shell/frmSelect.h"
#include "workspace/Boxes.h"
#include "workspace/Examples.h"
#include "workspace/NewProblem.h"
#include "workspace/frmPaper.h"

namespace oz {

namespace {

constexpr std::size_t kFieldCount = 12;
constexpr std::size_t kBoxLimit = 10;

std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> fields;
    const std::string sep = kFieldSeparator;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(sep, start)) != std::string::npos; start = at + sep.size())
        fields.push_back(text.substr(start, at - start));
    fields.push_back(text.substr(start));
    return fields;
}

// A whole number, blanks and line ends around it ignored.
std::optional<int16_t> Integer(const std::string& field) {
    const std::size_t first = field.find_first_not_of(" \r\n");
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = field.find_last_not_of(" \r\n");
    const char* begin = field.data() + first;
    const char* end = field.data() + last + 1;
    int16_t value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// What a numeric box can hold: nothing, or a number of at most ten characters: an optional
// leading "-", digits and one ".", with at least one digit ("-" and "." alone are no number).
bool InBoxForm(const std::string& text) {
    if (text.size() > kBoxLimit) return false;
    std::size_t i = text.rfind('-', 0) == 0 ? 1 : 0;
    bool point = false, digit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point)
            point = true;
        else if (c >= '0' && c <= '9')
            digit = true;
        else
            return false;
    }
    return digit || text.empty();
}

// The typed problem is retyped key by key: a control character would act as a key command.
bool NotationOnly(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// How many items list `list` (1 to 3) has in the topic's workspace: the rounding places in every
// workspace, the unit lists only where the topic's figure shows them.
int ListSize(int16_t topic, int list) {
    if (list == 3) return static_cast<int>(frmPaper::RoundingPlaces().size());
    const frmPaper::BoxLayout* layout = frmPaper::LayoutOf(topic);
    if (!layout) return 0;
    for (const frmPaper::Placement& p : layout->controls)
        if (p.kind == frmPaper::Placement::List && p.index == list)
            return static_cast<int>(layout->units.size());
    return 0;
}

// All that `fd` holds, when that is at most `limit` bytes.
std::optional<std::string> ReadWhole(int fd, std::size_t limit) {
    std::string text(limit + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) return std::nullopt;
    text.resize(got);
    return text;
}

FileDialogOptions ProblemDialog(const char* title, const std::string& fileName) {
    return {title,
            "Orvandelle Zintra! files (.qzv)",
            "*.qzv",
            kProblemSuffix,
            SavedProblemsFolder,
            DialogFileName(fileName)};
}

void OpenFailed() {
    Ui().MessageBox(kOpenFailed, kProgramTitle, MsgButtons::Ok);
}

}  // namespace

std::string BuildRecord(const ProblemRecord& r) {
    std::string line = r.topic + kFieldSeparator + r.problem;
    for (const std::string& box : r.boxes) line += kFieldSeparator + box;
    for (int16_t index : r.lists) line += kFieldSeparator + std::to_string(index);
    return line + kFieldSeparator + std::to_string(r.topicId);
}

std::optional<ProblemRecord> ParseRecord(const std::string& Text) {
    const std::vector<std::string> fields = SplitFields(Text);
    if (fields.size() < kFieldCount) return std::nullopt;
    ProblemRecord r;
    r.topic = fields[0];
    const TopicEntry* topic = FindTopic(r.topic);
    if (!topic) return std::nullopt;
    r.problem = fields[1];
    if (!NotationOnly(r.problem)) return std::nullopt;
    for (std::size_t b = 0; b < r.boxes.size(); ++b) {
        r.boxes[b] = fields[2 + b];
        if (!InBoxForm(r.boxes[b])) return std::nullopt;
    }
    for (int list = 1; list <= 3; ++list) {
        const std::optional<int16_t> index = Integer(fields[7 + static_cast<std::size_t>(list)]);
        if (!index || *index < -1 || *index >= ListSize(topic->id, list)) return std::nullopt;
        r.lists[static_cast<std::size_t>(list - 1)] = *index;
    }
    const std::optional<int16_t> id = Integer(fields[11]);
    if (!id) return std::nullopt;
    r.topicId = *id;
    return r;
}

std::string DefaultProblemName(const std::string& topic, const std::tm& date) {
    auto two = [](int n) {
        n = ((n % 100) + 100) % 100;
        return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    };
    return Replace(topic, "/", "-") + " " + two(date.tm_mon + 1) + "-" + two(date.tm_mday) + "-" +
           two(date.tm_year);
}

std::string DialogFileName(std::string FileName) {
    std::replace(FileName.begin(), FileName.end(), '*', 'x');
    std::replace(FileName.begin(), FileName.end(), '/', '-');
    return FileName;
}

SaveResult SaveProblemFile(const std::string& Text, const std::string& FileName) {
    const std::optional<std::string> path = Ui().SaveFileName(ProblemDialog("Save Problem As", FileName));
    if (!path) return {SaveResult::Cancelled, {}};
    return {WriteWholeFile(*path, Text + "\r\n") ? SaveResult::Saved : SaveResult::Failed, *path};
}

std::string SaveFailedText(const std::string& path) {
    return std::string(kSaveFailed) + "\n\nIt could not be written into " +
           FolderToCheckText(std::filesystem::path(path).parent_path().string());
}

std::string LeftOutText(const std::string& topic) {
    return "Some of the problem in the file could not be typed in '" + topic + "' and was left out.";
}

std::optional<std::string> ReadProblemFile(const std::string& path) {
    // Only a regular file is opened: opening a FIFO for reading waits for a writer for good, and
    // opening a device can act on it. The open itself does not wait, and what it opened is checked
    // again, in case the name was given to a FIFO or device after the first check.
    if (KindOfPath(path) != PathKind::kRegularFile) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat opened {};
    std::optional<std::string> text;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) text = ReadWhole(fd, kMaxProblemFileSize);
    ::close(fd);
    return text;
}

LoadResult LoadProblemFile(const std::string& FileName) {
    const std::optional<std::string> path = Ui().OpenFileName(ProblemDialog("Load Problem", FileName));
    if (!path) return {true, std::nullopt};
    return {false, ReadProblemFile(*path)};
}

namespace frmMain {

void mnuSave_Click() {
    ProblemRecord r;
    r.topic = TopicName;
    r.problem = JoinInputChars();
    for (int16_t box = 1; box <= 6; ++box)
        r.boxes[static_cast<std::size_t>(box - 1)] = frmPaper::BoxText(box);
    for (int list = 1; list <= 3; ++list)
        r.lists[static_cast<std::size_t>(list - 1)] =
            static_cast<int16_t>(frmPaper::Controls().ListIndex(list));
    r.topicId = TopicId;
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    const SaveResult saved = SaveProblemFile(BuildRecord(r), DefaultProblemName(TopicName, today));
    if (saved.outcome == SaveResult::Failed)
        Ui().MessageBox(SaveFailedText(saved.path), kProgramTitle, MsgButtons::Ok);
}

void mnuLoad_Click() {
    std::optional<std::string> text;
    if (!CmdLineFile.empty()) {
        text = ReadProblemFile(Replace(CmdLineFile, "\"", ""));
    } else {
        LoadResult chosen = LoadProblemFile("");
        if (chosen.cancelled) return;
        text = std::move(chosen.text);
    }
    // An empty or blank file holds no record: it is refused as any other file that is no problem file.
    const std::optional<ProblemRecord> record = text ? ParseRecord(*text) : std::nullopt;
    if (!record) {
        // Checked before anything is reset: the open problem and its workspace stay as they were.
        OpenFailed();
        return;
    }
    StartNewProblem();
    frmPaper::clearExplain();
    SetMousePointer(kHourglass);
    frmPaper::ResetDragAnchor = true;
    TopicId = record->topicId;
    frmSelect::TreeViewSelect(record->topic);
    frmPaper::Unload();
    frmPaper::Show();
    for (int16_t box = 1; box <= 6; ++box)
        frmPaper::SetBoxText(box, record->boxes[static_cast<std::size_t>(box - 1)]);
    frmPaper::Controls().SelectUnit(1, record->lists[0]);
    frmPaper::Controls().SelectUnit(2, record->lists[1]);
    frmPaper::Controls().SelectRoundingPlace(record->lists[2]);
    LineEndX = 0;
    const bool whole = frmPaper::RetypeProblem(record->problem);
    // A file may hold a line the key filter leaves unfinished ("3/4+"): it stays on the paper
    // with Solve off, as it would typed, rather than being worked as it stands.
    if (IsTypedTopic(TopicId) && !frmMain::SolveEnabled()) {
        if (Hooks().RestoreMousePointer) Hooks().RestoreMousePointer();
    } else {
        frmPaper::compute_Click();
    }
    // Said once the problem stands on the paper, so the student sees what did load.
    if (!whole) Ui().MessageBox(LeftOutText(TopicName), kProgramTitle, MsgButtons::Ok);
}

}  // namespace frmMain

}  // namespace oz
