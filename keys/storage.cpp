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
            machine.sto(intRegister);
            break;
        case RegisterOp::Recall:
            machine.rcl(intRegister);
            break;
        case RegisterOp::Add:
            machine.add(dblRegister);
            break;
        case RegisterOp::Subtract:
            machine.subtract(dblRegister);
            break;
        case RegisterOp::Multiply:
            machine.multiply(dblRegister);
            break;
        case RegisterOp::Divide:
            machine.divide(dblRegister);
            break;
        case RegisterOp::Exchange:
            machine.swap(dblRegister);
            break;
        case RegisterOp::Increment:
            machine.isz(intRegister);
            break;
        case RegisterOp::Decrement:
            machine.dsz(intRegister);
            break;
    }
}

void clsKeys::RegisterCode(const Instruction& entry) {
    CallRegister(entry.regop, entry.intArg);
}

void clsKeys::IndirectCode(const Instruction& entry) {
    if (!machine.run()) return;
    // The two check values differ only when |I| lies just below the number of registers.
    const IndirectAddress address = machine.indirect();
    const double dblCheck = entry.blnNumberCheck ? address.numberCheck : address.roundedCheck;
    if (!(machine.registers() > dblCheck)) {
        machine.error(errRegister);
        return;
    }
    CallRegister(entry.regop, address.number);
}

void clsKeys::FlagCode(const Instruction& entry) {
    if (!machine.run()) return;
    const int16_t intFlag = entry.intArg;
    switch (entry.act) {
        case Action::SetFlag:
            machine.flag(intFlag, true);
            break;
        case Action::ClearFlag:
            machine.flag(intFlag, false);
            break;
        default:
            // Testing flag 2 or 3 clears it; flags 0 and 1 stay as they are.
            machine.test(intFlag);
            if (intFlag > 1) machine.flag(intFlag, false);
            break;
    }
}

void clsKeys::PrecisionCode(const Instruction& entry) {
    if (!machine.run()) return;
    if (entry.act == Action::Format) {
        machine.display(entry.intArg);
        return;
    }
    if (entry.act == Action::Precision) {
        machine.precision(entry.intArg);
    } else {
        // DSP (i) reads I as an (i) register number does, before its integer part is taken.
        const double dblMagnitude = std::fabs(RoundSig(machine.registerValue(RegisterI), 10));
        if (dblMagnitude < 10) {
            machine.precision(static_cast<int16_t>(dblMagnitude));
        } else {
            machine.error(errRegister);
        }
    }
    // Setting the format to itself keeps it and ends number entry.
    machine.display(machine.display());
}

void clsKeys::ExchangeBlocks() {
    // Each primary register trades its value with its secondary one by way of X, which ends
    // as it was.
    for (int16_t n = 0; n <= 9; ++n) {
        machine.swap(static_cast<double>(n));
        machine.swap(static_cast<double>(n + 10));
        machine.swap(static_cast<double>(n));
    }
}

void clsKeys::ClearRegisters() {
    // Registers 0 to 9 and A to E and I become 0; the secondary registers and the statistics
    // sums in 10 to 19 keep their values.
    auto clear = [this](int16_t n) {
        machine.swap(static_cast<double>(n));
        machine.cl_x();
        machine.swap(static_cast<double>(n));
    };
    for (int16_t n = 0; n <= 9; ++n)
        clear(n);
    for (int16_t n = 20; n <= RegisterI; ++n)
        clear(n);
}

}  // namespace orvane
