// Guards the About window's 16-bit arithmetic at both of its limits, from both sides: the limit itself fits,
// one beyond it throws Overflow.
#include "CheckedInt16.h"
#include "ErrorNumbers.h"
#include "NumberedError.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// One row of the table. The call is stored rather than its value, so an operation that throws does
// so inside the loop's try and not while the table is being built.
struct Case {
    std::string name;
    std::function<Int16()> operation;
    std::optional<Int16> result; // empty: the operation overflows
};

TEST(CheckedInt16Test, FitsUpToEachLimitAndOverflowsJustBeyond)
{
    // Negation is lopsided because the range is: -32767 gives 32767, but -32768 would give 32768,
    // one too many. Add(1, 32767) repeats an overflow with the operands swapped.
    const std::vector<Case> cases {
        {"From(32767)", [] { return CheckedInt16::From(32767); }, 32767},
        {"From(32768)", [] { return CheckedInt16::From(32768); }, std::nullopt},
        {"From(-32768)", [] { return CheckedInt16::From(-32768); }, -32768},
        {"From(-32769)", [] { return CheckedInt16::From(-32769); }, std::nullopt},
        {"Add(32766, 1)", [] { return CheckedInt16::Add(32766, 1); }, 32767},
        {"Add(32767, 0)", [] { return CheckedInt16::Add(32767, 0); }, 32767},
        {"Add(32767, 1)", [] { return CheckedInt16::Add(32767, 1); }, std::nullopt},
        {"Add(1, 32767)", [] { return CheckedInt16::Add(1, 32767); }, std::nullopt},
        {"Add(32767, -32768)", [] { return CheckedInt16::Add(32767, -32768); }, -1},
        {"Add(-32767, -1)", [] { return CheckedInt16::Add(-32767, -1); }, -32768},
        {"Add(-32768, 0)", [] { return CheckedInt16::Add(-32768, 0); }, -32768},
        {"Add(-32768, -1)", [] { return CheckedInt16::Add(-32768, -1); }, std::nullopt},
        {"Negate(32767)", [] { return CheckedInt16::Negate(32767); }, -32767},
        {"Negate(-32767)", [] { return CheckedInt16::Negate(-32767); }, 32767},
        {"Negate(-32768)", [] { return CheckedInt16::Negate(-32768); }, std::nullopt},
        {"Negate(0)", [] { return CheckedInt16::Negate(0); }, 0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Tests for presence, not value, so the expected 0 of Negate(0) still counts as a result.
        // A throw here is not caught by the loop and ends the test before the later rows.
        if (testCase.result.has_value()) {
            EXPECT_EQ(testCase.operation(), *testCase.result);
            continue;
        }
        try {
            const Int16 wrapped = testCase.operation();
            // Reached only if the operation returned. The failure is non-fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "no overflow; gave " << wrapped;
        } catch (const NumberedError& error) {
            // The type alone is not enough, since a NumberedError can carry other numbers.
            EXPECT_EQ(error.Number(), ErrorCatalogue::Overflow);
        }
    }
}

} // namespace
