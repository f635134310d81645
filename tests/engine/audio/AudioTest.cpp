/*
 * Checks sources first without a device, where playing is a matter of elapsed time, and then with
 * OpenAL in a separate process, once writing to a wave file and once finding no device. The file's
 * size and its latest samples tell whether sound is coming out.
 */
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() { settings.resourceDir = SourcePath("resources"); }

  AudioSource* AddSource(const char* clip) {
    AudioSource* source = Node::Create("source")->Add<AudioSource>();
    source->clip = AudioClip::Load(clip);
    return source;
  }
  void SwitchSoundOn() {
    settings.sound = true;
    // The restart lets the engine start again with sound on.
    Restart();
  }
};

TEST_F(AudioTest, IsPlayingFollowsTheClipInRealTimeWithoutADevice) {
  AudioSource* source = AddSource("sounds/win");
  Time::SetScale(0);
  source->pitch = 2;
  source->PlayDelayed(1);
  // Pitch 2 halves the clip's length, and after the one-second delay this leaves 0.1 seconds to
  // play. Neither pause below may use up any of it, so 0.2 seconds more finish the clip.
  RunFor(1 + source->clip.Length() / 2 - 0.1f);

  source->Pause();
  RunFor(5);
  EXPECT_FALSE(source->IsPlaying());
  source->UnPause();
  engine->SetPaused(true);
  RunFor(5);
  engine->SetPaused(false);
  // The one-shot has a clip of its own and must not prolong what IsPlaying reports.
  source->PlayOneShot(AudioClip::Load("sounds/music"));
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopLastsUntilItsSourceIsHiddenAndAMissingClipNeverPlays) {
  AudioSource* source = AddSource("sounds/click");
  source->loop = true;
  source->Play();
  RunFor(3);
  EXPECT_TRUE(source->IsPlaying());
  // A loop has no end of its own, so hiding the source has to stop it.
  source->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  source = AddSource("sounds/none");
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

// OpenAL reads its settings once in a process, so each of these runs in a new one.
class AudioDeviceTest : public AudioTest {
 protected:
  void ExpectQuietSuccess(void (AudioDeviceTest::*check)()) {
    // This style starts the test program anew for the child instead of only forking, so OpenAL has
    // read nothing there yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [&] {
      (this->*check)();
      Quit();
      // _Exit runs no destructors, so the engine is shut down and the temporary folder removed by
      // hand. The exit code is 0 only if no check in the child failed, and the pattern demands an
      // empty error stream.
      std::filesystem::remove_all(std::filesystem::path(settings.dataDir).parent_path());
      std::_Exit(HasFailure());
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "^$");
  }

  // The loudest sample in the last tenth of a second that the wave writer has put out.
  int RecentPeak() {
    constexpr size_t kSamples = 4410, kHeader = 100;
    const std::string bytes = Files::Read(Recording()).value_or("");
    std::vector<int16_t> samples(kSamples);
    // A file this short could have header bytes inside the window, so it counts as silent.
    if (bytes.size() < kHeader + 2 * kSamples) return 0;
    // Halving and doubling keeps the start on a whole sample: 10001 bytes are 5000 samples, and
    // reading starts at byte 1180.
    std::memcpy(samples.data(), &bytes[(bytes.size() / 2 - kSamples) * 2], 2 * kSamples);
    return std::ranges::max(samples);
  }
  bool StopsRecording() {
    return RunUntil([&] {
      const auto size = std::filesystem::file_size(Recording());
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      return size == std::filesystem::file_size(Recording());
    });
  }
  bool RecordsMore() {
    const auto size = std::filesystem::file_size(Recording());
    return RunUntil([&] {
      // 20000 new bytes exceed the 8820 that RecentPeak reads, so the peak comes from sound
      // written after the call.
      return std::filesystem::file_size(Recording()) > size + 20000 && RecentPeak() > 500;
    });
  }
  std::string Recording() const { return settings.dataDir + "/out.wav"; }

 public:
  // Public because the tests take its address by the fixture's name, which a derived class may not
  // do with a protected member.
  void PlayIntoAFile() {
    const std::string config = settings.dataDir + "/alsoft.conf";
    Files::Replace(config, "channels=mono\nsample-type=int16\n[wave]\nfile=" + Recording() + "\n");
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    // The environment must be set before sound is switched on, since OpenAL will not read it
    // again.
    SwitchSoundOn();
    AudioSource* source = AddSource("sounds/win");
    source->loop = true;
    source->Play();
    ASSERT_TRUE(RunUntil([&] { return RecentPeak() > 500; }));
    engine->SetPaused(true);
    EXPECT_TRUE(StopsRecording());
    engine->SetPaused(false);
    EXPECT_TRUE(RecordsMore());
    Audio::SetMasterVolume(0);
    EXPECT_TRUE(StopsRecording());
  }

  void PlayWithoutADevice() {
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    // An empty ALSA configuration defines no device that could be opened.
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    SwitchSoundOn();
    AddSource("sounds/music")->Play();
    EXPECT_TRUE(RunUntil([&] { return Logged("No audio device"); }));
  }
};

TEST_F(AudioDeviceTest, SoundComesOutAndTheDeviceRestsWhenPausedOrSilenced) {
  ExpectQuietSuccess(&AudioDeviceTest::PlayIntoAFile);
}

TEST_F(AudioDeviceTest, NoDeviceGivesASilentGameAndNoNoise) {
  ExpectQuietSuccess(&AudioDeviceTest::PlayWithoutADevice);
}

}  // namespace
