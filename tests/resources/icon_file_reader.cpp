/*
 * Turns the bytes of an icon or cursor file into pixels, top row first. ReadIconFile loads the
 * whole file, walks its directory with one ByteReader and hands each entry to DecodeImage, which
 * starts a second reader at the entry's offset, so the place in the directory is kept. Headers and
 * palette are read in sequence; pixel rows are then indexed directly in the same bytes. A failed
 * check throws, so a caller gets a fully decoded file or none.
 */
#include "icon_file_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Reads little-endian numbers in sequence. It refers to the caller's vector without copying it, so
// the vector must outlive the reader.
class ByteReader {
 public:
  ByteReader(const std::vector<std::uint8_t>& bytes, std::size_t offset)
      : bytes_(bytes), offset_(offset) {}

  std::uint32_t U8() {
    // Wider reads are built from this one, so a number cut off by the end of the file throws too.
    if (offset_ >= bytes_.size()) throw std::runtime_error("file too short");
    return bytes_[offset_++];
  }
  std::uint32_t U16() {
    // Read in a statement of its own because C++ leaves the order of the operands of | open. Bytes
    // 28 00 give 0x28, that is 40.
    const std::uint32_t low = U8();
    return low | (U8() << 8);
  }
  std::uint32_t U32() {
    const std::uint32_t low = U16();
    return low | (U16() << 16);
  }
  std::int32_t S32() { return static_cast<std::int32_t>(U32()); }
  std::size_t offset() const { return offset_; }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t offset_;
};

void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

// Rows are padded to whole groups of 32 bits: 24 pixels of 1 bit give (24 + 31) / 32 * 4 = 4
// bytes, not 3.
std::size_t RowBytes(int width, int bitCount) {
  return static_cast<std::size_t>((width * bitCount + 31) / 32 * 4);
}

// The value of pixel x in a row of packed values of bitCount bits each.
std::uint32_t PackedValue(const std::vector<std::uint8_t>& bytes,
                          std::size_t rowStart, int x, int bitCount) {
  const auto bit = static_cast<std::size_t>(x * bitCount);
  const std::uint32_t byte = bytes.at(rowStart + bit / 8);
  // The leftmost pixel sits in the highest bits. With 4 bits, x = 4 starts at bit 16 and is
  // shifted by 4, while x = 5 starts at bit 20 and is shifted by 0.
  const auto shift = static_cast<std::uint32_t>(8 - bitCount) -
                     static_cast<std::uint32_t>(bit % 8);
  return (byte >> shift) & ((1u << bitCount) - 1);
}

// A directory entry's width or height; 0 stands for 256.
int Dimension(std::uint32_t byte) {
  return byte == 0 ? 256 : static_cast<int>(byte);
}

// One directory record. The two neutral fields keep their raw values until ReadIconFile, which
// knows the file's type, assigns them.
struct Entry {
  int width;
  int height;
  int colourCount;
  int field1;  // planes of an icon, hot spot x of a cursor
  int field2;  // bit count of an icon, hot spot y of a cursor
  std::size_t bytes;
  std::size_t offset;
};

