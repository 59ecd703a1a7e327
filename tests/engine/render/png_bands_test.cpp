/*
 * Reads PNG files band by band and checks the joined rows against the same file read whole by
 * SDL_image. Written makes small files in several pixel formats from the bytes of Ramp, and
 * InBands gathers what the reader's two callbacks deliver. The second test covers files that are
 * missing, are no PNG or end too early, where the result and whether a size was announced are what
 * count.
 */
#include "engine/render/sdl/png_bands.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/render/sdl/handles.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

// The width stays 0 until the reader announces a size, which the second test uses to tell whether
// reading had begun.
struct Read {
  BandsRead result{};
  int width = 0;
  int height = 0;
  std::vector<Uint32> pixels;
  std::vector<int> tops;
};

Read InBands(const std::string& file, int bandRows) {
  Read read;
  read.result = ReadPngBands(
      file, bandRows,
      [&](int width, int height) {
        read.width = width;
        read.height = height;
      },
      [&](SDL_Surface& band, int top) {
        read.tops.push_back(top);
        for (int y = 0; y < band.h; ++y) {
          // Copied row by row, since a surface's rows may be padded. The rows are joined in the
          // order they arrive, so bands out of order would not match the whole picture.
          read.pixels.insert(read.pixels.end(), PixelRow(band, y), PixelRow(band, y) + band.w);
        }
      });
  return read;
}

// The picture as SDL's own reader has it.
std::vector<Uint32> Whole(const std::string& file) {
  const SdlPtr<SDL_Surface> read = Own(IMG_Load(file.c_str()), file);
  // Brings palette, grey and colour files to one 32-bit layout, so that pixels compare as plain
  // numbers.
  const SdlPtr<SDL_Surface> picture =
      Own(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0), file);
  std::vector<Uint32> pixels;
  for (int y = 0; y < picture->h; ++y) {
    pixels.insert(pixels.end(), PixelRow(*picture, y), PixelRow(*picture, y) + picture->w);
  }
  return pixels;
}

// The picture is 3 by 5, so `data` must hold 15 pixels of the format. `colours` is for palette
// formats only, four bytes an entry: 12 bytes make 3 entries.
std::string Written(const std::string& name, png_uint_32 format, const std::vector<png_byte>& data,
                    const std::vector<png_byte>& colours = {}) {
  const std::string file = testing::TempDir() + name + ".png";
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 3;
  image.height = 5;
  image.format = format;
  image.colormap_entries = static_cast<png_uint_32>(colours.size() / 4);
  // A row stride of 0 tells libpng that the rows follow each other without gaps; it returns 0 on
  // failure.
  EXPECT_NE(png_image_write_to_file(&image, file.c_str(), 0, data.data(), 0,
                                    colours.empty() ? nullptr : colours.data()),
            0);
  return file;
}

std::vector<png_byte> Ramp(int channels, int limit = 256) {
  std::vector<png_byte> data(static_cast<size_t>(3 * 5 * channels));
  // The limit keeps palette indexes within the palette: with 3 the bytes begin 2, 0, 1. With 256
  // they begin 11, 48, 85.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<png_byte>((i * 37 + 11) % limit);
  return data;
}

TEST(PngBands, ReadsEveryKindOfPictureAsSdlDoesWhateverTheBands) {
  const TestEngine engine;
  const std::string page = RequireAsset<Sprite>("test/blocks/halves")->page + "@2.png";
  const std::vector<png_byte> colours = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0};
  const std::string files[] = {
      page,
      Written("rgba", PNG_FORMAT_RGBA, Ramp(4)),
      Written("rgb", PNG_FORMAT_RGB, Ramp(3)),
      Written("grey", PNG_FORMAT_GRAY, Ramp(1)),
      Written("grey_alpha", PNG_FORMAT_GA, Ramp(2)),
      Written("palette", PNG_FORMAT_RGBA_COLORMAP, Ramp(1, 3), colours),
  };
  for (const std::string& file : files) {
    const std::vector<Uint32> whole = Whole(file);
    for (const int bandRows : {2, 1000}) {
      const Read read = InBands(file, bandRows);
      ASSERT_EQ(read.result, BandsRead::Whole) << file;
      EXPECT_EQ(read.pixels, whole) << file << " in bands of " << bandRows;
      // Rounded up for a last band that is not full: 5 rows in bands of 2 come as 2, 2 and 1,
      // which is 3 bands, and in bands of 1000 as one.
      EXPECT_EQ(read.tops.size(), (read.height + bandRows - 1) / bandRows) << file;
      EXPECT_EQ(static_cast<size_t>(read.width * read.height), whole.size()) << file;
    }
  }
}

TEST(PngBands, LeavesWhatIsNoPngToAnotherReaderAndReportsOneCutShort) {
  const TestEngine engine;
  const std::string page = RequireAsset<Sprite>("test/blocks/halves")->page + "@2.png";
  const auto size = std::filesystem::file_size(page);
  std::vector<char> bytes(size);
  std::ifstream(page, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
  const auto write = [](const std::string& name, const char* data, size_t length) {
    const std::string file = testing::TempDir() + name;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its name is returned.
    std::ofstream(file, std::ios::binary).write(data, static_cast<std::streamsize>(length));
    return file;
  };
  const struct {
    std::string file;
    BandsRead result;
    bool begun;
  } cases[] = {
      {testing::TempDir() + "missing.png", BandsRead::NotThisWay, false},
      {write("text.png", "not a picture", 13), BandsRead::NotThisWay, false},
      {write("cut.png", bytes.data(), size * 2 / 3), BandsRead::Broken, true},
  };
  for (const auto& [file, result, begun] : cases) {
    const Read read = InBands(file, 4);
    EXPECT_EQ(read.result, result) << file;
    EXPECT_EQ(read.width > 0, begun) << file;
  }
}

}  // namespace
}  // namespace engine
