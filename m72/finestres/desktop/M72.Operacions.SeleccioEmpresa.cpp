/*
 * Shows the companies of a tax year in a modal window and returns the one chosen, or creates and
 * deletes companies under operation 1017. The window holds widgets and focus rules, while fLogica
 * holds the year, the rows and the decisions, and reports back through callbacks set in the
 * constructor. FormCreate fills the years first and the grid second, then a zero-interval timer
 * completes the rows while the user can already type. Accepting sends the typed number to fLogica,
 * whose result either closes the window or returns the user to the number. The free functions at
 * the end build the options that put the window in menu or search mode.
 */
#include "M72.Operacions.SeleccioEmpresa.h"

#include "OperationProgressWindow.h"

#include "M72.TrarF.h"
#include "StoredValueCombo.h"

#include "ControlTag.h"
#include "FrameworkWindowCommands.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "WinPaths.h"
#include "WindowOpening.h"

#include <QFileInfo>

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int cOperacioSeleccio = 1016;
constexpr int cOperacioCreacio = 1017;
constexpr int cOperacioLlistaEmpreses = 1150;
constexpr int cTagFinestra = 552;

}  // namespace

TM72EMPLF::TM72EMPLF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72EMPLF"));
    PosaTag(this, cTagFinestra);
    resize(520, 430);
    MarcEmpresa = new tM72Marc(this);
    MarcEmpresa->setObjectName(QStringLiteral("MarcEmpresa"));
    MarcEmpresa->setGeometry(12, 36, 496, 300);
    LExercici = new tM72Label(this);
    LExercici->setObjectName(QStringLiteral("LExercici"));
    LExercici->setText(QStringLiteral("Empresas del Ejercicio"));
    PosaTag(LExercici, 551);
    LExercici->move(24, 50);
    ComboBoxExercicis = new QComboBox(this);
    ComboBoxExercicis->setObjectName(QStringLiteral("ComboBoxExercicis"));
    ComboBoxExercicis->setEditable(true);
    ComboBoxExercicis->lineEdit()->setMaxLength(4);
    ComboBoxExercicis->setGeometry(190, 46, 70, 22);
    LNumEmpresa = new tM72Label(this);
    LNumEmpresa->setObjectName(QStringLiteral("LNumEmpresa"));
    LNumEmpresa->setText(QStringLiteral("Número de la Empresa"));
    PosaTag(LNumEmpresa, 554);
    LNumEmpresa->move(24, 78);
    EditNumEmpresa = new tM72Edit(this);
    EditNumEmpresa->setObjectName(QStringLiteral("EditNumEmpresa"));
    EditNumEmpresa->PosaTipus(tNumericPositiu);
    EditNumEmpresa->PosaFormatat(false);
    EditNumEmpresa->setMaxLength(4);
    EditNumEmpresa->Longitud = 4;
    EditNumEmpresa->setGeometry(190, 74, 50, 22);
    LReixa = new tM72Label(this);
    LReixa->setObjectName(QStringLiteral("LReixa"));
    LReixa->setText(QStringLiteral("Empresas del Ejercicio "));
    PosaTag(LReixa, 553);
    LReixa->move(24, 106);
    ReixaEmpreses = new tM72StringGrid(this);
    ReixaEmpreses->setObjectName(QStringLiteral("ReixaEmpreses"));
    ReixaEmpreses->setGeometry(24, 124, 472, 200);
    MarcEmpresa->PosaFocusControl(ComboBoxExercicis);

    // The grid must exist before this line, because fLogica works on the data object the grid
    // hands over. The operation number alone decides the mode: 1017 gives creation, another number
    // selection.
    fLogica = std::make_unique<tM72SeleccioEmpresa>(Opcions, parNumFinestra == cOperacioCreacio, ReixaEmpreses->Dades());
    fLogica->OnMissatge = [this](int parNumText, const QString& parText) {
        const bool creacio = parNumText == 562;
        MissatgeDlg(parText, mtInformation, mbOK, 0, creacio ? fLogica->Text(564) : Titol->text(), mbdOK);
    };
    // Anything but an explicit Yes counts as a refusal, and No is the default button.
    fLogica->OnPregunta = [this](const QString& parPregunta) {
        return MissatgeDlg(parPregunta, mtConfirmation, mbYes | mbNo, 0, fLogica->Text(101), mbdNo) == mr::Yes;
    };
    fLogica->OnCreaEmpresaEnProces = [this](const std::function<void()>& parCreacio) {
        hide();
        ExecutaAmbOperacioEnProces(564, 111, false, [&](TM72OENPRF*) { parCreacio(); });
    };
    // With interval 0 the timer fires whenever the event loop has nothing else waiting, so the
    // filling proceeds in steps between keys and repaints.
    fFiller.setInterval(0);
    connect(&fFiller, &QTimer::timeout, this, &TM72EMPLF::CompletaInfoEmpreses);
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72EMPLF::ButtonINTClick);
    connect(BotoSUP, &QAbstractButton::clicked, this, &TM72EMPLF::BotoSUPClick);
    connect(BotoF3, &QAbstractButton::clicked, this, &TM72EMPLF::BotoF3Click);
    connect(BotoF4, &QAbstractButton::clicked, this, &TM72EMPLF::BotoF4Click);
    connect(Boto2LinA, &QAbstractButton::clicked, this, &TM72EMPLF::Boto2LinAClick);
    // Qt emits activated for a choice by the user, not for changes made by code. The year goes to
    // fLogica before the grid is refilled, since the refill reads it from there.
    connect(ComboBoxExercicis, &QComboBox::activated, this, [this](int parIndex) {
        if (!fOmplintCombo) {
            fLogica->CanviaExercici(ComboBoxExercicis->itemText(parIndex));
            OmpleReixaEmpreses();
        }
    });
    ComboBoxExercicis->installEventFilter(this);
    ComboBoxExercicis->lineEdit()->installEventFilter(this);
    // Closing the exercise list or entering the grid gives the focus back to the typed number.
    ReixaEmpreses->Site()->installEventFilter(this);
    EditNumEmpresa->installEventFilter(this);
    // Queued, so the focus moves after the combo has finished handling the choice; moved at once,
    // the combo's own handling could take it back.
    connect(ComboBoxExercicis, &QComboBox::activated, this, [this] {
        QMetaObject::invokeMethod(this, &TM72EMPLF::RecuperaFocusNumEmpresa, Qt::QueuedConnection);
    });
    // A double click does the same as typing the number in column 0 and pressing BotoINT, so both
    // ways pass through Accepta. With the button disabled the typed number is left as it is.
    ReixaEmpreses->OnCellDblClick = [this](int, int parRow, Qt::MouseButton, Qt::KeyboardModifiers) {
        if (!BotoINT->isEnabled())
            return;
        EditNumEmpresa->setText(ReixaEmpreses->Cells(0, parRow));
        BotoINT->click();
    };
}

