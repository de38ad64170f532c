/*
 * Checks the values SaveStoreConfiguration::Default fills in and what Problem reports about them.
 * Default also looks at an environment variable for the secret, so each test first fixes that
 * variable through a SecretVariable, which puts the old state back when it goes out of scope. An
 * empty text from Problem means that the configuration can be used.
 */
#include "engine/store/SaveStoreConfiguration.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace {

using engine::SaveStoreConfiguration;

// Sets the secret variable for one test and restores what was there before.
class SecretVariable {
 public:
  // A null value removes the variable for the test, while "" sets it to empty text; the cases
  // below rely on the difference.
  explicit SecretVariable(const char* value) {
    const char* previous = std::getenv(kName);
    // Copied into a string before the variable changes, since setenv and unsetenv may invalidate
    // the pointer getenv returned.
    if (previous != nullptr) previous_ = previous;
    if (value != nullptr) {
      ::setenv(kName, value, 1);
    } else {
      ::unsetenv(kName);
    }
  }
  ~SecretVariable() {
    if (previous_) {
      ::setenv(kName, previous_->c_str(), 1);
    } else {
      ::unsetenv(kName);
    }
  }

 private:
  static constexpr const char* kName = "HALVANE_SAVE_SECRET";
  // Holds no value when the variable did not exist, so the destructor can remove it instead of
  // leaving it set to empty text.
  std::optional<std::string> previous_;
};

TEST(SaveStoreConfiguration, DefaultIsTheGamesOwnSetUp) {
  SecretVariable unset(nullptr);
  const auto configuration = SaveStoreConfiguration::Default("/data/folder");
  EXPECT_EQ(configuration.fileName, "Halvane.txt");
  EXPECT_EQ(configuration.secret, "QuietHaven");
  EXPECT_EQ(configuration.secret.size(), 10u);
  EXPECT_TRUE(configuration.autoSave);
  EXPECT_TRUE(configuration.scramble);
  EXPECT_EQ(configuration.folder, "/data/folder");
  EXPECT_FALSE(configuration.onLoadError);
  EXPECT_TRUE(configuration.syncToDisk);
  EXPECT_EQ(configuration.Problem(), "");
}

TEST(SaveStoreConfiguration, TheEnvironmentCanReplaceTheSecretWithUsableText) {
  engine::Log::SetEcho(false);
  struct Case {
    const char* value;
    std::string secret;
    bool logged;
  };
  // Empty text and text with bytes above 0x7F are both passed over: the built-in secret stays and
  // a log line names the variable.
  const std::vector<Case> cases = {
      {"Another7bit", "Another7bit", false},
      {"", "QuietHaven", true},
      {"Caf\xC3\xA9", "QuietHaven", true},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.value);
    SecretVariable variable(testCase.value);
    // Without this, the line logged for one case would still be there when the next is checked.
    engine::Log::Clear();
    EXPECT_EQ(SaveStoreConfiguration::Default("/data").secret, testCase.secret);
    EXPECT_EQ(engine::Log::Contains("HALVANE_SAVE_SECRET"), testCase.logged);
  }
}

TEST(SaveStoreConfiguration, ProblemsThatKeepTheStoreFromStarting) {
  SecretVariable unset(nullptr);
  auto configuration = SaveStoreConfiguration::Default("/data");
  configuration.fileName = "";
  EXPECT_NE(configuration.Problem(), "");
  configuration.fileName = "sub/Halvane.txt";
  EXPECT_NE(configuration.Problem(), "");
  // The name is made good again so that the next problem can only come from the secret.
  configuration.fileName = "Halvane.txt";
  configuration.secret = "\xC3\xA9";
  EXPECT_NE(configuration.Problem(), "");
  // The same secret is no problem once scrambling is off, because it is then not used.
  configuration.scramble = false;
  EXPECT_EQ(configuration.Problem(), "");
}

}  // namespace
