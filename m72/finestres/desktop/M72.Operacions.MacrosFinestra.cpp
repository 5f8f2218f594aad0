/*
 * Lists the window macros kept in the MACROS table and lets the user play, record, delete or stop
 * them, with a second small window asking for a new macro's name. The grid is the working copy of
 * the list: Noms reads it back, and the handlers take macro names from its cells. Recording and
 * playing belong to the tM72MotorMacros singleton, and MacrosEstat in GLOB tells whether a
 * recording is on. Whatever changes the list or that state must be followed by
 * ActualitzaBotonsMacros.
 */
#include "M72.Operacions.MacrosFinestra.h"

#include "Buttons.h"
#include "DbConnection.h"
#include "FrameworkWindowCommands.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "M72.Macros.Motor.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

namespace {


DbConnection* connexio()
{
    // Null without a session. OmpleLlistaMacros tests for it and then shows an empty list.
    return GLOB() && GLOB()->ThreadPrincipal ? &GLOB()->ThreadPrincipal->ConnexioComu() : nullptr;
}

void pintaTitol(tM72Label* parTitol, const QString& parText)
{
    parTitol->setText(parText);
    parTitol->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    parTitol->setGeometry(12, 8, 480, 24);
    QPalette paleta = parTitol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    parTitol->setPalette(paleta);
}

QString caption()
{
    return TextProgramaODefecte(1101, QStringLiteral("Macros de Ventana"));
}

}  // namespace

TM72MacrosFinestraF::TM72MacrosFinestraF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72MacrosFinestraF"));
    setWindowTitle(TextProgramaODefecte(1100, QStringLiteral("Macros")));
    pintaTitol(Titol, caption());
    Reixa = new QTableWidget(this);
    Reixa->setObjectName(QStringLiteral("Reixa"));
    Reixa->setColumnCount(1);
    Reixa->horizontalHeader()->hide();
    Reixa->verticalHeader()->hide();
    Reixa->horizontalHeader()->setStretchLastSection(true);
    Reixa->setSelectionBehavior(QAbstractItemView::SelectRows);
    Reixa->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Reixa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Reixa->setGeometry(16, 40, 488, 250);
    Reixa->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: %1; }").arg(ColorDeBGR(0xEA7500).name()));
    SpeedBotoINT = new tM72Button(this);
    SpeedBotoINT->setObjectName(QStringLiteral("SpeedBotoINT"));
    SpeedBotoINT->PosaTipusBoto(tM72TB_INT);
    SpeedBotoINT->PosaTipusImatge(tBoto_INT_Aceptar);
    SpeedBotoINT->setToolTip(TextProgramaODefecte(1115, QStringLiteral("Ejecutar")));
    // SpeedBotoINT takes over from the base class's accept button, which would otherwise show as a
    // second one.
    BotoINT->hide();
    connect(SpeedBotoINT, &QAbstractButton::clicked, this, &TM72MacrosFinestraF::SpeedBotoINTClick);
    connect(BotoINS, &QAbstractButton::clicked, this, &TM72MacrosFinestraF::BotoINSClick);
    connect(BotoSUP, &QAbstractButton::clicked, this, &TM72MacrosFinestraF::BotoSUPClick);
    connect(BotoFIN, &QAbstractButton::clicked, this, &TM72MacrosFinestraF::BotoFINClick);
    // A double click on a macro plays it, as the play button does.
    connect(Reixa, &QTableWidget::cellDoubleClicked, this, [this] {
        if (SpeedBotoINT->isEnabled())
            SpeedBotoINT->click();
    });
}

