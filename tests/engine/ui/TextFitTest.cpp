/*
 * Checks how label text is measured, broken into lines, shrunk or cut to fit a box. Most tests set
 * up the one label of a LabelScene, call Resolve and compare the lines, the font size and the
 * flags for fitting and cutting. The expected numbers come from the estimating measurer, where
 * widths and heights grow in step with the font size, so they can be worked out by hand. One test
 * installs its own measurer to see which sizes are asked for and when.
 */
#include "engine/ui/TextFit.h"

#include <gtest/gtest.h>

#include <memory>

#include "UiTestScene.h"
#include "engine/ui/EstimatedTextMeasurer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasuring.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::testing;

namespace {

// With the estimate at size 20 a letter is 11 wide, a CJK character 20, a line 27.2 high.
constexpr float kLetter = 11;

// Joins the styled runs of each line into plain text, so line breaks can be compared without
// regard to colours and sizes.
std::vector<std::string> LinesOf(const ResolvedText& resolved) {
  std::vector<std::string> lines;
  for (const ResolvedLine& line : resolved.lines) lines.push_back(line.Text());
  return lines;
}

// A label of the given box on a 1920 x 1080 screen (one screen pixel per canvas unit).
struct LabelScene {
  // Has to stay declared before the label, whose initializer already builds a box in this scene.
  UiScene ui;
  Text& label = ui.Box("Label", {0, 0, 100, 100}, nullptr, false).AddComponent<Text>();

