/*
 * Fills the tables that a program's companies share, one restartable step per table.
 * TraspassaDadesComunes opens the program's common database, runs its steps in a fixed order, and
 * then does the documents in the data module's database. ExecutaPasComu gives each step its
 * transaction and a marker file, so a later run passes over what is finished and redoes what is
 * not. The window's modal result is the stop signal shared by the steps. The remaining routines
 * open old tables, show progress, check user codes and build INSERT texts.
 */
#include "TRDadesComunes.h"

#include "DataServer.h"
#include "DbConnection.h"
#include "DbMetadata.h"
#include "DbTransactionScope.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.BD.Driver.h"
#include "TRAccessos.h"
#include "TRConfiguracioColumnes.h"
#include "TRDocuments.h"
#include "TRCopiaTaula.h"
#include "TRMAIN.h"
#include "TRTRAR.Regles.h"
#include "TRUsuaris.h"
#include "TXTRASPAS.h"

#include <functional>
#include <memory>

namespace {

// One common table's step: skipped when its marker exists; else emptied and filled in one
// transaction, committed, then marked. False when the window asked to stop (the step's rows
// rolled back, no marker).
bool ExecutaPasComu(tTRFinestraTraspas& parFinestra, const QString& parCodi, const QString& parTaula, int parText,
                    DbConnection& parConnexio, const std::function<void()>& parPas)
{
    const QString arrel = M61GLOB->CarpetaArrel;
    // Opened before the table is emptied, so that a rollback brings back its former rows along
    // with dropping the new ones.
    DbTransactionScope transaccio(parConnexio);
    // A step already marked answers true, as a finished one does, so the chain of steps goes on to
    // the next table.
    if (!PreparaTaulaComuna(parCodi, arrel, parTaula, parConnexio))
        return true;
    parFinestra.PosaProcesActiu(DonaTextTraspas(parText));
    parFinestra.ProcessaMissatges();
    parPas();
    // The step itself returns nothing; a copy that broke off early is recognised only by the
    // window's result, so this must be checked before the commit.
    if (parFinestra.ModalResult() != cTRModalEnCurs) {
        transaccio.Rollback();
        return false;
    }
    transaccio.Commit();
    // The marker comes after the commit. If the run ends between the two, the next one empties and
    // fills the table again; in the other order, a table left unfilled could be taken as done.
    MarcaTaulaComuna(parCodi, arrel, parTaula);
    return true;
}

}  // namespace

QString MarcadorTaulaComuna(const QString& parCodi, const QString& parArrel, const QString& parTaula)
{
    // The parts are joined with no separator, so parArrel must end in one: "C:/A/", "DU" and
    // "USUARIOS" give "C:/A/DUUSUARIOS.M72". The code in the name keeps the markers of different
    // programs apart under one root.
    return parArrel + parCodi + parTaula + QStringLiteral(".M72");
}

bool PreparaTaulaComuna(const QString& parCodi, const QString& parArrel, const QString& parTaula, DbConnection& parConnexio)
{
    if (ExisteixFitxer(MarcadorTaulaComuna(parCodi, parArrel, parTaula), false))
        return false;
    // Runs on the caller's connection and does not commit; ExecutaPasComu already holds the
    // transaction.
    parConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + parTaula);
    return true;
}

void MarcaTaulaComuna(const QString& parCodi, const QString& parArrel, const QString& parTaula)
{
    CreaMarcadorTraspas(MarcadorTaulaComuna(parCodi, parArrel, parTaula));
}

bool ObreBDComunaTraspas(const QString& parCodi, DbConnection& parConnexio)
{
    const tTRConfiguracioInici& configuracio = ConfiguracioConvertidor();
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(configuracio.MySql ? te_MySql : te_FireBird);
    bool usuariiClauCorrectes = true;
    try {
        driver->Driver_ObraBDComu(configuracio.Servidor(), parCodi, parConnexio, usuariiClauCorrectes, true);
    } catch (const std::exception&) {
        // A failure to open becomes a plain false. TraspassaDadesComunes then returns without
        // creating markers, so its steps remain to be done on a later run.
        return false;
    }
    return parConnexio.Connected();
}

