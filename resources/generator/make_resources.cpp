// Draws the program's icon, drag cursor and crosshair picture and writes them,
// in the formats the resource compiler reads, into the directory given.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "icon_format.h"
#include "main_icon.h"
#include "reticle.h"

namespace {

void WriteFile(const std::filesystem::path& path,
               const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Opening and writing report nothing themselves; the flush pushes buffered bytes out, so that an
  // earlier or late failure, such as a full disk, throws here.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

// Returns 2 for a wrong call and 1 for a failure. The files are written one after another, so
// those finished before a failure stay behind.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_resources OUTPUT_DIRECTORY\n";
    return 2;
  }
  try {
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);
    WriteFile(directory / "mainicon.ico", EncodeIcon(MainIconImages()));
    // Black, white and red fit easily into the 16 colours of a 4-bit image.
    WriteFile(directory / "dragcursor.cur",
              EncodeCursor({DragCursorPicture(), 4}, kDragCursorHotSpot));
    WriteFile(directory / "crosshair.ico",
              EncodeIcon({{CrosshairPicture(), 4}}));
  } catch (const std::exception& error) {
    std::cerr << "make_resources: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
