#pragma once
// The text of one display cell. Almost every cell of a laid-out line holds one character or none,
// so a short text stands in the cell itself: writing, testing, joining and clearing a cell are a few
// byte operations, not string calls. A longer text (a long number) is kept in a string aside, which
// the cell keeps for its next long text. A cell is 16 bytes: a line's cells stay few cache lines.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace oz {

class CellText {
  public:
    CellText() = default;
    CellText(const CellText& other) { CopyFrom(other); }
    CellText(CellText&& other) noexcept { *this = std::move(other); }
    CellText& operator=(const CellText& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    CellText& operator=(CellText&& other) noexcept {
        if (this == &other) return *this;
        size_ = other.size_;
        std::memcpy(short_, other.short_, kShort);
        long_ = std::move(other.long_);
        other.size_ = 0;
        return *this;
    }
    ~CellText() = default;

    CellText& operator=(std::string_view text) {
        if (text.size() > kShort) return AssignLong(text);
        std::memmove(short_, text.data(), text.size());
        size_ = static_cast<uint32_t>(text.size());
        return *this;
    }
    CellText& operator=(const std::string& text) { return *this = std::string_view(text); }
    CellText& operator=(const char* text) { return *this = std::string_view(text); }
    CellText& operator+=(std::string_view more);

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    char operator[](std::size_t i) const { return data()[i]; }
    const char* data() const { return size_ <= kShort ? short_ : long_->data(); }
    std::string_view view() const { return {data(), size_}; }
    // Read as a text wherever one is tested.
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    std::size_t find(char c, std::size_t from = 0) const { return view().find(c, from); }

    // A copy of another cell: a short text is copied with its whole inline room, at a fixed size.
    void CopyFrom(const CellText& from) {
        if (from.size_ > kShort) {
            AssignLong(from.view());
            return;
        }
        std::memcpy(short_, from.short_, kShort);
        size_ = from.size_;
    }
    // The one character C: the write most cells of a line get.
    void SetChar(char c) {
        short_[0] = c;
        size_ = 1;
    }
    void clear() { size_ = 0; }
    // The text without any C in it.
    void Remove(char c);

    friend bool operator==(const CellText& a, std::string_view b) { return a.view() == b; }

  private:
    static constexpr std::size_t kShort = 4;

    // Out of line: the short assignment stays small enough to inline wherever a cell is written.
    CellText& AssignLong(std::string_view text);

    uint32_t size_ = 0;
    char short_[kShort] = {};
    std::unique_ptr<std::string> long_;  // made by the first long text
};

}  // namespace oz
