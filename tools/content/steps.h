#pragma once

#include <string>
#include <vector>

#include "tools/content/build.h"

namespace content {

// Runs every step and returns the failures, each as "file:line: reason". `otherResources` are
// compiled folders that this content may refer to. No engine may be running.
std::vector<std::string> Compile(const std::string& sourceFolder, const std::string& outputFolder,
                                 std::vector<std::string> otherResources = {});

// The steps, in the order they run.

// files/: taken over as they are.
void CopyFiles(Build& build);

// art/: SVG to atlases.
void CompileArt(Build& build);

// anim/: skeletons, clips and animators.
void CompileAnimations(Build& build);

// objects/: templates.
void CompileObjects(Build& build);

// levels/: maps.
void CompileMaps(Build& build);

// config/ and lang/: the tables and the texts.
void CompileConfig(Build& build);
void CompileLanguages(Build& build);

// audio/music/: tunes in ABC to looping music.
void CompileMusic(Build& build);
// audio/effects/: a parameter file an effect, rendered to a WAV clip.
void CompileEffects(Build& build);

// ui/: widget packages.
void CompileUi(Build& build);

}  // namespace content
