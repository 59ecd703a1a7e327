/*
 * Builds the error for failed payload reads and checks the index of an argument before it is read.
 */
#include "framework/messages/payload.h"

namespace quib {

PayloadError::PayloadError(std::string_view wanted)
    : std::runtime_error("the value that was passed is no " + std::string(wanted)) {}

const Payload& Arguments::At(std::size_t index) const {
  // Asking for index 2 of two arguments gives "the value that was passed is no list with an
  // argument 2".
  if (index >= values_.size()) throw PayloadError("list with an argument " + std::to_string(index));
  return values_[index];
}

}  // namespace quib
