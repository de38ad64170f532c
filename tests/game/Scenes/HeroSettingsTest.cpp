// The hero's authored numbers: the game's file is read, and a file that breaks a rule is refused by place.
#include <gtest/gtest.h>

#include <string>

#include "Scenes/HeroSettings.h"
#include "Scripts/Help/DataReader.h"

namespace {

// The valid text that the broken cases are cut from. Their search strings must match it to the
// letter, spaces included.
const std::string kGood =
    R"({"life": {"warrior": 60, "mage": 45}, "animationSeconds": {"idle": 2, "attack": 0.8, "cast": 0.9,)"
    R"( "hit": 0.4}, "strikeOffset": 0.4, "castOffset": 0.45, "dissolveSeconds": 1})";

TEST(HeroSettings, TheGamesFileIsRead) {
  const HeroSettings settings = HeroSettings::Load(HeroSettings::DefaultPath());
  EXPECT_GT(settings.warriorLife, 0);
  EXPECT_GT(settings.mageLife, 0);
  // The blow has to land before the attack animation is over.
  EXPECT_LE(settings.strikeOffset, settings.attackSeconds);
}

TEST(HeroSettings, ABrokenFileIsRefusedNamingThePlace) {
  struct Case {
    std::string from, to, place;
  };
  // In order: a life of zero, a word for a number, a strike at 2 s in an attack of 0.8 s, an
  // unknown animation, and a misspelt key. The last place, "dissolve", is found in a message about
  // the unknown key and in one about the absent "dissolveSeconds".
  const Case cases[] = {
      {R"("warrior": 60)", R"("warrior": 0)", "life.warrior"},
      {R"("mage": 45)", R"("mage": "many")", "life.mage"},
      {R"("strikeOffset": 0.4)", R"("strikeOffset": 2)", "strikeOffset"},
      {R"("hit": 0.4)", R"("hit": 0.4, "jump": 1)", "jump"},
      {R"("dissolveSeconds": 1)", R"("dissolve": 1)", "dissolve"},
  };
  for (const Case& c : cases) {
    std::string text = kGood;
    // A search string that is not in kGood makes replace throw out_of_range, so a stale case fails
    // loudly.
    text.replace(text.find(c.from), c.from.size(), c.to);
    try {
      HeroSettings::Parse(text, "hero.json");
      ADD_FAILURE() << "accepted " << c.to;
    } catch (const DataFileError& error) {
      EXPECT_NE(std::string(error.what()).find("hero.json"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << error.what();
    }
  }
  // The unedited text passes, so the refusals above come from the edits alone.
  EXPECT_EQ(HeroSettings::Parse(kGood, "hero.json").warriorLife, 60);
}

}  // namespace
