#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a game tells the engine about itself, from the resource `kFile`: Singleton<Settings>().
struct Settings {
  static constexpr std::string_view kFile = "engine.json";
  static constexpr std::string_view kEngineVersion = "1.0";

  Settings();

  std::string productName;
  std::string version;
  std::string companyName;
  std::string identifier;                             // of the application's package
  std::vector<std::string> sortingLayers{"Default"};  // back to front
  std::vector<std::string> fonts;                     // files, in order of preference
};

}  // namespace engine
