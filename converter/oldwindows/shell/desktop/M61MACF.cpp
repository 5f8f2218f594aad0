// TM61MACFIF, the window macros list, and TM61MACF2F, the name of a new macro.

#include "M61MACF.h"

#include "DataServer.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61MACF.Regles.h"
#include "M61MACRO.Motor.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldMessages.h"
#include "OperationAccess.h"
#include "TM61FDLG.h"
#include "WindowRoutines.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>

// Static, because the window that starts a recording closes before it begins. A window opened
// while the recording runs uses this name to select the macro's row in CarregaLlista.
QString TM61MACFIF::UltimaMacroGravada;

namespace {

constexpr int kOperacioMacros = 10302;
constexpr int kTextEsborraMacros = 1117;
constexpr int kTextMacroExistent = 1118;
constexpr int kTextMacroInvalida = 1119;

QString CarpetaArrelMacros()
{
    return M61GLOB->CarpetaArrel;
}

}  // namespace

TM61MACFIF::TM61MACFIF(QWidget* parPare) : TTM61TRAR(parPare)
{
    setObjectName(QStringLiteral("M61MACFIF"));
    setWindowTitle(QStringLiteral(" Configuración del Programa"));
    Titol->setText(QStringLiteral("Macros de Ventana"));
    Llista = new TM61SGrid(Panell);
    Llista->setObjectName(QStringLiteral("Llista"));
    Llista->PosaColumnes(1, 0);
    Llista->PosaRowCount(2);
    Llista->Escritura = false;
    Llista->PermetSeleccioRang = true;
    Llista->FixarRowSelect = true;
    Llista->horizontalHeader()->hide();
    Llista->verticalHeader()->setDefaultSectionSize(19);
    Llista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Llista->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Llista->setGeometry(16, 56, 300, 250);
    Llista->installEventFilter(this);
    // Mouse events arrive at the viewport and keys at the grid itself, so the filter is needed on
    // both.
    Llista->viewport()->installEventFilter(this);
    M61BotoFIN = new TM61BotoFIN(this);
    M61BotoFIN->setObjectName(QStringLiteral("M61BotoFIN"));
    M61BotoFIN->setToolTip(QStringLiteral("Terminar la grabación"));
    M61BotoINI = new TM61BotoINI(this);
    M61BotoINI->setObjectName(QStringLiteral("M61BotoINI"));
    M61BotoINI->hide();
    Borrar = new TM61BotoDEL(this);
    Borrar->setObjectName(QStringLiteral("Borrar"));
    Borrar->setToolTip(QStringLiteral("Borrar las macros seleccionadas"));
    NovaMacro = new TM61BotoINS(this);
    NovaMacro->setObjectName(QStringLiteral("NovaMacro"));
    NovaMacro->setToolTip(QStringLiteral("Grabar una macro nueva"));
    Timer = new QTimer(this);
    Timer->setSingleShot(true);
    Timer->setInterval(500);
    connect(Timer, &QTimer::timeout, this, [this] { ActualitzaBotons(); });
    // Removes whatever the base class connected from OK to this window, so that AceptarClick alone
    // decides whether it closes.
    disconnect(Aceptar, nullptr, this, nullptr);
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    connect(Borrar, &QAbstractButton::clicked, this, [this] { BorrarClick(); });
    connect(NovaMacro, &QAbstractButton::clicked, this, [this] { NovaMacroClick(); });
    connect(M61BotoFIN, &QAbstractButton::clicked, this, [this] { M61BotoFINClick(); });
    // The double click is just noted; eventFilter presses OK when the button is released, so the
    // window does not close with the mouse button still down.
    connect(Llista, &QAbstractItemView::doubleClicked, this, [this] { DobleClic = true; });
    FormCreate();
}

void TM61MACFIF::FormCreate()
{
    TTM61TRAR::FormCreate();
    NombreMacros = 0;
    DobleClic = false;
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    Titol->setPalette(paleta);
    Llista->PosaColorVora(0xEA7500);
    Llista->PosaColorVoraInterior(0xFFE9D5);
    PosaIconaFinestraMenu(this, kOperacioMacros);
    M61BotoF3->hide();
    Panell->resize(332, 322);
    AjustaFinestra({Cancelar, Aceptar, M61BotoFIN, M61BotoINI, Borrar, NovaMacro, nullptr, M61BotoF3, M61BotoF1});
    Titol->setGeometry(0, Titol->y(), Panell->width(), Titol->height());
    Titol->setAlignment(Qt::AlignCenter);
    Llista->horizontalHeader()->setStretchLastSection(true);
    CarregaLlista();
    ActualitzaBotons();
    // The buttons are worked out once more half a second after the window is made, in case the
    // recording state has changed by then.
    Timer->start();
}

