/*
 * Lists the files attached to one record in a grid and lets the user add, describe, mark, copy,
 * open and delete them. The list window hands the work on rows to a logic object that shares the
 * grid's data, and keeps for itself the dialogs, the files on disk, the messages and the state of
 * the buttons. The two smaller windows save nothing: the list window fills a set of options, the
 * dialog writes the accepted values into them, and the list window reads them after an OK answer.
 * InstallaAnnexos offers these windows and the picture searches to other code through function
 * variables, so it has to run before those are called.
 */
#include "M72.Finestres.Annexes.h"

#include "ChoiceFields.h"
#include "ControlTag.h"
#include "ImageItem.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.FitxerTemporal.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.MantenimentR_B.h"
#include "M72.GLOB.h"
#include "MaintenanceLogic.h"
#include "MessageBox.h"
#include "RecordPicture.h"
#include "ReportPicture.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int cMsgCarregaImatge = 1774;
constexpr int cAmpladaAmbImatges = 920, cAmpladaSenseImatges = 810;
constexpr int cHelpAnnexos = 23165, cHelpPropietats = 23167;
// Flags travel in the options as text and are compared exactly with this one, so "N" and an empty
// text both mean no.
const QString cSi = QStringLiteral("S");
// The date edit shows day, month and two-digit year, as the list does.
const QString cFormatDataEdit = QStringLiteral("dd/MM/yy");

// A stored file is data: readable and writable by its owner, never executable.
constexpr QFileDevice::Permissions cPermisosFitxer = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Empty while there is no language object or when it gives no text. Several callers test for that
// and keep a built-in Spanish text instead.
QString TextDe(int parNumero)
{
    return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixSenseHint(parNumero) : QString();
}

// A text with one "%s" filled in.
QString Formata(const QString& parText, const QString& parArgument)
{
    // Without a "%s" the argument goes at the end after a space, so it is not lost if a
    // translation leaves the mark out: "Borrar" with "foto" gives "Borrar foto".
    QString text = parText;
    return text.contains(QLatin1String("%s")) ? text.replace(QLatin1String("%s"), parArgument)
                                              : text + QLatin1Char(' ') + parArgument;
}

// The pointer leads into the context's own list: the caller must not delete it, nor keep it beyond
// the life of that list. Null when there is no context or the table is not known.
const tM72DefTaula* DefinicioTaula(const QString& parNomTaula)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        return nullptr;
    const int index = context->QuinaTaulaEs(parNomTaula.trimmed());
    if (index < 0 || index >= context->DefTaules().size())
        return nullptr;
    return &context->DefTaules().at(index);
}

// The title and frame colour of a table's windows.
void PosaColorTitol(tM72Label* parTitol, const tM72DefTaula& parDef)
{
    QPalette paleta = parTitol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(parDef.Color));
    parTitol->setPalette(paleta);
}

// "dd/MM/yy" of the list back to a date: two-digit years of this century up to 49.
QDateTime DataDeLlista(const QString& parText)
{
    // "05/03/24" gives 5 March 2024 and "05/03/75" gives 1975, both at midnight. A text that is
    // not three numbers, or not a real day such as "31/02/24", gives the present date and time
    // instead.
    const QStringList peces = parText.trimmed().split(u'/');
    if (peces.size() == 3) {
        bool okD = false, okM = false, okA = false;
        const int dia = peces.at(0).toInt(&okD), mes = peces.at(1).toInt(&okM);
        int any = peces.at(2).toInt(&okA);
        // Only years of one or two digits are completed; "2024" is taken as written.
        if (okA && peces.at(2).size() <= 2)
            any += any < 50 ? 2000 : 1900;
        const QDate data(any, mes, dia);
        if (okD && okM && okA && data.isValid())
            return QDateTime(data, QTime(0, 0));
    }
    return QDateTime::currentDateTime();
}

// Keeps the low 24 bits, so a wider or negative number still gives a colour: -1 becomes FFFFFF,
// white.
QColor ColorDeValor(qint64 parValor)
{
    return ColorDeBGR(quint32(parValor) & 0xFFFFFF);
}

// Red goes in the lowest byte, the reverse of Qt's own order. Red 255, green 128 and blue 0 give
// 255 + 128 * 256 = 33023.
qint64 ValorDeColor(const QColor& parColor)
{
    return qint64(parColor.red()) | (qint64(parColor.green()) << 8) | (qint64(parColor.blue()) << 16);
}

// The caller owns the dialog in spite of its parent: both callers hold it in a unique_ptr, and
// deleting it also takes it off the parent's children. Opening asks for a file that exists, saving
// accepts a new name.
QFileDialog* DialegFitxers(QWidget* parPare, QFileDialog::AcceptMode parMode, const QStringList& parFiltres)
{
    auto* dialeg = new QFileDialog(parPare);
    dialeg->setOption(QFileDialog::DontUseNativeDialog);
    dialeg->setAcceptMode(parMode);
    dialeg->setFileMode(parMode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialeg->setNameFilters(parFiltres);
    return dialeg;
}

}  // namespace

// ---- tM72FinestraAnnexes

