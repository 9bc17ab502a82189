#include "platform/graphics/Dib.h"

#include <cstdlib>

#include "platform/graphics/Decoding.h"

namespace bv {
namespace {

constexpr std::size_t kMasksLength = 3 * sizeof(DWORD);

BITMAPINFOHEADER ReadHeader(std::string_view bytes) {
  const auto length = RecordAt<DWORD>(bytes, 0);
  if (length == sizeof(BITMAPCOREHEADER)) {
    const auto core = RecordAt<BITMAPCOREHEADER>(bytes, 0);
    return {length, core.bcWidth, core.bcHeight, core.bcPlanes, core.bcBitCount};
  }
  if (length < sizeof(BITMAPINFOHEADER) || length > sizeof(BITMAPV5HEADER)) RaiseInvalidGraphic("unknown header");
  return RecordAt<BITMAPINFOHEADER>(bytes, 0);
}

bool HasKnownFormat(const BITMAPINFOHEADER& header) {
  const int bits = header.biBitCount;
  switch (header.biCompression) {
    case BI_RGB: return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case BI_RLE4: return bits == 4 && header.biHeight > 0;
    case BI_RLE8: return bits == 8 && header.biHeight > 0;
    case BI_BITFIELDS: return bits == 16 || bits == 32;
    default: return false;
  }
}

}  // namespace

DibHeader::DibHeader(std::string_view bytes) {
  BITMAPINFOHEADER& header = info_.Header = ReadHeader(bytes);
  if (header.biPlanes != 1 || !HasKnownFormat(header)) RaiseInvalidGraphic("unknown pixel format");
  size_ = CheckPictureSize(header.biWidth, std::abs(std::int64_t{header.biHeight}));
  length_ = header.biSize;

  if (header.biCompression == BI_BITFIELDS) {
    // The later versions of the header hold the masks where the first one is followed by them.
    std::memcpy(info_.Colors, BytesAt(bytes, sizeof header, kMasksLength).data(), kMasksLength);
    if (length_ == sizeof header) length_ += kMasksLength;
  }

  const bool indexed = header.biBitCount <= 8;
  const DWORD colors = header.biClrUsed == 0 && indexed ? 1u << header.biBitCount : header.biClrUsed;
  if (colors > kMaxColors) RaiseInvalidGraphic("too many colours");
  const std::size_t entry_length = header.biSize == sizeof(BITMAPCOREHEADER) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
  for (DWORD i = 0; indexed && i < colors; ++i) {
    const auto color = RecordAt<RGBTRIPLE>(bytes, length_ + i * entry_length);
    info_.Colors[i] = {color.rgbtBlue, color.rgbtGreen, color.rgbtRed, 0};
  }
  length_ += colors * entry_length;

  header.biSize = sizeof header;
  header.biClrUsed = header.biClrImportant = 0;
  if (!RunLengthEncoded()) header.biSizeImage = DibRowLength(size_.cx, header.biBitCount) * size_.cy;
}

bool DibHeader::RunLengthEncoded() const {
  return info_.Header.biCompression == BI_RLE4 || info_.Header.biCompression == BI_RLE8;
}

}  // namespace bv
