/*
 * Lists the duplicates found on a server drive, filtered by year, and restores or deletes the
 * selected one. Choosing a drive runs CarregaLlistaDuplicats, which fills fLlistaDuplicats and the
 * year box; choosing a year only runs OmpleReixaDuplicats over that list. Each grid row carries
 * its entry text in a hidden column, from which EntradaFila rebuilds the entry for the actions. A
 * restore closes the open company, swaps the grid for the memo while the service works, and then
 * opens the restored company or, on failure, the previous one.
 */
#include "M72.Operacions.DuplicatRecuperacio.h"

#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <algorithm>

namespace {

// Grid columns in display order. The header labels and the cell list in OmpleReixaDuplicats follow
// this order by position, so a new column must be added in all three places. cNumColumnes stays
// last, as its value is the count, now 7.
enum { cColEmpresa, cColNom, cColExercici, cColData, cColHora, cColMida, cColEntrada, cNumColumnes };

// A cell that sorts by a key of its own (the size by its unit first, the date as yyyymmdd).
class CellaOrdenada : public QTableWidgetItem {
public:
    CellaOrdenada(const QString& parText, const QString& parClau) : QTableWidgetItem(parText), fClau(parClau) {}
    // Compares keys as text, so they must be written to sort that way: "20240131" comes before
    // "20240201", while day-first dates would put 01 of February ahead of 31 of January. Against a
    // cell of another class it falls back to the normal comparison.
    bool operator<(const QTableWidgetItem& parAltre) const override
    {
        const auto* altre = dynamic_cast<const CellaOrdenada*>(&parAltre);
        return altre ? fClau < altre->fClau : QTableWidgetItem::operator<(parAltre);
    }

private:
    QString fClau;
};

}  // namespace

TM72FinestraDuplicatRecuperacio::TM72FinestraDuplicatRecuperacio(QWidget* aOwner, int parOperacio,
                                                                 const tM72Opcions& parOpcions)
    : TM72FinestraServeiFireBird(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraDuplicatRecuperacio"));
    setWindowTitle(TextPrograma(1031));
    Titol->setText(TextPrograma(1031));
    resize(520, 330);
    LCapcalera->hide();
    LNomEmpresa->hide();
    LDisc->move(16, 40);
    ComboBoxDisc->move(220, 38);
    LExercicis = new tM72Label(this);
    LExercicis->setObjectName(QStringLiteral("LExercicis"));
    LExercicis->setGeometry(16, 42, 200, 20);
    LExercicis->setText(TextPrograma(3154));
    ComboBoxExercicis = new QComboBox(this);
    ComboBoxExercicis->setObjectName(QStringLiteral("ComboBoxExercicis"));
    ComboBoxExercicis->setGeometry(220, 40, 160, 22);
    LExercicis->setBuddy(ComboBoxExercicis);
    Reixa = new QTableWidget(this);
    Reixa->setObjectName(QStringLiteral("Reixa"));
    Reixa->setGeometry(16, 72, 488, 200);
    Reixa->setColumnCount(cNumColumnes);
    Reixa->setHorizontalHeaderLabels({TextPrograma(3152), TextPrograma(3153), TextPrograma(3154), TextPrograma(3155),
                                      TextPrograma(3156), TextPrograma(3157), QString()});
    // The column is hidden from the user but still read by EntradaFila.
    Reixa->setColumnHidden(cColEntrada, true);
    Reixa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Reixa->setSelectionBehavior(QAbstractItemView::SelectRows);
    Reixa->setSelectionMode(QAbstractItemView::SingleSelection);
    Reixa->setFocusPolicy(Qt::NoFocus);
    Reixa->verticalHeader()->setVisible(false);
    Reixa->horizontalHeader()->setSectionResizeMode(cColNom, QHeaderView::Stretch);
    for (const auto& [columna, amplada] : {std::pair{cColEmpresa, 60}, {cColExercici, 60}, {cColData, 66},
                                           {cColHora, 60}, {cColMida, 66}})
        Reixa->setColumnWidth(columna, amplada);
    QPalette paleta = Reixa->palette();
    paleta.setColor(QPalette::Highlight, ColorDeBGR(0xEA7500));
    Reixa->setPalette(paleta);
    // The memo covers the same area as the list controls and stays hidden until MostraControls
    // swaps them.
    Memo->setGeometry(16, 40, 488, 232);
    Memo->hide();
    if (EsFireBird())
        MostraDisc(QStringLiteral("&Disco (del servidor) origen"), GLOB()->ThreadPrincipal->DiscDuplicatsFireBird(),
                   {LExercicis, ComboBoxExercicis, Reixa});
    // Connected after the drive box has been set up, so building the window does not start a
    // search; FormCreate makes the first one.
    connect(ComboBoxDisc, &QComboBox::currentIndexChanged, this, [this] { CarregaLlistaDuplicats(); });
    connect(ComboBoxExercicis, &QComboBox::currentIndexChanged, this, [this] { OmpleReixaDuplicats(); });
    // A double click acts only when the button would, so it follows the same conditions.
    connect(Reixa, &QTableWidget::cellDoubleClicked, this, [this] {
        if (BotoINT->isEnabled())
            BotoINTClick();
    });
    connect(Reixa, &QTableWidget::itemSelectionChanged, this, [this] { RefrescaBotonsSegonsPosicio(); });
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72FinestraDuplicatRecuperacio::BotoINTClick);
    connect(BotoSUP, &QAbstractButton::clicked, this, &TM72FinestraDuplicatRecuperacio::BotoSUPClick);
}

