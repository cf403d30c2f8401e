// Undo and redo of what the user did by hand: each key keyed by hand (a program run started by
// hand counts as one) and each command of the panel menu that changed the machine leaves the
// machine as it was before, so that Ctrl+Z can bring it back and Ctrl+Shift+Z or Ctrl+Y take
// it forward again. A snapshot is a copy of the engine with the label strip's captions; the
// steps of a running program take none.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "clsOrvane.h"

namespace orvane {

// The machine and the label strip as they stood at one moment.
struct UndoSnapshot {
    clsOrvane machine;
    std::string strLabels, strFunctions;
    std::array<std::string, 5> strLower, strUpper;
    std::array<bool, 5> blnCardLook{};
};

class clsUndo {
  public:
    // How many steps back are kept; the oldest go first.
    static constexpr std::size_t Levels = 100;

    // A change was made: `before` is what it changed. Whatever had been undone is gone.
    void Record(UndoSnapshot before);
    // The snapshot to go back to, with `now` kept for a redo; nothing when there is none.
    std::optional<UndoSnapshot> Undo(UndoSnapshot now);
    // The snapshot to go forward to, with `now` kept for an undo; nothing when there is none.
    std::optional<UndoSnapshot> Redo(UndoSnapshot now);

    std::size_t undoLevels() const { return past.size(); }
    std::size_t redoLevels() const { return future.size(); }

  private:
    // The newest snapshot of `from`, with `now` kept on `to`: an undo or a redo.
    static std::optional<UndoSnapshot> Move(std::deque<UndoSnapshot>& from,
                                            std::deque<UndoSnapshot>& to, UndoSnapshot now);

    std::deque<UndoSnapshot> past;
    std::deque<UndoSnapshot> future;
};

}  // namespace orvane
