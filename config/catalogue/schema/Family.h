// Families of fields: those named by one prefix and the numbers 1 to kFamilySize, such as B_EMPF1 to B_EMPF20.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace bv::schema {

inline constexpr std::size_t kFamilySize = 20;

// What the first members of an address are; the others are spare.
inline constexpr std::array<std::string_view, 12> AddressFieldSuffixes = {
    "Name", "NameLine2", "Contact", "Street", "ZIP", "City", "Country", "Phone", "Fax", "Email", "wwww", "CustomerId",
};
inline constexpr std::array<std::wstring_view, AddressFieldSuffixes.size()> kAddressCaptions = {
    L"!!Name", L"!!Name Zeile 2", L"!!Kontakt", L"!!Straße", L"!!Postleitzahl", L"!!Ort",
    L"!!Land", L"!!Telefon",      L"!!Fax",     L"!!E-Mail", L"!!Homepage",     L"!!Kundennummer",
};

}  // namespace bv::schema
