/*
 * Pins down, through tables of accepted and refused strings, which resource names, resource
 * folders and web links pass their checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/ResourceName.h"
#include "engine/platform/WebLink.h"

using namespace engine;

namespace {

struct NameCase {
  std::string name;
  bool plain;
};

TEST(ResourceNameTest, OnlyPlainNamesInsideTheirFolderPass) {
  // The last two rows mark the length limit: 128 characters pass and 129 do not. The nul row gives
  // its length of 5 explicitly, because a plain C string would end at the nul and leave the
  // acceptable name "nul".
  const NameCase cases[] = {
      {"cellEmpty", true},
      {"item_extraMana", true},
      {"Card-10 hearts", true},
      {"icon.v2", true},
      {"../x", false},
      {"/etc/passwd", false},
      {"a/b", false},
      {"a\\b", false},
      {"", false},
      {".", false},
      {"..", false},
      {".hidden", false},
      {"C:x", false},
      {" lead", false},
      {"trail ", false},
      {"line\nbreak", false},
      {std::string("nul\0x", 5), false},
      {"caf\xc3\xa9", false},
      {std::string(128, 'a'), true},
      {std::string(129, 'a'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.name + "'");
    EXPECT_EQ(IsPlainResourceName(c.name), c.plain);
  }
}

// Each piece between slashes must be a plain name. A leading, trailing or doubled slash leaves an
// empty piece, which fails just as ".." does.
TEST(ResourceNameTest, FoldersArePlainNamesJoinedBySlashes) {
  EXPECT_TRUE(IsPlainResourceFolder("Items"));
  EXPECT_TRUE(IsPlainResourceFolder("Sprites/Cards"));
  EXPECT_FALSE(IsPlainResourceFolder(""));
  EXPECT_FALSE(IsPlainResourceFolder("/Items"));
  EXPECT_FALSE(IsPlainResourceFolder("Items/"));
  EXPECT_FALSE(IsPlainResourceFolder("Items//Cards"));
  EXPECT_FALSE(IsPlainResourceFolder("Items/../.."));
}

TEST(WebLinkTest, OnlyHttpLinksReachTheBrowser) {
  const std::pair<const char*, bool> cases[] = {
      {"https://store.example.com/app/halvane", true},
      {"http://example.com", true},
      {"HTTPS://example.com", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.com", false},
      {"https://exa mple.com", false},
      {"https://example.com\n--flag", false},
      {"", false},
  };
  for (const auto& [url, web] : cases) {
    SCOPED_TRACE(url);
    EXPECT_EQ(IsWebLink(url), web);
  }
}

}  // namespace
