/*
 * Checks how a clip's length is worked out and how a world's clip library finds clips by name. A
 * lookup goes through the name check, then the clips already held, then the loader, and a failed
 * lookup gives null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(AudioClipTest, TheLengthOfSamplesFollowsFromChannelsAndRate) {
  // The samples are counted over both channels: 44100 values / 2 channels = 22050 per channel, and
  // at 44100 per second that is 0.5 s.
  auto clip = MakeClip("beep", std::vector<float>(2 * 22050, 0.0f), 2, 44100);
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  EXPECT_TRUE(clip->hasSamples());
  // Zero channels can't be divided by, so the length falls to 0; a negative length given directly
  // ends at 0 too.
  EXPECT_FLOAT_EQ(MakeClip("bad", std::vector<float>(10, 0.0f), 0, 44100)->length, 0);
  EXPECT_FALSE(MakeClip("named", 1.5f)->hasSamples());
  EXPECT_FLOAT_EQ(MakeClip("negative", -2)->length, 0);
}

TEST(AudioClipLibraryTest, ClipsLoadByNameOnceAndRefusedNamesNeverReachTheLoader) {
  TestWorld test;
  auto& library = AudioClipLibrary::Of(test.world());
  std::vector<std::string> asked;
  library.SetLoader([&](const std::string& name) -> AudioClipPtr {
    // Every call is noted, so the list tells a cached answer from a fresh request.
    asked.push_back(name);
    return name == "coin" ? MakeClip(name, 0.3f) : nullptr;
  });

  AudioClipPtr coin = library.Load("coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(library.Load("coin"), coin);
  EXPECT_EQ(asked, (std::vector<std::string>{"coin"}));

  EXPECT_EQ(library.Load("thunder"), nullptr);
  EXPECT_TRUE(Log::Contains("audio clip 'thunder' not found"));

  for (const char* bad : {"../x", "/etc/passwd", "a/b", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(library.Load(bad), nullptr);
  }
  // The two requests are "coin" and "thunder". None of the refused names in the loop above added a
  // third.
  EXPECT_EQ(asked.size(), 2u);
}

TEST(AudioClipLibraryTest, AddedClipsNeedNoLoader) {
  TestWorld test;
  auto& library = AudioClipLibrary::Of(test.world());
  library.Add(MakeClip("click", 0.1f));
  // Add applies a name check as well: a clip whose name climbs out of the folder is dropped, as
  // the Has check below shows.
  library.Add(MakeClip("../escape", 0.1f));
  EXPECT_TRUE(library.Has("click"));
  EXPECT_FALSE(library.Has("../escape"));
  EXPECT_FLOAT_EQ(library.Load("click")->length, 0.1f);
}

}  // namespace
