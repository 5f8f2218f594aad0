#include "TX.Defs.VarIni2016.h"

#include "TX.Defs.VarIni.h"
#include "TX.Defs.VarIni2017.h"

namespace {

// A field the 2016 form has and the 2017 one has not.
struct tCamp2016 {
    const char* Nom;
    tM72TipusDada Tipus;
    quint16 Longitud;
    quint8 Decimals;
    tM72AccesCampEdGlo Acces;
};

// How a 2017 table becomes its 2016 form; fields not named keep their place and shape.
struct tCanvis2016 {
    QStringList Treu;
    // The 2017 name and the 2016 one, in the same place.
    QList<std::pair<QString, QString>> Renomena;
    // Fields inserted right after the field named first.
    QList<std::pair<QString, QList<tCamp2016>>> Afegeix;
    // D_IBAN has no default value.
    bool IbanSenseDefecte = false;
};

tCamp2016 Casella2016(const char* parNom)
{
    return {parNom, tMoneda, 14, 2, d_Total};
}

tCamp2016 Marca2016(const char* parNom, tM72AccesCampEdGlo parAcces = d_Total)
{
    return {parNom, tCaracter, 1, 0, parAcces};
}

QStringList Numerats(const QString& parPatro, int parDes, int parFins)
{
    QStringList noms;
    for (int i = parDes; i <= parFins; ++i)
        noms.append(parPatro.arg(i, 3, 10, QLatin1Char('0')));
    return noms;
}

const QHash<QString, tCanvis2016>& Canvis2016()
{
    static const QHash<QString, tCanvis2016> canvis = [] {
        const std::pair<QString, QString> versio{QStringLiteral("D_VER2017A"), QStringLiteral("D_VER2016A")};
        QHash<QString, tCanvis2016> c;
        c.insert(QStringLiteral("TX202"),
                 {{QStringLiteral("D_ENT_L101")},
                  {versio},
                  {{QStringLiteral("D_ENT_L09"), {Marca2016("D_VOP_6MI")}},
                   {QStringLiteral("D_ENT_NAV"), {Marca2016("D_REDD")}},
                   {QStringLiteral("D_006"), {Casella2016("D_036")}},
                   {QStringLiteral("D_039"), {Casella2016("D_009"), Casella2016("D_043")}}},
                  false});
        QStringList treu303{QStringLiteral("D_EXO_390"), QStringLiteral("D_093"), QStringLiteral("D_094"),
                            QStringLiteral("D_095"),     QStringLiteral("D_096"), QStringLiteral("D_097"),
                            QStringLiteral("D_098"),     QStringLiteral("D_079"), QStringLiteral("D_099"),
                            QStringLiteral("D_VER2017A")};
        treu303 << Numerats(QStringLiteral("D_%1"), 500, 524) << Numerats(QStringLiteral("D_%1"), 700, 735);
        c.insert(QStringLiteral("TX303"),
                 {treu303,
                  {},
                  {{QStringLiteral("D_081"), {Casella2016("D_082")}},
                   {QStringLiteral("D_086"), {Casella2016("D_087")}},
                   {QStringLiteral("D_073"), {Marca2016("D_VER2015B", d_No)}}},
                  true});
        c.insert(QStringLiteral("TX190"), {{}, {versio}, {}, false});
        c.insert(QStringLiteral("TX190A"), {{QStringLiteral("R_PESP_IL"), QStringLiteral("R_I_CTE_IL")}, {}, {}, false});
        QStringList treu200;
        for (int i = 1785; i <= 1799; ++i)
            treu200.append(QStringLiteral("D_%1").arg(i));
        c.insert(QStringLiteral("TX200"),
                 {treu200,
                  {versio},
                  {{QStringLiteral("D_559"), {Casella2016("D_1035")}},
                   {QStringLiteral("D_592"), {Casella2016("D_595"), Casella2016("D_596")}}},
                  true});
        return c;
    }();
    return canvis;
}

// Date fields that do not admit null in 2016; every other one does.
bool DataSenseNul2016(const QString& parTaula, const QString& parCamp)
{
    static const QSet<QString> campsTX200{QStringLiteral("D_FECHA"),    QStringLiteral("D_FCH_INI"),
                                          QStringLiteral("D_FCH_FIN"),  QStringLiteral("D_FCH_IRNR"),
                                          QStringLiteral("D_FEPR01"),   QStringLiteral("D_FEPR02"),
                                          QStringLiteral("D_FEPR03"),   QStringLiteral("D_OFU_FCH1"),
                                          QStringLiteral("D_OFU_FCH2"), QStringLiteral("D_OFU_FCH3"),
                                          QStringLiteral("D_OFU_FCH4"), QStringLiteral("D_OFU_FCH5")};
    if (parTaula == QLatin1String("TX200"))
        return campsTX200.contains(parCamp);
    if (parTaula == QLatin1String("TX340D"))
        return parCamp == QLatin1String("R_FECH_EXP") || parCamp == QLatin1String("R_FECH_OP");
    if (parTaula == QLatin1String("TX184A"))
        return parCamp == QLatin1String("R_FECHA");
    if (parTaula == QLatin1String("TXPER"))
        return parCamp == QLatin1String("P_FECHA");
    return false;
}

void CopiaCamp2016(tM72DefinicioCamps& parDesti, const tM72DefinicioCamp& parCamp, const QString& parNom)
{
    parDesti.Add(parNom, parCamp.Tipus, parCamp.Constraints, parCamp.Longitud, parCamp.Decimals, parCamp.Acces,
                 parCamp.ValorPerDefecte, parCamp.FnValida, parCamp.FnActiva);
}

// A new field list: every 2017 field in its order, copied (the 2017 list is never changed), with
// the table's 2016 changes.
std::shared_ptr<tM72DefinicioCamps> CampsDe2016(const QString& parTaula, const tM72DefinicioCamps& parCamps)
{
    const auto canvis = Canvis2016().constFind(parTaula);
    auto nous = std::make_shared<tM72DefinicioCamps>();
    for (int i = 0; i < parCamps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *parCamps[i];
        QString nom = camp.NomCamp;
        if (canvis != Canvis2016().constEnd()) {
            if (canvis->Treu.contains(nom))
                continue;
            for (const auto& [nom2017, nom2016] : canvis->Renomena)
                if (nom == nom2017)
                    nom = nom2016;
        }
        CopiaCamp2016(*nous, camp, nom);
        if (canvis == Canvis2016().constEnd())
            continue;
        for (const auto& [despres, afegits] : canvis->Afegeix)
            if (despres == camp.NomCamp)
                for (const tCamp2016& afegit : afegits)
                    nous->Add(QString::fromLatin1(afegit.Nom), afegit.Tipus, tcNormal, afegit.Longitud,
                              afegit.Decimals, afegit.Acces);
    }
    for (int i = 0; i < nous->Count(); ++i) {
        tM72DefinicioCamp* camp = nous->Items(i);
        if (camp->Tipus == tData && (camp->Constraints == tcNormal || camp->Constraints == tcAdmetNull))
            camp->Constraints = DataSenseNul2016(parTaula, camp->NomCamp) ? tcNormal : tcAdmetNull;
    }
    if (canvis != Canvis2016().constEnd() && canvis->IbanSenseDefecte)
        nous->Find(QStringLiteral("D_IBAN"))->ValorPerDefecte = QVariant();
    nous->PotTenirCampsExtra = parCamps.PotTenirCampsExtra;
    nous->NumCampsNoExtra = parCamps.NumCampsNoExtra;
    nous->UltimNumCampNoExtraACopiarDePredefinitsUsuari = parCamps.UltimNumCampNoExtraACopiarDePredefinitsUsuari;
    return nous;
}

// The 2017 edition's tax tables stand first in its list, TXANX the last of them; the SII and
// lock tables follow.
constexpr int cNumTaulesTX2016 = 39;

}  // namespace

void DefineixTaulesEmpresaTX2016(tM72DefTaules& parTaules, const QString& parTexte)
{
    tM72DefTaules taules2017;
    ed2017::DefineixTaulesEmpresaTX(taules2017, nullptr, parTexte);
    parTaules.clear();
    for (int i = 0; i < cNumTaulesTX2016 && i < taules2017.size(); ++i) {
        tM72DefTaula taula = taules2017[i];
        taula.DefCamps = CampsDe2016(taula.Nom, *taula.DefCamps);
        if (taula.Nom == QLatin1String("TXEMP"))
            taula.OnCalculaCampsPerDefecte = CalculaCampsPerDefecteEmpresa2016;
        parTaules.append(taula);
    }
}

tM72Opcions CalculaCampsPerDefecteEmpresa2016(const QString& parCodi)
{
    qsizetype inici = 0;
    qsizetype fi = parCodi.size();
    while (inici < fi && parCodi.at(inici).unicode() <= 0x20)
        ++inici;
    while (fi > inici && parCodi.at(fi - 1).unicode() <= 0x20)
        --fi;
    return CalculaCampsPerDefecteTXEMP(parCodi.mid(inici, fi - inici));
}
