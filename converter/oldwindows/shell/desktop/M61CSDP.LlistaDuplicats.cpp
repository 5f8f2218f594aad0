// TM61CSDPF (a split of unit M61CSDP): the restore-duplicate step: the folder tree, the list of
// the duplicates found in the chosen folder, its keys and sorting, the deletion of a duplicate
// and the step's layout.

#include "M61CSDP.h"

#include "BackupLists.Regles.h"
#include "BackupState.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CMDSK.h"
#include "M61Controls.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>

namespace {

constexpr int kTextEsborraDuplicat = 553;
constexpr int kTextsTitolsDuplicats[] = {561, 562, 583, 563, 593, 564};
constexpr int kTextNomQueldaDuplicats = 25600;
constexpr int kAmpladesDuplicats[] = {39, 324, 49, 68, 50, 68};
// This counts the values kept for a row, not the visible columns. Titles and widths cover indexes
// 0 to 5 only, and value 6 is the one FilaDuplicatValida tests to decide whether the row may be
// restored or deleted.
constexpr int kColumnesDuplicats = 7;
constexpr int kGraellaMinimaDuplicats = 370;

QLabel* EtiquetaDuplicats(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parLloc)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QLatin1String(parNom));
    etiqueta->setGeometry(parLloc);
    return etiqueta;
}

// The largest multiple of 20 pixels, plus 3, between parDalt and 21 pixels above parBaix.
int AlcadaLlistaRecuperacio(int parDalt, int parBaix)
{
    // Rounding down keeps the height at a whole number of 20-pixel steps. With parDalt 64 and
    // parBaix 460, 375 pixels are free, 372 / 20 gives 18 steps and the result is 363. When little
    // or no room is left, even a negative amount, the result stays at 23.
    const int lliure = parBaix - 21 - parDalt;
    return std::max(23, (lliure - 3) / 20 * 20 + 3);
}

}  // namespace

void TM61CSDPF::CreaControlsDuplicats()
{
    QWidget* panell = PanellRecuperaDuplicat;
    TitolRecDuplicat = EtiquetaDuplicats(panell, "TitolRecDuplicat", QStringLiteral("Recuperación del Duplicado"),
                                         QRect(15, 10, 840, 28));
    TitolRecDuplicat->setAlignment(Qt::AlignCenter);
    QFont titol(QStringLiteral("Arial"));
    titol.setPixelSize(19);
    TitolRecDuplicat->setFont(titol);
    QPalette paleta = TitolRecDuplicat->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    TitolRecDuplicat->setPalette(paleta);
    Label13 = EtiquetaDuplicats(panell, "Label13", QStringLiteral("Carpeta origen"), QRect(20, 46, 200, 16));
    LabEmpresa = EtiquetaDuplicats(panell, "LabEmpresa", QStringLiteral("Empresa"), QRect(300, 46, 300, 16));
    for (QLabel* etiqueta : {Label13, LabEmpresa}) {
        QFont negreta = etiqueta->font();
        negreta.setBold(true);
        etiqueta->setFont(negreta);
    }
    MarcCSRD = new TM61Marc(panell);
    MarcCSRD->setObjectName(QStringLiteral("MarcCSRD"));
    MarcCSRD->PosaCaption(QStringLiteral("Ubicación Duplicado"));
    MarcCSRD->hide();
    ClienteoServidorR = new TM61RadioGroup(MarcCSRD);
    ClienteoServidorR->setObjectName(QStringLiteral("ClienteoServidorR"));
    ClienteoServidorR->PosaItems({QStringLiteral("Disco Cliente"), QStringLiteral("Disco Servidor")});
    ClienteoServidorR->hide();

    // The order in which the children are created fixes their splitter indexes: 0 is the folder
    // tree, 1 the hidden server tree and 2 the list. Splitter1Moved, FormResizeRecuperacio and the
    // setSizes calls rely on those positions.
    Splitter1 = new QSplitter(Qt::Horizontal, panell);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    TreeViewRecDuplicat = new TM61TreeView(Splitter1);
    TreeViewRecDuplicat->setObjectName(QStringLiteral("TreeViewRecDuplicat"));
    TreeViewRecDuplicat->SetColorMarc(ColorDeBGR(0xEA7500));
    TreeViewRecDuplicat->SetColorFons(ColorDeBGR(0xFFE9D5));
    TreeViewRecDuplicatServidor = new TM61TreeView(Splitter1);
    TreeViewRecDuplicatServidor->setObjectName(QStringLiteral("TreeViewRecDuplicatServidor"));
    TreeViewRecDuplicatServidor->hide();
    LListaEmpreses = new TM61SGrid(Splitter1);
    LListaEmpreses->setObjectName(QStringLiteral("LListaEmpreses"));
    LListaEmpreses->PosaColumnes(kColumnesDuplicats - 1, 1);
    // The grid starts with the title row and one blank row, which is also the minimum
    // OmpleLlistaDuplicats keeps for an empty list.
    LListaEmpreses->PosaRowCount(2);
    LListaEmpreses->Escritura = false;
    LListaEmpreses->FixarRowSelect = true;
    LListaEmpreses->MantenirAlcadaFila = true;
    LListaEmpreses->PermetSeleccioRang = false;
    LListaEmpreses->PermetInserir = false;
    LListaEmpreses->PermetCreixer = false;
    LListaEmpreses->verticalHeader()->setDefaultSectionSize(19);
    // A permanent vertical bar keeps the viewport width independent of the number of rows, so the
    // width Splitter1Moved works out for column 1 stays right after a refill.
    LListaEmpreses->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LListaEmpreses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LListaEmpreses->PosaColorVora(0xEA7500);
    LListaEmpreses->PosaColorVoraInterior(0xFFEAD5);
    // When the splitter is resized, the tree tends to keep its width and the list takes up the
    // difference.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(2, 1);
    Splitter1->setSizes({240, 0, 580});

    RecuperaBtn = new TM61BotoAceptar(panell);
    RecuperaBtn->setObjectName(QStringLiteral("RecuperaBtn"));
    CancelRD = new TM61BotoSalir(panell);
    CancelRD->setObjectName(QStringLiteral("CancelRD"));
    BotoDELRD = new TM61BotoDEL(panell);
    BotoDELRD->setObjectName(QStringLiteral("BotoDELRD"));
    ConfiguraColumnesDuplicats();
}

