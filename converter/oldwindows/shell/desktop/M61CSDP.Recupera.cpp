// TM61CSDPF (a split of unit M61CSDP): the restore of a backup copy or a duplicate and the batch
// of marked copies. A copy is expanded into temporaries beside its targets, company data are
// verified, and only then are the old files set aside and the temporaries put in their place
// (the old files come back when any move fails).

#include "M61CSDP.h"

#include "BackupArchiveReader.h"
#include "BackupDestinations.h"
#include "BackupLists.Regles.h"
#include "BackupRestore.Regles.h"
#include "BackupState.h"
#include "DataServer.h"
#include "M61CSDPP.h"
#include "M61Edit.h"
#include "M61FIDX.h"
#include "M61MAILR.Regles.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "OperationInProgress.h"
#include "UsersFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>

namespace {

// Numbers of language texts. Those ending in EnUs tell which files are held by someone else and
// are picked by the kind of copy.
constexpr int kTextRecuperaMarcades = 714;
constexpr int kTextCopiaDanyada = 568;
constexpr int kTextDuplicatDanyat = 569;
constexpr int kTextCapcaleraDanyada = 554;
constexpr int kTextEscripturaFallida = 556;
constexpr int kTextEmpresaEnUs = 550;
constexpr int kTextDissenysEnUs = 558;
constexpr int kTextFitxersEnUs = 576;
constexpr int kTextDestiEnUs = 549;
constexpr int kTextNoColocat = 565;
constexpr int kTextNoColocatFi = 566;
constexpr int kTextVerificant = 4202;
constexpr int kTextConvertint = 4215;

QString TexteRecupera(int parNumero)
{
    return M61GLOB ? M61GLOB->Texte(parNumero) : QString();
}

QString CarpetaSenseBarra(const QString& parCarpeta)
{
    // Just one closing backslash is cut: "C:\DATA\" becomes "C:\DATA".
    return parCarpeta.endsWith(u'\\') ? parCarpeta.left(parCarpeta.size() - 1) : parCarpeta;
}

}  // namespace

// --- The window's answers to the archive reader --------------------------------------------------

QString TM61CSDPF::EmpresaDesti() const
{
    // Empty during a batch, whatever the number box holds, because that box belongs to the single
    // restore of panel 4.
    return fRecuperacioEnLot ? QString() : NumeroEmpresa->text();
}

QString TM61CSDPF::EmpresaArxiuTriat() const
{
    // Filled from the chosen row by TriaCopiaDeFila, or by Recupera itself for a duplicate.
    return fEmpresaCopiaTriada;
}

int TM61CSDPF::DonaTipusRecuperacio() const
{
    return TipusRecuperacio;
}

bool TM61CSDPF::DemanaClau()
{
    return DemanaClauCopia(this);
}

// --- The OK of the copies list --------------------------------------------------------------------

void TM61CSDPF::TriaCopiaDeFila(int parFila)
{
    const QString fitxer = GridRecCopLis->Cells(kColFitxer, parFila);
    fFitxerCapcaleraTriada = fitxer;
    // The last four characters are the extension: "AB012.DIR" leaves "AB012". Recupera takes this
    // as the archive name, to which ".DIR" and ".001" are added again when the files are opened.
    fNomCopiaTriada = fitxer.left(fitxer.size() - 4);
    fEmpresaCopiaTriada = GridRecCopLis->Cells(kColEmpresa, parFila);
    TipusRecuperacio = GridRecCopLis->Cells(kColTipus, parFila).toInt();
    fPrefixQuelda = GridRecCopLis->Cells(kColPrefix, parFila);
    // The row is kept for the log entries, which read the copy's date and description from it
    // after the restore.
    Dades().FilaGraella = parFila;
}

