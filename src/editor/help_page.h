// The key page of h and F1; any key goes back.
#pragma once

namespace wendle {

class Display;

void paintEditorHelp(Display& display);

}  // namespace wendle
