/*
 * Shows the image and documents attached to a table's current record, and lets the user add,
 * rename, relocate, export, open and remove them. MostraAnnexosRegistre hands over the table, mode
 * and code field, and showing the window fills the grid. The grid is the only store: each row's
 * cells hold what is needed to rebuild its file path. Handlers start from FilaActual, act on the
 * files and the record, and as a rule reload the list, select a row again and have
 * ActualitzaBotons work out what is allowed next.
 */
#include "M61ANEX.h"

#include "DataServer.h"
#include "FormTranslation.h"
#include "M61ANEX.Fitxers.h"
#include "M61ANEX1.h"
#include "M61ANEX2.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "ObreAmbPrograma.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "TM61FDLG.Regles.h"
#include "TableList.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

namespace {

constexpr int kAmpladaANEXF = 836;
// Only the first two columns get a title and a width; the other three carry the extension, the
// location and the stored file name that the handlers read back.
constexpr int kColNomANEX = 0, kColDataANEX = 1, kColExtensioANEX = 2, kColLocalitzacioANEX = 3, kColGuardatANEX = 4;
// The longest name shown, and also the width to which names are padded for sorting.
constexpr int kLongitudNomANEX = 86;
constexpr int kTextCaptionANEX = 308;
constexpr int kTextNomesDocumentsANEX = 1901;
// These captions of the image row are also read back: ActualitzaBotons and
// CambiarLocalizacionClick compare the cell with them to tell a picture from a fixed colour, so
// the texts must stay different from each other.
constexpr int kTextAmbImatgeANEX = 1917, kTextSenseImatgeANEX = 1918, kTextColorFixANEX = 1919;
constexpr int kTextEsborraImatgeANEX = 1930, kTextEsborraDocumentANEX = 1931, kTextEsborraColorFixANEX = 1977;
constexpr int kTextNoEsborraDocumentANEX = 1932, kTextNoEsborraImatgeANEX = 1933, kTextNoEsborraColorFixANEX = 1978;
constexpr int kTextAvisANEX = 170;
constexpr int kTextExportaImatgeANEX = 1946, kTextExportaDocumentANEX = 1947, kTextFiltreExportaANEX = 1948;
constexpr int kTextNoExportatANEX = 45028, kTextSubstitueixExportatANEX = 45029;

QString TexteANEXF(int parNumero)
{
    return M61GLOB->Texte(parNumero);
}

// The file's last write date through the data server; invalid when it is not there.
QDateTime DataFitxerANEX(const QString& parFitxer)
{
    TSearchRec registre;
    QDateTime data;
    if (BuscaPrimerFitxer(parFitxer, faAnyFile & ~faDirectory, registre, true) == 0)
        data = registre.Time;
    // Closed whether or not a file was found, so that no search stays open.
    TancaBuscaFitxers(registre, true);
    return data;
}

bool EsImatgeANEX(const QString& parExtensio)
{
    // The comparison is case sensitive: ".jpg" would not count. CarregaLlista puts the image's
    // extension in capitals for this reason.
    return parExtensio == QLatin1String(".BMP") || parExtensio == QLatin1String(".JPG");
}

}  // namespace

