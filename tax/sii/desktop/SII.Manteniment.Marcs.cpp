/*
 * Shows the VAT lines of an SII record in editable grids and collects them again into the frame's
 * Dades. Mostra copies Dades into the controls and keeps the lines shown in fMostrades; Recull
 * rebuilds Dades from the controls and compares with that copy to mark the lines as changed, so
 * Mostra has to come first. Between the two, itemChanged handlers fill in computed amounts,
 * silenced by fCalculant while the code itself writes cells. A shared cell delegate opens the
 * editors and handles the walking keys, and its forward exit reaches the frame as a posted message
 * handled in event().
 */
#include "SII.Manteniment.Marcs.h"

#include "SII.Manteniment.Botons.h"
#include "SII.Manteniment.Regles.h"
#include "SII.Processos.Envio.h"
#include "ButtonKinds.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "MessageBox.h"
#include "M72.GLOB.h"
#include "StoredValueCombo.h"
#include "TypedEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

// A cause typed outside "E1" to "E6" is refused as the question control refuses a code: its
// message, under the question's title.
constexpr int cTextCausaNoValida = 60193;
constexpr int cTextTitolPregunta = 100;

// The frame's own messages: the subject grid left forward (also the received lines), the exempt one.
constexpr int cMissatgeSurtReixaSubjecta = 1791;
constexpr int cMissatgeSurtReixaExempta = 1792;
// A received invoice's lines, whatever the version.
constexpr int cFilesLiniesRebudes = 6;

// The SII version in force, as the command line or the date gives it.
QString versioSII()
{
    return DonaVersioSII(QCoreApplication::arguments());
}

// The titles are text numbers looked up through TexteSII, and their count sets the number of
// columns, which other functions read back through columnCount() to know which amounts the grid
// holds.
QTableWidget* Graella(QWidget* parPare, const QList<int>& parTitols, int parFiles)
{
    auto* graella = new QTableWidget(parFiles, int(parTitols.size()), parPare);
    QStringList titols;
    for (int titol : parTitols)
        titols << TexteSII(titol);
    graella->setHorizontalHeaderLabels(titols);
    graella->verticalHeader()->setDefaultSectionSize(20);
    graella->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    graella->setStyleSheet(QStringLiteral("QTableWidget { border: 1px solid #0075EA; }"));
    return graella;
}

// A cell nobody has written has no item at all, so it reads as empty text just like a blank one.
QString Cella(QTableWidget* parGraella, int parFila, int parCol)
{
    const QTableWidgetItem* item = parGraella->item(parFila, parCol);
    return item ? item->text().trimmed() : QString();
}

// The grid takes ownership of the new item and deletes the one it replaces. Setting an item also
// raises itemChanged, so the frames' handlers run on each call unless fCalculant is set.
void PosaCella(QTableWidget* parGraella, int parFila, int parCol, const QString& parText)
{
    parGraella->setItem(parFila, parCol, new QTableWidgetItem(parText));
}

// Empties the grid and leaves it with parFiles rows: its own rows, or more when a record holds more
// lines (an import writes them all), so that every line is shown and saved back.
void BuidaGraella(QTableWidget* parGraella, qsizetype parLinies)
{
    // clearContents drops the cells and keeps the column titles. At least one row remains, so
    // there is a place to type: 0 lines give 1 row, 9 lines give 9.
    parGraella->clearContents();
    parGraella->setRowCount(int(qMax<qsizetype>(1, parLinies)));
}

Money ImportCella(QTableWidget* parGraella, int parFila, int parCol)
{
    return TexteAMoneda(Cella(parGraella, parFila, parCol));
}

// The amount of a line computed from its base and rate, when both are there.
void CalculaQuota(QTableWidget* parGraella, int parFila, int parBase, int parTipus, int parQuota)
{
    // Lets callers ask for a column pair the grid may lack: a received grid of five columns asked
    // for quota column 6 stops here, since 6 >= 5.
    if (parQuota >= parGraella->columnCount())
        return;
    const Money base = ImportCella(parGraella, parFila, parBase);
    const Money tipus = ImportCella(parGraella, parFila, parTipus);
    // The test is on the text and not on the amount: a typed zero still produces a quota, while an
    // empty base or rate leaves the quota cell as it stands.
    if (Cella(parGraella, parFila, parBase).isEmpty() || Cella(parGraella, parFila, parTipus).isEmpty())
        return;
    PosaCella(parGraella, parFila, parQuota, TextImportSII(QuotaSII(base, tipus), true));
}

