/*
 * Lists the archives of a folder and lets the user delete them or pass them on to the restore
 * window. Row i of the grid shows Files.at(i), and the other methods work with these indexes,
 * which hold until CarregaLlistaCopies rebuilds both. Selection changes refresh the buttons, whose
 * state comes from FilesEscollides and the current row. Escape returns mrRetry, which makes the
 * source question appear again; the restore button ends with the restore window's own result.
 */
#include "M72.Operacions.CopiaSeguretatRecuperacio2.h"

#include "CopiaSeguretatLlistaControls.h"

#include "M72.Defs.Missatges.h"
#include "M72.Defs.Zevu.h"
#include "M72.GLOB.h"
#include "M72.Operacions.CopiaSeguretatDialegs.h"
#include "M72.TrarDef.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QTableWidget>

TM72FinestraCopiaSeguretatRecuperacio2::TM72FinestraCopiaSeguretatRecuperacio2(QWidget* aOwner, int parOperacio,
                                                                               const tM72Opcions& parOpcions)
    : TM72FinestraAmbBotonsF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraCopiaSeguretatRecuperacio2"));
    setWindowTitle(TextPrograma(1042));
    resize(760, 420);
    setMinimumSize(760, 420);
    Titol = CreaTitolLlistaCopia(this, TextPrograma(1042));
    ReixaEmpreses = CreaReixaLlistaCopia(this, QStringLiteral("ReixaEmpreses"),
                                         {TextPrograma(3353), TextPrograma(3354), TextPrograma(3355), TextPrograma(3356),
                                          TextPrograma(3357), TextPrograma(3358), QString()},
                                         42, 320, {{0, 90}, {2, 50}, {3, 72}, {4, 64}, {5, 72}});
    // A user's click on a row leaves the mode with all companies selected and keeps just that row.
    // selectRow does not emit cellClicked, so the selection made by the code does not end the
    // mode.
    connect(ReixaEmpreses, &QTableWidget::cellClicked, this, [this] {
        if (fTodasLasEmpresas)
            CanviaTodasLasEmpreses(false);
    });
    // This also fires while the grid is being refilled, when rows may not have their items yet;
    // hence the tests of item(i, 0) in the methods it reaches.
    connect(ReixaEmpreses, &QTableWidget::itemSelectionChanged, this, [this] { RefrescaBotonsSegonsPosicio(); });
    connect(Boto2LinA, &QAbstractButton::clicked, this, [this] { CanviaTodasLasEmpreses(!fTodasLasEmpresas); });
    connect(BotoSUP, &QAbstractButton::clicked, this, &TM72FinestraCopiaSeguretatRecuperacio2::BotoSUPClick);
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72FinestraCopiaSeguretatRecuperacio2::BotoINTClick);
    connect(BotoESC, &QAbstractButton::clicked, this, [this] { done(mrRetry); });
    // Comes last because it fills the grid and refreshes the buttons made above.
    CarregaLlistaCopies();
}

QString TM72FinestraCopiaSeguretatRecuperacio2::Carpeta() const
{
    // Converted at the point of use; Opcions keeps the path as given, and that is the form passed
    // on to the restore window.
    return winpaths::toLocal(Opcions.fBuscaValorOpcio(QStringLiteral("ruta")).toString());
}

int TM72FinestraCopiaSeguretatRecuperacio2::FilaActual() const
{
    return ReixaEmpreses->currentRow();
}