void TraspassaDadesComunes(tTRFinestraTraspas& parFinestra, const QString& parModulDades, const QString& parPrograma,
                           const QString& parCarpeta, const QString& parEmpresa, const QString& parExercici,
                           DbConnection& parConnexioEmpresa)
{
    Q_UNUSED(parCarpeta);
    Q_UNUSED(parEmpresa);
    Q_UNUSED(parConnexioEmpresa);
    DbConnection comuna;
    if (!ObreBDComunaTraspas(parPrograma, comuna))
        return;
    const bool ambDisplays = parPrograma == QLatin1String("DU") || parPrograma == QLatin1String("SV");
    // The && chain ends at the first step that was stopped. USUARIOS must come first, because
    // later steps keep only the rows of users found in it.
    const bool fet =
        ExecutaPasComu(parFinestra, parPrograma, QStringLiteral("USUARIOS"), kTextUsuaris, comuna,
                       [&] {
                           TraspassaUsuaris(parFinestra, parPrograma, comuna);
                           // The displays have no marker of their own: they share the transaction
                           // and the marker of USUARIOS, and are left out if the user step was
                           // stopped.
                           if (ambDisplays && parFinestra.ModalResult() == cTRModalEnCurs)
                               TraspassaConfiguracioDisplays(parPrograma, comuna);
                       })
        && ExecutaPasComu(parFinestra, parPrograma, QStringLiteral("ACCESOS"), kTextAccessos, comuna,
                          [&] { TraspassaAccessos(parFinestra, parPrograma, comuna); })
        && ExecutaPasComu(parFinestra, parPrograma, QStringLiteral("MACROS"), kTextMacros, comuna,
                          [&] { TraspassaMacros(parFinestra, parPrograma, comuna); })
        && ExecutaPasComu(parFinestra, parPrograma, QStringLiteral("CORRESPGES"), kTextGrupsTrameses, comuna,
                          [&] { TraspassaCorrespondencia(parModulDades, comuna); });
    // CONFIG and CONFIGIMPORT keep their rows: nothing of the old installation fills them.
    comuna.Disconnect();
    // The documents wait until the four steps before them are finished, now or in an earlier run.
    if (!fet)
        return;
    DbConnection documents;
    if (!ObreBDComunaTraspas(parModulDades, documents))
        return;
    // Code and connection are those of the data module, so this marker is named after it and not
    // after the program.
    ExecutaPasComu(parFinestra, parModulDades, QStringLiteral("DOCUMENTOS"), kTextDocuments, documents,
                   [&] { TraspassaDocuments(parFinestra, parModulDades, parExercici, documents); });
    documents.Disconnect();
}

void TraspassaCorrespondencia(const QString& parModulDades, DbConnection& parConnexio)
{
    const QString nom = parModulDades + QStringLiteral("GEF");
    // Without the old file the step ends normally, with CORRESPGES left empty, and its caller
    // still marks it as done.
    if (!ExisteixFitxer(M61GLOB->CarpetaArrel + nom + QStringLiteral(".DBF"), false))
        return;
    // Read through the same connection, so it sees the users that the first step put there.
    const QStringList usuaris = CodisUsuarisComuns(parConnexio);
    TM61Taula antiga;
    ObreTaulaAntigaSenseIndex(antiga, M61GLOB->CarpetaArrel, nom);
    const QStringList camps = antiga.FieldNames();
    const int posicioUsuari = camps.indexOf(QStringLiteral("G_USUARIO"));
    // Without the user field no row can be tied to a user, so nothing is copied.
    if (posicioUsuari < 0)
        return;
    TraspassaTaulaM61(antiga, parConnexio, QStringLiteral("CORRESPGES"), nullptr, [&](TM61Taula& parTaula) {
        return EsCodiUsuari(usuaris, parTaula.FieldByName(camps.at(posicioUsuari)).AsString().trimmed());
    });
}