TM72EMPLF::~TM72EMPLF() = default;

// Runs once fLogica exists, as the button states, the title and the help number are asked of it.
// The column widths and titles are applied after the grid has its rows, and the focus is set last
// so that typing starts in the number.
void TM72EMPLF::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    if (QObject* principal = GLOB() ? GLOB()->FormulariPrincipal() : nullptr)
        QCoreApplication::postEvent(principal, new tM72Missatge(M72MSG_ActualitzaCapcalera));
    // The drive choice exists only for Firebird, whose company databases are files.
    const bool firebird = GLOB() && GLOB()->ThreadPrincipal && GLOB()->ThreadPrincipal->Engine == te_FireBird;
    // The drive button needs three things together: a Firebird engine, Propi() and no "S" in
    // bloquejarunitat. A caller that leaves that option out therefore leaves the drive free.
    BotoF3->setEnabled(firebird && fLogica->Propi() && Opcions.fBuscaValorOpcio(QStringLiteral("bloquejarunitat")).toString() != QLatin1String("S"));
    BotoF4->setEnabled(fLogica->BotoF4Actiu());
    PosaTag(Boto2LinA, 559);
    Boto2LinA->AdaptaCaptioniGlyphSegonsLang(fLogica->Text(559).isEmpty() ? QStringLiteral("Transformar#de ZLINE61")
                                                                         : fLogica->Text(559));
    Boto2LinA->setVisible(MostraTransformacio());
    ComboBoxExercicis->setEnabled(fLogica->ExercicisActius());
    if (EsCreacioEmpreses()) {
        PosaTag(Titol, 557);
        Titol->setText(fLogica->Text(557).isEmpty() ? QStringLiteral("Crear/Borrar Empresa") : fLogica->Text(557));
    } else {
        PosaTag(Titol, 550);
        Titol->setText(fLogica->Text(550).isEmpty() ? QStringLiteral("Seleccionar Empresa") : fLogica->Text(550));
    }
    setProperty("HelpContext", EsCreacioEmpreses() ? 95 : 100);
    // The constant is in blue, green, red order: 0xEA7500 is red 00, green 75, blue EA. Title,
    // frame and grid share it.
    const QColor color = ColorDeBGR(0xEA7500);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, color);
    Titol->setPalette(paleta);
    MarcEmpresa->PosaColorMarc(color);
    ReixaEmpreses->PosaColor(color);
    PosaTag(BotoF4, 568);
    PosaTag(BotoINS, 570);
    PosaTag(BotoSUP, 569);
    OmpleExercicis();
    OmpleReixaEmpreses();
    ReixaEmpreses->AplicaColWidthsiTitols();
    setTabOrder(EditNumEmpresa, BotoINT);
    EditNumEmpresa->setFocus();
}

