// The headless runner through the scenario helper: the frame clock, scripted input, the
// quit path and reproducible runs.
#include "app/GameRunner.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Wav.h"
#include "support/Scenario.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace shelter::test {
namespace {

using ::testing::HasSubstr;

// A script line takes effect before the frame that reaches its time, so a dump counts the frames
// finished so far. "#10" names a frame where the other lines give seconds, and its dump reads 9 by
// the same rule. The lines are not in time order, yet each dump still shows its own moment.
TEST(RunnerTest, ScriptEventsApplyBeforeTheFrameThatReachesTheirTime) {
  Scenario s;
  s.scene = ScenarioScene("tiny.json");
  const std::string dir = FreshFolder("runner");
  // At 1/60 s per frame, frame 30 is the first to reach 0.5 s: the dump sees 29 frames.
  s.script = "0.5 dump " + dir + "/half.json\n#10 dump " + dir + "/ten.json\n0 dump " + dir + "/start.json\n" +
             "1.0 quit\n";
  // A ceiling well past the script's quit: 5 s would be 300 frames, so a result of 59 shows that
  // the quit line ended the run.
  s.seconds = 5;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  // Dumps are keyed by the path exactly as the script spells it. at() throws on a missing key, so
  // a dump that never happened fails the test.
  EXPECT_EQ(r.scriptDumps.at(dir + "/start.json")["frame"], 0);
  EXPECT_EQ(r.scriptDumps.at(dir + "/ten.json")["frame"], 9);
  EXPECT_EQ(r.scriptDumps.at(dir + "/half.json")["frame"], 29);
  // quit at 1.0 s stops before frame 60 runs.
  EXPECT_EQ(r.frames, 59u);
  EXPECT_EQ(r.dump["frame"], 59);
}

TEST(RunnerTest, LimitsEndTheRunThroughTheNormalQuitPath) {
  struct Case {
    std::optional<std::uint64_t> frames;
    std::optional<double> seconds;
    double dt;
    std::uint64_t expectedFrames;
  };
  // Whichever limit comes first wins: 0.5 s at 1/60 is 30 frames, below the 100 allowed. Unlike a
  // script line at 0.5 s, which sees 29 frames, a time limit lets the frame that reaches it run.
  // The 0.1 s case guards against rounding, since 0.1 added ten times in doubles stays just under
  // 1.0 and a plain sum would run an eleventh frame. A frame limit of 0 is a real limit, not a
  // missing one.
  for (const Case& c : {Case{7, std::nullopt, 1.0 / 60, 7}, Case{std::nullopt, 1.0, 0.1, 10},
                        Case{100, 0.5, 1.0 / 60, 30}, Case{0, std::nullopt, 1.0 / 60, 0}}) {
    Scenario s;
    s.scene = ScenarioScene("tiny.json");
    s.frames = c.frames;
    s.seconds = c.seconds;
    s.dt = c.dt;
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(r.frames, c.expectedFrames);
    // The final dump must agree with the reported count, also for the run of no frames, which
    // still quits normally and writes its save.
    EXPECT_EQ(r.dump["frame"], c.expectedFrames);
    // Quit notification first, then the container's disposal: the save is written.
    EXPECT_TRUE(r.HasLog("On app quit. Save game data"));
    EXPECT_FALSE(r.save.empty());
  }
}

TEST(RunnerTest, RecordAudioWritesTheWholeRunsSoundAndATestDeviceHearsTheSame) {
  Scenario s;
  s.scene = ScenarioScene("tiny.json");
  s.seconds = 1.5;
  s.dt = 0.1;
  // The scenario gets a plain pointer to this device, so it has to stay alive until Run returns.
  audio::RecordingAudioDevice heard;
  s.audio = &heard;
  s.recordAudio = FreshFolder("runner-audio") + "/run.wav";
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  // Headless, the sound is pumped by game time: 1.5 s of it, to the frame.
  EXPECT_EQ(heard.frames(), 72000u);
  // 72000 frames over 1.5 s is 48000 a second, and the file read back must carry the mixer's own
  // rate and two channels.
  const auto wav = audio::ReadWav(s.recordAudio);
  ASSERT_TRUE(wav.has_value());
  EXPECT_EQ(wav->sampleRate, audio::kSampleRate);
  EXPECT_EQ(wav->channels, 2);
  EXPECT_EQ(wav->samples.size(), heard.samples().size());

  // Detached so that the second run adds nothing to what was heard. The unwritable path alone must
  // then stop the run, with an error that names both the option and the file.
  s.audio = nullptr;
  s.recordAudio = "/nonexistent-folder/run.wav";
  const ScenarioResult bad = s.Run();
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_THAT(bad.error, HasSubstr("--record-audio /nonexistent-folder/run.wav: cannot write the file"));
}

TEST(RunnerTest, FocusLinesReachTheGame) {
  Scenario s;
  s.scene = ScenarioScene("tiny.json");
  const std::string away = FreshFolder("runner") + "/away.json";
  // The dump at 0.25 s falls between losing focus and regaining it. The run lasts 30 frames, past
  // 0.3 s, so the final dump shows the state after the return.
  s.script = "0.2 focus lost\n0.25 dump " + away + "\n0.3 focus gained\n";
  s.frames = 30;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  EXPECT_EQ(r.LogCount("On app focus false. Save game data."), 1);
  EXPECT_EQ(r.LogCount("On app focus true. Load game data."), 1);
  // The sound goes quiet while the window is away, and the player's own mute stays apart.
  EXPECT_EQ(r.scriptDumps.at(away)["audio"]["focusMuted"], true);
  // Two separate flags: if losing focus set the player's mute, regaining it could not tell whether
  // the player wanted silence.
  EXPECT_EQ(r.scriptDumps.at(away)["audio"]["muted"], false);
  EXPECT_EQ(r.dump["audio"]["focusMuted"], false);
  EXPECT_EQ(r.dump["audio"]["effectsVolume"], 1.0);
}

TEST(RunnerTest, SameSceneScriptSeedAndDataGiveByteIdenticalResults) {
  Scenario s;  // the bundled shelter
  s.script = "0.5 key right down\n1.0 pointer down 400 300\n1.2 pointer move 500 300\n1.4 pointer up 500 300\n"
             "1.5 key right up\n2.0 focus lost\n2.1 focus gained\n";
  s.seconds = 3;
  s.seed = 42;
  // Both runs start from the same folder contents: the save of an earlier run.
  Scenario earlier;
  earlier.frames = 5;
  // The save goes into the data folder both runs start with, so loading is part of what has to
  // repeat. The next check matters because an empty save would leave that path untested.
  s.dataFiles["save.txt"] = earlier.Run().save;
  ASSERT_FALSE(s.dataFiles["save.txt"].empty());
  audio::RecordingAudioDevice firstSound;
  audio::RecordingAudioDevice secondSound;
  s.audio = &firstSound;
  const ScenarioResult first = s.Run();
  s.audio = &secondSound;
  const ScenarioResult second = s.Run();
  ASSERT_EQ(first.exitCode, 0) << first.error;
  ASSERT_EQ(second.exitCode, 0) << second.error;
  // Separate folders keep the second run from reading what the first wrote, and show that the
  // folder's path does not leak into the results compared below.
  EXPECT_NE(first.dataDir, second.dataDir);
  // The sound too: the same clips at the same times, the same samples.
  ASSERT_EQ(firstSound.started().size(), secondSound.started().size());
  // Indexing both lists is valid because the assertion above stops the test when their sizes
  // differ.
  for (std::size_t i = 0; i < firstSound.started().size(); ++i) {
    EXPECT_EQ(firstSound.started()[i].clip, secondSound.started()[i].clip);
    EXPECT_EQ(firstSound.started()[i].frame, secondSound.started()[i].frame);
  }
  EXPECT_EQ(firstSound.frames(), 144000u);
  // Exact equality with no tolerance: one sample off by a rounding step counts as a difference.
  EXPECT_TRUE(firstSound.samples() == secondSound.samples());
  EXPECT_EQ(first.dump.dump(2), second.dump.dump(2));
  EXPECT_FALSE(first.save.empty());
  EXPECT_EQ(first.save, second.save);
  EXPECT_EQ(first.DataFiles(), second.DataFiles());
}

TEST(RunnerTest, ABadSceneRefusesToStartWithTheReason) {
  Scenario s;
  s.scene = ScenarioScene("bad_field.json");
  const ScenarioResult r = s.Run();
  EXPECT_EQ(r.exitCode, 2);
  // The message has to name the offending field, so that whoever edits the scene can find it.
  EXPECT_THAT(r.error, HasSubstr("field \"frameRate\""));
  EXPECT_TRUE(r.dump.is_null());
  EXPECT_TRUE(r.save.empty()) << "a scene that never started saves nothing";
}

TEST(RunnerTest, ClickNeedsAUIElement) {
  Scenario s;
  s.scene = ScenarioScene("tiny.json");
  s.script = "0.1 click HUD/Canvas\n";
  const ScenarioResult r = s.Run();
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_THAT(r.error, HasSubstr("<input>:1: click: \"HUD/Canvas\" is not a UI element"));
}

// The end-of-run dump walks the whole world (tens of megabytes of text in a large one), so
// only a run that asks for it builds it: --dump-state writes it, tests keep it in memory.
TEST(RunnerTest, TheFinalDumpIsBuiltOnlyWhenAskedFor) {
  struct Case {
    const char* name;
    bool keep;
    bool file;
  };
  for (const Case c : {Case{"neither", false, false}, Case{"file", false, true}, Case{"kept", true, false},
                       Case{"both", true, true}}) {
    SCOPED_TRACE(c.name);
    const std::string dir = FreshFolder("runner");
    app::RunOptions options;
    options.scenePath = ScenarioScene("tiny.json");
    options.dataDir = dir + "/data";
    options.headless = true;
    options.frames = 3;
    options.keepFinalDump = c.keep;
    if (c.file) options.dumpStatePath = dir + "/dump.json";
    const app::RunResult r = app::RunGame(options);
    ASSERT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(r.finalDump.empty(), !c.keep);
    if (c.keep) EXPECT_THAT(r.finalDump, HasSubstr("\"frame\": 3"));
    EXPECT_EQ(std::filesystem::exists(dir + "/dump.json"), c.file);
    if (c.keep && c.file) {
      std::ifstream in(dir + "/dump.json");
      const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(written, r.finalDump);
    }
  }
}

TEST(RunnerTest, WithoutAWindowTheRunSaysSoAndGoesOnHeadless) {
  app::RunOptions options;
  options.scenePath = ScenarioScene("tiny.json");
  options.dataDir = FreshFolder("runner");
  // With no window to close, this limit is what ends the run.
  options.frames = 2;
  int asked = 0;
  // The factory reports failure by returning an empty pointer and filling in the reason. The
  // spelled-out pointer type gives the lambda the return type the factory needs, which a bare
  // nullptr would not.
  const app::FrontEndFactory noWindow = [&](const app::RunOptions&, std::string& why) {
    ++asked;
    why = "no display here";
    return std::unique_ptr<app::FrontEnd>();
  };
  ::testing::internal::CaptureStderr();
  // Called directly, not through the scenario helper, to pass in the factory. Stderr is captured
  // around this call because the fallback is announced there and is not an error in the result.
  const app::RunResult r = app::RunGame(options, noWindow);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(r.exitCode, 0) << r.error;
  EXPECT_EQ(r.frames, 2u);
  EXPECT_THAT(err, HasSubstr("no display here; running headless"));
}

}  // namespace
}  // namespace shelter::test
