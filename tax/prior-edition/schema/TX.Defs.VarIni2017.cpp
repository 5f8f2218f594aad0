/*
 * Derives the 2017 company tables from the 2018 ones instead of defining them afresh.
 * DefineixTaules2017 builds the 2018 list, picks its tables in the order of cOrdreTaules2017,
 * alters the copies by the rules in Canvis2017, then appends the SII tables through the routine it
 * is given and the lock table at the end. FixaPosicionsTaulesEmpresaTX sets the global position
 * variables from the same array, so list and variables follow one order. A new database is filled
 * by the 2018 routine and then stamped with the 2017 version.
 */
#include "TX.Defs.VarIni2017.h"

#include "DbConnection.h"
#include "PosicionsiNomsTaulesTX.h"
#include "SII.Defs.Varini.h"
#include "SII.Defs.Varini2017.h"
#include "TX.Defs.VarIni.h"
#include "TX.Defs.VarTX.h"

#include <functional>

namespace ed2017 {

namespace {

// The 39 tax tables in the 2017 order, each with its position variable.
struct tPosicioTaula2017 {
    const char* Nom;
    int* Index;
};

// The place in this array is the table's position: TXINI is 0, TXEMP 4 and TXANX 38. Both the
// table list and the position variables are built from it, so a row moved here moves both.
const tPosicioTaula2017 cOrdreTaules2017[] = {
    {"TXINI", &IndexTaulaTXINI},   {"TXACU", &IndexTaulaTXACU},   {"TXCNF", &IndexTaulaTXCNF},
    {"TXFOR", &IndexTaulaTXFOR},   {"TXEMP", &IndexTaulaTXEMP},   {"TXMOD", &IndexTaulaTXMOD},
    {"TX111", &IndexTaulaTX111},   {"TX115", &IndexTaulaTX115},   {"TX123", &IndexTaulaTX123},
    {"TX130", &IndexTaulaTX130},   {"TX131", &IndexTaulaTX131},   {"TX202", &IndexTaulaTX202},
    {"TX303", &IndexTaulaTX303},   {"TX180", &IndexTaulaTX180},   {"TX180A", &IndexTaulaTX180A},
    {"TX190", &IndexTaulaTX190},   {"TX190A", &IndexTaulaTX190A}, {"TX193", &IndexTaulaTX193},
    {"TX193A", &IndexTaulaTX193A}, {"TX340", &IndexTaulaTX340},   {"TX340A", &IndexTaulaTX340A},
    {"TX340B", &IndexTaulaTX340B}, {"TX340C", &IndexTaulaTX340C}, {"TX340D", &IndexTaulaTX340D},
    {"TX347", &IndexTaulaTX347},   {"TX347A", &IndexTaulaTX347A}, {"TX347B", &IndexTaulaTX347B},
    {"TX349", &IndexTaulaTX349},   {"TX349A", &IndexTaulaTX349A}, {"TX349B", &IndexTaulaTX349B},
    {"TX390", &IndexTaulaTX390},   {"TX184", &IndexTaulaTX184},   {"TX184A", &IndexTaulaTX184A},
    {"TX184B", &IndexTaulaTX184B}, {"TX200", &IndexTaulaTX200},   {"TX200A", &IndexTaulaTX200A},
    {"TX200B", &IndexTaulaTX200B}, {"TXPER", &IndexTaulaTXPER},   {"TXANX", &IndexTaulaTXANX},
};
constexpr int cNumTaulesTX = int(std::size(cOrdreTaules2017));

// How a 2018 table becomes its 2017 form. Fields not named keep their place and shape.
struct tCanvis2017 {
    QStringList Treu;
    // The 2018 form-version field and the 2017 one in its place; an empty second name drops it.
    QString Versio2018;
    QString Versio2017;
    // Names here must exist in the table once its fields are in 2017 form, as AplicaCanvis looks
    // them up then and uses the result directly.
    QStringList AdmetenNull;
    // D_IBAN has the empty text as its default.
    bool IbanBuit = false;
    // Boxes (money 14.2) inserted right after the field named first.
    QList<std::pair<QString, QStringList>> Caselles;
};

const QString cVersio2018 = QStringLiteral("D_VER2018A");

// Model 390's 2017 boxes: eighteen groups of four, each after the field named.
QList<std::pair<QString, QStringList>> Caselles390()
{
    // The first name in a row is the anchor, a field kept from 2018, and the other four follow it
    // in this order: after D_191 come D_192, D_193, D_555 and D_556. An anchor that matches no
    // field inserts nothing.
    const char* grups[][5] = {
        {"D_191", "D_192", "D_193", "D_555", "D_556"}, {"D_604", "D_194", "D_195", "D_557", "D_558"},
        {"D_507", "D_508", "D_509", "D_559", "D_560"}, {"D_608", "D_510", "D_511", "D_561", "D_562"},
        {"D_197", "D_198", "D_199", "D_563", "D_564"}, {"D_612", "D_200", "D_201", "D_565", "D_566"},
        {"D_515", "D_516", "D_517", "D_567", "D_568"}, {"D_616", "D_518", "D_519", "D_569", "D_570"},
        {"D_203", "D_204", "D_205", "D_571", "D_572"}, {"D_620", "D_206", "D_207", "D_573", "D_574"},
        {"D_209", "D_210", "D_211", "D_575", "D_576"}, {"D_624", "D_212", "D_213", "D_577", "D_578"},
        {"D_215", "D_216", "D_217", "D_579", "D_580"}, {"D_628", "D_218", "D_219", "D_581", "D_582"},
        {"D_221", "D_222", "D_223", "D_583", "D_584"}, {"D_632", "D_224", "D_225", "D_585", "D_586"},
        {"D_588", "D_589", "D_590", "D_591", "D_592"}, {"D_636", "D_593", "D_594", "D_595", "D_596"},
    };
    QList<std::pair<QString, QStringList>> caselles;
    for (const auto& grup : grups)
        caselles.append({QString::fromLatin1(grup[0]),
                         {QString::fromLatin1(grup[1]), QString::fromLatin1(grup[2]), QString::fromLatin1(grup[3]),
                          QString::fromLatin1(grup[4])}});
    return caselles;
}

// Changes by table name, built on the first call and shared from then on. A table without an
// entry, such as TXEMP, keeps its set of fields; AplicaCanvis still applies its length and title
// rules to it.
const QHash<QString, tCanvis2017>& Canvis2017()
{
    static const QHash<QString, tCanvis2017> canvis = [] {
        const QStringList dataDeclaracio{QStringLiteral("D_FECHA")};
        // Values stand in the order of tCanvis2017's members: no dropped fields, no version
        // change, D_FECHA may be null, D_IBAN defaults to empty text, no boxes.
        const tCanvis2017 retencions{{}, {}, {}, dataDeclaracio, true, {}};
        QHash<QString, tCanvis2017> c;
        c.insert(QStringLiteral("TXINI"), {{}, {}, {}, {QStringLiteral("I_FECHA")}, false, {}});
        for (const char* taula : {"TX111", "TX115", "TX123", "TX130", "TX131"})
            c.insert(QString::fromLatin1(taula), retencions);
        c.insert(QStringLiteral("TX202"), {{QStringLiteral("D_ENT_CR")}, cVersio2018, QStringLiteral("D_VER2017A"),
                                           {QStringLiteral("D_FECHA"), QStringLiteral("D_FINI_PIM")}, true, {}});
        c.insert(QStringLiteral("TX303"), {{QStringLiteral("D_SII_VOL"), QStringLiteral("D_EX_VO")}, cVersio2018,
                                           QStringLiteral("D_VER2017A"), {}, false, {}});
        // D_COM_SUS is dropped from the six tables that use this list.
        const QStringList senseTipus{QStringLiteral("D_COM_SUS")};
        c.insert(QStringLiteral("TX180"), {senseTipus, cVersio2018, QStringLiteral("D_VER2014A"), dataDeclaracio, false, {}});
        c.insert(QStringLiteral("TX184"), {senseTipus, cVersio2018, QStringLiteral("D_VER2016E"), dataDeclaracio, false, {}});
        c.insert(QStringLiteral("TX190"), {senseTipus, cVersio2018, QStringLiteral("D_VER2017A"), {}, false, {}});
        c.insert(QStringLiteral("TX193"), {senseTipus, cVersio2018, QStringLiteral("D_VER2016A"), dataDeclaracio, false, {}});
        c.insert(QStringLiteral("TX200"), {{}, {}, {}, {}, true, {}});
        c.insert(QStringLiteral("TX340"), {{}, {}, {}, dataDeclaracio, false, {}});
        c.insert(QStringLiteral("TX340A"), {{}, {}, {}, {QStringLiteral("R_FECH_EXP"), QStringLiteral("R_FECH_OP"),
                                                         QStringLiteral("R_FEC_COB")}, false, {}});
        c.insert(QStringLiteral("TX340B"), {{}, {}, {}, {QStringLiteral("R_FECH_EXP"), QStringLiteral("R_FECH_OP"),
                                                         QStringLiteral("R_FEC_PAG")}, false, {}});
        c.insert(QStringLiteral("TX340C"), {{}, {}, {}, {QStringLiteral("R_FECH_EXP"), QStringLiteral("R_FECH_OP"),
                                                         QStringLiteral("R_FECH_UT")}, false, {}});
        c.insert(QStringLiteral("TX347"), {senseTipus, cVersio2018, QStringLiteral("D_VER2014A"), dataDeclaracio, false, {}});
        // Model 349 of 2017 has no form-version field.
        c.insert(QStringLiteral("TX349"), {senseTipus, cVersio2018, QString(), dataDeclaracio, false, {}});
        c.insert(QStringLiteral("TX390"),
                 {{QStringLiteral("D_660"), QStringLiteral("D_661"), QStringLiteral("D_662")}, cVersio2018,
                  QStringLiteral("D_VER2015A"),
                  {QStringLiteral("D_FECHA"), QStringLiteral("D_FEPR01"), QStringLiteral("D_FEPR02"),
                   QStringLiteral("D_FEPR03")},
                  false, Caselles390()});
        return c;
    }();
    return canvis;
}

// The name is a separate argument so that a renamed field, such as D_VER2017A in place of
// D_VER2018A, keeps the type, length, default and functions of the field it replaces.
void CopiaCamp(tM72DefinicioCamps& parDesti, const tM72DefinicioCamp& parCamp, const QString& parNom)
{
    parDesti.Add(parNom, parCamp.Tipus, parCamp.Constraints, parCamp.Longitud, parCamp.Decimals, parCamp.Acces,
                 parCamp.ValorPerDefecte, parCamp.FnValida, parCamp.FnActiva);
}

// The fields in their 2017 order: dropped, renamed and inserted ones.
std::shared_ptr<tM72DefinicioCamps> Reordena(const tM72DefinicioCamps& parCamps, const tCanvis2017& parCanvis)
{
    auto nous = std::make_shared<tM72DefinicioCamps>();
    for (int i = 0; i < parCamps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *parCamps[i];
        if (parCanvis.Treu.contains(camp.NomCamp))
            continue;
        // The version field is swapped at its own place, so the fields around it keep their order.
        // With an empty 2017 name, as for TX349, nothing is added and the field disappears.
        if (!parCanvis.Versio2018.isEmpty() && camp.NomCamp == parCanvis.Versio2018) {
            if (!parCanvis.Versio2017.isEmpty())
                CopiaCamp(*nous, camp, parCanvis.Versio2017);
            continue;
        }
        CopiaCamp(*nous, camp, camp.NomCamp);
        // Runs after the anchor has been copied, so the boxes land right behind it. A field
        // dropped or renamed above does not get here and cannot serve as an anchor.
        for (const auto& [despres, caselles] : parCanvis.Caselles)
            if (despres == camp.NomCamp)
                for (const QString& casella : caselles)
                    nous->Add(casella, tMoneda, tcNormal, 14, 2, d_Total);
    }
    nous->PotTenirCampsExtra = parCamps.PotTenirCampsExtra;
    nous->NumCampsNoExtra = parCamps.NumCampsNoExtra;
    nous->UltimNumCampNoExtraACopiarDePredefinitsUsuari = parCamps.UltimNumCampNoExtraACopiarDePredefinitsUsuari;
    return nous;
}

void AplicaCanvis(tM72DefTaula& parTaula)
{
    const auto canvis = Canvis2017().constFind(parTaula.Nom);
    if (canvis != Canvis2017().constEnd()) {
        // The field set is rebuilt when fields go, change name or come in; a table that changes
        // just its null dates or its IBAN default, such as TX111, is edited in place.
        if (!canvis->Treu.isEmpty() || !canvis->Versio2018.isEmpty() || !canvis->Caselles.isEmpty())
            parTaula.DefCamps = Reordena(*parTaula.DefCamps, *canvis);
        for (const QString& camp : canvis->AdmetenNull)
            parTaula.DefCamps->Find(camp)->Constraints = tcAdmetNull;
        if (canvis->IbanBuit)
            parTaula.DefCamps->Find(QStringLiteral("D_IBAN"))->ValorPerDefecte = QVariant(QStringLiteral(""));
    }
    // One digit: the normal declaration and the one later declaration.
    for (const char* nom : {"D_NUM_DEC", "R_NUM_DEC"})
        if (const int i = parTaula.DefCamps->IndexOf(QString::fromLatin1(nom)); i >= 0)
            parTaula.DefCamps->Items(i)->Longitud = 1;
    if (parTaula.Nom == QLatin1String("TX200A"))
        parTaula.DefCamps->Find(QStringLiteral("R_EMPRESA"))->Longitud = 4;
    // Neither the preferences nor the configuration have titles in 2017.
    if (parTaula.Nom == QLatin1String("TXACU") || parTaula.Nom == QLatin1String("TXCNF"))
        parTaula.TitolFitxeriCamps = 0;
}

using tDefineixSII = std::function<void(tM72DefTaules&, tM72DadesDeThread*, const QString&)>;

void DefineixTaules2017(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma,
                        const tDefineixSII& parDefineixSII)
{
    // The 2018 list is built apart, in its own order, and serves as the source to copy from by
    // name.
    tM72DefTaules actuals;
    ::DefineixTaulesEmpresaTX(actuals, parThread, parPrograma);
    QHash<QString, int> perNom;
    for (int i = 0; i < actuals.size(); ++i)
        perNom.insert(actuals[i].Nom, i);

    parTaules.clear();
    for (const tPosicioTaula2017& posicio : cOrdreTaules2017) {
        // Each name in cOrdreTaules2017 must be in the 2018 list: value gives 0 for an unknown
        // key, which would pick the first table there.
        tM72DefTaula taula = actuals[perNom.value(QString::fromLatin1(posicio.Nom))];
        AplicaCanvis(taula);
        parTaules.append(taula);
    }
    // Must come after the 39 tax tables, whose positions are 0 to 38; the SII tables are appended
    // from 39 on.
    parDefineixSII(parTaules, parThread, parPrograma);
    // The lock table stands last, as in 2018.
    parTaules.append(actuals[perNom.value(QStringLiteral("TXBLQ"))]);
}

}  // namespace

void DefineixTaulesEmpresaTX(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma)
{
    DefineixTaules2017(parTaules, parThread, parPrograma, DefineixTaulesSII2017);
}

void DefineixTaulesEmpresaTXAmbSIIActual(tM72DefTaules& parTaules, tM72DadesDeThread* parThread,
                                         const QString& parPrograma)
{
    // The current SII routine goes in as it is, so the version 1.1 fields such as R_REF_EXT stay
    // in these tables.
    DefineixTaules2017(parTaules, parThread, parPrograma, ::DefineixTaulesSII);
}

// Writes into global variables shared with the rest of the program, so positions change for
// whoever reads them afterwards.
void FixaPosicionsTaulesEmpresaTX()
{
    for (int i = 0; i < cNumTaulesTX; ++i)
        *cOrdreTaules2017[i].Index = i;
}

bool InicialitzaTaulesEmpresaTX(tM72DefTaules& parDefTaules, DbConnection& parConnexioEmpresa,
                                int parExerciciCreacio)
{
    // The 2018 filling comes first because the UPDATE below changes rows that exist and creates
    // none; when it fails, the version is left unstamped.
    if (!::InicialitzaTaulesEmpresaTX(parDefTaules, parConnexioEmpresa, parExerciciCreacio))
        return false;
    tM72Opcions versio;
    versio.fPosaValorOpcio(QStringLiteral("VERDAT"), cVersioDadesTX2017);
    parConnexioEmpresa.ExecSQL(QStringLiteral("UPDATE TXINI SET I_VERDAT=:VERDAT"), versio);
    return true;
}

}  // namespace ed2017
