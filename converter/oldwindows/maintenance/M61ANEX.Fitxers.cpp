/*
 * Finds, lists, stores and deletes the pictures and documents of old records by composing and
 * parsing file names; the name alone ties a file to its record. Lookups try the active company's
 * name before the one shared by every company, so storing a shared picture or document also
 * deletes the company file that would hide it. A fixed colour is kept under the same names, as a
 * two-pixel bitmap built and parsed byte by byte. Folder and mark are taken from the global
 * maintenance state at each call, so a base must be used while the company it was built for is
 * active.
 */
#include "M61ANEX.Fitxers.h"

#include "DataServer.h"
#include "M61VGLOB.h"
#include "OldMaintenanceGlobal.h"
#include "OldUtilities.h"

#include <QFileInfo>
#include <QMap>

#include <algorithm>

namespace {

const QString kSeparadorANEX = QStringLiteral("$$");

// Least significant byte first, as bitmap headers store their numbers: 62 becomes 3E 00 00 00. The
// caller sizes the array beforehand.
void Escriu32ANEX(QByteArray& parBytes, int parPosicio, quint32 parValor)
{
    for (int i = 0; i < 4; ++i)
        parBytes[parPosicio + i] = char((parValor >> (8 * i)) & 0xFF);
}

quint32 Llegeix32ANEX(const QByteArray& parBytes, int parPosicio)
{
    quint32 valor = 0;
    // Going through quint8 keeps a byte of 80 hex or more from being sign-extended over the higher
    // bits.
    for (int i = 0; i < 4; ++i)
        valor |= quint32(quint8(parBytes[parPosicio + i])) << (8 * i);
    return valor;
}

// A pixel of the bitmap (blue, green, red bytes) as $00BBGGRR.
quint32 ColorPixelANEX(const QByteArray& parBytes, int parPosicio)
{
    return quint32(quint8(parBytes[parPosicio + 2])) | quint32(quint8(parBytes[parPosicio + 1])) << 8
           | quint32(quint8(parBytes[parPosicio])) << 16;
}

// Inverse of ColorPixelANEX: $00FF8000 is written as FF 80 00, and the top byte of the colour is
// dropped.
void PosaPixelANEX(QByteArray& parBytes, int parPosicio, quint32 parColor)
{
    parBytes[parPosicio] = char((parColor >> 16) & 0xFF);
    parBytes[parPosicio + 1] = char((parColor >> 8) & 0xFF);
    parBytes[parPosicio + 2] = char(parColor & 0xFF);
}

// Tells a company base from an every-company one by the active company's mark; the mark of another
// company does not count.
bool TeMarcaANEX(const QString& parNom)
{
    return parNom.contains(DonaMarcaEmpresa());
}

// The active company's base for an every-company base: its mark after the table.
QString BaseEmpresaANEX(const QString& parBase)
{
    // The mark goes in by position, so the base must start with the current folder and a table of
    // exactly five letters: for company 7, "CLIEN0001" after the folder becomes
    // "CLIEN$Z007$$0001".
    const QString carpeta = DonaCarpetaAnnexos();
    return carpeta + parBase.mid(carpeta.size(), 5) + DonaMarcaEmpresa() + parBase.mid(carpeta.size() + 5);
}

// The other picture of the base, and for an every-company base the company's pictures.
void EsborraImatgesSubstituidesANEX(const QString& parBase, const QString& parExtensio)
{
    EsborraAltraImatge(parBase, parExtensio);
    // A company picture leaves the every-company one in place: other companies still use it, and
    // BuscaImatgeRegistre finds the company's own first.
    if (TeMarcaANEX(parBase))
        return;
    // Both kinds have to go, since either one would be found before the every-company picture just
    // stored.
    const QString empresa = BaseEmpresaANEX(parBase);
    for (const char* extensio : {".JPG", ".BMP"})
        EsborraFitxer(empresa + QLatin1String(extensio), true);
}

}  // namespace

// A picture that does not exist counts as deleted. The first one that cannot be removed ends the
// loop, so the .BMP is not tried when the .JPG stays.
bool EsborraImatgesBase(const QString& parBase)
{
    for (const char* extensio : {".JPG", ".BMP"})
        if (ExisteixFitxer(parBase + QLatin1String(extensio), true) && !EsborraFitxer(parBase + QLatin1String(extensio), true))
            return false;
    return true;
}