// fOmplintCombo is up while the list is rebuilt, so the handlers that test it don't take the
// passing texts for a choice by the user. A year missing from the list gives index -1, which
// selects no item.
void TM72EMPLF::OmpleExercicis()
{
    fLogica->OmpleExercicis();
    fOmplintCombo = true;
    ComboBoxExercicis->clear();
    ComboBoxExercicis->addItems(fLogica->Exercicis());
    ComboBoxExercicis->setCurrentIndex(int(fLogica->Exercicis().indexOf(fLogica->Exercici())));
    fOmplintCombo = false;
}

// The rows come first, then the buttons that depend on them, then the filler. Starting a timer
// that is already running just restarts it, so this can be called again at any point of a filling.
void TM72EMPLF::OmpleReixaEmpreses()
{
    fLogica->OmpleReixaEmpreses();
    RefrescaBotons();
    fFiller.start();
}

// To be called after anything that changes the year or the companies, since the buttons keep no
// link to fLogica. BotoSUP is seen in creation mode only.
void TM72EMPLF::RefrescaBotons()
{
    BotoINS->setEnabled(false);
    BotoINT->setEnabled(fLogica->BotoINTActiu());
    BotoSUP->setEnabled(fLogica->BotoSUPActiu());
    BotoSUP->setVisible(EsCreacioEmpreses());
    ReixaEmpreses->Site()->viewport()->update();
}

// One timer tick. The filler goes on until fLogica returns true; the repaint follows in both cases
// so the last step is drawn too.
void TM72EMPLF::CompletaInfoEmpreses()
{
    if (fLogica->CompletaInfoEmpreses())
        fFiller.stop();
    ReixaEmpreses->Site()->viewport()->update();
}

// tr_Continua matches neither branch and leaves the window open.
void TM72EMPLF::Acaba(tM72SeleccioEmpresa::tResultat parResultat)
{
    if (parResultat == tM72SeleccioEmpresa::tr_Acceptat)
        done(mr::Ok);
    else if (parResultat == tM72SeleccioEmpresa::tr_Cancellat)
        done(mr::Cancel);
}

void TM72EMPLF::ButtonINTClick()
{
    // When the choice isn't final, the number is selected whole so that the next digit typed
    // replaces it.
    const auto resultat = fLogica->Accepta(EditNumEmpresa->text());
    if (resultat == tM72SeleccioEmpresa::tr_Continua) {
        EditNumEmpresa->setFocus();
        EditNumEmpresa->selectAll();
    }
    Acaba(resultat);
}

void TM72EMPLF::BotoSUPClick()
{
    // The number goes through a local variable and back to the field, so the field shows whatever
    // EsborraEmpresa leaves in it.
    QString numero = EditNumEmpresa->text();
    fLogica->EsborraEmpresa(numero);
    EditNumEmpresa->setText(numero);
    RefrescaBotons();
}

