// Outputs go through the same atomic write as the editor's saves. Only a plain file (or
// none yet) is ever replaced: a device or a pipe named as an output (/dev/stdout, say)
// would otherwise be renamed away and a file put in its place.
#include "host/output_file.h"

#include <sys/stat.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/atomic_file.h"
#include "platform/file_system.h"
#include "platform/write_error.h"

namespace wendle {

void refuseOutput(const std::filesystem::path& path, std::string_view what, const std::string& why) {
    std::string text = "cannot write ";
    if (!what.empty()) text += std::string(what) + " ";
    throw std::runtime_error(text + path.string() + ": " + why);
}

std::filesystem::path outputTarget(FileSystem& files, const std::filesystem::path& path, std::string_view what) {
    std::filesystem::path target = files.linkTarget(path);
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) refuseOutput(path, what, "not a plain file");
    return target;
}

void writeOutputFile(FileSystem& files, const std::filesystem::path& path, std::string_view bytes,
                     std::string_view what) {
    const std::filesystem::path target = outputTarget(files, path, what);
    if (auto failed = writeFileAtomically(files, target, bytes)) refuseOutput(path, what, *failed);
}

void checkOutputWritable(FileSystem& files, const std::filesystem::path& path, std::string_view what) {
    const std::filesystem::path target = outputTarget(files, path, what);
    const std::filesystem::path probe = temporaryPathFor(target, files.freshText());
    if (!files.open(probe)) {
        std::string why = writeErrorText(files.error());
        refuseOutput(path, what, why.empty() ? "cannot create a file there" : why);
    }
    files.close();
    files.remove(probe);
}

}  // namespace wendle
