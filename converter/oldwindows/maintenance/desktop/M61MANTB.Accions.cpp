// TM61MantBotons: what the buttons do when clicked, and the close query of a maintenance window.

#include "M61MANTB.h"

#include "ColumnLayoutsGrid.h"
#include "CompanyOpening.h"
#include "DataServer.h"
#include "M61ANEX.Fitxers.h"
#include "M61ANEX.h"
#include "M61BOTO.h"
#include "M61DBGrid.h"
#include "M61DCHECK.h"
#include "M61DEDIT.h"
#include "M61DataSource.h"
#include "M61EGC.h"
#include "M61MANTC.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "TableList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>

namespace {

bool EsModulQDMantb()
{
    return M61GLOB && M61GLOB->CodiModul == QLatin1String("QD");
}

// The last page control of the Owner whose active page is a record sheet; null when none is.
QTabWidget* PaginesRegistreMantb(QWidget* parOwner)
{
    QTabWidget* trobat = nullptr;
    for (QTabWidget* pagines : parOwner->findChildren<QTabWidget*>())
        if (pagines->currentWidget() && EsFullaRegistreM61(pagines->currentWidget()->objectName(), EsModulQDMantb()))
            trobat = pagines;
    return trobat;
}

// Recognises the code field by its object name, in capitals or not; false when nothing has the
// focus.
bool FocusEsCodiMantb()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->objectName().toUpper() == QLatin1String("CODI");
}

// The hourglass over a long step, taken down however the step ends (a table's refusal too).
struct TCursorEsperaMantb {
    TCursorEsperaMantb() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEsperaMantb() { QApplication::restoreOverrideCursor(); }
    TCursorEsperaMantb(const TCursorEsperaMantb&) = delete;
    TCursorEsperaMantb& operator=(const TCursorEsperaMantb&) = delete;
};


}  // namespace

// ---- Start, cancel, undo

void TM61MantBotons::VesAlPrimerCamp()
{
    TM61Taula* taula = DataSet();
    QTabWidget* pagines = fOwner ? PaginesRegistreMantb(fOwner) : nullptr;
    if (!pagines)
        return;
    // From the code field of a record being inserted or edited, the start button acts as the
    // first-record button instead of moving the focus.
    if (taula && taula->State() != TDataSetState::dsBrowse && FocusEsCodiMantb()) {
        BotoPrimerClick();
        return;
    }
    // Stays at 1 until accepting, deleting, cancelling, the end button or entering OK puts it back
    // to 0.
    AnarAlPrimerCamp = 1;
    // The first control of the sheet that takes the focus (the one after OK in the tab order).
    for (QWidget* control : pagines->currentWidget()->findChildren<QWidget*>())
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(fOwner)) {
            control->setFocus();
            break;
        }
}

// What is undone depends on the state. A record in edition outside an insert is deleted and a new
// insert begins; a pending new code is dropped and the current record's code returns; an insert
// has its controls emptied. In browse with neither flag set, just AnarAlPrimerCamp is reset.
void TM61MantBotons::EsborraOCancela()
{
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active())
        return;
    if (taula->State() != TDataSetState::dsInsert && EnEdicio) {
        Ocupat = true;
        if (OnClickBorraDesdeAlta)
            OnClickBorraDesdeAlta();
        // Ocupat is lowered on both ways out. When the table refuses the deletion, a message is
        // shown and EnEdicio stays set, so the record is still in edition.
        try {
            taula->Delete();
        } catch (const EM72Error&) {
            MostraMissatgeIdiomaM61(224, 4, 4, 0, 170);
            Ocupat = false;
            EsborratsSeguits = 0;
            return;
        }
        Ocupat = false;
        EsborratsSeguits = 0;
        taula->Insert();
        EnEdicio = false;
        ActualitzaBotons();
        VesAPestanyaMant();
    } else if (taula->State() != TDataSetState::dsInsert && AltaPendent) {
        AmagaImatgeOperacio();
        // The insert button emptied the code field, so it is refilled from the table's first
        // field, which still holds the current record's code.
        if (auto* codi = qobject_cast<TM61Edit*>(Component(QStringLiteral("CODI"))))
            codi->PosaValor(taula->FieldByName(taula->FieldNames().value(0)).AsString());
        AltaPendent = false;
        ActivaBotons(bPeu);
        FocusAceptar();
    } else if (taula->State() == TDataSetState::dsInsert) {
        BuidaControls();
        VesAPestanyaMant();
    }
    AnarAlPrimerCamp = 0;
}

