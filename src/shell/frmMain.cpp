#include "shell/frmMain.h"

#include "platform/Windows.h"
#include "shell/frmSelect.h"
#include "workspace/frmPaper.h"

namespace oz::frmMain {

namespace {

// The symbol commands type their character through the workspace's key filter, exactly as the
// key would.
void TypeSymbol(char symbol) {
    int16_t KeyAscii = static_cast<unsigned char>(symbol);
    frmPaper::Form_KeyPress(KeyAscii);
}

}  // namespace

void mnuNew_Click() {
    frmSelect::BeginShowing();
    BuildTopicTree(frmSelect::TreeView1(), true);
    frmSelect::Show();
    if (!SelectCancelled) {
        frmPaper::Unload();
        frmPaper::Show();
    }
    SelectCancelled = false;
}

void mnuExit_Click() {
    UnloadWindow("frmMain");
}

void Command_Click(Command id) {
    switch (id) {
        case Command::mnuNew:
            mnuNew_Click();
            break;
        case Command::mnuExit:
            mnuExit_Click();
            break;
        case Command::mnuSquareRoot:
            TypeSymbol('~');
            break;
        case Command::mnuExponet:
            TypeSymbol('^');
            break;
        case Command::mnuAbsValue:
            TypeSymbol('|');
            break;
        case Command::mnuAddition:
            TypeSymbol('+');
            break;
        case Command::mnuSubtraction:
            TypeSymbol('-');
            break;
        case Command::mnuMultiplication:
            TypeSymbol('*');
            break;
        case Command::mnuDivision:
            TypeSymbol('/');
            break;
        default:
            // The other commands open windows that are not part of this version yet.
            break;
    }
}

}  // namespace oz::frmMain
