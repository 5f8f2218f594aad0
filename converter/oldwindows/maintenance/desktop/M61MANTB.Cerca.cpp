// TM61MantBotons: the auxiliary table, the moves among the matches of a search by typed values,
// the F3 search and the creation of a record by reference.

#include "M61MANTB.h"

#include "DataServer.h"
#include "M61BOTO.h"
#include "M61BUSCA.h"
#include "M61DBGrid.h"
#include "M61DEDIT.h"
#include "M61DataSource.h"
#include "M61Edit.h"
#include "M61TAULA.h"
#include "M61ANEX.Fitxers.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "TableList.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

namespace {

// The name must match in full and in case; without M61GLOB the answer is false.
bool EsProgramaMantb(const char* parNom)
{
    return M61GLOB && M61GLOB->NomPrograma == QLatin1String(parNom);
}


}  // namespace

// ---- Auxiliary table

TM61Taula* TM61MantBotons::DonaTaulaAuxiliar()
{
    // The second copy opens on first use and then stays open, so a later call returns it with
    // whatever position, filter and index the last user left. Callers that depend on those set
    // them again. The result is not null, but the table is still closed when there is no
    // maintained table or it has no name.
    TM61Taula& auxiliar = *fTaulaAuxiliar;
    TM61Taula* taula = DataSet();
    if (auxiliar.Active() || !taula || taula->TableName().isEmpty())
        return &auxiliar;
    // The second copy reads the maintained file itself, whatever slot opened it.
    auxiliar.Name = taula->Name;
    // Server, subdirectory and table name say which file to open, so they come before Obre;
    // filter, index and range are applied to the open table.
    auxiliar.AssignaServidor(taula->ServidorDades);
    auxiliar.SetSubdir(taula->Subdir());
    auxiliar.SetTableName(taula->TableName());
    auxiliar.Obre();
    auxiliar.SetFilter(taula->Filter());
    auxiliar.SetFiltered(taula->Filtered());
    // TAG1 is chosen only when both tables have indexes. The range is copied last, once the index
    // is in place.
    if (!taula->IndexDefs().isEmpty() && !auxiliar.IndexDefs().isEmpty())
        auxiliar.SetIndexName(QStringLiteral("TAG1"));
    CopiaRang(auxiliar, *taula);
    return &auxiliar;
}

void TM61MantBotons::TancaTaulaAuxiliar()
{
    if (fTaulaAuxiliar->Active())
        fTaulaAuxiliar->Close();
}

// True copies the maintained table's filter and its on or off state; false empties the filter and
// turns it off. A closed auxiliary table is left alone, since DonaTaulaAuxiliar copies the filter
// when it opens.
void TM61MantBotons::PosaFiltreTaulaAuxiliar(bool parValor)
{
    TM61Taula* taula = DataSet();
    if (!fTaulaAuxiliar->Active() || !taula)
        return;
    fTaulaAuxiliar->SetFilter(parValor ? taula->Filter() : QString());
    fTaulaAuxiliar->SetFiltered(parValor && taula->Filtered());
}

// ---- Moves

