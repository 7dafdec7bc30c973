// Laser cycles per level, frame by frame from the start of an attempt.
#include "play/lasers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/run_state.h"
#include "platform/display.h"

namespace wendle {
namespace {

// Steps updateLasers through an attempt and records what it paints. Before each frame the sample
// pixels get the marker colour below, so a frame in which the laser paints nothing shows up as 99.
// laserPhases groups equal colours into runs of frames, which the tests compare with tables. The
// level selects the rectangles and colours, and run.laserTimer carries the countdown from frame to
// frame.
constexpr int Unpainted = 99;  // painted under the laser before each frame

// Both frame numbers are inclusive and start at 1. The defaulted comparison lets whole vectors of
// phases be compared at once.
struct Phase {
    int colour;
    int firstFrame;
    int lastFrame;
    bool operator==(const Phase&) const = default;
};

// Lets a failed comparison print its phases readably; it has to be in the namespace of Phase for
// the test library to find it.
std::ostream& operator<<(std::ostream& out, const Phase& phase) {
    return out << "{" << phase.colour << ": " << phase.firstFrame << "-" << phase.lastFrame << "}";
}

struct Sample {
    float x;
    float y;
};

// The colour at each sample pixel in frames 1..frames, grouped into runs.
std::vector<std::vector<Phase>> laserPhases(float level, float timer, int frames, const std::vector<Sample>& samples) {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    RunState run;
    run.level = level;
    run.laserTimer = timer;
    std::vector<std::vector<Phase>> phases(samples.size());
    for (int frame = 1; frame <= frames; ++frame) {
        // Without repainting, the last frame's colour would stay on the screen and an unpainted
        // frame would look like a painted one.
        for (const Sample& s : samples) display.plot(s.x, s.y, Unpainted);
        updateLasers(display, run);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const int colour = display.readPixel(samples[i].x, samples[i].y);
            auto& runs = phases[i];
            // A repeated colour extends the current run and a change opens a new one: colours 4,
            // 2, 2 become {4: 1-1} and {2: 2-3}.
            if (!runs.empty() && runs.back().colour == colour)
                runs.back().lastFrame = frame;
            else
                runs.push_back({colour, frame, frame});
        }
    }
    return phases;
}

struct LaserCase {
    float level;
    float startTimer;
    Sample sample;
    std::vector<Phase> phases;
};

// From a timer of 0 the first frame shows colour 4, then a cycle of 200 frames sets in. On level
// 16 that is 159 frames of colour 2 (2 to 160), one unpainted frame (161) and 40 of colour 4 (162
// to 201), with the next gap at 361. From a timer of 1000, level 13 has no such first frame.
const std::vector<LaserCase> LaserCases{
    {16,
     0,
     {150, 120},
     {{4, 1, 1},
      {2, 2, 160},
      {Unpainted, 161, 161},
      {4, 162, 201},
      {2, 202, 360},
      {Unpainted, 361, 361},
      {4, 362, 400}}},
    {21,
     0,
     {210, 100},
     {{4, 1, 1},
      {2, 2, 160},
      {Unpainted, 161, 161},
      {4, 162, 201},
      {2, 202, 360},
      {Unpainted, 361, 361},
      {4, 362, 400}}},
    {15,
     0,
     {150, 102},
     {{4, 1, 1},
      {14, 2, 100},
      {Unpainted, 101, 101},
      {4, 102, 201},
      {14, 202, 300},
      {Unpainted, 301, 301},
      {4, 302, 400}}},
    {13,
     1000,
     {150, 102},
     {{2, 1, 99}, {Unpainted, 100, 100}, {4, 101, 200}, {2, 201, 299}, {Unpainted, 300, 300}, {4, 301, 400}}},
};

TEST(Lasers, CycleOnTheCountdown) {
    for (const LaserCase& c : LaserCases) {
        EXPECT_EQ(laserPhases(c.level, c.startTimer, 400, {c.sample})[0], c.phases) << "level " << c.level;
    }
}

TEST(Lasers, LevelFourteensStripsShareOneCountdown) {
    const auto phases = laserPhases(14, 1000, 200, {{150, 65}, {150, 102}});
    // The strips show opposite colours and swap every 50 frames. The second one is left unpainted
    // on the last frame before it turns from 4 to 2, at 50 and 150, but not when it turns back.
    EXPECT_EQ(phases[0], (std::vector<Phase>{{2, 1, 50}, {4, 51, 100}, {2, 101, 150}, {4, 151, 200}}));
    EXPECT_EQ(phases[1],
              (std::vector<Phase>{
                  {4, 1, 49}, {Unpainted, 50, 50}, {2, 51, 100}, {4, 101, 149}, {Unpainted, 150, 150}, {2, 151, 200}}));
}

TEST(Lasers, RectanglesCoverExactlyTheirCorners) {
    struct Edge {
        float level;
        Sample inside;
        Sample outside;
    };
    // Each pair differs by one pixel on one axis, so the corner itself is painted and its
    // neighbour is not. On level 16 the rectangle includes both (100, 100) and (220, 150).
    const std::vector<Edge> edges{{16, {100, 100}, {99, 100}},  {16, {220, 150}, {221, 150}},
                                  {21, {200, 80}, {200, 79}},   {21, {220, 130}, {220, 131}},
                                  {15, {220, 105}, {220, 106}}, {14, {100, 60}, {100, 59}},
                                  {14, {220, 70}, {220, 71}}};
    for (const Edge& e : edges) {
        const auto phases = laserPhases(e.level, 0, 1, {e.inside, e.outside});
        EXPECT_NE(phases[0][0].colour, Unpainted) << e.level;
        EXPECT_EQ(phases[1][0].colour, Unpainted) << e.level;
    }
}

TEST(Lasers, OtherLevelsPaintNothingAndKeepTheTimer) {
    // 12 and 17 lie on either side of the laser levels 13 to 16, and 20 comes just before 21.
    for (float level : {0.0f, 12.0f, 17.0f, 20.0f}) {
        Display display;
        display.setScreenMode(ScreenMode::Mode320x200x256);
        RunState run;
        run.level = level;
        // A value other than 0, so that either a countdown or a reset would show.
        run.laserTimer = 1000;
        updateLasers(display, run);
        EXPECT_EQ(run.laserTimer, 1000) << level;
        // Compares the whole screen, so a laser painted anywhere fails the test.
        EXPECT_EQ(display.pixels(), std::vector<PaletteIndex>(320 * 200, 0)) << level;
    }
}

}  // namespace
}  // namespace wendle
