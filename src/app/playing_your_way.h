// The choices that fit the game to its player, for the manual page: each with its option,
// its setting and what the game does until it is chosen.
#pragma once

namespace wendle {

// Holds plain text rows that the manual page prints in table order, one paragraph each. The option
// and the setting form the paragraph's heading, joined by a comma when both are there; what is
// chosen follows, then the default. A missing option or setting must be an empty string and not
// null, because the page's writer reads its first character. Each row needs at least one of the
// two, or its heading would be blank.
struct PlayingChoice {
    const char* what;
    const char* option;   // empty: none
    const char* setting;  // in the settings file; empty: none
    const char* byDefault;
};

// The page adds the full stop after the description and the default, so these texts end without
// one. They are escaped there too, so hyphens are written as typed, with no roff markup. The
// defaults are worded by hand: a changed default in the program needs its row changed as well.
inline constexpr PlayingChoice PlayingChoices[] = {
    {.what = "the letters, digits and space are read where a QWERTY keyboard has them, whatever the "
             "layout prints on the key (on AZERTY the key marked & chooses 1, the one marked q steers down)",
     .option = "--keys-by-position",
     .setting = "keys_by_position = yes",
     .byDefault = "off: keys are read as the layout types them"},
    {.what = "lava, its speckles and the other killing reds are shown in a crimson and a pink that stay "
             "apart from green for red-green colour blindness; the rules and the palette's numbers do not change",
     .option = "--colour-assist",
     .setting = "colour_assist = yes",
     .byDefault = "off: the game's own red"},
    {.what = "a gamepad plays through every screen",
     .option = "",
     .setting = "button.NAME = KEY",
     .byDefault = "the d-pad and the left stick steer, south is space, Start 1, north y, east n, and Back "
                  "Escape, which asks first: a second Back while the note shows ends the game"},
    {.what = "the game, its music and its clock stand still under the Pause key (or a gamepad's Start "
             "during play) until it is pressed again, and while the window is in the background",
     .option = "",
     .setting = "pause_on_focus_loss = no",
     .byDefault = "the Pause key always pauses; the background pauses unless the setting says no"},
    {.what = "slow play: frames at P per cent of the frame rate, 25 to 100; a run below 100 is assisted "
             "and a test-play in the level editor then makes no proof",
     .option = "--speed P",
     .setting = "",
     .byDefault = "100"},
    {.what = "rewind practice: Backspace in play goes back one second a press; a run that rewinds is "
             "assisted, keeps no best and makes no proof or run link",
     .option = "--rewind",
     .setting = "rewind = yes",
     .byDefault = "off: Backspace does nothing in play"},
    {.what = "the arrow keys steer as q, a, o and p",
     .option = "",
     .setting = "arrow_keys_steer = yes",
     .byDefault = "off: the arrows give their own keys, which the game does not read"},
};

}  // namespace wendle