bool TM61MantBotons::MouRegistre(int parDireccio)
{
    // Direction 1 goes with the next button and 2 with the previous one; CercaPerValors passes 0
    // to look for a first match. A true result means that the maintained table stands on the
    // record found.
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active())
        return false;
    if (ModeCerca) {
        QWidget* operacio = Component(QStringLiteral("ImatgeOperacio"));
        if (operacio && !operacio->isVisibleTo(fOwner))
            MostraImatgeOperacio(tImatge_Buscar, 298);
    } else {
        // Outside the search mode old criteria must not restrict the move; with the lists empty,
        // the plain branch below walks the maintained table itself.
        CampsCerca.clear();
        ValorsCerca.clear();
    }
    // Leaving the blank window must not store its empty record; a shown one keeps its changes.
    if (taula->State() == TDataSetState::dsInsert)
        SurtDeInsercioM61(*taula);
    else
        EscriuCanvisPendents(fOwner);
    bool trobat;
    if (!CampsCerca.isEmpty()) {
        // The matches are looked for on the auxiliary table, starting from the maintained record,
        // so a search that finds nothing leaves the maintained table where it was.
        TM61Taula& auxiliar = *DonaTaulaAuxiliar();
        VesARegistre(auxiliar, DonaRecNo(*taula));
        // The auxiliary table may have been open since before the filter changed, so the filter is
        // copied again on each move.
        auxiliar.SetFilter(taula->Filter());
        auxiliar.SetFiltered(taula->Filtered());
        if (EsProgramaMantb("SALARO7"))
            auxiliar.SetIndexName(taula->IndexName());
        // The end and start states are mirrored apart from the record number, here towards the
        // auxiliary table and after a match back to the maintained one.
        if (taula->Eof())
            auxiliar.Last();
        else if (taula->Bof())
            auxiliar.First();
        trobat = BuscaRegistrePerValors(parDireccio, CampsCerca, ValorsCerca, auxiliar);
        if (trobat) {
            VesARegistre(*taula, DonaRecNo(auxiliar));
            if (auxiliar.Eof())
                taula->Last();
            else if (auxiliar.Bof())
                taula->First();
        }
    } else {
        trobat = BuscaRegistrePerValors(parDireccio, {}, {}, *taula);
    }
    if (trobat)
        return true;
    // Only the button of the failed direction goes off; direction 0 touches neither, but the
    // message is shown in every case.
    if (parDireccio == 1)
        BtnSiguiente->setEnabled(false);
    else if (parDireccio == 2)
        BtnAnterior->setEnabled(false);
    MostraMissatgeIdiomaM61(188, 4, 4, 0, 170);
    return false;
}

// ---- The F3 search

void TM61MantBotons::BuscaRegistre()
{
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active())
        return;
    // A second search request while the search mode is on ends that mode and goes no further.
    if (ModeCerca) {
        RestauraControls(false);
        ActivaBotons(bPeu);
        FocusAceptar();
        return;
    }
    // Away from the main tab, the global edition grid toggles: an active search column is
    // restored, otherwise a search opens on the selected column. Other tabs are left to
    // OnPulsaBusca, whose answer is not used here.
    if (!EsFullaMant(true)) {
        TM61DBGrid* graella = BuscaGraellaEdicioGlobal(fOwner);
        if (FullaActiva() == QLatin1String("EdGlo")) {
            if (graella && graella->FinestraCerca && graella->FinestraCerca->ColumnaActiva() >= 0)
                RestauraCercaGrid(graella);
            else if (graella)
                ObreCercaColumna(graella, graella->SelectedIndex(), false);
        } else if (OnPulsaBusca) {
            OnPulsaBusca();
        }
        return;
    }
    if (taula->TableName().isEmpty())
        return;
    auto* editFocus = qobject_cast<TM61Edit*>(QApplication::focusWidget());
    // In a blank record with the focus on an empty edit the search opens without asking
    // OnPulsaBusca. In the other cases a handler that answers false stops it before any state is
    // changed.
    const bool blancSobreBuit = taula->State() == TDataSetState::dsInsert && editFocus && editFocus->text().isEmpty();
    if (!blancSobreBuit && OnPulsaBusca && !OnPulsaBusca())
        return;
    AnarAlPrimerCamp = 0;
    Modificat = false;
    DonaTaulaAuxiliar();
    // RecullCriterisCerca appends to these two lists, so they must be emptied first or the
    // criteria of the last search would still apply.
    CampsCerca.clear();
    ValorsCerca.clear();
    const TCriterisCerca criteris = RecullCriterisCerca();
    const bool perDescripcio = !criteris.Descripcio.isEmpty()
                               || (EditActual && EditActual->objectName() == QLatin1String("DESCRIP"));
    // A typed code wins over everything, then other typed values, then a description. With the
    // second edit filled and a box checked, CampsCerca is not empty and the search goes by values.
    // An empty form, or CercaLliure, ends in the search by code.
    if (!criteris.Codi.isEmpty())
        ObreCercaPerCodi(criteris);
    else if (!CampsCerca.isEmpty())
        CercaPerValors();
    else if (perDescripcio && !CercaLliure)
        ObreCercaPerDescripcio(criteris);
    else
        ObreCercaPerCodi(criteris);
    // The index left on the auxiliary table by the search passes to the maintained one, so that
    // later moves follow the same order. A record being inserted is not disturbed.
    if (taula->State() != TDataSetState::dsInsert && fTaulaAuxiliar->Active()
        && !fTaulaAuxiliar->IndexName().isEmpty())
        taula->SetIndexName(fTaulaAuxiliar->IndexName());
}