// A grid that takes no change shows the inactive background of every disabled field.
void PosaActiuGraella(QTableWidget* parGraella, bool parActiu)
{
    parGraella->setEditTriggers(parActiu ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    // GLOB() may give null, in which case the default inactive colour is used.
    const tM72GLOB* glob = GLOB();
    const QColor inactiu = QColor::fromRgba(glob ? glob->InactiuFonsColor : cColorFonsInactiuDefecte);
    // setStyleSheet replaces the whole sheet, so the border rule given by Graella is repeated here
    // or the grid would lose it. name() yields #RRGGBB, without the alpha part of the colour.
    parGraella->setStyleSheet(QStringLiteral("QTableWidget { border: 1px solid #0075EA; } "
                                             "QTableWidget:disabled { background-color: %1; }")
                                  .arg(inactiu.name()));
    parGraella->setEnabled(parActiu);
}

// The cells are typed in the framework's edit: rates and amounts as amounts of two decimals (its
// points are thousands), the cause of an exempt line in upper case, which takes the choice of its
// list under F3.
//
// The delegate also walks its grid: Enter and Tab go from cell to cell, adding a row past the last
// one while the grid may take more, and leave the grid forward from the first column of an empty
// row (deleting it) or past the last cell of the last row it may take; Backspace in the first
// cell goes back to the control before the grid.
class tEditorCella : public QStyledItemDelegate {
public:
    // The grid is the delegate's parent and so deletes it; setItemDelegate alone would not take
    // ownership. The two callbacks say how to leave the grid, which differs from one grid to
    // another.
    tEditorCella(QTableWidget* parReixa, bool parAmbCausa, int parFilesMaximes, std::function<void()> parEndavant,
                 std::function<void()> parEnrere)
        : QStyledItemDelegate(parReixa), fAmbCausa(parAmbCausa), fReixa(parReixa), fFilesMaximes(parFilesMaximes),
          fEndavant(std::move(parEndavant)), fEnrere(std::move(parEnrere))
    {
        // The view already installs its delegate as event filter on the editors it opens. This
        // adds the grid itself, so the walking keys also work on a cell that is not being edited.
        parReixa->installEventFilter(this);
    }
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parEvent->type() == QEvent::KeyPress) {
            auto* editor = parObjecte == fReixa ? nullptr : qobject_cast<QLineEdit*>(parObjecte);
            if ((editor || parObjecte == fReixa) && mou(static_cast<QKeyEvent*>(parEvent), editor))
                return true;
        }
        // Events of the grid must not reach the base filter, which takes the object it receives
        // for an open editor and would try to commit and close it on Tab or Enter.
        return parObjecte == fReixa ? false : QStyledItemDelegate::eventFilter(parObjecte, parEvent);
    }
    QWidget* createEditor(QWidget* parPare, const QStyleOptionViewItem&, const QModelIndex& parIndex) const override
    {
        auto* edit = new tM72Edit(parPare);
        edit->ManualINTRO = true;
        edit->ManualRETRO = true;
        if (fAmbCausa && parIndex.column() == 0) {
            edit->Majuscules = true;
            edit->setMaxLength(2);
        } else {
            edit->PosaTipus(tMoneda);
            edit->PosaLongitudDecimals(2);
            edit->setMaxLength(14);
        }
        return edit;
    }
    // Amounts take the standard route into the model. A cause is trimmed and put in upper case
    // first, so "e3" is offered as "E3"; one that is refused leaves the model untouched, and desa
    // recognises the refusal by that.
    void setModelData(QWidget* parEditor, QAbstractItemModel* parModel, const QModelIndex& parIndex) const override
    {
        if (!fAmbCausa || parIndex.column() != 0) {
            QStyledItemDelegate::setModelData(parEditor, parModel, parIndex);
            return;
        }
        const auto* edit = qobject_cast<QLineEdit*>(parEditor);
        const QString causa = edit ? edit->text().trimmed().toUpper() : QString();
        if (CausaExempcioValidaSII(causa)) {
            parModel->setData(parIndex, causa);
            return;
        }
        // The box takes the focus from the editor, which would commit it once more.
        if (fRefusant)
            return;
        fRefusant = true;
        MissatgeDlgNum(cTextCausaNoValida, mtInformation, mbOK, 0, cTextTitolPregunta, mbdOK);
        fRefusant = false;
    }

