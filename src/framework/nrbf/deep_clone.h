#pragma once

#include "framework/nrbf/graph.h"

// It belongs to the utility library, but needs the object files' reader and writer.
namespace varnok::GameUtil {

// An independent copy of a whole object graph, by way of its stored form.
inline quib::nrbf::Graph DeepClone(const quib::nrbf::Graph& obj) {
  return quib::nrbf::Read(quib::nrbf::Write(obj));
}

}  // namespace varnok::GameUtil
