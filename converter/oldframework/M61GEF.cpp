/*
 * Finds, creates, upgrades and opens the send-groups table, and reads one user's groups from it.
 * Opening runs in a fixed order: an existing file is first brought to the current structure, or a
 * missing one is created, then the index is checked and rebuilt if need be, and last the table is
 * opened through its slot. The upgrade works on the caller's own table object and leaves it closed
 * on each of its return paths. Reading the groups expects a table that is already open.
 */
#include "M61GEF.h"

#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

namespace {

constexpr int kSlotGrupsEnviament = 5;

QList<M61EstrucCamp> CampsGEF()
{
    // G_CAMPO has to stay last: the upgrade copies fields by position, so the earlier ones must
    // keep their places.
    return {{QStringLiteral("G_USUARIO"), 1, 1, 0}, {QStringLiteral("G_GRUPO"), 1, 1, 0},
            {QStringLiteral("G_NOMBRE"), 1, 30, 0}, {QStringLiteral("G_FICHERO"), 1, 3, 0},
            {QStringLiteral("G_CONDIC"), 1, 100, 0}, {QStringLiteral("G_CAMPO"), 1, 10, 0}};
}

void ApuntaFitxerGEF(TM61Taula& parTaula)
{
    parTaula.SetSubdir(M61GLOB->CarpetaArrel);
    // The full name starts with the same root folder, so cutting off its length leaves the name
    // relative to the subdirectory set above.
    parTaula.SetTableName(DonaNomFitxerGEF().mid(M61GLOB->CarpetaArrel.size()));
}

bool ObreExclusivaGEF(TM61Taula& parTaula)
{
    try {
        parTaula.Exclusive = true;
        parTaula.Obre();
        return true;
    } catch (const EM72Error&) {
        // A refused opening also takes back the exclusive flag, or the caller's next opening would
        // ask for exclusive use again.
        parTaula.Close();
        parTaula.Exclusive = false;
        return false;
    }
}

void CopiaRegistresGEF(TM61Taula& parOrigen, TM61Taula& parDesti)
{
    const int camps = parOrigen.FieldCount();
    const QStringList nomsOrigen = parOrigen.FieldNames();
    const QStringList nomsDesti = parDesti.FieldNames();
    for (parOrigen.First(); !parOrigen.Eof(); parOrigen.Next()) {
        parDesti.Append();
        // Values are paired by position and stop at the shorter list: five source fields fill the
        // first five of the new table and leave G_CAMPO as Append made it.
        for (int i = 0; i < camps && i < nomsDesti.size(); ++i)
            parDesti.FieldByName(nomsDesti.at(i)).SetAsString(parOrigen.FieldByName(nomsOrigen.at(i)).AsString());
        parDesti.Post();
    }
}

}  // namespace

QString DonaNomFitxerGEF()
{
    return M61GLOB->CarpetaArrel + M61GLOB->Fitxers[kSlotGrupsEnviament].Nom.left(2) + QStringLiteral("GEF.DBF");
}

void ActualitzaEstructuraGEF(TM61Taula& parTaula)
{
    if (!parTaula.Active()) {
        ApuntaFitxerGEF(parTaula);
        parTaula.Obre();
    }
    // The presence of G_CAMPO marks the current structure, so later openings stop here without
    // needing exclusive use.
    if (parTaula.DonaCampMotor(QStringLiteral("G_CAMPO"))) {
        parTaula.Close();
        return;
    }
    parTaula.Close();
    if (!ObreExclusivaGEF(parTaula))
        return;
    TM61Taula temporal;
    QString nomTemporal;
    try {
        temporal.Exclusive = true;
        temporal.CreaTaulaTemporal(CampsGEF(), nomTemporal, 1);
    } catch (const EM72Error&) {
        parTaula.Close();
        parTaula.Exclusive = false;
        return;
    }
    CopiaRegistresGEF(parTaula, temporal);
    const QString fitxer = parTaula.DonaNomComplet();
    const bool servidor = parTaula.ServidorDades && DadesClientServidor;
    parTaula.Close();
    parTaula.Exclusive = false;
    temporal.Close();
    temporal.Exclusive = false;
    // The copy replaces the old file in one step: until then the old file stays whole.
    CopiaFitxer(temporal.DonaNomComplet(), false, fitxer, servidor);
    EsborraFitxersTaula(temporal);
}

void ObreTaulaGEF(TM61Taula& parTaula)
{
    const QString fitxer = DonaNomFitxerGEF();
    if (ExisteixFitxer(fitxer, DadesClientServidor)) {
        ActualitzaEstructuraGEF(parTaula);
    } else {
        ApuntaFitxerGEF(parTaula);
        parTaula.CreaTaula(CampsGEF());
        parTaula.Close();
        EsborraIndexsTaula(fitxer, DadesClientServidor);
    }
    const M61DefFitx& definicio = M61GLOB->Fitxers[kSlotGrupsEnviament];
    if (!ComprovaIndexTaula(definicio, DadesClientServidor))
        RegeneraIndexs(fitxer.mid(M61GLOB->CarpetaArrel.size()), DadesClientServidor, definicio, M61GLOB->CarpetaArrel, false);
    ObreTaula(parTaula, kSlotGrupsEnviament);
}

QList<TM61GrupEnviament> DonaGrupsEnviament(TM61Taula& parTaula, QChar parLletraUsuari)
{
    QList<TM61GrupEnviament> grups;
    const QString usuari(parLletraUsuari);
    BuscaRegistreAproximat(parTaula, QStringLiteral("TAG1"), {QStringLiteral("G_USUARIO")}, {usuari});
    // The search is approximate and may stop on another user's record; the comparison then ends
    // the loop at once and the list is empty. It also relies on index order, which keeps a user's
    // records together.
    while (!parTaula.Eof() && parTaula.FieldByName(QStringLiteral("G_USUARIO")).AsString() == usuari) {
        const QString nom = parTaula.FieldByName(QStringLiteral("G_NOMBRE")).AsString();
        if (!nom.trimmed().isEmpty() || !parTaula.FieldByName(QStringLiteral("G_CONDIC")).AsString().trimmed().isEmpty())
            grups.append({parTaula.FieldByName(QStringLiteral("G_GRUPO")).AsString(), nom});
        parTaula.Next();
    }
    return grups;
}
