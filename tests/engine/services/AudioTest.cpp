/*
 * Checks playback at three levels: a source stepped frame by frame, the bookkeeping of one-shot
 * sounds, and the samples the real output hands to its device. The fixture loads its clips from a
 * bundle in the streaming assets, so the engine must be set up before the bundle is opened. The
 * last test feeds damaged bytes straight to the clip loader.
 */
#include "engine/services/Audio.h"

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/core/text/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/AudioOutput.h"
#include "engine/services/Device.h"
#include "engine/services/bundles/Bundle.h"
#include "support/EngineTest.h"

#include <cstring>

using namespace Engine;

namespace {

class AudioTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_Sounds = Bundle::FromFile(Device::StreamingAssetsPath() / "game_quorra/music.vbund");
    }

    std::shared_ptr<AudioClip> Clip(std::string_view name) const { return m_Sounds->Load<AudioClip>(name); }

    std::shared_ptr<Bundle> m_Sounds;
};

} // namespace

TEST_F(AudioTest, MusicPausesResumesAndLoopsInRealTime)
{
    auto* source = SceneObject::Create("Music")->AddComponent<AudioSource>();
    source->SetClip(Clip("boss"));
    const double length = source->Clip()->Seconds();
    // Nothing has been played or paused yet, so there is nothing to resume.
    source->Resume();
    EXPECT_FALSE(source->IsPlaying());

    Time::SetScale(3);
    source->SetLoop(true);
    source->Play();
    Step(60);
    source->Pause();
    Step(60);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    // One whole length after resuming, the loop is back where the pause left it, at 60 frames.
    // Neither the 60 paused frames nor the time scale of 3 may count. The cast drops a part of a
    // frame, hence the tolerance of one frame.
    Step(int(length / FrameSeconds));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Position(), 60 * FrameSeconds, FrameSeconds);

    source->SetLoop(false);
    source->Play();
    EXPECT_EQ(source->Position(), 0);
    // The extra frame makes up for the fraction lost in the cast, so the end is surely passed.
    Step(int(length / FrameSeconds) + 1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AHailOfOneClipDoesNotCutOffAnother)
{
    Audio::PlayOneShot(Clip("die_boss"));
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        for (int i = 0; i < 5; ++i)
            Audio::PlayOneShot(Clip("blast_big"));
    }
    // Of 151 sounds started, five remain: the first one and four of the repeated clip. The repeats
    // must push out their own kind, although "die_boss" is the oldest.
    const auto playing = Audio::PlayingOneShots();
    ASSERT_EQ(playing.size(), 5u);
    EXPECT_EQ(playing[0].clip, "die_boss");
    EXPECT_LT(playing[3].startedAt, playing[4].startedAt);

    RunFor(5);
    EXPECT_TRUE(Audio::PlayingOneShots().empty());
}

TEST_F(AudioTest, TheDeviceGetsNoClippedSampleHoweverMuchPlays)
{
    const auto recording = m_Folder.Path() / "sound.raw";
    // SDL reads these when the output opens, and its disk driver then writes the samples to a file
    // instead of playing them.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    auto output = AudioOutput::Open();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(output);

    output->PlayMusic(Clip("boss"), true, 10);
    for (int voice = 0; voice < AudioOutput::VoiceCount; ++voice)
        output->PlayVoice(voice, Clip("die_boss"), 1);
    for (const auto start = file_size(recording); file_size(recording) < start + 100'000;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Closing the output first ensures that nothing is still being written when the file is read.
    output.reset();

    const std::string bytes = Files::Read(recording);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The peak must reach the ceiling as well as respect it; a mix too quiet to need limiting
    // would fail here.
    EXPECT_NEAR(std::max(-lowest, highest), Limiter::Ceiling, 1e-4);
}

TEST_F(AudioTest, RefusesWhatIsNoRecording)
{
    const std::string good = Clip("coin")->Bytes();
    for (const std::string& bytes : {std::string(), good.substr(0, 30), good.substr(0, 60), good.substr(1)})
        EXPECT_THROW(AudioClip::Load({*m_Sounds, "damaged", bytes}), DataError) << bytes.size();
}