  // Changes the scene's single label and returns it. Only text, size and box are set; wrap and
  // overflow keep whatever an earlier step gave them.
  Text& Label(const std::string& text, Vector2 box, int size = 20) {
    label.text = text;
    label.fontSize = size;
    RectTransform::Of(label.gameObject())->SetSizeDelta(box);
    return label;
  }
};

struct MeasureCase {
  const char* text;
  float width;
  int lines;
};

class EstimateCase : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(EstimateCase, AdvancesByCodePointWithFullWidthCjk) {
  EstimatedTextMeasurer estimate;
  const TextMetrics metrics = estimate.Measure(GetParam().text, "", 20);
  EXPECT_FLOAT_EQ(metrics.width, GetParam().width) << GetParam().text;
  EXPECT_EQ(metrics.lineCount, GetParam().lines);
  EXPECT_FLOAT_EQ(metrics.height, 27.2f * static_cast<float>(GetParam().lines));
  EXPECT_FLOAT_EQ(metrics.lineHeight, 27.2f);
}

// "공격!" is two full-width characters and a letter: 20 + 20 + 11 = 51. "ab\ncdef" reports its
// widest line, 4 * 11 = 44. In the last case the two bytes of "Ñ" count as one letter and the
// invalid byte as another, which makes 22. Empty text still has one line.
INSTANTIATE_TEST_SUITE_P(Cases, EstimateCase,
                         ::testing::Values(MeasureCase{"", 0, 1}, MeasureCase{"Attack", 66, 1},
                                           MeasureCase{"Привет", 66, 1}, MeasureCase{"你好", 40, 1},
                                           MeasureCase{"공격!", 51, 1}, MeasureCase{"ｘ", 20, 1},
                                           MeasureCase{"ab\ncdef", 44, 2}, MeasureCase{"Ñ\xFF", 22, 1}));

TEST(TextFitTest, WrapLinesBreaksAfterSpacesBetweenCjkAndInsideLongWords) {
  EstimatedTextMeasurer estimate;
  // "Belegt alle" is 11 * 11 = 121 wide, and with " Gegner" it would be 198, past 150. The space
  // at a break belongs to neither line.
  EXPECT_EQ(estimate.WrapLines("Belegt alle Gegner mit 3 Gift", "", 20, 150),
            (std::vector<std::string>{"Belegt alle", "Gegner mit 3", "Gift"}));
  // Five full-width characters to a line; a line may break before or after any of them.
  EXPECT_EQ(estimate.WrapLines("すべての敵に毒を3付与する", "", 20, 100),
            (std::vector<std::string>{"すべての敵", "に毒を3付", "与する"}));
  // The word has 21 letters and no place to break, so it is split wherever ten letters fill the
  // width: 10, 10 and 1.
  EXPECT_EQ(estimate.WrapLines("Достопримечательность", "", 20, 10 * kLetter),
            (std::vector<std::string>{"Достоприме", "чательност", "ь"}));
  // A width of 0 turns wrapping off: only the newlines break, the empty line is kept and so are
  // the double spaces.
  EXPECT_EQ(estimate.WrapLines("one\n\ntwo  three", "", 20, 0),
            (std::vector<std::string>{"one", "", "two  three"}));
}

TEST(TextFitTest, WrappedLinesOverflowTheBottomWithoutOverflowHandling) {
  LabelScene scene;
  Text& label = scene.Label("Замораживает всех врагов на 1 ход", {150, 40});
  const ResolvedText& resolved = label.Resolve();
  EXPECT_EQ(LinesOf(resolved), (std::vector<std::string>{"Замораживает", "всех врагов", "на 1 ход"}));
  EXPECT_EQ(resolved.fontSize, 20);
  EXPECT_FALSE(resolved.fits);  // three lines of 27.2 in 40
  EXPECT_FALSE(resolved.cut);
  // The result must follow a changed setting, not only changed text.
  label.wrap = false;
  EXPECT_EQ(LinesOf(label.Resolve()), (std::vector<std::string>{"Замораживает всех врагов на 1 ход"}));
}

TEST(TextFitTest, ShrinkFindsTheLargestSizeThatFits) {
  LabelScene scene;
  Text& label = scene.Label("Einstellungen", {200, 60}, 40);
  label.overflow = TextOverflow::Shrink;
  // 13 * 0.55 * 27 = 193.05 fits, while size 28 would need 200.2.
  label.wrap = false;
  // 13 letters of 0.55 em in 200: 27 is the largest whole size.
  EXPECT_EQ(label.Resolve().fontSize, 27);
  EXPECT_TRUE(label.Resolve().fits);
  EXPECT_LE(label.Resolve().size.x, 200);
  label.text = "OK";
  EXPECT_EQ(label.Resolve().fontSize, 40);  // what fits keeps its size
}

// At 17 "Gegner mit 3 Gift" is 158.95 wide and needs a third line, and three lines are 69.36 high.
// At 16 it is 149.6 wide, so two lines of 21.76 fit the box.
TEST(TextFitTest, ShrinkWithWrapKeepsLinesAndShrinksUntilTheyFitTheHeight) {
  LabelScene scene;
  Text& label = scene.Label("Belegt alle Gegner mit 3 Gift", {150, 60});
  label.overflow = TextOverflow::Shrink;
  const ResolvedText& resolved = label.Resolve();
  EXPECT_LT(resolved.fontSize, 20);
  EXPECT_EQ(resolved.lines.size(), 2u);
  EXPECT_TRUE(resolved.fits);
  EXPECT_LE(resolved.size.y, 60);
}

TEST(TextFitTest, ShrinkStopsAtTheMinimumThenWrapsAndLeavesOutWhatPassesTheBottom) {
  LabelScene scene;
  Text& label = scene.Label("Belegt alle Gegner mit 3 Gift", {60, 30});
  label.overflow = TextOverflow::Shrink;
  label.wrap = false;
  label.minFontSize = 10;
  const ResolvedText& resolved = label.Resolve();
  EXPECT_EQ(resolved.fontSize, 10);
  EXPECT_EQ(LinesOf(resolved), (std::vector<std::string>{"Belegt", "alle"}));  // two lines of 13.6 in 30
  EXPECT_TRUE(resolved.cut);
  EXPECT_TRUE(resolved.fits);
}

TEST(TextFitTest, EllipsisCutsOneLine) {
  LabelScene scene;
  Text& label = scene.Label("Freezes every enemy for 1 turn", {150, 40});
  // Wrap is left on, yet this mode keeps to a single line. A thirteenth letter would bring the
  // width to 154.
  label.overflow = TextOverflow::Ellipsis;
  // Twelve letters and the "…" make 143.
  EXPECT_EQ(LinesOf(label.Resolve()), (std::vector<std::string>{"Freezes ever…"}));
  EXPECT_TRUE(label.Resolve().cut);
  EXPECT_LE(label.Resolve().size.x, 150);
  label.text = "Frosttrank";
  EXPECT_EQ(LinesOf(label.Resolve()), (std::vector<std::string>{"Frosttrank"}));
  EXPECT_FALSE(label.Resolve().cut);
  label.text = "Karo\nzu Pik";  // a second line does not fit a single line
  EXPECT_EQ(LinesOf(label.Resolve()), (std::vector<std::string>{"Karo…"}));
  label.text = "Gift Eis";  // a space before the cut goes
  // The box holds exactly six characters, so "Gift " with the ellipsis would just fit; the space
  // is dropped all the same.
  RectTransform::Of(label.gameObject())->SetSizeDelta({6 * kLetter, 40});
  EXPECT_EQ(LinesOf(label.Resolve()), (std::vector<std::string>{"Gift…"}));
}

TEST(TextFitTest, RunsKeepTheirStyleAcrossLineBreaksAndSizesShrinkWithTheLabel) {
  LabelScene scene;
  Text& label = scene.Label("<color=#FF0000FF>Gift Gift</color> <size=40>Eis</size>", {100, 200});
  const ResolvedText& wrapped = label.Resolve();
  ASSERT_EQ(LinesOf(wrapped), (std::vector<std::string>{"Gift Gift", "Eis"}));
  // The space between the two tags would be a run of its own; it goes with the line break, which
  // leaves just the coloured one.
  ASSERT_EQ(wrapped.lines[0].runs.size(), 1u);
  EXPECT_EQ(wrapped.lines[0].runs[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(wrapped.lines[1].runs[0].size, 40);
  EXPECT_FLOAT_EQ(wrapped.lines[1].height, 1.36f * 40);  // as tall as its largest run

  label.overflow = TextOverflow::Shrink;
  label.wrap = false;
  const ResolvedText& shrunk = label.Resolve();
  // The tagged size keeps its ratio to the label's, 40 to 20, so 11 gives 22. At 12 the line would
  // need 66 + 39.6 = 105.6.
  EXPECT_EQ(shrunk.fontSize, 11);  // "Gift Gift " at 11 and "Eis" at 22 make 96.8 of 100
  EXPECT_EQ(shrunk.lines[0].runs.back().size, 22);
  EXPECT_LE(shrunk.size.x, 100);
}

// The last two digits of the colour make the rest fully transparent, but it is measured like
// visible text. So words don't jump to another line while the text is revealed, and a tag inside a
// word doesn't open a place to break. The first line is 14 * 11 = 154 wide in 160.
TEST(TextFitTest, TheTypedInRestKeepsItsPlaceInTheLines) {
  LabelScene scene;
  Text& label = scene.Label("Пере<color=#C3B7A500>тащи кубик сюда</color>", {160, 100});
  const std::vector<std::string> lines{"Перетащи кубик", "сюда"};
  EXPECT_EQ(LinesOf(label.Resolve()), lines);
  label.text = "Перетащи кубик сюда";
  EXPECT_EQ(LinesOf(label.Resolve()), lines);
}

// A measurer that sees every size asked of it: each character 10 per 20 units of size.
class CountingMeasurer : public TextMeasurer {
 public:
  // Points to a list owned by the test, because the measurer itself is handed over with a
  // unique_ptr. The list must live as long as the measurer is in use.
  std::vector<float>* sizes;
  explicit CountingMeasurer(std::vector<float>* seen) : sizes(seen) {}
  TextMetrics Measure(std::string_view text, std::string_view, float size, bool) override {
    sizes->push_back(size);
    TextMetrics metrics;
    // Counts bytes, which equals characters only for ASCII text such as this test uses.
    metrics.width = static_cast<float>(text.size()) * size / 2;
    metrics.lineHeight = size;
    metrics.lineCount = 1;
    metrics.height = size;
    return metrics;
  }
};

// Nine characters at 10 pixels make 9 * 10 / 2 = 45, exactly the box's width on this screen, so
// the text stays on one line. With the estimate it is 9 * 5.5 = 49.5 and has to wrap, until the
// box grows to 110 units, or 55 pixels.
TEST(TextFitTest, TheLabelMeasuresWithTheWorldsMeasurerAtItsPixelSizeAndKeepsTheResult) {
  LabelScene scene;
  std::vector<float> sizes;
  TextMeasuring::Of(scene.ui.test.world()).Install(std::make_unique<CountingMeasurer>(&sizes));
  scene.ui.screen.SetSize({960, 540});                // half a pixel per canvas unit
  Text& label = scene.Label("abcd efgh", {90, 100});  // 45 pixels wide
  EXPECT_FLOAT_EQ(label.PixelScale(), 0.5f);
  EXPECT_EQ(LinesOf(label.Resolve()), (std::vector<std::string>{"abcd efgh"}));
  // Without this check the loop below would pass even if the installed measurer were never called.
  ASSERT_FALSE(sizes.empty());
  for (float size : sizes) EXPECT_EQ(size, 10);  // 20 units are drawn 10 pixels high
  sizes.clear();
  label.Resolve();
  EXPECT_TRUE(sizes.empty());  // nothing changed: nothing measured again

  // The estimate makes these 49.5 pixels: the new measurer is seen at once.
  TextMeasuring::Of(scene.ui.test.world()).Install(nullptr);
  EXPECT_EQ(LinesOf(label.Resolve()), (std::vector<std::string>{"abcd", "efgh"}));
  RectTransform::Of(label.gameObject())->SetSizeDelta({110, 100});
  EXPECT_EQ(LinesOf(label.Resolve()), (std::vector<std::string>{"abcd efgh"}));
}

// One description and one button label in each of the game's twelve languages.
struct Translation {
  // Also used as the suffix of the test's name, so it must be unique and made of letters, digits
  // or underscores.
  const char* language;
  const char* description;
  const char* button;
};

// The Chinese and Japanese descriptions contain no spaces, so they can fill several lines only by
// breaking between characters.
constexpr Translation kTranslations[] = {
    {"English", "Puts 3 poison on every enemy at the start of each of your turns", "Settings"},
    {"Russian", "Накладывает 3 яда на всех врагов в начале каждого вашего хода", "Настройки"},
    {"Chinese", "在你的每个回合开始时对所有敌人施加3层中毒", "设置"},
    {"Spanish", "Aplica 3 de veneno a todos los enemigos al comienzo de cada uno de tus turnos", "Ajustes"},
    {"Portuguese", "Aplica 3 de veneno a todos os inimigos no início de cada um dos seus turnos",
     "Configurações"},
    {"French", "Inflige 3 poison à tous les ennemis au début de chacun de vos tours", "Paramètres"},
    {"German", "Belegt zu Beginn jedes deiner Züge alle Gegner mit 3 Gift (Giftschadensverstärkung)",
     "Einstellungen"},
    {"Turkish", "Her turunun başında tüm düşmanlara 3 zehir verir", "Ayarlar"},
    {"Japanese", "あなたの各ターンの開始時に、すべての敵に毒を3付与する", "設定"},
    {"Korean", "매 턴이 시작될 때 모든 적에게 독 3을 부여합니다", "설정"},
    {"Polish", "Na początku każdej twojej tury nakłada 3 trucizny na wszystkich wrogów", "Ustawienia"},
    {"Italian", "Infligge 3 veleno a tutti i nemici all'inizio di ogni tuo turno", "Impostazioni"},
};

class TwelveLanguages : public ::testing::TestWithParam<Translation> {};

TEST_P(TwelveLanguages, FitTheirBoxes) {
  LabelScene scene;
  Text& description = scene.Label(GetParam().description, {320, 110}, 30);
  description.overflow = TextOverflow::Shrink;
  const ResolvedText& text = description.Resolve();
  EXPECT_TRUE(text.fits) << GetParam().language;
  // Checked as well as the fit, since a text that lost lines at the minimum size can still report
  // that it fits.
  EXPECT_FALSE(text.cut) << GetParam().language;
  EXPECT_GE(text.fontSize, description.minFontSize);
  for (const ResolvedLine& line : text.lines) EXPECT_LE(line.width, 320) << line.Text();
  EXPECT_LE(text.size.y, 110);

  // The same label as the description, now with new text, size and box; the references name one
  // object, so the description has to be checked before this line.
  Text& button = scene.Label(GetParam().button, {160, 50}, 36);
  button.wrap = false;
  button.overflow = TextOverflow::Shrink;
  // A single line shows that shrinking was enough and the label did not fall back to wrapping.
  // "Einstellungen", for example, comes down from 36 to 22, where it is 157.3 wide in 160.
  EXPECT_EQ(button.Resolve().lines.size(), 1u) << GetParam().language;
  EXPECT_TRUE(button.Resolve().fits) << GetParam().language;
  EXPECT_LE(button.Resolve().size.x, 160);
}

INSTANTIATE_TEST_SUITE_P(Languages, TwelveLanguages, ::testing::ValuesIn(kTranslations),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