void TM61MantBotons::CercaPerValors()
{
    // The search mode has to be on before the move, because MouRegistre throws the criteria away
    // when ModeCerca is false. The second RestauraControls gets the result, and the footer is
    // activated only if the mode is still on after it.
    RestauraControls(true);
    ActualitzaBotons();
    const bool trobat = MouRegistre(0);
    RestauraControls(trobat);
    ActualitzaBotons();
    if (ModeCerca) {
        ActivaBotons(bPeu);
        FocusAceptar();
    }
}

// The shared search window prepared on the auxiliary table, synchronising the maintained one.
void TM61MantBotons::PreparaFinestraCerca(int parTag, const QString& parTextInicial)
{
    // The window is shared between searches, so everything it reads is set again each time.
    // SeleccionaTagCerca goes last: it needs the tags made by PreparaTags and may replace the
    // initial column set here.
    TBuscar& finestra = Buscar();
    PosaFiltreTaulaAuxiliar(true);
    finestra.DataSourceTaula1 = fDataSourceAuxiliar.get();
    finestra.DataSourceSincronitzar = fDataSource;
    finestra.ColumnaInicial = parTag;
    finestra.BuscarPerDescripcio = parTag == 1;
    finestra.TextInicial = parTextInicial;
    finestra.LlistaCamps = LlistaCamps;
    finestra.LlistaTags = LlistaTags;
    finestra.PreparaTags(fDataSourceAuxiliar.get());
    SeleccionaTagCerca();
}

void TM61MantBotons::ObreCercaPerCodi(const TCriterisCerca& parCriteris)
{
    // Without a code the list starts at the first record; with one, the auxiliary table keeps its
    // position and the text goes to the window.
    if (parCriteris.Codi.isEmpty())
        DonaTaulaAuxiliar()->First();
    PreparaFinestraCerca(0, parCriteris.TextInicial);
    const int resposta = Buscar().PresentarFinestraCerques();
    if (resposta == 1) {
        ActivaBotons(bPeu);
        FocusAceptar();
    } else if (DataSet() && DataSet()->State() != TDataSetState::dsInsert && EditActual && EditActual->isEnabled()) {
        EditActual->setFocus();
    }
}

void TM61MantBotons::ObreCercaPerDescripcio(const TCriterisCerca& parCriteris)
{
    PreparaFinestraCerca(1, parCriteris.TextInicial);
    const int resposta = Buscar().PresentarFinestraCerques();
    if (resposta == 1) {
        ActivaBotons(bPeu);
        FocusAceptar();
    } else if (DataSet() && DataSet()->State() != TDataSetState::dsInsert && EditActual) {
        EditActual->setFocus();
    }
}

void TM61MantBotons::SeleccionaTagCerca()
{
    auto* edit = qobject_cast<TM61DEdit*>(EditActual.data());
    TM61Taula* taula = DataSet();
    if (EsProgramaMantb("QUELDA7") || !edit || !taula)
        return;
    TBuscar& finestra = Buscar();
    const QList<TIndexDef> index = taula->IndexDefs();
    const QStringList tags = finestra.TagsCerca();
    for (qsizetype linia = 0; linia < tags.size(); ++linia) {
        // The fourth character of a tag is the index number, counted from 1: "TAG2" gives 2 and
        // reads the definition at position 1. The column chosen is the tag's place in the list,
        // not that number.
        const int k = m61::TexteAEnter(tags.at(linia).mid(3, 1));
        if (k > 0 && k - 1 < index.size() && ConteFuncioClau(index.at(k - 1).Expression, edit->DataField())) {
            finestra.ColumnaInicial = int(linia);
            return;
        }
    }
}