// Puts back the text the field had on entry, and disables the button because nothing more is left
// to undo. Without a focused edit it does nothing.
void TM61MantBotons::DesfesCamp()
{
    auto* edit = qobject_cast<TM61Edit*>(QApplication::focusWidget());
    if (!edit)
        return;
    edit->setText(edit->TextEntrada);
    BtnCancelar->setEnabled(false);
}

// ---- End and print

void TM61MantBotons::BotoFINClick()
{
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active())
        return;
    const bool fullaMant = EsFullaMant(true);
    // A pending new code must pass its validation first; if it fails, the method stops with flags
    // and buttons untouched.
    if (fullaMant && AltaPendent && FocusEsCodiMantb()) {
        auto* codi = qobject_cast<TM61DEdit*>(QApplication::focusWidget());
        if (!codi || !codi->ValidaCampEdit())
            return;
    }
    if (fullaMant && taula->State() != TDataSetState::dsBrowse && FocusEsCodiMantb())
        BotoUltimClick();
    // The flags are cleared before the refresh and the button change, so both run with the window
    // no longer in edition.
    AnarAlPrimerCamp = 0;
    Modificat = false;
    EnEdicio = false;
    taula->Refresh();
    ActivaBotons(bPeu);
}

void TM61MantBotons::BotoImprimirFitxaClick()
{
    if (ValidaRegistre())
        ActivaBotons(bImprimirFitxa);
}

// ---- Insert

void TM61MantBotons::BotoINSClick()
{
    QWidget* focus = QApplication::focusWidget();
    // Unless its hint is 155, the button first serves the focused control: texts get a message, a
    // check box is toggled, a data grid gets a character and the other grid nothing. With another
    // control focused, the click starts a new record as below.
    if (HintBoto(BotoINS) != 155) {
        if (qobject_cast<TM61Edit*>(focus) || qobject_cast<TM61DCombo*>(focus) || qobject_cast<TM61DMemo*>(focus)) {
            QCoreApplication::postEvent(focus, new TM61MissatgeEvent(48384, 45));
            return;
        }
        if (auto* marca = qobject_cast<TM61DCheckBox*>(focus)) {
            marca->SetChecked(!marca->Checked());
            return;
        }
        if (qobject_cast<TM61DBGrid*>(focus)) {
            // Sent and not posted: the event lives on the stack and must be handled before it goes
            // out of scope. The new message above is posted, because the queue deletes it itself.
            QKeyEvent caracter(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(22)));
            QCoreApplication::sendEvent(focus, &caracter);
            return;
        }
        if (qobject_cast<TM61SGrid*>(focus))
            return;
    }
    // Set before the buttons are updated; EsborraOCancela reads it to know that a new code can be
    // dropped.
    AltaPendent = true;
    ActualitzaBotons();
    VesAPestanyaMant();
    TM61Taula* taula = DataSet();
    auto* codi = qobject_cast<TM61Edit*>(Component(QStringLiteral("CODI")));
    // The code is emptied for typing a new one, except in tables whose name begins with KVART,
    // where the old text stays.
    if (codi && !(taula && taula->TableName().toUpper().startsWith(QLatin1String("KVART"))))
        codi->setText(QString());
    MostraImatgeOperacio(tImatge_Referencia, 297);
    BotoINS->setEnabled(false);
    CanviaModeBotoINI(1);
}

// ---- Accept

