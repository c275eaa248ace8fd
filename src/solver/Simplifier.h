#pragma once
// Everything the simplifier offers, in one include.
#include "solver/Fractions.h"
#include "solver/Monomials.h"
#include "solver/NumberText.h"
#include "solver/ReduceStep.h"
#include "solver/SquareRoots.h"