// Sets the titles and the base widths. It runs once at creation and again on every folder load,
// where it puts column 1 back to 324 pixels, replacing the width Splitter1Moved had computed.
void TM61CSDPF::ConfiguraColumnesDuplicats()
{
    for (int columna = 0; columna < kColumnesDuplicats - 1; ++columna) {
        LListaEmpreses->setColumnWidth(columna, kAmpladesDuplicats[columna]);
        const int text = columna == 1 && M61GLOB->NomPrograma == QLatin1String("QUELDA7") ? kTextNomQueldaDuplicats
                                                                                           : kTextsTitolsDuplicats[columna];
        LListaEmpreses->PosaCells(columna, 0, TexteSenseHintM61(text));
    }
}

void TM61CSDPF::InstallaEventsDuplicats()
{
    connect(RecuperaBtn, &QAbstractButton::clicked, this, [this] { Recupera(); });
    connect(CancelRD, &QAbstractButton::clicked, this, [this] { done(m61r::Cancel); });
    connect(BotoDELRD, &QAbstractButton::clicked, this, [this] { BotoDELRDClick(); });
    connect(TreeViewRecDuplicat, &tM72TreeCarpetes::OnCanviSeleccio, this,
            [this] { TreeViewRecDuplicatChange(TreeViewRecDuplicat); });
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { Splitter1Moved(); });
    LListaEmpreses->OnGetEditType = [](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
        static constexpr int longituds[] = {3, 40, 4, 8, 5, 7, 2};
        parTipus.Tipus = parCol == 0   ? TM61TipusEdit::tNumericPositiu
                         : parCol == 3 ? TM61TipusEdit::tData
                                       : TM61TipusEdit::tCaracter;
        parTipus.Longitud = quint16(parCol >= 0 && parCol < kColumnesDuplicats ? longituds[parCol] : 10);
        parTipus.Decimals = 0;
        parTipus.Formatat = false;
    };
    // Clicking the title of the current sort column reverses the order, and any other title starts
    // ascending. After a folder load the state is column 0 ascending, so a click on title 0 gives
    // descending and a later click on title 3 gives column 3 ascending.
    LListaEmpreses->OnTitolClick = [this](int parColumna) {
        if (parColumna < 0 || parColumna >= kColumnesDuplicats - 1)
            return;
        OrdreDuplicatsDescendent = parColumna == ColumnaOrdreDuplicats ? !OrdreDuplicatsDescendent : false;
        ColumnaOrdreDuplicats = parColumna;
        QList<QStringList> files = FilesLlistaDuplicats();
        // The value in column 0 identifies the current row, because its position changes with the
        // sort and OmpleLlistaDuplicats goes back to row 1. The loop after the refill looks it up
        // again; if several rows share the value, the last one ends up current.
        const QString actual = LListaEmpreses->Cells(0, LListaEmpreses->Row());
        OrdenaFiles(files, parColumna, OrdreDuplicatsDescendent, true);
        OmpleLlistaDuplicats(files);
        for (int fila = 1; fila < LListaEmpreses->RowCount(); ++fila)
            if (LListaEmpreses->Cells(0, fila) == actual)
                LListaEmpreses->VesACella(0, fila);
        // Set so that a double click following a title click does not start a restore. The
        // doubleClicked handler clears it, and so does a mouse press on the cells.
        fClicTitolDuplicats = true;
        LListaEmpreses->horizontalHeader()->viewport()->update();
    };
    LListaEmpreses->OnInformaSiColumnaOrdenada = [this](int parColumna) {
        if (parColumna != ColumnaOrdreDuplicats)
            return TW17TipusOrdreSGrid::tosg_Cap;
        return OrdreDuplicatsDescendent ? TW17TipusOrdreSGrid::tosg_Descendent : TW17TipusOrdreSGrid::tosg_Ascendent;
    };
    // Qt counts data rows from 0, while the grid's own calls count the title as row 0, hence the +
    // 1. Changes made during a refill are ignored, since the cells are not complete yet. Without a
    // current cell Qt passes -1, which becomes row 0 and disables both buttons.
    connect(LListaEmpreses, &QTableWidget::currentCellChanged, this, [this](int parFila, int, int, int) {
        if (!fOmplintLlista && SeleccioDuplicat())
            LListaEmpresesSelectCell(parFila + 1);
    });
    connect(LListaEmpreses, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& parIndex) {
        if (parIndex.row() >= 0 && !fClicTitolDuplicats && RecuperaBtn->isEnabled())
            RecuperaBtn->click();
        fClicTitolDuplicats = false;
    });
}

