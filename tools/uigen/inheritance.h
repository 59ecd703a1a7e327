#pragma once

#include "tools/uigen/element.h"

namespace uigen {

// The component that `heir` describes by its differences from `base`.
Element Inherit(const Element& base, const Element& heir);

}  // namespace uigen
