#pragma once
// Program-wide state that the engine, the renderers, the topic solvers and the windows share:
// the selected topic, the settings values, the step store and the graph hand-over. One instance
// each for the whole run, as fixed tables with explicit bounds.
#include <cstdint>
#include <string>

#include "runtime/Table.h"

namespace oz {

// The selected topic (set by the chooser, file loading and the practice-test builder).
inline int16_t TopicId = 0;
inline std::string TopicName;
inline int16_t InputMask = 0;
inline int16_t MaxDigits = 5;
inline int16_t VarLimit = 0;
inline std::string InputHint;

// Settings values (read at start-up, written at exit).
inline int16_t RoundDigits = 2;       // "RoundVar", 1 to 5
inline bool UseFraction = true;       // "use_fraction"
inline int16_t DetailLevel = 1;       // "detail": 1 High, 2 Medium, 3 Low
inline int16_t ExpDetail = 3;         // "ExpDetail"
inline bool ComplexExamples = false;  // "ComplexEx"
inline bool ClickNotify = true;       // "ClickNotify"
inline int16_t WhichAssistant = 1;    // "whichAssistant"

// The step store: index 1 holds the problem restated; the display starts at index 2.
inline Array<std::string, 0, 200> Steps;
inline Array<std::string, 0, 200> StepExplains;
inline int16_t StepCount = 1;  // next free index; 1 means no step
inline Array<int16_t, 0, 2000> StepTags;
inline int16_t CurStep = 0;

// Graph hand-over: 1 one point, 2 two points and their line, otherwise the equation in GraphTokens.
inline int16_t GraphMode = 0;
inline double GraphX1 = 0, GraphY1 = 0, GraphX2 = 0, GraphY2 = 0;
inline Array<std::string, 0, 2000> GraphTokens;

}  // namespace oz
