/*
 * Lists the print jobs in a window that exists while there are jobs to show. RefrescaInfoImprimint
 * drives it: it asks the source given to PosaFont for the jobs, creates the window when needed,
 * refills the grid, and deletes the window once the list is empty. fFiles holds the rows as
 * displayed, and BotoSUPClick uses it to turn selected rows into the identifiers to cancel. A
 * filter on the application lowers the window while a modal one is open.
 */
#include "M72.Finestres.CuaImpressio.h"

#include "Buttons.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>
#include <QSystemTrayIcon>
#include <QTableWidget>

namespace {

// Until PosaFont is called both callbacks are empty, so they are tested before use.
tM72FontCuaImpressio& fontCua()
{
    static tM72FontCuaImpressio f;
    return f;
}

// A guarded pointer: it becomes null when the window is deleted, and the next refresh with jobs
// then makes a new one.
QPointer<tM72FinestraCuaImpressio>& instancia()
{
    static QPointer<tM72FinestraCuaImpressio> finestra;
    return finestra;
}

}  // namespace

// A replaceable function, so the presence of a tray can be decided by other means than asking the
// desktop.
std::function<bool()> tM72FinestraCuaImpressio::HiHaSafata = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };

tM72FinestraCuaImpressio::tM72FinestraCuaImpressio(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : TM72FinestraF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraCuaImpressio"));
    setWindowTitle(TextProgramaODefecte(250, QStringLiteral("Cola de impresión")));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(500, 300);
    setFont(QFont(QStringLiteral("VeltronaPR9"), 9));
    Reixa = new QTableWidget(this);
    Reixa->setObjectName(QStringLiteral("Reixa"));
    Reixa->setColumnCount(3);
    Reixa->setHorizontalHeaderLabels({TextProgramaODefecte(251, QStringLiteral("Documento")),
                                      TextProgramaODefecte(252, QStringLiteral("Estado")), QString()});
    // Holds each job's identifier, which is not for the user to read.
    Reixa->setColumnHidden(2, true);
    Reixa->setSelectionBehavior(QAbstractItemView::SelectRows);
    Reixa->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Reixa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Reixa->verticalHeader()->hide();
    Reixa->verticalHeader()->setDefaultSectionSize(20);
    Reixa->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Reixa->setColumnWidth(1, 20 * 8);
    Reixa->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: %1; }").arg(ColorDeBGR(0xEA7500).name()));
    BotoSUP = new tM72Button(this);
    BotoSUP->setObjectName(QStringLiteral("BotoSUP"));
    BotoSUP->PosaTipusBoto(tM72TB_Cap);
    BotoSUP->PosaTipusImatge(tBoto_DEL);
    BotoESC = new tM72Button(this);
    BotoESC->setObjectName(QStringLiteral("BotoESC"));
    BotoESC->PosaTipusBoto(tM72TB_ESC);
    BotoESC->PosaTipusImatge(tBoto_ESC_Salir);
    connect(BotoSUP, &QAbstractButton::clicked, this, &tM72FinestraCuaImpressio::BotoSUPClick);
    // Hides without deleting: the window goes on being refreshed and can come back from the tray
    // icon.
    connect(BotoESC, &QAbstractButton::clicked, this, &QWidget::hide);
    resize(500, 300);
    // Qt holds back the resize event of a window not yet shown, so the controls are placed here
    // directly.
    ColocaControls();
    qApp->installEventFilter(this);
    // A modal window opened earlier sent its Show event before the filter was installed, so it has
    // to be looked for.
    if (QApplication::activeModalWidget())
        PosaSempreDavant(false);
}

void tM72FinestraCuaImpressio::PosaSempreDavant(bool parDavant)
{
    // Without this return, a call that changes nothing would still hide the window and show it
    // again.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == parDavant)
        return;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, parDavant);
    // Changing the flags hides a window; it comes back without taking the activation.
    if (visible) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
    }
}

void tM72FinestraCuaImpressio::RevisaSempreDavant()
{
    // Asks again instead of assuming: when the inner of two nested modal windows closes, the outer
    // one is still active and the window stays lowered.
    PosaSempreDavant(QApplication::activeModalWidget() == nullptr);
}

bool tM72FinestraCuaImpressio::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    const QEvent::Type tipus = parEvent->type();
    if (tipus == QEvent::Show || tipus == QEvent::Hide) {
        auto* finestra = qobject_cast<QWidget*>(parObjecte);
        // The window's own Show, sent again by PosaSempreDavant, is left out; so are child widgets
        // and windows that are not modal.
        if (finestra && finestra != this && finestra->isWindow() && finestra->isModal()) {
            if (tipus == QEvent::Show)
                PosaSempreDavant(false);
            else
                // The box is still the modal widget while it hides.
                QTimer::singleShot(0, this, &tM72FinestraCuaImpressio::RevisaSempreDavant);
        }
    }
    return TM72FinestraF::eventFilter(parObjecte, parEvent);
}

void tM72FinestraCuaImpressio::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Goes through the button, so the key and the click follow the same path.
        BotoESC->click();
        event->accept();
        return;
    }
    TM72FinestraF::keyPressEvent(event);
}

void tM72FinestraCuaImpressio::ColocaControls()
{
    const int boto = 34, marge = 8;
    // At 500 by 300 the grid is 484 by 242, BotoESC lies at 458, 258 and BotoSUP at 416, 258.
    Reixa->setGeometry(marge, marge, width() - 2 * marge, height() - 3 * marge - boto);
    BotoESC->setGeometry(width() - marge - boto, height() - marge - boto, boto, boto);
    BotoSUP->setGeometry(BotoESC->x() - marge - boto, BotoESC->y(), boto, boto);
}