DecodedImage DecodeImage(const std::vector<std::uint8_t>& file,
                         const Entry& entry) {
  Require(entry.offset + entry.bytes <= file.size(), "image beyond the file");
  ByteReader in(file, entry.offset);
  Require(in.U32() == 40, "not a BITMAPINFOHEADER");
  DecodedImage image;
  image.width = in.S32();
  // Counts the rows of the colour bitmap and of the mask together, so 64 for a picture 32 high.
  const std::int32_t doubledHeight = in.S32();
  Require(in.U16() == 1, "planes not 1");
  image.bitCount = static_cast<int>(in.U16());
  Require(in.U32() == 0, "compressed bitmap");
  for (int skipped = 0; skipped < 3; ++skipped) in.U32();  // size, resolution
  const std::uint32_t coloursUsed = in.U32();
  in.U32();  // important colours
  image.height = doubledHeight / 2;
  Require(doubledHeight == 2 * image.height, "height not doubled");
  // The directory's sizes lie between 1 and 256, so this also turns away negative or huge values
  // before they enter the size sums below.
  Require(image.width == entry.width && image.height == entry.height,
          "bitmap size differs from the directory");
  const int bits = image.bitCount;
  Require(bits == 1 || bits == 4 || bits == 8 || bits == 32,
          "unsupported bit count");

  std::vector<DecodedPixel> palette;
  if (bits <= 8) {
    // Zero means a full palette, 16 colours at 4 bits. A count too large for the file runs the
    // reader off the end and throws.
    const std::uint32_t count = coloursUsed != 0 ? coloursUsed : 1u << bits;
    for (std::uint32_t i = 0; i < count; ++i) {
      DecodedPixel colour;
      colour.blue = static_cast<std::uint8_t>(in.U8());
      colour.green = static_cast<std::uint8_t>(in.U8());
      colour.red = static_cast<std::uint8_t>(in.U8());
      in.U8();
      palette.push_back(colour);
    }
  }
  // The reader now stands just behind the palette, where the colour rows begin; the mask rows
  // follow them.
  const std::size_t colourStart = in.offset();
  const std::size_t colourRow = RowBytes(image.width, bits);
  const std::size_t maskStart =
      colourStart + colourRow * static_cast<std::size_t>(image.height);
  const std::size_t maskRow = RowBytes(image.width, 1);
  Require(maskStart + maskRow * static_cast<std::size_t>(image.height) <=
              entry.offset + entry.bytes,
          "bitmaps beyond the image");

  image.pixels.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // Rows are stored bottom-up.
    const auto stored = static_cast<std::size_t>(image.height - 1 - y);
    for (int x = 0; x < image.width; ++x) {
      DecodedPixel pixel;
      if (bits == 32) {
        const std::size_t at =
            colourStart + stored * colourRow + static_cast<std::size_t>(x) * 4;
        pixel.blue = file.at(at);
        pixel.green = file.at(at + 1);
        pixel.red = file.at(at + 2);
        pixel.alpha = file.at(at + 3);
      } else {
        const std::uint32_t index =
            PackedValue(file, colourStart + stored * colourRow, x, bits);
        // A palette may hold fewer colours than the bit count can address.
        Require(index < palette.size(), "colour index beyond the palette");
        pixel = palette[index];
      }
      pixel.masked = PackedValue(file, maskStart + stored * maskRow, x, 1) != 0;
      // Palettized images have no alpha of their own, so it is derived from the mask. In 32-bit
      // images both stay as stored, which lets a test compare them.
      if (bits != 32) pixel.alpha = pixel.masked ? 0 : 255;
      image.pixels[static_cast<std::size_t>(y) *
                       static_cast<std::size_t>(image.width) +
                   static_cast<std::size_t>(x)] = pixel;
    }
  }
  return image;
}

}  // namespace

DecodedFile ReadIconFile(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  Require(stream.good(), "cannot open " + path);
  const std::vector<std::uint8_t> bytes(
      (std::istreambuf_iterator<char>(stream)),
      std::istreambuf_iterator<char>());

  ByteReader in(bytes, 0);
  Require(in.U16() == 0, "reserved word not 0");
  DecodedFile file;
  file.type = static_cast<int>(in.U16());
  Require(file.type == 1 || file.type == 2, "neither icon nor cursor");
  const std::uint32_t count = in.U16();
  for (std::uint32_t i = 0; i < count; ++i) {
    Entry entry{};
    entry.width = Dimension(in.U8());
    entry.height = Dimension(in.U8());
    entry.colourCount = static_cast<int>(in.U8());
    Require(in.U8() == 0, "reserved byte not 0");
    entry.field1 = static_cast<int>(in.U16());
    entry.field2 = static_cast<int>(in.U16());
    entry.bytes = in.U32();
    entry.offset = in.U32();

    DecodedImage image = DecodeImage(bytes, entry);
    image.directoryColourCount = entry.colourCount;
    if (file.type == 1) {
      // Checked for icons only, since in a cursor the same word is the hot spot's x.
      Require(entry.field1 == 1, "icon planes not 1");
      image.directoryBitCount = entry.field2;
    } else {
      image.hotSpotX = entry.field1;
      image.hotSpotY = entry.field2;
    }
    file.images.push_back(image);
  }
  return file;
}
