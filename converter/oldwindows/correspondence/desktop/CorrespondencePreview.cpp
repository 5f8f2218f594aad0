// The correspondence preview: the first page of the current spool entry's message, with its
// attachment lines as links.

#include "CorrespondencePreview.h"

#include "MailSpool.h"
#include "MessageReport.h"
#include "PrintQueueFiles.h"

#include "DataServer.h"
#include "LanguageTexts.h"
#include "M61Complements.h"
#include "M61Edit.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "PreviewCache.h"

#include "render/PainterCanvas.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QToolButton>

namespace {

// MostraRegistre posts this number and event() recognises it.
constexpr int kMissatgeMostraRegistre = 1126;
constexpr int kAmpladaPaginaPreview = 780;
// The height keeps A4's proportion to the width: 780 * 297 / 210 = 1103.1.
constexpr int kAlcadaPaginaPreview = 1103;
constexpr int kTextGuardaAdjunt = 398;
constexpr int kTextFiltreAdjunt = 399;
constexpr int kTextEtiquetaAdjunt = 1368;

// The page image at the resolution that puts an A4 page's width on the panel's width, so that
// the exported page fills the panel and its bounds are the image's coordinates.
QImage ImatgePaginaBlancaPreview(const QSize& parMida)
{
    QImage imatge(parMida, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it has to be filled before it can stand for a blank
    // page.
    imatge.fill(Qt::white);
    // A4 is 210 mm wide and an inch 25.4 mm: 780 pixels give about 94.3 dpi, stored as 3714 dots
    // per metre.
    const double dpi = parMida.width() / (210.0 / 25.4);
    imatge.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    imatge.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    return imatge;
}

// Empty when there are no globals or no second language, so Draw can pass it on without a test of
// its own.
QString EtiquetaAdjuntSegonaPreview()
{
    return M61GLOB && M61GLOB->IdiomaSegon ? M61GLOB->IdiomaSegon->LlegeixSenseHint(kTextEtiquetaAdjunt) : QString();
}

// The page image's mouse goes to the preview.
class TFiltreImatgePreview : public QObject {
public:
    // The preview is also the parent, so it frees the filter and the pointer back to it needs no
    // care.
    explicit TFiltreImatgePreview(tW20PreviewCorrespondencia* parPreview) : QObject(parPreview), fPreview(parPreview) {}

protected:
    bool eventFilter(QObject*, QEvent* parEvent) override
    {
        if (parEvent->type() == QEvent::MouseButtonPress) {
            fPreview->ClicImatge(static_cast<QMouseEvent*>(parEvent));
            // A press of any button ends here, while a move goes on to the label after the preview
            // has seen it.
            return true;
        }
        if (parEvent->type() == QEvent::MouseMove) {
            fPreview->MouImatge(static_cast<QMouseEvent*>(parEvent));
            return false;
        }
        return false;
    }

private:
    tW20PreviewCorrespondencia* fPreview;
};

}  // namespace

// ---- The page with links

bool TW20MetaFileEnviosCorrespondencia::Carrega(const QString& parFitxer)
{
    // Emptied first, so a file that cannot be opened leaves no page or links of the previous
    // message.
    Buida();
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&fitxer);
    PreparaStreamPagina(stream);
    // A failed read may leave part of a page behind, and a resolution of zero or less cannot be
    // used for scaling; both count as no page. A file read correctly but holding no records also
    // answers false below.
    if (!LlegeixPaginaBytes(stream, fPagina, fDpi) || fDpi <= 0) {
        fPagina.clear();
        return false;
    }
    return !fPagina.empty();
}

void TW20MetaFileEnviosCorrespondencia::Buida()
{
    fPagina.clear();
    fEstat = {};
}

