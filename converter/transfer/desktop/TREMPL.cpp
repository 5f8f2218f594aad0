/*
 * Lets the user pick old companies and runs the transfer over them, pass after pass. TTRFEMPLF
 * extends the old framework's company list with the choice of several rows, and
 * ExecutaTraspasInteractiu shows it, gathers the chosen rows into a tTRSeleccioTraspas and hands
 * that to the window behind OnExecutaFinestraTraspas. That window's result decides both the exit
 * code and whether the list comes back.
 */
#include "TREMPL.h"

#include "ConverterHelp.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "TRCFG.h"
#include "TREMPL.Regles.h"
#include "TRTRAR.Regles.h"
#include "TRMAIN.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QItemSelectionModel>

#include <algorithm>

// Set by the program's start-up; while it is empty, a pass counts as rejected.
std::function<int(const tTRSeleccioTraspas&)> OnExecutaFinestraTraspas;

namespace {

constexpr int kTextAnysNoTraspassables = 19011;
// The one result of the transfer window that brings the user back to the list instead of ending
// the run.
constexpr int kModalTraspasAmbError = 4;

// The exit code of a pass by the transfer window's result.
int CodiSortidaPassada(int parResultat)
{
    switch (parResultat) {
    case cTRModalFet:
        return trs_Correcte;
    case cTRModalCancellat:
        return trs_TraspasCancellat;
    default:
        return trs_TraspasIncomplet;
    }
}

// The grid's own range permission and Qt's selection mode have to change together, or one would
// allow what the other refuses.
void SeleccioMultipleEmpreses(TM61SGrid* parGrid, bool parMultiple)
{
    parGrid->PermetSeleccioRang = parMultiple;
    parGrid->setSelectionMode(parMultiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

}  // namespace

TTRFEMPLF::TTRFEMPLF(QWidget* parPare) : TM61FEMPL(parPare)
{
    setProperty("HelpContext", kAjudaSeleccioEmpreses);
    setObjectName(QStringLiteral("TTRFEMPLF"));
    setWindowTitle(m61::SubstitueixTexte(M61GLOB->Texte(419), QStringLiteral("%s"),
                                         DonaNomTaulaUsuaris(ConfiguracioConvertidor().Programa)));
    SeleccioMultipleEmpreses(GridEmp, true);
}

void TTRFEMPLF::AceptarClick()
{
    const Qt::KeyboardModifiers tecles = QApplication::queryKeyboardModifiers();
    // With the three keys held, the retransfer settings open and the method returns without
    // accepting, so the list stays open for the real choice.
    if ((tecles & Qt::ShiftModifier) && (tecles & Qt::AltModifier) && (tecles & Qt::ControlModifier)) {
        TTRCFGF* finestra = nullptr;
        ExecutaFinestraModal(finestra, 0);
        return;
    }
    TM61FEMPL::AceptarClick();
}

void TTRFEMPLF::ComboCarpetaChange()
{
    TM61FEMPL::ComboCarpetaChange();
    // Set again after the base class has handled the change of folder. FilesTriades relies on
    // selectedRows, which reports only rows selected in all their columns.
    GridEmp->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridEmp->viewport()->update();
}

void TTRFEMPLF::TreeDirChange()
{
    TM61FEMPL::TreeDirChange();
    GridEmp->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridEmp->viewport()->update();
}

// Typing a company number reduces a multiple choice to the current row. The row is noted before
// the selection is cleared, single mode keeps the move from extending a range, and multiple mode
// is restored before the base class acts.
void TTRFEMPLF::NumeroEmpresaChange()
{
    if (FilesTriades().size() > 1) {
        const int actual = GridEmp->Row();
        SeleccioMultipleEmpreses(GridEmp, false);
        GridEmp->clearSelection();
        GridEmp->VesACella(std::max(0, GridEmp->Col()), actual);
        SeleccioMultipleEmpreses(GridEmp, true);
        GridEmp->viewport()->update();
    }
    TM61FEMPL::NumeroEmpresaChange();
}

// Overrides the F4 button with no action; the interactive run also disables it.
void TTRFEMPLF::M61BotoF4Click()
{
}

// Answers grid rows in ascending order, whatever the order of the clicks: model rows 4 and 1 give
// 2 and 5. With nothing selected, the current row is taken unless it is the title, row 0, so the
// list can be empty.
QList<int> TTRFEMPLF::FilesTriades() const
{
    QList<int> files;
    if (QItemSelectionModel* seleccio = GridEmp->selectionModel())
        for (const QModelIndex& fila : seleccio->selectedRows())
            files << fila.row() + 1;  // the grid counts its title row
    std::sort(files.begin(), files.end());
    if (files.isEmpty() && GridEmp->Row() > 0)
        files << GridEmp->Row();
    return files;
}

// A value of -1 means not given and leaves that side of the window as it is.
void AplicaPosicioFinestra(QWidget* parFinestra)
{
    const tTRValorsMode& valors = ValorsModeConvertidor();
    if (valors.Esquerra != -1)
        parFinestra->move(valors.Esquerra, parFinestra->y());
    if (valors.Dalt != -1)
        parFinestra->move(parFinestra->x(), valors.Dalt);
    if (valors.Alcada != -1)
        parFinestra->resize(parFinestra->width(), valors.Alcada);
    if (valors.Amplada != -1) {
        parFinestra->resize(valors.Amplada, parFinestra->height());
        // The window may refuse the width, for example because of its minimum. The shift keeps the
        // right edge where it was asked: at x 100 with 300 requested and 400 obtained, x becomes 0
        // and the edge stays at 400.
        parFinestra->move(parFinestra->x() + valors.Amplada - parFinestra->width(), parFinestra->y());
    }
}

int ExecutaTraspasInteractiu()
{
    const tTRConfiguracioInici& configuracio = ConfiguracioConvertidor();
    const QString executable = configuracio.Executable;
    TTRFEMPLF llista(FinestraPrincipalM61());
    llista.PrefixFitxerEmpresa = configuracio.Modul + QStringLiteral("INI");
    llista.M61BotoF4->setEnabled(false);
    PosicionaFinestra(&llista);
    M61GLOB->CarpetaEmpresa = LlegeixCarpetaDades(executable);
    llista.PosaCarpeta(M61GLOB->CarpetaEmpresa);
    AplicaPosicioFinestra(&llista);
    // The folder is saved once, on the first accepted list, and not again on later passes.
    bool carpetaGravada = false;
    // The outcome of the last pass; a list left before any pass did nothing and failed nothing.
    int codi = trs_Correcte;
    for (;;) {
        if (llista.exec() != QDialog::Accepted)
            return codi;
        if (!carpetaGravada) {
            GravaCarpetaDades(executable, llista.ComboCarpeta->currentText());
            carpetaGravada = true;
        }
        const QList<int> files = llista.FilesTriades();
        // Checked here only for a single company of the tax module; the list then opens again
        // without a pass. With several companies the years travel in Exercicis.
        if (configuracio.Modul == QLatin1String("TX") && files.size() == 1
            && m61::TexteAEnter(llista.GridEmp->Cells(llista.ColAny, files.first()).trimmed()) < 2016) {
            MostraMissatgeIdiomaM61(kTextAnysNoTraspassables, m61Error, m61b::Ok, 0, 19000);
            continue;
        }
        tTRSeleccioTraspas seleccio;
        seleccio.Modul = configuracio.Modul;
        seleccio.Programa = configuracio.Programa;
        seleccio.Identificador = configuracio.Identificador;
        seleccio.Carpeta = llista.Carpeta;
        // For the tax module Exercicis runs parallel to Empreses, one year per company; for other
        // modules it stays empty.
        for (int fila : files) {
            seleccio.Empreses << llista.GridEmp->Cells(llista.ColNumero, fila).trimmed();
            if (configuracio.Modul == QLatin1String("TX"))
                seleccio.Exercicis << llista.GridEmp->Cells(llista.ColAny, fila).trimmed();
        }
        const int resultat = OnExecutaFinestraTraspas ? OnExecutaFinestraTraspas(seleccio) : QDialog::Rejected;
        // Kept across the loop: if the user leaves the list after a failed pass, the run still
        // answers with that pass's code.
        codi = CodiSortidaPassada(resultat);
        if (resultat != kModalTraspasAmbError)
            return codi;
    }
}
