/*
 * Decides whether a help archive's bytes are consistent enough to be handed to libchm. It checks
 * the file header, then the directory header, and then walks the directory's listing chunks entry
 * by entry. On the way it notes where two objects of the compressed section lie, and checks their
 * contents at the end. Sizes and positions are compared with what remains of the file before they
 * are used, and the first inconsistency refuses the archive.
 */
#include "HelpArchiveCheck.h"

#include <optional>

namespace {

// The biggest block or LZX window a compiler writes (32 KB blocks; windows of 32 KB to 2 MB).
constexpr quint64 cMidaMaximaBloc = 2 * 1024 * 1024;
// Directory chunks are 4 KB as compiled; libchm reads each whole.
constexpr quint64 cMidaMaximaTros = 64 * 1024;

const char* const cControl = "::DataSpace/Storage/MSCompressed/ControlData";
const char* const cReinici =
    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable";

// Reads a little-endian number by going from its last byte to its first: 00 80 00 00 gives 0x8000.
// A number that would run past the end of the data gives no value.
std::optional<quint64> enter(const QByteArray& parDades, quint64 parPosicio, int parBytes)
{
    if (parPosicio + quint64(parBytes) > quint64(parDades.size()))
        return std::nullopt;
    quint64 valor = 0;
    for (int i = parBytes - 1; i >= 0; --i)
        valor = valor << 8 | quint8(parDades[qsizetype(parPosicio) + i]);
    return valor;
}

// CHM's variable-length integer (7 bits a byte, high bit: more follow).
std::optional<quint64> encint(const QByteArray& parDades, quint64& parPosicio, quint64 parFi)
{
    quint64 valor = 0;
    // Nine bytes of 7 bits make 63, so the value cannot overflow 64 bits. For example, 0x81 0x00
    // gives 1 * 128 + 0 = 128. The position moves on even when the number turns out to be
    // unfinished.
    for (int n = 0; n < 9 && parPosicio < parFi; ++n) {
        const quint8 byte = quint8(parDades[qsizetype(parPosicio++)]);
        valor = valor << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return valor;
    }
    return std::nullopt;
}

struct Objecte {
    quint64 Espai = 0;
    quint64 Inici = 0;
    quint64 Mida = 0;
};

bool controlSa(const QByteArray& parDades)
{
    // 0x18 bytes cover the last field, at 20 to 23, so the reads below can be dereferenced without
    // a test.
    if (parDades.size() < 0x18 || parDades.mid(4, 4) != "LZXC")
        return false;
    const quint64 versio = *enter(parDades, 8, 4);
    // Version 2 counts in units of 32 KB, so a stated window of 2 means 64 KB; version 1 states
    // bytes.
    const quint64 escala = versio == 2 ? 0x8000 : 1;
    const quint64 interval = *enter(parDades, 12, 4) * escala;
    const quint64 finestra = *enter(parDades, 16, 4) * escala;
    const quint64 perReinici = *enter(parDades, 20, 4);
    // The window is tested first, which keeps the divisor from being zero. The integer division
    // gives 0 when the interval is under half the window: 0x8000 / 0x10000 for a window of
    // 0x20000. That is refused.
    return (versio == 1 || versio == 2) && finestra >= 0x8000 && finestra <= cMidaMaximaBloc && interval != 0
           && perReinici != 0 && interval / (finestra / 2) * perReinici != 0;
}

bool reiniciSa(const QByteArray& parDades)
{
    // A table shorter than 0x28 bytes has no block size and is refused.
    const std::optional<quint64> bloc = enter(parDades, 0x20, 8);
    return bloc && *bloc != 0 && *bloc <= cMidaMaximaBloc;
}

}  // namespace