void TM72MacrosFinestraF::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    resize(520, 360);
    // Macros are recorded and played from a desktop without windows.
    if (QMdiArea* area = AreaMDI()) {
        const QList<QMdiSubWindow*> finestres = area->subWindowList();
        // Goes from the last window to the first, running pending events before each close so that
        // the effects of one are dealt with before the next.
        for (qsizetype i = finestres.size() - 1; i >= 0; --i) {
            QCoreApplication::processEvents();
            finestres[i]->close();
        }
        QCoreApplication::processEvents();
    }
    // Comes before the selection below, which needs rows to exist. There is at least one, as an
    // empty list still gets a blank row.
    OmpleLlistaMacros();
    Reixa->setCurrentCell(0, 0);
    // While a window macro is being recorded, its row is selected so the user sees what BotoFIN
    // would stop. If the name is not listed, the first row stays selected.
    if (GLOB() && GLOB()->MacrosEstat == tme_Gravant && tM72MotorMacros::Instancia().TipusGravant() == tm_MacroFinestra) {
        const qsizetype fila = Noms().indexOf(tM72MotorMacros::Instancia().NomGravant());
        if (fila >= 0)
            Reixa->setCurrentCell(int(fila), 0);
    }
    ColocaBotoExecutar();
    SpeedBotoINT->show();
    SpeedBotoINT->raise();
    BotoSUP->setToolTip(TextProgramaODefecte(1114, QStringLiteral("Borrar")));
    BotoINS->setToolTip(TextProgramaODefecte(1116, QStringLiteral("Grabar")));
    ActualitzaBotonsMacros();
    // The zero timer sets the focus once control is back in the event loop, after the rest of the
    // creation has run.
    QTimer::singleShot(0, this, [this] { Reixa->setFocus(); });
}

void TM72MacrosFinestraF::ColocaBotoExecutar()
{
    // Placed right against BotoFIN with the same size. It reads the button's current position, so
    // it has to run after the base class has handled a resize.
    SpeedBotoINT->setGeometry(BotoFIN->x() + BotoFIN->width(), BotoFIN->y(), BotoFIN->width(), BotoFIN->height());
}

void TM72MacrosFinestraF::showEvent(QShowEvent* event)
{
    TM72TRAREspecialF::showEvent(event);
    QScreen* pantalla = screen();
    if (!pantalla)
        return;
    // The available area leaves out task bars and the like.
    const QRect area = pantalla->availableGeometry();
    QRect marc = frameGeometry();
    // Bottom and right are corrected first, top and left last, so a window larger than the screen
    // keeps its title in view. With a screen ending at 767, a frame at 500 and 400 high moves up
    // to 368; one 900 high would land at -132 and is brought back to 0.
    if (marc.bottom() > area.bottom())
        marc.moveBottom(area.bottom());
    if (marc.right() > area.right())
        marc.moveRight(area.right());
    if (marc.top() < area.top())
        marc.moveTop(area.top());
    if (marc.left() < area.left())
        marc.moveLeft(area.left());
    if (marc.topLeft() != frameGeometry().topLeft())
        move(marc.topLeft());
}

void TM72MacrosFinestraF::resizeEvent(QResizeEvent* event)
{
    TM72TRAREspecialF::resizeEvent(event);
    ColocaBotoExecutar();
}

bool TM72MacrosFinestraF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    // Enter in the grid is consumed even when playing is disabled, so it never reaches the base
    // class from there.
    if (parTecla == VK::Retorn && parModificadors == Qt::NoModifier && Reixa->hasFocus()) {
        if (SpeedBotoINT->isEnabled())
            SpeedBotoINT->click();
        return true;
    }
    return TM72TRAREspecialF::FormKeyDown(parTecla, parModificadors);
}

QStringList TM72MacrosFinestraF::Noms() const
{
    QStringList noms;
    // A missing cell yields an empty name, not a gap, so positions in the list equal grid rows;
    // FormCreate relies on that to find a row by name.
    for (int fila = 0; fila < Reixa->rowCount(); ++fila)
        noms << (Reixa->item(fila, 0) ? Reixa->item(fila, 0)->text() : QString());
    return noms;
}