// ---- Checks of the deletion

bool TM61MantBotons::EsUltimCodi(const QString& parCodi)
{
    // Last follows the table's current order and filter, so the answer is about the records as now
    // shown. The table really moves, and goes back to its record before returning.
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active() || taula->FieldCount() == 0)
        return false;
    const long registre = DonaRecNo(*taula);
    taula->Last();
    const bool ultim = taula->FieldByName(taula->FieldNames().first()).AsString() == parCodi;
    VesARegistre(*taula, registre);
    return ultim;
}

bool TM61MantBotons::EsNumeroTreballadorNou(const QString& parCodi)
{
    TM61Taula* taula = DataSet();
    if (!taula || taula->TableName().left(5).toUpper() != QLatin1String("PYTRA"))
        return true;
    // The auxiliary table is shared, so its filter, index and position are saved here and put back
    // at the end, the position last.
    TM61Taula& auxiliar = *DonaTaulaAuxiliar();
    const bool filtrada = auxiliar.Filtered();
    const QString index = auxiliar.IndexName();
    const long posicio = DonaRecNo(auxiliar);
    auxiliar.SetFiltered(false);
    // With the filter off and TAG1 set, the record before the maintained one is compared: for code
    // 120, a previous T_NUMERO of 120 answers false and 119 answers true.
    VesARegistre(auxiliar, DonaRecNo(*taula));
    auxiliar.SetIndexName(QStringLiteral("TAG1"));
    auxiliar.Prior();
    bool nou = true;
    if (!auxiliar.Eof())
        nou = auxiliar.FieldByName(QStringLiteral("T_NUMERO")).AsInteger() != m61::TexteAEnter(parCodi);
    auxiliar.SetIndexName(index);
    auxiliar.SetFiltered(filtrada);
    VesARegistre(auxiliar, posicio);
    return nou;
}

// ---- Creation by reference

bool TM61MantBotons::CreaPerReferencia(const QString& parCodi)
{
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active())
        return false;
    QString codi = parCodi;
    // The handler may refuse the creation or change the code through the CODI edit, so the code is
    // read again from there.
    if (OnCrearPerRef) {
        if (!OnCrearPerRef())
            return false;
        if (auto* edit = qobject_cast<TM61Edit*>(Component(QStringLiteral("CODI"))))
            codi = edit->Valor();
    }
    // The source of the copy is the record on which the auxiliary table stands, so the caller must
    // have placed it before.
    TM61Taula& origen = *DonaTaulaAuxiliar();
    const M61DefFitx* slot = DefinicioTaulaMantenimentM61(*taula);
    const QString primerCamp = taula->FieldNames().value(0);
    if (EditActual && origen.Active() && !origen.Eof())
        EditActual->PosaValor(origen.FieldByName(primerCamp).AsString());
    const QString nomTaula = taula->TableName().left(5).toUpper();
    const bool treballadors = nomTaula == QLatin1String("PYTRA");
    if (treballadors)
        taula->SetFiltered(false);
    QString digits;
    if (nomTaula == QLatin1String("NXGAR") && fDataSource) {
        QObject* propietari = fDataSource->parent();
        // The digits are taken without hyphens, "12-34" becoming "1234", and wait until
        // CompletaCopiaPerTaulaM61 uses them.
        if (auto* edit = propietari ? propietari->findChild<TM61Edit*>(QStringLiteral("DIGITSC_M72")) : nullptr)
            digits = edit->text().remove(u'-');
    }
    // The blank record is left first, so that the copy goes into a record of its own.
    SurtDeInsercioM61(*taula);
    if (!AfegeixRegistreDirecte(*taula)) {
        // The workers stay filtered as they were shown.
        if (treballadors)
            taula->SetFiltered(true);
        return false;
    }
    taula->FieldByName(primerCamp).SetAsString(codi);
    if (auto* edit = qobject_cast<TM61Edit*>(Component(QStringLiteral("CODI"))))
        edit->PosaValor(codi);
    CopiaCampsPerReferenciaM61(origen, *taula, slot);
    CopiaImatgeIDocumentsPerReferencia(origen, *taula, codi);
    CompletaCopiaPerTaulaM61(nomTaula, origen, *taula, digits);
    // One Post stores the key, the copied fields and the table's own additions together; the
    // workers' filter returns only after it.
    taula->Post();
    if (treballadors)
        taula->SetFiltered(true);
    taula->Refresh();
    return true;
}

