// The status line's message, which every part of the session writes: said anew, or
// added to what the same key already said.
#pragma once

#include <string>
#include <utility>

#include "editor/status.h"

namespace wendle {

class EditorMessages {
public:
    explicit EditorMessages(EditorStatus& status) : status_(status) {}

    const std::string& text() const { return status_.message; }
    void say(std::string message) { status_.message = std::move(message); }
    void add(const std::string& message) { say(text().empty() ? message : text() + " " + message); }

private:
    EditorStatus& status_;
};

}  // namespace wendle
