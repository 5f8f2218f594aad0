/*
 * Runs the tabs that list a return's detail records, each pairing a grid with a panel of editors
 * and a controller that knows whether a record is being added or modified. Typing in an editor
 * marks the record as modified; accepting it, clicking in the grid or changing tab can then send
 * the panel's values to the controller, which calls back to recalculate the return's header. All
 * the arrays share one index, 0 to 3 for letters A to D. The active tab's index decides whether a
 * command works on the grid or goes on to the base window.
 */
#include "DeclarationGridWindow.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "DBGrid.h"
#include "DeclarationDetailFrame.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "StoredValueCombo.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

TTXMantenimentDeclaracioAbsReixa::TTXMantenimentDeclaracioAbsReixa(QWidget* aOwner, int parNumFinestra,
                                                                   const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbs(aOwner, parNumFinestra, parOpcions)
{
    LComple->setText(QStringLiteral("S"));
    CampsDetallValorObligatori.clear();
    // The base connects the A, C and D buttons of this row but not B, so the command that adds a
    // record is wired here.
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] { Boto2LinBClick(); });
    // The base constructor has already connected this signal to its own button refresh, and Qt
    // runs connections in order: the buttons are refreshed first, and again by the PosaPosicio
    // that ends PageControlChange once the tab's records are open.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int parIndex) { PageControlChange(parIndex); });
}

// The controllers in fReixes are members, so they go before the base class deletes the child
// widgets. A controller therefore never outlives the grid model whose address it was given.
TTXMantenimentDeclaracioAbsReixa::~TTXMantenimentDeclaracioAbsReixa() = default;

// Builds one tab with its caption, grid and detail panel, then the controller, tied to the window
// by callbacks. The model may lay its editors after this returns, because they are hooked up only
// when the tab is opened.
tDetallDeclaracioABS* TTXMantenimentDeclaracioAbsReixa::AfegeixReixa(QChar parLletra, const QString& parTitol,
                                                                     const QStringList& parCamps)
{
    // 'A' gives 0 and 'D' gives 3, the slot used in every array. The assertion exists in debug
    // builds only, so callers must keep to those four letters.
    const int i = parLletra.unicode() - u'A';
    Q_ASSERT(i >= 0 && i < 4);
    const QString lletra(parLletra);
    TabSheet[i] = new QWidget;
    TabSheet[i]->setObjectName("TabSheet" + lletra);
    auto* capsa = new QVBoxLayout(TabSheet[i]);
    NumeroNom[i] = new tM72Descripcio(TabSheet[i]);
    NumeroNom[i]->setObjectName("NumeroNom" + lletra);
    NumeroNom[i]->setFixedHeight(22);
    Reixa[i] = new tM72DBGrid(TabSheet[i]);
    Reixa[i]->setObjectName("Reixa" + lletra);
    // The field list is captured by value because the grid calls this long after AfegeixReixa has
    // returned. A column past the end of the list gets an empty field name.
    Reixa[i]->OnObtePropietatsDBCelda = [parCamps](tM72DBGrid*, tM72GridPropietatsCelda& parPropietats, int parCol,
                                                   const QVariantList&, const QVariantList&) {
        parPropietats.CampTaula = parCamps.value(parCol);
        parPropietats.Visible = true;
        parPropietats.AmpladaAutomatica = true;
    };
    Reixa[i]->PosaColCount(int(parCamps.size()));
    PanellDetall[i] = new QWidget(TabSheet[i]);
    PanellDetall[i]->setObjectName("PanellDetall" + lletra);
    PanellDetall[i]->setMinimumHeight(160);
    auto* capsaDetall = new QVBoxLayout(PanellDetall[i]);
    capsaDetall->setContentsMargins(0, 0, 0, 0);
    Detall[i] = new tDetallDeclaracioABS(PanellDetall[i]);
    Detall[i]->Inicialitza(Reixa[i]);
    capsaDetall->addWidget(Detall[i]);
    capsa->addWidget(NumeroNom[i]);
    // Only the grid has a stretch factor, so it takes the spare height of the tab; when the detail
    // panel is hidden the grid grows into its place.
    capsa->addWidget(Reixa[i], 1);
    capsa->addWidget(PanellDetall[i]);
    PageControl->addTab(TabSheet[i], parTitol);

    tM72DadesDeThread* context = ThreadPrincipal();
    // The controller receives the address of the grid's model, so the grid has to exist by now and
    // must not be replaced later.
    fReixes[i] = std::make_unique<tTXReixaDeclaracio>(context->GetConnexioEmpresa(), Declaracio, parLletra, parCamps,
                                                      &Reixa[i]->Model());
    // With no return loaded there is no header row to recalculate, and the answer is false without
    // calling Recalcula.
    fReixes[i]->OnRecalcula = [this] { return Logica()->Carregada() && Recalcula(Logica()->Taula); };
    fReixes[i]->OnRecarrega = [this] { MostraResultat(); };
    fReixes[i]->OnTornaAlGuardat = [this] { TornaAlGuardat(); };
    // While a record is being added the panel holds its values and not those of a grid row, so a
    // cell selection must not reload the panel over them.
    Reixa[i]->OnCellSelect = [this](tM72DBGrid*, int, int parFilaAnterior) {
        Q_UNUSED(parFilaAnterior);
        if (auto* reixa = ReixaActiva(); reixa && !reixa->Afegint())
            CarregaDetallRegistreReixa();
    };
    // Runs on the mouse press, while the grid still stands on the old row, so that a pending
    // record is settled before the selection moves away from it.
    Reixa[i]->fOnMouseDownPreviCanvi = [this](QWidget*) { ClicReixa(); };
    return Detall[i];
}

