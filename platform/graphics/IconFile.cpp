#include "platform/graphics/IconFile.h"

#include <cstdlib>
#include <tuple>

#include "platform/graphics/Decoding.h"
#include "platform/graphics/Dib.h"
#include "platform/graphics/PngImage.h"

namespace bv {
namespace {

using namespace std::string_view_literals;

struct IconDirectory {
  WORD Reserved;
  WORD Type;
  WORD Count;
};

struct IconEntry {
  BYTE Width;  // 0 for 256
  BYTE Height;
  BYTE ColorCount;
  BYTE Reserved;
  WORD Planes;
  WORD BitCount;
  DWORD Length;
  DWORD Offset;
};

constexpr std::size_t kTagLength = 4;
constexpr std::size_t kChunkHeaderLength = kTagLength + sizeof(DWORD);
constexpr DWORD kIconFormatVersion = 0x30000;

bool HasIconDirectory(std::string_view bytes) {
  return bytes.starts_with("\0\0\1\0"sv) || bytes.starts_with("\0\0\2\0"sv);
}

bool IsAnimatedCursor(std::string_view bytes) {
  return bytes.starts_with("RIFF") && bytes.size() > kChunkHeaderLength &&
         bytes.substr(kChunkHeaderLength).starts_with("ACON");
}

// Each frame is a whole cursor file in a chunk of its own.
std::string_view FirstFrame(std::string_view file) {
  for (std::uint64_t at = 0;;) {
    const std::string_view tag = BytesAt(file, at, kTagLength);
    const std::uint64_t length = RecordAt<DWORD>(file, at + kTagLength);
    at += kChunkHeaderLength;
    if (tag == "icon") return BytesAt(file, at, length);
    // A container begins with its kind, and goes on with chunks.
    at += tag == "RIFF" || tag == "LIST" ? kTagLength : length + length % 2;
  }
}

// The nearest to the standard size; of two as near the larger, then the one with more colours.
std::string_view BestImage(std::string_view file) {
  const auto rank = [standard = GetSystemMetrics(SM_CXICON)](const IconEntry& entry) {
    const int width = entry.Width ? entry.Width : 256;
    return std::tuple(-std::abs(width - standard), width, entry.BitCount, entry.Length);
  };
  const int count = RecordAt<IconDirectory>(file, 0).Count;
  if (!HasIconDirectory(file) || count == 0) RaiseInvalidGraphic("not an icon file");
  auto best = RecordAt<IconEntry>(file, sizeof(IconDirectory));
  for (int i = 1; i < count; ++i) {
    const auto entry = RecordAt<IconEntry>(file, sizeof(IconDirectory) + i * sizeof(IconEntry));
    if (rank(entry) > rank(best)) best = entry;
  }
  return BytesAt(file, best.Offset, best.Length);
}

// Windows XP does not read these itself.
TIcon DecodePngImage(std::string_view image) {
  TMemoryStream stream(image);
  TPngImage png;
  png.LoadFromStream(stream);
  return TIcon::FromBitmap(png.Bitmap());
}

// The header counts the rows of the picture and those of its mask.
TIcon DecodeDibImage(std::string_view image) {
  const DibHeader header(image);
  const SIZE size = CheckPictureSize(header.Size().cx, header.Info()->bmiHeader.biHeight / 2);
  if (header.RunLengthEncoded()) RaiseInvalidGraphic("compressed icon");
  const std::size_t colors_end = header.Length() + DibRowLength(size.cx, header.BitsPerPixel()) * size.cy;
  if (image.size() < colors_end) RaiseInvalidGraphic("cut short");
  // Some programs leave out the mask of an image that has alpha.
  std::string whole(image);
  whole.resize(colors_end + DibRowLength(size.cx, 1) * size.cy);
  return TIcon(UniqueIcon(CreateIconFromResourceEx(reinterpret_cast<BYTE*>(whole.data()), whole.size(), TRUE,
                                                   kIconFormatVersion, size.cx, size.cy, LR_DEFAULTCOLOR)));
}

}  // namespace

bool IsIconFile(std::string_view bytes) { return HasIconDirectory(bytes) || IsAnimatedCursor(bytes); }

TIcon DecodeIconFile(std::string_view bytes) {
  const std::string_view image = BestImage(IsAnimatedCursor(bytes) ? FirstFrame(bytes) : bytes);
  TIcon icon = image.starts_with(kPngSignature) ? DecodePngImage(image) : DecodeDibImage(image);
  if (icon.Empty()) RaiseInvalidGraphic("unreadable icon");
  return icon;
}

}  // namespace bv