void TM72FinestraCopiaSeguretatRecuperacio2::CarregaLlistaCopies()
{
    tM72GLOB* glob = GLOB();
    // The :: picks the free function; without it the name would mean this method, which takes no
    // arguments.
    Files = ::CarregaLlistaCopies(Carpeta(), glob->Programa2(), glob->Programa2B());
    ReixaEmpreses->clearContents();
    ReixaEmpreses->setRowCount(int(Files.size()));
    for (int i = 0; i < Files.size(); ++i) {
        const tM72FilaCopia& f = Files.at(i);
        // The order must follow the headers set in the constructor. The first character of Mida is
        // left out of the display, and column 5, the size, is aligned right below.
        const QStringList cellesFila{f.Programa, f.Descripcio, f.Exercici, f.Data, f.Hora, f.Mida.mid(1), f.Fitxer};
        for (int c = 0; c < cellesFila.size(); ++c) {
            auto* item = new QTableWidgetItem(cellesFila.at(c));
            if (c == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ReixaEmpreses->setItem(i, c, item);
        }
    }
    const int actual = FilaInicial(Files, glob->Programa2(), glob->Programa(),
                                   Opcions.fBuscaValorOpcio(QStringLiteral("activo_numempresa")).toString(),
                                   Opcions.fBuscaValorOpcio(QStringLiteral("activo_ejercicio")).toString());
    // A negative row means there is none to propose, and nothing is selected.
    if (actual >= 0)
        ReixaEmpreses->selectRow(actual);
    ReixaEmpreses->setEnabled(!Files.isEmpty());
    RefrescaBotonsSegonsPosicio();
}

// Returns the selected rows in ascending order, leaving out those of another program unless the
// current row is a Textos one. The result can therefore be shorter than the visible selection,
// which fPreparaSetPosicio uses to disable deletion.
QList<int> TM72FinestraCopiaSeguretatRecuperacio2::FilesEscollides() const
{
    QList<int> files;
    const QString programa = GLOB()->Programa();
    const int actual = FilaActual();
    const bool actualTextos = actual >= 0 && actual < Files.size() && Files.at(actual).Textos;
    for (int i = 0; i < Files.size(); ++i) {
        if (!ReixaEmpreses->item(i, 0) || !ReixaEmpreses->item(i, 0)->isSelected())
            continue;
        if (Files.at(i).Programa == programa || actualTextos)
            files << i;
    }
    return files;
}

void TM72FinestraCopiaSeguretatRecuperacio2::CanviaTodasLasEmpreses(bool parOn)
{
    // Rebuilding the selection emits signals; the flag stops a nested call from starting over
    // halfway.
    if (fSemaforCanviantTodasEmpresas)
        return;
    if (parOn == fTodasLasEmpresas) {
        RefrescaBotonsSegonsPosicio();
        return;
    }
    fSemaforCanviantTodasEmpresas = true;
    fTodasLasEmpresas = parOn;
    // Read before the selection is cleared, to select this row again on the way back to single
    // selection.
    const int actual = FilaActual();
    ReixaEmpreses->clearSelection();
    if (parOn) {
        // The mode has to change before the loop, as in single selection each selectRow would
        // replace the one before.
        ReixaEmpreses->setSelectionMode(QAbstractItemView::MultiSelection);
        const QList<int> files = FilesTotesEmpreses(Files, GLOB()->Programa(),
                                                    Opcions.fBuscaValorOpcio(QStringLiteral("activo_ejercicio")).toString());
        for (int fila : files)
            ReixaEmpreses->selectRow(fila);
        // NoUpdate moves the current cell without touching the selection just made. The current
        // row matters because FilesEscollides and the restore button depend on it.
        if (!files.isEmpty())
            ReixaEmpreses->setCurrentCell(files.first(), 0, QItemSelectionModel::NoUpdate);
    } else {
        ReixaEmpreses->setSelectionMode(QAbstractItemView::SingleSelection);
        if (actual >= 0)
            ReixaEmpreses->selectRow(actual);
    }
    fSemaforCanviantTodasEmpresas = false;
    RefrescaBotonsSegonsPosicio();
}

void TM72FinestraCopiaSeguretatRecuperacio2::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72FinestraAmbBotonsF::fPreparaSetPosicio(parModificacions);
    for (int i = tBotoConfig; i <= tBotoESC; ++i)
        parModificacions[i].pVisible = false;
    const bool ambFiles = !Files.isEmpty();
    parModificacions[tBoto2LinA].pVisible = true;
    parModificacions[tBoto2LinA].pTag = fTodasLasEmpresas ? 3360 : 3359;
    parModificacions[tBoto2LinA].pEnabled = ambFiles;
    Boto2LinA->AdaptaCaptioniGlyphSegonsLang(TextPrograma(fTodasLasEmpresas ? 3360 : 3359));
    const int actual = FilaActual();
    const QList<int> escollides = FilesEscollides();
    int seleccionades = 0;
    for (int i = 0; i < Files.size(); ++i)
        if (ReixaEmpreses->item(i, 0) && ReixaEmpreses->item(i, 0)->isSelected())
            ++seleccionades;
    parModificacions[tBotoSUP].pVisible = true;
    // Deletion needs the whole selection to be eligible: with three rows selected and two of them
    // returned by FilesEscollides, 2 differs from 3 and the button is disabled.
    parModificacions[tBotoSUP].pEnabled = ambFiles && seleccionades > 0 && escollides.size() == seleccionades;
    parModificacions[tBotoINT].pVisible = true;
    // Depends on the current row alone, not on how many are selected.
    parModificacions[tBotoINT].pEnabled =
        actual >= 0 && actual < Files.size() && FilaEscollible(Files.at(actual), GLOB()->Programa());
    parModificacions[tBotoESC].pVisible = true;
}