private:
    // Gives the walking key as a VK code, or 0 for a key that is not one. Ctrl, Alt or Shift turn
    // the key back into an ordinary one; the keypad's Enter still counts, because its keypad
    // modifier is not among those tested.
    static int tecla(const QKeyEvent* parEvent)
    {
        if (parEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
            return 0;
        switch (parEvent->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK::Retorn;
        case Qt::Key_Tab: return VK::Tab;
        case Qt::Key_Backspace: return VK::Retroces;
        default: return 0;
        }
    }

    // The cell being edited is judged by its editor, because the model does not have that text
    // yet: with "21" just typed in an otherwise blank row, the row is not empty.
    bool filaBuida(int parFila, int parColumna, const QLineEdit* parEditor) const
    {
        for (int c = 0; c < fReixa->columnCount(); ++c) {
            const QTableWidgetItem* item = fReixa->item(parFila, c);
            const QString text = c == parColumna && parEditor ? parEditor->text() : (item ? item->text() : QString());
            if (!text.trimmed().isEmpty())
                return false;
        }
        return true;
    }

    // The cell's editor written back and closed; false when the cell refused what it holds.
    bool desa(QLineEdit* parEditor, const QModelIndex& parIndex)
    {
        // The typed text is read before the editor is given up. commitData runs setModelData
        // before returning, so the model can then be compared with it; case is ignored because a
        // cause typed "e2" is stored as "E2" and still counts as accepted.
        const QString typed = parEditor->text().trimmed();
        emit commitData(parEditor);
        emit closeEditor(parEditor, QAbstractItemDelegate::NoHint);
        return fReixa->model()->data(parIndex).toString().trimmed().compare(typed, Qt::CaseInsensitive) == 0;
    }

    // True means the key was consumed here. False hands it on to the usual handling of the editor
    // or the grid.
    bool mou(const QKeyEvent* parEvent, QLineEdit* parEditor)
    {
        const int t = tecla(parEvent);
        const QModelIndex index = fReixa->currentIndex();
        if (!t || !index.isValid())
            return false;
        // MovimentReixaSII decides from this description of the position, without touching the
        // grid. As an example of the row limit, a received grid that may take 6 rows but was
        // loaded with 9 lines gets a limit of 9.
        tSIIPosicioReixa p;
        p.Fila = index.row();
        p.Columna = index.column();
        p.Columnes = fReixa->columnCount();
        // A record that an import gave more lines keeps them all walkable.
        p.FilesMaximes = qMax(fFilesMaximes, fReixa->rowCount());
        // Taken before the editor is written back and closed, and used again below to decide
        // whether the row goes when leaving forward.
        p.FilaBuida = filaBuida(p.Fila, p.Columna, parEditor);
        // With no editor open, the cursor counts as being at the start of the text.
        p.AlIniciDelText =
            !parEditor || EsAlIniciDelTextSII(parEditor->cursorPosition(), int(parEditor->selectedText().size()),
                                              int(parEditor->text().size()));
        const tSIIMovimentReixa moviment = MovimentReixaSII(t, p);
        if (moviment == tSIIMovimentReixa::Cap)
            return false;
        // The way back does not pass through desa. When the callback moves the focus, the base
        // class commits the open editor as it does on any loss of focus.
        if (moviment == tSIIMovimentReixa::SurtEnrere) {
            fEnrere();
            return true;
        }
        // A refused cell keeps the current position, and the key is still consumed so that nothing
        // else moves the focus.
        if (parEditor && !desa(parEditor, index))
            return true;
        switch (moviment) {
        case tSIIMovimentReixa::SeguentCella: fReixa->setCurrentCell(p.Fila, p.Columna + 1); break;
        case tSIIMovimentReixa::SeguentFila:
            // A row is added only from the last one: in a grid with 1 row, leaving row 0 inserts
            // row 1 and goes to its first cell. With more rows below, the walk just enters the
            // next.
            if (p.Fila + 1 >= fReixa->rowCount())
                fReixa->insertRow(fReixa->rowCount());
            fReixa->setCurrentCell(p.Fila + 1, 0);
            break;
        case tSIIMovimentReixa::SurtEndavant:
            // The blank row reached at the end of the typing is dropped, except when it is the
            // only one, so the grid keeps a line to type in.
            if (p.FilaBuida && fReixa->rowCount() > 1)
                fReixa->removeRow(p.Fila);
            fEndavant();
            break;
        default: break;
        }
        return true;
    }

    bool fAmbCausa;
    QTableWidget* fReixa;
    int fFilesMaximes;
    std::function<void()> fEndavant;
    std::function<void()> fEnrere;
    // Mutable because setModelData is const and still has to mark that its message box is open.
    mutable bool fRefusant = false;
};

