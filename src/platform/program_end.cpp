// Names of the ways the program can end.
#include "platform/program_end.h"

namespace wendle {

const char* endReasonName(EndReason reason) {
    switch (reason) {
        case EndReason::EndProgram: return "endProgram";
        case EndReason::Demo: return "demo";
        case EndReason::FatalError: return "fatalError";
        case EndReason::Limit: return "limit";
    }
    return "endProgram";
}

}  // namespace wendle
