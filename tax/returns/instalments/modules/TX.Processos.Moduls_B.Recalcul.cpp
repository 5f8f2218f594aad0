/*
 * Recomputes the stored activities of a company database and saves the ones whose figures came out
 * different. It reads the rows into memory, then loads each company and epigraph once through a
 * local logic object, recalculates a copy of the row and compares it with the stored one. Each row
 * read ends as changed, not saved, skipped, or simply counted when nothing differs. The last
 * functions carry a previous year's figures into the forecast and touch no database.
 */
#include "TX.Processos.Moduls_B.Recalcul.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "TX.Defs.Moduls.h"
#include "TX.Processos.Moduls.Comu.h"
#include "TX.Processos.Moduls_B.Calcul.h"
#include "TX.Processos.Moduls_B.h"

#include <QHash>

namespace {

// A difference in these fields alone causes no save: the first three form the key, and the other
// two are not results of the calculation.
const QStringList cCampsNoComparats = {QStringLiteral("M_EMPRESA"), QStringLiteral("M_ORDEN"), QStringLiteral("M_EPI"),
                                       QStringLiteral("M_USUARIO"), QStringLiteral("OBSERVACIO")};

// One cached epigraph. A failed load is kept too, with its reason, so the sheets are not read
// again for every activity that uses it.
struct tEpigrafCarregat {
    bool Carregat = false;
    QString Motiu;
    tTXModulsEpigraf Moduls;
};

}  // namespace

tResultatRecalculModuls RecalculaModuls(tM72DadesDeThread& parContext, const tProgresRecalculModuls& parProgres)
{
    tResultatRecalculModuls resultat;
    DbConnection& connexio = parContext.GetConnexioEmpresa();
    const int total = [&] {
        auto q = connexio.Open(QStringLiteral("SELECT COUNT(*) FROM TXMOD"));
        return q->Next() ? q->Value(0).toInt() : 0;
    }();
    // Leaving here also keeps the percentage below from dividing by zero.
    if (total == 0)
        return resultat;
    TTXModulsF_B logica(nullptr, &parContext);
    const int idioma = logica.IdiomaUsuari();
    const int exercici = parContext.ValorINI(QStringLiteral("I_EJERCIC")).toString().trimmed().left(4).toInt();
    // An entry holding nullopt marks a company that did not load, so its query is not repeated for
    // its other activities.
    QHash<int, std::optional<tTXEmpresaDades>> empreses;
    QHash<QString, tEpigrafCarregat> epigrafs;

    // Every row is read first: saving while the query is open would read it back on some engines.
    std::vector<std::pair<tTXActivitatDades, QString>> files;
    {
        // The LEFT JOIN keeps an activity whose company row is missing; its null name becomes
        // empty text.
        auto q = connexio.Open(QStringLiteral(
            "SELECT TXMOD.*, E_NOMBRE FROM TXMOD LEFT JOIN TXEMP ON M_EMPRESA=E_NUMERO ORDER BY M_EMPRESA, M_ORDEN"));
        while (q->Next()) {
            tTXActivitatDades a;
            ActivitatDeTaula(*q, a);
            QString nom;
            VariantATexte(q->Value(QStringLiteral("E_NOMBRE")), nom);
            files.emplace_back(std::move(a), nom);
        }
    }
    int k = 0;
    for (auto& [activitat, nomEmpresa] : files) {
        ++k;
        ++resultat.Total;
        tActivitatRecalculada fila{activitat.M_EMPRESA, nomEmpresa.trimmed(), activitat.M_EPI.trimmed(), {}};
        if (!empreses.contains(activitat.M_EMPRESA)) {
            tTXEmpresaDades e;
            empreses.insert(activitat.M_EMPRESA,
                            logica.CarregaEmpresa(activitat.M_EMPRESA, e) ? std::optional(e) : std::nullopt);
        }
        // The reference stays valid because nothing is inserted into the hash until the next row.
        const std::optional<tTXEmpresaDades>& empresa = empreses[activitat.M_EMPRESA];
        const QString epigraf = activitat.M_EPI.trimmed();
        auto it = epigrafs.find(epigraf);
        if (it == epigrafs.end()) {
            tEpigrafCarregat carregat;
            // The exclusion is tested before the sheets, so the reason given is the exclusion even
            // when the epigraph has no sheet row.
            if (exercici == 2016 && EsEpigrafExclosModuls2016(epigraf)) {
                carregat.Motiu = TextAmbArgument(cTextEpigrafExclos2016, epigraf);
            } else if (!logica.CarregaEpigraf(epigraf, carregat.Moduls.Epigraf)) {
                carregat.Motiu = logica.Missatge();
            } else {
                carregat.Carregat = CarregaModulsEpigraf(epigraf, idioma, carregat.Moduls, carregat.Motiu);
            }
            it = epigrafs.insert(epigraf, carregat);
        }
        // When both the company and the epigraph fail, the company's reason is the one reported.
        if (!empresa || !it->Carregat) {
            fila.Motiu = !empresa ? TextAmbArgument(cTextEmpresaSenseModuls, QString::number(activitat.M_EMPRESA)) : it->Motiu;
            resultat.Omeses.push_back(fila);
        } else {
            // Works on a copy, because the next call adapts the modules to this activity while the
            // cached ones serve the following rows.
            tTXModulsEpigraf moduls = it->Moduls;
            BuidaModulsIVASiParticipacio(etMostra, activitat, moduls);
            tTXActivitatDades recalculada = activitat;
            RecalculaActivitat(etMostra, *empresa, moduls, recalculada, exercici);
            if (!CampsDiferents(recalculada, activitat, cCampsNoComparats).isEmpty()) {
                // Updates the existing row in its own transaction, so a failure here leaves the
                // earlier saves in place.
                if (logica.GravaActivitat(false, recalculada)) {
                    resultat.Canviades.push_back(fila);
                } else {
                    fila.Motiu = TextAmbArgument(cTextActivitatNoGravada, logica.Missatge());
                    resultat.NoGravades.push_back(fila);
                }
            }
        }
        // Skipped and unchanged rows count as progress too. The division truncates: row 15 of 2000
        // reports 0, row 500 reports 25.
        if (parProgres)
            parProgres(k * 100 / total);
    }
    return resultat;
}

