// A line in a file for every picture the window presents, when the environment names
// one (WENDLE_PRESENT_LOG): "present N MICROSECONDS", its count and the monotonic clock's
// time. How a test sees that an unchanged picture is not presented again, and how a
// benchmark times a key to the picture that shows it. Without the variable it does nothing.
#pragma once

#include <cstdio>
#include <memory>

namespace wendle {

class PresentLog {
public:
    // Reads WENDLE_PRESENT_LOG; a file that cannot be opened is no log.
    PresentLog();

    void presented();

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
    unsigned long count_ = 0;
};

}  // namespace wendle
