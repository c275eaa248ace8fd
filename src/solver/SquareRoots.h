#pragma once
// Taking perfect squares out from under the radicals of the top-level terms, one radical per step.
namespace oz {

void SimplifySquareRoots();

}  // namespace oz
