#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/engine_names.h"

namespace quib {

NAMED_ENUM(SpecialBackgroundType, none, windmill, hell, lava1, lava);

// One kind of piece.
struct rectData {
  static void Describe(Fields<rectData>& fields);

  Asset<Sprite> sprite;
  int sortingOrder = 0;
  DrawMode type = DrawMode::Simple;
  // The size in world units when tiled.
  Vec2 scale{1, 1};
  std::string sortingLayer = "Background";
  SpecialBackgroundType specialType = SpecialBackgroundType::none;
  // A windmill's sails.
  std::vector<Asset<Sprite>> subSprites;
};

struct BackgroundData {
  static void Describe(Fields<BackgroundData>& fields);

  std::vector<rectData> data;
  Material mat_hell;
  Material mat_lava1;
  Material mat_lava;
};

// One piece of a layout; `id` counts in the catalogue.
struct rectInfo {
  static void Describe(Fields<rectInfo>& fields);

  Vec2 position;
  int id = 0;
};

using rectInfoArray = std::vector<rectInfo>;

struct BackgroundInfo {
  static void Describe(Fields<BackgroundInfo>& fields);

  std::vector<rectInfoArray> infos;
};

// Still scenery at the hero's height, built from one of several layouts.
class Background final : public Component {
 public:
  static void Describe(Fields<Background>& fields);

  void OnCreate() override;
  void CheckContent() const override;

  BackgroundData data;
  BackgroundInfo info;

 private:
  void AddPiece(const rectInfo& piece) const;
};

}  // namespace quib
