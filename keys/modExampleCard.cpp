// An example program loaded as a program card, as one step of the undo history.
#include "modExampleCard.h"

#include "clsKeys.h"
#include "clsOrvane.h"
#include "modListing.h"

namespace orvane {

bool LoadExample(clsKeys& keys, const ExampleProgram& program, std::string& strError) {
    const clsKeys::UndoStep step(keys);
    clsOrvane& engine = keys.engine();
    engine.busy(false);
    if (!ImportListingFile(engine, program.strFile, strError)) return false;
    keys.ShowCard(program.strLabels, program.strFunctions);
    keys.Refresh();
    return true;
}

}  // namespace orvane