// The path is rebuilt from the name shown in the cell, so a row must still be in the grid when its
// file is needed.
QString TM61MACFIF::FitxerFila(int parFila) const
{
    return NomFitxerMacroFinestra(CarpetaArrelMacros(), M61GLOB->CodiModul, Llista->Cells(0, parFila));
}

// The rows to act on, in ascending order and in the grid's own numbering, which starts at 1 while
// the model's starts at 0. With nothing selected it is the current row, which may be the blank one
// of an empty list.
QList<int> TM61MACFIF::FilesTriades() const
{
    QList<int> files;
    for (const QModelIndex& index : Llista->selectionModel()->selectedRows())
        files << index.row() + 1;
    if (files.isEmpty())
        files << Llista->Row();
    std::sort(files.begin(), files.end());
    return files;
}

void TM61MACFIF::CarregaLlista()
{
    Llista->clearContents();
    Llista->PosaRowCount(2);
    NombreMacros = 0;
    int gravada = 1;
    TSearchRec registre;
    QStringList noms;
    // The search returns 0 as long as it finds a file. The pattern joins the root folder, the
    // module code and MV*.MCR, so other modules' macros are not listed.
    for (int r = BuscaPrimerFitxer(CarpetaArrelMacros() + M61GLOB->CodiModul + QStringLiteral("MV*.MCR"), faArchive | faReadOnly, registre, true);
         r == 0; r = BuscaSeguentFitxer(registre, true))
        noms << NomMacroDeFitxer(registre.Name);
    TancaBuscaFitxers(registre, true);
    // The count asked for includes row 0: three names need 4, and an empty list still asks for 2,
    // which leaves one blank row.
    Llista->PosaRowCount(qMax(2, int(noms.size()) + 1));
    for (const QString& nom : noms) {
        ++NombreMacros;
        Llista->PosaCells(0, NombreMacros, nom);
        // File names are compared without regard to case, and the match matters just while a
        // recording is running; otherwise the first row is selected.
        if (MacroGravant() && nom.compare(UltimaMacroGravada, Qt::CaseInsensitive) == 0)
            gravada = NombreMacros;
    }
    Llista->VesACella(0, MacroGravant() ? gravada : 1);
    Llista->viewport()->update();
}

void TM61MACFIF::ActualitzaBotons()
{
    const TM61BotonsMacros botons = BotonsMacros(MacroGravant(), DonaNivellAccesOperacio(kOperacioMacros), NombreMacros);
    M61BotoFIN->setEnabled(botons.Fi);
    Aceptar->setEnabled(botons.Ok);
    NovaMacro->setEnabled(botons.Nova);
    Borrar->setEnabled(botons.Esborra);
}

// Plays the selected macros one after another: the first is started here and the others are left
// in the engine's queue.
void TM61MACFIF::AceptarClick()
{
    if (MacroReproduint() || MacroGravant() || NombreMacros == 0)
        return;
    QStringList cua;
    // The blank row has no name and would give a path to no macro, so it is skipped.
    for (int fila : FilesTriades())
        if (!Llista->Cells(0, fila).isEmpty())
            cua << FitxerFila(fila);
    if (cua.isEmpty())
        return;
    // The window is closed before playback starts, so that the macro does not begin with this
    // modal window open.
    done(m61r::Ok);
    const QString primera = cua.takeFirst();
    // The queue is set before the first macro starts. With rows A, B and C selected, A is run and
    // B and C wait in MacrosPendents; a single selection leaves the queue empty, replacing any
    // earlier one.
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->MacrosPendents = cua;
    ExecutaMacro(primera, true);
}

void TM61MACFIF::BorrarClick()
{
    if (!Borrar->isEnabled()
        || MostraMissatgeIdiomaM61(kTextEsborraMacros, m61Avis, m61b::Si | m61b::No, 0, 0) != m61r::Si)
        return;
    // From the bottom row up, so that the rows still to go keep their numbers.
    QList<int> files = FilesTriades();
    std::reverse(files.begin(), files.end());
    for (int fila : files) {
        // The file goes before the row because FitxerFila reads the name from the cell. Row 3 here
        // is model row 2, hence the minus one in the removal.
        EsborraFitxer(FitxerFila(fila), true);
        Llista->removeRow(fila - 1);
        --NombreMacros;
    }
    // When every row has gone a blank one is put back, so that row 1 exists for the selection
    // below.
    if (Llista->rowCount() == 0)
        Llista->PosaRowCount(2);
    Llista->VesACella(0, 1);
    Llista->AjustaUltimaColumna();
    Llista->viewport()->update();
    Llista->setFocus(Qt::OtherFocusReason);
    ActualitzaBotons();
}

