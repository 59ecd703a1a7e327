#include "varnok/fields.h"

#include "engine/widgets/packages.h"

namespace varnok::AssemblyUtil {

std::string GetUIURL(std::string_view uiName) { return engine::UiPackages().UrlOfClass(uiName); }

}  // namespace varnok::AssemblyUtil