void TraspassaConfiguracioDisplays(const QString& parPrograma, DbConnection& parConnexio)
{
    Q_UNUSED(parPrograma);
    // PreparaTaulaComuna empties only USUARIOS in that step, so this table has to be emptied here.
    parConnexio.ExecSQL(QStringLiteral("DELETE FROM CFGDSP"));
    TM61Taula antiga;
    ObreTaulaAntigaSenseIndex(antiga, M61GLOB->CarpetaArrel, QStringLiteral("KVDSP"));
    static const QStringList camps{QStringLiteral("D_CODIGO"),   QStringLiteral("D_DESCRIP"),  QStringLiteral("D_ACCESO"),
                                   QStringLiteral("D_INICIO"),   QStringLiteral("D_FINAL"),    QStringLiteral("D_EXPA_ON"),
                                   QStringLiteral("D_EXPA_OFF"), QStringLiteral("D_SUBR_ON"),  QStringLiteral("D_SUBR_OFF"),
                                   QStringLiteral("D_COLR_ON"),  QStringLiteral("D_COLR_OFF"), QStringLiteral("D_CORTE"),
                                   QStringLiteral("D_ZUMBADOR"), QStringLiteral("D_ADIC_1"),   QStringLiteral("D_ADIC_2"),
                                   QStringLiteral("D_ADIC_3")};
    // One row per batch, so an error concerns a single record and the loop can carry on with the
    // next.
    tTRConsultaLot consulta(parConnexio, SentenciaInsercio(QStringLiteral("CFGDSP"), camps), static_cast<int>(camps.size()), 1);
    for (; !antiga.Eof(); antiga.Next()) {
        try {
            // Records with code "I" are not carried over. The continue still passes through the
            // loop's Next, as does a caught error.
            if (antiga.FieldByName(QStringLiteral("D_CODIGO")).AsString().trimmed() == QLatin1String("I"))
                continue;
            // Every field is sent as text, and all the parameters are set again for each record,
            // so nothing remains from one that failed.
            for (int i = 0; i < camps.size(); ++i)
                consulta.PosaValor(i, 0, antiga.FieldByName(camps.at(i)).AsString());
            consulta.Executa(1);
        } catch (const std::exception&) {
            // The record that fails is left out; the next one follows.
        }
    }
}

void ObreTaulaAntigaSenseIndex(TM61Taula& parTaula, const QString& parCarpeta, const QString& parNom)
{
    // Folder, name and read-only mode are set before opening. The final First matters to
    // TraspassaTaulaM61, which copies from the current record onwards.
    parTaula.SetSubdir(parCarpeta);
    parTaula.SetTableName(parNom);
    parTaula.SetReadOnly(true);
    parTaula.Obre();
    parTaula.First();
}

int TotalRegistresPas(TM61Taula& parTaula)
{
    // An empty table counts as 1, so the total can be used as a divisor.
    return std::max(1, parTaula.RecordCount());
}

bool MostraProgresPas(tTRFinestraTraspas& parFinestra, int parText, int parFets, int parTotal)
{
    // Whole-number division drops the fraction: 1 of 3 shows 33%, and 50 of 200 shows 25%.
    const int percentatge = parFets * 100 / std::max(1, parTotal);
    parFinestra.PosaProcesActiu(DonaTextTraspas(parText) + u' ' + QString::number(percentatge) + u'%');
    parFinestra.ProcessaMissatges();
    // Read after the messages are processed, so a cancellation handled there is seen in this same
    // call. Only cTRModalCancellat answers true, while ExecutaPasComu stops for anything but
    // cTRModalEnCurs.
    return parFinestra.ModalResult() == cTRModalCancellat;
}

QStringList CodisUsuarisComuns(DbConnection& parConnexio)
{
    QStringList codis;
    const auto consulta = parConnexio.Open(QStringLiteral("SELECT U_CODIGO FROM USUARIOS ORDER BY U_CODIGO"));
    // Codes are trimmed as they are read, because EsCodiUsuari trims only the code it is asked
    // about.
    while (consulta->Next())
        codis << consulta->Value(0).toString().trimmed();
    return codis;
}

bool EsCodiUsuari(const QStringList& parCodis, const QString& parCodi)
{
    // Case and outer spaces do not matter: " ana " matches "ANA".
    return parCodis.contains(parCodi.trimmed(), Qt::CaseInsensitive);
}

QString SentenciaInsercio(const QString& parTaula, const QStringList& parColumnes)
{
    QStringList parametres;
    // Markers count from 1 while PosaValor counts from 0. Table T with columns A and B gives
    // "INSERT INTO T (A,B) VALUES (:V1,:V2)", where B is parameter 1.
    for (int i = 1; i <= parColumnes.size(); ++i)
        parametres << QStringLiteral(":V%1").arg(i);
    return QStringLiteral("INSERT INTO ") + parTaula + QStringLiteral(" (") + parColumnes.join(u',')
           + QStringLiteral(") VALUES (") + parametres.join(u',') + u')';
}