void TM61MACFIF::NovaMacroClick()
{
    if (MacroReproduint() || MacroGravant() || !NovaMacro->isEnabled())
        return;
    // The name window writes its text into this window's NomNovaMacro through the first argument;
    // the second is its parent.
    TM61MACF2F nom(this, this);
    if (nom.exec() != m61r::Ok)
        return;
    // Kept before the window closes, because NomNovaMacro belongs to this window while the static
    // outlives it.
    UltimaMacroGravada = NomNovaMacro;
    done(m61r::Ok);
    // Recording starts once this window has been told to close, the same order that AceptarClick
    // keeps for playback.
    IniciaGravacio(NomFitxerMacroFinestra(CarpetaArrelMacros(), M61GLOB->CodiModul, NomNovaMacro), false, true);
}

void TM61MACFIF::M61BotoFINClick()
{
    // Stopping comes first: the list is then read again from disk and the buttons are set from the
    // new recording state.
    AturaMacros();
    CarregaLlista();
    ActualitzaBotons();
}

bool TM61MACFIF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // The form sees every event of the program, also while its controls are still being made.
    if (!Llista || !NovaMacro)
        return TTM61TRAR::eventFilter(parObjecte, parEvent);
    if (parObjecte == Llista->viewport() && parEvent->type() == QEvent::MouseButtonRelease && DobleClic) {
        DobleClic = false;
        Aceptar->click();
        return true;
    }
    // The cast gives null for an object that is not a widget, and isAncestorOf then answers false.
    if (parEvent->type() == QEvent::KeyPress && (parObjecte == Llista || Llista->isAncestorOf(qobject_cast<QWidget*>(parObjecte)))) {
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        if (tecla->key() == Qt::Key_Delete) {
            if (Borrar->isEnabled())
                Borrar->click();
            // Delete is consumed even when the button is disabled, so the grid does not act on it
            // itself.
            return true;
        }
    }
    if (parEvent->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(parEvent)->key() == Qt::Key_Insert
        && NovaMacro->isEnabled()) {
        // The selection moves to the last macro, or to row 1 when there are none, before the name
        // is asked.
        Llista->VesACella(0, qMax(1, NombreMacros));
        NovaMacro->click();
        return true;
    }
    if (parEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(parEvent)->key() == Qt::Key_Backspace
        && parObjecte != Llista) {
        Llista->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return TTM61TRAR::eventFilter(parObjecte, parEvent);
}

// Keeps a pointer to the list window without owning it; that window must outlive this one, as it
// does when NovaMacroClick runs it modally.
TM61MACF2F::TM61MACF2F(TM61MACFIF* parLlista, QWidget* parPare) : TTM61TRAR(parPare), fLlista(parLlista)
{
    setObjectName(QStringLiteral("M61MACF2F"));
    setWindowTitle(QStringLiteral(" Macros de Ventana"));
    Titol->setText(QStringLiteral("Creación de una Macro"));
    LNomMacro = new QLabel(QStringLiteral("Nombre de la Macro"), Panell);
    LNomMacro->setGeometry(24, 64, 140, 17);
    NomMacro = new TM61Edit(Panell);
    NomMacro->setObjectName(QStringLiteral("NomMacro"));
    NomMacro->setMaxLength(60);
    NomMacro->setGeometry(24, 84, 300, 21);
    LNomMacro->setBuddy(NomMacro);
    disconnect(Aceptar, nullptr, this, nullptr);
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    TTM61TRAR::FormCreate();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    Titol->setPalette(paleta);
    M61BotoF3->hide();
    Panell->resize(348, 126);
    AjustaFinestra();
    Titol->setGeometry(0, Titol->y(), Panell->width(), Titol->height());
    Titol->setAlignment(Qt::AlignCenter);
    NomMacro->setFocus(Qt::OtherFocusReason);
}

void TM61MACF2F::AceptarClick()
{
    const QString nom = NomMacro->text().trimmed();
    // Stored before it is checked, so NomNovaMacro may hold a rejected name; the list window uses
    // it just after an OK.
    fLlista->NomNovaMacro = nom;
    // The first check looks at the name alone, and the disk is asked only if it passes. A
    // malformed name thus leaves existeix false and ends as Invalid, while a well-formed one whose
    // file is there is checked again with true.
    const bool existeix = ValidaNomMacro(nom, false) == TM61NomMacro::Valid
                          && ExisteixFitxer(NomFitxerMacroFinestra(CarpetaArrelMacros(), M61GLOB->CodiModul, nom), true);
    switch (ValidaNomMacro(nom, existeix)) {
    case TM61NomMacro::Existent:
        MostraMissatgeIdiomaM61(kTextMacroExistent, m61Avis, m61b::Ok, 0, 0);
        // The window stays open with the text untouched, so the user can correct the name and
        // press OK again.
        NomMacro->setFocus(Qt::OtherFocusReason);
        return;
    case TM61NomMacro::Invalid:
        MostraMissatgeIdiomaM61(kTextMacroInvalida, m61Avis, m61b::Ok, 0, 0);
        NomMacro->setFocus(Qt::OtherFocusReason);
        return;
    case TM61NomMacro::Valid:
        done(m61r::Ok);
        return;
    }
}