// Replays the loaded page and takes over the text records that are attachment lines, drawing them
// as links and noting where they fall. The link state is rebuilt from empty on every call, so
// drawing twice does not list a link twice.
void TW20MetaFileEnviosCorrespondencia::Draw(QPainter& parCanvas, const QRect& parDesti)
{
    fEstat = {};
    if (fPagina.empty())
        return;
    const QString etiqueta = M61GLOB ? TexteSenseHintM61(kTextEtiquetaAdjunt) : QString();
    const QString etiquetaSegona = EtiquetaAdjuntSegonaPreview();
    const QString programa = M61GLOB ? M61GLOB->NomPrograma : QString();
    // A link's text: pure blue, bold, underlined Courier New 15 pixels high.
    tLLFont font;
    font.Name = QStringLiteral("Courier New");
    // The font wants points, so the pixels are converted with the device's resolution: at 96 dpi
    // 15 * 72 / 96 = 11.25, rounded to 11. The lower bound keeps the size valid on a very coarse
    // device.
    font.Size = std::max(1, int(std::lround(15 * 72.0 / parCanvas.device()->logicalDpiY())));
    font.Bold = true;
    font.Underline = true;
    // Blue sits in the high byte of this colour format, so the value is not red.
    font.Color = 0xFF0000;
    parCanvas.save();
    parCanvas.translate(parDesti.topLeft());
    ReprodueixPagina(fPagina, fDpi, parCanvas,
                     [&](const tLLDrawRecord& parRegistre, const QRect& parRect, tLLCanvasPainter& parPintor) {
                         if (parRegistre.Type != tLLDrawRecord::Text
                             || !EsLiniaAdjuntPreview(parRegistre.Texte, etiqueta, etiquetaSegona, programa))
                             return false;
                         parPintor.DrawText(parRect, parRegistre.Texte, font, parRegistre.Flags);
                         // The painter is already shifted by parDesti's corner but the stored
                         // rectangle is not, so the same shift is added by hand. With a corner at
                         // (10, 20), a line drawn at (5, 5) is stored at (15, 25).
                         const QRect r = parRect.translated(parDesti.topLeft());
                         // Text and rectangle are appended together, so one index serves both
                         // lists; the click and save handlers depend on that.
                         fEstat.DescripcioFitxerAdjunt << parRegistre.Texte;
                         // QRect's right and bottom are the last pixels inside it: left 10 and
                         // width 100 store 109, not 110.
                         fEstat.Coordenades << TRectEnllacPreview{r.left(), r.top(), r.right(), r.bottom()};
                         return true;
                     });
    parCanvas.restore();
}

// ---- The preview