void TM61CSDPF::BotoRecCop1Click()
{
    TM61DUPDades& dades = Dades();
    TM61GLOB& glob = *M61GLOB;
    fRecuperacioEnLot = false;
    if (!HiHaFilesMarcades()) {
        TriaCopiaDeFila(GridRecCopLis->Row());
        // Company data and company images first ask on panel 4 for the destination, so the method
        // ends without restoring. The other kinds, and every kind in QUELDA7, are restored
        // straight away.
        if ((TipusRecuperacio == kCopiaDades || TipusRecuperacio == kCopiaImatgesEmpresa)
            && glob.NomPrograma != QLatin1String("QUELDA7")) {
            NumeroEmpresa->setText(fEmpresaCopiaTriada);
            // The copy's own number stays in the Tag property, from where NumeroEmpresaExit puts
            // it back if the user empties the box.
            NumeroEmpresa->setProperty("Tag", fEmpresaCopiaTriada);
            CarpDesc->setText(glob.CarpetaEmpresa);
            MostraPanell(4);
            return;
        }
        dades.CarpetaDesti = glob.CarpetaEmpresa;
        FiRecuperacio = true;
        Recupera();
        return;
    }
    const QString pregunta = TexteRecupera(kTextRecuperaMarcades).arg(glob.NomPrograma, CarpetaSenseBarra(glob.CarpetaEmpresa));
    if (MostraMissatgeM61(pregunta, m61Avis, m61b::Si | m61b::No, 0, windowTitle()) != m61r::Si)
        return;
    // The marked rows are gathered before the first restore, so the batch knows which one is last
    // and is not altered by what happens to the grid meanwhile.
    QList<int> marcades;
    for (int fila = 1; fila < GridRecCopLis->RowCount(); ++fila)
        if (GridRecCopLis->Cells(kColMarca, fila) == QLatin1String("1"))
            marcades << fila;
    // A batch restores each copy under its own number into the company data folder.
    fRecuperacioEnLot = true;
    NumeroEmpresa->clear();
    CarpDesc->setText(glob.CarpetaEmpresa);
    LabelEmpresa->show();
    for (int i = 0; i < marcades.size(); ++i) {
        // The counters of the previous copy must go, or its files and bytes would be added to this
        // one's progress.
        dades.Fitxers.clear();
        dades.TotalBytes = 0;
        dades.BytesCopiats = 0;
        dades.NumeroFitxers = 0;
        TriaCopiaDeFila(marcades.at(i));
        dades.CarpetaDesti = glob.CarpetaEmpresa;
        // Only the last copy may show the end panel: with three marked rows the values are false,
        // false, true.
        FiRecuperacio = i == marcades.size() - 1;
        Recupera();
        // Recupera has already cleared this flag after a refused password, so what is left here is
        // a failure or a cancel that ends the batch.
        if (dades.Avortat)
            break;
    }
    fRecuperacioEnLot = false;
}

// --- The restore ------------------------------------------------------------------------------------

