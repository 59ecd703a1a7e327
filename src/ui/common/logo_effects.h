#pragma once

namespace UI::Preload {
class UILogo;
}

namespace quib {

// Plants the swaying grass in the logo and sets its bee flying.
void PlaceLogoEffects(const UI::Preload::UILogo& logo);

}  // namespace quib
