// Checks for calls that must end in an exception: a fatal error with its message, the
// program's end with its reason, or any error type whose fields the test then reads.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "platform/program_end.h"

namespace wendle::testing {

// The `Error` that `call` threw, or nothing when it returned. Other exceptions pass on
// to the test, which reports them.
template <typename Error, typename Call>
std::optional<Error> thrownBy(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const Error& error) {
        return error;
    }
    return std::nullopt;
}

// Passes when `call` throws FatalError with `message`, and with `where` inside its note
// of where when `where` is given.
template <typename Call>
::testing::AssertionResult failsWith(Call&& call, std::string_view message, std::string_view where = {}) {
    const std::optional<FatalError> error = thrownBy<FatalError>(std::forward<Call>(call));
    if (!error) return ::testing::AssertionFailure() << "no FatalError \"" << message << "\"";
    if (error->message() != message) {
        return ::testing::AssertionFailure() << "FatalError \"" << error->message() << "\", not \"" << message << "\"";
    }
    if (error->where().find(where) == std::string::npos) {
        return ::testing::AssertionFailure()
               << "FatalError at \"" << error->where() << "\", not at \"" << where << "\"";
    }
    return ::testing::AssertionSuccess();
}

// Passes when `call` ends the program for `reason` with exit status `status`.
template <typename Call>
::testing::AssertionResult endsProgram(Call&& call, EndReason reason, int status) {
    const std::optional<ProgramEnd> end = thrownBy<ProgramEnd>(std::forward<Call>(call));
    if (!end) return ::testing::AssertionFailure() << "the program did not end";
    if (end->reason != reason || end->status != status) {
        return ::testing::AssertionFailure()
               << "the program ended for " << endReasonName(end->reason) << " with status " << end->status
               << ", not for " << endReasonName(reason) << " with status " << status;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace wendle::testing