void TM72FinestraDuplicatRecuperacio::FormCreate()
{
    TM72FinestraServeiFireBird::FormCreate();
    // The list must be loaded before the focus is chosen, since the button is enabled only with a
    // row selected.
    CarregaLlistaDuplicats();
    if (BotoINT->isEnabled())
        BotoINT->setFocus();
    else
        Reixa->setFocus();
}

QString TM72FinestraDuplicatRecuperacio::Disc() const
{
    return DiscSeleccionat(QStringLiteral("C"));
}

// Reads the duplicates of the chosen drive again, picks a starting year and selects the row of the
// open company. Without Firebird the list stays empty, and the grid ends up disabled.
void TM72FinestraDuplicatRecuperacio::CarregaLlistaDuplicats()
{
    tM72DadesDeThread& context = *GLOB()->ThreadPrincipal;
    fLlistaDuplicats.clear();
    if (EsFireBird())
        fLlistaDuplicats = tM72Duplicats(context, GLOB()->Programa2()).LlistaDuplicats(Disc());
    // Orders by company, then year, then moment, so the duplicates of one company and year stand
    // together with the greatest moment last.
    std::sort(fLlistaDuplicats.begin(), fLlistaDuplicats.end(), [](const auto& a, const auto& b) {
        return std::tuple(a.Empresa(), a.Exercici(), a.Moment) < std::tuple(b.Empresa(), b.Exercici(), b.Moment);
    });
    {
        // Clearing and filling the box would otherwise emit index changes and refill the grid for
        // passing values; it is filled once after this block.
        const QSignalBlocker bloqueig(ComboBoxExercicis);
        ComboBoxExercicis->clear();
        ComboBoxExercicis->addItem(TextPrograma(3161));
        const QStringList exercicis = ExercicisDuplicats(fLlistaDuplicats);
        ComboBoxExercicis->addItems(exercicis);
        // Tries the open company's year, then the year of the user's date, and falls back to entry
        // 0, which shows all years. With 2023 open and only 2022 and 2024 listed, a user date in
        // 2024 picks 2024.
        int index = ComboBoxExercicis->findText(context.Exercici().trimmed());
        if (index < 0 && context.DataUsuari().isValid())
            index = ComboBoxExercicis->findText(QString::number(context.DataUsuari().date().year()));
        ComboBoxExercicis->setCurrentIndex(std::max(index, 0));
    }
    OmpleReixaDuplicats();
    // Compared as numbers, so "0012" and "12" are the same company.
    const int empresa = context.NumEmpresa().trimmed().toInt();
    const int exercici = context.Exercici().trimmed().toInt();
    // The loop does not stop at the first match: each selectRow replaces the last, so among
    // several duplicates of the open company the final one, with the greatest moment, stays
    // selected.
    if (!context.NumEmpresa().trimmed().isEmpty())
        for (int fila = 0; fila < Reixa->rowCount(); ++fila)
            if (EntradaFila(fila).Empresa().toInt() == empresa && EntradaFila(fila).Exercici().toInt() == exercici)
                Reixa->selectRow(fila);
}