int TTXMantenimentDeclaracioAbsReixa::LletraActiva() const
{
    QWidget* pagina = PageControl->currentWidget();
    // Slots of letters that were never added hold null. Testing the page as well keeps a tab
    // control without a current page from matching one of them.
    for (int i = 0; i < 4; ++i)
        if (pagina && pagina == TabSheet[i])
            return i;
    return -1;
}

tTXReixaDeclaracio* TTXMantenimentDeclaracioAbsReixa::ReixaActiva() const
{
    const int i = LletraActiva();
    return i < 0 ? nullptr : fReixes[i].get();
}

bool TTXMantenimentDeclaracioAbsReixa::AfegintRegistreaReixa() const
{
    const auto* reixa = ReixaActiva();
    return reixa && reixa->Afegint();
}

bool TTXMantenimentDeclaracioAbsReixa::PotEscriureReixes() const
{
    return ExerciciActual && TeDretModificar();
}

void TTXMantenimentDeclaracioAbsReixa::EnllacaEditors(int parLletra)
{
    // An edit typed in the detail makes the record an edited one (saved on a tab change or a click).
    for (auto* edit : PanellDetall[parLletra]->findChildren<tM72Edit*>(Qt::FindChildrenRecursively)) {
        // This method runs each time the tab is opened. Without the mark the signals would be
        // connected again on every visit and one keystroke would start the modification several
        // times.
        if (edit->property("TXEnllacatReixa").toBool())
            continue;
        edit->setProperty("TXEnllacatReixa", true);
        // Qt sends textEdited for typing only, not for text set by code, so loading a record into
        // the panel does not mark it as modified. The combos rely on activated for the same
        // reason.
        connect(edit, &QLineEdit::textEdited, this, [this, parLletra] { fReixes[parLletra]->ComencaModificacio(); });
        connect(edit, &QLineEdit::editingFinished, this, [this] { ActivaEditorsDetall(); });
        edit->installEventFilter(this);
    }
    for (auto* combo : PanellDetall[parLletra]->findChildren<tM72ComboBox*>(Qt::FindChildrenRecursively)) {
        if (combo->property("TXEnllacatReixa").toBool())
            continue;
        combo->setProperty("TXEnllacatReixa", true);
        connect(combo, &QComboBox::activated, this, [this, parLletra] {
            fReixes[parLletra]->ComencaModificacio();
            ActivaEditorsDetall();
        });
    }
}

void TTXMantenimentDeclaracioAbsReixa::PageControlChange(int parIndex)
{
    // The record left unsaved on the previous tab is saved first.
    if (!fCanviantPagina && fPaginaAnterior != parIndex) {
        for (int i = 0; i < 4; ++i)
            if (TabSheet[i] && PageControl->widget(fPaginaAnterior) == TabSheet[i] && fReixes[i]->Modificant()) {
                // GravaRegistreReixa works on the active tab, so the tab being left is made
                // current for the save and then the new one again. Going from page 1 to page 2 the
                // index runs 2, 1, 2; the flag makes the two nested calls of this method return
                // early.
                fCanviantPagina = true;
                PageControl->setCurrentIndex(fPaginaAnterior);
                const bool gravat = GravaRegistreReixa();
                PageControl->setCurrentIndex(parIndex);
                fCanviantPagina = false;
                // A record that could not be saved is given up, since its tab is no longer the one
                // shown; the change of tab goes ahead either way.
                if (!gravat)
                    fReixes[i]->Abandona();
            }
    }
    if (fCanviantPagina)
        return;
    fPaginaAnterior = parIndex;
    // Every controller is closed and only the one of the tab shown is opened below, with the
    // current company, period and number, so no tab keeps the list of a return shown earlier.
    for (auto& reixa : fReixes)
        if (reixa)
            reixa->Tanca();
    const int i = LletraActiva();
    if (i >= 0 && Logica()->Carregada()) {
        NumeroNom[i]->PosaCaption(QString::number(Logica()->EmpresaActual()) + QStringLiteral(" - ")
                                  + NomEmpresa->Caption());
        fReixes[i]->Obre(Logica()->EmpresaActual(), TexteCodiPeriode(Logica()->PeriodeActual()),
                         Logica()->NumeroActual());
        Reixa[i]->AplicaColWidthsiTitols(-1);
        EnllacaEditors(i);
        CarregaDetallRegistreReixa();
    }
    // A grid tab starts at the button bar; the first page keeps its position, applied again so
    // that the buttons follow the page.
    PosaPosicio(i >= 0 ? poMRBotons : Posicio());
}