bool TM72FinestraCopiaSeguretatRecuperacio2::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    // Enter is consumed even when the restore button is disabled, so the base class does not see
    // it. Escape does the same as its button.
    if (parTecla == VK::Retorn && parModificadors == Qt::NoModifier) {
        if (BotoINT->isEnabled())
            BotoINTClick();
        return true;
    }
    if (parTecla == VK::Escapada && parModificadors == Qt::NoModifier) {
        done(mrRetry);
        return true;
    }
    return TM72FinestraAmbBotonsF::FormKeyDown(parTecla, parModificadors);
}

void TM72FinestraCopiaSeguretatRecuperacio2::BotoSUPClick()
{
    const QList<int> files = FilesEscollides();
    if (files.isEmpty())
        return;
    const int resposta = files.size() == 1
                             ? MissatgeDlgNum(3361, mtConfirmation, mbYes | mbNo, 0, 3352, mbdNo)
                             : MissatgeDlgText(TextPrograma(3362).arg(files.size()).arg(GLOB()->Programa()),
                                               mtConfirmation, mbYes | mbNo, 0, 3352, mbdNo);
    if (resposta != mr::Yes)
        return;
    QDir carpeta(Carpeta());
    QStringList esborrats;
    for (int i : files) {
        // A file that cannot be removed gets no log entry and shows up again when the list is
        // reloaded.
        const tM72FilaCopia& f = Files.at(i);
        if (!carpeta.remove(f.Fitxer))
            continue;
        esborrats << f.Fitxer;
        // The year is padded to four characters, "987" giving "0987", but an empty one stays empty
        // because its width is 0. Trimming the date line removes the space left when date and time
        // are both empty.
        QStringList linies{QStringLiteral("Empresa: ") + f.Descripcio.trimmed(),
                           QStringLiteral("Ejercicio: ") + f.Exercici.rightJustified(f.Exercici.isEmpty() ? 0 : 4, u'0'),
                           (QStringLiteral("Fecha/Hora Origen: ") + f.Data + u' ' + f.Hora).trimmed(),
                           QStringLiteral("Ruta Origen: ") + Opcions.fBuscaValorOpcio(QStringLiteral("ruta")).toString(),
                           QStringLiteral("Archivo Origen: ") + f.Fitxer};
        try {
            EscriuEntradaZevu(12, &linies, f.Fitxer.left(2));
        } catch (const EM72Error& error) {
            // The file is already gone, so a failed log entry is reported and the loop goes on
            // with the next file.
            MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
        }
    }
    // Read before the reload, which moves the selection to the initial row. After deleting row 4
    // alone, row 3 is selected; after deleting row 0 or several rows, the initial row stays.
    const int actual = FilaActual();
    CarregaLlistaCopies();
    if (files.size() == 1 && !esborrats.isEmpty() && actual > 0 && actual - 1 < Files.size())
        ReixaEmpreses->selectRow(actual - 1);
    RefrescaBotonsSegonsPosicio();
}

void TM72FinestraCopiaSeguretatRecuperacio2::BotoINTClick()
{
    const QList<int> files = FilesEscollides();
    if (files.isEmpty())
        return;
    tM72GLOB& glob = *GLOB();
    // The last chosen row decides whether the restore belongs to another year's edition; a result
    // of 0 means it is done here.
    const tM72FilaCopia& darrera = Files.at(files.last());
    if (const int any = ExerciciEdicioTraspas(glob.Programa2(), darrera, glob.RevisioProgramaAny(), glob.EsProgramaHistoric)) {
        // That year's edition restores it: the main window closes the company and starts it.
        if (QObject* principal = glob.FormulariPrincipal()) {
            // The property is set before the event is posted, so the main window finds the path
            // when it handles it. The event must be on the heap because postEvent takes ownership
            // of it.
            principal->setProperty("RutaCopiaARecuperar", QDir(Carpeta()).filePath(darrera.Fitxer));
            QCoreApplication::postEvent(principal, new tM72Missatge(M72MSG_ObreEdicioExercici, any, -2));
        }
        // The source dialog sees neither mrOk nor mrRetry and ends as cancelled.
        done(mr::Cancel);
        return;
    }
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("ruta"), Opcions.fBuscaValorOpcio(QStringLiteral("ruta")));
    // The archives are numbered from OP0 in row order, without gaps: two chosen rows give OP0 and
    // OP1.
    for (int i = 0; i < files.size(); ++i)
        opcions.fPosaValorOpcio(QStringLiteral("OP%1").arg(i), Files.at(files.at(i)).Fitxer);
    // Hidden first, so the list is not on screen while the restore window runs. That window's
    // result then becomes this one's.
    hide();
    done(ObreFinestraRecuperacio(opcions));
}
