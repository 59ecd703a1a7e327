/*
 * Turns markup into runs of one look each, and runs into lines that fit a width. ParseMarkup keeps
 * stacks of sizes and colours for nested tags. Wrap measures every letter, lets LineEnd find where
 * each line stops, and has MakeLine gather the letters into pieces again. Shrink repeats Wrap with
 * smaller sizes until the block fits its box.
 */
#include "engine/widgets/text_layout.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/render/canvas.h"
#include "engine/render/fonts.h"
#include "engine/render/utf8.h"
#include "engine/resources/resources.h"
#include "engine/widgets/packages.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestFont = 8;

// Points into the runs being wrapped, which must not change or move meanwhile. The finished pieces
// hold copies.
struct Letter {
  char32_t code = 0;
  const TextRun* run = nullptr;
  float width = 0;
};
using Letters = std::vector<Letter>;

// Kana, Han and their punctuation, which are written without blanks.
bool IsIdeograph(char32_t code) {
  return (code >= 0x3000 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // The blank is in the list too, so blanks stay at the end of the line before and never open one.
  constexpr std::u32string_view kNeverFirst = U" 、。」』）！？ー・ッャュョっゃゅょ,.!?:;";
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  return before == U' ' || before == U'-' || IsIdeograph(before) || IsIdeograph(after);
}

Letters Measure(const std::vector<TextRun>& runs) {
  Letters letters;
  for (const TextRun& run : runs) {
    if (run.picture) {
      const Vec2 size = run.picture->size;
      // A picture counts as one letter, a line's spacing high and in its own proportions: 100 by
      // 50 at size 20 is 24 high and 48 wide.
      letters.push_back({U'\ufffc', &run, run.size * kLineSpacing * size.x / size.y});
    }
    for (const char32_t code : DecodeUtf8(run.text)) {
      const float width = code == U'\n' ? 0 : Singleton<Fonts>().Advance(code, {.size = run.size});
      letters.push_back({code, &run, width});
    }
  }
  return letters;
}

// The index of the first letter that the line starting at `first` has no room for.
std::size_t LineEnd(const Letters& letters, std::size_t first, float width, bool& cutAWord) {
  std::size_t lastBreak = first;
  float used = 0;
  for (std::size_t i = first; i < letters.size(); ++i) {
    // The newline belongs to the line it ends, so an empty line still holds one letter.
    if (letters[i].code == U'\n') return i + 1;
    if (i > first && MayBreakBetween(letters[i - 1].code, letters[i].code)) lastBreak = i;
    used += letters[i].width;
    // Blanks may hang over the edge, since MakeLine drops them. The first letter is taken whatever
    // its width, or Wrap would never get past it.
    if (used <= width || letters[i].code == U' ' || i == first) continue;
    // With letters 10 wide and a width of 45, "ab cdef" overflows at "d" and goes back to the
    // break before "c". Only without such a break is the word cut.
    if (lastBreak > first) return lastBreak;
    cutAWord = true;
    return i;
  }
  return letters.size();
}

TextBlock::Line MakeLine(std::span<const Letter> letters) {
  // Needs at least one letter. The size is read before blanks and newlines are dropped, so an
  // empty line keeps its height.
  TextBlock::Line line{.pieces = {}, .fontSize = letters.front().run->size};
  while (!letters.empty() && (letters.back().code == U' ' || letters.back().code == U'\n')) {
    letters = letters.first(letters.size() - 1);
  }
  const TextRun* current = nullptr;
  for (const Letter& letter : letters) {
    // A change of run starts a new piece at the width reached so far.
    if (std::exchange(current, letter.run) != letter.run) {
      line.pieces.push_back({{"", current->size, current->color, current->picture}, line.width});
    }
    line.pieces.back().run.text += EncodeUtf8({&letter.code, 1});
    line.pieces.back().width += letter.width;
    line.width += letter.width;
    line.fontSize = std::max(line.fontSize, current->size);
  }
  return line;
}

template <class T>
void OpenOrClose(std::vector<T>& stack, bool closing, const std::optional<T>& value) {
  if (!closing) {
    // A value that is missing repeats the top, so that the closing tag still has an entry of its
    // own to remove. The bottom entry is the default and stays, whatever stray closing tags come.
    stack.push_back(value.value_or(stack.back()));
  } else if (stack.size() > 1) {
    stack.pop_back();
  }
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view markup, float size) {
  std::vector<TextRun> runs;
  std::vector<float> sizes{size};
  std::vector<std::optional<Color>> colors{std::nullopt};
  bool inPicture = false;
  const auto add = [&](std::string_view text) {
    TextRun& run = runs.emplace_back(TextRun{"", sizes.back(), colors.back()});
    if (inPicture) run.picture = LoadAsset<Sprite>(UiPackages().SpriteAt(text));
    // When no picture is loaded, the text itself is kept and shows in its place.
    if (!run.picture) run.text = text;
  };

  while (!markup.empty()) {
    const std::size_t open = markup.find('<');
    const std::size_t close = markup.find('>', open);
    // When no complete tag is left, all the rest is text, an unclosed "<" included.
    add(markup.substr(0, close == std::string_view::npos ? close : open));
    if (close == std::string_view::npos) break;
    const bool closing = markup[open + 1] == '/';
    const std::size_t start = open + (closing ? 2 : 1);
    const std::vector<std::string_view> tag = Split(markup.substr(start, close - start), '=');
    markup.remove_prefix(close + 1);

    if (tag.front() == "br") add("\n");
    if (tag.front() == "lt") add("<");
    if (tag.front() == "img") inPicture = !closing;
    if (tag.front() == "size") OpenOrClose(sizes, closing, ParseFloat(tag.back()));
    // Of a list of colours the first is used.
    if (tag.front() == "color") {
      OpenOrClose<std::optional<Color>>(colors, closing,
                                        ParseColor(Split(tag.back(), ',').front()));
    }
  }
  return runs;
}

TextBlock TextBlock::Wrap(const std::vector<TextRun>& runs, float width) {
  const Letters letters = Measure(runs);
  TextBlock block;
  for (std::size_t first = 0; first < letters.size();) {
    const std::size_t end = LineEnd(letters, first, width, block.cutAWord);
    Line& line = block.lines.emplace_back(MakeLine(std::span(letters).subspan(first, end - first)));
    // Lines stack by their own largest size: sizes 20 and 30 put the tops at 0 and 24, and the
    // block is 60 high.
    line.top = block.size.y;
    block.size = {std::max(block.size.x, line.width), line.top + line.fontSize * kLineSpacing};
    first = end;
  }
  return block;
}

TextBlock TextBlock::Shrink(std::vector<TextRun> runs, Vec2 box) {
  while (true) {
    TextBlock block = Wrap(runs, box.x);
    // One line needs room for its letters only, not for its spacing.
    const float height = block.lines.size() == 1 ? block.lines.front().fontSize : block.size.y;
    // The width is checked as well because a single letter or picture may be wider than the box
    // without any word being cut.
    if (!block.cutAWord && height <= box.y && block.size.x <= box.x) return block;

    bool shrank = false;
    for (TextRun& run : runs) {
      // Small runs stop here while larger ones go on shrinking, so their proportions can change.
      if (run.size <= kSmallestFont) continue;
      // Whole sizes keep the number of glyph pictures small.
      run.size = std::floor(run.size * kShrinkStep);
      shrank = true;
    }
    if (!shrank) return block;
  }
}

}  // namespace engine
