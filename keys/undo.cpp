// Undo and redo: the history of snapshots, and the keys' side of it. A step is taken around
// each key by hand and each panel-menu command (UndoStep); only the outermost of nested steps
// counts, so a run started by hand, with the keys pressed during its pauses, is one step.
#include "clsKeys.h"
#include "clsUndo.h"

namespace orvane {

void clsUndo::Record(UndoSnapshot before) {
    past.push_back(std::move(before));
    if (past.size() > Levels) past.pop_front();
    future.clear();
}

std::optional<UndoSnapshot> clsUndo::Undo(UndoSnapshot now) {
    return Move(past, future, std::move(now));
}

std::optional<UndoSnapshot> clsUndo::Redo(UndoSnapshot now) {
    return Move(future, past, std::move(now));
}

std::optional<UndoSnapshot> clsUndo::Move(std::deque<UndoSnapshot>& from,
                                          std::deque<UndoSnapshot>& to, UndoSnapshot now) {
    if (from.empty()) return std::nullopt;
    UndoSnapshot snapshot = std::move(from.back());
    from.pop_back();
    to.push_back(std::move(now));
    return snapshot;
}

clsKeys::UndoStep::UndoStep(clsKeys& keys) : owner(keys) {
    if (owner.intUndoDepth++ == 0) owner.before = owner.TakeSnapshot();
}

clsKeys::UndoStep::~UndoStep() {
    if (--owner.intUndoDepth > 0 || !owner.before) return;
    if (!owner.SameAs(*owner.before)) owner.history.Record(std::move(*owner.before));
    owner.before.reset();
}

UndoSnapshot clsKeys::TakeSnapshot() const {
    return {objEngine, strLabels, strFunctions, strLower, strUpper, blnCardLook};
}

bool clsKeys::SameAs(const UndoSnapshot& snapshot) const {
    return objEngine.sameMachine(snapshot.machine) && strLabels == snapshot.strLabels &&
           strFunctions == snapshot.strFunctions && strLower == snapshot.strLower &&
           strUpper == snapshot.strUpper && blnCardLook == snapshot.blnCardLook;
}

void clsKeys::PutSnapshot(const UndoSnapshot& snapshot) {
    objEngine.restoreMachine(snapshot.machine);
    strLabels = snapshot.strLabels;
    strFunctions = snapshot.strFunctions;
    strLower = snapshot.strLower;
    strUpper = snapshot.strUpper;
    blnCardLook = snapshot.blnCardLook;
    strKeys.clear();  // a pending prefix belonged to the machine left behind
    for (int p = 0; p < 5; ++p)
        ShowLabels(p);
    Refresh();
}

bool clsKeys::CanTravel() const {
    // Not while a program runs or a code is under way, nor while switched off.
    return !objEngine.busy() && !blnProcessing && !blnPaused && !blnHalted && !objEngine.off();
}

bool clsKeys::Undo() {
    if (!CanTravel()) return false;
    std::optional<UndoSnapshot> back = history.Undo(TakeSnapshot());
    if (!back) return false;
    PutSnapshot(*back);
    return true;
}

bool clsKeys::Redo() {
    if (!CanTravel()) return false;
    std::optional<UndoSnapshot> forward = history.Redo(TakeSnapshot());
    if (!forward) return false;
    PutSnapshot(*forward);
    return true;
}

std::size_t clsKeys::undoLevels() const {
    return history.undoLevels();
}

std::size_t clsKeys::redoLevels() const {
    return history.redoLevels();
}

}  // namespace orvane
