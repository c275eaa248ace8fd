/*
 * Out-of-line CellText edits: each builds the new text in a local string and assigns it back, so
 * the new length alone picks inline or long storage.
 */
#include "engine/CellText.h"

namespace oz {

CellText& CellText::AssignLong(std::string_view text) {
    if (long_ == nullptr) {
        long_ = std::make_unique<std::string>(text);
    } else {
        long_->assign(text);
    }
    size_ = static_cast<uint32_t>(text.size());
    return *this;
}

CellText& CellText::operator+=(std::string_view more) {
    std::string joined(view());
    joined += more;
    return *this = std::string_view(joined);
}

void CellText::Remove(char c) {
    // A text without C is left as it is, and no copy is made.
    if (find(c) == std::string_view::npos) return;
    std::string kept;
    for (const char k : view()) {
        if (k != c) kept.push_back(k);
    }
    *this = std::string_view(kept);
}

}  // namespace oz