// Fills the grid with the entries of the chosen year, selects the first row and refreshes the
// buttons.
void TM72FinestraDuplicatRecuperacio::OmpleReixaDuplicats()
{
    // Sorting must be off while rows are added: with it on, setting a cell could move the row, and
    // the remaining cells would land in another one.
    Reixa->setSortingEnabled(false);
    Reixa->setRowCount(0);
    // Entry 0 stands for all years; an index of -1, no selection, is treated the same.
    const bool tots = ComboBoxExercicis->currentIndex() <= 0;
    for (const tM72EntradaDuplicat& entrada : fLlistaDuplicats) {
        if (!tots && entrada.Exercici() != ComboBoxExercicis->currentText())
            continue;
        const int fila = Reixa->rowCount();
        Reixa->insertRow(fila);
        const QString mida = TextMidaDuplicat(entrada.Mida);
        // One cell per column, in enum order. The size text has its first character cut off for
        // display, but the key keeps it, so sizes group by that character before the rest is
        // compared.
        const QList<QTableWidgetItem*> celles{
            new QTableWidgetItem(entrada.Empresa()), new QTableWidgetItem(entrada.NomEmpresa),
            new QTableWidgetItem(entrada.Exercici()), new CellaOrdenada(entrada.Data(), entrada.Moment.left(8)),
            new QTableWidgetItem(entrada.Hora()), new CellaOrdenada(mida.mid(1), mida),
            new QTableWidgetItem(entrada.Entrada)};
        for (int columna = 0; columna < celles.size(); ++columna) {
            celles[columna]->setBackground(palette().color(QPalette::Inactive, QPalette::Window));
            if (columna == cColEmpresa || columna == cColMida)
                celles[columna]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Reixa->setItem(fila, columna, celles[columna]);
        }
    }
    // Section -1 means no sort column, so turning sorting on again keeps the order of
    // fLlistaDuplicats until the user clicks a header.
    Reixa->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Reixa->setSortingEnabled(true);
    if (Reixa->rowCount() > 0)
        Reixa->selectRow(0);
    Reixa->setEnabled(Reixa->rowCount() > 0);
    RefrescaBotonsSegonsPosicio();
}

// Goes through the cell text and not through fLlistaDuplicats, because the year filter and the
// user's sorting make row numbers differ from list positions. A missing cell is read as an empty
// entry text.
tM72EntradaDuplicat TM72FinestraDuplicatRecuperacio::EntradaFila(int parFila) const
{
    const QTableWidgetItem* cella = Reixa->item(parFila, cColEntrada);
    return LlegeixEntradaDuplicat(cella ? cella->text() : QString());
}

void TM72FinestraDuplicatRecuperacio::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72FinestraServeiFireBird::fPreparaSetPosicio(parModificacions);
    for (int i = tBotoConfig; i < tBotoESC; ++i)
        if (i != tBotoSUP)
            parModificacions[i].pVisible = false;
    // Both actions need a current row, no run in progress and none finished, so once a restore has
    // succeeded the window can only be closed.
    const bool potActuar = !fProcessant && !FinalitzatOK && Reixa->rowCount() > 0 && Reixa->currentRow() >= 0
                           && EsFireBird();
    parModificacions[tBotoINT].pVisible = true;
    parModificacions[tBotoINT].pEnabled = potActuar;
    parModificacions[tBotoSUP].pVisible = true;
    parModificacions[tBotoSUP].pEnabled = potActuar;
    parModificacions[tBotoESC].pEnabled = !fProcessant;
}

// Return walks through the controls without starting anything: from the drive box to the year box,
// and from elsewhere to the restore button if it is enabled. It is consumed in either case.
// Backspace goes back to the year box, unless the focus is already there.
bool TM72FinestraDuplicatRecuperacio::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (parModificadors == Qt::NoModifier && parTecla == VK::Retorn) {
        if (focusWidget() == ComboBoxDisc)
            ComboBoxExercicis->setFocus();
        else if (BotoINT->isEnabled())
            BotoINT->setFocus();
        return true;
    }
    if (parModificadors == Qt::NoModifier && parTecla == VK::Retroces && focusWidget() != ComboBoxExercicis) {
        ComboBoxExercicis->setFocus();
        return true;
    }
    return TM72FinestraServeiFireBird::FormKeyDown(parTecla, parModificadors);
}

// Swaps the list controls and the memo, so that one of the two sets is visible. The drive controls
// are touched only with Firebird, because otherwise they were never put on display.
void TM72FinestraDuplicatRecuperacio::MostraControls(bool parVisibles)
{
    for (QWidget* control : {static_cast<QWidget*>(LExercicis), static_cast<QWidget*>(ComboBoxExercicis),
                             static_cast<QWidget*>(Reixa)})
        control->setVisible(parVisibles);
    if (EsFireBird()) {
        LDisc->setVisible(parVisibles);
        ComboBoxDisc->setVisible(parVisibles);
    }
    Memo->setVisible(!parVisibles);
}

void TM72FinestraDuplicatRecuperacio::MostraProgresRecuperacio(const QString& parLinia)
{
    MostraLiniaServei(parLinia, QStringLiteral("restoring data for table"), 25, 3159);
}

