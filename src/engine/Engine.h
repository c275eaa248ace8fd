#pragma once
// Everything the expression engine offers, in one include.
#include "engine/Conversions.h"
#include "engine/InputChecker.h"
#include "engine/InputLayout.h"
#include "engine/Layout.h"
#include "engine/Parser.h"
#include "engine/State.h"
#include "engine/StepRecorder.h"
#include "engine/Tables.h"
#include "engine/TermModel.h"
#include "engine/Tokens.h"
