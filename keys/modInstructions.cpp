// The instruction table, built once on first use.
#include "modInstructions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "clsOrvane.h"
#include "modString.h"

namespace orvane {

namespace {

// Hashing by string_view lets a lookup take the pending text without copying it. A running
// program looks up no text: its steps are decoded once (clsKeys::DecodedStep).
struct TextHash {
    using is_transparent = void;
    // std::hash<string_view> gives the same value as std::hash<std::string> for the same
    // characters. Entries stored under std::string keys are therefore found from a string_view,
    // and equal_to<> in Table compares the two types directly.
    size_t operator()(std::string_view strText) const {
        return std::hash<std::string_view>{}(strText);
    }
};

using Table = std::unordered_map<std::string, Instruction, TextHash, std::equal_to<>>;

// The row-column code of each digit key, used after a prefix in a stored step.
constexpr std::array<int, 10> RowColumn = {82, 72, 73, 74, 62, 63, 64, 52, 53, 54};

// The register groups: the digit keys and the keys A to E.
std::vector<int> RegisterGroups() {
    // Fifteen groups, 0 to 9 and then 11 to 15. These are group numbers, not register numbers;
    // RegisterOfGroup maps them.
    std::vector<int> groups = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int intKey = 11; intKey <= 15; ++intKey)
        groups.push_back(intKey);
    return groups;
}

// Fills the table through helpers that each set the act and the one field their kind of code uses.
// Every entry starts as a default Instruction, so the fields a helper leaves alone keep their
// defaults (act Prefix, numbers 0).
class Builder {
  public:
    explicit Builder(Table& target) : table(target) {}

    void Add(const std::string& strCode, Instruction entry) {
        // A code records itself in PRGM mode unless it is given another stored form; for example,
        // "24 " records "34 24 ".
        if (entry.strStored.empty()) entry.strStored = strCode;
        // emplace leaves an existing key alone, so if a code is added twice, the first entry
        // stays.
        table.emplace(strCode, std::move(entry));
    }
    // A default Instruction has act Prefix, so this adds a code that waits for more keys.
    void Prefix(const std::string& strCode) { Add(strCode, {}); }
    void Op(const std::string& strCode, Operation operation) {
        Instruction entry;
        entry.act = Action::Operation;
        entry.operation = operation;
        Add(strCode, entry);
    }
    void Act(const std::string& strCode, Action act) {
        Instruction entry;
        entry.act = act;
        Add(strCode, entry);
    }
    // A code that carries a number, in the field that names what the number is.
    void Numbered(const std::string& strCode, Action act, int16_t Instruction::*number,
                  int16_t intValue) {
        Instruction entry;
        entry.act = act;
        // The member pointer picks the field: &Instruction::intDigit with 7 sets intDigit to 7.
        entry.*number = intValue;
        Add(strCode, entry);
    }
    void Reg(const std::string& strCode, RegisterOp regop, int16_t intRegister) {
        Instruction entry;
        entry.act = Action::Register;
        entry.intRegister = intRegister;
        entry.regop = regop;
        Add(strCode, entry);
    }
    // strStored defaults to empty, which Add turns into the code itself.
    void Ind(const std::string& strCode, RegisterOp regop, bool blnNumberCheck,
             const std::string& strStored = {}) {
        Instruction entry;
        entry.act = Action::Indirect;
        entry.regop = regop;
        entry.blnNumberCheck = blnNumberCheck;
        entry.strStored = strStored;
        Add(strCode, entry);
    }
    void Jump(const std::string& strCode, JumpKind jump, const std::string& strTarget) {
        Instruction entry;
        entry.act = Action::Jump;
        entry.jump = jump;
        entry.strTarget = strTarget;
        Add(strCode, entry);
    }
    void Key(const std::string& strCode, Action act, const std::string& strKey) {
        Instruction entry;
        entry.act = act;
        entry.strKey = strKey;
        Add(strCode, entry);
    }

