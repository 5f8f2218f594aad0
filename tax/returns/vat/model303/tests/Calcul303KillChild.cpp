// Model 303's changes in a process of its own, run over and over on one return until the test
// stops it with SIGKILL at a random moment, so that the test can look at what a kill leaves in
// the database. It opens the company database that the test made (same installation root,
// engine and server) and, at each step k, changes the return along one way with the boxes of
// step k (Calcul303KillSteps.h), then prints k:
// - "casilla": the typed boxes in one statement (as a box typed leaves them), then Recalcula303;
// - "edicion": the row in edit, the boxes typed into it, Recalcula303, then the caller's post;
// - "desglose": [29]'s breakdown as the breakdown dialog answers it (GravaDesglosIVA);
// - "importacion": the modules table's VAT paid on account of the second quarter changed, then
//   the return imported from the modules (the importer's modules import);
// - "copia": the typed boxes of the period before ("1T") changed, then that return copied
//   into the period (the importer's copy from another period);
// - "contabilidad": the quarter's sale in the accounting product's database of the company
//   (2018, same number) changed, then the return imported from the accounting product.
//
// Arguments: installation root, engine ("FireBird" or "MySql"), company number, period, way;
// the server string (with its password) comes in TAXORA_KILL_CHILD_SERVER. Exit 0 after
// cKillChildSteps303 steps, 2 on wrong arguments, 3 when the company cannot be opened, 4 when
// the return is not there.

#include "Calcul303KillSteps.h"
#include "DbTransactionScope.h"
#include "KillChildProgram.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Taula.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio303.Calcul.h"
#include "TX.Processos.Declaracio303.Importacio.h"
#include "WinPaths.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

void EscriuTecleig(DbConnection& parConnexio, int parEmpresa, const QString& parPeriode, const tTecleig303& parTecleig)
{
    parConnexio.ExecSQL(QStringLiteral("UPDATE TX303 SET D_009=:Q,D_029_21=:A,D_029_10=:B WHERE (D_EMPRESA=:E) AND "
                                       "(D_PERIODO=:P) AND (D_NUM_DEC=0)"),
                        DbParams({{QStringLiteral("Q"), parTecleig.Quota009.toVariant()},
                                  {QStringLiteral("A"), parTecleig.Quota029Al21.toVariant()},
                                  {QStringLiteral("B"), parTecleig.Quota029Al10.toVariant()},
                                  {QStringLiteral("E"), parEmpresa},
                                  {QStringLiteral("P"), parPeriode}}));
}

void Tecleja(tM72Taula& parTaula, const tTecleig303& parTecleig)
{
    parTaula.SetFieldByName(QStringLiteral("D_009"), parTecleig.Quota009.toVariant());
    parTaula.SetFieldByName(QStringLiteral("D_029_21"), parTecleig.Quota029Al21.toVariant());
    parTaula.SetFieldByName(QStringLiteral("D_029_10"), parTecleig.Quota029Al10.toVariant());
}

// The breakdown dialog's answer for [28]/[29] with the step's quotas.
tM72Opcions RespostaDesglos(const tM72Taula& parTaula, const tTecleig303& parTecleig)
{
    tM72Opcions opcions = OpcionsDesglosIVA(parTaula, 0);
    opcions.fPosaValorOpcio(QStringLiteral("QUOTA21"), parTecleig.Quota029Al21.toVariant());
    opcions.fPosaValorOpcio(QStringLiteral("QUOTA10"), parTecleig.Quota029Al10.toVariant());
    opcions.fPosaValorOpcio(QStringLiteral("SumaCuota"), (parTecleig.Quota029Al21 + parTecleig.Quota029Al10).toVariant());
    return opcions;
}

// The sale's lines (customer, income, output VAT) with the step's base and quota, together.
void EscriuVenda(DbConnection& parComptabilitat, int parPas)
{
    const auto [base, quota] = VendaComptabilitzada303(parPas);
    DbTransactionScope transaccio(parComptabilitat);
    for (const auto& [subcompte, import] :
         {std::pair<qint64, Money>{43000001, base + quota}, {70000001, base}, {47700001, quota}})
        parComptabilitat.ExecSQL(QStringLiteral("UPDATE LGASS SET A_IMPORTE=:I WHERE A_SUBCNTA=:S"),
                                 DbParams({{QStringLiteral("I"), import.toVariant()}, {QStringLiteral("S"), subcompte}}));
    transaccio.Commit();
}

