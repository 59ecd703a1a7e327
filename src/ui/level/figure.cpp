/*
 * Builds a skeleton figure when the widget is placed and hosts it in the holder. The widget's data
 * must be a string by then, or the cast throws.
 */
#include "ui/level/figure.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "framework/particles/ui_particle.h"

namespace UI::Game {

void UIFigure::OnPlaced() {
  UIFigureBase::OnPlaced();
  const auto pose = std::any_cast<std::string>(data);
  // Only the first blank divides the text: "cat sit down" gives the rig "cat" and the animation
  // "sit down". Without a blank, both are the whole text, since npos + 1 is 0.
  const std::size_t blank = pose.find(' ');
  engine::Object& actor = engine::Object::Create("Figure");
  auto& skeleton = actor.Add<engine::Skeleton>();
  engine::SetField(skeleton, "rig", engine::Value(pose.substr(0, blank)));
  if (!skeleton.Play(pose.substr(blank + 1), true, false)) throw engine::MissingObject(pose);
  holder->Host(actor, quib::UIParticle::kUsualScale);
}

}  // namespace UI::Game
