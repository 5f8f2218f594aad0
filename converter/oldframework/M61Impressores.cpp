/*
 * Builds a user's printer definitions from record fields, applies their shifts to a report's
 * margins and turns device settings into display texts. PosaDefImpressora wraps the users table in
 * a field reader, has DefinicioDeCamps interpret it and stores the result in the process-wide pair
 * that ImpressoresM61 hands out by reference. Printer names are compared and shown without their
 * port and session suffixes, so both uses share one cleaning routine.
 */
#include "M61Impressores.h"

#include "M61TAULA.h"

namespace {

// Centimetres of a length in twips (1440 to the inch).
double twipsACmImpressores(qint32 parTwips)
{
    return double(parTwips) * 2.54 / 1440.0;
}

QString tallaDarrerImpressora(const QString& parNom, const QString& parSufix)
{
    const qsizetype posicio = parNom.lastIndexOf(parSufix);
    return posicio < 0 ? parNom : parNom.left(posicio);
}

}  // namespace

std::array<TM61DefImpre, 2>& ImpressoresM61()
{
    // Built on the first call and kept until the program ends; a change made through the reference
    // is seen by later callers.
    static std::array<TM61DefImpre, 2> impressores;
    return impressores;
}

QString NetejaNomImpressora(const QString& parNom)
{
    // "Laser en la sesión 3 on Ne01:" first loses its port and then its session, leaving "Laser".
    // A name with neither suffix comes back unchanged.
    return tallaDarrerImpressora(tallaDarrerImpressora(parNom, QStringLiteral(" on ")), QStringLiteral(" en la sesión "));
}

QString DonaNomImpressora(const QString& parNom, const QString& parImpressoraActual)
{
    return NetejaNomImpressora(parNom.isEmpty() ? parImpressoraActual : parNom);
}

qint32 DonaEnterCampPositiu(const QString& parText)
{
    bool ok = false;
    // Text too large for an integer fails the conversion and gives 1, just as "", "abc" or "-3"
    // do.
    const qint32 valor = parText.trimmed().toInt(&ok);
    return ok && valor > 0 ? valor : 1;
}

TM61DefImpre DefinicioDeCamps(int parDefinicio, const TM61LectorCamp& parCamp, const QStringList& parImpressores)
{
    const QString sufix = parDefinicio == 1 ? QStringLiteral("_2") : QString();
    auto text = [&](const char* parNom) { return parCamp(QString::fromLatin1(parNom) + sufix).value_or(QString()); };
    auto enter = [&](const char* parNom) { return text(parNom).trimmed().toInt(); };
    auto es = [&](const char* parNom, QChar parSi) { return text(parNom).trimmed().toUpper() == parSi; };
    // Unlike the other readers, this one tells a missing field from a blank one: missing means on,
    // blank means off.
    auto esOSenseCamp = [&](const char* parNom) {
        const auto valor = parCamp(QString::fromLatin1(parNom) + sufix);
        return !valor || valor->trimmed().toUpper() == QLatin1String("S");
    };
    TM61DefImpre d;
    d.NomImpressora = text("U_NOMIMP");
    bool existeix = false;
    // Only the installed names are cleaned here; the stored one must equal a cleaned name exactly,
    // case included. An empty printer list therefore clears it.
    for (const QString& impressora : parImpressores)
        existeix = existeix || NetejaNomImpressora(impressora) == d.NomImpressora;
    if (!existeix)
        d.NomImpressora.clear();
    d.DesplEsquerre = enter("U_MARIZ");
    d.DesplDret = enter("U_MARDE");
    d.DesplSuperior = enter("U_MARSU");
    d.DesplInferior = enter("U_MARIN");
    d.ModeText = es("U_TXGR", u'T');
    d.FontText = text("U_FONTXT");
    d.Color = es("U_IM_COL", u'S');
    d.Pauta = esOSenseCamp("U_PAUTA");
    d.IdiomaLlistats = DonaEnterCampPositiu(text("U_IDLIS"));
    d.Membret = esOSenseCamp("U_MEMBR");
    return d;
}