void TM61MantBotons::AcceptaRegistre()
{
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active())
        return;
    // Text still held in the controls is written first, so the validation below works on what the
    // user sees.
    EscriuCanvisPendents(fOwner);
    if (EnEdicio) {
        for (TM61DEdit* edit : fOwner->findChildren<TM61DEdit*>()) {
            // Fields hidden or disabled in the window are not validated and keep their value.
            if (!edit->isVisibleTo(fOwner) || !edit->isEnabled())
                continue;
            QString valor = edit->Valor();
            // Codes already validated are not asked again, and a field without a handler passes.
            // The first refusal takes the focus and ends the acceptance, with EnEdicio still set.
            if (!edit->CodiValidat && edit->OnValida && !edit->OnValida(edit->objectName(), valor)) {
                edit->setFocus();
                return;
            }
            edit->PosaValor(valor);
        }
        // The whole record is checked once its single fields have passed; a refusal leaves the
        // edition open.
        if (!ValidaRegistre())
            return;
        EsborratsSeguits = 0;
        taula->Insert();
    } else {
        // In browse with the exit button disabled, this click just moves on to the OK button;
        // starting a new record takes another one.
        if (!BtnSalir->isEnabled() && taula->State() == TDataSetState::dsBrowse) {
            ActivaBotons(bPeu);
            FocusAceptar();
            return;
        }
        if (!ValidaRegistre())
            return;
        if (!taula->IndexDefs().isEmpty())
            taula->SetIndexName(QStringLiteral("TAG1"));
        EsborratsSeguits = 0;
        // A table already in insert is not asked to insert again.
        if (taula->State() != TDataSetState::dsInsert)
            taula->Insert();
    }
    // Both ways meet here, with the table on a new record, and leave the window blank and out of
    // edition.
    Modificat = false;
    RestauraControls(false);
    EnEdicio = false;
    AnarAlPrimerCamp = 0;
    BuidaControls();
    ActualitzaBotons();
    VesAPestanyaMant();
}

// ---- Delete

void TM61MantBotons::BotoDELClick()
{
    // A deletion can process events or show messages, so a second click may arrive in the middle;
    // it is dropped. The small struct lowers the flag on every return and also when the table's
    // error is passed on.
    if (fEsborrant)
        return;
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active())
        return;
    fEsborrant = true;
    struct TAllibera {
        bool& Guarda;
        ~TAllibera() { Guarda = false; }
    } allibera{fEsborrant};
    ActivaBotons(bBorrant);
    Ocupat = true;
    QString codi;
    // The code is read now because the record is gone afterwards. A failed read leaves it empty
    // and the deletion goes on.
    try {
        codi = taula->FieldByName(taula->FieldNames().value(0)).AsString();
    } catch (const EM72Error&) {
    }
    const bool borraImatges = ImatgesActives && EsNumeroTreballadorNou(codi);
    // In this program the handler does the whole deletion and the table is not touched here;
    // without a handler the outcome counts as not deleted.
    if (M61GLOB && M61GLOB->NomPrograma == QLatin1String("QUELDA7")) {
        Ocupat = false;
        if (OnClickBorra && OnClickBorra()) {
            ActivaBotons(bEsCodi);
        } else {
            ActivaBotons(bPeu);
            FocusAceptar();
        }
        return;
    }
    // Asked before deleting, while the code still exists to be compared.
    const bool ultim = taula->State() != TDataSetState::dsInsert && EsUltimCodi(codi);
    bool esborrat = false;
    bool segueix = false;
    // Settles what follows a deletion. When segueix is true the window stays on a record and the
    // run of deletions is counted, except after the last code with a handler. Otherwise the count
    // returns to 0 and the table goes to an insert.
    auto compta = [&] {
        if (segueix) {
            if (!OnClickBorra || !ultim)
                ++EsborratsSeguits;
        } else {
            EsborratsSeguits = 0;
            taula->Insert();
        }
    };
    if (OnClickBorra) {
        esborrat = OnClickBorra();
        if (esborrat) {
            // The first deletion of a run stays on a record even for the last code, if the table
            // is not at its end. With EsborratsSeguits at 1, deleting the last code gives false,
            // so a blank record follows.
            segueix = taula->State() != TDataSetState::dsInsert && (EsborratsSeguits == 0 || !ultim) && !taula->Eof();
            compta();
        }
    } else {
        try {
            // When the table refuses, Ocupat and the count are settled before the error goes on to
            // the caller; nothing else here would do it.
            taula->Delete();
        } catch (...) {
            segueix = (EsborratsSeguits == 0 || !ultim) && !taula->Eof();
            Ocupat = false;
            compta();
            throw;
        }
        esborrat = true;
        segueix = (EsborratsSeguits == 0 || !ultim) && !taula->Eof();
        compta();
    }
    Ocupat = false;
    // The handler declined, so the record stays and the OK button gets the focus.
    if (!esborrat) {
        ActivaBotons(bPeu);
        FocusAceptar();
        return;
    }
    // Pictures go after the record's deletion has succeeded, so a refused one keeps them. Both the
    // window's images and the kind of code, judged beforehand, must allow it.
    if (TeImatgesActivades(this) && borraImatges)
        EsborraImatgesRegistre(codi);
    // Either the record now current is shown again, or the picture, flags and controls are cleared
    // for the new one.
    if (segueix) {
        taula->Refresh();
        ActivaBotons(bPeu);
        FocusAceptar();
    } else {
        if (auto* imatge = parentWidget() ? parentWidget()->findChild<QLabel*>(QStringLiteral("Imatge")) : nullptr)
            imatge->clear();
        EnEdicio = false;
        Modificat = false;
        RestauraControls(false);
        AnarAlPrimerCamp = 0;
        BuidaControls();
        ActualitzaBotons();
        VesAPestanyaMant();
    }
}