void TM61CSDPF::Recupera()
{
    // Avortat steers the whole run. Any step, or the Cancel button while events are processed, may
    // set it; later steps are then skipped, but the reservation is still released, and the
    // temporaries erased except for communications.
    TM61DUPDades& dades = Dades();
    TM61GLOB& glob = *M61GLOB;
    const bool duplicat = dades.Mode == kModeRecuperaDuplicat;
    // A duplicate counts as chosen only while its list selects rows.
    if (duplicat && !SeleccioDuplicat())
        return;
    dades.Avortat = 0;
    dades.ClauIncorrecta = 0;
    ResultatVerificacio = false;
    LiniesInforme.clear();

    QString empresaOrigen;
    if (duplicat) {
        // A duplicate is handled as a copy of company data. Its archive name is put together from
        // the module, "DUP" and the company code: module KR with code 012 gives KRDUP012.
        TipusRecuperacio = kCopiaDades;
        dades.FilaGraella = LListaEmpreses->Row();
        empresaOrigen = m61::NormalitzaCodiEmpresa(LListaEmpreses->Cells(0, dades.FilaGraella).trimmed());
        fEmpresaCopiaTriada = empresaOrigen;
        fNomCopiaTriada = glob.CodiModul + QStringLiteral("DUP") + empresaOrigen;
        fPrefixQuelda = LListaEmpreses->Cells(6, dades.FilaGraella);
        glob.CarpetaDuplicats = dades.CarpetaOrigen;
        // The duplicates folder is stored for the user only when it differs from the one the
        // window started with, upper and lower case being equal.
        if (dades.CarpetaOrigen.compare(CarpetaDuplicatsInicial, Qt::CaseInsensitive) != 0)
            GravaCarpetaDuplicatsUsuari();
        FiRecuperacio = true;
    } else {
        // Images of one company go with the company now open; for the other kinds the number is
        // taken from the archive's name.
        empresaOrigen = TipusRecuperacio == kCopiaImatgesEmpresa ? glob.CodiEmpresa.trimmed() : EmpresaDeNomCopia(fNomCopiaTriada);
    }
    const int tipus = TipusRecuperacio;
    dades.NomArxiu = fNomCopiaTriada;
    // Two blanks stand for no company. They are set again further down if the run fails.
    EmpresaRecuperada = tipus == kCopiaDades ? m61::NormalitzaCodiEmpresa(empresaOrigen) : QStringLiteral("  ");

    // Where the copy goes back to.
    if (tipus == kCopiaDissenys) {
        // These tables are closed because the restore is about to replace the design files.
        glob.TaulaLlibreriaDissenys().Close();
        glob.TaulaLlibreriaInformes().Close();
        glob.TaulaUsuarisInforme().Close();
    }
    // The folder typed on panel 4 counts only for a single restore of company data; a duplicate, a
    // batch or another kind passes an empty one.
    const QString carpetaTriada = !duplicat && tipus == kCopiaDades && !fRecuperacioEnLot ? CarpDesc->text() : QString();
    QString desti = CarpetaDestiRecuperacio(tipus, carpetaTriada, glob.CarpetaEmpresa, glob.CarpetaArrel,
                                            m61::DonaCarpetaTemporalWindows());
    // The separator is needed because desti may become CarpetaEmpresa below, and file names are
    // appended to that folder directly.
    if (!desti.endsWith(u'\\') && !desti.endsWith(u'/'))
        desti += u'\\';
    if (tipus == kCopiaImatges || tipus == kCopiaImatgesEmpresa)
        CreaCarpetes(desti, false);
    dades.CarpetaDesti = desti;

    // On false the header step has already shown the end panel with its failure, so nothing is
    // left to do here.
    if (!LlegeixCapcaleraRestore())
        return;
    // A damaged header also reaches this point, with Avortat set. The second test keeps it from
    // being taken for an empty copy.
    if (fCapcalera.Fitxers.isEmpty() && !dades.Avortat) {
        // Nothing to restore: the window closes, an e-mailed copy goes.
        EsborraCopiaCorreu();
        done(m61r::Cancel);
        return;
    }
    const QString sufix = tipus == kCopiaComunicacions ? QString(glob.LletraUsuari) : QString();
    fFitxersRecuperats = FitxersRecuperacio(fCapcalera, desti, sufix, [](const QString& parNom) { return TraduceixNomRecuperat(parNom); });
    dades.Fitxers = fCapcalera.Fitxers;
    dades.NumeroFitxers = qint32(fCapcalera.Fitxers.size());
    dades.TotalBytes = fCapcalera.TotalBytes;
    fCopiaAmbIndexs = CopiaAmbIndexs(fCapcalera.Fitxers);

    // The first target alone is held, before the long expansion starts, so that a company in use
    // is noticed early.
    if (!dades.Avortat && BloquejaFitxers && !fFitxersRecuperats.isEmpty())
        ReservaFitxerDesti(fFitxersRecuperats.first().Desti);

    // The process panel.
    PosaMaximProgres();
    MostraPanell(6);
    dades.HoraInici = QDateTime::currentDateTime();
    dades.BytesCopiats = 0;
    MostraNumeroFitxer(0);
    // The company number is read from positions 5 to 7 of the first file's name: "ABCDE012.X"
    // shows 012.
    if (LabelEmpresa->isVisible() && !fCapcalera.Fitxers.isEmpty())
        MostraEmpresa(fCapcalera.Fitxers.first().mid(5, 3));
    MostraProgres(true);

    if (!dades.Avortat && dades.PerCorreu && fCapcalera.AmbClau) {
        const QString dadesCorreu = CamiLocalExistent(dades.CarpetaOrigen + dades.NomArxiu + QStringLiteral(".001"));
        dades.AmbClau = 1;
        // The password is taken off the mailed data file before it is expanded; if that fails the
        // restore ends here.
        if (!TreuClauFitxer(dadesCorreu))
            dades.Avortat = 1;
    }
    if (!dades.Avortat)
        ExpandeixDadesCopia(duplicat);

    // The held file is one of the targets, so its exclusive handle has to go before the files are
    // moved.
    AlliberaReserva();
    // Company data are verified and every file put in place before the end panel says anything.
    if (tipus == kCopiaDades && !dades.Avortat)
        VerificaCopiaRecuperada();
    // This call is also made after a failure, when it only erases the temporaries.
    if (tipus != kCopiaComunicacions)
        ColocaCopiaRecuperada(tipus);
    if (dades.Avortat)
        EmpresaRecuperada = QStringLiteral("  ");
    else if (tipus == kCopiaDades && !duplicat)
        glob.CarpetaEmpresa = desti;

    // Kept apart because a batch may reset Avortat just below, and the steps after that still need
    // this copy's own outcome.
    const bool correcte = !dades.Avortat;
    // A batch goes on after a refused password; any other failure ends it.
    if (!FiRecuperacio) {
        QCoreApplication::processEvents();
        if (dades.ClauIncorrecta)
            dades.Avortat = 0;
        if (dades.Avortat)
            FiRecuperacio = true;
    }
    // One byte short of the total makes AcabaOperacio take the run as failed even though Avortat
    // may have been cleared.
    if (!correcte)
        dades.BytesCopiats = dades.TotalBytes - 1;
    // On success panel 7 closes the dialog through Salir. The window object lives on, so the steps
    // below still run.
    if (FiRecuperacio)
        MostraPanell(7);
    if (tipus == kCopiaDades && correcte)
        ObreEmpresaRecuperada(duplicat, empresaOrigen);
    if (tipus != kCopiaComunicacions)
        EsborraCopiaCorreu();
    if (tipus == kCopiaTerminals && glob.Fitxers[0].Camps) {
        TM61Taula usuaris;
        try {
            ObreTaula(usuaris, 0);
            ActualitzaEstructuraUsuaris(usuaris, glob.Fitxers[0].Camps->Nombre());
            usuaris.Close();
        } catch (const EM72Error&) {
            // The users table is brought up to date the next time it opens.
        }
    }
}

