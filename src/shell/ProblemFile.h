#pragma once
// Problem files: one line of twelve fields joined by " BB " and ended by CR LF, holding the topic,
// the typed problem, the six boxes, the three list indexes and the topic number. Save Problem
// writes the open problem; Load Problem (and a file named on the command line) reads one back,
// rebuilds the workspace for its topic and solves it. A file is checked whole before anything of
// the open problem is touched.
#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace oz {

inline constexpr const char* kFieldSeparator = " BB ";
inline constexpr const char* kProblemSuffix = "qzv";
inline constexpr const char* kSaveFailed = "Orvandelle Zintra! could not save the specified file.";
inline constexpr const char* kOpenFailed = "Orvandelle Zintra! could not open the specified file.";
// A record is a few hundred characters; a longer file is no problem file.
inline constexpr std::size_t kMaxProblemFileSize = 64 * 1024;

// The folder the file dialogs open in ("Saved Problems" in the user's data folder); set at
// start-up, empty in tests that do not need it.
inline std::string SavedProblemsFolder;

struct ProblemRecord {
    std::string topic;    // a catalogue text
    std::string problem;  // the typed problem, retyped on load
    std::array<std::string, 6> boxes;
    std::array<int16_t, 3> lists{-1, -1, -1};  // Combo1..Combo3, -1 for nothing chosen
    int16_t topicId = 0;                       // as written; the topic text decides on load
};

// The record line without its line end.
std::string BuildRecord(const ProblemRecord& record);
// The record when Text is a sound problem file (with or without its line end): at least twelve
// fields, a known topic, boxes in the box form, list indexes the topic's lists have, a numeric
// topic number and a problem of notation characters only.
std::optional<ProblemRecord> ParseRecord(const std::string& Text);

// The name Save Problem offers: the topic with "/" as "-", a blank and the date "mm-dd-yy".
std::string DefaultProblemName(const std::string& topic, const std::tm& date);
// A name made fit for the file dialogs: "*" becomes "x" and "/" becomes "-".
std::string DialogFileName(std::string FileName);

struct SaveResult {
    enum Outcome { Saved, Cancelled, Failed } outcome;
    std::string path;  // the file chosen; empty on Cancel
};
// The save dialog, offering FileName in the problem folder, then Text and the line end written to
// the chosen file, whole or not at all: a failed save leaves the file there as it was.
SaveResult SaveProblemFile(const std::string& Text, const std::string& FileName);
// What a failed Save Problem says: kSaveFailed, then the folder of `path` and what to check.
std::string SaveFailedText(const std::string& path);
// What a load says when keys of the file's problem were refused or fell past the paper's edge.
std::string LeftOutText(const std::string& topic);
// The content of the file at `path`, links followed. Nothing when it cannot be read, is too long
// to be a problem file or is no regular file (a FIFO, device, socket or folder is never opened
// for reading: a FIFO would wait for a writer for good).
std::optional<std::string> ReadProblemFile(const std::string& path);
struct LoadResult {
    bool cancelled = false;
    std::optional<std::string> text;  // the chosen file's content, read as ReadProblemFile reads it
};
// The open dialog, then the chosen file.
LoadResult LoadProblemFile(const std::string& FileName);

namespace frmMain {
// File > Save Problem: the record of the open problem into a file the user names.
void mnuSave_Click();
}  // namespace frmMain

}  // namespace oz
