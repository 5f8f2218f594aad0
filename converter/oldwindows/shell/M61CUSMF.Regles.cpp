/*
 * Converts a user's terminal settings into the texts that are stored or shown. An icon order is a
 * string of nine two-digit numbers, the pressed button and then eight icons, and the restore
 * values have the same layout as the encoded ones. CampIconesPrograma and IconesRestaurar must
 * name the same field for a program, or a restore would write where the program does not read.
 */
#include "M61CUSMF.Regles.h"

#include "M61VGLOB.h"

#include <algorithm>

QString CodificaOrdreIcones(int parPremut, const std::array<int, 8>& parIcones)
{
    // The limits keep each number at two digits, since a third would shift all that follow. Button
    // 2 with icons 1, 2, 3, 4, 6, 7, 8 and 44 gives "020102030406070844".
    QString ordre = QStringLiteral("%1").arg(std::clamp(parPremut, 0, 8), 2, 10, QLatin1Char('0'));
    for (int icona : parIcones)
        ordre += QStringLiteral("%1").arg(std::clamp(icona, 0, 99), 2, 10, QLatin1Char('0'));
    return ordre;
}

QString CampIconesPrograma(const QString& parPrograma)
{
    return parPrograma == QLatin1String("PLEXORA7") ? QStringLiteral("U_ICONOS_M") : QStringLiteral("U_ICONOS");
}

TIconesRestaurar IconesRestaurar(const QString& parPrograma, const QString& parEdicio)
{
    const QString camp = QStringLiteral("U_ICONOS");
    if (parPrograma == QLatin1String("LEDGA7"))
        return {camp, QStringLiteral("020102030406070844")};
    if (parPrograma == QLatin1String("PLEXORA7"))
        return {QStringLiteral("U_ICONOS_M"), QStringLiteral("030102040506080913")};
    if (parPrograma == QLatin1String("KORVA7")) {
        if (parEdicio == QLatin1String("A"))
            return {camp, QStringLiteral("050103040507121344")};
        if (parEdicio == QLatin1String("B"))
            return {camp, QStringLiteral("050102030508111444")};
        if (parEdicio == QLatin1String("C"))
            return {camp, QStringLiteral("040103050810121444")};
        // Any edition other than A, B or C gets this order, an empty one included.
        return {camp, QStringLiteral("050103050708131444")};
    }
    static const std::pair<const char*, const char*> ordres[] = {
        {"SILVEX7", "040502040607081009"}, {"DURMA7", "060102040708091011"}, {"SALARO7", "040102030410050612"},
        {"TAXORA7", "010219030405060701"}, {"BORKA7", "040102030405060844"}, {"LUMIA7", "030304060708091011"},
        {"ZENTA7", "030304060708150911"},  {"QUELDA7", "000102030405060744"}, {"NORDIX7", "030102030409051044"},
    };
    for (const auto& [programa, ordre] : ordres)
        if (parPrograma == QLatin1String(programa))
            return {camp, QString::fromLatin1(ordre)};
    // An unlisted program gets an empty field name, which tells the caller there is nothing to
    // write.
    return {};
}

QString NetejaNomFontImpressora(const QString& parNom)
{
    QString nom = parNom.trimmed();
    // Digits are cut only from names with this ending, so others keep theirs. "Courier 10 CPI"
    // becomes "Courier 10", then "Courier " and at last "Courier"; "10 CPI" ends up empty.
    if (nom.right(3).toUpper() != QLatin1String("CPI"))
        return nom;
    nom.chop(3);
    nom = nom.trimmed();
    while (!nom.isEmpty() && nom.back().isDigit())
        nom.chop(1);
    return nom.trimmed();
}

QString DescripcioEstilFont(const QString& parCodi)
{
    // Zero means no style text, which covers "00" and any unknown code.
    int text = 0;
    if (parCodi == QLatin1String("10"))
        text = 11089;
    else if (parCodi == QLatin1String("01"))
        text = 11090;
    else if (parCodi == QLatin1String("11"))
        text = 11091;
    if (text == 0)
        return QString();
    return QStringLiteral(" - ") + TexteSenseHintM61(text);
}

int LimitaMargeCentrat(int parValor)
{
    return std::clamp(parValor, -20, 20);
}