// Restores the selected duplicate over its database. The entry, the drive and the open company's
// data are copied first, because they are needed after TancaEmpresa: to reopen that company on
// failure and to write the log on success.
void TM72FinestraDuplicatRecuperacio::BotoINTClick()
{
    const int fila = Reixa->currentRow();
    if (fProcessant || FinalitzatOK || fila < 0 || !EsFireBird())
        return;
    tM72GLOB& glob = *GLOB();
    tM72DadesDeThread& context = *glob.ThreadPrincipal;
    const tM72EntradaDuplicat entrada = EntradaFila(fila);
    const QString disc = Disc();
    const QString exerciciActiu = context.Exercici().trimmed();
    const QString empresaActiva = context.NumEmpresa().trimmed();
    const QString nomActiu = context.NomEmpresa().trimmed();
    // The program holds no connection to the database being replaced.
    glob.TancaEmpresa(false);
    Memo->clear();
    Memo->appendPlainText(TextPrograma(3165));
    MostraControls(false);
    fProcessant = true;
    RefrescaBotonsSegonsPosicio();
    tM72Duplicats duplicats(context, glob.Programa2());
    tM72ResultatDuplicat resultat;
    // Repeats as long as the database is in use and the user chooses to retry; another result, or
    // cancelling, leaves the loop with resultat holding the last outcome.
    for (;;) {
        resultat = duplicats.RecuperaDuplicat(disc, entrada,
                                              [this](const QString& parLinia) { MostraProgresRecuperacio(parLinia); });
        if (resultat != rdEnUs)
            break;
        // Lowered while the question is open and raised again before the next attempt.
        fProcessant = false;
        const int resposta = MissatgeDlgNum(3158, mtCustom, mbRetry | mbCancel, 0, 3151, mbdRetry);
        fProcessant = true;
        if (resposta != mr::Retry)
            break;
    }
    fProcessant = false;
    if (resultat != rdFet) {
        // After rdEnUs the user has already answered the question and cancelled, so no further
        // message is shown.
        if (resultat != rdEnUs) {
            if (!duplicats.Error.isEmpty())
                AfegeixLinia(duplicats.Error);
            MissatgeDlgNum(3162, mtCustom, mbOK, 0, 3151, mbdOK);
        }
        // Nothing is reopened when no company was open at the start.
        if (!empresaActiva.isEmpty())
            glob.ObraEmpresa(exerciciActiu, empresaActiva, false, false);
        // Brings the list back with its selection, ready for another try, as FinalitzatOK is still
        // false.
        MostraControls(true);
        RefrescaBotonsSegonsPosicio();
        BotoINT->setFocus();
        return;
    }
    FinalitzatOK = true;
    RefrescaBotonsSegonsPosicio();
    // Written before ObraEmpresa changes the open company; the log receives the earlier one as,
    // for example, "0012" and its name, or an empty text if there was none.
    duplicats.EscriuLogRecuperacio(disc, entrada,
                                   empresaActiva.isEmpty() ? QString() : empresaActiva.rightJustified(4, u'0') + u' ' + nomActiu,
                                   exerciciActiu);
    glob.ObraEmpresa(entrada.Exercici(), entrada.Empresa(), true, true);
    if (!CtrliShift())
        done(mr::Ok);
}

// Deletes the selected duplicate after a question whose default answer is No. If the deletion
// fails, both the list and the grid are left as they were.
void TM72FinestraDuplicatRecuperacio::BotoSUPClick()
{
    const int fila = Reixa->currentRow();
    if (fProcessant || fila < 0)
        return;
    if (MissatgeDlgNum(3164, mtCustom, mbYes | mbNo, 0, 1031, mbdNo) != mr::Yes)
        return;
    const tM72EntradaDuplicat entrada = EntradaFila(fila);
    tM72Duplicats duplicats(*GLOB()->ThreadPrincipal, GLOB()->Programa2());
    if (!duplicats.EsborraDuplicat(Disc(), entrada)) {
        MissatgeDlgNum(3163, mtCustom, mbOK, 0, 100, mbdOK);
        return;
    }
    // The entry is also removed from the list in memory; otherwise choosing another year would
    // refill the grid with the deleted duplicate. It is matched by its entry text, since the row
    // number is no index into the list.
    fLlistaDuplicats.erase(std::remove_if(fLlistaDuplicats.begin(), fLlistaDuplicats.end(),
                                          [&](const tM72EntradaDuplicat& e) { return e.Entrada == entrada.Entrada; }),
                           fLlistaDuplicats.end());
    Reixa->removeRow(fila);
    Reixa->setEnabled(Reixa->rowCount() > 0);
    RefrescaBotonsSegonsPosicio();
}