void PosaDefImpressora(int parDefinicio, TM61Taula& parUsuaris, const QStringList& parImpressores)
{
    const TM61LectorCamp camp = [&parUsuaris](const QString& parNom) -> std::optional<QString> {
        if (!parUsuaris.DonaCampMotor(parNom))
            return std::nullopt;
        return parUsuaris.FieldByName(parNom).AsString();
    };
    ImpressoresM61()[parDefinicio == 1 ? 1 : 0] = DefinicioDeCamps(parDefinicio, camp, parImpressores);
}

TM61MargesInforme CalculaMargesInforme(const TM61DefImpre& d, bool parApaisat, const TM61MargesDissenyats& parDisseny)
{
    TM61MargesInforme m;
    // On a landscape page the two shifts trade places: the top one acts across and the left one
    // down.
    const qint32 h = parApaisat ? d.DesplSuperior : d.DesplEsquerre;
    const qint32 v = parApaisat ? d.DesplEsquerre : d.DesplSuperior;
    // Halved towards zero, as the old integer division did.
    const qint32 b = parApaisat ? d.DesplEsquerre / 2 : d.DesplSuperior;
    m.DesplacamentH = h;
    m.DesplacamentV = v;
    if (parDisseny.Esquerre == kMargeFixTwips) {
        m.MargesFixos = true;
        m.Esquerre = h / 10.0;
    } else {
        // Twips become centimetres and the millimetre shift is divided by 10. The right margin
        // loses what the left one gains: with 1440 twips on both sides and a shift of 5, left is
        // 3.04 and right 2.04, so the width between them holds.
        m.Esquerre = twipsACmImpressores(parDisseny.Esquerre) + h / 10.0;
    }
    if (parDisseny.Dret == kMargeFixTwips) {
        m.MargesFixos = true;
        m.Dret = 0;
    } else {
        m.Dret = twipsACmImpressores(parDisseny.Dret) - h / 10.0;
    }
    // Top and bottom mark the fixed value with a negative sign, unlike left and right. A fixed top
    // still takes the shift, while a fixed right or bottom becomes plain 0.
    if (parDisseny.Superior == -kMargeFixTwips) {
        m.MargesFixos = true;
        m.SuperiorFix = true;
        m.Superior = 0.84666666666666666664 - v / 10.0;
    } else {
        m.Superior = twipsACmImpressores(parDisseny.Superior) - v / 10.0;
    }
    if (parDisseny.Inferior == -kMargeFixTwips) {
        m.MargesFixos = true;
        m.Inferior = 0;
    } else {
        m.Inferior = twipsACmImpressores(parDisseny.Inferior) + b / 10.0;
    }
    return m;
}

void OmpleInfoImpressora(const TW14ConfiguracioImpressora& c, TW14InfoPrinter& parInfo,
                         const std::function<QString(int)>& parTexte, const TM61CodiPaperContinu& parContinu)
{
    // Cleared first, so that nothing from an earlier printer remains when the name is empty.
    parInfo = TW14InfoPrinter();
    parInfo.NomImpressora = NetejaNomImpressora(c.NomDispositiu.left(132));
    if (parInfo.NomImpressora.isEmpty())
        return;
    parInfo.Orientacio = parTexte(c.Orientacio == 1 ? 646 : 647);
    if (c.Paper == 256 || c.Paper > 67) {
        // Continuous codes 2 to 7 select texts 40315 to 40320; any other result, or no function
        // given, falls back to 40313. Standard papers count from 40320, so paper 1 reads text
        // 40321.
        const int continu = parContinu ? parContinu(c.LlargadaPaper, c.AmpladaPaper) : 0;
        parInfo.Paper = parTexte(continu >= 2 && continu <= 7 ? 40313 + continu : 40313);
    } else {
        parInfo.Paper = parTexte(40320 + c.Paper);
    }
    // Negative qualities are named levels: -1 reads text 661 and -4 reads 664. Zero or more is
    // shown as a number followed by text 665.
    parInfo.Qualitat = c.Qualitat < 0 ? parTexte(660 - c.Qualitat) : QString::number(c.Qualitat) + parTexte(665);
}