void TM61MantBotons::CopiaImatgeIDocumentsPerReferencia(TM61Taula& parOrigen, TM61Taula& parDesti, const QString& parCodi)
{
    const QStringList noms = parDesti.FieldNames();
    const QString campImatge = noms.isEmpty() ? QString() : NomCampImatge(noms.first());
    // Without active images, or without an image field in the table, nothing is copied, documents
    // included.
    if (!TeImatgesActivades(this) || !M61GLOB || !parDesti.DonaCampMotor(campImatge))
        return;
    const QString carpeta = DonaCarpetaAnnexos();
    const QString taula = parDesti.TableName().left(5);
    const QString marca = DonaMarcaEmpresa();
    const QString k2 = ClauAnnexRegistre(parCodi);
    QString k1;
    const QString imatgeOrigen = parOrigen.FieldByName(campImatge).AsString().trimmed();
    if (!imatgeOrigen.isEmpty()) {
        // The image field names the key under which the source's files are kept; when it is empty,
        // the first field of the source gives it.
        k1 = ClauAnnexRegistre(imatgeOrigen);
        const QString m = ImatgeActual.contains(marca) ? marca : QString();
        for (const char* extensio : {".jpg", ".bmp"})
            CopiaFitxer(carpeta + taula + m + k1 + QLatin1String(extensio), true,
                        carpeta + taula + m + k2 + QLatin1String(extensio), true);
        // An error on writing the field is swallowed: ImatgeActual then keeps its old value and
        // the documents are still copied.
        try {
            parDesti.FieldByName(campImatge).SetAsString(parCodi);
            ImatgeActual = parCodi;
        } catch (const EM72Error&) {
        }
    } else {
        k1 = ClauAnnexRegistre(parOrigen.FieldByName(parOrigen.FieldNames().first()).AsString());
    }
    // The documents attached to the source follow the new key: this company's, then every company's.
    for (const QString& m : {marca, QString()}) {
        // Only the key part of a name changes: with k1 "12" and k2 "15", "12$$plan.pdf" is copied
        // as "15$$plan.pdf" behind the same table and mark.
        const QString prefix = taula + m + k1 + QStringLiteral("$$");
        // The names are gathered and the search closed before copying, because the copies land in
        // the same folder and could turn up in a search still running.
        QStringList fitxers;
        TSearchRec trobat;
        for (int r = BuscaPrimerFitxer(carpeta + prefix + QStringLiteral("*.*"), faAnyFile, trobat, true); r == 0;
             r = BuscaSeguentFitxer(trobat, true))
            if (!(trobat.Attr & faDirectory))
                fitxers.append(trobat.Name);
        TancaBuscaFitxers(trobat, true);
        for (const QString& fitxer : fitxers) {
            CopiaFitxer(carpeta + fitxer, true, carpeta + taula + m + k2 + QStringLiteral("$$") + fitxer.mid(prefix.size()), true);
            // Pending events are handled after each file, so the window keeps responding during a
            // long copy.
            QCoreApplication::processEvents();
        }
    }
}