TM61ANEXF::TM61ANEXF(QWidget* parPare)
    : TM61MantGF(parPare)
{
    setObjectName(QStringLiteral("M61ANEXF"));
    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    // Starting sizes only; resizeEvent passes the frame and the grid on to be laid out again.
    Requadre->setGeometry(8, 5, kAmpladaANEXF - 16, 420);
    Titol = new QLabel(QStringLiteral("Imagen y Documentos Anexos"), Requadre);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setAlignment(Qt::AlignCenter);
    QFont lletraTitol(QStringLiteral("Arial"));
    lletraTitol.setPixelSize(19);
    Titol->setFont(lletraTitol);
    LListaArxius = new TM61SGrid(Requadre);
    LListaArxius->setObjectName(QStringLiteral("LListaArxius"));
    LListaArxius->setGeometry(8, 44, kAmpladaANEXF - 32, 360);
    M61BotoDEL = new TM61BotoDEL(this);
    BotoINI = new TM61BotoINI(this);
    BotoFIN = new TM61BotoFIN(this);
    BotoF1 = new TM61BotoF1(this);
    BotoF2 = new TM61BotoF2(this);
    BotoF3 = new TM61BotoF3(this);
    BotoF4 = new TM61BotoF4(this);
    BotoINS = new TM61BotoINS(this);
    BotoUsarImagenEnFicha = BotoDosLiniesANEX(this, "BotoUsarImagenEnFicha", "Usar Imagen#en Ficha");
    BotoColorFixeTPV = BotoDosLiniesANEX(this, "BotoColorFixeTPV", "Color Fijo#en Ficha");
    BotoImagenALista = BotoDosLiniesANEX(this, "BotoImagenALista", "Poner Imagen#en Lista");
    M61BotoAceptar = new TM61BotoAceptar(this);
    M61BotoSalir = new TM61BotoSalir(this);
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClick(); });
    connect(M61BotoDEL, &QAbstractButton::clicked, this, [this] { M61BotoDELClick(); });
    connect(M61BotoAceptar, &QAbstractButton::clicked, this, [this] { M61BotoAceptarClick(); });
    connect(M61BotoSalir, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(BotoINI, &QAbstractButton::clicked, LListaArxius, [this] { LListaArxius->setFocus(); });
    connect(BotoF3, &QAbstractButton::clicked, this, [this] { BotoF3Click(); });
    // A click opens the exported file afterwards only with exactly Shift, Ctrl and Alt held down;
    // from the keyboard, Shift with F4 is enough.
    connect(BotoF4, &QAbstractButton::clicked, this, [this] {
        BotoF4Click(QApplication::keyboardModifiers() == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    });
    connect(BotoUsarImagenEnFicha, &QAbstractButton::clicked, this, [this] { BotoUsarImagenEnFichaClick(); });
    connect(BotoImagenALista, &QAbstractButton::clicked, this, [this] { BotoImagenAListaClick(); });
    connect(BotoColorFixeTPV, &QAbstractButton::clicked, this, [this] { BotoColorFixeTPVClick(); });
    // Last, because it sets up the grid and the buttons created above.
    FormCreateANEX();
}

void TM61ANEXF::FormCreateANEX()
{
    FormCreate();
    if (M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    LListaArxius->PosaColumnes(2, 3);
    LListaArxius->Escritura = false;
    LListaArxius->verticalHeader()->setDefaultSectionSize(19);
    LListaArxius->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LListaArxius->setColumnWidth(kColNomANEX, 692);
    // The date column fits a whole dd/mm/yyyy date in the grid's font.
    const int ampladaData = qMax(68, LListaArxius->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 10);
    LListaArxius->setColumnWidth(kColDataANEX, ampladaData);
    // What the name column must leave free. A date column of 80 and a scroll bar of 16 make 100,
    // so resizeEvent gives the name 704 in a grid 804 wide.
    fAmpladaMarge = ampladaData + LListaArxius->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    LListaArxius->PosaCells(kColNomANEX, 0, QStringLiteral("Nombre"));
    LListaArxius->PosaCells(kColDataANEX, 0, QStringLiteral("Fecha"));
    // FilaActual follows the grid's row from here; the handlers work with it and not with the
    // grid's own row.
    LListaArxius->OnEntraLinea = [this](TM61SGrid*, int, int parFila) {
        FilaActual = parFila;
        ActualitzaBotons(false);
    };
    // The current row stays marked when the grid loses the focus, in the grid's own highlight
    // colour instead of the application's. The other rows turn pink when the window is locked.
    LListaArxius->OnObteColor = [this](int, int parFila) {
        if (parFila == LListaArxius->Row())
            return LListaArxius->hasFocus() ? QApplication::palette().color(QPalette::Highlight)
                                            : LListaArxius->palette().color(QPalette::Highlight);
        return Bloquejat ? QColor(0xFF, 0xD0, 0xD0) : ColorFonsDesactivatM61();
    };
    connect(LListaArxius, &QTableWidget::cellDoubleClicked, this, [this] { M61BotoAceptarClick(); });
    LListaArxius->setContextMenuPolicy(Qt::CustomContextMenu);
    // Built anew on each request, so that its options reflect the row and the lock of that moment.
    connect(LListaArxius, &QWidget::customContextMenuRequested, this, [this](const QPoint& parPunt) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("PopupMenuLlistaArxius"));
        const int fila = FilaActual;
        // The image row can't be renamed: its file is named after the record's key and has no name
        // of its own.
        const bool filaImatge = TeFilaImatge() && fila == 1;
        QAction* renombrar = menu.addAction(QStringLiteral("Renombrar"), this, [this] { RenombrarClick(); });
        renombrar->setEnabled(!Bloquejat && fila >= 1 && !filaImatge && !LListaArxius->Cells(kColNomANEX, fila).isEmpty());
        QAction* localitzacio = menu.addAction(QStringLiteral("Cambiar Localización"), this, [this] { CambiarLocalizacionClick(); });
        // Follows the delete button, which already means an unlocked window and a row with a file.
        // One table, VQICP, never offers it.
        localitzacio->setEnabled(M61BotoDEL->isEnabled() && DonaTaulaANEX().compare(QLatin1String("VQICP"), Qt::CaseInsensitive) != 0);
        QAction* suprimir = menu.addAction(QStringLiteral("Suprimir"), this, [this] { M61BotoDELClick(); });
        suprimir->setEnabled(M61BotoDEL->isEnabled());
        menu.exec(LListaArxius->viewport()->mapToGlobal(parPunt));
    });
    LListaArxius->OnTitolClick = [this](int parColumna) {
        // A second click on the same title turns the order round; a new column starts ascending.
        const bool descendent = parColumna == ColumnaOrdre ? !OrdreDescendent : false;
        OrdenaLlistaAnnexos(parColumna, descendent);
    };
    LListaArxius->OnInformaSiColumnaOrdenada = [this](int parColumna) {
        if (parColumna != ColumnaOrdre)
            return TW17TipusOrdreSGrid::tosg_Cap;
        return OrdreDescendent ? TW17TipusOrdreSGrid::tosg_Descendent : TW17TipusOrdreSGrid::tosg_Ascendent;
    };
    PosaHintIdioma(M61BotoAceptar, 105);
    PosaHintIdioma(BotoINS, 1967);
    PosaHintIdioma(BotoF4, 1966);
    // The width is fixed, so only the height can be changed by the user.
    setFixedWidth(kAmpladaANEXF);
    setMinimumHeight(TemesActiusPrograma() ? 491 : 489);
    resize(kAmpladaANEXF, 491);
    PosicionaFinestra(this);
}