// The frame's own window message posted to it.
void posaMissatge(QWidget* parMarc, int parMissatge)
{
    // Posting instead of calling lets the key event and the closing of the editor finish before
    // the focus moves. The event queue deletes the message, so it must be created with new.
    QCoreApplication::postEvent(parMarc, new tM72Missatge(parMissatge));
}

}  // namespace

TSII_FrameFactura::TSII_FrameFactura(QChar parTipus, QWidget* parPare) : QWidget(parPare), Dades(parTipus)
{
    // The subject lines on the left; the exempt lines and the amounts not subject on the right.
    auto* capsa = new QHBoxLayout(this);
    capsa->setContentsMargins(2, 2, 2, 2);
    auto* sujeta = new QGroupBox(QStringLiteral("Sujeta"), this);
    auto* graella = new QGridLayout(sujeta);
    graella->setContentsMargins(4, 2, 4, 2);
    // Columns are known by position: 0 VAT rate, 1 base, 2 VAT quota, 3 surcharge rate, 4
    // surcharge quota. Services stop at column 2. The handler below, Mostra and Recull use these
    // same numbers, so a change of order has to be made in all of them.
    ReixaFacturaSujeta = Graella(sujeta, Dades.EsServeis() ? QList<int>{60056, 60057, 60058}
                                                           : QList<int>{60056, 60057, 60058, 60059, 60060},
                                 1);
    graella->addWidget(ReixaFacturaSujeta, 0, 0, 1, 2);
    graella->addWidget(new QLabel(QStringLiteral("Tipo No Exenta"), sujeta), 1, 0);
    NoExentaTipo = new tM72ComboBox(sujeta);
    // Mostra and Recull translate by index, 0 for none, 1 for S1 and 2 for S2, so the order of the
    // entries matters and their texts do not.
    NoExentaTipo->addItems({QString(), QStringLiteral("S1-No Exenta"), QStringLiteral("S2-No Exenta ISP")});
    graella->addWidget(NoExentaTipo, 1, 1);
    auto* dreta = new QVBoxLayout;
    auto* exenta = new QGroupBox(QStringLiteral("Exenta"), this);
    auto* capsaExenta = new QVBoxLayout(exenta);
    capsaExenta->setContentsMargins(4, 2, 4, 2);
    ReixaFacturaSujetaExenta = Graella(exenta, {62209, 62210}, 1);
    capsaExenta->addWidget(ReixaFacturaSujetaExenta);
    auto* noSujeta = new QGroupBox(QStringLiteral("No Sujeta"), this);
    auto* formulari = new QHBoxLayout(noSujeta);
    formulari->setContentsMargins(4, 2, 4, 2);
    // Both members are plain QLineEdit pointers, but Mostra casts them statically to tM72Edit, so
    // they must be created as that class.
    for (QLineEdit** camp : {&NoSujeta7_14, &NoSujetaTAI}) {
        auto* edit = new tM72Edit(noSujeta);
        edit->PosaTipus(tMoneda);
        edit->PosaLongitudDecimals(2);
        edit->setMaxLength(14);
        *camp = edit;
    }
    formulari->addWidget(new QLabel(QStringLiteral("Importe Art 7,14"), noSujeta));
    formulari->addWidget(NoSujeta7_14);
    formulari->addWidget(new QLabel(QStringLiteral("Importe TAI"), noSujeta));
    formulari->addWidget(NoSujetaTAI);
    dreta->addWidget(exenta, 1);
    dreta->addWidget(noSujeta);
    capsa->addWidget(sujeta, 3);
    capsa->addLayout(dreta, 2);
    // Read once, so the row limits of both grids stay fixed for the life of the frame.
    const QString versio = versioSII();
    ReixaFacturaSujetaExenta->setItemDelegate(new tEditorCella(
        ReixaFacturaSujetaExenta, true, FilesMaximesReixaSII(true, versio),
        [this] { posaMissatge(this, cMissatgeSurtReixaExempta); }, [this] { NoExentaTipo->setFocus(Qt::BacktabFocusReason); }));
    // OnControlAnterior is looked up when Backspace leaves the grid, so it can be assigned after
    // construction; while it is empty, going back does nothing.
    ReixaFacturaSujeta->setItemDelegate(new tEditorCella(
        ReixaFacturaSujeta, false, FilesMaximesReixaSII(false, versio),
        [this] { posaMissatge(this, cMissatgeSurtReixaSubjecta); },
        [this] {
            if (OnControlAnterior)
                OnControlAnterior(ReixaFacturaSujeta);
        }));
    // Causes are kept in upper case, however they came in.
    connect(ReixaFacturaSujetaExenta, &QTableWidget::itemChanged, this, [](QTableWidgetItem* parItem) {
        if (parItem->column() != 0)
            return;
        const QString causa = parItem->text().trimmed().toUpper();
        // setText raises itemChanged again. The second pass finds the text already trimmed and in
        // upper case and stops there, which is what ends the recursion.
        if (parItem->text() != causa)
            parItem->setText(causa);
    });
    // The VAT and surcharge amounts follow the base and the rates typed.
    connect(ReixaFacturaSujeta, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* parItem) {
        // The quota written below raises this same signal, and the flag makes that nested call
        // return at once. It also keeps the handler idle while Mostra loads a record.
        if (fCalculant)
            return;
        fCalculant = true;
        const int c = parItem->column();
        // A new base recalculates both quotas, a new rate only its own. A quota typed by hand in
        // column 2 or 4 triggers nothing, so it stays until the base or its rate changes.
        if (c == 0 || c == 1)
            CalculaQuota(ReixaFacturaSujeta, parItem->row(), 1, 0, 2);
        if ((c == 3 || c == 1) && !Dades.EsServeis())
            CalculaQuota(ReixaFacturaSujeta, parItem->row(), 1, 3, 4);
        fCalculant = false;
    });
}