tM72FinestraAnnexes::tM72FinestraAnnexes(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraAnnexes"));
    fNomTaula = Opcions.fBuscaValorOpcio(QStringLiteral("NomTaula")).toString().trimmed();
    fCodi = Opcions.fBuscaValorOpcio(QStringLiteral("Codi")).toString().trimmed();
    const QVariant admet = Opcions.fBuscaValorOpcio(QStringLiteral("AdmetImatges"));
    // MostraAnnexes passes a boolean here, but the "S" used by the other flags is understood too.
    fAdmetImatges = admet.typeId() == QMetaType::Bool ? admet.toBool() : admet.toString() == cSi;
    const QString programa = GLOB() ? GLOB()->Programa().toUpper() : QString();
    fBotoColorVisible = programa == QLatin1String("SILVEX7") || programa == QLatin1String("DURMA7");
    resize(fAdmetImatges ? cAmpladaAmbImatges : cAmpladaSenseImatges, 520);
    // The same minimum and maximum fix the width, so the user can change only the height.
    setMinimumWidth(width());
    setMaximumWidth(width());
    Reixa = new tM72StringGrid(this);
    Reixa->setObjectName(QStringLiteral("Reixa"));
    // The logic works directly on the grid's data, so the grid has to be created first.
    fLogica = std::make_unique<tM72FinestraAnnexes_B>(Reixa->Dades(), fNomTaula, fCodi, fAdmetImatges);
    fLogica->Text = &TextDe;
    fLogica->TeDretModificar = TeDretModificar();
    if (GLOB())
        fLogica->ColorInactiu = QColor::fromRgba(GLOB()->InactiuFonsColor);
    Reixa->Dades().TextIdioma = &TextDe;
    PreparaMenu();

    connect(Boto2LinA, &QAbstractButton::clicked, this, &tM72FinestraAnnexes::CanviaImatgeFitxa);
    connect(Boto2LinB, &QAbstractButton::clicked, this, &tM72FinestraAnnexes::Propietats);
    connect(Boto2LinC, &QAbstractButton::clicked, this, &tM72FinestraAnnexes::ColorFixe);
    connect(BotoF4, &QAbstractButton::clicked, this, &tM72FinestraAnnexes::DesaCopia);
    connect(BotoINS, &QAbstractButton::clicked, this, &tM72FinestraAnnexes::Insereix);
    connect(BotoSUP, &QAbstractButton::clicked, this, &tM72FinestraAnnexes::Esborra);
    // Drops what the base class connected to this button on this window. Otherwise one click would
    // run that action and ObreAnnex as well.
    disconnect(BotoINT, &QAbstractButton::clicked, this, nullptr);
    connect(BotoINT, &QAbstractButton::clicked, this, &tM72FinestraAnnexes::ObreAnnex);
    Reixa->Dades().OnCellSelect = [this](int, int) { RefrescaBotonsSegonsPosicio(); };
    // What the buttons allow depends on the current row, so they are worked out again when the
    // cursor moves.
    connect(&Reixa->Dades(), &tM72StringGridModel::CursorCanviat, this,
            [this] { RefrescaBotonsSegonsPosicio(); });
    // A left click in the mark column works like the picture button. CanviaImatgeFitxa acts on the
    // current row, so a click on another row first moves there, and if the grid refuses the move
    // nothing is marked.
    Reixa->OnCellClick = [this](int parCol, int parRow, Qt::MouseButton parBoto, Qt::KeyboardModifiers) {
        if (parBoto != Qt::LeftButton || parCol != tM72FinestraAnnexes_B::cColMarca || fLogica->EsLiniaColor(parRow))
            return;
        if (parRow != Reixa->Row() && !Reixa->Dades().CanviaFila(parRow))
            return;
        CanviaImatgeFitxa();
    };
}

// The grid is a child widget, which Qt destroys after the members of this class. Its handlers
// capture the window and use fLogica, so they must be dropped while both still exist.
tM72FinestraAnnexes::~tM72FinestraAnnexes()
{
    Reixa->DropWindowHandlers(this);
}

QString tM72FinestraAnnexes::Text(int parNumero) const
{
    return TextDe(parNumero);
}

void tM72FinestraAnnexes::PreparaMenu()
{
    MenuReixa = new QMenu(this);
    AccioNou = MenuReixa->addAction(QStringLiteral("&Nuevo"));
    AccioPropietats = MenuReixa->addAction(QStringLiteral("&Propiedades"));
    // The action belongs to the window as well as to the menu, so Ctrl+R works while the menu is
    // closed.
    AccioPropietats->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    AccioPropietats->setShortcutContext(Qt::WindowShortcut);
    addAction(AccioPropietats);
    AccioSuprimir = MenuReixa->addAction(QStringLiteral("&Suprimir"));
    connect(AccioNou, &QAction::triggered, this, &tM72FinestraAnnexes::Insereix);
    // One entry serves both kinds of row: a colour row opens the colour window, any other the
    // properties.
    connect(AccioPropietats, &QAction::triggered, this, [this] {
        if (fLogica->EsLiniaColor(Reixa->Row()))
            ColorFixe();
        else
            Propietats();
    });
    connect(AccioSuprimir, &QAction::triggered, this, &tM72FinestraAnnexes::Esborra);
    Reixa->Site()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The entries are enabled each time the menu opens, from the row and the user's rights at that
    // moment. Properties needs only a row, because without the right to modify that dialog just
    // shows the values.
    connect(Reixa->Site(), &QWidget::customContextMenuRequested, this, [this](const QPoint& parPunt) {
        const bool modifica = TeDretModificar();
        const bool linia = !fLogica->EsLiniaBuida(Reixa->Row());
        AccioNou->setEnabled(modifica);
        AccioPropietats->setEnabled(linia);
        AccioSuprimir->setEnabled(modifica && linia);
        MenuReixa->popup(Reixa->Site()->viewport()->mapToGlobal(parPunt));
    });
}

// Runs after the constructor, when the base class has built its part. The menu keeps its Spanish
// texts for each number that has no translation.
void tM72FinestraAnnexes::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    setProperty("HelpContext", cHelpAnnexos);
    AccioNou->setText(Text(5220).isEmpty() ? AccioNou->text() : Text(5220));
    AccioPropietats->setText(Text(5221).isEmpty() ? AccioPropietats->text() : Text(5221));
    AccioSuprimir->setText(Text(5222).isEmpty() ? AccioSuprimir->text() : Text(5222));
    const int titol = fAdmetImatges ? 5200 : 5214;
    PosaTag(Titol, titol);
    Titol->setText(Text(titol).isEmpty() ? QStringLiteral("Imagen y Documentos Anexos") : Text(titol));
    const tM72DefTaula* def = DefinicioTaula(fNomTaula);
    // An unknown table cannot be listed. The window is only marked here, and showEvent closes it.
    if (!def) {
        fTaulaNoDefinida = true;
        return;
    }
    PosaColorTitol(Titol, *def);
    Reixa->PosaColor(ColorDeBGR(def->Color));
    setWindowTitle(Text(5205) + Text(def->TitolFitxeriCamps));
    Reixa->Dades().PosaColumnesOrdenades(QStringLiteral("0,1,2,3"));
    fLogica->CarregaAnnexes();
    // The grid keeps one empty row when there is nothing attached, so that the cursor has a place.
    // EsLiniaBuida tells such a row from a real one.
    if (Reixa->RowCount() == 0)
        Reixa->PosaRowCount(1);
    Reixa->AplicaColWidthsiTitols();
    Reixa->Dades().Posiciona(tM72FinestraAnnexes_B::cColNom, 0);
    RefrescaBotonsSegonsPosicio();
}

// The closing waits for the event loop through a timer of 0, because at this point the window is
// still being shown.
void tM72FinestraAnnexes::showEvent(QShowEvent* event)
{
    TM72TRAREspecialF::showEvent(event);
    if (fTaulaNoDefinida)
        QTimer::singleShot(0, this, [this] { done(mr::Ok); });
    else
        Reixa->Site()->setFocus();
}