// The first five characters of the table's name, which begin its attachments' file names:
// "TXCLI01.DBF" gives "TXCLI". Empty without a table.
QString TM61ANEXF::DonaTaulaANEX() const
{
    return Taula ? Taula->TableName().left(5) : QString();
}

// The field's name is derived from that of the code field and returned only if the table really
// has it. Empty means that the record can't hold an image, and the methods that write the field
// then do nothing.
QString TM61ANEXF::NomCampImatgeANEX() const
{
    const QStringList camps = Taula ? Taula->FieldNames() : QStringList();
    if (IndexCampCodi < 0 || IndexCampCodi >= camps.size())
        return QString();
    const QString camp = NomCampImatge(camps.at(IndexCampCodi));
    return Taula->DonaCampMotor(camp) ? camp : QString();
}

// Read from the record the table stands on, so it is only right while the table doesn't move.
QString TM61ANEXF::DonaClauANEX() const
{
    const QStringList camps = Taula ? Taula->FieldNames() : QStringList();
    if (IndexCampCodi < 0 || IndexCampCodi >= camps.size())
        return QString();
    return ClauAnnexRegistre(Taula->FieldByName(camps.at(IndexCampCodi)).AsString());
}

// The common start of a row's file name: folder, table, company mark and record key. The mark
// comes from the row's location cell, so that cell must be filled before a path is asked for.
QString TM61ANEXF::BaseFila(int parFila) const
{
    return DonaCarpetaAnnexos() + DonaTaulaANEX() + MarcaEmpresaSegonsLocalitzacio(LListaArxius->Cells(kColLocalitzacioANEX, parFila))
           + DonaClauANEX();
}

QString TM61ANEXF::FitxerFila(int parFila) const
{
    // For a base B, the image is B.JPG or B.BMP, and a document is B$$name.PDF. The stored name
    // already includes its extension, so none is added to it.
    const QString base = BaseFila(parFila);
    if (TeFilaImatge() && parFila == 1)
        return base + LListaArxius->Cells(kColExtensioANEX, parFila);
    // The stored name, kept whole: a name longer than the column shows is still found.
    return base + QStringLiteral("$$") + LListaArxius->Cells(kColGuardatANEX, parFila);
}