bool TM61CSDPF::LlegeixCapcaleraRestore()
{
    TM61DUPDades& dades = Dades();
    const QString nomCapcalera = dades.NomArxiu + QStringLiteral(".DIR");
    fCapcalera = LlegeixCapcaleraRecuperacio(dades.CarpetaOrigen + nomCapcalera);
    // Order matters: a duplicate or a mailed copy has no disk to ask for, so DemanaDisc is reached
    // only for a backup on a drive. Its refusal, or a cancel meanwhile, ends the loop as a
    // failure.
    while (!fCapcalera.Oberta) {
        // The header of a backup may be on a disk not yet in the drive.
        if (dades.Mode == kModeRecuperaDuplicat || dades.PerCorreu || !DemanaDisc(1, nomCapcalera) || dades.Avortat) {
            dades.Avortat = 1;
            PosaMaximProgres();
            MostraPanell(6);
            dades.BytesCopiats = dades.TotalBytes - 1;
            MostraPanell(7);
            return false;
        }
        fCapcalera = LlegeixCapcaleraRecuperacio(dades.CarpetaOrigen + nomCapcalera);
    }
    dades.AmbClau = fCapcalera.AmbClau ? 1 : 0;
    // The answer is still true for a damaged header: Recupera goes on with Avortat set, skips the
    // expansion and finishes through its normal end.
    if (fCapcalera.Danyada) {
        MostraMissatgeIdiomaM61(kTextCapcaleraDanyada, m61Error, m61b::Ok, 0, property("Tag").toInt());
        dades.Avortat = 1;
    }
    return true;
}

