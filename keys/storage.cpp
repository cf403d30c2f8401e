// The codes that address a register or a flag or set the display format: STO, RCL and their
// arithmetic and (i) forms, the I forms, ISZ, DSZ, SF, CF, F?, DSP, FIX, SCI, ENG, P<>S and
// CL REG. In PRGM mode each is only recorded: the engine calls do nothing there, and the
// checks that could raise an error are made in RUN mode only.
#include <cmath>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "modNumber.h"

namespace orvane {

void clsKeys::CallRegister(RegisterOp regop, int16_t intRegister) {
    const double dblRegister = intRegister;
    switch (regop) {
        case RegisterOp::Store:
            objEngine.sto(intRegister);
            break;
        case RegisterOp::Recall:
            objEngine.rcl(intRegister);
            break;
        case RegisterOp::Add:
            objEngine.add(dblRegister);
            break;
        case RegisterOp::Subtract:
            objEngine.subtract(dblRegister);
            break;
        case RegisterOp::Multiply:
            objEngine.multiply(dblRegister);
            break;
        case RegisterOp::Divide:
            objEngine.divide(dblRegister);
            break;
        case RegisterOp::Exchange:
            objEngine.swap(dblRegister);
            break;
        case RegisterOp::Increment:
            objEngine.isz(intRegister);
            break;
        case RegisterOp::Decrement:
            objEngine.dsz(intRegister);
            break;
    }
}

void clsKeys::RegisterCode(const Instruction& entry) {
    CallRegister(entry.regop, entry.intRegister);
}

void clsKeys::IndirectCode(const Instruction& entry) {
    if (!objEngine.run()) return;
    // The two check values differ only when |I| lies just below the number of registers.
    const IndirectAddress address = objEngine.indirect();
    const double dblCheck = entry.blnNumberCheck ? address.numberCheck : address.roundedCheck;
    if (!(objEngine.registers() > dblCheck)) {
        objEngine.error(errRegister);
        return;
    }
    CallRegister(entry.regop, address.number);
}

void clsKeys::FlagCode(const Instruction& entry) {
    if (!objEngine.run()) return;
    const int16_t intFlag = entry.intFlag;
    switch (entry.act) {
        case Action::SetFlag:
            objEngine.flag(intFlag, true);
            break;
        case Action::ClearFlag:
            objEngine.flag(intFlag, false);
            break;
        default:
            // Testing flag 2 or 3 clears it; flags 0 and 1 stay as they are.
            objEngine.test(intFlag);
            if (intFlag > 1) objEngine.flag(intFlag, false);
            break;
    }
}

void clsKeys::PrecisionCode(const Instruction& entry) {
    if (!objEngine.run()) return;
    if (entry.act == Action::Format) {
        objEngine.display(entry.intFormat);
        return;
    }
    if (entry.act == Action::Precision) {
        objEngine.precision(entry.intDecimals);
    } else {
        // DSP (i) reads I as an (i) register number does, before its integer part is taken.
        const double dblMagnitude = std::fabs(RoundSig(objEngine.registerValue(RegisterI), 10));
        if (dblMagnitude < 10) {
            objEngine.precision(static_cast<int16_t>(dblMagnitude));
        } else {
            objEngine.error(errRegister);
        }
    }
    // Setting the format to itself keeps it and ends number entry.
    objEngine.display(objEngine.display());
}

void clsKeys::ExchangeBlocks() {
    // Each primary register trades its value with its secondary one by way of X, which ends
    // as it was.
    for (int16_t n = 0; n <= 9; ++n) {
        objEngine.swap(static_cast<double>(n));
        objEngine.swap(static_cast<double>(n + 10));
        objEngine.swap(static_cast<double>(n));
    }
}

void clsKeys::ClearRegisters() {
    // Registers 0 to 9 and A to E and I become 0; the secondary registers and the statistics
    // sums in 10 to 19 keep their values.
    auto clear = [this](int16_t n) {
        objEngine.swap(static_cast<double>(n));
        objEngine.cl_x();
        objEngine.swap(static_cast<double>(n));
    };
    for (int16_t n = 0; n <= 9; ++n)
        clear(n);
    for (int16_t n = 20; n <= RegisterI; ++n)
        clear(n);
}

}  // namespace orvane