// Copies Dades into the controls, replacing whatever was typed; Recull must have run before if
// those changes are to be kept.
void TSII_FrameFactura::Mostra()
{
    // Loading must not look like typing: with the flag set, the stored quotas are written without
    // any calculation. It has to be cleared at the end, or later typing would compute nothing.
    fCalculant = true;
    BuidaGraella(ReixaFacturaSujeta, Dades.Subjectes.size());
    BuidaGraella(ReixaFacturaSujetaExenta, Dades.Exemptes.size());
    for (int f = 0; f < Dades.Subjectes.size() && f < ReixaFacturaSujeta->rowCount(); ++f) {
        const tSIILiniaIVA& l = Dades.Subjectes.at(f);
        // The order follows the columns of the grid. A services grid has three columns and takes
        // only the first three values.
        const QList<Money> valors{l.TipusIVA, l.BI, l.QuotaIVA, l.TipusReq, l.QuotaReq};
        for (int c = 0; c < ReixaFacturaSujeta->columnCount(); ++c)
            PosaCella(ReixaFacturaSujeta, f, c, TextImportSII(valors.at(c)));
    }
    for (int f = 0; f < Dades.Exemptes.size() && f < ReixaFacturaSujetaExenta->rowCount(); ++f) {
        PosaCella(ReixaFacturaSujetaExenta, f, 0, Dades.Exemptes.at(f).Causa);
        PosaCella(ReixaFacturaSujetaExenta, f, 1, TextImportSII(Dades.Exemptes.at(f).BI));
    }
    const QString tipus = Dades.TipusNoExempt;
    // Any value other than S1 or S2 selects the blank entry.
    NoExentaTipo->setCurrentIndex(tipus == QLatin1String("S2") ? 2 : (tipus == QLatin1String("S1") ? 1 : 0));
    static_cast<tM72Edit*>(NoSujeta7_14)->PosaTextSenseFormat(Dades.NoSubjecta714.isZero() ? QString() : MonedaATexte(Dades.NoSubjecta714));
    static_cast<tM72Edit*>(NoSujetaTAI)->PosaTextSenseFormat(Dades.NoSubjectaTAI.isZero() ? QString() : MonedaATexte(Dades.NoSubjectaTAI));
    // The reference against which Recull decides whether the user changed the subject lines.
    fMostrades = Dades.Subjectes;
    fCalculant = false;
}