// The import's questions as the import window answers them for one company's quarter.
tM72Opcions OpcionsComptabilitat(int parEmpresa, tPeriode parPeriode)
{
    return DbParams({{QStringLiteral("EmpresaFormulari"), parEmpresa},
                     {QStringLiteral("PeriodeFormulari"), int(parPeriode)},
                     {QStringLiteral("ComplementariaFormulari"), false},
                     {QStringLiteral("DeclaracioDesti"), 0},
                     {QStringLiteral("NomPestanyaFormulari"), QStringLiteral("pestanya1")}});
}

bool CamiDeNom(const QString& parNom, tCami303& parCami)
{
    for (tCami303 cami : {tCami303::Casella, tCami303::Edicio, tCami303::Desglos, tCami303::Importacio, tCami303::Copia,
                           tCami303::Comptabilitat})
        if (parNom == QLatin1String(NomCami303(cami))) {
            parCami = cami;
            return true;
        }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    tCami303 cami = tCami303::Casella;
    if (arguments.size() != 6 || !CamiDeNom(arguments[5], cami))
        return 2;
    tProgramaFillTX programa(arguments[1], arguments[2]);
    if (!programa.ObreEmpresa())
        return 3;
    tM72DadesDeThread& context = programa.Context;
    DbConnection& connexio = context.GetConnexioEmpresa();
    const int empresa = arguments[3].toInt();
    const QString periode = arguments[4];

    tM72Taula taula(&context);
    taula.Connection = &connexio;
    taula.TableName = QStringLiteral("TX303");
    taula.SetFilter(QStringLiteral("(D_EMPRESA=:E) AND (D_PERIODO=:P) AND (D_NUM_DEC=0)"),
                    DbParams({{QStringLiteral("E"), empresa}, {QStringLiteral("P"), periode}}));
    taula.SetFiltered(true);
    taula.Open();
    if (taula.IsEmpty())
        return 4;
    const tTX72ProcessosImportacio303 importador;
    // The accounting product's database, whose sale the accounting way changes.
    std::unique_ptr<tTXDadesDeThread> germa;
    DbConnection comptabilitat;
    if (cami == tCami303::Comptabilitat) {
        InstallaEsquemesGermans();
        germa = CreaContextGerma(QStringLiteral("LG"), context);
        germa->ObraBDEmpresaDeterminada(QStringLiteral("LG"), QStringLiteral("2018"),
                                        FormataNumEmpresa(QString::number(empresa)), comptabilitat);
        if (!comptabilitat.Connected())
            return 3;
    }
    const tPeriode periodeAnterior = tPeriode(int(PeriodeDeCodi(periode)) - 1);
    for (int pas = 1; pas <= cKillChildSteps303; ++pas) {
        const tTecleig303 tecleig = Tecleig303(pas, cami);
        switch (cami) {
        case tCami303::Casella:
            EscriuTecleig(connexio, empresa, periode, tecleig);
            taula.Refresh();
            Recalcula303(taula);
            break;
        case tCami303::Edicio:
            taula.Refresh();
            taula.Edit();
            Tecleja(taula, tecleig);
            Recalcula303(taula);
            taula.Post();
            break;
        case tCami303::Desglos:
            taula.Refresh();
            GravaDesglosIVA(taula, RespostaDesglos(taula, tecleig));
            break;
        case tCami303::Copia:
            EscriuTecleig(connexio, empresa, TexteCodiPeriode(periodeAnterior), tecleig);
            importador.ImportaDePeriode(context, empresa, periodeAnterior, tdi_Normal, connexio, PeriodeDeCodi(periode),
                                        tdi_Normal, 0, 0);
            break;
        case tCami303::Importacio:
            connexio.ExecSQL(QStringLiteral("UPDATE TXMOD SET M_I_ING2T=:F WHERE M_EMPRESA=:E"),
                             DbParams({{QStringLiteral("F"), LiniaFImportada303(pas).toVariant()},
                                       {QStringLiteral("E"), empresa}}));
            importador.ImportaDeModuls(context, empresa, PeriodeDeCodi(periode), false, 0);
            break;
        case tCami303::Comptabilitat:
            EscriuVenda(comptabilitat, pas);
            ImportaDeLEDGA7oKORVA7(importador, context, QStringLiteral("LEDGA7"), empresa, PeriodeDeCodi(periode), false,
                                   0, OpcionsComptabilitat(empresa, PeriodeDeCodi(periode)));
            break;
        }
        std::printf("%d\n", pas);
        std::fflush(stdout);
    }
    taula.Close();
    if (comptabilitat.Connected())
        comptabilitat.Disconnect();
    PosaThreadPrincipal(nullptr);
    return 0;
}