void tM72FinestraAnnexes::done(int)
{
    // The window answers OK however it is closed: the caller reads the record again.
    TM72TRAREspecialF::done(mr::Ok);
}

void tM72FinestraAnnexes::resizeEvent(QResizeEvent* event)
{
    // The grid leaves 16 at each side and ends 16 above the buttons. With BotoESC at y 470 it
    // starts at 40 and is 414 high, so it ends at 454. In a very low window it keeps a height of
    // 80.
    TM72TRAREspecialF::resizeEvent(event);
    if (Reixa)
        Reixa->setGeometry(16, 40, width() - 32, qMax(80, BotoESC->y() - 56));
}

void tM72FinestraAnnexes::fPreparaSetPosicio(tModificacionsAFerAControls& m)
{
    TM72TRAREspecialF::fPreparaSetPosicio(m);
    // Until the logic exists there are no rows to ask about, and the state of the base class
    // stands.
    if (!fLogica)
        return;
    const int fila = Reixa->Row();
    const bool modifica = TeDretModificar();
    const bool linia = !fLogica->EsLiniaBuida(fila);
    // A colour row holds no file, so marking, properties, copying and opening are disabled on it.
    // It can still be deleted, or changed with the colour button.
    const bool color = linia && fLogica->EsLiniaColor(fila);
    m[tBoto2LinA].pVisible = fAdmetImatges;
    m[tBoto2LinA].pTag = 5204;
    m[tBoto2LinA].pEnabled = modifica && linia && !color
                             && ::fEsImatge(Reixa->Cells(tM72FinestraAnnexes_B::cColExtensio, fila));
    m[tBoto2LinB].pVisible = true;
    m[tBoto2LinB].pTag = 5210;
    m[tBoto2LinB].pEnabled = linia && !color;
    m[tBoto2LinC].pVisible = fBotoColorVisible;
    m[tBoto2LinC].pTag = 5230;
    // Enabled on the colour row itself, to change it, or when the list has none, to add it. That
    // keeps the user from adding a second one from another row.
    m[tBoto2LinC].pEnabled = fBotoColorVisible && (color || !fLogica->HiHaLiniaColor());
    m[tBoto2LinD].pVisible = false;
    m[tBotoF2].pEnabled = false;
    m[tBotoF2].pTipusImatge = tM72TipusImatge(10);
    m[tBotoF3].pEnabled = false;
    m[tBotoF4].pTag = 5217;
    m[tBotoF4].pEnabled = linia && !color;
    m[tBotoF4].pTipusImatge = tM72TipusImatge(16);
    m[tBotoINS].pTag = 5215;
    m[tBotoINS].pEnabled = modifica;
    m[tBotoSUP].pEnabled = modifica && linia;
    m[tBotoINI].pEnabled = false;
    m[tBotoINI].pTipusImatge = tM72TipusImatge(36);
    m[tBotoFIN].pEnabled = false;
    m[tBotoFIN].pTipusImatge = tM72TipusImatge(25);
    m[tBotoINT].pTag = 5216;
    m[tBotoINT].pEnabled = !fLogica->EsLlistaBuida() && !color;
    m[tBotoINT].pTipusImatge = tM72TipusImatge(49);
    m[tBotoANT].pVisible = false;
    m[tBotoSIG].pVisible = false;
}

void tM72FinestraAnnexes::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& m)
{
    TM72TRAREspecialF::fExecutaPropietatsSetPosicio(m);
    // Without pictures the colour button takes the properties' place and that one the picture's.
    if (!fAdmetImatges) {
        // Both places are read before anything moves, since C goes where B was. With A at 10, B at
        // 110 and C at 210, B ends at 10 and C at 110. This method can run again: B then stands on
        // A's place, the test fails and nothing moves further.
        const QPoint llocA = Boto2LinA->pos(), llocB = Boto2LinB->pos();
        if (Boto2LinB->pos() != llocA && Boto2LinB->x() > Boto2LinA->x()) {
            Boto2LinB->move(llocA);
            Boto2LinC->move(llocB);
        }
    }
}

void tM72FinestraAnnexes::Informa(const QString& parText)
{
    MissatgeDlg(parText, mtInformation, mbOK, 0, windowTitle(), mbdOK);
}

void tM72FinestraAnnexes::InformaError(const QString& parMissatgeMotor)
{
    MissatgeDlg(Text(5219) + QLatin1Char('\r') + parMissatgeMotor, mtError, mbOK, 0, windowTitle(), mbdOK);
}

// Tells the window behind this one that the picture may have changed. While this window is in
// front the area may report no active child, and then its current one is taken. The message is
// posted, not sent, so it is handled later from the event loop, and Qt deletes it after delivery.
void tM72FinestraAnnexes::AvisaCanviImatge()
{
    QMdiArea* area = AreaMDI();
    QMdiSubWindow* activa = area ? area->activeSubWindow() : nullptr;
    if (!activa && area && !area->subWindowList().isEmpty())
        activa = area->currentSubWindow();
    if (activa && activa->widget())
        QCoreApplication::postEvent(activa->widget(), new tM72Missatge(cMsgCarregaImatge));
}