// Receives the messages the two grids post when they are left forward. The subject grid leads to
// the type of non-exemption and the exempt grid to the first amount not subject; other events
// follow their normal course.
bool TSII_FrameFactura::event(QEvent* parEvent)
{
    if (parEvent->type() == tM72Missatge::Tipus()) {
        const int numero = static_cast<tM72Missatge*>(parEvent)->Numero();
        if (numero == cMissatgeSurtReixaSubjecta) {
            NoExentaTipo->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (numero == cMissatgeSurtReixaExempta) {
            NoSujeta7_14->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::event(parEvent);
}

// Rebuilds Dades from what the controls hold. Blank rows are skipped, so the lines kept close up:
// rows 0 and 2 filled with row 1 blank give two consecutive lines.
void TSII_FrameFactura::Recull()
{
    QList<tSIILiniaIVA> subjectes;
    for (int f = 0; f < ReixaFacturaSujeta->rowCount(); ++f) {
        tSIILiniaIVA l;
        l.TipusIVA = ImportCella(ReixaFacturaSujeta, f, 0);
        l.BI = ImportCella(ReixaFacturaSujeta, f, 1);
        l.QuotaIVA = ImportCella(ReixaFacturaSujeta, f, 2);
        // A services grid has no surcharge columns, so those two amounts keep the values a new
        // line starts with.
        if (!Dades.EsServeis()) {
            l.TipusReq = ImportCella(ReixaFacturaSujeta, f, 3);
            l.QuotaReq = ImportCella(ReixaFacturaSujeta, f, 4);
        }
        if (!l.EsBuida())
            subjectes << l;
    }
    // Once set, the mark stays: a later call that finds the original lines again does not clear
    // it. The comparison uses what Mostra last showed, not the result of the previous Recull, and
    // must be made with the new list at hand.
    Dades.SubjectesModificades = Dades.SubjectesModificades || subjectes != fMostrades;
    Dades.Subjectes = subjectes;
    Dades.Exemptes.clear();
    for (int f = 0; f < ReixaFacturaSujetaExenta->rowCount(); ++f) {
        const tSIILiniaExempta l{Cella(ReixaFacturaSujetaExenta, f, 0).toUpper(),
                                 ImportCella(ReixaFacturaSujetaExenta, f, 1)};
        // Either half is enough to keep an exempt line, so a cause with no base yet is not lost;
        // only a row without both is dropped.
        if (!l.Causa.isEmpty() || !l.BI.isZero())
            Dades.Exemptes << l;
    }
    const int tipus = NoExentaTipo->currentIndex();
    Dades.TipusNoExempt = tipus == 2 ? QStringLiteral("S2") : (tipus == 1 ? QStringLiteral("S1") : QString());
    Dades.NoSubjecta714 = TexteAMoneda(NoSujeta7_14->text());
    Dades.NoSubjectaTAI = TexteAMoneda(NoSujetaTAI->text());
}

void TSII_FrameFactura::PosaActiu(bool parActiu)
{
    PosaActiuGraella(ReixaFacturaSujeta, parActiu);
    PosaActiuGraella(ReixaFacturaSujetaExenta, parActiu);
    // The list type is written out because the three pointers are of different classes, and a
    // plain braced list of them would not compile.
    for (QWidget* control : std::initializer_list<QWidget*>{NoExentaTipo, NoSujeta7_14, NoSujetaTAI})
        control->setEnabled(parActiu);
}

TSII_FrameFacturaRebuda::TSII_FrameFacturaRebuda(QChar parTipus, QWidget* parPare) : QWidget(parPare), Dades(parTipus)
{
    auto* capsa = new QVBoxLayout(this);
    capsa->setContentsMargins(2, 2, 2, 2);
    // Type F adds columns 5 and 6, a third pair of rate and quota computed on the same base in
    // column 1. The other types end at column 4.
    ReixaFactura = Graella(this, parTipus == u'F' ? QList<int>{62250, 62251, 62252, 62253, 62254, 62255, 62256}
                                                  : QList<int>{62250, 62251, 62252, 62253, 62254},
                           1);
    capsa->addWidget(ReixaFactura);
    // Unlike the issued grids, the row limit here is a constant and does not depend on the SII
    // version.
    ReixaFactura->setItemDelegate(new tEditorCella(
        ReixaFactura, false, cFilesLiniesRebudes,
        [this] { posaMissatge(this, cMissatgeSurtReixaSubjecta); },
        [this] {
            if (OnControlAnterior)
                OnControlAnterior(ReixaFactura);
        }));
    // The VAT, surcharge and compensation amounts follow the base and the rates typed.
    connect(ReixaFactura, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* parItem) {
        // Same protection as in the issued frame: the quota written by the handler, or a record
        // being loaded by Mostra, must not start another calculation.
        if (fCalculant)
            return;
        fCalculant = true;
        const int c = parItem->column();
        const int f = parItem->row();
        if (c == 0 || c == 1)
            CalculaQuota(ReixaFactura, f, 1, 0, 2);
        if (c == 3 || c == 1)
            CalculaQuota(ReixaFactura, f, 1, 3, 4);
        // In a grid of five columns a change of base also gets here, and CalculaQuota returns
        // because column 6 does not exist.
        if (c == 5 || c == 1)
            CalculaQuota(ReixaFactura, f, 1, 5, 6);
        fCalculant = false;
    });
}

void TSII_FrameFacturaRebuda::Mostra()
{
    fCalculant = true;
    BuidaGraella(ReixaFactura, Dades.Linies.size());
    for (int f = 0; f < Dades.Linies.size() && f < ReixaFactura->rowCount(); ++f) {
        const tSIILiniaIVA& l = Dades.Linies.at(f);
        // Seven values in column order; a grid without the last pair shows the first five.
        const QList<Money> valors{l.TipusIVA, l.BI, l.QuotaIVA, l.TipusReq, l.QuotaReq, l.PorAGP, l.ImpAGP};
        for (int c = 0; c < ReixaFactura->columnCount(); ++c)
            PosaCella(ReixaFactura, f, c, TextImportSII(valors.at(c)));
    }
    // Kept after the grid is filled so that Recull can tell the user's changes from what was
    // loaded.
    fMostrades = Dades.Linies;
    fCalculant = false;
}

bool TSII_FrameFacturaRebuda::event(QEvent* parEvent)
{
    // The message number is the one the issued frame uses for its subject grid. They do not mix,
    // because each frame posts to itself.
    if (parEvent->type() == tM72Missatge::Tipus()
        && static_cast<tM72Missatge*>(parEvent)->Numero() == cMissatgeSurtReixaSubjecta) {
        // This frame has no control after its grid, so the next step is left to the owner's
        // callback. The message counts as handled even when no callback is set.
        if (OnDeixaReixa)
            OnDeixaReixa();
        return true;
    }
    return QWidget::event(parEvent);
}

void TSII_FrameFacturaRebuda::Recull()
{
    QList<tSIILiniaIVA> linies;
    for (int f = 0; f < ReixaFactura->rowCount(); ++f) {
        tSIILiniaIVA l;
        // Pointers in column order, the same order as the values in Mostra, so a column index
        // picks its field. Fields beyond the last column of the grid keep the values of a new
        // line.
        Money* camps[] = {&l.TipusIVA, &l.BI, &l.QuotaIVA, &l.TipusReq, &l.QuotaReq, &l.PorAGP, &l.ImpAGP};
        for (int c = 0; c < ReixaFactura->columnCount(); ++c)
            *camps[c] = ImportCella(ReixaFactura, f, c);
        if (!l.EsBuida())
            linies << l;
    }
    // The mark accumulates over repeated calls and is never cleared here; the lines are compared
    // with those last shown, blank rows already left out.
    Dades.Modificades = Dades.Modificades || linies != fMostrades;
    Dades.Linies = linies;
}

void TSII_FrameFacturaRebuda::PosaActiu(bool parActiu)
{
    PosaActiuGraella(ReixaFactura, parActiu);
}