void TTXMantenimentDeclaracioAbsReixa::CarregaDetallRegistreReixa()
{
    const int i = LletraActiva();
    if (i < 0)
        return;
    auto& reixa = *fReixes[i];
    if (reixa.Afegint() || reixa.TeDades()) {
        // The controller must stand on the grid's row before the fields are read. While adding
        // this is skipped, as the record in the panel is not the grid's current one.
        if (!reixa.Afegint())
            reixa.PosaFila(Reixa[i]->Row());
        PanellDetall[i]->setVisible(true);
        tDetallDeclaracioABS::CarregaCamps(PanellDetall[i], reixa);
        ActivaEditorsDetall();
    } else {
        tDetallDeclaracioABS::CarregaCamps(PanellDetall[i], reixa);
        PanellDetall[i]->setVisible(false);
    }
}

void TTXMantenimentDeclaracioAbsReixa::ActivaEditorsDetall()
{
    const int i = LletraActiva();
    if (i < 0)
        return;
    // Without the write right the detail only shows the record, as on a presented return.
    const bool tancada = DeclaracioPresentada() || !PotEscriureReixes();
    // Worked out again after each load and after each editor is left, because ValidaEditorDetall
    // lets a model decide by control and the answer may hang on a value just typed.
    tDetallDeclaracioABS::ActivaEditors(PanellDetall[i], tancada, fReixes[i]->Afegint(),
                                        [this](QWidget* parControl) { return ValidaEditorDetall(parControl); });
}

void TTXMantenimentDeclaracioAbsReixa::Boto2LinBClick()
{
    const int i = LletraActiva();
    if (i < 0 || !PotEscriureReixes() || !Logica()->Carregada() || DeclaracioPresentada())
        return;
    // The addition has to start before the panel is loaded: CarregaDetallRegistreReixa tests
    // Afegint to choose between the new record and the grid's row.
    fReixes[i]->ComencaAlta();
    CarregaDetallRegistreReixa();
    PanellDetall[i]->setVisible(true);
    // The search follows the order of the child objects, normally the order in which the model
    // created its editors.
    for (auto* edit : PanellDetall[i]->findChildren<tM72Edit*>())
        if (edit->isEnabled()) {
            edit->setFocus();
            break;
        }
    PosaPosicio(poMRPeu1);
}

void TTXMantenimentDeclaracioAbsReixa::Boto2LinCClick()
{
    const int i = LletraActiva();
    if (i < 0) {
        TTXMantenimentDeclaracioAbs::Boto2LinCClick();
        return;
    }
    if (PanellDetall[i]->isVisible())
        PanellDetall[i]->setVisible(false);
    else
        CarregaDetallRegistreReixa();  // shown again on the grid's current row
    PosaPosicio(Posicio());
}

bool TTXMantenimentDeclaracioAbsReixa::GravaRegistreReixa()
{
    const int i = LletraActiva();
    if (i < 0 || !PotEscriureReixes())
        return false;
    auto& reixa = *fReixes[i];
    const bool afegint = reixa.Afegint();
    // The values are collected from the panel's editors, each with the type the controller reports
    // for its field. A refusal is shown to the user here, so callers need only the true or false.
    const tTXResultatReixa resultat = reixa.Grava(tDetallDeclaracioABS::ValorsCamps(
        PanellDetall[i], [&reixa](const QString& parCamp) { return reixa.TipusCamp(parCamp); }));
    if (!resultat.Correcte) {
        MissatgeDlgNum(resultat.Texte, mtWarning, mbOK, 0, 100, mbdOK);
        return false;
    }
    if (afegint) {
        // Ready for the next new record.
        CarregaDetallRegistreReixa();
    } else {
        CarregaDetallRegistreReixa();
    }
    return true;
}