void TM61CSDPF::ExpandeixDadesCopia(bool parDuplicat)
{
    TM61DUPDades& dades = Dades();
    const int tipus = TipusRecuperacio;
    qint64 resultat = 0;
    // Targets in use are detected before any volume is read or any temporary written.
    if (!ComprovaFitxersDestiLliures()) {
        resultat = kErrorDestiEnUs;
    } else {
        QString dadesLocal;
        QString treball;
        // Duplicates and mailed copies have a single ".001" file that is read where it lies. Other
        // copies are joined into the work file treball, which is removed at the end.
        if (parDuplicat || dades.PerCorreu) {
            dadesLocal = CamiLocalExistent(dades.CarpetaOrigen + dades.NomArxiu + QStringLiteral(".001"));
            if (!QFileInfo::exists(dadesLocal))
                resultat = kErrorDadesCopia;
        } else {
            dades.Entrades = QStringList {dades.NomArxiu};
            const bool unit = UneixVolums(treball);
            dadesLocal = treball;
            // A failed join aborts while resultat stays 0, so no message is added here.
            if (!unit)
                dades.Avortat = 1;
        }
        if (resultat == 0 && !dades.Avortat) {
            // The progress counts expanded bytes against the header's total.
            dades.BytesCopiats = 0;
            TSeguimentExpansio seguiment;
            seguiment.Continua = [&dades] {
                // Processing events here is what lets a click on Cancel reach Avortat between
                // blocks.
                QCoreApplication::processEvents();
                return !dades.Avortat;
            };
            seguiment.Bloc = [this, &dades](qint64 parBytes) {
                dades.BytesCopiats += parBytes;
                MostraProgres(true);
            };
            seguiment.FitxerAcabat = [this](int parFitxer) { MostraNumeroFitxer(parFitxer); };
            resultat = ExpandeixCopia(dadesLocal, fFitxersRecuperats, seguiment);
            // A cancel during the expansion is no damaged copy.
            if (resultat < 0 && dades.Avortat)
                resultat = 0;
        }
        if (!treball.isEmpty())
            QFile::remove(treball);
    }
    // Only negative results are errors; a cancel was turned into 0 above and gives no message.
    if (resultat >= 0)
        return;
    dades.Avortat = 1;
    int text = kTextEscripturaFallida;
    // A damaged duplicate and a damaged backup have different texts, and files in use are named
    // after the kind of copy. Any other negative result is reported as a failed write.
    if (resultat == kErrorDadesCopia)
        text = parDuplicat ? kTextDuplicatDanyat : kTextCopiaDanyada;
    else if (resultat == kErrorDestiEnUs)
        text = tipus == kCopiaDades ? kTextEmpresaEnUs : tipus == kCopiaDissenys ? kTextDissenysEnUs : kTextFitxersEnUs;
    MostraMissatgeIdiomaM61(text, m61Error, m61b::Ok, 0, property("Tag").toInt());
}

void TM61CSDPF::ReservaFitxerDesti(const QString& parDesti)
{
    TM61DUPDades& dades = Dades();
    const QString local = CamiLocal(parDesti);
    if (local.isEmpty())
        return;
    QDir().mkpath(QFileInfo(local).absolutePath());
    fReservaCreada = false;
    // An exclusive handle needs an existing file, so a missing target is created empty. The inner
    // block closes it again before it is opened exclusively below.
    if (!QFileInfo::exists(CamiLocalExistent(parDesti))) {
        QFile buit(local);
        fReservaCreada = buit.open(QIODevice::WriteOnly);
    }
    fCamiReservat = CamiLocalExistent(parDesti);
    const int text = TipusRecuperacio == kCopiaDades ? kTextEmpresaEnUs : kTextDestiEnUs;
    // The user may retry as often as wished; any other answer sets Avortat and leaves without a
    // handle.
    while (!(fFitxerReservat = ObreFitxerExclusiu(fCamiReservat))) {
        if (MostraMissatgeIdiomaM61(text, m61Avis, m61b::Reintentar | m61b::Cancel, 0, property("Tag").toInt())
            != m61r::Reintentar) {
            dades.Avortat = 1;
            return;
        }
    }
}

void TM61CSDPF::AlliberaReserva()
{
    fFitxerReservat.reset();
    // Three things must hold before the file is deleted: it was created by the reservation, its
    // path is known and it is still empty. A file with content stays.
    if (fReservaCreada && !fCamiReservat.isEmpty() && QFileInfo(fCamiReservat).size() == 0)
        QFile::remove(fCamiReservat);
    fReservaCreada = false;
    fCamiReservat.clear();
}

