#pragma once

#include <string>
#include <vector>

namespace preview {

class ContactSheet;

struct Staging {
  // How many moments of each subject are shown.
  int frames = 1;
  // The time that they span; 0 for one pass of a skeleton's animation, or else half a second.
  float seconds = 0;
  // Keep the game's own components, which mostly expect a running level.
  bool live = false;
};

// A subject is the path of a template, rig or sprite, and perhaps ":" and the name of an animation,
// clip or animator state; ":*" stands for every animation of a rig. Throws for an unknown one.
void AddSubjects(ContactSheet& sheet, const std::vector<std::string>& subjects,
                 const Staging& staging);

// The map of a level with all its parts, cut into strips of that many world units.
void AddMap(ContactSheet& sheet, int levelId, float stripWidth, const Staging& staging);

}  // namespace preview