// File names are built from the annex folder, the first five letters of the table name, the
// company mark and the record's key. A table KVART01 gives KVART, mark, key and .JPG; tables
// beginning with VQICP leave the mark out.
void TM61MantBotons::EsborraImatgesRegistre(const QString& parCodi)
{
    TM61Taula* taula = DataSet();
    const QString taulaFitxer = taula->TableName().left(5);
    QString base = DonaCarpetaAnnexos() + taulaFitxer;
    if (taulaFitxer.toUpper() != QLatin1String("VQICP"))
        base += DonaMarcaEmpresa();
    base += ClauAnnexRegistre(parCodi);
    EsborraFitxer(base + QStringLiteral(".JPG"), true);
    EsborraFitxer(base + QStringLiteral(".BMP"), true);
    // The names are collected and the search closed before deleting, so the folder does not change
    // under a running search.
    QStringList documents;
    TSearchRec trobat;
    for (int r = BuscaPrimerFitxer(base + QStringLiteral("$$*.*"), faAnyFile, trobat, true); r == 0;
         r = BuscaSeguentFitxer(trobat, true))
        documents.append(trobat.Name);
    TancaBuscaFitxers(trobat, true);
    for (const QString& document : documents) {
        // The search gives bare names, so the folder is put in front again.
        EsborraFitxer(DonaCarpetaAnnexos() + document, true);
        QCoreApplication::processEvents();
    }
}

// ---- Exit and closing

void TM61MantBotons::BotoSalirClick()
{
    TM61Taula* taula = DataSet();
    // An unfinished insert closes without validation; in another state the record must be valid,
    // or the window stays open.
    if ((taula && taula->State() == TDataSetState::dsInsert) || ValidaRegistre())
        if (fOwner)
            fOwner->close();
}

bool TM61MantBotons::PotTancarFinestra()
{
    return ::PotTancarFinestra(fOwner);
}

