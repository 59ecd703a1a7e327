#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/host/display.h"

namespace engine {

// Makes the current engine a desktop application: a window, the real device, and links that open.
class Desktop : public Tracked {
 public:
  // Throws when no window can be opened.
  Desktop();

  // Runs frames in real time until the game or the player quits.
  void Run();

 private:
  void HandToLinkOpener(const std::string& link);
  void LookAround();

  Display display_{DisplayKind::Window};
  std::vector<int> linkOpeners_;  // process ids
  double lookedAroundAt_ = 0;
};

}  // namespace engine