// Adds a file in three steps: choose it, read it whole, then ask for its properties until the
// logic accepts them or the user gives up. Nothing is stored before the last step.
void tM72FinestraAnnexes::Insereix()
{
    if (!TeDretModificar())
        return;
    std::unique_ptr<QFileDialog> dialeg(
        DialegFitxers(this, QFileDialog::AcceptOpen,
                      {QStringLiteral("Imágenes (*.jpg *.jpeg *png *.bmp)"), QStringLiteral("Documento PDF (*.PDF)"),
                       QStringLiteral("Documento Texto (*.RTF *.DOC *.DOCX)"),
                       QStringLiteral("Documento Excel (*.XLS *.XLSX)"), QStringLiteral("Todos los Archivos (*.*)")}));
    if (dialeg->exec() != QDialog::Accepted || dialeg->selectedFiles().isEmpty())
        return;
    const QString cami = dialeg->selectedFiles().first();
    dialeg.reset();
    QFile fitxer(cami);
    if (!fitxer.open(QIODevice::ReadOnly)) {
        Informa(Text(5209));
        return;
    }
    // Read once, before the loop, so that another try with a different name does not need the file
    // again.
    const QByteArray contingut = fitxer.readAll();
    fitxer.close();
    const QFileInfo info(cami);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("ActivarLocalitzacio"), cSi);
    opcions.fPosaValorOpcio(QStringLiteral("ImatgeFitxa"), QStringLiteral("N"));
    opcions.fPosaValorOpcio(QStringLiteral("NomTaula"), fNomTaula);
    opcions.fPosaValorOpcio(QStringLiteral("Codi"), fCodi);
    // Only the last suffix is cut off: "foto.2024.jpg" proposes the name "foto.2024", and "jpg" is
    // stored as the extension.
    opcions.fPosaValorOpcio(QStringLiteral("Nom"), info.completeBaseName());
    opcions.fPosaValorOpcio(QStringLiteral("Data"), QDateTime::currentDateTime());
    // The place chosen for the previous file is proposed again while this window stays open.
    opcions.fPosaValorOpcio(QStringLiteral("CompartidaEmpreses"), fUltimaCompartida ? cSi : QString());
    // A repeated name opens the dialog again with the same options, so what the user typed is
    // still there. Any other error ends the insertion, and cancelling leaves everything as it was.
    for (;;) {
        if (ObreFinestraModal<TM72FinestraAnnexesPropietats>(TagDretAccesFinestra, opcions) != mr::Ok)
            return;
        const bool compartida = opcions.fBuscaValorOpcio(QStringLiteral("CompartidaEmpreses")).toString() == cSi;
        fUltimaCompartida = compartida;
        QString error;
        const auto resultat = fLogica->Insereix(contingut, info.suffix(),
                                                opcions.fBuscaValorOpcio(QStringLiteral("Nom")).toString(),
                                                opcions.fBuscaValorOpcio(QStringLiteral("Data")).toDateTime(),
                                                compartida, error);
        if (resultat == tM72FinestraAnnexes_B::tAlta::NomRepetit) {
            Informa(Text(5208));
            continue;
        }
        if (resultat == tM72FinestraAnnexes_B::tAlta::Error) {
            InformaError(error);
            return;
        }
        break;
    }
    RefrescaBotonsSegonsPosicio();
    AvisaCanviImatge();
}

// Edits the name and date of the current row. The empty row and the colour row have no such
// properties.
void tM72FinestraAnnexes::Propietats()
{
    const int fila = Reixa->Row();
    if (fLogica->EsLiniaBuida(fila) || fLogica->EsLiniaColor(fila))
        return;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NomTaula"), fNomTaula);
    opcions.fPosaValorOpcio(QStringLiteral("Codi"), fCodi);
    opcions.fPosaValorOpcio(QStringLiteral("Nom"), Reixa->Cells(tM72FinestraAnnexes_B::cColNom, fila));
    // The date is taken back from the text in the grid, so it carries the day but no time.
    opcions.fPosaValorOpcio(QStringLiteral("Data"), DataDeLlista(Reixa->Cells(tM72FinestraAnnexes_B::cColData, fila)));
    opcions.fPosaValorOpcio(QStringLiteral("CompartidaEmpreses"), Reixa->Cells(tM72FinestraAnnexes_B::cColCompartida, fila));
    // The place of an existing attachment is shown but cannot be changed here, and
    // CanviaPropietats is not given it.
    opcions.fPosaValorOpcio(QStringLiteral("ActivarLocalitzacio"), QStringLiteral("N"));
    // For the row marked as the record's picture the dialog locks the date and sets the present
    // one.
    opcions.fPosaValorOpcio(QStringLiteral("ImatgeFitxa"), fLogica->EsMarcada(fila) ? cSi : QStringLiteral("N"));
    // When the logic refuses the change the dialog opens again with the values just typed, and the
    // user corrects them or cancels.
    for (;;) {
        if (ObreFinestraModal<TM72FinestraAnnexesPropietats>(TagDretAccesFinestra, opcions) != mr::Ok)
            return;
        // Without the right to modify the dialog only shows them.
        if (!TeDretModificar())
            return;
        QString error;
        if (fLogica->CanviaPropietats(fila, opcions.fBuscaValorOpcio(QStringLiteral("Nom")).toString(),
                                      opcions.fBuscaValorOpcio(QStringLiteral("Data")).toDateTime(), error))
            break;
        Informa(Text(5208));
    }
    RefrescaBotonsSegonsPosicio();
}

void tM72FinestraAnnexes::CanviaImatgeFitxa()
{
    QString error;
    // There are three outcomes: an error is shown, Fet refreshes the view and warns the window
    // behind, and any other result means that nothing changed, so it ends without a word.
    const auto resultat = fLogica->CanviaImatgeFitxa(Reixa->Row(), error);
    if (resultat == tM72FinestraAnnexes_B::tResultat::Error) {
        InformaError(error);
        return;
    }
    if (resultat != tM72FinestraAnnexes_B::tResultat::Fet)
        return;
    Reixa->Site()->viewport()->update();
    RefrescaBotonsSegonsPosicio();
    AvisaCanviImatge();
}

// Edits the colour row when the cursor is on it, otherwise prepares a new one. In both cases the
// colours go through the options to the dialog and come back from there.
void tM72FinestraAnnexes::ColorFixe()
{
    const int fila = Reixa->Row();
    const bool liniaColor = !fLogica->EsLiniaBuida(fila) && fLogica->EsLiniaColor(fila);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NomTaula"), fNomTaula);
    opcions.fPosaValorOpcio(QStringLiteral("Codi"), fCodi);
    opcions.fPosaValorOpcio(QStringLiteral("CompartidaEmpreses"), Reixa->Cells(tM72FinestraAnnexes_B::cColCompartida, fila));
    qint64 fons = cColorFonsAnnexDefecte, texte = cColorTexteAnnexDefecte;
    bool activar = true;
    if (liniaColor) {
        // A colour shared by the companies keeps its place: the dialog then lets the user change
        // only the colours.
        activar = !fLogica->EsCompartida(fila);
        opcions.fPosaValorOpcio(QStringLiteral("HiHaColorFixe"), cSi);
        qint64 valor = 0;
        // A stored colour that cannot be read leaves the default one set above.
        if (LlegeixColorAnnex(Reixa->Cells(tM72FinestraAnnexes_B::cColColorFons, fila), valor))
            fons = valor;
        if (LlegeixColorAnnex(Reixa->Cells(tM72FinestraAnnexes_B::cColColorTexte, fila), valor))
            texte = valor;
    } else {
        // Replaces the value taken from the current row a few lines above, which here belongs to
        // another attachment. A new colour starts as shared.
        opcions.fPosaValorOpcio(QStringLiteral("CompartidaEmpreses"), cSi);
        opcions.fPosaValorOpcio(QStringLiteral("HiHaColorFixe"), QStringLiteral("N"));
    }
    opcions.fPosaValorOpcio(QStringLiteral("ActivarLocalitzacio"), activar ? cSi : QStringLiteral("N"));
    opcions.fPosaValorOpcio(QStringLiteral("ColorFons"), fons);
    opcions.fPosaValorOpcio(QStringLiteral("ColorTexte"), texte);
    if (ObreFinestraModal<TM72FinestraAnnexesColorFixe>(TagDretAccesFinestra, opcions) != mr::Ok)
        return;
    const qint64 nouFons = opcions.fBuscaValorOpcio(QStringLiteral("ColorFons")).toLongLong();
    const qint64 nouTexte = opcions.fBuscaValorOpcio(QStringLiteral("ColorTexte")).toLongLong();
    // With the place locked, equal colours mean there is nothing to save. When the place can
    // change, the row is saved even with the same colours.
    if (!activar && nouFons == fons && nouTexte == texte)
        return;
    QString error;
    const bool compartida = opcions.fBuscaValorOpcio(QStringLiteral("CompartidaEmpreses")).toString() == cSi;
    // The row number goes along when an existing colour row is changed, and -1 when the colour is
    // new.
    if (fLogica->DesaColorFixe(!activar || liniaColor ? fila : -1, nouFons, nouTexte, compartida, error)
        == tM72FinestraAnnexes_B::tResultat::Error) {
        InformaError(error);
        return;
    }
    RefrescaBotonsSegonsPosicio();
    AvisaCanviImatge();
}