// Answers whether the window may close, and on the way saves or drops what is in edition. A window
// without the button bar can close at once.
bool PotTancarFinestra(QWidget* parFinestra)
{
    if (!parFinestra)
        return true;
    // A window opening (its Tag made negative) cannot close.
    if (parFinestra->property("Tag").toInt() < 0)
        return false;
    TM61MantBotons* botons = TM61MantBotons::BuscaMantBotons(parFinestra);
    if (!botons)
        return true;
    if (botons->EnEdicio || botons->Modificat) {
        if (!parFinestra->isActiveWindow())
            parFinestra->activateWindow();
        TM61Taula* taula = botons->DataSet();
        // Without an active table, or with an insert not yet accepted, there is nothing to save
        // and closing goes on.
        if (!taula || !taula->Active() || taula->State() == TDataSetState::dsInsert)
            return true;
        EscriuCanvisPendents(parFinestra);
        // Modified records are accepted without asking. An unmodified one in edition brings up the
        // question, where 6 accepts and another answer cancels.
        const bool accepta = botons->Modificat || MostraMissatgeIdiomaM61(174, 2, 3, 0, 175) == 6;
        if (accepta) {
            // An unmodified record is accepted from the Mant page. Outside that page, when OK is
            // disabled and the last button is enabled, that button is clicked first.
            if (botons->EsFullaMant(true) && !botons->Modificat) {
                auto* pagines = parFinestra->findChild<QTabWidget*>(QStringLiteral("PageControl"));
                QWidget* mant = parFinestra->findChild<QWidget*>(QStringLiteral("Mant"));
                if (pagines && mant)
                    pagines->setCurrentWidget(mant);
            } else if (!botons->EsFullaMant(true) && !botons->BtnAceptar->isEnabled() && botons->BtnUltimo->isEnabled()) {
                botons->BtnUltimo->click();
            }
            botons->BtnAceptar->setEnabled(true);
            botons->AcceptaRegistre();
        } else {
            botons->BtnCancelar->setEnabled(true);
            botons->EsborraOCancela();
        }
        // Acceptance or cancelling may have been refused: if validation failed, EnEdicio is still
        // set outside an insert, so the answer is false and the window stays.
        return !(taula->State() != TDataSetState::dsInsert && (botons->EnEdicio || botons->Modificat));
    }
    // With nothing in edition, closing waits just for the extra-field configuration to end.
    return !botons->ConfigurantCampsExtra;
}

// ---- Configuration, global change, images