// The comparison ignores case: ".jpg" spares the .JPG and removes only the .BMP. The outcome of
// the deletion is not reported.
void EsborraAltraImatge(const QString& parBase, const QString& parExtensio)
{
    for (const char* extensio : {".JPG", ".BMP"})
        if (parExtensio.compare(QLatin1String(extensio), Qt::CaseInsensitive) != 0)
            EsborraFitxer(parBase + QLatin1String(extensio), true);
}

QString DonaCarpetaAnnexos()
{
    // Nothing is put between the two parts, so CarpetaEmpresa has to end with its own backslash.
    return GlobManteniment().CarpetaEmpresa + QStringLiteral("IMG\\");
}

// Trims before padding, so a code of "7 " gives "$Z007$$".
QString DonaMarcaEmpresa()
{
    return QStringLiteral("$Z") + m61::OmpleEsquerra(GlobManteniment().CodiEmpresa.trimmed(), 3, QStringLiteral("0")) + kSeparadorANEX;
}

// Any value but "1", an empty one included, gives no mark and so leads to the every-company name.
QString MarcaEmpresaSegonsLocalitzacio(const QString& parLocalitzacio)
{
    return parLocalitzacio == QLatin1String("1") ? DonaMarcaEmpresa() : QString();
}

QString ClauAnnexRegistre(const QString& parCodi)
{
    return m61::CodificaNomFitxer(parCodi.trimmed());
}

QString NomCampImatge(const QString& parCampCodi)
{
    return parCampCodi.left(2) + QStringLiteral("IMAGEN");
}

QString BuscaImatgeRegistre(const QString& parTaula, const QString& parClau)
{
    const QString carpeta = DonaCarpetaAnnexos();
    // The bases form the outer loop, so a company's .BMP wins over an every-company .JPG.
    for (const QString& base : {carpeta + parTaula + DonaMarcaEmpresa() + parClau, carpeta + parTaula + parClau})
        for (const char* extensio : {".JPG", ".BMP"})
            if (ExisteixFitxer(base + QLatin1String(extensio), true))
                return base + QLatin1String(extensio);
    return QString();
}

// Rebuilds the path from NomGuardat instead of encoding Nom again. The table and key must be the
// ones the list was asked for, or the prefix will not match the stored file.
QString TM61Annex::Fitxer(const QString& parTaula, const QString& parClau) const
{
    return DonaCarpetaAnnexos() + parTaula + MarcaEmpresaSegonsLocalitzacio(Localitzacio) + parClau + kSeparadorANEX
           + NomGuardat;
}

QList<TM61Annex> LlistaAnnexosRegistre(const QString& parTaula, const QString& parClau)
{
    QMap<QString, TM61Annex> annexos;  // by stored name: a company file comes first and stays
    const QString carpeta = DonaCarpetaAnnexos();
    for (const QString& localitzacio : {QStringLiteral("1"), QStringLiteral("0")}) {
        const QString prefix = parTaula + MarcaEmpresaSegonsLocalitzacio(localitzacio) + parClau + kSeparadorANEX;
        TSearchRec registre;
        for (int resultat = BuscaPrimerFitxer(carpeta + prefix + QStringLiteral("*.*"), faAnyFile & ~faDirectory, registre, true);
             resultat == 0; resultat = BuscaSeguentFitxer(registre, true)) {
            const QString guardat = registre.Name.mid(prefix.size());
            // Names are compared in upper case: the company's "Nota.pdf" hides an every-company
            // "NOTA.PDF".
            if (annexos.contains(guardat.toUpper()))
                continue;
            TM61Annex annex;
            annex.NomGuardat = guardat;
            // Only the last dot separates the extension: "a.b.pdf" gives ".PDF" and leaves "a.b"
            // to decode.
            const QFileInfo info(guardat);
            annex.Extensio = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix().toUpper();
            annex.Nom = m61::DescodificaNomFitxer(info.suffix().isEmpty() ? guardat : info.completeBaseName());
            annex.Data = registre.Time;
            annex.Localitzacio = localitzacio;
            annexos.insert(guardat.toUpper(), annex);
        }
        TancaBuscaFitxers(registre, true);
    }
    QList<TM61Annex> llista = annexos.values();
    // The map yields its values by upper-case stored name, and the stable sort keeps that order
    // among documents with the same shown name, such as a .DOC and a .PDF.
    std::stable_sort(llista.begin(), llista.end(), [](const TM61Annex& a, const TM61Annex& b) { return a.Nom < b.Nom; });
    return llista;
}