// Expects a file already open for writing and leaves it closed whatever happens. On true the file
// stays on disk; on false it has been removed and the user has been told, so callers need no
// message of their own.
bool tM72FinestraAnnexes::EscriuFitxer(int parRow, QFile& parFitxer)
{
    QString error;
    const auto resultat = fLogica->EscriuContingut(parRow, parFitxer, error);
    parFitxer.setPermissions(cPermisosFitxer);
    parFitxer.close();
    if (resultat == tM72FinestraAnnexes_B::tContingut::Escrit || resultat == tM72FinestraAnnexes_B::tContingut::SenseFila)
        return true;
    // A damaged attachment must not look good: nothing of it stays on disk.
    parFitxer.remove();
    // Damaged content is reported with the attachment's name, other failures with the file's name
    // and the error text.
    if (resultat == tM72FinestraAnnexes_B::tContingut::Malmes)
        Informa(Formata(Text(5218), Reixa->Cells(tM72FinestraAnnexes_B::cColNom, parRow)));
    else
        Informa(Text(5211) + QFileInfo(parFitxer.fileName()).fileName() + QLatin1Char('\r') + error);
    return false;
}

void tM72FinestraAnnexes::DesaCopia()
{
    const int fila = Reixa->Row();
    if (fLogica->EsLiniaBuida(fila) || fLogica->EsLiniaColor(fila))
        return;
    const QString extensio = Reixa->Cells(tM72FinestraAnnexes_B::cColExtensio, fila).trimmed();
    // The first filter accepts any name. The second, such as "pdf (*.pdf)", exists only when the
    // row has an extension, which is why the use of at(1) below depends on the same test.
    QStringList filtres{QStringLiteral("*.* (*)")};
    if (!extensio.isEmpty())
        filtres << extensio + QStringLiteral(" (*.") + extensio + QLatin1Char(')');
    std::unique_ptr<QFileDialog> dialeg(DialegFitxers(this, QFileDialog::AcceptSave, filtres));
    if (!extensio.isEmpty())
        dialeg->selectNameFilter(filtres.at(1));
    dialeg->selectFile(fLogica->NomProposatCopia(fila));
    for (;;) {
        if (dialeg->exec() != QDialog::Accepted || dialeg->selectedFiles().isEmpty())
            return;
        QString cami = dialeg->selectedFiles().first();
        // A name typed without an extension gets the stored one: "informe" becomes "informe.pdf",
        // while "informe.txt" stays as typed.
        if (!extensio.isEmpty() && QFileInfo(cami).suffix().isEmpty())
            cami += QLatin1Char('.') + extensio;
        QFile fitxer(cami);
        // A file that cannot be opened brings the dialog back to choose another place. Once
        // writing has started there is no second round, because EscriuFitxer reports its own
        // errors.
        if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate, cPermisosFitxer)) {
            Informa(Text(5211) + QFileInfo(cami).fileName());
            continue;
        }
        EscriuFitxer(fila, fitxer);
        return;
    }
}

// Writes the attachment to a temporary file and hands that to the desktop. The program that opens
// it works on the copy, and nothing here reads the file back into the record.
void tM72FinestraAnnexes::ObreAnnex()
{
    const int fila = Reixa->Row();
    if (fLogica->EsLlistaBuida() || fLogica->EsLiniaColor(fila) || fLogica->EsLiniaBuida(fila))
        return;
    // The stored extension names the temporary file: letters and digits only, so that it stays a
    // name in the temporary folder.
    QString extensio = Reixa->Cells(tM72FinestraAnnexes_B::cColExtensio, fila).trimmed();
    // The dot and the separators go too, so "p/d.f" becomes "pdf".
    extensio.removeIf([](QChar parC) { return !parC.isLetterOrNumber(); });
    // Owned by the window: its files go when the window does.
    auto* temporal = new tM72FitxerTemporal(this, extensio);
    if (temporal->NomFitxerTemporal().isEmpty())
        return;
    QFile fitxer(temporal->NomFitxerTemporal());
    if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // EscriuFitxer has already told the user and removed the file, so there is nothing left to
    // open.
    if (!EscriuFitxer(fila, fitxer))
        return;
    // The desktop's own opener shows the file with the program the user chose for its kind.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fitxer.fileName())))
        MissatgeDlg(Formata(Text(5212), extensio), mtWarning, mbOK, 0, windowTitle(), mbdOK);
}

void tM72FinestraAnnexes::Esborra()
{
    const int fila = Reixa->Row();
    if (!TeDretModificar() || fLogica->EsLiniaBuida(fila))
        return;
    const bool compartida = fLogica->EsCompartida(fila);
    // A shared attachment has its own question, as deleting it concerns more than this company. No
    // is the default button, so a careless Enter deletes nothing.
    if (MissatgeDlg(Formata(Text(compartida ? 5207 : 5206), Reixa->Cells(tM72FinestraAnnexes_B::cColNom, fila)),
                    mtConfirmation, mbYes | mbNo, 0, windowTitle(), mbdNo)
        != mr::Yes)
        return;
    QString error;
    if (fLogica->EsborraLinia(fila, error) == tM72FinestraAnnexes_B::tResultat::Error) {
        InformaError(error);
        return;
    }
    // The focus returns to the grid after the question, so the user can go on with the keyboard.
    Reixa->Site()->setFocus();
    RefrescaBotonsSegonsPosicio();
    AvisaCanviImatge();
}

