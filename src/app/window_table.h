#pragma once

namespace quib::WinTool {

// Binds every package's skin classes and registers every window. Only the first call does anything.
void RegisterWindows();

}  // namespace quib::WinTool
