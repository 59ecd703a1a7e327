/*
 * Keeps the life record of a Tracked object current, so that watchers outliving it can still read
 * its stage.
 */
#include "engine/core/ref.h"

#include <string>

namespace engine {

MissingObject::MissingObject(std::string_view what)
    : std::runtime_error("missing object: " + std::string(what)) {}

// The record's initial count of one stands for life_ itself.
Tracked::Tracked() { life_.record_ = new LifeWatch::Record; }

Tracked::~Tracked() { life_.record_->stage = LifeWatch::Stage::Freed; }

void Tracked::MarkDestroyed() { life_.record_->stage = LifeWatch::Stage::Destroyed; }

}  // namespace engine
