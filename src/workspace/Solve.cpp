// The Solve command.
#include "workspace/frmPaper.h"

namespace oz::frmPaper {

void compute_Click() {}

}  // namespace oz::frmPaper