bool ArxiuAjudaSa(const QByteArray& parArxiu)
{
    const quint64 mida = quint64(parArxiu.size());
    if (!parArxiu.startsWith("ITSF"))
        return false;
    const std::optional<quint64> versio = enter(parArxiu, 4, 4);
    const std::optional<quint64> directori = enter(parArxiu, 0x48, 8);
    const std::optional<quint64> midaDirectori = enter(parArxiu, 0x50, 8);
    // The directory's start is compared first, so the subtraction cannot wrap; adding two 64-bit
    // values from the file could.
    if (!versio || !directori || !midaDirectori || (*versio != 2 && *versio != 3) || *directori >= mida
        || *midaDirectori > mida - *directori)
        return false;
    // Version 3 states where the contents begin; in version 2 they follow the directory directly.
    const std::optional<quint64> dades = *versio == 3 ? enter(parArxiu, 0x58, 8) : *directori + *midaDirectori;
    if (!dades || *dades > mida || !parArxiu.mid(qsizetype(*directori), 4).startsWith("ITSP"))
        return false;
    const std::optional<quint64> capcaleraDir = enter(parArxiu, *directori + 8, 4);
    const std::optional<quint64> tros = enter(parArxiu, *directori + 0x10, 4);
    const std::optional<quint64> trossos = enter(parArxiu, *directori + 0x2C, 4);
    // The minimum of 32 keeps the division from failing and "*tros - 20" below from wrapping. The
    // chunks must fit in the directory: with 8276 bytes, a header of 84 and chunks of 4096, at
    // most 2 are accepted.
    if (!capcaleraDir || !tros || !trossos || *tros < 32 || *tros > cMidaMaximaTros || *capcaleraDir > *midaDirectori
        || *trossos > (*midaDirectori - *capcaleraDir) / *tros)
        return false;

    std::optional<Objecte> control, reinici;
    for (quint64 t = 0; t < *trossos; ++t) {
        const quint64 inici = *directori + *capcaleraDir + t * *tros;
        // Only listing chunks hold the entries wanted here; chunks of other kinds are skipped.
        if (parArxiu.mid(qsizetype(inici), 4) != "PMGL")
            continue;
        const quint64 lliure = *enter(parArxiu, inici + 4, 4);
        if (lliure > *tros - 20)
            return false;
        // The unused space is at the chunk's end: with 4096 bytes and 100 free, entries run from
        // offset 20 up to 3996.
        const quint64 fi = inici + *tros - lliure;
        for (quint64 p = inici + 20; p < fi;) {
            const std::optional<quint64> llargada = encint(parArxiu, p, fi);
            // encint never moves p past fi, so this subtraction cannot wrap.
            if (!llargada || *llargada > fi - p)
                return false;
            const QByteArray nom = parArxiu.mid(qsizetype(p), qsizetype(*llargada));
            p += *llargada;
            const std::optional<quint64> espai = encint(parArxiu, p, fi);
            const std::optional<quint64> desde = encint(parArxiu, p, fi);
            const std::optional<quint64> quant = encint(parArxiu, p, fi);
            if (!espai || !desde || !quant)
                return false;
            // If a name is repeated, its last entry is the one checked.
            if (nom == cControl)
                control = Objecte{*espai, *desde, *quant};
            else if (nom == cReinici)
                reinici = Objecte{*espai, *desde, *quant};
        }
    }
    // Each must be of the uncompressed section (space 0) and inside the file.
    const auto bytes = [&](const Objecte& parObjecte) -> std::optional<QByteArray> {
        // The start is tested before it is subtracted, so the remaining length cannot wrap.
        if (parObjecte.Espai != 0 || parObjecte.Inici > mida - *dades || parObjecte.Mida > mida - *dades - parObjecte.Inici)
            return std::nullopt;
        return parArxiu.mid(qsizetype(*dades + parObjecte.Inici), qsizetype(parObjecte.Mida));
    };
    // An archive without this object is not refused for it; the same holds for the reset table
    // below.
    if (control) {
        const std::optional<QByteArray> b = bytes(*control);
        if (!b || !controlSa(*b))
            return false;
    }
    if (reinici) {
        const std::optional<QByteArray> b = bytes(*reinici);
        if (!b || !reiniciSa(*b))
            return false;
    }
    return true;
}
