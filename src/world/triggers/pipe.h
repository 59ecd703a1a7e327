#pragma once

#include <string>

#include "level/objects/custom_object.h"

namespace quib {

// A description of a pipe's two ends.
struct TransferData {
  // NONE for an empty text.
  CONTRACT_DIR GetInDir() const;
  CONTRACT_DIR GetOutDir() const;
  const std::string& GetTargetMap() const { return targetMap; }
  const std::string& GetTargetObjName() const { return targetObjName; }

  std::string inDir;
  std::string outDir;
  std::string targetMap;
  std::string targetObjName;
};

// The mouth of a one-way pipe, in a tree like this:
//
//   pair (a MapItemPortal, maybe)
//     In
//       mouth (this)
//         point
//     Out
//       point
class TriggerPipe final : public CustomPhysics2DObject {
 public:
  static constexpr char KEY_PIPE_IN[] = "In";
  static constexpr char KEY_PIPE_OUT[] = "Out";

  void OnCreate() override;

  TransferData transferData;

 private:
  void Init() override;
  void HandleTriggerEnter(Collider& other) override;
  Object& Pair() const;

  Ref<Object> pipeInPoint_;
  Ref<Object> pipeOutPoint_;
};

}  // namespace quib