bool TXIndicadorCalcularSobreRealAnyAnterior(const tTXActivitatDades& parTXActivitatDadesAnyAnterior)
{
    return ActivitatTeDadesReals(parTXActivitatDadesAnyAnterior);
}

void TXImportaModulsExerciciAnterior(tTXActivitatDades& a, const tTXActivitatDades& ant)
{
    // Decided once for the whole activity: if the previous year has real data, a real field
    // holding zero still replaces the forecast one.
    const bool real = TXIndicadorCalcularSobreRealAnyAnterior(ant);
    a.M_M_UPn = real ? ant.M_M_URn : ant.M_M_UPn;
    a.M_I_UPn = real ? ant.M_I_URn : ant.M_I_UPn;
    a.M_A_DIAnTP = real ? ant.M_A_DIAnTR : ant.M_A_DIAnTP;
    a.M_A_UNLOCP = real ? ant.M_A_UNLOCR : ant.M_A_UNLOCP;
    a.M_A_NVEHIP = real ? ant.M_A_NVEHIR : ant.M_A_NVEHIP;
    a.M_A_CARGAP = real ? ant.M_A_CARGAR : ant.M_A_CARGAP;
    a.M_A_TRACTP = real ? ant.M_A_TRACTR : ant.M_A_TRACTP;
    a.M_A_ININVP = real ? ant.M_A_ININVR : ant.M_A_ININVP;
    a.M_P_AHP = real ? ant.M_P_AHR : ant.M_P_AHP;
    a.M_P_AHP19 = real ? ant.M_P_AHR19 : ant.M_P_AHP19;
    a.M_P_AHPD = real ? ant.M_P_AHRD : ant.M_P_AHPD;
    a.M_P_HPT = real ? ant.M_P_HRT : ant.M_P_HPT;
    a.M_P_HPC = real ? ant.M_P_HRC : ant.M_P_HPC;
    a.M_P_HP18 = real ? ant.M_P_HR18 : ant.M_P_HP18;
    a.M_P_AHPE = real ? ant.M_P_AHRE : ant.M_P_AHPE;
    a.M_P_AHP19E = real ? ant.M_P_AHR19E : ant.M_P_AHP19E;
    a.M_P_AHPDE = real ? ant.M_P_AHRDE : ant.M_P_AHPDE;
    a.M_P_HPTE = real ? ant.M_P_HRTE : ant.M_P_HPTE;
    a.M_P_HPCE = real ? ant.M_P_HRCE : ant.M_P_HPCE;
    a.M_P_HP18E = real ? ant.M_P_HR18E : ant.M_P_HP18E;
}