void TM72EMPLF::BotoF3Click()
{
    if (!BotoF3->isEnabled())
        return;
    // Only an OK in the drive window reloads anything. Years and companies are both read again, in
    // that order, because both can differ on another drive.
    if (ObreDialegTractamentSimple<tM72SelRuta>(cTagFinestra) != mr::Ok)
        return;
    OmpleExercicis();
    OmpleReixaEmpreses();
    EditNumEmpresa->setFocus();
}

void TM72EMPLF::BotoF4Click()
{
    if (!BotoF4->isEnabled() || !OnObreLlistaEmpreses)
        return;
    tM72Opcions opcions;
    // The list receives the text now in the combo, which may have been typed and not yet taken
    // over by fLogica.
    opcions.fPosaValorOpcio(QStringLiteral("EJERCICIO_SELECCIONADO"), ComboBoxExercicis->currentText());
    OnObreLlistaEmpreses(cOperacioLlistaEmpreses, cHelpLlistaEmpreses, opcions);
}

// The maker's programs folder ("C:\\VELTR\\") lies in the installation folder: the previous
// generation's program and its converter; a converter older than this program is not offered.
bool TM72EMPLF::MostraTransformacio() const
{
    // The cheap conditions come first; the disk is looked at only when they all hold. The option
    // must be "S", so search mode, which sets "N", never shows the button.
    tM72GLOB* glob = GLOB();
    if (!glob || !OnTransformaEmpresaGeneracioAnterior() || !fLogica->Propi()
        || glob->Programa().compare(QLatin1String("PLEXORA7"), Qt::CaseInsensitive) == 0
        || Opcions.fBuscaValorOpcio(QStringLiteral("mostrartransformarV30")).toString() != QLatin1String("S"))
        return false;
    // The converter's name carries a short program code. For NORDIX7 the files sought are
    // VELTR/NORDIX7.EXE and VELTR/TRANSNXM61M72; other programs use Programa2B() in place of NX.
    // Both files must be there.
    const QString codi = glob->Programa() == QLatin1String("NORDIX7") ? QStringLiteral("NX") : glob->Programa2B();
    const QFileInfo anterior(winpaths::installPath(QStringLiteral("VELTR/") + glob->Programa() + QStringLiteral(".EXE")));
    const QFileInfo convertidor(winpaths::installPath(QStringLiteral("VELTR/TRANS") + codi + QStringLiteral("M61M72")));
    if (!anterior.isFile() || !convertidor.isFile())
        return false;
    const QFileInfo programa(winpaths::installPath(QStringLiteral("TAXORA7.EXE")));
    // The age test applies just to code TX, and only if TAXORA7.EXE is found. It compares days,
    // not hours: a converter saved at 09:00 passes against a program saved at 17:00 the same day,
    // but one from the day before does not.
    return glob->Programa2() != QLatin1String("TX") || !programa.isFile()
           || convertidor.lastModified().date() >= programa.lastModified().date();
}

void TM72EMPLF::Boto2LinAClick()
{
    if (Boto2LinA->isHidden() || !OnTransformaEmpresaGeneracioAnterior())
        return;
    // The place is read before hiding, as the converter is to appear there. The window ends with
    // Cancel whatever the converter did, because no company was accepted here.
    const QRect lloc = geometry();
    hide();
    OnTransformaEmpresaGeneracioAnterior()(lloc);
    done(mr::Cancel);
}

// Returns a reference so that the installer can assign through it and callers can test it. The
// local static is built at the first call, so a start-up routine in another file can use it
// whatever the order of initialization.
std::function<void(const QRect& parLloc)>& OnTransformaEmpresaGeneracioAnterior()
{
    static std::function<void(const QRect&)> transforma;
    return transforma;
}

void TM72EMPLF::RecuperaFocusNumEmpresa()
{
    // The call arrives queued, and the window may have been closed or hidden meanwhile.
    if (!isVisible())
        return;
    EditNumEmpresa->setFocus();
    // -1 means the number has never lost the focus, so there is nothing to restore. A length of 0
    // just places the cursor: start 2 in "0012" puts it between the zeros and the 12.
    if (fSeleccioNumInici >= 0)
        EditNumEmpresa->setSelection(fSeleccioNumInici, fSeleccioNumLongitud);
}

