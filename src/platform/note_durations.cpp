// Note lengths and the articulation table.
#include "platform/note_durations.h"

#include <algorithm>
#include <array>
#include <limits>

namespace wendle {

namespace {

constexpr int UnitsPerWholeNoteMinute = 96000;

// The tone keeps toneNumerator/toneDenominator of the note, the gap 1/gapDivisor
// (0: no gap). The two are rounded down separately, so they need not add up to D.
struct ArticulationSplit {
    Articulation articulation;
    int toneNumerator;
    int toneDenominator;
    int gapDivisor;
};

constexpr std::array<ArticulationSplit, 3> ArticulationTable = {{
    {Articulation::Normal, 7, 8, 8},
    {Articulation::Staccato, 3, 4, 4},
    {Articulation::Legato, 1, 1, 0},
}};

const ArticulationSplit& splitFor(Articulation articulation) {
    return *std::find_if(ArticulationTable.begin(), ArticulationTable.end(),
                         [&](const ArticulationSplit& split) { return split.articulation == articulation; });
}

}  // namespace

int noteUnits(int tempo, int length, int dots) {
    int units = UnitsPerWholeNoteMinute / (tempo * length);
    int addition = units;
    for (int dot = 0; dot < dots && addition > 0; ++dot) {
        addition /= 2;
        units += addition;
    }
    return units;
}

std::uint16_t unitsToTicks(int units) {
    constexpr int LongestRecord = std::numeric_limits<std::uint16_t>::max();
    // Only the cap: the sequencer itself lengthens a record of no ticks to one.
    return static_cast<std::uint16_t>(std::min(units + units / 2, LongestRecord));
}

void appendTone(std::vector<NoteRecord>& records, int frequency, int units, Articulation articulation) {
    const ArticulationSplit& split = splitFor(articulation);
    const int tone = std::max(1, units * split.toneNumerator / split.toneDenominator);
    records.push_back({true, frequency, unitsToTicks(tone)});
    const int gap = split.gapDivisor == 0 ? 0 : units / split.gapDivisor;
    if (gap > 0) records.push_back({false, std::nullopt, unitsToTicks(gap)});
}

void appendRest(std::vector<NoteRecord>& records, int units) {
    records.push_back({true, std::nullopt, unitsToTicks(units)});
}

}  // namespace wendle