void tM72FinestraAnnexes::MostraAnnexes(const QString& parNomTaula, const QString& parCodi,
                                        int parTagDretAccesFinestra, bool parAdmetImatges)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NomTaula"), parNomTaula);
    opcions.fPosaValorOpcio(QStringLiteral("Codi"), parCodi);
    opcions.fPosaValorOpcio(QStringLiteral("AdmetImatges"), parAdmetImatges);
    ObreFinestraModal<tM72FinestraAnnexes>(parTagDretAccesFinestra, opcions);
}

bool tM72FinestraAnnexes::EsborraAnnexes(const QString& parNomTaula, const QString& parCodi, const QString& parNom,
                                         bool parEsCompartidaEmpreses, bool parEsColorFixe)
{
    // The leading colons choose the free function. Without them the name would find this method,
    // which would call itself without end.
    return ::EsborraAnnexes(parNomTaula, parCodi, parNom, parEsCompartidaEmpreses, parEsColorFixe);
}

// ---- TM72FinestraAnnexesPropietats

TM72FinestraAnnexesPropietats::TM72FinestraAnnexesPropietats(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraAnnexesPropietats"));
    resize(520, 250);
    LNom = new tM72Label(this);
    LNom->setObjectName(QStringLiteral("LNom"));
    LNom->setText(QStringLiteral("&Nombre"));
    PosaTag(LNom, 5251);
    LNom->setGeometry(24, 52, 90, 20);
    Nom = new tM72Edit(this);
    Nom->setObjectName(QStringLiteral("Nom"));
    // The limit of 70 characters is given both to Qt and to the edit's own length, and the two
    // must stay equal.
    Nom->setMaxLength(70);
    Nom->Longitud = 70;
    Nom->setGeometry(120, 50, 376, 22);
    LNom->setBuddy(Nom);
    LLocalitzacio = new tM72Label(this);
    LLocalitzacio->setObjectName(QStringLiteral("LLocalitzacio"));
    LLocalitzacio->setText(QStringLiteral("&Localización"));
    PosaTag(LLocalitzacio, 5252);
    LLocalitzacio->setGeometry(24, 86, 90, 20);
    Localitzacio = new tM72RadioGroup(this);
    Localitzacio->setObjectName(QStringLiteral("Localitzacio"));
    PosaTag(Localitzacio, 5254);
    Localitzacio->PosaMostraTitol(false);
    // The order matters: index 0 means shared and 1 this company. FormCreate and Accepta both
    // translate by these positions.
    Localitzacio->PosaItems({QStringLiteral("&Compartida con todas las Empresas"), QStringLiteral("&Sólo para esta Empresa")});
    Localitzacio->setGeometry(120, 80, 376, 56);
    LLocalitzacio->setBuddy(Localitzacio);
    LData = new tM72Label(this);
    LData->setObjectName(QStringLiteral("LData"));
    LData->setText(QStringLiteral("&Fecha"));
    PosaTag(LData, 5253);
    LData->setGeometry(24, 148, 90, 20);
    Data = new tM72Edit(this);
    Data->setObjectName(QStringLiteral("Data"));
    Data->PosaTipus(tData);
    Data->setGeometry(120, 146, 96, 22);
    LData->setBuddy(Data);
    Nom->installEventFilter(this);
    // This window replaces the base action of the button with Accepta, which checks the name
    // before closing.
    disconnect(BotoINT, &QAbstractButton::clicked, this, nullptr);
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72FinestraAnnexesPropietats::Accepta);
}

// Loads the fields from the options. For an unknown table it stops early with the fields unfilled,
// and showEvent then cancels the window.
void TM72FinestraAnnexesPropietats::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    setProperty("HelpContext", cHelpPropietats);
    PosaTag(Titol, 5250);
    Titol->setText(TextDe(5250).isEmpty() ? QStringLiteral("Propiedades del Documento Anexo") : TextDe(5250));
    const QString nomTaula = Opcions.fBuscaValorOpcio(QStringLiteral("NomTaula")).toString();
    const tM72DefTaula* def = DefinicioTaula(nomTaula);
    if (!def) {
        fTaulaNoDefinida = true;
        return;
    }
    PosaColorTitol(Titol, *def);
    setWindowTitle(TextDe(5255) + TextDe(def->TitolFitxeriCamps));
    const bool modifica = TeDretModificar();
    const bool activar = Opcions.fBuscaValorOpcio(QStringLiteral("ActivarLocalitzacio")).toString() == cSi;
    fImatgeFitxa = Opcions.fBuscaValorOpcio(QStringLiteral("ImatgeFitxa")).toString() == cSi;
    for (QWidget* w : {static_cast<QWidget*>(LNom), static_cast<QWidget*>(Nom), static_cast<QWidget*>(LData),
                       static_cast<QWidget*>(Data)})
        w->setEnabled(modifica);
    // The place needs two permissions: the user's right to modify, and the caller's consent, which
    // Insereix gives and Propietats does not.
    LLocalitzacio->setEnabled(modifica && activar);
    Localitzacio->setEnabled(modifica && activar);
    Localitzacio->PosaItemIndex(Opcions.fBuscaValorOpcio(QStringLiteral("CompartidaEmpreses")).toString() == cSi ? 0 : 1);
    Nom->setText(Opcions.fBuscaValorOpcio(QStringLiteral("Nom")).toString());
    QDateTime data = Opcions.fBuscaValorOpcio(QStringLiteral("Data")).toDateTime();
    // The record's picture is dated with the present moment, so the field is locked even for a
    // user who may modify.
    if (fImatgeFitxa) {
        Data->setEnabled(false);
        data = QDateTime::currentDateTime();
    }
    // A missing or invalid date shows today's, so the field does not start blank.
    Data->setText((data.isValid() ? data : QDateTime::currentDateTime()).toString(cFormatDataEdit));
    RefrescaBotonsSegonsPosicio();
}

void TM72FinestraAnnexesPropietats::showEvent(QShowEvent* event)
{
    TM72TRAREspecialF::showEvent(event);
    if (fTaulaNoDefinida)
        QTimer::singleShot(0, this, [this] { done(mr::Cancel); });
    else if (Nom->isEnabled())
        Nom->setFocus();
}