  private:
    Table& table;
};

void AddNumbers(Builder& b) {
    for (int d = 0; d <= 9; ++d)
        b.Numbered(StrGroup(d), Action::Digit, &Instruction::intDigit, static_cast<int16_t>(d));
    b.Act("83 ", Action::Point);
    b.Act("43 ", Action::Exponent);
    b.Op("42 ", &clsOrvane::chs);
    b.Op("41 ", &clsOrvane::enter);
    b.Op("44 ", &clsOrvane::cl_x);
    b.Op("35 82 ", &clsOrvane::lastx);
    // The cast picks the overload of swap that matches Operation, with no arguments and an int16_t
    // result.
    b.Op("35 52 ", static_cast<Operation>(&clsOrvane::swap));
    b.Op("35 53 ", &clsOrvane::rdn);
    b.Op("35 54 ", &clsOrvane::rup);
}

void AddArithmetic(Builder& b) {
    b.Op("51 ", static_cast<Operation>(&clsOrvane::subtract));
    b.Op("61 ", static_cast<Operation>(&clsOrvane::add));
    b.Op("71 ", static_cast<Operation>(&clsOrvane::multiply));
    b.Op("81 ", static_cast<Operation>(&clsOrvane::divide));
    b.Op("31 82 ", &clsOrvane::percent);
    b.Op("32 82 ", &clsOrvane::delta);
    b.Op("35 62 ", &clsOrvane::recpriocal);
    b.Op("35 63 ", &clsOrvane::ypowx);
    b.Op("35 64 ", &clsOrvane::abs_);
    b.Op("31 54 ", &clsOrvane::sqrt);
    b.Op("32 54 ", &clsOrvane::x2);
    b.Op("35 73 ", &clsOrvane::pi);
    b.Op("35 81 ", &clsOrvane::factorial);
    b.Op("31 83 ", &clsOrvane::int_);
    b.Op("32 83 ", &clsOrvane::frac);
    b.Act("31 24 ", Action::Round);
    // The engine's angle numbering: DEG 1, RAD 0, GRD 2.
    b.Numbered("35 41 ", Action::Angle, &Instruction::intAngleMode, 1);
    b.Numbered("35 42 ", Action::Angle, &Instruction::intAngleMode, 0);
    b.Numbered("35 43 ", Action::Angle, &Instruction::intAngleMode, 2);
}

void AddFunctions(Builder& b) {
    b.Op("31 62 ", &clsOrvane::sin_);
    b.Op("32 62 ", &clsOrvane::arcsin_);
    b.Op("31 63 ", &clsOrvane::cos_);
    b.Op("32 63 ", &clsOrvane::arccos_);
    b.Op("31 64 ", &clsOrvane::tan_);
    b.Op("32 64 ", &clsOrvane::arctan_);
    b.Op("31 52 ", &clsOrvane::ln);
    b.Op("32 52 ", &clsOrvane::epowX);
    b.Op("31 53 ", &clsOrvane::log);
    b.Op("32 53 ", &clsOrvane::inverselog);
    b.Op("31 72 ", &clsOrvane::rectangular);
    b.Op("32 72 ", &clsOrvane::polar);
    b.Op("31 73 ", &clsOrvane::deg);
    b.Op("32 73 ", &clsOrvane::rad);
    b.Op("31 74 ", &clsOrvane::hr);
    b.Op("32 74 ", &clsOrvane::hms);
    b.Op("35 83 ", &clsOrvane::add_hms);
    b.Op("21 ", &clsOrvane::sum);
    b.Op("35 21 ", &clsOrvane::sum_minus);
    b.Op("31 21 ", &clsOrvane::X);
    b.Op("32 21 ", &clsOrvane::s);
}

void AddStorage(Builder& b) {
    // The waiting prefixes for STO, RCL and STO with -, +, × and ÷. Each needs its own entry so
    // that a partly keyed code is recognised.
    for (const char* strPrefix : {"33 ", "34 ", "33 51 ", "33 61 ", "33 71 ", "33 81 "}) {
        b.Prefix(strPrefix);
    }
    const std::pair<const char*, RegisterOp> forms[] = {
        {"33 ", RegisterOp::Store},       {"34 ", RegisterOp::Recall},
        {"33 51 ", RegisterOp::Subtract}, {"33 61 ", RegisterOp::Add},
        {"33 71 ", RegisterOp::Multiply}, {"33 81 ", RegisterOp::Divide},
    };
    for (const auto& [strPrefix, regop] : forms) {
        // Six forms times 15 groups give 90 codes. For example, "33 61 " with group 13 is STO +
        // into register RegisterOfGroup(13), which is 22.
        for (int intGroup : RegisterGroups()) {
            b.Reg(strPrefix + StrGroup(intGroup), regop,
                  RegisterOfGroup(static_cast<int16_t>(intGroup)));
        }
    }
    b.Reg("35 33 ", RegisterOp::Store, RegisterI);
    b.Reg("35 34 ", RegisterOp::Recall, RegisterI);
    b.Reg("35 24 ", RegisterOp::Exchange, RegisterI);
    b.Reg("31 34 ", RegisterOp::Increment, RegisterI);
    b.Reg("31 33 ", RegisterOp::Decrement, RegisterI);

    b.Ind("33 24 ", RegisterOp::Store, false);
    b.Ind("34 24 ", RegisterOp::Recall, false);
    // Keying (i) alone acts as RCL (i) and is recorded as "34 24 ".
    b.Ind("24 ", RegisterOp::Recall, false, "34 24 ");
    b.Ind("33 51 24 ", RegisterOp::Subtract, false);
    // Only the +, × and ÷ forms and the two (i) loop codes below check the register number itself;
    // STO, RCL and STO - through (i) do not.
    b.Ind("33 61 24 ", RegisterOp::Add, true);
    b.Ind("33 71 24 ", RegisterOp::Multiply, true);
    b.Ind("33 81 24 ", RegisterOp::Divide, true);
    b.Ind("32 34 ", RegisterOp::Increment, true);
    b.Ind("32 33 ", RegisterOp::Decrement, true);
}

void AddFlagsAndFormats(Builder& b) {
    const std::pair<const char*, Action> flagForms[] = {
        {"35 51 ", Action::SetFlag}, {"35 61 ", Action::ClearFlag}, {"35 71 ", Action::TestFlag}};
    for (const auto& [strPrefix, act] : flagForms) {
        b.Prefix(strPrefix);
        // Three forms times flags 0 to 3 give 12 codes, each behind its form's prefix.
        for (int16_t intFlag = 0; intFlag <= 3; ++intFlag) {
            b.Numbered(strPrefix + StrGroup(intFlag), act, &Instruction::intFlag, intFlag);
        }
    }
    b.Prefix("23 ");
    for (int16_t d = 0; d <= 9; ++d)
        b.Numbered("23 " + StrGroup(d), Action::Precision, &Instruction::intDecimals, d);
    b.Act("23 24 ", Action::PrecisionIndirect);
    // The engine's format numbering: FIX 0, SCI 1, ENG 2.
    b.Numbered("31 23 ", Action::Format, &Instruction::intFormat, 0);
    b.Numbered("32 23 ", Action::Format, &Instruction::intFormat, 1);
    b.Numbered("35 23 ", Action::Format, &Instruction::intFormat, 2);
    b.Act("31 42 ", Action::ExchangeBlocks);
    b.Act("31 43 ", Action::ClearRegisters);
}

void AddProgramControl(Builder& b) {
    // The waiting prefixes for the shift keys, GTO and the two-key forms that still wait for a
    // label or key.
    for (const char* strPrefix :
         {"31 ", "32 ", "35 ", "22 ", "22 31 ", "31 22 ", "32 22 ", "31 25 ", "32 25 "}) {
        b.Prefix(strPrefix);
    }
    // Each of A to E (11 to 15) is a user key when keyed alone and a user function after "31 ".
    // strKey keeps the key's group.
    for (int intKey = 11; intKey <= 15; ++intKey) {
        b.Key(StrGroup(intKey), Action::UserKey, StrGroup(intKey));
        b.Key("31 " + StrGroup(intKey), Action::UserFunction, StrGroup(intKey));
    }
    std::vector<int> labels = RegisterGroups();
    // Fifteen labels, "31 25 " plus a group, each a jump target. GTO ("22 " plus the same group)
    // and GSB ("31 22 " plus the same group) carry that label's code as strTarget; for group 7,
    // both search for "31 25 " plus group 7.
    for (int intGroup : labels) {
        const std::string strLabel = "31 25 " + StrGroup(intGroup);
        b.Op(strLabel, &clsOrvane::lbl);
        b.Jump("22 " + StrGroup(intGroup), JumpKind::Goto, strLabel);
        b.Jump("31 22 " + StrGroup(intGroup), JumpKind::Call, strLabel);
    }
    // A second set of labels on A to E behind "32 25 ", reached by "22 31 " and "32 22 " plus the
    // same key.
    for (int intKey = 11; intKey <= 15; ++intKey) {
        const std::string strLabel = "32 25 " + StrGroup(intKey);
        b.Op(strLabel, &clsOrvane::lbl);
        b.Jump("22 31 " + StrGroup(intKey), JumpKind::Goto, strLabel);
        b.Jump("32 22 " + StrGroup(intKey), JumpKind::Call, strLabel);
    }
    // An empty strTarget marks a jump through I.
    b.Jump("22 24 ", JumpKind::Goto, {});
    b.Jump("31 22 24 ", JumpKind::Call, {});

    b.Op("31 51 ", &clsOrvane::Xeq0);
    b.Op("31 61 ", &clsOrvane::Xne0);
    b.Op("31 71 ", &clsOrvane::Xlt0);
    b.Op("31 81 ", &clsOrvane::Xgt0);
    b.Op("32 51 ", &clsOrvane::XeqY);
    b.Op("32 61 ", &clsOrvane::XneY);
    b.Op("32 71 ", &clsOrvane::XleY);
    b.Op("32 81 ", &clsOrvane::XgtY);

    b.Act("35 22 ", Action::Return);
    b.Act("84 ", Action::RunStop);
    b.Act("25 ", Action::SingleStep);
    b.Act("35 25 ", Action::BackStep);
    b.Act("31 44 ", Action::ClearProgram);
    b.Act("35 44 ", Action::Delete);
    b.Act("91 ", Action::Off);
    b.Act("92 ", Action::On);
    b.Act("93 ", Action::Prgm);
    b.Act("94 ", Action::Run);
}

void AddTimedAndCards(Builder& b) {
    b.Act("35 72 ", Action::Pause);
    b.Act("35 74 ", Action::Review);
    b.Act("31 84 ", Action::ShowX);
    b.Act("32 84 ", Action::ShowStack);
    b.Act("35 84 ", Action::Space);
    b.Act("31 41 ", Action::WriteData);
    b.Act("32 41 ", Action::Merge);
}

// Every two-group code of a prefix and a digit key in its row-column form is also accepted
// with the digit as keyed; both record the row-column form.
void AddKeyedDigits(Table& table) {
    // Aliases are gathered first and inserted after the loop, because inserting while iterating an
    // unordered_map can rehash it and invalidate the loop's iterators.
    std::vector<std::pair<std::string, Instruction>> aliases;
    for (const auto& [strCode, entry] : table) {
        // Six characters is exactly two groups, prefix and key; codes with three groups, such as a
        // label, are skipped.
        if (strCode.size() != 6) continue;
        const std::string strPrefix = strCode.substr(0, 3);
        if (strPrefix != "31 " && strPrefix != "32 " && strPrefix != "35 ") continue;
        const int intSecond = StrGroupValue(strCode, 3);
        for (int d = 0; d <= 9; ++d) {
            // Example: "31 52 " (LN) has 52 as its second group, and RowColumn[7] is 52, so "31 "
            // plus group 7 is added with a copy of the entry, whose strStored is still "31 52 ".
            if (RowColumn[d] == intSecond) aliases.emplace_back(strPrefix + StrGroup(d), entry);
        }
    }
    for (auto& [strCode, entry] : aliases)
        table.emplace(strCode, entry);
}

// AddKeyedDigits runs last so that it sees every two-group code the other helpers added.
Table BuildTable() {
    Table table;
    Builder b(table);
    AddNumbers(b);
    AddArithmetic(b);
    AddFunctions(b);
    AddStorage(b);
    AddFlagsAndFormats(b);
    AddProgramControl(b);
    AddTimedAndCards(b);
    AddKeyedDigits(table);
    return table;
}

const Table& Instructions() {
    // Built on the first call; C++ initialises a function-local static once, even when several
    // threads call at the same time.
    static const Table table = BuildTable();
    return table;
}

}  // namespace

const Instruction* FindInstruction(std::string_view strText) {
    const Table& table = Instructions();
    const auto found = table.find(strText);
    // The pointer points into the static table, which is not changed after it is built, so it
    // stays valid for the rest of the program.
    return found == table.end() ? nullptr : &found->second;
}

int16_t RegisterOfGroup(int16_t intGroup) {
    // A to E map to 20 to 24: 13 gives 13 % 10 + 19 = 22. Any other group, including 10 or 16,
    // comes back unchanged.
    return intGroup >= 11 && intGroup <= 15 ? static_cast<int16_t>(intGroup % 10 + 19) : intGroup;
}

void ForEachInstruction(const std::function<void(const std::string&, const Instruction&)>& visit) {
    // Visits each code once, the keyed-digit aliases included.
    for (const auto& [strCode, entry] : Instructions())
        visit(strCode, entry);
}

}  // namespace orvane
