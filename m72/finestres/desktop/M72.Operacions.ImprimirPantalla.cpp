/*
 * Photographs the desktop and prints it after a confirmation, and lists the texts held by the
 * user's programmed keys. The print window takes its capture in the constructor and keeps it in
 * Image; AceptarClick later passes that image to ImprimeixCaptura with a printer from the hook or
 * one of its own. Construction must therefore come before showing, as ObreImprimirPantalla does.
 * The key list is a separate read-only window that fills itself from one row of USUARIOS while it
 * is built.
 */
#include "M72.Operacions.ImprimirPantalla.h"

#include "Buttons.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "M72.Operacions.ImprimirPantalla.Logica.h"
#include "PassiveControls.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWindow>

// Empty unless someone sets it. AceptarClick does not delete the printer it returns, so whoever
// sets the hook keeps ownership.
std::function<QPrinter*()> TM72IMPPANF::OnDonaImpressora;

QImage CapturaPantalla()
{
    // screenAt answers null when the pointer is on no screen; the primary screen then stands in,
    // and with no screen at all the caller gets a null image.
    QScreen* pantalla = QGuiApplication::screenAt(QCursor::pos());
    if (!pantalla)
        pantalla = QGuiApplication::primaryScreen();
    if (!pantalla)
        return QImage();
    const QString plataforma = QGuiApplication::platformName();
    // These two platforms skip the grab altogether. On the others a null grab also falls through
    // to drawing the windows one by one.
    if (plataforma != QLatin1String("offscreen") && !plataforma.startsWith(QLatin1String("wayland"))) {
        const QImage captura = pantalla->grabWindow(0).toImage();
        if (!captura.isNull())
            return captura;
    }
    // No capture of the desktop here: the program's own windows, where they stand.
    const QRect area = pantalla->geometry();
    QImage imatge(area.size(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill is needed for the parts no window
    // covers.
    imatge.fill(QColor(0x3A, 0x6E, 0xA5));
    QPainter p(&imatge);
    // The offset adds up to the client area's corner relative to the screen. With a frame at
    // (100,100), its client area at (104,130) and the screen at (0,0), it is (100,100) + (4,30) =
    // (104,130). Tooltips are left out.
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->isVisible() && finestra->windowType() != Qt::ToolTip)
            finestra->render(&p, finestra->frameGeometry().topLeft() - area.topLeft() + (finestra->geometry().topLeft() - finestra->frameGeometry().topLeft()));
    return imatge;
}

QRect ImprimeixCaptura(const QImage& parCaptura, QPrinter& parImpressora, const QString& parTitol)
{
    parImpressora.setDocName(parTitol);
    const QRectF imprimible = parImpressora.pageLayout().paintRect(QPageLayout::Point);
    // A point is 20 twips, so a printable width of 559 points gives 11180. The painter's window
    // below uses the same unit, which lets the target rectangle be used as it comes.
    const int amplada = qRound(imprimible.width() * 20);  // points to twips
    // The rectangle depends on the width alone; drawImage then scales the capture to fill it,
    // whatever its size in pixels.
    const QRect desti = RectangleDestiCapturaTwips(amplada);
    QPainter p(&parImpressora);
    // Twips on the printable area.
    p.setWindow(0, 0, amplada, qRound(imprimible.height() * 20));
    p.setViewport(p.viewport());
    // Smoothing is left off for one-bit images, where it would blend black and white into greys.
    p.setRenderHint(QPainter::SmoothPixmapTransform, parCaptura.depth() > 1);
    p.drawImage(desti, parCaptura);
    p.end();
    return desti;
}

TM72IMPPANF::TM72IMPPANF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : TM72FinestraF(aOwner, parOperacio, parOpcions)
{
    // Taken before the window shows.
    Image = CapturaPantalla();
    setObjectName(QStringLiteral("M72IMPPANF"));
    setWindowTitle(TextProgramaODefecte(1120, QStringLiteral("Imprimir Pantalla")));
    QFont lletra(QStringLiteral("VeltronaPR9"));
    lletra.setPixelSize(12);
    setFont(lletra);
    auto* panell = new QWidget(this);
    panell->setObjectName(QStringLiteral("Panell"));
    auto* icona = new QLabel(panell);
    icona->setObjectName(QStringLiteral("ImageIcona"));
    icona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icona->setGeometry(16, 12, 32, 34);
    Texto = new QTextEdit(panell);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setReadOnly(true);
    Texto->setFrameShape(QFrame::NoFrame);
    Texto->setFocusPolicy(Qt::NoFocus);
    Texto->viewport()->setAutoFillBackground(false);
    Texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texto->setPlainText(TextProgramaODefecte(1121, QStringLiteral("¿Desea imprimir la pantalla?")));
    // Fixing the width makes the document break its lines now, before the window is shown, so that
    // they can be counted below.
    Texto->document()->setTextWidth(323);
    int linies = 0;
    // Counts the wrapped lines of each paragraph; a block without laid-out lines still counts as
    // one, so an empty text keeps some height.
    for (QTextBlock bloc = Texto->document()->begin(); bloc.isValid(); bloc = bloc.next())
        linies += bloc.layout() ? qMax(1, bloc.layout()->lineCount()) : 1;
    linies = qMax(1, linies);
    // The rest of the layout hangs on this height. Two lines give (2 + 1) * 16 = 48, a panel 87
    // high, buttons at y 95 and a window 178 high.
    const int alcada = (linies + 1) * 16;
    Texto->setGeometry(64, 12 - 5, 323, alcada);
    panell->setGeometry(8, 8, 394, alcada + 39);
    Aceptar = new tM72Button(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Aceptar->PosaTipusBoto(tM72TB_INT);
    Aceptar->PosaTipusImatge(tBoto_INT_Aceptar);
    Aceptar->setText(TextProgramaODefecte(241, QStringLiteral("Aceptar")));
    Aceptar->setGeometry(410 - 2 * 110 - 16, alcada + 47, 110, 30);
    Cancelar = new tM72Button(this);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    Cancelar->PosaTipusBoto(tM72TB_ESC);
    Cancelar->PosaTipusImatge(tBoto_ESC_Salir);
    Cancelar->setText(TextProgramaODefecte(242, QStringLiteral("Cancelar")));
    Cancelar->setGeometry(410 - 110 - 8, alcada + 47, 110, 30);
    setFixedSize(410, panell->height() + 91);
    connect(Aceptar, &QAbstractButton::clicked, this, &TM72IMPPANF::AceptarClick);
    connect(Cancelar, &QAbstractButton::clicked, this, [this] { done(mr::Cancel); });
}

void TM72IMPPANF::AceptarClick()
{
    // Both buttons go off before events are processed, so a second click cannot start another
    // print or close the window halfway. processEvents lets the disabled look appear before
    // printing blocks the window.
    Aceptar->setEnabled(false);
    Cancelar->setEnabled(false);
    QCoreApplication::processEvents();
    // Owns the fallback printer until the method returns; a printer from the hook never gets in
    // here.
    std::unique_ptr<QPrinter> propia;
    QPrinter* impressora = OnDonaImpressora ? OnDonaImpressora() : nullptr;
    if (!impressora) {
        propia = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impressora = propia.get();
    }
    UltimDesti = ImprimeixCaptura(Image, *impressora, TextProgramaODefecte(1120, QStringLiteral("Imprimir Pantalla")));
    done(mr::Ok);
}

bool TM72IMPPANF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    // The enabled test matters while printing: AceptarClick has disabled Cancelar by then, and
    // Escape goes on to the base class instead of closing the window.
    if (parTecla == VK::Escapada && Cancelar->isEnabled()) {
        Cancelar->click();
        return true;
    }
    return TM72FinestraF::FormKeyDown(parTecla, parModificadors);
}

TM72InfoTMacroTeclaProg::TM72InfoTMacroTeclaProg(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72InfoTMacroTeclaProg"));
    setWindowTitle(TextProgramaODefecte(1148, QStringLiteral("Configurar Programa")));
    Titol->setText(TextProgramaODefecte(1140, QStringLiteral("Teclas Programables")));
    Titol->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    Titol->setGeometry(12, 8, 560, 24);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    Titol->setPalette(paleta);
    auto* marc = new tM72Marc(this);
    marc->setObjectName(QStringLiteral("Marc"));
    marc->setGeometry(12, 38, 576, 214);
    marc->PosaColorMarc(ColorDeBGR(0xEA7500));
    for (int n = 2; n <= 8; ++n) {
        // Text numbers and rows both follow n: F2 takes text 1141 at y 12, F8 takes 1147 at y 180.
        // An empty text is replaced by the key's name.
        auto* etiqueta = CreaEtiquetaText(marc, QStringLiteral("LF%1").arg(n), 1139 + n, {12, 12 + (n - 2) * 28, 100, 20});
        if (etiqueta->text().isEmpty())
            etiqueta->setText(QStringLiteral("[MAY][F%1]").arg(n));
        auto* descripcio = new tM72Descripcio(marc);
        descripcio->setObjectName(QStringLiteral("DF%1").arg(n));
        descripcio->setGeometry(116, 10 + (n - 2) * 28, 448, 22);
        DF << descripcio;
    }
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { done(mr::Ok); });
    if (!GLOB() || !GLOB()->ThreadPrincipal)
        return;
    // A failed query is swallowed, so the window still opens, with its descriptions blank.
    try {
        auto consulta = GLOB()->ThreadPrincipal->ConnexioComu().Open(
            QStringLiteral("SELECT U_TECPRO2,U_TECPRO3,U_TECPRO4,U_TECPRO5,U_TECPRO6,U_TECPRO7,U_TECPRO8 "
                           "FROM USUARIOS WHERE U_CODIGO=:codigo"),
            DbParams({{QStringLiteral("codigo"), GLOB()->LUsuari()}}));
        // Column i belongs to DF[i], so index 0 is F2 and 6 is F8. The column order of the SELECT
        // and the order in which DF was filled must stay in step. Null columns leave their
        // description untouched.
        if (consulta->Next())
            for (int i = 0; i < 7; ++i)
                if (!consulta->Value(i).isNull())
                    DF[i]->PosaCaption(consulta->Value(i).toString());
    } catch (const std::exception&) {
    }
}

void TM72InfoTMacroTeclaProg::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    resize(600, 310);
    // Has to follow the resize, since it measures the new size; the frame stops 5 pixels above a
    // strip as high as BotoESC.
    Requadre->setGeometry(Requadre->x(), 4, width() - 4, height() - 4 - BotoESC->height() - 5);
    for (tM72SpeedButton* boto : {BotoF1, BotoF2, BotoF3, BotoF4, BotoANTERIOR, BotoSEGUENT, BotoINS, BotoSUP, BotoINI, BotoFIN})
        if (boto)
            boto->hide();
}

void ObreImprimirPantalla()
{
    // Over the screen it captures.
    std::unique_ptr<TM72IMPPANF> finestra(CreaFinestra<TM72IMPPANF>(0, tM72Opcions()));
    // The constructor has already taken the capture here, so the window cannot appear in its own
    // picture.
    CentraSobrePantalla(finestra.get());
    finestra->exec();
}

void ObreInfoTeclesProgramables()
{
    ObreFinestraModalSimple<TM72InfoTMacroTeclaProg>(0);
}