// Rebuilds the grid from the record and the files on disk. It forgets the current row at the
// start, so the callers that need one select it afterwards.
void TM61ANEXF::CarregaLlista()
{
    FilaActual = -1;
    // Heading and one line: the grid never goes below that. The line is emptied by hand because
    // shrinking leaves its old contents there.
    LListaArxius->PosaRowCount(2);
    for (int c = 0; c <= kColGuardatANEX; ++c)
        LListaArxius->PosaCells(c, 1, QString());
    const QString taula = DonaTaulaANEX();
    const QString clau = DonaClauANEX();
    if (TeFilaImatge()) {
        // The row starts as "no image" and is only overwritten when a picture turns up.
        LListaArxius->PosaCells(kColNomANEX, 1, TexteANEXF(kTextSenseImatgeANEX));
        LListaArxius->PosaCells(kColLocalitzacioANEX, 1, QStringLiteral("0"));
        const QString camp = NomCampImatgeANEX();
        // The record decides first: with its image field blank, no file is looked for, even if one
        // is still on disk.
        const QString imatge = camp.isEmpty() || Taula->FieldByName(camp).AsString().trimmed().isEmpty()
                                   ? QString()
                                   : BuscaImatgeRegistre(taula, clau);
        if (!imatge.isEmpty()) {
            // Read into locals, so that the window's colours change only when the picture really
            // holds a fixed colour.
            quint32 fons = 0, text = 0;
            const QString extensio = imatge.right(4).toUpper();
            if (Mode == 2 && extensio == QLatin1String(".BMP") && LlegeixColorFix(imatge, fons, text)) {
                ColorFons = fons;
                ColorText = text;
                // The date cell stays empty here, and that is what keeps opening and exporting
                // disabled for a fixed colour.
                LListaArxius->PosaCells(kColNomANEX, 1, TexteANEXF(kTextColorFixANEX));
            } else {
                LListaArxius->PosaCells(kColNomANEX, 1, TexteANEXF(kTextAmbImatgeANEX));
                LListaArxius->PosaCells(kColDataANEX, 1, DataFitxerANEX(imatge).toString(QStringLiteral("dd/MM/yyyy")));
            }
            LListaArxius->PosaCells(kColExtensioANEX, 1, extensio);
            // The location is read from the path itself: "1" if it has this company's mark, "0" if
            // the picture belongs to every company.
            LListaArxius->PosaCells(kColLocalitzacioANEX, 1, imatge.contains(DonaMarcaEmpresa()) ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    int fila = TeFilaImatge() ? 2 : 1;
    for (const TM61Annex& annex : LlistaAnnexosRegistre(taula, clau)) {
        // The first document uses the blank line when there is no image row, and the grid grows
        // from then on.
        if (fila >= LListaArxius->RowCount())
            LListaArxius->PosaRowCount(fila + 1);
        // Cut for display only; the whole stored name goes into its own column and is the one used
        // for paths.
        LListaArxius->PosaCells(kColNomANEX, fila, annex.Nom.left(kLongitudNomANEX));
        LListaArxius->PosaCells(kColDataANEX, fila, annex.Data.date().toString(QStringLiteral("dd/MM/yyyy")));
        LListaArxius->PosaCells(kColExtensioANEX, fila, annex.Extensio);
        LListaArxius->PosaCells(kColLocalitzacioANEX, fila, annex.Localitzacio);
        LListaArxius->PosaCells(kColGuardatANEX, fila, annex.NomGuardat);
        ++fila;
        // Lets the window repaint during a long list. User input is held back so that no handler
        // runs on a half filled grid.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The files come in their own order, so the one the user chose is applied again after each
    // load.
    OrdenaLlistaAnnexos(ColumnaOrdre, OrdreDescendent);
    ActualitzaBotons(FocusBotons);
}

// Looks by the shown name among the documents, passing over the image row. Not found gives the row
// count, one past the last row, which SeleccionaFila refuses and BotoINSClick tests for.
int TM61ANEXF::BuscaFila(const QString& parNom) const
{
    for (int fila = TeFilaImatge() ? 2 : 1; fila < LListaArxius->RowCount(); ++fila)
        if (LListaArxius->Cells(kColNomANEX, fila) == parNom)
            return fila;
    return LListaArxius->RowCount();
}

// The one place that decides what can be done with the current row. The handlers check these same
// button states, so a rule changed here also holds for the keyboard and the menu.
void TM61ANEXF::ActualitzaBotons(bool parFocusBotons)
{
    FocusBotons = parFocusBotons;
    const int fila = FilaActual;
    const bool filaImatge = TeFilaImatge() && fila == 1;
    const QString extensio = fila >= 1 ? LListaArxius->Cells(kColExtensioANEX, fila) : QString();
    // A date stands for a real file to open or export; a missing image and a fixed colour have
    // none.
    const bool teData = fila >= 1 && !LListaArxius->Cells(kColDataANEX, fila).isEmpty();
    // True only for a picture, not for a fixed colour, which is also a .BMP and is told apart by
    // its caption.
    const bool imatgeALlista = TeFilaImatge() && !Bloquejat && filaImatge && EsImatgeANEX(extensio)
                               && LListaArxius->Cells(kColNomANEX, 1) == TexteANEXF(kTextAmbImatgeANEX);
    BotoImagenALista->setEnabled(imatgeALlista);
    BotoImagenALista->setVisible(imatgeALlista);
    BotoUsarImagenEnFicha->setEnabled(TeFilaImatge() && !Bloquejat && fila != -1 && fila != 1 && EsImatgeANEX(extensio));
    // These two buttons take turns: when the image can go to the list, the one for using a
    // document as the image is hidden, and the reverse.
    BotoUsarImagenEnFicha->setVisible(TeFilaImatge() && !imatgeALlista);
    BotoColorFixeTPV->setVisible(Mode == 2);
    BotoColorFixeTPV->setEnabled(Mode == 2 && !Bloquejat);
    BotoF3->setEnabled(TeFilaImatge() && !Bloquejat && !parFocusBotons && fila == 1);
    BotoF4->setEnabled(!Bloquejat && teData);
    BotoINS->setEnabled(!Bloquejat && !parFocusBotons);
    // An extension means that there is something to delete, so the blank line is left out while a
    // fixed colour, with its .BMP, is let in.
    M61BotoDEL->setEnabled(!Bloquejat && fila >= 1 && !extensio.isEmpty());
    M61BotoAceptar->setEnabled(teData);
    BotoINI->setEnabled(parFocusBotons);
    BotoF2->setEnabled(false);
    // The same buttons in the same order are listed in resizeEvent; change both together.
    ColocaBotons({M61BotoSalir, M61BotoAceptar, BotoFIN, BotoINI, M61BotoDEL, BotoINS, nullptr, BotoF4, BotoF3, BotoF2, BotoF1,
                  nullptr, BotoColorFixeTPV, BotoUsarImagenEnFicha, BotoImagenALista});
}

int TM61ANEXF::AvisaANEX(int parText, int parTipus, int parBotons, const QString& parTitol)
{
    return MostraMissatgeM61(TexteANEXF(parText), parTipus, parBotons, 0, parTitol);
}

// Clearing the field is enough for the record to lose its image, since CarregaLlista looks at it
// before looking for the file. Files are not touched here.
void TM61ANEXF::BuidaCampImatge()
{
    const QString camp = NomCampImatgeANEX();
    if (camp.isEmpty())
        return;
    try {
        Taula->Edit();
        Taula->FieldByName(camp).Clear();
        Taula->Post();
    } catch (const std::exception&) {
        // The record stays as it was; the picture files are already settled.
        if (Taula->State() != TDataSetState::dsBrowse)
            Taula->Cancel();
    }
}

// Writes the record's own code in the image field. A value there is what makes CarregaLlista look
// for the picture, and BotoImagenAListaClick later takes the file's key from it.
void TM61ANEXF::PosaCodiCampImatge()
{
    const QString camp = NomCampImatgeANEX();
    if (camp.isEmpty())
        return;
    try {
        const QString codi = Taula->FieldByName(Taula->FieldNames().at(IndexCampCodi)).AsString().trimmed();
        Taula->Edit();
        Taula->FieldByName(camp).SetAsString(codi);
        Taula->Post();
    } catch (const std::exception&) {
        // The picture files are settled; the record keeps its old image field.
        if (Taula->State() != TDataSetState::dsBrowse)
            Taula->Cancel();
    }
}

// Ignores the heading and rows past the end, so callers can pass a failed search straight in. It
// doesn't refresh the buttons; they do that afterwards.
void TM61ANEXF::SeleccionaFila(int parFila)
{
    if (parFila < 1 || parFila >= LListaArxius->RowCount())
        return;
    LListaArxius->VesACella(0, parFila);
    FilaActual = parFila;
}

// Sorts the document rows by a text key built for each one and writes them back in place. The
// image row, when there is one, is always row 1 and takes no part.
void TM61ANEXF::OrdenaLlistaAnnexos(int parColumna, bool parDescendent)
{
    ColumnaOrdre = parColumna;
    OrdreDescendent = parDescendent;
    const int primera = TeFilaImatge() ? 2 : 1;
    // Row numbers change with the sort, so the current document is remembered by its stored name
    // and selected again at the end.
    const QString actual = FilaActual >= primera ? LListaArxius->Cells(kColGuardatANEX, FilaActual) : QString();
    struct FilaOrdenadaANEX {
        QString Clau;
        QStringList Cells;
    };
    QList<FilaOrdenadaANEX> files;
    for (int fila = primera; fila < LListaArxius->RowCount(); ++fila) {
        FilaOrdenadaANEX entrada;
        for (int c = 0; c <= kColGuardatANEX; ++c)
            entrada.Cells.append(LListaArxius->Cells(c, fila));
        // The blank line of a list without documents is not an entry.
        if (entrada.Cells.join(QString()).isEmpty())
            continue;
        const QString cella = entrada.Cells.value(parColumna);
        if (parColumna == kColDataANEX) {
            const QDate data = QDate::fromString(cella, QStringLiteral("dd/MM/yyyy"));
            // Turned year first so that text order is date order: 05/02/2026 becomes 20260205 and
            // follows 20/01/2026, 20260120. A missing date becomes eight blanks and sorts before
            // the rest.
            entrada.Clau = data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString(8, QLatin1Char(' '));
        } else {
            // Accents are dropped so that they don't affect the order. The padding keeps the text
            // added next from mixing with the end of a shorter name.
            entrada.Clau = m61::TreuAccents(cella).leftJustified(kLongitudNomANEX, QLatin1Char(' '));
        }
        // The whole row breaks ties, so equal names or dates come out in the same order after each
        // reload.
        entrada.Clau += entrada.Cells.join(QString());
        files.append(entrada);
    }
    std::stable_sort(files.begin(), files.end(), [parDescendent](const FilaOrdenadaANEX& a, const FilaOrdenadaANEX& b) {
        // Swapping the operands, rather than negating the result, keeps the comparison strict, as
        // the sort requires when two keys are equal.
        return parDescendent ? b.Clau < a.Clau : a.Clau < b.Clau;
    });
    for (int i = 0; i < files.size(); ++i)
        for (int c = 0; c <= kColGuardatANEX; ++c)
            LListaArxius->PosaCells(c, primera + i, files[i].Cells[c]);
    for (int i = 0; i < files.size(); ++i)
        if (!actual.isEmpty() && files[i].Cells[kColGuardatANEX] == actual)
            SeleccionaFila(primera + i);
    LListaArxius->viewport()->update();
}

void TM61ANEXF::BotoF3Click()
{
    // The key handler calls this directly, where a disabled button would not stop it; the same
    // goes for the other handlers that begin this way.
    if (!BotoF3->isEnabled())
        return;
    const QString imatge = DemanaImatgeRegistre(DonaTaulaANEX(), DonaClauANEX());
    if (!imatge.isEmpty()) {
        // Before the reload, which would not look for the new picture while the field is blank.
        PosaCodiCampImatge();
        CarregaLlista();
        SeleccionaFila(1);
    }
    LListaArxius->setFocus();
    ActualitzaBotons(false);
}

void TM61ANEXF::BotoF4Click(bool parObreDespres)
{
    // Copied before the dialog opens, so that the row exported is the one that was chosen.
    const int fila = FilaActual;
    if (!BotoF4->isEnabled() || fila < 1)
        return;
    const bool filaImatge = TeFilaImatge() && fila == 1;
    const QString extensio = LListaArxius->Cells(kColExtensioANEX, fila);
    const QString codi = Taula->FieldByName(Taula->FieldNames().at(IndexCampCodi)).AsString().trimmed();
    // The image has no name of its own and is offered under the record's code.
    QString proposat = (filaImatge ? codi : LListaArxius->Cells(kColNomANEX, fila)) + extensio;
    // A code or name holding a folder separator is still proposed as one file of the folder.
    for (const QChar separador : {QLatin1Char('/'), QLatin1Char('\\')})
        proposat.replace(separador, QLatin1Char(' '));
    // The dialog comes back, with the last name typed, after a refused replacement or a failed
    // copy; cancelling or a good copy ends the loop.
    for (;;) {
        QFileDialog dialeg(this, TexteANEXF(filaImatge ? kTextExportaImatgeANEX : kTextExportaDocumentANEX), UltimaCarpetaAnnexos());
        dialeg.setObjectName(QStringLiteral("ExportDialog"));
        dialeg.setAcceptMode(QFileDialog::AcceptSave);
        // Replacing a file is asked about below with the program's own message, so the dialog must
        // not ask as well.
        dialeg.setOption(QFileDialog::DontConfirmOverwrite);
        dialeg.setOption(QFileDialog::DontUseNativeDialog);
        dialeg.setNameFilter(TexteANEXF(kTextFiltreExportaANEX).section(QLatin1Char('|'), 0, 0) + QStringLiteral(" (*)"));
        dialeg.selectFile(proposat);
        if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
            break;
        QString desti = dialeg.selectedFiles().constFirst();
        // Only a name without a dot gets the extension: "factura" becomes "factura.PDF", while
        // "factura.v2" stays as typed.
        if (!QFileInfo(desti).fileName().contains(QLatin1Char('.')))
            desti += extensio;
        proposat = QFileInfo(desti).fileName();
        // The copy replaces a confirmed existing file only once the new one is whole.
        if (QFileInfo::exists(desti)
            && AvisaANEX(kTextSubstitueixExportatANEX, m61Confirmacio, m61b::Ok | m61b::Cancel, windowTitle()) != m61r::Ok)
            continue;
        // Remembered before copying, so that a retry opens in the same folder.
        PosaUltimaCarpetaAnnexos(QFileInfo(desti).absolutePath());
        if (!CopiaFitxer(FitxerFila(fila), true, desti, false)) {
            AvisaANEX(kTextNoExportatANEX, m61Avis, m61b::Ok, TexteANEXF(kTextAvisANEX));
            continue;
        }
        if (parObreDespres)
            ObreAmbProgramaAssociat(QFileInfo(desti).absolutePath(), QFileInfo(desti).fileName(), true);
        break;
    }
    LListaArxius->setFocus();
}

void TM61ANEXF::BotoUsarImagenEnFichaClick()
{
    const int fila = FilaActual;
    if (!BotoUsarImagenEnFicha->isEnabled() || !BotoUsarImagenEnFicha->isVisible() || fila < 2)
        return;
    const QString base = BaseFila(fila);
    const QString extensio = LListaArxius->Cells(kColExtensioANEX, fila);
    const QString origen = FitxerFila(fila);
    // The document goes into place first (copied when every company's: it stays in the list),
    // then the other picture of the record gives way.
    const bool mou = LListaArxius->Cells(kColLocalitzacioANEX, fila) == QLatin1String("1");
    // Everything that deletes or changes the record hangs on this copy; if it fails, the document
    // and the former image stay as they were.
    if (CopiaFitxer(origen, true, base + extensio, true)) {
        if (mou)
            EsborraFitxer(origen, true);
        EsborraAltraImatge(base, extensio);
        PosaCodiCampImatge();
    }
    // Reloaded on failure too, so that the grid shows what is really there.
    CarregaLlista();
    SeleccionaFila(1);
    LListaArxius->setFocus();
    ActualitzaBotons(false);
}

// The reverse step: the record's image, B.JPG, becomes a document, B$$name.JPG, under a name that
// the user gives.
void TM61ANEXF::BotoImagenAListaClick()
{
    const QString camp = NomCampImatgeANEX();
    if (!BotoImagenALista->isEnabled() || camp.isEmpty())
        return;
    // The key comes from the image field and not from the code field, because it is the image's
    // file that is wanted.
    const QString clau = ClauAnnexRegistre(Taula->FieldByName(camp).AsString());
    const QString localitzacio = LListaArxius->Cells(kColLocalitzacioANEX, 1);
    const QString extensio = LListaArxius->Cells(kColExtensioANEX, 1);
    const QString marca = MarcaEmpresaSegonsLocalitzacio(localitzacio);
    const QString origen = DonaCarpetaAnnexos() + DonaTaulaANEX() + marca + clau + extensio;
    const QString nom = DemanaImatgeALlista(DonaTaulaANEX(), clau, extensio, localitzacio);
    if (nom.isEmpty())
        return;
    // The same company mark is kept, so the document has the location the image had. The typed
    // name is encoded first, as it becomes part of a file name.
    const QString desti = DonaCarpetaAnnexos() + DonaTaulaANEX() + marca + clau + QStringLiteral("$$") + m61::CodificaNomFitxer(nom);
    // Put in place first; a picture of the other kind under the same name then goes, and this
    // company's image leaves the record (every company's stays for the others).
    if (CopiaFitxer(origen, true, desti + extensio, true)) {
        EsborraAltraImatge(desti, extensio);
        // No mark means a picture of every company, which is copied but not removed.
        if (!marca.isEmpty())
            EsborraFitxer(origen, true);
        BuidaCampImatge();
    }
    CarregaLlista();
    SeleccionaFila(1);
    LListaArxius->setFocus();
    ActualitzaBotons(false);
}

void TM61ANEXF::BotoColorFixeTPVClick()
{
    if (!BotoColorFixeTPV->isEnabled() || !BotoColorFixeTPV->isVisible())
        return;
    // Always the base of row 1, even with a document selected, since the colour takes the place of
    // the record's image.
    QString nom = BaseFila(1);
    if (!DemanaColorFix(nom, ColorFons, ColorText))
        return;
    M61BotoAceptar->setFocus();
    LListaArxius->PosaCells(kColNomANEX, 1, TexteANEXF(kTextColorFixANEX));
    LListaArxius->PosaCells(kColDataANEX, 1, QString());
    LListaArxius->PosaCells(kColExtensioANEX, 1, QStringLiteral(".BMP"));
    // The name is read again after the dialog, and its mark tells the location.
    LListaArxius->PosaCells(kColLocalitzacioANEX, 1, nom.contains(DonaMarcaEmpresa()) ? QStringLiteral("1") : QStringLiteral("0"));
    PosaCodiCampImatge();
    CarregaLlista();
    SeleccionaFila(1);
    LListaArxius->setFocus();
    ActualitzaBotons(false);
}

void TM61ANEXF::RenombrarClick()
{
    const int fila = FilaActual;
    if (Bloquejat || fila < 1 || (TeFilaImatge() && fila == 1))
        return;
    const QString guardat = LListaArxius->Cells(kColGuardatANEX, fila);
    const QString extensio = LListaArxius->Cells(kColExtensioANEX, fila);
    const QString nom = DemanaNouNomAnnex(DonaTaulaANEX(), DonaClauANEX(), LListaArxius->Cells(kColNomANEX, fila),
                                          LListaArxius->Cells(kColLocalitzacioANEX, fila), extensio,
                                          guardat.left(guardat.size() - extensio.size()));
    if (nom.isEmpty())
        return;
    CarregaLlista();
    // The new name may have moved the row in the sort order, so it is looked up by name.
    SeleccionaFila(BuscaFila(nom));
    ActualitzaBotons(false);
}

void TM61ANEXF::CambiarLocalizacionClick()
{
    const int fila = FilaActual;
    if (!M61BotoDEL->isEnabled() || fila < 1)
        return;
    const bool filaImatge = TeFilaImatge() && fila == 1;
    const QString guardat = LListaArxius->Cells(kColGuardatANEX, fila);
    const QString extensio = LListaArxius->Cells(kColExtensioANEX, fila);
    const QString nou = DemanaLocalitzacioAnnex(DonaTaulaANEX(), DonaClauANEX(),
                                                filaImatge ? QString() : guardat.left(guardat.size() - extensio.size()),
                                                filaImatge && LListaArxius->Cells(kColNomANEX, 1) == TexteANEXF(kTextColorFixANEX),
                                                LListaArxius->Cells(kColLocalitzacioANEX, fila), extensio);
    if (nou.isEmpty())
        return;
    CarregaLlista();
    SeleccionaFila(fila);
    ActualitzaBotons(false);
}

void TM61ANEXF::BotoINSClick()
{
    if (!BotoINS->isEnabled())
        return;
    const QString nom = DemanaNouAnnex(DonaTaulaANEX(), DonaClauANEX(), Mode == 1);
    if (!nom.isEmpty()) {
        CarregaLlista();
        const int fila = BuscaFila(nom);
        // A row count back from the search means that the name isn't in the list, and then no row
        // is selected.
        if (fila < LListaArxius->RowCount()) {
            LListaArxius->VesACella(0, fila);
            FilaActual = fila;
        }
    }
    LListaArxius->setFocus();
    ActualitzaBotons(false);
}

void TM61ANEXF::M61BotoDELClick()
{
    const int fila = FilaActual;
    if (!M61BotoDEL->isEnabled() || fila < 1)
        return;
    const bool filaImatge = TeFilaImatge() && fila == 1;
    // In mode 2 the image row is always spoken of as a fixed colour, in the question and in the
    // error alike.
    const bool colorFix = Mode == 2 && filaImatge;
    const int pregunta = colorFix ? kTextEsborraColorFixANEX : filaImatge ? kTextEsborraImatgeANEX : kTextEsborraDocumentANEX;
    const int error = colorFix ? kTextNoEsborraColorFixANEX : filaImatge ? kTextNoEsborraImatgeANEX : kTextNoEsborraDocumentANEX;
    if (AvisaANEX(pregunta, m61Confirmacio, m61b::Ok | m61b::Cancel, windowTitle()) != m61r::Ok)
        return;
    if (!filaImatge) {
        // On failure it leaves before the reload, with the row still in the grid.
        if (!EsborraFitxer(FitxerFila(fila), true)) {
            AvisaANEX(error, m61Avis, m61b::Ok, TexteANEXF(kTextAvisANEX));
            return;
        }
        CarregaLlista();
    } else {
        const QString base = BaseFila(1);
        // Every company's pictures stay for the other companies; only the record lets go.
        if (base.contains(DonaMarcaEmpresa()) && !EsborraImatgesBase(base)) {
            AvisaANEX(error, m61Avis, m61b::Ok, TexteANEXF(kTextAvisANEX));
            return;
        }
        // Back to white background and black text, so that the next colour dialog doesn't start
        // from the deleted colour.
        ColorFons = 0xFFFFFF;
        ColorText = 0;
        BuidaCampImatge();
        // The row is returned by hand to what CarregaLlista shows without an image, which saves a
        // reload and keeps the current row.
        LListaArxius->PosaCells(kColNomANEX, 1, TexteANEXF(kTextSenseImatgeANEX));
        for (int c : {kColDataANEX, kColExtensioANEX})
            LListaArxius->PosaCells(c, 1, QString());
        LListaArxius->PosaCells(kColLocalitzacioANEX, 1, QStringLiteral("0"));
    }
    ActualitzaBotons(FocusBotons);
}

void TM61ANEXF::M61BotoAceptarClick()
{
    const int fila = FilaActual;
    if (!M61BotoAceptar->isEnabled() || fila < 1)
        return;
    const QString fitxer = FitxerFila(fila);
    // Splits the path after its last backslash: "C\B$$n.PDF" gives "C\" and "B$$n.PDF". Without a
    // backslash the cut is 0, and the whole text is the name.
    const int tall = int(fitxer.lastIndexOf(QLatin1Char('\\'))) + 1;
    ObreAmbProgramaAssociat(fitxer.left(tall), fitxer.mid(tall), true);
    LListaArxius->setFocus();
}

void TM61ANEXF::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With nothing to open, Enter only takes the focus back to the list.
        if (M61BotoAceptar->isEnabled())
            M61BotoAceptarClick();
        else
            LListaArxius->setFocus();
        return;
    case Qt::Key_Delete:
        M61BotoDELClick();
        return;
    case Qt::Key_Insert:
        BotoINSClick();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_F3:
        BotoF3Click();
        return;
    case Qt::Key_F4:
        BotoF4Click(event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    // F, L and C are shortcuts of the three picture buttons, and each handler checks whether its
    // own can be used.
    case Qt::Key_F:
        BotoUsarImagenEnFichaClick();
        return;
    case Qt::Key_L:
        if (BotoImagenALista->isVisible())
            BotoImagenAListaClick();
        return;
    case Qt::Key_C:
        BotoColorFixeTPVClick();
        return;
    default:
        TM61MantGF::keyPressEvent(event);
    }
}

void TM61ANEXF::resizeEvent(QResizeEvent* event)
{
    TM61MantGF::resizeEvent(event);
    AjustaMidesManteniment(kAmpladaANEXF, 180, 17, nullptr, nullptr,
                           {M61BotoSalir, M61BotoAceptar, BotoFIN, BotoINI, M61BotoDEL, BotoINS, nullptr, BotoF4, BotoF3, BotoF2,
                            BotoF1, nullptr, BotoColorFixeTPV, BotoUsarImagenEnFicha, BotoImagenALista},
                           LListaArxius, Requadre, this);
    // The name takes what the date and the scroll bar leave, but never less than 40.
    LListaArxius->setColumnWidth(kColNomANEX, qMax(40, LListaArxius->width() - fAmpladaMarge));
    Titol->setGeometry(LListaArxius->x(), 8, LListaArxius->width(), 29);
}

void TM61ANEXF::showEvent(QShowEvent* event)
{
    TM61MantGF::showEvent(event);
    // Loaded here and not in the constructor, because the table, the mode and the code field are
    // assigned in between.
    CarregaLlista();
    // The grid starts on its first row, as the old grid did.
    SeleccionaFila(qMax(1, LListaArxius->Row()));
    // Taken from the grid itself in case the selection above was refused.
    FilaActual = LListaArxius->Row();
    ActualitzaBotons(false);
    LListaArxius->setFocus();
}

// Runs the window modally and returns when it is closed. The table remains the caller's: it must
// stay open on the record meanwhile, and its image field may come back changed.
void MostraAnnexosRegistre(TM61Taula* parTaula, QObject* parBotons, int parMode, int parIndexCampCodi)
{
    Q_UNUSED(parBotons);  // the maintenance bar's refresh comes with the bar
    TM61ANEXF finestra(QApplication::activeWindow());
    // These three must be set before exec, since the first show already reads them.
    finestra.Taula = parTaula;
    finestra.Mode = parMode;
    finestra.IndexCampCodi = parIndexCampCodi;
    CreaCarpetes(DonaCarpetaAnnexos(), true);
    const int index = DonaIndexFitxer(parTaula->Name);
    // A table that isn't in the program's list keeps the default colours and title, and its
    // attachments are shown all the same.
    if (index >= 0 && index < kNombreFitxers) {
        const M61DefFitx& slot = M61GLOB->Fitxers[size_t(index)];
        finestra.LListaArxius->PosaColorVora(slot.ColorVora);
        finestra.LListaArxius->PosaColorVoraInterior(slot.ColorVoraInterior);
        QPalette paleta = finestra.Titol->palette();
        paleta.setColor(QPalette::WindowText, ColorDeBGR(slot.ColorVora));
        finestra.Titol->setPalette(paleta);
        finestra.setWindowTitle(m61::UneixAmbApostrof(M61GLOB->CodiIdioma == 2, TexteANEXF(kTextCaptionANEX),
                                                      TexteANEXF(slot.TextTaula)));
    }
    if (parMode == 1)
        finestra.Titol->setText(TexteANEXF(kTextNomesDocumentsANEX));
    finestra.exec();
}
