// The single step's new line: the like groups and the terms the step left written back.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "runtime/Table.h"
#include "solver/GroupText.h"
#include "solver/Monomials.h"
#include "solver/NumberText.h"
#include "solver/ReduceStepParts.h"

namespace oz::reduce {

void SingleStep::Rebuild() {
    // The rules' texts move aside; the new line gets room for the line read and those texts, so that
    // it is not copied as it grows.
    keptText_ = std::move(newText_);
    newText_.clear();
    newText_.reserve(entryText_.size() + keptText_.size() + 16);
    stepDone_ = false;
    const GroupRec& group = Levels(CurLevel).Groups(part_);
    if (group.StartTok > 0) AppendTokenText(newText_, 0, group.StartTok);
    prefixText_ = newText_;
    if (CurSide == 1 && CurLevel == 0) {
        TrimInPlace(newText_);
        newText_ += '=';
    }
    const bool variableInEntry = HasFirstVariable(entryText_);
    if (!variableInEntry) newText_ += keptText_;
    WriteGroups();
    WriteRemainingTerms();
    if (variableInEntry) newText_ += keptText_;

    const bool prefixOnly =
        prefixText_.empty() || (!newText_.empty() && Replace(prefixText_, newText_, "").empty());
    if (likeCount_ >= 2 && CurLevel > 0 && prefixOnly)
        newText_ += "+0";
    else if (newText_.empty() && CurLevel == 0 && likeCount_ > 1)
        newText_ = "+0";

    AppendTokenText(newText_, group.EndTok, TokenCount);

    // A side left empty by the "=" gets a 0; the sides are copied out only for that.
    if (const std::size_t equals = newText_.find('='); equals != std::string::npos) {
        const std::size_t next = newText_.find('=', equals + 1);
        const std::size_t rightEnd = next == std::string::npos ? newText_.size() : next;
        if (equals == 0 || rightEnd == equals + 1) {
            const std::string left = newText_.substr(0, equals);
            const std::string right = newText_.substr(equals + 1, rightEnd - equals - 1);
            if (left.empty()) newText_ = "+0=" + right;
            if (right.empty()) newText_ = left + "=+0";
        }
    }
    if (newText_.empty()) newText_ = "+0";
    // Written anew only when there is an empty pair to fill: the line is long.
    if (Has(newText_, "()")) newText_ = Replace(newText_, "()", "(+0)");
    if (Has(newText_, "||")) newText_ = Replace(newText_, "||", "|+0|");
}

void SingleStep::WriteGroups() {
    auto sign = [](float sum) { return sum < 0 ? '-' : '+'; };
    for (int16_t k = 1; k <= likeCount_ - 1; ++k) {
        LikeTermRec& g = like_(k);
        std::string s;
        if ((g.NumVarText.empty() || !stepDone_) && g.Sum != g.Num) {
            s = g.Exact.known ? g.Exact.AbsText(g.Sum) : AbsNumberText(g.Sum, g.Num, g.Den);
            if (Dt(g.Num) + "/" + Dt(g.Den) != s) PassChanged = true;
        } else {
            s = g.Exact.AbsText(g.Sum);
        }
        const std::string rounded = s;
        s = ShownUnrounded(g, s, ToBeDistributed());
        // In decimals a letter term's coefficient with more places than the settings round to is
        // written rounded, and that is a change of its own where the step has none to explain: left
        // unexplained it would not be recorded, and 7(1.165x) would end 8.155x at two places. One too
        // small to show at the places keeps its value as it stands.
        if (!UseFraction && !g.NumVarText.empty() && g.Den == 1 && s == rounded && LeadingValue(s) != 0 &&
            s != Dt(std::fabs(g.Num)) && NextStepExplain.Kind() == StepKind::kReorderPolynomial) {
            NextStepExplain = kToFraction;
            PassChanged = true;
        }
        const Fraction f = SplitFraction(s);
        g.Num = static_cast<float>(TextValue(f.top));
        // Written over its old text: its storage is kept.
        g.Text.assign(f.top);
        g.Text += g.NumVarText;
        if (f.hasBar) {
            g.Den = static_cast<float>(TextValue(f.bottom));
            g.Text += "/" + Dt(g.Den) + g.DenVarText;
        } else if (!g.DenVarText.empty()) {
            g.Text += "/" + g.DenVarText;
        }
        if (RadicalFound) {
            if (g.Sum == 0) continue;
            const std::vector<std::string> root = Split(s, "~");
            TrimInPlace(newText_);
            newText_ += sign(g.Sum) + (root.empty() ? "" : root[0]) + Trim(g.Text) + "~" +
                        (root.size() > 1 ? root[1] : "");
            stepDone_ = true;
        } else if (g.Sum != 0) {
            TrimInPlace(newText_);
            newText_ += sign(g.Sum);
            AppendTrimmed(newText_, g.Text);
            stepDone_ = true;
            if (Has(g.Text, '~')) PassChanged = true;
        }
    }
    LikeTermRec& acc = like_(0);
    if (acc.Sum == 0) return;
    const std::string s = SumText();
    const Fraction f = SplitFraction(s);
    acc.Num = static_cast<float>(TextValue(f.top));
    acc.Text.assign(f.top);
    if (f.hasBar) {
        acc.Den = static_cast<float>(TextValue(f.bottom));
        acc.Text += "/" + Dt(acc.Den) + acc.DenVarText;
    }
    if (RadicalFound) {
        const std::vector<std::string> root = Split(s, "~");
        TrimInPlace(newText_);
        newText_ += sign(acc.Sum) + (root.empty() ? "" : root[0]) + "~" + (root.size() > 1 ? root[1] : "");
    } else {
        TrimInPlace(newText_);
        newText_ += sign(acc.Sum);
        newText_ += acc.Text;
    }
}

void SingleStep::WriteRemainingTerms() {
    if (exitTerm_ == 0) return;
    const int16_t count = TermCount(CurLevel, part_);
    std::string& out = newText_;
    for (int16_t j = exitTerm_; j <= count; ++j) {
        const TermRec& t = Record(j);
        if (IsRaisedWrittenFraction(t)) {
            out += t.Op;
            out += RaisedFractionText(t);
            continue;
        }
        // Only a power below the bar makes one: most terms need no call to find that out.
        if (float above = 1, below = 1;
            t.DenVarText.starts_with('^') && ReadPowersAboveAndBelow(t, above, below)) {
            out += t.Op;
            out += PowersAboveAndBelowText(t, above, below);
            continue;
        }
        if (!t.SourceText.empty()) {
            out += t.Op;
            out += WithLettersBelow(t.SourceText, t);
            continue;
        }
        // A term of value 0 drops out; 0^0 is 1, left for the zeroth-power rule of a later step, and
        // 0^-1 for the number rule, which finds it has no value.
        if (t.Num == 0 && t.NumVarText != "^0" && !ZeroToNegativePower(t)) continue;
        out += t.Op;
        AppendDt(out, std::abs(t.Num));
        out += t.NumVarText;
        if (!(t.DenVarText.empty() && (t.Den == 1 || t.Den == 0))) {
            out += '/';
            AppendDt(out, t.Den);
            out += t.DenVarText;
        }
    }
}

}  // namespace oz::reduce
