// Program memory: recording and deleting steps, moving the step counter, finding a label, and
// the split of memory between steps and registers when dynamic allocation is on.
//
// Slot 0 stands for step 000, which holds no instruction; slots 1 to `steps` are the steps;
// slot `steps` + 1 is spare, so that a skip on the last step can leave the counter one beyond
// it until the next advance.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "clsOrvane.h"
#include "modString.h"

namespace orvane {

namespace {

using IndexEntry = std::pair<std::string, int16_t>;

// Orders the index by code alone; a code's steps keep their rising order.
struct CodeOrder {
    bool operator()(const IndexEntry& entry, std::string_view code) const {
        return entry.first < code;
    }
    bool operator()(std::string_view code, const IndexEntry& entry) const {
        return code < entry.first;
    }
    bool operator()(const IndexEntry& a, const IndexEntry& b) const { return a.first < b.first; }
};

// Every non-empty step of memory, spare slot included, with its trimmed code, sorted by code
// and then by step.
void IndexSteps(const std::vector<std::string>& steps, std::vector<IndexEntry>& index) {
    index.clear();
    for (std::size_t slot = 0; slot < steps.size(); ++slot) {
        const std::string_view code = StrTrimmed(steps[slot]);
        if (!code.empty()) index.emplace_back(std::string(code), static_cast<int16_t>(slot));
    }
    std::stable_sort(index.begin(), index.end(), CodeOrder{});
}

}  // namespace

uint64_t clsOrvane::NextProgramStamp() {
    // One count for every machine, so that no two memories share a stamp.
    static std::atomic<uint64_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed) + 1;
}

// ---- Memory split -------------------------------------------------------------------------

int16_t clsOrvane::EffectiveSteps() const {
    if (!blnDynamic) return intSteps;
    // Seven steps take the room of one register; the program grows in blocks of seven.
    const int base = intSteps - 7 * std::min<int>(intSteps / 7, intRegisters);
    if (intUsed <= base) return static_cast<int16_t>(base);
    const int blocks = std::abs((base - intUsed + 1) / 7);
    return static_cast<int16_t>(std::min<int>(base + 7 * blocks + 7, intSteps));
}

int16_t clsOrvane::EffectiveRegisters() const {
    if (!blnDynamic) return intRegisters;
    return static_cast<int16_t>(std::min<int>((intSteps - EffectiveSteps()) / 7, intRegisters));
}

// ---- The current step ---------------------------------------------------------------------

const std::string& clsOrvane::EmptyStep() {
    static const std::string empty;
    return empty;
}

void clsOrvane::step(const std::string& strCode) {
    if (intCounter < 0 || intCounter >= static_cast<int>(programSteps.size())) return;
    programSteps[intCounter] = strCode;
    ProgramChanged();
}

int16_t clsOrvane::search(const std::string& strCode) const {
    const std::string_view code = StrTrimmed(strCode);
    const int lastSlot = static_cast<int>(programSteps.size()) - 1;
    // From the current step down to the end of the program first, so that a label the counter
    // stands on is found at once, then from the top of memory.
    const int from = std::max<int>(intCounter, 0);
    const int toUsed = std::min<int>(intUsed, lastSlot);
    const int toCounter = std::min<int>(intCounter, lastSlot);
    if (code.empty()) {
        // Only empty steps match an empty code, and those the index leaves out.
        for (int slot = from; slot <= toUsed; ++slot) {
            if (StrTrimmed(programSteps[slot]).empty()) return static_cast<int16_t>(slot);
        }
        for (int slot = 0; slot <= toCounter; ++slot) {
            if (StrTrimmed(programSteps[slot]).empty()) return static_cast<int16_t>(slot);
        }
        return static_cast<int16_t>(intSteps + 1);
    }
    if (blnLabelsStale) {
        IndexSteps(programSteps, labelIndex);
        blnLabelsStale = false;
    }
    // The steps that hold the code, in rising order: the first one from the counter to the
    // end of the program, or else the first one up to the counter.
    const auto [first, last] =
        std::equal_range(labelIndex.begin(), labelIndex.end(), code, CodeOrder{});
    const auto fromCounter =
        std::find_if(first, last, [from](const IndexEntry& entry) { return entry.second >= from; });
    if (fromCounter != last && fromCounter->second <= toUsed) return fromCounter->second;
    if (first != last && first->second <= toCounter) return first->second;
    return static_cast<int16_t>(intSteps + 1);
}

// ---- Editing ------------------------------------------------------------------------------

int16_t clsOrvane::ins(const std::string& strOpCode) {
    if (strOpCode.empty() || !programMode) return 0;
    if (intCounter >= intSteps) {
        // No room after the last step: the code is dropped and the top of memory shown.
        intCounter = 0;
        return 0;
    }
    ++intCounter;
    // A program longer than the memory (left by a smaller `steps`) is treated as full.
    intUsed = std::min(intUsed, intSteps);
    if (intCounter > intUsed) {
        intUsed = intCounter;
    } else if (blnInsert) {
        // With memory full the last step falls off the end.
        if (intUsed < intSteps) ++intUsed;
        const auto first = programSteps.begin() + intCounter;
        std::move_backward(first, programSteps.begin() + intUsed,
                           programSteps.begin() + intUsed + 1);
    }
    programSteps[intCounter] = strOpCode;
    ProgramChanged();
    return 0;
}

int16_t clsOrvane::del() {
    if (!programMode) {
        EndEntry();
        return 0;
    }
    intUsed = std::min(intUsed, intSteps);
    if (intCounter < 1 || intCounter > intUsed) return 0;
    const auto first = programSteps.begin() + intCounter;
    std::move(first + 1, programSteps.begin() + intUsed + 1, first);
    programSteps[intUsed].clear();
    --intUsed;
    --intCounter;  // show the step before the deleted one
    ProgramChanged();
    return 0;
}

int16_t clsOrvane::cl_prgm() {
    if (programMode) {
        std::fill(programSteps.begin() + 1, programSteps.begin() + intSteps + 1, std::string());
        intUsed = 0;
        ProgramChanged();
    }
    intCounter = 0;
    std::fill(returnStack.begin(), returnStack.end(), 0);
    EndEntry();
    return 0;
}

// ---- Moving the counter -------------------------------------------------------------------

int16_t clsOrvane::inc() {
    if (programMode) {
        // SST while programming: past the last step comes step 000.
        if (++intCounter > EffectiveSteps()) intCounter = 0;
        blnAdvanceStep = true;
        return 0;
    }
    if (intCounter == 0) blnStackLift = true;
    if (intError != 0) return 0;
    if (!blnAdvanceStep && intCounter != 0) {
        // A jump, call or return has just put the counter on the step that runs next.
        blnAdvanceStep = true;
        return 0;
    }
    if (intCounter >= intSteps) {
        if (blnWrap) {
            intCounter = 1;
            return 0;
        }
        // Without wrap the end of memory acts as a return; with none pending the run stops
        // at step 000.
        intCounter = PopReturn();
        if (intCounter <= 0) {
            intCounter = 0;
            blnBusy = false;
        }
        return 0;
    }
    ++intCounter;
    blnAdvanceStep = true;
    return 0;
}

int16_t clsOrvane::dec() {
    if (--intCounter < 0) {
        if (blnDynamic) {
            intCounter = EffectiveSteps();
        } else {
            intCounter = blnWrap ? intSteps : 0;
        }
    }
    if (!programMode) EndEntry();
    return 0;
}

}  // namespace orvane