void TM61CSDPF::VerificaCopiaRecuperada()
{
    TM61DUPDades& dades = Dades();
    // The temporaries carry the copy's own company number and lie in the folder restored into.
    const QString empresa = EmpresaRecuperada;
    // Verification works on the global company folder, so that points at the destination for its
    // duration. The guard puts the old folder back on every way out, exceptions included.
    const auto torna = qScopeGuard([carpetaEmpresa = M61GLOB->CarpetaEmpresa] { M61GLOB->CarpetaEmpresa = carpetaEmpresa; });
    M61GLOB->CarpetaEmpresa = dades.CarpetaDesti;
    ExecutaAmbFinestraProces(property("Tag").toInt(), kTextVerificant, false, [this, &empresa](TM61OENPRF&) {
        ResultatVerificacio = VerificaEmpresaRecuperada(empresa, LiniesInforme);
    });
    if (!ResultatVerificacio)
        dades.Avortat = 1;
}

void TM61CSDPF::ColocaCopiaRecuperada(int parTipus)
{
    TM61DUPDades& dades = Dades();
    // Nothing has been moved yet at this point, so erasing the temporaries leaves the old files as
    // they were.
    if (dades.Avortat) {
        EsborraTemporalsRecuperacio(fFitxersRecuperats, fCopiaAmbIndexs);
        return;
    }
    const TResultatColocacio resultat = ColocaFitxersRecuperats(fFitxersRecuperats, fCopiaAmbIndexs);
    if (resultat.Correcte)
        return;
    QApplication::beep();
    // Without a backslash lastIndexOf gives -1 and the cut starts at 0, so the whole name is
    // shown.
    const QString nom = resultat.DestiFallit.mid(resultat.DestiFallit.lastIndexOf(u'\\') + 1);
    MostraMissatgeM61(TexteRecupera(kTextNoColocat) + nom + TexteRecupera(kTextNoColocatFi), m61Error, m61b::Ok, 0, windowTitle());
    dades.Avortat = 1;
    Q_UNUSED(parTipus);
    EsborraTemporalsRecuperacio(fFitxersRecuperats, fCopiaAmbIndexs);
}

void TM61CSDPF::ObreEmpresaRecuperada(bool parDuplicat, const QString& parEmpresaOrigen)
{
    TM61GLOB& glob = *M61GLOB;
    if (!parDuplicat) {
        // The number typed on panel 4 wins; an empty box or a batch falls back on the copy's own.
        // A duplicate keeps the number Recupera has set.
        const QString caixa = fRecuperacioEnLot ? QString() : NumeroEmpresa->text().trimmed();
        EmpresaRecuperada = m61::NormalitzaCodiEmpresa(caixa.isEmpty() ? parEmpresaOrigen : caixa);
    }
    glob.CodiEmpresa = EmpresaRecuperada;
    // A copy that brought its indexes is ready to use, so the company stays open and the rebuild
    // is skipped.
    if (fCopiaAmbIndexs || !glob.ProgramaPotGestionarExercici())
        return;
    // Tables that came with this other kind of index are converted first, as the rebuild below
    // works on the converted ones.
    if (CopiaAmbIndexsNtx(fCapcalera.Fitxers))
        ExecutaAmbFinestraProces(property("Tag").toInt(), kTextConvertint, false, [](TM61OENPRF&) { ConverteixTaulesEmpresa(); });
    // The restored tables have no indexes: they are rebuilt at once, without packing.
    TM61FIDX reindexacio(this);
    reindexacio.DespresRecuperacio = true;
    reindexacio.IniciAutomatic = true;
    reindexacio.exec();
    // After the rebuild no company is left open.
    glob.CodiEmpresa = QStringLiteral("  ");
}

void TM61CSDPF::EsborraCopiaCorreu()
{
    TM61DUPDades& dades = Dades();
    if (!dades.PerCorreu)
        return;
    for (const QString& extensio : {QStringLiteral(".DIR"), QStringLiteral(".001")})
        EsborraFitxer(dades.CarpetaOrigen + dades.NomArxiu + extensio, false);
    EsborraAdjuntsLectorCorreu(fAdjuntsCorreu);
    fAdjuntsCorreu.clear();
    // With the mark cleared a second call returns at once, which matters because both Recupera and
    // AlliberaCopiaCorreu come here.
    dades.PerCorreu = 0;
}

void TM61CSDPF::AlliberaCopiaCorreu()
{
    EsborraCopiaCorreu();
}
