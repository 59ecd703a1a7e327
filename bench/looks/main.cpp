// Compares two folders of screenshots of the same name: prints, for each, the pixels whose colour
// differs by more than a tolerance in a channel from that pixel and its eight neighbours in the
// other, so that an edge sampled a pixel further on does not count, and the largest difference at
// the pixel itself; exits 1 when a shot has more such pixels than allowed, or is missing.
//   quib-looks FOLDER OTHER_FOLDER [TOLERANCE [ALLOWED_SHARE]]
#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Shot {
  unsigned width = 0;
  unsigned height = 0;
  std::vector<png_byte> rgba;
};

std::optional<Shot> Read(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Shot shot{image.width, image.height, std::vector<png_byte>(PNG_IMAGE_SIZE(image))};
  if (png_image_finish_read(&image, nullptr, shot.rgba.data(), 0, nullptr) == 0) {
    return std::nullopt;
  }
  return shot;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    fmt::print(stderr, "usage: quib-looks FOLDER OTHER_FOLDER [TOLERANCE [ALLOWED_SHARE]]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path other = argv[2];
  const int tolerance = argc > 3 ? std::atoi(argv[3]) : 8;
  const double allowed = argc > 4 ? std::atof(argv[4]) : 0.0025;
  std::vector<std::filesystem::path> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".png") names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  int failed = 0;
  double worstShare = 0;
  for (const auto& name : names) {
    const auto one = Read(folder / name);
    const auto two = Read(other / name);
    if (!one || !two || one->width != two->width || one->height != two->height) {
      fmt::print("{}: missing or of another size\n", name.string());
      ++failed;
      continue;
    }
    const auto difference = [&](size_t pixel, size_t otherPixel) {
      int most = 0;
      for (size_t channel = 0; channel < 3; ++channel) {
        most = std::max(
            most, std::abs(one->rgba[4 * pixel + channel] - two->rgba[4 * otherPixel + channel]));
      }
      return most;
    };
    size_t unlike = 0;
    int largest = 0;
    for (unsigned y = 0; y < one->height; ++y) {
      for (unsigned x = 0; x < one->width; ++x) {
        const size_t pixel = size_t{y} * one->width + x;
        const int here = difference(pixel, pixel);
        largest = std::max(largest, here);
        bool near = here <= tolerance;
        for (unsigned ny = y > 0 ? y - 1 : 0; !near && ny <= std::min(y + 1, one->height - 1);
             ++ny) {
          for (unsigned nx = x > 0 ? x - 1 : 0; !near && nx <= std::min(x + 1, one->width - 1);
               ++nx) {
            near = difference(pixel, size_t{ny} * one->width + nx) <= tolerance;
          }
        }
        if (!near) ++unlike;
      }
    }
    const double share = static_cast<double>(unlike) / (static_cast<double>(one->rgba.size()) / 4);
    worstShare = std::max(worstShare, share);
    const bool passes = share <= allowed;
    if (!passes) ++failed;
    fmt::print("{}: {} pixels off by more than {} ({:.4f}%), largest difference {}{}\n",
               name.string(), unlike, tolerance, 100 * share, largest, passes ? "" : "  TOO MANY");
  }
  fmt::print("{} shots, {} unlike, the worst with {:.4f}% of its pixels off\n", names.size(),
             failed, 100 * worstShare);
  return failed == 0 && !names.empty() ? 0 : 1;
}
