#include "M72.Defs.Constants.Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QSet>

namespace {

QList<int> fontsAfegides;
QStringList carasSubstituides;

QString fitxerSenseMajuscules(const QDir& parDirectori, const QString& parNom)
{
    // The files were named on a system that ignores case.
    for (const QString& fitxer : parDirectori.entryList(QDir::Files))
        if (fitxer.compare(parNom, Qt::CaseInsensitive) == 0)
            return parDirectori.filePath(fitxer);
    return {};
}

}  // namespace

const QList<tM72FontPrograma>& FontsPrograma()
{
    static const QList<tM72FontPrograma> fonts{
        {QStringLiteral("M72PR9.FON"), QStringLiteral("VeltronaPR9"), false},
        {QStringLiteral("M72PR10.FON"), QStringLiteral("VeltronaPR10"), false},
        {QStringLiteral("M72TW6.FON"), QStringLiteral("VeltronaTW6"), false},
        {QStringLiteral("M72FX7.FON"), QStringLiteral("VeltronaFX7"), false},
        {QStringLiteral("M72FX8.FON"), QStringLiteral("VeltronaFX8"), false},
        {QStringLiteral("M72FX9.FON"), QStringLiteral("VeltronaFX9"), false},
        {QStringLiteral("M72FX8B.FON"), QStringLiteral("VeltronaFX8B"), false},
        {QStringLiteral("tahoma.ttf"), QStringLiteral("Tahoma"), false},
        {QStringLiteral("ABADIMT.ttf"), QStringLiteral("AbadiMT"), false},
        {QStringLiteral("arnar.ttf"), QStringLiteral("Arial Narrow"), false},
        {QStringLiteral("ean-13b.ttf"), QStringLiteral("EAN-13B"), false},
        {QStringLiteral("tccm____.ttf"), QStringLiteral("Tw Cen MT Condensed"), false},
        {QStringLiteral("ltype.ttf"), QStringLiteral("Lucida Sans Typewriter"), true},
        {QStringLiteral("tccm____.ttf"), QStringLiteral("Tw Cen MT Condensed Medium"), false},
        {QStringLiteral("tahoma.ttf"), QStringLiteral("Tahoma Normal"), false},
        {QStringLiteral("ltype.ttf"), QStringLiteral("Lucida Sans Typewriter Normal"), true},
    };
    return fonts;
}

QStringList SubstitutsFont(const QString& parCara)
{
    const QString sans = QStringLiteral("Liberation Sans");
    const QString mono = QStringLiteral("Liberation Mono");
    const QString cara = parCara.toUpper();
    // The fixed faces: grids and fixed-width texts measure by characters.
    if (cara.startsWith(u"VELTRONAFX") || cara.startsWith(u"LUCIDA SANS TYPEWRITER") || cara == u"COURIER NEW")
        return {mono, QStringLiteral("DejaVu Sans Mono")};
    if (cara.startsWith(u"TW CEN MT CONDENSED") || cara == u"ARIAL NARROW")
        return {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"), sans};
    if (cara.startsWith(u"VELTRONA") || cara.startsWith(u"TAHOMA") || cara == u"ABADIMT" || cara == u"ARIAL")
        return {sans, QStringLiteral("DejaVu Sans")};
    return {};
}

int InstallaFontsPrograma(const QString& parDirectori)
{
    const QDir directori(parDirectori.isEmpty() ? QCoreApplication::applicationDirPath() : parDirectori);
    const bool ambOpcionals = !fitxerSenseMajuscules(directori, QStringLiteral("LTYPE.TTF")).isEmpty();
    int afegides = 0;
    QSet<QString> cares;
    for (const tM72FontPrograma& font : FontsPrograma()) {
        cares.insert(font.Cara);
        if (font.Opcional && !ambOpcionals)
            continue;
        const QString fitxer = fitxerSenseMajuscules(directori, font.Fitxer);
        if (fitxer.isEmpty())
            continue;
        const int id = QFontDatabase::addApplicationFont(fitxer);
        if (id < 0)
            continue;
        fontsAfegides.append(id);
        ++afegides;
    }
    cares.insert(QStringLiteral("Arial"));
    cares.insert(QStringLiteral("Courier New"));
    for (const QString& cara : std::as_const(cares)) {
        const QStringList substituts = SubstitutsFont(cara);
        if (substituts.isEmpty() || !QFont::substitutes(cara).isEmpty())
            continue;
        QFont::insertSubstitutions(cara, substituts);
        carasSubstituides.append(cara);
    }
    return afegides;
}

int TreuFontsPrograma()
{
    const int tretes = int(fontsAfegides.size());
    for (int id : std::as_const(fontsAfegides))
        QFontDatabase::removeApplicationFont(id);
    fontsAfegides.clear();
    for (const QString& cara : std::as_const(carasSubstituides))
        QFont::removeSubstitutions(cara);
    carasSubstituides.clear();
    return tretes;
}