bool AfegeixAnnex(const QString& parOrigen, const QString& parBase, const QString& parNom, const QDate& parData)
{
    const QString extensio = QFileInfo(parOrigen).suffix().isEmpty() ? QString() : QLatin1Char('.') + QFileInfo(parOrigen).suffix();
    // The extension is added after the encoding, so the list can split it off again at the last
    // dot.
    const QString nom = m61::CodificaNomFitxer(parNom.trimmed()) + extensio;
    CreaCarpetes(DonaCarpetaAnnexos(), true);
    // A failed copy returns before anything is deleted. Once the copy is made the result is true,
    // whatever the later deletion and dating do.
    if (!CopiaFitxer(parOrigen, false, parBase + nom, true))
        return false;
    if (!TeMarcaANEX(parBase))
        EsborraFitxer(BaseEmpresaANEX(parBase) + nom, true);
    PosaDataFitxer(parBase + nom, 0, true, QDateTime(parData, QTime(12, 0)));
    return true;
}

bool CarregaImatgeRegistre(const QString& parOrigen, const QString& parBase)
{
    const QString extensio = QLatin1Char('.') + QFileInfo(parOrigen).suffix();
    CreaCarpetes(DonaCarpetaAnnexos(), true);
    if (!CopiaFitxer(parOrigen, false, parBase + extensio, true))
        return false;
    EsborraImatgesSubstituidesANEX(parBase, extensio);
    return true;
}

QByteArray BytesColorFix(quint32 parColorFons, quint32 parColorText)
{
    // File header of 14 bytes and information header of 40: the pixels start at 54 and the whole
    // picture takes 62 bytes.
    constexpr int kCapcalera = 14 + 40;
    constexpr int kFila = 4;  // three bytes and one of padding
    QByteArray bytes(kCapcalera + 2 * kFila, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Escriu32ANEX(bytes, 2, quint32(bytes.size()));
    Escriu32ANEX(bytes, 10, kCapcalera);
    Escriu32ANEX(bytes, 14, 40);
    Escriu32ANEX(bytes, 18, 1);   // width
    Escriu32ANEX(bytes, 22, 2);   // height, rows from the bottom
    bytes[26] = 1;                // planes
    bytes[28] = 24;               // bits per pixel
    Escriu32ANEX(bytes, 34, 2 * kFila);
    PosaPixelANEX(bytes, kCapcalera, parColorText);          // row 1, the bottom one
    PosaPixelANEX(bytes, kCapcalera + kFila, parColorFons);  // row 0
    return bytes;
}

bool LlegeixColorFix(const QString& parFitxer, quint32& parColorFons, quint32& parColorText)
{
    QByteArray bytes;
    // The size test comes first because the header fields below are read at fixed positions under
    // 54. On a false result the caller's two colours are left untouched.
    if (!CarregaFitxerAStream(parFitxer, bytes) || bytes.size() < 54 || !bytes.startsWith("BM"))
        return false;
    const qint32 alcada = qint32(Llegeix32ANEX(bytes, 22));
    if (Llegeix32ANEX(bytes, 18) != 1 || qAbs(alcada) != 2 || quint8(bytes[28]) != 24)
        return false;
    const int dades = int(Llegeix32ANEX(bytes, 10));
    if (bytes.size() < dades + 8)
        return false;
    // A positive height stores the bottom row first: in a picture from BytesColorFix the
    // background is read at 58 and the text colour at 54. A height of -2 stores the top row first
    // and swaps them.
    const int primera = alcada > 0 ? dades + 4 : dades;  // row 0
    const int segona = alcada > 0 ? dades : dades + 4;
    parColorFons = ColorPixelANEX(bytes, primera);
    parColorText = ColorPixelANEX(bytes, segona);
    return true;
}

bool GravaColorFix(const QString& parNom, quint32 parColorFons, quint32 parColorText)
{
    CreaCarpetes(DonaCarpetaAnnexos(), true);
    const QString nou = parNom + QStringLiteral(".$BM");
    // The copy replaces the old bitmap in one step; the old picture only goes once the new one
    // is in place.
    const bool posat = GravaStreamAFitxer(nou, BytesColorFix(parColorFons, parColorText))
                       && CopiaFitxer(nou, true, parNom + QStringLiteral(".BMP"), true);
    // The intermediate file goes whether or not the copy worked; after a failure the .JPG is left
    // alone.
    EsborraFitxer(nou, true);
    if (!posat)
        return false;
    // BuscaImatgeRegistre tries .JPG before .BMP, so one left behind would be shown instead of the
    // new colours.
    EsborraFitxer(parNom + QStringLiteral(".JPG"), true);
    return true;
}
