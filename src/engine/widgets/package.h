#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace engine {

// A compiled package, as the asset "<path>.xml".
struct Package {
  static std::shared_ptr<const Package> Load(const std::string& path);

  pugi::xml_document document;
  std::string name;
  std::string id;
  std::vector<std::string> needs;
  // The root element of each component, and the sprite of each picture, by name.
  std::map<std::string, pugi::xml_node, std::less<>> components;
  std::map<std::string, std::string, std::less<>> pictures;
  std::map<std::string, std::string, std::less<>> namesById;
};

}  // namespace engine