void TM61MantBotons::BotoConfigClick()
{
    TM61Taula* taula = DataSet();
    if (!taula)
        return;
    // One button with four uses: away from the main page it sets up the grid; with Ctrl or Shift
    // it offers to erase the default values; in an insert it configures the extra fields; on a
    // record it offers to store its values as defaults. The keys are tested before the state, so
    // they also work in an insert.
    if (!EsFullaMant(true)) {
        ConfiguraGraella();
        return;
    }
    const Qt::KeyboardModifiers tecles = QApplication::keyboardModifiers();
    if (tecles & (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (MostraMissatgeIdiomaM61(289, 2, 3, 0, 175) == 6)
            EsborraValorsPredefinits();
        return;
    }
    if (taula->State() == TDataSetState::dsInsert) {
        ConfiguraCampsExtra();
        return;
    }
    if (MostraMissatgeIdiomaM61(288, 2, 3, 0, 175) != 6)
        return;
    const QString codi = taula->FieldByName(taula->FieldNames().value(0)).AsString();
    // The handler gets the record's code before the values are stored.
    if (OnValorsPredefinits)
        OnValorsPredefinits(codi);
    GravaValorsPredefinits();
}

void TM61MantBotons::ConfiguraCampsExtra()
{
    TM61Taula* taula = DataSet();
    // Keeps PotTancarFinestra from letting the window close meanwhile. The struct lowers it on
    // every way out.
    ConfigurantCampsExtra = true;
    struct TFi {
        bool& Configurant;
        ~TFi() { Configurant = false; }
    } fi{ConfigurantCampsExtra};
    // The bar's own second copy of the file would keep it from being taken exclusively.
    TancaTaulaAuxiliar();
    // Without exclusive use of the table nothing is changed and the configuration does not open.
    if (!ObreTaulesExclusiu({taula}))
        return;
    const int slot = SlotTaulaMantenimentM61(*taula);
    taula->Close();
    // A second table 0 is none: slot 0 is the users table, which this window never rebuilds.
    const QString segona = ParametreConfig > 0 ? QString::number(ParametreConfig) : QString();
    const int resultat =
        slot >= 0 ? ObreConfiguracioCampsExtra(slot, {segona, ParametreConfigSN ? QStringLiteral("S") : QStringLiteral("N")}) : 0;
    // Reached with a negative slot too, where the result is 0, so the exclusive hold is given back
    // in both cases.
    AlliberaTaulesExclusiu({taula});
    if (TM61DBGrid* graella = BuscaGraellaEdicioGlobal(fOwner))
        graella->EdiGloIniciat = false;
    VesAPestanyaMant();
    // Posted, so the window handles the change after this method has finished and its flag is
    // down.
    if (resultat == 1 && fOwner)
        QCoreApplication::postEvent(fOwner, new TM61MissatgeEvent(1801, 0));
}

void TM61MantBotons::ConfiguraGraella()
{
    TM61Taula* taula = DataSet();
    TM61DBGrid* graella = BuscaGraellaEdicioGlobal(fOwner);
    if (!graella || !taula)
        return;
    // An open cell editor is ended before the columns under it are changed.
    graella->AcabaEdicio();
    const int slot = SlotTaulaMantenimentM61(*taula);
    TM61EGCF selector;
    selector.Configura(graella, slot, graella->ColumnesFixesActuals, true, CondicionsGraella);
    if (selector.exec() != 1)
        return;
    // Created after the selector has closed, so the hourglass covers just the filtering and the
    // loading of columns.
    const TCursorEsperaMantb espera;
    const bool abans = !CondicionsGraella.isEmpty();
    CondicionsGraella = selector.EditCondiciones->text();
    // The table's own filter and the user's conditions go in together, then the auxiliary table
    // follows, before the columns are read again.
    PosaFiltreGrid(graella, *taula, FiltreTaula, CondicionsGraella);
    PosaFiltreTaulaAuxiliar(true);
    bool imatges = false;
    QString condicio;
    CarregaColumnesGrid(*graella, slot, taula, imatges, condicio, 0, false);
    graella->EdiGloIniciat = false;
    // When the old conditions were the last filter, the table is taken to its first record now
    // that all of them are back.
    if (abans && !taula->Filtered())
        taula->First();
}

void TM61MantBotons::BotoCanviGlobalClick()
{
    TM61DBGrid* graella = BuscaGraellaEdicioGlobal(fOwner);
    TM61Taula* taula = DataSet();
    if (!graella || !taula)
        return;
    const int columna = graella->SelectedIndex();
    const int slot = SlotTaulaMantenimentM61(*taula);
    // Slot and column are checked before they are used as indexes, and a table without a field
    // dictionary ends here.
    if (slot < 0 || columna < 0 || columna >= graella->Columns().Count() || !M61GLOB->Fitxers[size_t(slot)].Camps)
        return;
    const TCampoDefs& camps = *M61GLOB->Fitxers[size_t(slot)].Camps;
    const int posicio = camps.IndexDe(graella->Columns()[columna].FieldName);
    // The column search opens in change mode just for dictionary fields of class 2; on another
    // column the click has no effect.
    if (posicio >= 0 && camps.DonaCampIndex(posicio).Classe == 2)
        ObreCercaColumna(graella, columna, true);
}

void TM61MantBotons::BotoImatgeAnnexosClick()
{
    MostraAnnexosRegistre(DataSet(), this, 0, 0);
}

// Counterpart of BotoAceptarEnter, which clears the same mark when the OK button is entered. An
// inactive table leaves it as it was.
void TM61MantBotons::MarcaPrimerCamp()
{
    if (DataSet() && DataSet()->Active())
        AnarAlPrimerCamp = 1;
}

void TM61MantBotons::BotoAceptarEnter()
{
    AnarAlPrimerCamp = 0;
    ActualitzaBotons();
}