void TM72FinestraAnnexesPropietats::fPreparaSetPosicio(tModificacionsAFerAControls& m)
{
    TM72TRAREspecialF::fPreparaSetPosicio(m);
    for (auto boto : {tBotoINS, tBotoSUP, tBotoINI, tBotoFIN, tBotoF2, tBotoF4})
        m[boto].pVisible = false;
    m[tBotoF3].pEnabled = false;
    for (auto boto : {tBoto2LinA, tBoto2LinB, tBoto2LinC, tBoto2LinD})
        m[boto].pVisible = false;
}

// End pressed when the cursor is already at the end of the name, or with the whole name selected,
// jumps to the accept button. The key is consumed then; elsewhere in the text End keeps its usual
// effect.
bool TM72FinestraAnnexesPropietats::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == Nom && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_End
        && (Nom->cursorPosition() == Nom->text().size() || Nom->selectedText() == Nom->text())) {
        BotoINT->setFocus();
        return true;
    }
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

// Validates and writes the values into the options, and the caller saves them after the OK. A name
// of spaces alone counts as empty and keeps the window open.
void TM72FinestraAnnexesPropietats::Accepta()
{
    if (Nom->text().trimmed().isEmpty()) {
        MissatgeDlg(TextDe(5256), mtInformation, mbOK, 0, TextDe(property(tM72Idioma::PropietatTag).toInt()), mbdOK);
        Nom->setFocus();
        return;
    }
    Opcions.fPosaValorOpcio(QStringLiteral("Nom"), Nom->text());
    // A picture keeps the present time as well as the day. Any other attachment gets midnight of
    // the day typed, and a text that is not a date gives today at midnight.
    QDateTime data = QDateTime::currentDateTime();
    if (!fImatgeFitxa) {
        data = QDateTime(DataDeLlista(Data->text()).date(), QTime(0, 0));
    }
    Opcions.fPosaValorOpcio(QStringLiteral("Data"), data);
    Opcions.fPosaValorOpcio(QStringLiteral("CompartidaEmpreses"), Localitzacio->ItemIndex() == 0 ? cSi : QString());
    done(mr::Ok);
}

// ---- TM72FinestraAnnexesColorFixe

TM72FinestraAnnexesColorFixe::TM72FinestraAnnexesColorFixe(QWidget* aOwner, int parNumFinestra,
                                                           const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraAnnexesColorFixe"));
    // Wide enough for the two colour buttons beside the function keys.
    resize(720, 250);
    setMinimumWidth(720);
    setMaximumWidth(720);
    // The code and both colours are read here and not in FormCreate, because the preview drawn at
    // the end of the constructor already needs them.
    fCodi = Opcions.fBuscaValorOpcio(QStringLiteral("Codi")).toString();
    fColorFons = Opcions.fBuscaValorOpcio(QStringLiteral("ColorFons")).toLongLong();
    fColorTexte = Opcions.fBuscaValorOpcio(QStringLiteral("ColorTexte")).toLongLong();
    LLocalitzacio = new tM72Label(this);
    LLocalitzacio->setObjectName(QStringLiteral("LLocalitzacio"));
    LLocalitzacio->setText(QStringLiteral("&Localización"));
    PosaTag(LLocalitzacio, 5281);
    LLocalitzacio->setGeometry(24, 52, 90, 20);
    Localitzacio = new tM72RadioGroup(this);
    Localitzacio->setObjectName(QStringLiteral("Localitzacio"));
    PosaTag(Localitzacio, 5282);
    Localitzacio->PosaMostraTitol(false);
    Localitzacio->PosaItems({QStringLiteral("&Compartida con todas las Empresas"), QStringLiteral("&Sólo para esta Empresa")});
    Localitzacio->setGeometry(120, 46, 376, 56);
    Preview = new QLabel(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setGeometry(580, 46, 100, 81);
    // The first button chooses the background and the second the colour of the text.
    connect(Boto2LinA, &QAbstractButton::clicked, this, [this] { TriaColor(true); });
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] { TriaColor(false); });
    disconnect(BotoINT, &QAbstractButton::clicked, this, nullptr);
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72FinestraAnnexesColorFixe::Accepta);
    DibuixaPreview();
}

void TM72FinestraAnnexesColorFixe::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    PosaTag(Titol, 5280);
    Titol->setText(TextDe(5280).isEmpty() ? QStringLiteral("Configuración del Color Fijo") : TextDe(5280));
    const tM72DefTaula* def = DefinicioTaula(Opcions.fBuscaValorOpcio(QStringLiteral("NomTaula")).toString());
    if (!def) {
        fTaulaNoDefinida = true;
        return;
    }
    PosaColorTitol(Titol, *def);
    setWindowTitle(TextDe(5285) + TextDe(def->TitolFitxeriCamps));
    const bool activar = Opcions.fBuscaValorOpcio(QStringLiteral("ActivarLocalitzacio")).toString() == cSi;
    LLocalitzacio->setEnabled(activar);
    Localitzacio->setEnabled(activar);
    // Index 0 is shared and 1 this company, in the order of the items set in the constructor.
    Localitzacio->PosaItemIndex(Opcions.fBuscaValorOpcio(QStringLiteral("CompartidaEmpreses")).toString() == cSi ? 0 : 1);
    RefrescaBotonsSegonsPosicio();
    DibuixaPreview();
}

void TM72FinestraAnnexesColorFixe::showEvent(QShowEvent* event)
{
    TM72TRAREspecialF::showEvent(event);
    if (fTaulaNoDefinida)
        QTimer::singleShot(0, this, [this] { done(mr::Cancel); });
}

void TM72FinestraAnnexesColorFixe::fPreparaSetPosicio(tModificacionsAFerAControls& m)
{
    TM72TRAREspecialF::fPreparaSetPosicio(m);
    for (auto boto : {tBoto2LinC, tBoto2LinD, tBotoF2, tBotoF4, tBotoINS, tBotoSUP, tBotoINI, tBotoFIN})
        m[boto].pVisible = false;
    m[tBotoF3].pEnabled = false;
    m[tBoto2LinA].pVisible = true;
    m[tBoto2LinA].pTag = 5283;
    m[tBoto2LinB].pVisible = true;
    m[tBoto2LinB].pTag = 5284;
}

