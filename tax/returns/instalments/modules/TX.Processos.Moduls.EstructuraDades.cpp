/*
 * Describes the activity record as a list of named, typed columns, so that an activity can be
 * read, written and compared without naming its fields, and resets the three records to their
 * defaults. The list is built on the first call of CampsActivitat and shared from then on. Each
 * entry carries an accessor that returns a reference into whichever record it is handed.
 * ValorCampActivitat and PosaValorCampActivitat choose the accessor by the entry's type, and
 * CampsDiferents walks the list over two records.
 */
#include "TX.Processos.Moduls.EstructuraDades.h"

#include <QVariant>

void InicialitzaEmpresaDades(tTXEmpresaDades& parDades)
{
    parDades = tTXEmpresaDades();
}

void InicialitzaEpigrafDades(tTXEpigrafDades& parDades)
{
    parDades = tTXEpigrafDades();
}

void InicialitzaActivitatDades(tTXActivitatDades& parDades)
{
    // The defaults are the member initialisers, not plain zeros: M_EMPRESA goes back to -1 and
    // M_ORDEN to 1.
    parDades = tTXActivitatDades();
}

namespace {

using A = tTXActivitatDades;

// Each of the three adders fills the one accessor that matches Tipus and leaves the other two
// empty. Calling an empty std::function throws, so readers must look at Tipus first.
class tCataleg {
public:
    std::vector<tTXCampActivitat> Camps;

    void E(const QString& parNom, std::function<int&(A&)> parCamp)
    {
        Camps.push_back({parNom, tTXCampActivitat::Enter, std::move(parCamp), {}, {}});
    }
    void M(const QString& parNom, std::function<Money&(A&)> parCamp)
    {
        Camps.push_back({parNom, tTXCampActivitat::Import, {}, std::move(parCamp), {}});
    }
    void T(const QString& parNom, std::function<QString&(A&)> parCamp)
    {
        Camps.push_back({parNom, tTXCampActivitat::Texte, {}, {}, std::move(parCamp)});
    }
};

// The column name is the member's own spelling, so renaming a member in the record also renames
// its column. The macros expect a local catalogue called c, and using the wrong one for a member's
// type does not compile.
#define MON(camp) c.M(QStringLiteral(#camp), [](A& a) -> Money& { return a.camp; })
#define ENT(camp) c.E(QStringLiteral(#camp), [](A& a) -> int& { return a.camp; })
#define TXT(camp) c.T(QStringLiteral(#camp), [](A& a) -> QString& { return a.camp; })

// The order of these calls is the order of the list. A field of the record left out here is
// neither read, written nor compared through the catalogue.
std::vector<tTXCampActivitat> ConstrueixCataleg()
{
    tCataleg c;
    ENT(M_EMPRESA);
    ENT(M_ORDEN);
    TXT(M_EPI);
    for (int i = 0; i < cLiniesIRPF; ++i) {
        // Array members get numbered names by hand: i = 0 gives M_M_UP1 at index 0. The index is
        // captured by value because the accessor outlives the loop.
        c.M(QStringLiteral("M_M_UP%1").arg(i + 1), [i](A& a) -> Money& { return a.M_M_UPn[i]; });
        c.M(QStringLiteral("M_M_UR%1").arg(i + 1), [i](A& a) -> Money& { return a.M_M_URn[i]; });
        c.M(QStringLiteral("M_M_RN%1").arg(i + 1), [i](A& a) -> Money& { return a.M_M_RNn[i]; });
    }
    MON(M_M_RNPREV);
    MON(M_M_INEMPL);
    MON(M_M_RNMINO);
    MON(M_M_RN);
    MON(M_M_ICESP);
    MON(M_M_ICEMPD);
    MON(M_M_ICTEMP);
    MON(M_M_ICEXC);
    MON(M_M_ICINIA);
    MON(M_M_PORPF);
    for (int q = 0; q < 4; ++q)
        c.M(QStringLiteral("M_M_PF%1T").arg(q + 1), [q](A& a) -> Money& { return a.M_M_PFnT[q]; });
    MON(M_M_RA);
    for (int i = 0; i < cLiniesIVA; ++i) {
        c.M(QStringLiteral("M_I_UP%1").arg(i + 1), [i](A& a) -> Money& { return a.M_I_UPn[i]; });
        c.M(QStringLiteral("M_I_UR%1").arg(i + 1), [i](A& a) -> Money& { return a.M_I_URn[i]; });
        c.M(QStringLiteral("M_I_CU%1").arg(i + 1), [i](A& a) -> Money& { return a.M_I_CUn[i]; });
    }
    MON(M_I_ICTEMP);
    MON(M_I_CUOTAD);
    MON(M_I_POR);
    MON(M_I_INGPRE);
    MON(M_I_COM1T);
    MON(M_I_COM2T);
    MON(M_I_COM3T);
    MON(M_I_COM3TB);
    MON(M_I_COM4T);
    for (int q = 0; q < 3; ++q)
        c.M(QStringLiteral("M_I_ING%1T").arg(q + 1), [q](A& a) -> Money& { return a.M_I_INGnT[q]; });
    MON(M_I_CSO);
    MON(M_I_DCSOP);
    MON(M_I_ANUAL);
    MON(M_A_PROPAR);
    ENT(M_A_HABIT);
    TXT(M_A_DEDCM);
    TXT(M_A_RED5);
    ENT(M_A_ANOINI);
    TXT(M_A_DISC33);
    ENT(M_A_PERS);
    MON(M_A_UPASAN);
    ENT(M_A_DIASAN);
    for (int q = 0; q < 4; ++q) {
        c.E(QStringLiteral("M_A_DIA%1TP").arg(q + 1), [q](A& a) -> int& { return a.M_A_DIAnTP[q]; });
        c.E(QStringLiteral("M_A_DIA%1TR").arg(q + 1), [q](A& a) -> int& { return a.M_A_DIAnTR[q]; });
    }
    TXT(M_A_UNLOCP);
    TXT(M_A_UNLOCR);
    ENT(M_A_NVEHIP);
    ENT(M_A_NVEHIR);
    TXT(M_A_CARGAP);
    TXT(M_A_CARGAR);
    ENT(M_A_TRACTP);
    ENT(M_A_TRACTR);
    MON(M_A_ININVP);
    MON(M_A_ININVR);
    ENT(M_P_HORAS);
    ENT(M_P_AHP);
    ENT(M_P_AHR);
    ENT(M_P_AHP19);
    ENT(M_P_AHR19);
    ENT(M_P_AHPD);
    ENT(M_P_AHRD);
    ENT(M_P_HPT);
    ENT(M_P_HRT);
    ENT(M_P_HPC);
    ENT(M_P_HRC);
    ENT(M_P_HP18);
    ENT(M_P_HR18);
    ENT(M_P_AHPE);
    ENT(M_P_AHRE);
    ENT(M_P_AHP19E);
    ENT(M_P_AHR19E);
    ENT(M_P_AHPDE);
    ENT(M_P_AHRDE);
    ENT(M_P_HPTE);
    ENT(M_P_HRTE);
    ENT(M_P_HPCE);
    ENT(M_P_HRCE);
    ENT(M_P_HP18E);
    ENT(M_P_HR18E);
    TXT(M_USUARIO);
    TXT(OBSERVACIO);
    // Camps is a member of the local, not the local itself, so without std::move the whole vector
    // would be copied.
    return std::move(c.Camps);
}

#undef MON
#undef ENT
#undef TXT

}  // namespace

