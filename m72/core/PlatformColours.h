#pragma once

// The platform's sixteen standard colours by the names stored reports and colour rows use
// ("clRed"), as $00BBGGRR.

#include <QString>
#include <QtGlobal>

#include <utility>

inline constexpr std::pair<const char*, quint32> kNomsColorPlataforma[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080}, {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},    {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF}};

// The platform's name of one of its sixteen standard colours ("clRed", any case) as $00BBGGRR;
// false for any other text.
bool ColorPerNomPlataforma(const QString& parNom, quint32& parColor);