// Draws the record's code as it will look with the two colours, on an image of the same 100 by 81
// as the label that shows it.
void TM72FinestraAnnexesColorFixe::DibuixaPreview()
{
    QPixmap imatge(100, 81);
    QPainter pintor(&imatge);
    // A new pixmap has undefined content, so the whole area is painted first.
    pintor.fillRect(imatge.rect(), ColorDeValor(fColorFons));
    pintor.setPen(Qt::black);
    // A pen one pixel wide draws the right and bottom edges just outside the rectangle. Reduced to
    // 99 by 80, those edges fall on the last column and row of the image.
    pintor.drawRect(imatge.rect().adjusted(0, 0, -1, -1));
    QFont lletra(QStringLiteral("Tahoma"));
    lletra.setPointSize(8);
    pintor.setFont(lletra);
    pintor.setPen(ColorDeValor(fColorTexte));
    pintor.drawText(imatge.rect(), Qt::AlignCenter, fCodi);
    // The painter must let go of the pixmap before the label takes it.
    pintor.end();
    Preview->setPixmap(imatge);
}

// Changes one of the two colours held by the window. Nothing reaches the options until Accepta, so
// cancelling the window drops the choice.
void TM72FinestraAnnexesColorFixe::TriaColor(bool parFons)
{
    const QString abans = windowTitle();
    setWindowTitle(TextDe(parFons ? 5286 : 5287));
    QColorDialog dialeg(this);
    dialeg.setOption(QColorDialog::DontUseNativeDialog);
    // The framework's custom colours, "ColorA=RRGGBB" in the Windows colour dialog's order.
    const QStringList personalitzats = GLOB() ? GLOB()->LlistaColorsPersonalitzats : QStringList();
    // Qt keeps the custom colours for the whole application and not in the dialog, so they can be
    // set through the class. Entries beyond the places Qt offers are ignored.
    for (int i = 0; i < personalitzats.size() && i < QColorDialog::customCount(); ++i) {
        qint64 valor = 0;
        // Takes what follows the last "=", so "ColorA=0000FF" is read as "$0000FF", which is red
        // because red is the lowest byte. An entry that cannot be read leaves its place as it was.
        const QString text = personalitzats.at(i).section(u'=', -1);
        if (LlegeixColorAnnex(QLatin1Char('$') + text, valor))
            QColorDialog::setCustomColor(i, ColorDeValor(valor));
    }
    const qint64 actual = parFons ? fColorFons : fColorTexte;
    dialeg.setCurrentColor(ColorDeValor(actual));
    const bool triat = dialeg.exec() == QDialog::Accepted;
    // The title is put back before the answer is looked at, so cancelling restores it too.
    setWindowTitle(abans);
    // Choosing the colour already in use counts as no change.
    if (!triat || ValorDeColor(dialeg.selectedColor()) == actual)
        return;
    (parFons ? fColorFons : fColorTexte) = ValorDeColor(dialeg.selectedColor());
    if (GLOB()) {
        QStringList llista;
        // Keeps the custom colours for the next dialog as six hexadecimal digits filled with
        // zeros, in the order the loop above reads: pure red, 255, is written 0000FF.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            llista << QStringLiteral("Color%1=%2")
                          .arg(QChar(u'A' + i))
                          .arg(quint32(ValorDeColor(QColorDialog::customColor(i))), 6, 16, QLatin1Char('0'))
                          .toUpper();
        GLOB()->LlistaColorsPersonalitzats = llista;
    }
    // Without a code there is no text to draw, so a new text colour would not alter the preview. A
    // new background does.
    if (parFons || !fCodi.trimmed().isEmpty())
        DibuixaPreview();
}

void TM72FinestraAnnexesColorFixe::Accepta()
{
    // The window hands back all its values, changed or not; ColorFixe compares them with the ones
    // it sent and decides whether to save.
    Opcions.fPosaValorOpcio(QStringLiteral("ColorFons"), fColorFons);
    Opcions.fPosaValorOpcio(QStringLiteral("ColorTexte"), fColorTexte);
    Opcions.fPosaValorOpcio(QStringLiteral("CompartidaEmpreses"), Localitzacio->ItemIndex() == 0 ? cSi : QString());
    done(mr::Ok);
}

// ---- Hooks

void InstallaAnnexos()
{
    // The arguments change order on the way: the hook receives the operation last, while
    // MostraAnnexes expects it before the picture flag.
    OnMostraAnnexosRegistre = [](const QString& parTaula, const QString& parCodi, bool parAdmetImatges,
                                 int parOperacio) {
        tM72FinestraAnnexes::MostraAnnexes(parTaula, parCodi, parOperacio, parAdmetImatges);
    };
    // Passes an empty name, since the hook knows only the table and the code. A failure is shown
    // here, because the hook returns nothing to its caller.
    OnEsborraAnnexosRegistre = [](const QString& parTaula, const QString& parCodi) {
        QString error;
        if (!::EsborraAnnexes(parTaula, parCodi, QString(), false, false, nullptr, &error))
            MissatgeDlg(TextDe(5219) + QLatin1Char('\r') + error, mtError, mbOK, 0, QString(), mbdOK);
    };
    // True when the record has a picture or other attachments; the picture's file when it has one.
    OnCarregaImatgeAnnex = [](const QString& parTaula, const QString& parClau, QByteArray& parImatge) {
        // Cleared first, so that the caller does not keep the picture of the previous record when
        // this one has none.
        parImatge.clear();
        tM72DadesDeThread* context = ThreadPrincipal();
        if (!context)
            return false;
        tM72ImatgeAnnexTrobada trobada = BuscaFitxerImatgeAnnex(*context, parTaula, parClau);
        if (trobada.Resultat != 0)
            parImatge = std::move(trobada.Fitxer);
        // True with an empty picture means that the record has attachments but none that serves as
        // its picture.
        return trobada.Resultat != 0 || trobada.HiHaAnnex;
    };
    // Looks up many records in one call. A key is in the result only if a picture was found, so a
    // missing key means none, and without a context the result is empty.
    OnCarregaImatgesAnnex = [](const QString& parTaula, const QStringList& parClaus) {
        QHash<QString, QByteArray> imatges;
        tM72DadesDeThread* context = ThreadPrincipal();
        if (!context)
            return imatges;
        const QHash<QString, tM72ImatgeAnnexTrobada> trobades = BuscaImatgesAnnexPantalla(*context, parTaula, parClaus);
        for (auto t = trobades.cbegin(); t != trobades.cend(); ++t)
            if (t->Resultat != 0)
                imatges.insert(t.key(), t->Fitxer);
        return imatges;
    };
    // The signatures match, so the function is assigned directly, and the report engine fills its
    // image items through it.
    OnImatgeVariable = ImatgeInformeSegonsAnnex;
}