const std::vector<tTXCampActivitat>& CampsActivitat()
{
    // A function static is initialised once, even with several threads calling, and the reference
    // stays valid until the program ends.
    static const std::vector<tTXCampActivitat> camps = ConstrueixCataleg();
    return camps;
}

QVariant ValorCampActivitat(const tTXActivitatDades& parDades, const tTXCampActivitat& parCamp)
{
    // The accessors hand out references to fields of a record they may change; reading
    // through them on a const record is safe.
    auto& dades = const_cast<tTXActivitatDades&>(parDades);
    switch (parCamp.Tipus) {
    case tTXCampActivitat::Enter:
        return parCamp.CampEnter(dades);
    case tTXCampActivitat::Import:
        return parCamp.CampImport(dades).toVariant();
    case tTXCampActivitat::Texte:
        break;
    }
    // An empty QString() is a null variant to some drivers: store empty strings, not nulls.
    const QString& text = parCamp.CampTexte(dades);
    return QVariant(text.isNull() ? QStringLiteral("") : text);
}

void PosaValorCampActivitat(tTXActivitatDades& parDades, const tTXCampActivitat& parCamp, const QVariant& parValor)
{
    switch (parCamp.Tipus) {
    case tTXCampActivitat::Enter:
        // Decimals are rounded to the nearest whole number, not cut off: 7.6 is stored as 8.
        parCamp.CampEnter(parDades) = parValor.isNull() ? 0 : qRound(Money::fromVariant(parValor).toDouble());
        return;
    case tTXCampActivitat::Import:
        parCamp.CampImport(parDades) = parValor.isNull() ? Money() : Money::fromVariant(parValor);
        return;
    case tTXCampActivitat::Texte:
        // A null column becomes a null QString here, yet ValorCampActivitat hands it back as an
        // empty string, so a null does not survive reading and writing again.
        parCamp.CampTexte(parDades) = parValor.isNull() ? QString() : parValor.toString();
        return;
    }
}

// The names come back in catalogue order. A null text and an empty one count as equal, since
// ValorCampActivitat turns both into an empty string.
QStringList CampsDiferents(const tTXActivitatDades& parA, const tTXActivitatDades& parB, const QStringList& parExclosos)
{
    QStringList diferents;
    for (const tTXCampActivitat& camp : CampsActivitat()) {
        if (parExclosos.contains(camp.Nom))
            continue;
        const QVariant a = ValorCampActivitat(parA, camp);
        const QVariant b = ValorCampActivitat(parB, camp);
        // Amounts are unpacked and compared with Money's own operator, because how QVariant
        // compares a custom type depends on Qt's version and type registration.
        const bool iguals = camp.Tipus == tTXCampActivitat::Import ? a.value<Money>() == b.value<Money>()
                                                                   : a == b;
        if (!iguals)
            diferents << camp.Nom;
    }
    return diferents;
}
