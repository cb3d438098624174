/*
 * Turns square pictures into the bytes of an icon or cursor file, held in memory. EncodeIcon and
 * EncodeCursor wrap their images as directory items and hand them to EncodeFile, which encodes the
 * images first because each directory entry needs the length and offset of its image. EncodeImage
 * writes header, palette if there is one, colour rows and mask rows in that fixed order. A depth,
 * pixel or colour count that the format cannot take throws std::invalid_argument, so no partial
 * result is returned.
 */
#include "icon_format.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr std::uint16_t kIconType = 1;
constexpr std::uint16_t kCursorType = 2;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;

// Appends integers low byte first, whatever the machine's own order: U16(0x1234) gives 0x34, then
// 0x12. Bits above the written width are dropped without an error.
class ByteWriter {
 public:
  void U8(std::uint32_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
  }
  void U16(std::uint32_t value) {
    U8(value);
    U8(value >> 8);
  }
  void U32(std::uint32_t value) {
    U16(value & 0xFFFF);
    U16(value >> 16);
  }
  void Append(const std::vector<std::uint8_t>& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
  }
  // Moves the bytes out, so it should be the last call on a writer.
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Only alpha 0 counts as masked. A nearly clear pixel with alpha 1 keeps its colour and gets mask
// bit 0.
bool IsMasked(const Rgba& pixel) { return pixel.alpha == 0; }

// Rows of both bitmaps are padded to whole 32-bit words.
std::uint32_t RowBytes(int width, int bitsPerPixel) {
  // The division rounds up to whole words: 48 pixels at 1 bit give (48 + 31) / 32 = 2 words, so 8
  // bytes although 6 would hold the bits.
  return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

// Writes one bitmap row of values of up to 8 bits, most significant bit
// first, padded to the row's length.
class PackedRow {
 public:
  PackedRow(ByteWriter& out, int bitsPerValue, std::uint32_t rowBytes)
      : out_(out), bitsPerValue_(bitsPerValue), rowBytes_(rowBytes) {}
  void Put(std::uint32_t value) {
    // The value is not masked, so it must fit its width or it spills into its neighbours. A byte
    // goes out at exactly 8 bits, so the width has to divide 8, as 1, 4 and 8 do.
    current_ = (current_ << bitsPerValue_) | value;
    used_ += bitsPerValue_;
    if (used_ == 8) Flush(current_);
  }
  void End() {
    // Left-aligns a part-filled byte: the three 1-bit values 1, 0, 1 become 10100000. Zero bytes
    // then fill the row.
    if (used_ > 0) Flush(current_ << (8 - used_));
    while (written_ < rowBytes_) Flush(0);
  }

 private:
  void Flush(std::uint32_t byte) {
    out_.U8(byte);
    ++written_;
    current_ = 0;
    used_ = 0;
  }

  ByteWriter& out_;
  int bitsPerValue_;
  std::uint32_t rowBytes_;
  std::uint32_t written_ = 0;
  std::uint32_t current_ = 0;
  int used_ = 0;
};

// Masked pixels take index 0, black, so that the AND/XOR pair leaves the
// screen untouched instead of inverting it.
class Palette {
 public:
  // Black occupies entry 0 from the start, so 4 bits leave room for 15 further colours. Opaque
  // black shares that entry with masked pixels; the mask bitmap tells them apart.
  explicit Palette(int bitsPerPixel)
      : capacity_(std::size_t{1} << bitsPerPixel), colours_{Opaque(0, 0, 0)} {}

  std::uint32_t IndexOf(const Rgba& pixel) {
    if (IsMasked(pixel)) return 0;
    if (pixel.alpha != 255) {
      throw std::invalid_argument("palettized pixels must be opaque or clear");
    }
    // Colours get their indices in the order they are first met, and a repeated colour reuses its
    // entry.
    auto found = std::find(colours_.begin(), colours_.end(), pixel);
    if (found == colours_.end()) {
      if (colours_.size() == capacity_) {
        throw std::invalid_argument("more colours than the palette holds");
      }
      found = colours_.insert(colours_.end(), pixel);
    }
    return static_cast<std::uint32_t>(found - colours_.begin());
  }

  // Writes all the entries of the depth, the unused ones as zeros, because the header's zero
  // colour count promises a full table.
  void WriteTo(ByteWriter& out) const {
    for (std::size_t i = 0; i < capacity_; ++i) {
      const Rgba colour = i < colours_.size() ? colours_[i] : Rgba{};
      out.U8(colour.blue);
      out.U8(colour.green);
      out.U8(colour.red);
      out.U8(0);
    }
  }

 private:
  std::size_t capacity_;
  std::vector<Rgba> colours_;
};

// Rows run bottom-up in both bitmaps.
void WriteTrueColourRows(const Picture& picture, ByteWriter& out) {
  for (int y = picture.size() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.size(); ++x) {
      // A clear pixel may still carry colour values; zeroing them keeps the XOR step from altering
      // the screen.
      const Rgba pixel = IsMasked(picture.at(x, y)) ? Rgba{} : picture.at(x, y);
      out.U8(pixel.blue);
      out.U8(pixel.green);
      out.U8(pixel.red);
      out.U8(pixel.alpha);
    }
  }
}

// Fills the palette as it goes, so the palette is complete only after the last row.
void WriteIndexedRows(const Picture& picture, int bitsPerPixel,
                      Palette& palette, ByteWriter& out) {
  for (int y = picture.size() - 1; y >= 0; --y) {
    PackedRow row(out, bitsPerPixel, RowBytes(picture.size(), bitsPerPixel));
    for (int x = 0; x < picture.size(); ++x) {
      row.Put(palette.IndexOf(picture.at(x, y)));
    }
    row.End();
  }
}

void WriteMaskRows(const Picture& picture, ByteWriter& out) {
  for (int y = picture.size() - 1; y >= 0; --y) {
    PackedRow row(out, 1, RowBytes(picture.size(), 1));
    for (int x = 0; x < picture.size(); ++x) {
      // A 1 bit keeps the screen's pixel, a 0 bit lets the colour bitmap replace it.
      row.Put(IsMasked(picture.at(x, y)) ? 1 : 0);
    }
    row.End();
  }
}

std::vector<std::uint8_t> EncodeImage(const IconImage& image) {
  const int bits = image.bitsPerPixel;
  // The palette and row packing rely on this check, which leaves them only depths of 4 and 8.
  if (bits != 4 && bits != 8 && bits != 32) {
    throw std::invalid_argument("unsupported depth " + std::to_string(bits));
  }
  const Picture& picture = image.picture;
  const auto rows = static_cast<std::uint32_t>(picture.size());
  ByteWriter out;
  out.U32(kInfoHeaderSize);
  out.U32(rows);
  out.U32(2 * rows);  // colour bitmap and mask stacked
  out.U16(1);         // planes
  out.U16(static_cast<std::uint32_t>(bits));
  out.U32(0);  // no compression
  // Counts both bitmaps but not the palette: 32 pixels at 4 bits give 32 * (16 + 4) = 640 bytes.
  out.U32(rows *
          (RowBytes(picture.size(), bits) + RowBytes(picture.size(), 1)));
  out.U32(0);  // horizontal resolution
  out.U32(0);  // vertical resolution
  out.U32(0);  // colours used: the whole palette
  out.U32(0);  // important colours: all

  if (bits == 32) {
    WriteTrueColourRows(picture, out);
  } else {
    // The palette precedes the bitmap but is known only once it is indexed.
    Palette palette(bits);
    ByteWriter indexed;
    WriteIndexedRows(picture, bits, palette, indexed);
    palette.WriteTo(out);
    out.Append(indexed.Take());
  }
  WriteMaskRows(picture, out);
  return out.Take();
}

// Borrows its image, which must outlive the EncodeFile call.
struct DirectoryItem {
  const IconImage* image;
  // Planes and bit count in an icon; the hot spot in a cursor.
  std::uint32_t field1;
  std::uint32_t field2;
};

std::vector<std::uint8_t> EncodeFile(std::uint16_t type,
                                     const std::vector<DirectoryItem>& items) {
  std::vector<std::vector<std::uint8_t>> encoded;
  for (const DirectoryItem& item : items) {
    encoded.push_back(EncodeImage(*item.image));
  }
  ByteWriter out;
  out.U16(0);
  out.U16(type);
  out.U16(static_cast<std::uint32_t>(items.size()));
  // Offsets count from the start of the file, so the first image follows the whole directory: with
  // eight images it starts at 6 + 16 * 8 = 134.
  auto offset =
      kDirectorySize + kEntrySize * static_cast<std::uint32_t>(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const IconImage& image = *items[i].image;
    const auto size = static_cast<std::uint32_t>(image.picture.size());
    const auto bytes = static_cast<std::uint32_t>(encoded[i].size());
    // A size of 256 is cut to 0 here, which is how the format spells 256.
    out.U8(size);
    out.U8(size);
    // Colour count: 0 stands for 256 or more.
    out.U8(image.bitsPerPixel < 8 ? 1u << image.bitsPerPixel : 0u);
    out.U8(0);
    out.U16(items[i].field1);
    out.U16(items[i].field2);
    out.U32(bytes);
    out.U32(offset);
    offset += bytes;
  }
  // Must keep the order of the entries above, since their offsets were summed in it.
  for (const auto& image : encoded) out.Append(image);
  return out.Take();
}

}  // namespace

std::vector<std::uint8_t> EncodeIcon(const std::vector<IconImage>& images) {
  std::vector<DirectoryItem> items;
  for (const IconImage& image : images) {
    items.push_back(
        {&image, 1, static_cast<std::uint32_t>(image.bitsPerPixel)});
  }
  return EncodeFile(kIconType, items);
}

std::vector<std::uint8_t> EncodeCursor(const IconImage& image,
                                       HotSpot hotSpot) {
  return EncodeFile(kCursorType,
                    {{&image, static_cast<std::uint32_t>(hotSpot.x),
                      static_cast<std::uint32_t>(hotSpot.y)}});
}