void TM72MacrosFinestraF::OmpleLlistaMacros()
{
    QStringList noms;
    if (DbConnection* c = connexio()) {
        try {
            // The leading F marks a window macro in M_IDENT. The grid shows the name without it,
            // so "FVentas" is listed as "Ventas", and the prefix must be put back for any SQL.
            auto consulta = c->Open(QStringLiteral("SELECT M_IDENT FROM MACROS WHERE M_IDENT LIKE 'F%' ORDER BY M_IDENT"));
            while (consulta->Next())
                noms << consulta->Value(0).toString().trimmed().mid(1, 100);
        } catch (const std::exception&) {
        }
    }
    // A single blank row stands for an empty list; ActualitzaBotonsMacros recognises it by its
    // empty text.
    if (noms.isEmpty())
        noms << QString();
    Reixa->setRowCount(int(noms.size()));
    for (int fila = 0; fila < noms.size(); ++fila)
        Reixa->setItem(fila, 0, new QTableWidgetItem(noms[fila]));
    ActualitzaBotonsMacros();
}

void TM72MacrosFinestraF::ActualitzaBotonsMacros()
{
    const QStringList noms = Noms();
    const bool hiHaMacros = !noms.isEmpty() && !noms.first().trimmed().isEmpty();
    // During a recording only BotoFIN is enabled. Otherwise recording needs the right to add and
    // deleting the right to modify, while playing needs just a macro in the list.
    const bool gravant = GLOB() && GLOB()->MacrosEstat == tme_Gravant;
    BotoINS->setEnabled(!gravant && TeDretAlta());
    BotoSUP->setEnabled(hiHaMacros && !gravant && TeDretModificar());
    BotoFIN->setEnabled(gravant);
    SpeedBotoINT->setEnabled(hiHaMacros && !gravant);
}

void TM72MacrosFinestraF::SpeedBotoINTClick()
{
    if (Reixa->currentRow() < 0)
        return;
    QList<int> files;
    for (const QModelIndex& index : Reixa->selectionModel()->selectedRows())
        files << index.row();
    if (files.isEmpty())
        files << Reixa->currentRow();
    // Selected rows may come in the order they were picked; sorting plays them as listed, so
    // picking row 4 and then row 1 plays 1 first.
    std::sort(files.begin(), files.end());
    tM72MotorMacros& motor = tM72MotorMacros::Instancia();
    // Drops names left over from an earlier run, which would otherwise be mixed with this
    // selection.
    motor.MacrosPendents.clear();
    for (int fila : files)
        motor.MacrosPendents << Reixa->item(fila, 0)->text();
    // Closing is requested before the first macro starts, so that it does not play with the list
    // still in use.
    done(mr::Ok);
    // Only the first name is played here. With A, B and C selected, A starts and B and C stay in
    // MacrosPendents.
    if (!motor.MacrosPendents.isEmpty())
        motor.ReprodueixMacroBD(tm_MacroFinestra, QString(), motor.MacrosPendents.takeFirst());
}

void TM72MacrosFinestraF::BotoINSClick()
{
    std::unique_ptr<TM72MacrosFinestraNovaMacroF> nova(CreaFinestra<TM72MacrosFinestraNovaMacroF>(0, tM72Opcions()));
    if (nova->exec() != mr::Ok)
        return;
    // The name is copied because the window that holds it is destroyed next, before recording
    // begins. It arrives trimmed, and its row is already in the table.
    const QString nom = nova->ENomMacro->text();
    nova.reset();
    tM72MotorMacros::Instancia().IniciaGravacioMacro(tm_MacroFinestra, QString(), nom);
    done(mr::Ok);
}