tW20PreviewCorrespondencia::tW20PreviewCorrespondencia(QWidget* parPare) : QScrollArea(parPare)
{
    setObjectName(QStringLiteral("PreviewCorrespondencia"));
    // While hidden the box draws nothing: WMMostraRegistre leaves its loop at once, even if a
    // message was posted.
    hide();
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(21);
    verticalScrollBar()->setTracking(true);
    horizontalScrollBar()->setTracking(true);
    QPalette fons = palette();
    fons.setColor(QPalette::Window, fons.color(QPalette::Inactive, QPalette::Mid));
    setPalette(fons);
    setBackgroundRole(QPalette::Window);
    // CentraPagina sets the content's size itself, so the scroll area must not.
    setWidgetResizable(false);

    auto* contingut = new QWidget;
    contingut->setObjectName(QStringLiteral("ContingutPreview"));
    contingut->setAutoFillBackground(false);
    PaginaPreview = new QFrame(contingut);
    PaginaPreview->setObjectName(QStringLiteral("PaginaPreview"));
    static_cast<QFrame*>(PaginaPreview)->setFrameStyle(QFrame::Box | QFrame::Plain);
    PaginaPreview->setAutoFillBackground(true);
    QPalette blanc = PaginaPreview->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    PaginaPreview->setPalette(blanc);
    PaginaPreview->setGeometry(0, 0, kAmpladaPaginaPreview, kAlcadaPaginaPreview);
    Imatge = new QLabel(PaginaPreview);
    Imatge->setObjectName(QStringLiteral("ImatgePreview"));
    Imatge->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Imatge->setGeometry(0, 0, kAmpladaPaginaPreview, kAlcadaPaginaPreview);
    // Without tracking, moves would arrive only with a button held and the cursor would not change
    // over a link.
    Imatge->setMouseTracking(true);
    // A right click on the page opens the message; the attachment menu is the box's own.
    Imatge->setContextMenuPolicy(Qt::PreventContextMenu);
    Imatge->installEventFilter(new TFiltreImatgePreview(this));
    contingut->resize(kAmpladaPaginaPreview, kAlcadaPaginaPreview);
    // The scroll area takes ownership of the content, and with it of the page frame and the image
    // label. CentraPagina reaches it again through widget().
    setWidget(contingut);

    MenuAdjunt = new QMenu(this);
    auto* item = MenuAdjunt->addAction(M61GLOB ? TexteSenseHintM61(kTextGuardaAdjunt) : QString());
    item->setProperty("Tag", kTextGuardaAdjunt);
    connect(item, &QAction::triggered, this, [this] { GuardaAdjunt(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the box's own coordinates, while popup() wants screen ones.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& parLloc) { MenuAdjunt->popup(mapToGlobal(parLloc)); });
}

tW20PreviewCorrespondencia::~tW20PreviewCorrespondencia() = default;

void tW20PreviewCorrespondencia::resizeEvent(QResizeEvent* parEvent)
{
    // The base class handles the new size first, since CentraPagina reads the viewport's width.
    QScrollArea::resizeEvent(parEvent);
    CentraPagina();
}

void tW20PreviewCorrespondencia::CentraPagina()
{
    // The page stays centred while the box is wider than it.
    QWidget* contingut = widget();
    // A viewport of 1000 pixels gives (1000 - 780) / 2 = 110 on each side. At 700 the margin is
    // negative, the content stays 780 wide and the box scrolls sideways.
    const int marge = (viewport()->width() - PaginaPreview->width()) / 2;
    contingut->resize(std::max(PaginaPreview->width(), viewport()->width()), PaginaPreview->height());
    if (marge > 0)
        PaginaPreview->move(marge, 0);
}

// Remembers the table and only posts a message, so the caller does not wait for the drawing. When
// several requests queue up for the same row, the first draws it and the others find its number
// already shown. A null or closed table is ignored and the previous one stays.
void tW20PreviewCorrespondencia::MostraRegistre(TM61Taula* parTaula)
{
    if (!parTaula || !parTaula->Active())
        return;
    Taula = parTaula;
    // The event queue takes ownership of the event and deletes it, so it must come from new.
    QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgeMostraRegistre, 0));
}

bool tW20PreviewCorrespondencia::event(QEvent* parEvent)
{
    // The type is tested before the cast, which is valid only for this event class.
    if (parEvent->type() == TM61MissatgeEvent::Tipus() && static_cast<TM61MissatgeEvent*>(parEvent)->Missatge == kMissatgeMostraRegistre) {
        WMMostraRegistre();
        return true;
    }
    return QScrollArea::event(parEvent);
}

void tW20PreviewCorrespondencia::WMMostraRegistre()
{
    // Stops a message handled during a drawing from starting a second one inside it; the loop of
    // the outer call picks up the new row.
    if (Renderitzant)
        return;
    // A row that became current while a page was drawn is drawn next.
    while (isVisible() && Taula && Taula->Active()) {
        if (Taula->IsEmpty() || (Taula->Bof() && Taula->Eof())) {
            Imatge->setPixmap(QPixmap());
            Imatge->resize(0, 0);
            // No record has this number, so the next row found is drawn whatever its number.
            DarrerRegistreMostrat = -1;
            break;
        }
        const qint32 registre = qint32(DonaRecNo(*Taula));
        // Ends the loop once the current row is the one shown. If row 12 is being drawn and the
        // table moves to 15, the next pass draws 15 and the one after stops here.
        if (registre == DarrerRegistreMostrat)
            break;
        // Noted before the drawing, so a message that cannot be drawn is not tried again on every
        // pass.
        DarrerRegistreMostrat = registre;
        Renderitzant = true;
        verticalScrollBar()->setValue(0);
        RenderitzaRegistre();
        Renderitzant = false;
    }
}

void tW20PreviewCorrespondencia::RenderitzaRegistre()
{
    // After the message is printed in mode 10, the page is looked for in this file, which is
    // deleted once drawn.
    const QString pagina = DonaNomTemporalCua() + QStringLiteral(".PW");
    try {
        MostraMissatgeTaula(10);
    } catch (const EM72Error&) {
        // A message that cannot be laid out leaves the blank page.
    }
    QImage imatge = ImatgePaginaBlancaPreview(PaginaPreview->size());
    MetaFitxer.Buida();
    try {
        if (MetaFitxer.Carrega(CamiLocal(pagina))) {
            // The painter lives only inside this block, so it has finished with the image before
            // the pixmap is made from it.
            QPainter pintor(&imatge);
            MetaFitxer.Draw(pintor, QRect(QPoint(0, 0), imatge.size()));
        }
    } catch (const EM72Error&) {
        // A page that cannot be drawn leaves the blank page and no links.
    }
    // The mouse handlers work on these copies, taken from the same drawing as the image shown, so
    // the rectangles match what is on screen.
    NumeroAdjuntSeleccionat = MetaFitxer.Estat().NumeroAdjuntSeleccionat;
    DescripcioFitxerAdjunt = MetaFitxer.Estat().DescripcioFitxerAdjunt;
    Coordenades = MetaFitxer.Estat().Coordenades;
    EsborraFitxer(pagina, false);
    // An empty table shrinks the label to nothing, so its size is restored for each page.
    Imatge->setGeometry(0, 0, PaginaPreview->width(), PaginaPreview->height());
    Imatge->setPixmap(QPixmap::fromImage(imatge));
}

void tW20PreviewCorrespondencia::MostraMissatgeTaula(quint8 parMode)
{
    if (!Taula || !Taula->Active() || Taula->Eof() || !M61GLOB)
        return;
    ImprimeixEntradaSpool(*Taula, M61GLOB->CarpetaSpooler, parMode);
}

// parDesti works both ways: a click passes it empty and reads the extracted file's path from it,
// while GuardaAdjunt passes the path the user chose.
bool tW20PreviewCorrespondencia::ExtreuAdjunt(const QString& parNom, QString& parDesti)
{
    if (!Taula || !Taula->Active() || Taula->Eof() || !M61GLOB)
        return false;
    // The name is appended directly, so the normalised folder must end in its separator. Trimming
    // removes the blanks that pad a character field.
    const QString fitxer = NormalitzaCarpetaSpool(M61GLOB->CarpetaSpooler) + Taula->FieldByName(QStringLiteral("S_FICH")).AsString().trimmed();
    return ExtreuAdjuntSpool(fitxer, parNom, parDesti);
}

void tW20PreviewCorrespondencia::MouImatge(QMouseEvent* parEvent)
{
    // The image fills the label from its corner at one pixel per pixel, so the mouse position
    // needs no conversion, even when the page is scrolled.
    const int enllac = EnllacEnPuntPreview(Coordenades, parEvent->position().toPoint());
    Imatge->setCursor(enllac >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The link pointed at is the one Ctrl+G and the menu save.
    if (enllac >= 0)
        NumeroAdjuntSeleccionat = enllac;
}

// A left click on a link extracts the attachment and runs its program. Any other press opens the
// message, and so does a link whose attachment cannot be extracted.
void tW20PreviewCorrespondencia::ClicImatge(QMouseEvent* parEvent)
{
    const int enllac = EnllacEnPuntPreview(Coordenades, parEvent->position().toPoint());
    if (enllac >= 0 && parEvent->button() == Qt::LeftButton) {
        QString desti;
        if (ExtreuAdjunt(ExtreuNomFitxerText(DescripcioFitxerAdjunt[enllac]), desti) && !desti.isEmpty()) {
            // The program the desktop names for the extension, with the file as one argument.
            QStringList ordre = QProcess::splitCommand(DonaProgramaAssociat(QFileInfo(desti).suffix(), false));
            // takeFirst() needs a non-empty list, and an extension without a program gives an
            // empty one.
            if (!ordre.isEmpty()) {
                const QString programa = ordre.takeFirst();
                ExecutaIEspera(programa, ordre << CamiLocal(desti));
            }
            // The extracted copy is removed whether or not a program was found, and the message is
            // not opened.
            QFile::remove(CamiLocal(desti));
            return;
        }
    }
    MostraMissatgeTaula(1);
}

void tW20PreviewCorrespondencia::GuardaAdjunt()
{
    // Covers a page without links and a selection outside the list, before it is used as an index.
    if (Coordenades.isEmpty() || NumeroAdjuntSeleccionat < 0 || NumeroAdjuntSeleccionat >= DescripcioFitxerAdjunt.size())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString nom = ExtreuNomFitxerText(DescripcioFitxerAdjunt[NumeroAdjuntSeleccionat]);
    const QString extensio = QFileInfo(nom).suffix().toLower();
    // "Report.PDF" gives "*.pdf"; a name without an extension gives "*".
    const QString patro = QStringLiteral("*") + (extensio.isEmpty() ? QString() : QStringLiteral(".") + extensio);
    QFileDialog dialeg(this, TexteSenseHintM61(kTextGuardaAdjunt));
    dialeg.setObjectName(QStringLiteral("DialegGuardaAdjunt"));
    dialeg.setAcceptMode(QFileDialog::AcceptSave);
    dialeg.setFileMode(QFileDialog::AnyFile);
    dialeg.setOption(QFileDialog::DontUseNativeDialog);
    dialeg.setDefaultSuffix(extensio);
    // The text may mark the pattern's place with either %1 or %s, so both are replaced.
    dialeg.setNameFilter(TexteSenseHintM61(kTextFiltreAdjunt).replace(QStringLiteral("%1"), patro).replace(QStringLiteral("%s"), patro)
                         + QStringLiteral(" (") + patro + QLatin1Char(')'));
    dialeg.selectFile(patro);
    // Override cursors stack, so each set needs its own restore. This one comes before exec() so
    // that the dialog does not open under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (dialeg.exec() == QDialog::Accepted && !dialeg.selectedFiles().isEmpty()) {
        const QFileInfo escollit(dialeg.selectedFiles().first());
        // Written under its name in upper case, as the old dialog answered it.
        QString desti = escollit.absolutePath() + QLatin1Char('/') + escollit.fileName().toUpper();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ExtreuAdjunt(nom, desti);
        QApplication::restoreOverrideCursor();
    }
}
