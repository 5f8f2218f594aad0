#pragma once

// The bounds on what the program unpacks from outside data (message packages from the spooler,
// record pictures from restored archives): a crafted archive that claims or inflates to gigabytes
// is refused instead of filling memory or the disk. Read from "LIMITES.INI" of the installation
// folder, section "limites"; a missing or unreadable value keeps its default.

#include <QtGlobal>

struct tLimitsEntrada {
    // "PaqueteMaxMB": the unpacked total of one message package (body and attached files).
    qint64 MaxBytesPaquet = 64ll * 1024 * 1024;
    // "PaqueteRatioMax": unpacked bytes per packed byte, over the whole package.
    qint64 MaxRatioPaquet = 200;
    // "ImagenMaxMB": one record picture once inflated.
    qint64 MaxBytesImatge = 32ll * 1024 * 1024;
};

// Below this unpacked total the ratio is not checked: a short, repetitive text compresses far.
constexpr qint64 cMinBytesRatioComprovada = 1024 * 1024;

// The limits now in force (the file is read on every call: it is small and rarely asked).
tLimitsEntrada LimitsEntrada();
