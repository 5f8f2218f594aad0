/*
 * Builds a three by three grid of tool buttons and turns each click into one alignment command on
 * the designer's selection. A click goes through its small handler to Executa, which finds the
 * active designer window, takes its selected items and passes them to AplicaComandaAlineacio with
 * two callbacks, one for text offsets and one for the selection frames. The palette refuses the
 * focus because Executa relies on the designer still being the active window. FAlineacions points
 * to the palette from its constructor to its destructor.
 */
#include "ALINEA.h"

#include "DesignerGlyphs.h"
#include "Informe.h"
#include "LanguageTexts.h"
#include "LlistaSeleccio.h"
#include "M61VGLOB.h"
#include "PREVIEW.h"
#include "PinturaItemsDisseny.h"
#include "ReportDesigner.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include "M72.Defs.Constants.Escriptori.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QToolButton>

TFAlineacions* FAlineacions = nullptr;

namespace {

// Gives an empty string while the globals or the language are not there, so callers must cope with
// no text: the window title then keeps its default.
QString TextAlineacions(int parNumero, bool parHint)
{
    if (!M61GLOB || !M61GLOB->Idioma)
        return {};
    return parHint ? M61GLOB->Idioma->LlegeixHint(parNumero) : M61GLOB->Idioma->LlegeixText(parNumero);
}

}  // namespace

qint32 DesplacamentTextItem(const TItemInforme& parItem)
{
    // Items that are not text controls have no first line to align, so their offset is 0.
    const auto* text = dynamic_cast<const TNouWinControl*>(&parItem);
    if (!text)
        return 0;
    return DesplacamentTextAscent(QFontMetrics(FontPantallaDisseny(text->Font)).ascent());
}

TFAlineacions::TFAlineacions(QWidget* parOwner)
    : QWidget(parOwner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TFAlineacions"));
    setProperty("HelpContext", 24322);
    // The palette leaves the designer active: its commands work on the active designer.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    if (ModeProgramador == 0)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    // Room for three rows and columns of the 36-pixel cells set in CreaBoto; the two must change
    // together.
    setFixedSize(107, 108);
    setWindowTitle(QStringLiteral("Alineaciones"));
    const QString titol = TextAlineacions(44025, false);
    if (!titol.isEmpty())
        setWindowTitle(titol);
    Esquerra = CreaBoto(0, 0, QStringLiteral("AL_ESQUERRE"), 44040);
    Dreta = CreaBoto(1, 0, QStringLiteral("AL_DRETA"), 44041);
    AlAmple = CreaBoto(2, 0, QStringLiteral("IG_AMPLADA"), 44042);
    ADalt = CreaBoto(0, 1, QStringLiteral("AL_SUPERIOR"), 44045);
    ABaix = CreaBoto(1, 1, QStringLiteral("AL_INFERIOR"), 44046);
    AlAlt = CreaBoto(2, 1, QStringLiteral("IG_ALCADA"), 44047);
    ReparHor = CreaBoto(0, 2, QStringLiteral("IG_HORIZONTAL"), 44043);
    AlText = CreaBoto(1, 2, QStringLiteral("AL_TEXT"), 44048);
    AlFormat = CreaBoto(2, 2, QStringLiteral("AL_FORMAT"), 44051);
    const QList<QPair<QToolButton*, void (TFAlineacions::*)()>> ordres{
        {Esquerra, &TFAlineacions::EsquerraClick}, {Dreta, &TFAlineacions::DretaClick},
        {AlAmple, &TFAlineacions::AlAmpleClick},   {ADalt, &TFAlineacions::ADaltClick},
        {ABaix, &TFAlineacions::ABaixClick},       {AlAlt, &TFAlineacions::AlAltClick},
        {ReparHor, &TFAlineacions::ReparHorClick}, {AlText, &TFAlineacions::AlTextClick},
        {AlFormat, &TFAlineacions::AlFormatClick}};
    // The member pointer is copied into the lambda by name because C++17 does not let a lambda
    // capture a structured binding directly.
    for (const auto& [boto, ordre] : ordres)
        connect(boto, &QToolButton::clicked, this, [this, ordre = ordre] { (this->*ordre)(); });
    FAlineacions = this;
}

TFAlineacions::~TFAlineacions()
{
    // Cleared only if it still points here, so destroying one palette does not drop another that
    // took its place.
    if (FAlineacions == this)
        FAlineacions = nullptr;
}

QToolButton* TFAlineacions::CreaBoto(int parColumna, int parFila, const QString& parGlif, int parText)
{
    auto* boto = new QToolButton(this);
    boto->setObjectName(parGlif);
    boto->setGeometry(parColumna * 36, parFila * 36, 36, 36);
    boto->setAutoRaise(true);
    boto->setFocusPolicy(Qt::NoFocus);
    boto->setIconSize(QSize(28, 28));
    const QString hint = TextAlineacions(parText, true);
    boto->setToolTip(hint);
    boto->setProperty("Tag", parText);
    // Without a glyph the button shows the start of its text: the part before the first "|", cut
    // to four characters, so "Width|Same width" gives "Widt".
    if (!PosaGlifDissenyadorInforme(boto, parGlif))
        boto->setText(TextAlineacions(parText, false).section(QLatin1Char('|'), 0, 0).left(4));
    return boto;
}

void TFAlineacions::showEvent(QShowEvent* parEvent)
{
    QWidget::showEvent(parEvent);
    // Placed at the top of the screen on the first showing only; afterwards it stays where the
    // user left it.
    if (fMostrada)
        return;
    fMostrada = true;
    const int marc = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    move(DonaDretaFinestra(DonaPantallaM61(), width(), TipusVoraFinestra(this)) - marc + 1, 0);
}

void TFAlineacions::closeEvent(QCloseEvent* parEvent)
{
    // The close box only hides the palette.
    QWidget::closeEvent(parEvent);
    hide();
}

void TFAlineacions::Executa(TComandaAlineacio parComanda)
{
    // Should the palette itself be active, its owner's window is taken instead. With no active
    // window the cast below gives null and nothing happens.
    QWidget* activa = QApplication::activeWindow();
    if (activa == this && parentWidget())
        activa = parentWidget()->window();
    auto* dissenyador = dynamic_cast<TFInforme*>(activa);
    if (!dissenyador || !dissenyador->Informe)
        return;
    TLlistaSeleccio& seleccio = dissenyador->Informe->LlistaSeleccioPropia();
    const QList<TItemInforme*> items = seleccio.Items();
    if (items.isEmpty())
        return;
    try {
        // The second callback gives the frame at that index its present parent again; an index
        // without a frame is passed over.
        AplicaComandaAlineacio(parComanda, items, &DesplacamentTextItem, [&seleccio](int parIndex) {
            if (TMarcSeleccio* marc = seleccio.Marc(parIndex))
                marc->SetPare(marc->Pare());
        });
    } catch (const EM72Error&) {
        // What moved before the fault keeps its place.
    }
    // Reached after a fault too, so the screen shows the items that did move.
    dissenyador->Refresca();
}