void TTXMantenimentDeclaracioAbsReixa::BotoFINClick()
{
    if (LletraActiva() < 0) {
        TTXMantenimentDeclaracioAbs::BotoFINClick();
        return;
    }
    if (!ValidaRegistreReixa())
        return;
    // The focused editor is noted before saving, because the warning box takes the focus; after a
    // refusal the user goes back to the same editor.
    QWidget* focus = QApplication::focusWidget();
    if (!GravaRegistreReixa()) {
        if (focus)
            focus->setFocus();
        return;
    }
    // Grava can leave the controller ready for a further new record. Accepting ends that, so the
    // panel goes back to the grid's current row.
    ReixaActiva()->Abandona();
    CarregaDetallRegistreReixa();
    // The state must change before BotoINT gets the focus: the base event filter calls
    // BotoFINClick when that button is focused during a modification, which would save a second
    // time.
    PosaEstat(etMostra);
    PosaPosicio(poMRBotons);
    BotoINT->setFocus();
}

void TTXMantenimentDeclaracioAbsReixa::BotoINIClick()
{
    auto* reixa = ReixaActiva();
    if (!reixa) {
        TTXMantenimentDeclaracioAbs::BotoINIClick();
        return;
    }
    // Only a record being added is asked about, with confirmation kind 2; an answer other than Yes
    // leaves the user in it.
    if (reixa->Afegint()
        && MissatgeDlgNum(DonaTexteConfirmacioReixa(2), mtWarning, mbYes | mbNo, 0, 175, mbdYes) != mr::Yes)
        return;
    if (!reixa->Afegint() && !ValidaRegistreReixa())
        return;
    reixa->Abandona();
    PosaEstat(etMostra);
    PosaPosicio(poMRBotons);
    BotoINT->setFocus();
    CarregaDetallRegistreReixa();
}

void TTXMantenimentDeclaracioAbsReixa::ClicReixa()
{
    auto* reixa = ReixaActiva();
    if (!reixa)
        return;
    switch (reixa->ClicReixa()) {
    case tTXReixaDeclaracio::accDescarta:
        PosaEstat(etMostra);
        PosaPosicio(poMRBotons);
        CarregaDetallRegistreReixa();
        break;
    case tTXReixaDeclaracio::accGrava:
        // Saving goes through the accept command, so a click in the grid gets the same validation
        // and messages as the button.
        BotoFINClick();
        break;
    case tTXReixaDeclaracio::accCap:
        break;
    }
}

void TTXMantenimentDeclaracioAbsReixa::BotoSUPClick()
{
    auto* reixa = ReixaActiva();
    if (!reixa) {
        TTXMantenimentDeclaracioAbs::BotoSUPClick();
        return;
    }
    if (!PotEscriureReixes()) {
        PulsatCtrlAOperacio = false;
        return;
    }
    // Kind 1 is the delete with Ctrl, kind 0 the plain one. The same number goes to the model's
    // permission check and to the confirmation text, and Esborra receives true only for 1.
    const int tipus = PulsatCtrlAOperacio || QApplication::keyboardModifiers().testFlag(Qt::ControlModifier) ? 1 : 0;
    // Cleared once read, so that a Ctrl noted for this delete does not carry over to the next.
    PulsatCtrlAOperacio = false;
    if (!reixa->TeDades() || DeclaracioPresentada() || !PotEsborrarRegistreReixa(tipus)
        || MissatgeDlgNum(DonaTexteConfirmacioReixa(tipus), mtWarning, mbYes | mbNo, 0, 175, mbdYes) != mr::Yes)
        return;
    const tTXResultatReixa resultat = reixa->Esborra(tipus == 1);
    if (!resultat.Correcte)
        MissatgeDlg(resultat.Error, mtWarning, mbOK, 0, QString(), mbdOK);
    CarregaDetallRegistreReixa();
    PosaPosicio(poMRBotons);
}

void TTXMantenimentDeclaracioAbsReixa::Boto2LinDClick(bool parCtrl)
{
    const int i = LletraActiva();
    if (i >= 0 && !PotEscriureReixes())
        return;
    if (i < 0 || parCtrl) {
        TTXMantenimentDeclaracioAbs::Boto2LinDClick(parCtrl);
        return;
    }
    if (!fReixes[i]->TeDades() || DeclaracioPresentada()
        || MissatgeDlgNum(26006, mtWarning, mbYes | mbNo, 0, 175, mbdYes) != mr::Yes)
        return;
    tDetallDeclaracioABS::PosaCampsEnBlanc(PanellDetall[i], CampsDetallValorObligatori);
    // Fields blanked by code send no textEdited, so the modification is started by hand before
    // saving.
    fReixes[i]->ComencaModificacio();
    GravaRegistreReixa();
}