void TM72MacrosFinestraF::BotoSUPClick()
{
    if (Reixa->currentRow() < 0)
        return;
    // No is the default button, so a hasty Enter deletes nothing.
    if (MissatgeDlg(TextProgramaODefecte(1102, QStringLiteral("¿Borrar las macros seleccionadas?")), mtConfirmation,
                    mbYes | mbNo, 0, caption(), mbdNo)
        != mr::Yes)
        return;
    QList<int> files;
    for (const QModelIndex& index : Reixa->selectionModel()->selectedRows())
        files << index.row();
    if (files.isEmpty())
        files << Reixa->currentRow();
    QStringList sql;
    tM72Opcions parametres;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Each macro gets its own statement and its own parameter, ident0, ident1 and so on. Names
        // are bound, so a quote in one cannot break the SQL.
        sql << QStringLiteral("DELETE FROM MACROS WHERE M_IDENT=:ident%1").arg(i);
        parametres.fPosaValorOpcio(QStringLiteral("ident%1").arg(i), QStringLiteral("F") + Reixa->item(files[i], 0)->text());
    }
    const bool bo = ExecutaSQLAmbOpcions(sql, parametres, connexio());
    // After a failure or a multiple delete the list is read again from the table. Removing several
    // rows in place would shift the indexes still to be used.
    if (!bo || files.size() > 1) {
        OmpleLlistaMacros();
    } else if (Reixa->rowCount() == 1) {
        // The last macro's row is blanked and not removed, keeping the blank row that stands for
        // an empty list.
        Reixa->item(0, 0)->setText(QString());
    } else {
        Reixa->removeRow(files.first());
    }
    ActualitzaBotonsMacros();
}

void TM72MacrosFinestraF::BotoFINClick()
{
    // The window stays open after stopping, so the buttons are refreshed to allow playing and
    // recording again.
    tM72MotorMacros::Instancia().AturaMacroActiva();
    ActualitzaBotonsMacros();
}

TM72MacrosFinestraNovaMacroF::TM72MacrosFinestraNovaMacroF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72MacrosFinestraNovaMacroF"));
    setWindowTitle(TextProgramaODefecte(1100, QStringLiteral("Macros")));
    pintaTitol(Titol, TextProgramaODefecte(1130, QStringLiteral("Crear Nueva Macro")));
    LNomMacro = CreaEtiquetaText(this, QStringLiteral("LNomMacro"), 1131, {24, 56, 160, 20});
    if (LNomMacro->text().isEmpty())
        LNomMacro->setText(QStringLiteral("Nombre de la Macro"));
    ENomMacro = new QLineEdit(this);
    ENomMacro->setObjectName(QStringLiteral("ENomMacro"));
    ENomMacro->setMaxLength(30);
    ENomMacro->setGeometry(190, 54, 300, 22);
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72MacrosFinestraNovaMacroF::BotoINTClick);
}

void TM72MacrosFinestraNovaMacroF::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    resize(520, 150);
    // Fixes the size just set, so it must follow the resize.
    setFixedSize(size());
    ENomMacro->setFocus();
}

void TM72MacrosFinestraNovaMacroF::BotoINTClick()
{
    const QString nom = ENomMacro->text().trimmed();
    // The trimmed name goes back into the edit because BotoINSClick reads it from there after OK.
    ENomMacro->setText(nom);
    const QString titol = TextProgramaODefecte(1130, QStringLiteral("Crear Nueva Macro"));
    if (nom.isEmpty()) {
        MissatgeDlg(TextProgramaODefecte(1133, QStringLiteral("Debe indicar el nombre de la macro.")), mtInformation, mbOK,
                    0, titol, mbdOK);
        ENomMacro->setFocus();
        return;
    }
    // The row is inserted before any recording, which reserves the name. The F prefix matches what
    // OmpleLlistaMacros looks for.
    const bool bo = ExecutaSQLAmbOpcions(
        {QStringLiteral("INSERT INTO MACROS (M_IDENT,M_USUARIO) VALUES (:ident,'')")},
        DbParams({{QStringLiteral("ident"), QStringLiteral("F") + nom}}), connexio());
    // A failed insert is reported as a name already taken, and the window stays open for another
    // try.
    if (!bo) {
        MissatgeDlg(TextProgramaODefecte(1132, QStringLiteral("Ya existe una macro con este nombre.")), mtInformation,
                    mbOK, 0, titol, mbdOK);
        ENomMacro->setFocus();
        return;
    }
    done(mr::Ok);
}

void ObreMacrosFinestra()
{
    tM72Opcions opcions;
    ObreFinestraModal<TM72MacrosFinestraF>(cComandaMacros, opcions);
}
