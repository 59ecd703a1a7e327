// The object-graph reader alone, and the writer on whatever it accepts.
#include "data/progress/user_records.h"
#include "framework/nrbf/graph.h"
#include "tests/fuzz/support/fuzz_support.h"

// Reads the input as an object graph, writes it, reads that back and expects the second writing to
// match the first, not the input. An accepted graph must also convert to a player record or fail
// with FormatError, the only exception let through.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const quib::nrbf::Graph graph = quib::nrbf::Read(quib::fuzz::Bytes(data, size));
    const std::string written = quib::nrbf::Write(graph);
    if (quib::nrbf::Write(quib::nrbf::Read(written)) != written) {
      quib::fuzz::Broken("a written graph reads back as itself");
    }
    quib::UserPlayerInfo::FromGraph(graph);
  } catch (const quib::nrbf::FormatError&) {
  }
  return 0;
}
