/*
 * Tests the static Application, Screen and Cursor calls against a headless platform that stands in
 * for the operating system. The calls take no world, yet they must act on the one the fixture
 * creates. Tests therefore work from both sides: they call the static function and read what the
 * platform recorded, or change the platform and read the static function.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/Screen.h"

using namespace engine;

namespace {

struct ApplicationTest : ::testing::Test {
  TestWorld test;
  // Must stay declared after the world, since members are initialised in order and this one is
  // looked up through it.
  HeadlessPlatform& platform = *PlatformService::Of(test.world()).headless();
};

TEST_F(ApplicationTest, ThePrivateDataFolderIsTheTestWorldsFolder) {
  EXPECT_EQ(Application::persistentDataPath(), test.dataFolder());
  EXPECT_TRUE(std::filesystem::is_directory(Application::persistentDataPath()));
}

TEST_F(ApplicationTest, QuitTellsThePlatformAndStopsTheFrameLoop) {
  EXPECT_FALSE(test.world().quitRequested());
  Application::Quit();
  EXPECT_EQ(platform.quitCount(), 1);
  EXPECT_TRUE(test.world().quitRequested());
}

TEST_F(ApplicationTest, WebLinksAreRecordedAndOtherLinksRefused) {
  EXPECT_TRUE(Application::OpenURL("https://store.example.com/halvane"));
  EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
  EXPECT_TRUE(Log::Contains("only http and https links"));
  // Just the first link is in the list, so the refused one was stopped before the platform
  // recorded it.
  EXPECT_EQ(platform.openedUrls(), (std::vector<std::string>{"https://store.example.com/halvane"}));

  // A platform failure also comes back as false, but with its own log line, which tells it apart
  // from a refused scheme.
  platform.SetOpenUrlSucceeds(false);
  EXPECT_FALSE(Application::OpenURL("https://example.com"));
  EXPECT_TRUE(Log::Contains("could not open the link"));
}

TEST_F(ApplicationTest, LanguageFrameRateAndPhoneAreTheInjectedOnes) {
  EXPECT_EQ(Application::systemLanguage(), "English");
  platform.SetSystemLanguage("ChineseTraditional");
  EXPECT_EQ(Application::systemLanguage(), "ChineseTraditional");

  EXPECT_EQ(Application::targetFrameRate(), -1);
  Application::SetTargetFrameRate(60);
  EXPECT_EQ(Application::targetFrameRate(), 60);

  EXPECT_FALSE(Application::isPhone());
  platform.SetPhone(true);
  EXPECT_TRUE(Application::isPhone());
}

TEST_F(ApplicationTest, ScreenSizeResolutionsAndFullScreen) {
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  EXPECT_EQ(Screen::resolutions().size(), 2u);
  EXPECT_EQ(Screen::currentResolution(), (Resolution{1920, 1080, 60}));
  EXPECT_FALSE(Screen::fullScreen());

  Screen::SetResolution(1280, 720, true);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_TRUE(Screen::fullScreen());

  // A zero width is refused, and the 1280 set before stays in force.
  Screen::SetResolution(0, 720, false);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_TRUE(Log::Contains("refused"));

  platform.SetDisplay({2560, 1440, 144}, {{2560, 1440, 144}});
  EXPECT_EQ(Screen::currentResolution().refreshRate, 144);
  EXPECT_EQ(Screen::resolutions().size(), 1u);
}

TEST_F(ApplicationTest, CursorVisibility) {
  EXPECT_TRUE(Cursor::visible());
  Cursor::SetVisible(false);
  EXPECT_FALSE(Cursor::visible());
  EXPECT_FALSE(platform.CursorVisible());
}

// Answers with a language that differs from the headless default, English, so the test can tell
// which platform was asked.
class FakePlatform : public HeadlessPlatform {
 public:
  std::string SystemLanguage() const override { return "Russian"; }
};

TEST_F(ApplicationTest, ABackendPlatformReplacesTheHeadlessOne) {
  // The service takes ownership of the new platform. The fixture's reference was bound to the
  // earlier one, so the result is read through Application.
  PlatformService::Of(test.world()).Install(std::make_unique<FakePlatform>());
  EXPECT_EQ(Application::systemLanguage(), "Russian");
}

}  // namespace
