// Paste: the clipboard's number keyed into X, key by key, as the user would type it.
#include "clsKeys.h"
#include "clsOrvane.h"
#include "modNumber.h"
#include "modPaste.h"

namespace orvane {

bool clsKeys::Paste() {
    if (blnHalted || objEngine.off()) return false;
    if (objEngine.busy() || blnProcessing)
        return PasteRefused("A paste waits until the program stops.");
    if (!objEngine.run()) return PasteRefused("Numbers are pasted in RUN mode.");
    const PastedNumber number = PastedKeys(host.clipboardText(), DecimalSeparator());
    if (!number.strError.empty()) return PasteRefused(number.strError);
    const UndoStep step(*this);
    const UndoSnapshot unchanged = TakeSnapshot();
    // A pending prefix is dropped, and a number being keyed ends, as if an operation had
    // ended it: the pasted number goes above it.
    strKeys.clear();
    if (objEngine.numberEntry()) objEngine.cl_prefix();
    for (const std::string& strCode : number.codes)
        ExecuteCode(strCode);
    // The display holds fewer digits than the number has: nothing is pasted.
    if (objEngine.stackValue(0) != NumberFromText(number.strNumber) || objEngine.error() != 0) {
        PutSnapshot(unchanged);
        return PasteRefused("The clipboard's number has more digits than the display holds.");
    }
    // Ended, as a number keyed before an operation: the next digit starts a new number.
    objEngine.cl_prefix();
    Refresh();
    return true;
}

bool clsKeys::PasteRefused(const std::string& strWhy) {
    host.note(strWhy);
    return false;
}

}  // namespace orvane
