// Small things that the modules of the catalogue have in common.
#pragma once

#include <string>
#include <string_view>

namespace bv {

// "TABLE.FIELD"
inline std::string JoinWithDot(std::string_view a, std::string_view b) { return std::string(a).append(".").append(b); }

struct TTLDCodeToDefaultLang {
  std::wstring_view CountryCode;
  // Several are separated by ",".
  std::wstring_view DefaultLanguages;
};

inline constexpr TTLDCodeToDefaultLang TLDDefaultLanguages[] = {
    {L"AD", L"ES"},    {L"AE", L"AR"}, {L"AF", L"FA"},       {L"AO", L"PT"}, {L"AR", L"NL"},
    {L"AT", L"DE"},    {L"BR", L"PB"}, {L"CH", L"DE,FR,IT"}, {L"CN", L"ZH"}, {L"DE", L"DE"},
    {L"ES", L"ES"},    {L"FR", L"FR"}, {L"ID", L"ID"},       {L"IT", L"IT"}, {L"JP", L"JA"},
    {L"LU", L"DE,FR"}, {L"TR", L"TR"}, {L"RU", L"RU"},       {L"PT", L"PT"}, {L"UK", L"EN"},
};

}  // namespace bv