void tM72FinestraCuaImpressio::resizeEvent(QResizeEvent* event)
{
    TM72FinestraF::resizeEvent(event);
    ColocaControls();
}

tM72FinestraCuaImpressio::~tM72FinestraCuaImpressio()
{
    PosaIconaSafata(false);
}

void tM72FinestraCuaImpressio::PosaFont(tM72FontCuaImpressio parFont)
{
    fontCua() = std::move(parFont);
}

tM72FinestraCuaImpressio* tM72FinestraCuaImpressio::Actual()
{
    return instancia();
}

void tM72FinestraCuaImpressio::RefrescaInfoImprimint()
{
    // A source without Llista counts as an empty queue, which closes the window.
    const QList<tM72FeinaCuaImpressio> infos = fontCua().Llista ? fontCua().Llista() : QList<tM72FeinaCuaImpressio>();
    QPointer<tM72FinestraCuaImpressio>& finestra = instancia();
    if (infos.isEmpty()) {
        if (finestra) {
            finestra->PosaIconaSafata(false);
            delete finestra.data();
        }
        return;
    }
    bool nova = false;
    if (!finestra) {
        // It has no owner to delete it; the empty branch above does so.
        finestra = new tM72FinestraCuaImpressio(nullptr, 0, tM72Opcions());
        finestra->setAttribute(Qt::WA_ShowWithoutActivating);
        // Limits the automatic display to the refresh that creates the window: one the user has
        // hidden is not brought back by later refreshes.
        nova = true;
    }
    tM72FinestraCuaImpressio& f = *finestra;
    f.fFiles = FilesCuaImpressio(infos, TextProgramaODefecte(254, QStringLiteral("Imprimiendo")),
                                 TextProgramaODefecte(253, QStringLiteral("En espera")),
                                 TextProgramaODefecte(255, QStringLiteral("Error")));
    // A single failed job changes the layout of the whole grid.
    bool fallades = false;
    for (const tM72FeinaCuaImpressio& info : infos)
        fallades = fallades || !info.Error.isEmpty();
    f.Reixa->setRowCount(int(f.fFiles.size()));
    for (int fila = 0; fila < f.fFiles.size(); ++fila) {
        // The grid owns its items and deletes the one being replaced, so repeated refreshes do not
        // pile them up.
        f.Reixa->setItem(fila, 0, new QTableWidgetItem(f.fFiles[fila].Descripcio));
        auto* estat = new QTableWidgetItem(f.fFiles[fila].Estat);
        // The tooltip gives the whole state when the column cuts it short.
        estat->setToolTip(f.fFiles[fila].Estat);
        f.Reixa->setItem(fila, 1, estat);
        f.Reixa->setItem(fila, 2, new QTableWidgetItem(f.fFiles[fila].ID));
    }
    // A failed job's reason is read whole: the state takes half the width and wraps.
    f.Reixa->setWordWrap(fallades);
    f.Reixa->horizontalHeader()->setSectionResizeMode(1, fallades ? QHeaderView::Stretch : QHeaderView::Interactive);
    if (fallades) {
        f.Reixa->resizeRowsToContents();
    } else {
        // Undoes the widths and heights an earlier failure may have left: 160 for the column and
        // 20 for each row.
        f.Reixa->setColumnWidth(1, 20 * 8);
        for (int fila = 0; fila < f.Reixa->rowCount(); ++fila)
            f.Reixa->setRowHeight(fila, 20);
    }
    // Has to come before the test of IcoTaskBar below, which decides whether the new window must
    // show itself.
    f.PosaIconaSafata(true);
    // On a grid without a current row the last one becomes current, but NoUpdate leaves it
    // unselected.
    if (f.Reixa->currentRow() < 0)
        f.Reixa->setCurrentCell(f.Reixa->rowCount() - 1, 0, QItemSelectionModel::NoUpdate);
    // Without a tray nothing would tell the user: the window shows, leaving the focus alone.
    if (nova && !f.IcoTaskBar)
        f.show();
    f.Reixa->viewport()->update();
}

void tM72FinestraCuaImpressio::PosaIconaSafata(bool parMostra)
{
    // An existing icon is kept. If there was no tray, IcoTaskBar stays null and the next refresh
    // tries again.
    if (parMostra && !IcoTaskBar && HiHaSafata()) {
        IcoTaskBar = new QSystemTrayIcon(QApplication::windowIcon(), this);
        IcoTaskBar->setToolTip((TextProgramaODefecte(5100, QStringLiteral("Impresión en curso")) + u' '
                                + (GLOB() ? GLOB()->Programa() : QString())).left(127));
        connect(IcoTaskBar, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason parRao) {
            if (parRao == QSystemTrayIcon::Trigger)
                MostraDesDeSafata();
        });
        IcoTaskBar->show();
    } else if (!parMostra && IcoTaskBar) {
        IcoTaskBar->hide();
        delete IcoTaskBar;
        // The null pointer is what allows a new icon to be created later.
        IcoTaskBar = nullptr;
    }
}

void tM72FinestraCuaImpressio::MostraDesDeSafata()
{
    if (isVisible())
        return;
    show();
    raise();
    // Needed because the window was set to show without activating, and here the user has asked
    // for it.
    activateWindow();
    Reixa->setFocus();
}

void tM72FinestraCuaImpressio::BotoSUPClick()
{
    // The view gives one index per fully selected row, so a row is not counted once per column.
    QList<int> seleccionades;
    for (const QModelIndex& index : Reixa->selectionModel()->selectedRows())
        seleccionades << index.row();
    // The grid is not touched here: it follows the source at the next refresh. Without Anula the
    // click has no effect.
    if (fontCua().Anula)
        fontCua().Anula(IDsAAnular(fFiles, seleccionades));
}
