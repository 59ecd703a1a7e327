/*
 * Gives four kinds of widget the same call for a colour, picked by overload. A graph takes it
 * through its own setter, the others through their colour field. 0xFF0000 makes each of them red.
 */
#pragma once

#include "engine/widgets/graph.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/loader.h"
#include "framework/engine_names.h"

// Each takes an opaque colour packed as 0xRRGGBB.
namespace quib::WidgetColorExtend {

inline void SetColor(Image& image, int rgb) { image.color = Color::FromRgb(rgb); }
inline void SetColor(Label& label, int rgb) { label.color = Color::FromRgb(rgb); }
inline void SetColor(Graph& graph, int rgb) { graph.SetColor(Color::FromRgb(rgb)); }
inline void SetColor(Loader& loader, int rgb) { loader.color = Color::FromRgb(rgb); }

}  // namespace quib::WidgetColorExtend