bool TM72EMPLF::eventFilter(QObject* parObjecte, QEvent* event)
{
    // The filter sees the event before the field does, so the selection is still intact here.
    // Without one, the cursor's position is kept with length 0.
    if (parObjecte == EditNumEmpresa && event->type() == QEvent::FocusOut) {
        fSeleccioNumInici = EditNumEmpresa->hasSelectedText() ? EditNumEmpresa->selectionStart()
                                                               : EditNumEmpresa->cursorPosition();
        fSeleccioNumLongitud = EditNumEmpresa->selectedText().size();
    }
    // The grid never keeps the focus it receives; the return is queued to let the grid finish its
    // own focus handling first.
    if (parObjecte == ReixaEmpreses->Site() && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &TM72EMPLF::RecuperaFocusNumEmpresa, Qt::QueuedConnection);
    // An editable combo and its inner line edit are separate objects and either may receive the
    // event, so both are filtered.
    const bool delCombo = parObjecte == ComboBoxExercicis || parObjecte == ComboBoxExercicis->lineEdit();
    if (delCombo && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        const QString text = tecla->text();
        // Enter in the year moves on to the number. Returning true keeps the key from the combo
        // and the window, which would otherwise act on it as well.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            EditNumEmpresa->setFocus();
            EditNumEmpresa->selectAll();
            return true;
        }
        if (tecla->key() == Qt::Key_Delete)
            return true;  // never deletes a company from here
        // Only digits get through among printable characters: "7" passes and "a" is swallowed.
        // Arrows carry no text and Backspace carries a control character, so they still work.
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit())
            return true;
    }
    if (delCombo && event->type() == QEvent::FocusOut && !fOmplintCombo) {
        const QString abans = fLogica->Exercici();
        // Leaving the combo is what takes over a typed year. fLogica may settle on another one, so
        // the combo is then set from Exercici() and not from what was typed.
        fLogica->SurtExercici(ComboBoxExercicis->currentText());
        fOmplintCombo = true;
        ComboBoxExercicis->setEditText(fLogica->Exercici());
        ComboBoxExercicis->setCurrentIndex(int(fLogica->Exercicis().indexOf(fLogica->Exercici())));
        // Repeated because setCurrentIndex rewrites the edit text: with a year outside the list
        // the index is -1 and the field would be left blank.
        ComboBoxExercicis->setEditText(fLogica->Exercici());
        fOmplintCombo = false;
        // Tabbing through without changing the year must not restart the filling.
        if (fLogica->Exercici() != abans) {
            RefrescaBotons();
            fFiller.start();
        }
    }
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

void TM72EMPLF::keyPressEvent(QKeyEvent* event)
{
    QWidget* focus = focusWidget();
    // Keys pressed inside the grid skip the shortcuts below; otherwise an arrow would be simulated
    // on the grid that already has it.
    if (ReixaEmpreses->isAncestorOf(focus)) {
        TM72TRAREspecialF::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    // Backspace walks back through the steps: from BotoINT to the number, and from the number to
    // the year. In the number it does so only at the start of the field or with the whole text
    // selected, so "12" with the cursor at the end is still edited normally.
    case Qt::Key_Backspace:
        if (focus == BotoINT) {
            EditNumEmpresa->setFocus();
            EditNumEmpresa->selectAll();
            return;
        }
        if (focus == EditNumEmpresa
            && (EditNumEmpresa->cursorPosition() == 0 || EditNumEmpresa->selectedText() == EditNumEmpresa->text())) {
            ComboBoxExercicis->setFocus();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Outside the number, Enter accepts directly; within it, the key is left to the base
        // class.
        if (focus != EditNumEmpresa) {
            BotoINT->click();
            return;
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The arrows and page keys are handed to the grid so that the list can be browsed while
        // the focus stays on the number.
        ReixaEmpreses->SimulaKeyDown(VKDeTeclaQt(event->key()), event->modifiers());
        return;
    default:
        break;
    }
    TM72TRAREspecialF::keyPressEvent(event);
}

void TM72EMPLF::done(int parResultat)
{
    // Accepting, cancelling and the converter all end here, so this is the one place that must
    // stop the filler; no tick should work on a window that is closing.
    fFiller.stop();
    TM72TRAREspecialF::done(parResultat);
}

// Empty until start-up code assigns it, which BotoF4Click checks before calling.
tM72ObreLlistaEmpreses OnObreLlistaEmpreses;

void ObreSeleccioEmpresa(const QString& parServidor, bool parCreacio)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("servidor"), parServidor);
    opcions.fPosaValorOpcio(QStringLiteral("mostrartransformarV30"), QStringLiteral("S"));
    opcions.fPosaValorOpcio(QStringLiteral("nomesbuscar"), QStringLiteral("N"));
    // The operation number carries the mode: the constructor compares it with 1017.
    ObreFinestraModal<TM72EMPLF>(parCreacio ? cOperacioCreacio : cOperacioSeleccio, opcions);
}

