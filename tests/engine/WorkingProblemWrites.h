#pragma once
// One write per member of the working problem, at the far end of a table, for the tests that must
// see every member: the reset and what keeps the working problem whole.
#include <cstddef>
#include <utility>

#include "engine/WorkingProblem.h"
#include "fakes/MemberCount.h"

namespace oz::test {

using oz::testing::MemberCount;

using WriteMember = void (*)(WorkingProblem&);
// A member added to the working problem gets its write here.
inline const std::pair<const char*, WriteMember> kMemberWrites[] = {
    {"InputChars", [](WorkingProblem& w) { w.InputChars(2000) = "x"; }},
    {"InputCharCount", [](WorkingProblem& w) { w.InputCharCount = 1; }},
    {"Layout", [](WorkingProblem& w) { w.Layout(2000) = "x"; }},
    {"LayoutCount", [](WorkingProblem& w) { w.LayoutCount = 1; }},
    {"LayoutIn", [](WorkingProblem& w) { w.LayoutIn(2000) = "x"; }},
    {"LayoutOut", [](WorkingProblem& w) { w.LayoutOut(2000) = "x"; }},
    {"LayoutOutPos", [](WorkingProblem& w) { w.LayoutOutPos = 1; }},
    {"Tokens", [](WorkingProblem& w) { w.Tokens(2000) = "x"; }},
    {"TokenCount", [](WorkingProblem& w) { w.TokenCount = 1; }},
    {"VarNames", [](WorkingProblem& w) { w.VarNames(25) = "x"; }},
    {"VarCount", [](WorkingProblem& w) { w.VarCount = 1; }},
    {"PrevStep", [](WorkingProblem& w) { w.PrevStep = "x"; }},
    {"LastTermCount", [](WorkingProblem& w) { w.LastTermCount = 1; }},
    {"NoChange", [](WorkingProblem& w) { w.NoChange = true; }},
    {"NextStepExplain", [](WorkingProblem& w) { w.NextStepExplain.Set(StepKind::kReorderPolynomial, ""); }},
    {"NextStepTag", [](WorkingProblem& w) { w.NextStepTag = 1; }},
    {"RootOpen", [](WorkingProblem& w) { w.RootOpen = true; }},
    {"AbsCount", [](WorkingProblem& w) { w.AbsCount = 1; }},
    {"AbsOpen", [](WorkingProblem& w) { w.AbsOpen = true; }},
    {"HasEquals", [](WorkingProblem& w) { w.HasEquals = true; }},
    {"ParenDepth", [](WorkingProblem& w) { w.ParenDepth = 1; }},
    {"ExpOpen", [](WorkingProblem& w) { w.ExpOpen = true; }},
    {"DenomOpen", [](WorkingProblem& w) { w.DenomOpen = true; }},
    {"DenomParenDepth", [](WorkingProblem& w) { w.DenomParenDepth = 1; }},
    {"InputErrorText", [](WorkingProblem& w) { w.InputErrorText = "x"; }},
    {"PassChanged", [](WorkingProblem& w) { w.PassChanged = true; }},
    {"TryRadicalText", [](WorkingProblem& w) { w.TryRadicalText = 1; }},
    {"ReorderExplained", [](WorkingProblem& w) { w.ReorderExplained(20) = true; }},
    {"SimpleArithmetic", [](WorkingProblem& w) { w.SimpleArithmetic = true; }},
    {"RadicalFound", [](WorkingProblem& w) { w.RadicalFound = true; }},
    {"RadicandText", [](WorkingProblem& w) { w.RadicandText = "x"; }},
    {"Terms", [](WorkingProblem& w) { w.Terms(1, 20, 50, 100).Op = "x"; }},
    {"Levels", [](WorkingProblem& w) { w.Levels(20).Groups(100).CoefText = "x"; }},
    {"TermCount", [](WorkingProblem& w) { w.TermCount(50, 50) = 1; }},
    {"GroupHasProduct", [](WorkingProblem& w) { w.GroupHasProduct(100, 100) = true; }},
    {"CurLevel", [](WorkingProblem& w) { w.CurLevel = 1; }},
    {"CurSide", [](WorkingProblem& w) { w.CurSide = 1; }},
    {"ParseLevel", [](WorkingProblem& w) { w.ParseLevel = 1; }},
    {"ParseGroup", [](WorkingProblem& w) { w.ParseGroup = 1; }},
    {"SideStart", [](WorkingProblem& w) { w.SideStart = 1; }},
    {"SideEnd", [](WorkingProblem& w) { w.SideEnd = 1; }},
};

}  // namespace oz::test