void TTXMantenimentDeclaracioAbsReixa::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    // The base goes first: it fills in every button and refreshes HiHaImportacionsOfertes, read
    // below. What a grid tab needs is then written over its values.
    TTXMantenimentDeclaracioAbs::fPreparaSetPosicio(parModificacions);
    auto* reixa = ReixaActiva();
    if (!reixa)
        return;
    const bool escriure = PotEscriureReixes();
    const bool oberta = !DeclaracioPresentada();
    const bool dades = reixa->TeDades();
    parModificacions[tBotoConfig].pVisible = false;
    parModificacions[tBoto2LinA].pEnabled = escriure && oberta && HiHaImportacionsOfertes;
    parModificacions[tBoto2LinA].pTag = 26000;
    parModificacions[tBoto2LinB].pEnabled = escriure && oberta;
    parModificacions[tBoto2LinB].pTag = 26001;
    // Unlike the writing buttons, this one does not ask for an unpresented return, since it only
    // shows or hides the detail.
    parModificacions[tBoto2LinC].pEnabled = escriure && dades;
    parModificacions[tBoto2LinC].pTag = 26002;
    parModificacions[tBoto2LinD].pEnabled = escriure && dades && oberta;
    parModificacions[tBotoF4].pEnabled = false;
    parModificacions[tBotoANT].pEnabled = false;
    parModificacions[tBotoSIG].pEnabled = false;
    parModificacions[tBotoINS].pEnabled = false;
    parModificacions[tBotoSUP].pEnabled = escriure && dades && oberta;
    parModificacions[tBotoSUP].pTag = 31738;
}

bool TTXMantenimentDeclaracioAbsReixa::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    const bool paginaoFletxa =
        parTecla == VK::RePag || parTecla == VK::AvPag || parTecla == VK::Amunt || parTecla == VK::Avall;
    // Calls the base of the base on purpose, passing over the return window's own use of these
    // keys for pages, periods and moving between editors.
    if (paginaoFletxa && LletraActiva() >= 0 && QApplication::focusWidget() != BotoINT)
        return tM72FillaMDIF::FormKeyDown(parTecla, parModificadors);
    return TTXMantenimentDeclaracioAbs::FormKeyDown(parTecla, parModificadors);
}

bool TTXMantenimentDeclaracioAbsReixa::eventFilter(QObject* parObjecte, QEvent* event)
{
    // Enter on the last editor of the detail accepts; a new record leaves the panel ready for
    // the next one, on its first editor.
    const int i = LletraActiva();
    auto* edit = qobject_cast<tM72Edit*>(parObjecte);
    if (i >= 0 && edit && event->type() == QEvent::KeyPress && PanellDetall[i]->isAncestorOf(edit)) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // A key just typed decides which editors follow it (model 184): they are enabled
            // before the last one is known.
            ActivaEditorsDetall();
            QList<tM72Edit*> actius;
            for (auto* e : PanellDetall[i]->findChildren<tM72Edit*>())
                if (e->isEnabled())
                    actius << e;
            if (!actius.isEmpty() && actius.last() == edit) {
                if (fReixes[i]->Afegint()) {
                    // A successful save while adding keeps the adding state, so the focus goes to
                    // the first enabled editor for the next record. After a failed one it stays
                    // where it was.
                    if (ValidaRegistreReixa() && GravaRegistreReixa()) {
                        ActivaEditorsDetall();
                        for (auto* e : PanellDetall[i]->findChildren<tM72Edit*>())
                            if (e->isEnabled()) {
                                e->setFocus();
                                break;
                            }
                    }
                } else {
                    BotoFINClick();
                }
                return true;
            }
            // The focus chain is a ring through the whole window, so widgets outside the panel,
            // hidden, disabled or without tab focus are passed over. With no other candidate the
            // walk comes back to this editor and stops.
            QWidget* seguent = edit->nextInFocusChain();
            while (seguent != edit && !(PanellDetall[i]->isAncestorOf(seguent) && seguent->isEnabled()
                                        && seguent->isVisible() && (seguent->focusPolicy() & Qt::TabFocus)))
                seguent = seguent->nextInFocusChain();
            seguent->setFocus();
            return true;
        }
    }
    return TTXMantenimentDeclaracioAbs::eventFilter(parObjecte, event);
}