// A return value of true means the key was used up here and the list must not see it; focus and
// mouse events always go on to the list.
bool TM61CSDPF::FiltraEventsDuplicats(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == LListaEmpreses && parEvent->type() == QEvent::FocusIn && !SeleccioDuplicat()) {
        // Entering the list selects its current row.
        PosaSeleccioDuplicat(true);
        // With no current data row, Row() may be below 1, so the buttons are then worked out for
        // the first data row.
        LListaEmpresesSelectCell(std::max(1, LListaEmpreses->Row()));
        return false;
    }
    if (parObjecte == LListaEmpreses->viewport() && parEvent->type() == QEvent::MouseButtonPress)
        fClicTitolDuplicats = false;
    if (parObjecte != LListaEmpreses || parEvent->type() != QEvent::KeyPress)
        return false;
    auto* tecla = static_cast<QKeyEvent*>(parEvent);
    // The key is consumed even when the button is disabled, so Return or Delete on a row that is
    // not valid does nothing instead of reaching the grid.
    const auto prem = [](QAbstractButton* parBoto) {
        if (parBoto->isEnabled())
            parBoto->click();
        return true;
    };
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        return prem(RecuperaBtn);
    if (tecla->key() == Qt::Key_Home || tecla->text() == QLatin1String("$"))
        return prem(CancelRD);
    if (tecla->key() == Qt::Key_Delete || tecla->text() == QLatin1String("."))
        return prem(BotoDELRD);
    return false;
}

// The selection mode itself holds the state: NoSelection means that no duplicate is chosen, even
// though the grid still has a current row. BotoDELRDClick does nothing in that state.
bool TM61CSDPF::SeleccioDuplicat() const
{
    return LListaEmpreses->selectionMode() != QAbstractItemView::NoSelection;
}