int SeleccionaEmpresaExercici(const QString& parServidor, bool parMostrarNNNN, bool parPotCanviarExercici,
                              bool parOcultarActiva, const QString& parPrograma2, bool parPotCanviarUnitat,
                              int& parExercici, QString& parNumEmpresa)
{
    tM72Opcions opcions;
    auto posa = [&](const char* parClau, const QString& parValor) {
        opcions.fPosaValorOpcio(QString::fromLatin1(parClau), parValor);
    };
    const QString si = QStringLiteral("S"), no = QStringLiteral("N");
    posa("servidor", parServidor);
    // parExercici works both ways: its incoming value is the year proposed, its outgoing value the
    // year chosen.
    posa("any", EnterAExercici(parExercici));
    posa("programa2", parPrograma2);
    posa("numempresa", QString());
    if (parMostrarNNNN)
        posa("mostrarNNNN", si);
    posa("mostrartransformarV30", no);
    posa("nomesbuscar", si);
    // The restrictions are written only when they apply; a missing key leaves the window's default
    // in force.
    if (!parPotCanviarExercici)
        posa("permetcanviarany", no);
    if (parOcultarActiva)
        posa("ocultaractiva", si);
    posa("comprobarprograma", no);
    if (!parPotCanviarUnitat)
        posa("bloquejarunitat", si);
    const int resultat = ObreFinestraModal<TM72EMPLF>(cOperacioSeleccio, opcions);
    // The choice comes back in the same options object, under the keys that carried the proposal.
    if (resultat == mr::Ok) {
        parExercici = TexteAEnter(opcions.fBuscaValorOpcio(QStringLiteral("any")).toString());
        parNumEmpresa = opcions.fBuscaValorOpcio(QStringLiteral("numempresa")).toString();
    } else {
        // Cancelling also overwrites the caller's year, so a caller that needs the old one must
        // keep a copy.
        parExercici = 0;
        parNumEmpresa.clear();
    }
    return resultat;
}

void OmpleComboUnitats(const QString& parUnitatActual, tM72ComboBox* parCombo)
{
    if (!parCombo)
        return;
    // Without a server connection the list falls back to the single drive C.
    const QString lletres = GLOB() && GLOB()->ThreadPrincipal ? DonaLletresUnitatsServidor(*GLOB()->ThreadPrincipal)
                                                              : QStringLiteral("C");
    parCombo->clear();
    parCombo->ItemsFitxer.clear();
    // Items and stored values run in parallel, one per letter, so ItemsUnitats must give at least
    // as many items as there are letters. Clearing both first keeps a second call from shifting
    // them.
    const QStringList items = ItemsUnitats(lletres);
    for (qsizetype i = 0; i < lletres.size(); ++i) {
        parCombo->addItem(items.at(i));
        parCombo->ItemsFitxer << QString(lletres.at(i));
    }
    // With letters "CDE", " d " becomes "D" and selects index 1; "X", or "D:" with its colon,
    // isn't found and selects the first drive.
    const qsizetype actual = lletres.indexOf(parUnitatActual.trimmed().toUpper());
    parCombo->setCurrentIndex(parUnitatActual.trimmed().isEmpty() || actual < 0 ? 0 : int(actual));
}
