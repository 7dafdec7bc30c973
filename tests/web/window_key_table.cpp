// Prints the keystrokes the window host gives for keys, so the browser test can check the
// page gives the same for the same key. Each line of input names a key by SDL's scancode
// name, "shift" or "ctrl" when one is held, and the text the key types, if any (what a US layout
// sends as text input); each line of output is the keystrokes' bytes in hex, space
// separated ("-" for none). The window runs on SDL's windowless dummy video driver.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "host/sdl/sdl_host.h"

namespace {

void push(Uint32 type, SDL_Scancode scancode, Uint16 modifiers) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

void pushText(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", text.c_str());
    SDL_PushEvent(&event);
}

std::string hexOf(const std::string& keystroke) {
    static const char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : keystroke) {
        const auto byte = static_cast<unsigned char>(c);
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xf];
    }
    return hex;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    wendle::WindowOptions options;
    options.framesPerSecond = 0;
    options.scale = 1;
    wendle::SdlHost host(options, std::nullopt, nullptr, nullptr);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string name;
        std::string word;
        std::string text;
        Uint16 modifiers = KMOD_NONE;
        std::getline(words, name, '\t');
        while (std::getline(words, word, '\t')) {
            if (word == "shift") {
                modifiers = KMOD_LSHIFT;
            } else if (word == "ctrl") {
                modifiers = KMOD_LCTRL;
            } else {
                text = word;
            }
        }
        const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
        if (scancode == SDL_SCANCODE_UNKNOWN) {
            std::cerr << "window_key_table: no key named \"" << name << "\"\n";
            return 1;
        }
        push(SDL_KEYDOWN, scancode, modifiers);
        if (!text.empty()) pushText(text);
        push(SDL_KEYUP, scancode, modifiers);
        host.service();
        std::string out;
        while (std::optional<std::string> keystroke = host.takeKeystroke())
            out += (out.empty() ? "" : " ") + hexOf(*keystroke);
        std::cout << (out.empty() ? "-" : out) << '\n';
    }
    return 0;
}
