// How the program stops: every end unwinds to main as one of these exceptions.
#pragma once

#include <stdexcept>
#include <string>

namespace wendle {

// Why the program ended, as the state file names it.
enum class EndReason { EndProgram, Demo, FatalError, Limit };

const char* endReasonName(EndReason reason);

// Thrown by endProgram, by fatalError once its key wait is over, and by a host whose
// input has run out (the end of a headless demo, the time limit, a closed window).
struct ProgramEnd {
    int status = 0;
    EndReason reason = EndReason::EndProgram;
    std::string message;  // the fatal error's message, empty otherwise
};

// A failure the game does not handle ("File not found", "Input past end of file",
// "Illegal function call"). Readers and operations throw it; the program's entry
// catches it and hands it to Platform::fatalError, which shows it and waits for a key.
// hostDetail, for standard error only, says what the host looked for ("no folder /x").
class FatalError : public std::runtime_error {
public:
    FatalError(std::string message, std::string where, std::string hostDetail = {})
        : std::runtime_error(message),
          message_(std::move(message)),
          where_(std::move(where)),
          hostDetail_(std::move(hostDetail)) {}
    const std::string& message() const { return message_; }
    const std::string& where() const { return where_; }
    const std::string& hostDetail() const { return hostDetail_; }

private:
    std::string message_;
    std::string where_;
    std::string hostDetail_;
};

}  // namespace wendle