void TM61CSDPF::PosaSeleccioDuplicat(bool parSeleccio)
{
    LListaEmpreses->setSelectionMode(parSeleccio ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    LListaEmpreses->setSelectionBehavior(QAbstractItemView::SelectRows);
    // selectRow takes Qt's numbering without the title, so grid row 1 is row 0 here.
    if (parSeleccio && LListaEmpreses->Row() >= 1)
        LListaEmpreses->selectRow(LListaEmpreses->Row() - 1);
    else if (!parSeleccio)
        LListaEmpreses->clearSelection();
    LListaEmpreses->viewport()->update();
}

void TM61CSDPF::FormShowRecuperacio()
{
    if (Dades().Mode != kModeRecuperaDuplicat)
        return;
    // The flag holds back the tree's change handler while the initial folder is being set, so the
    // list is loaded once, by the explicit call that follows.
    fPosicionantArbres = true;
    TreeViewRecDuplicat->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\") + M61GLOB->CarpetaDuplicats);
    fPosicionantArbres = false;
    TreeViewRecDuplicatChange(TreeViewRecDuplicat);
    // The layout comes after the load because loading resets the column widths, and this call
    // stretches column 1 again.
    FormResizeRecuperacio();
}

// Reloads the list from the folder selected in the tree. It also serves as the refresh after a
// deletion, and it does nothing outside the restore-duplicate mode.
void TM61CSDPF::TreeViewRecDuplicatChange(TM61TreeView* parArbre)
{
    if (fPosicionantArbres || Dades().Mode != kModeRecuperaDuplicat)
        return;
    QString carpeta = parArbre->SelectedSubdir();
    if (!carpeta.isEmpty() && !carpeta.endsWith(u'\\'))
        carpeta += u'\\';
    // The stored folder is either empty or ends in a backslash. BotoDELRDClick later deletes from
    // this same folder, so it must match what the list shows.
    Dades().CarpetaOrigen = carpeta;
    ConfiguraColumnesDuplicats();
    const QList<QStringList> files = carpeta.isEmpty() ? QList<QStringList>() : FilesDuplicats(carpeta, M61GLOB->CodiModul);
    OmpleLlistaDuplicats(files);
    // A position in files counted from 0, negative when the current company has no duplicate here.
    // In that case the list is left without a selection; otherwise position 2, for example, is
    // grid row 3.
    const int actual = FilaEmpresaActual(files, M61GLOB->CodiEmpresa);
    PosaSeleccioDuplicat(actual >= 0);
    if (actual >= 0)
        LListaEmpreses->VesACella(0, actual + 1);
    ColumnaOrdreDuplicats = 0;
    OrdreDuplicatsDescendent = false;
    const bool valida = PrimeraFilaDuplicatValida();
    RecuperaBtn->setEnabled(valida);
    BotoDELRD->setEnabled(valida);
}

QList<QStringList> TM61CSDPF::FilesLlistaDuplicats() const
{
    QList<QStringList> files;
    for (int fila = 1; fila < LListaEmpreses->RowCount(); ++fila) {
        QStringList celles;
        for (int columna = 0; columna < kColumnesDuplicats; ++columna)
            celles << LListaEmpreses->Cells(columna, fila);
        // Skips the blank row that stands in for an empty list, so the result is then empty and
        // its size is the real number of duplicates.
        if (!celles.at(0).trimmed().isEmpty())
            files << celles;
    }
    return files;
}

// Replaces every data row and leaves row 1 current. Callers that want another row must move to it
// afterwards, and must set the buttons themselves, because the row-change handler is held off
// meanwhile.
void TM61CSDPF::OmpleLlistaDuplicats(const QList<QStringList>& parFiles)
{
    fOmplintLlista = true;
    // Three duplicates give 4 rows and none gives 2. Row 1 is blanked first, so an empty list does
    // not keshowing the previous folder's first duplicate.
    LListaEmpreses->PosaRowCount(std::max<int>(2, int(parFiles.size()) + 1));
    for (int columna = 0; columna < kColumnesDuplicats; ++columna)
        LListaEmpreses->PosaCells(columna, 1, QString());
    for (int i = 0; i < parFiles.size(); ++i)
        for (int columna = 0; columna < kColumnesDuplicats; ++columna)
            LListaEmpreses->PosaCells(columna, i + 1, parFiles.at(i).value(columna));
    LListaEmpreses->VesACella(0, 1);
    fOmplintLlista = false;
    LListaEmpreses->viewport()->update();
}

bool TM61CSDPF::FilaDuplicatValida(int parFila) const
{
    // Row 0 is the title, and a blank first cell marks the filler row of an empty list; neither
    // can be restored or deleted.
    if (parFila < 1 || parFila >= LListaEmpreses->RowCount() || LListaEmpreses->Cells(0, parFila).trimmed().isEmpty())
        return false;
    return EsFitxerUsuari(LListaEmpreses->Cells(6, parFila), M61GLOB->NomPrograma, EsUsuariSupervisor(), M61GLOB->LletraUsuari);
}

bool TM61CSDPF::PrimeraFilaDuplicatValida()
{
    // The null test allows the call before CreaControlsDuplicats has built the list.
    return LListaEmpreses && FilaDuplicatValida(1);
}

void TM61CSDPF::LListaEmpresesSelectCell(int parFila)
{
    const bool valida = FilaDuplicatValida(parFila);
    RecuperaBtn->setEnabled(valida);
    BotoDELRD->setEnabled(valida);
}

void TM61CSDPF::BotoDELRDClick()
{
    if (!SeleccioDuplicat())
        return;
    if (MostraMissatgeM61(TexteSenseHintM61(kTextEsborraDuplicat), m61Informacio, m61b::Si | m61b::No, 0, windowTitle())
        != m61r::Si)
        return;
    // The row and the company are read before deleting, because the reload below rewrites the
    // cells and may move the current row.
    const int fila = LListaEmpreses->Row();
    const QString empresa = m61::NormalitzaCodiEmpresa(LListaEmpreses->Cells(0, fila).trimmed());
    // A file that cannot be deleted is skipped; the list shows what is left.
    EsborraFitxersCopia(Dades().CarpetaOrigen, M61GLOB->CodiModul + QStringLiteral("DUP") + empresa);
    QCoreApplication::processEvents();
    // Focus leaves the list so that the setFocus at the end brings it back through
    // FiltraEventsDuplicats. If the list is then empty and unselected, that focus event turns
    // selection on and disables both buttons.
    CancelRD->setFocus(Qt::OtherFocusReason);
    TreeViewRecDuplicatChange(TreeViewRecDuplicat);
    const int files = int(FilesLlistaDuplicats().size());
    if (files > 0) {
        // The reload may have cleared the selection and has set the buttons from row 1, so both
        // are redone for the row chosen here.
        PosaSeleccioDuplicat(true);
        // Stays at the same position, or moves to the last row if the end was removed: deleting
        // row 2 of 5 leaves row 2 current, while deleting row 5 of 5 goes to row 4.
        LListaEmpreses->VesACella(0, std::min(fila, files));
        LListaEmpresesSelectCell(LListaEmpreses->Row());
    }
    LListaEmpreses->setFocus(Qt::OtherFocusReason);
}

void TM61CSDPF::Splitter1Moved()
{
    // The list's left edge from the splitter's sizes: the widgets are placed only once shown.
    const QList<int> mides = Splitter1->sizes();
    int esquerra = Splitter1->x();
    for (int i = 0; i < 2; ++i)
        if (Splitter1->widget(i)->isVisibleTo(Splitter1))
            esquerra += mides.value(i) + Splitter1->handleWidth();
    LabEmpresa->move(esquerra + 23, LabEmpresa->y());
    // Column 1 takes whatever the other visible columns leave, with one extra pixel for each. At
    // their base widths these add up to 274 + 5 = 279, so a 560-pixel viewport gives column 1 280
    // pixels. It never goes below 60, even if the columns then no longer fit.
    int altres = 0;
    for (int columna = 0; columna < kColumnesDuplicats - 1; ++columna)
        if (columna != 1)
            altres += LListaEmpreses->columnWidth(columna) + 1;
    const int lliure = LListaEmpreses->viewport()->width() - altres - 1;
    LListaEmpreses->setColumnWidth(1, std::max(60, lliure));
}

void TM61CSDPF::FormResizeRecuperacio()
{
    // Both sizeable steps are laid out: the window is resized before the step shows.
    if (GridRecCopLis) {
        const int marc = height() - 40;
        Label1->setGeometry(15, 10, width() - 30, Label1->height());
        GridRecCopLis->resize(GridRecCopLis->width(), AlcadaLlistaRecuperacio(GridRecCopLis->y(), marc));
        // Buttons are placed only for the panel on show, whereas the lists are sized in either
        // case.
        if (PanellActual == 3)
            ColocaBotons(BotonsPanell(3));
    }
    if (Splitter1) {
        const int marc = height() - 40;
        TitolRecDuplicat->setGeometry(15, 10, width() - 30, TitolRecDuplicat->height());
        const int dalt = 64;
        const int ampladaMarc = Requadre ? Requadre->width() : width() - 16;
        Splitter1->setGeometry(16, dalt, ampladaMarc - (TemesActiusPrograma() ? 39 : 38) + 16,
                               AlcadaLlistaRecuperacio(dalt, marc));
        // The list keeps more than 370 pixels.
        QList<int> mides = Splitter1->sizes();
        const int total = mides.value(0) + mides.value(2);
        // The tree gives up width only if at least 100 pixels remain for it. Panes of 500 and 320
        // total 820 and become 449 and 371; with a total of 470 or less the sizes are left alone.
        if (mides.value(2) <= kGraellaMinimaDuplicats && total > kGraellaMinimaDuplicats + 100)
            Splitter1->setSizes({total - kGraellaMinimaDuplicats - 1, 0, kGraellaMinimaDuplicats + 1});
        if (PanellActual == 5)
            ColocaBotons(BotonsPanell(5));
        // setSizes and setGeometry do not emit splitterMoved, so the label and column 1 have to be
        // adjusted by this direct call.
        Splitter1Moved();
    }
}
