#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Turns the bracket tags of a rich text into the markup that labels lay out: <color=#rrggbb>,
// <size=30>, their closing forms, <img>sprite</img> and <br>. A tag without a handler stays as it
// was written, and so does any "<" of the text.
class TagParser {
 public:
  // Gives the markup for "[tag=argument]" or, when closing, for "[/tag]".
  using Handler =
      std::function<std::string(std::string_view tag, bool closing, std::string_view argument)>;

  // Knows [color], [size] and [img].
  TagParser();
  virtual ~TagParser() = default;

  std::string Parse(std::string_view text) const;

 protected:
  void AddTag(std::string tag, Handler handler);

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace engine
