/*
 * Drives the button bar of a listing window, from choosing the printer, language and currency to
 * starting the run. A run button sets TipusSortida and then raises OnIdentificaLListat through
 * demanaLlistat; ImprimeixLlistat later picks its path from that mode, so the mode must be set
 * first. ConfiguracioImpressora is the bar's own copy of the printer settings and is written over
 * the global one before a run. The option buttons change that copy or the bar's fields and redraw
 * through RecarregaGlyphs. When the bar sits inside a TM61LLISTF window, button states and
 * pictures are also passed to the buttons of the same name there.
 */
#include "M61BotonsImprimir.h"

#include "CurrentFrameworkBridge.h"
#include "M61BOTO.h"
#include "M61LISR.h"
#include "M61MACRO.Motor.h"
#include "M61PRNDL.h"
#include "M61VGLOB.h"
#include "TimingWindows.h"
#include "OperationAccess.h"
#include "OperationInProgress.h"
#include "PrintQueuePrinters.h"

#include "M72.Defs.Impressores.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>

#include <algorithm>

// Latched by the event filter when a button or key goes down and combined with the keyboard state
// in the click handlers. Each is set back to false at the end of its own run: print, export or
// fax.
bool ModificadorImprimir = false;
bool ModificadorExportacio = false;
bool ModificadorFaxEMail = false;

namespace {

constexpr int kMidaBotoBarra = 34;

// The operation whose level lets the user send listings by fax or e-mail.
constexpr int kOperacioFaxEMail = 10232;

// Any level above 0 is enough.
bool PermisFaxEMailBarra()
{
    return DonaNivellAccesOperacio(kOperacioFaxEMail) > 0;
}

QString TextIdiomaBarra(int parNumero)
{
    return M61GLOB ? HintM61(parNumero) : QString();
}

// A button picture of the program, or, for the pictures the program does not carry, one
// drawn here: a white face with the letters given.
QPixmap GlyphBarra(const QString& parNom, const QString& parLletres = QString())
{
    // A picture that is found is returned untouched when no letters are asked for; letters are
    // painted over a found picture as well as over a drawn face.
    QPixmap imatge = CarregaImatgeBotoEstandard(parNom, false);
    if (!imatge.isNull() && parLletres.isEmpty())
        return imatge;
    if (imatge.isNull()) {
        imatge = QPixmap(22, 22);
        imatge.fill(Qt::white);
        // This painter ends with the block, before the second one opens on the same pixmap; two
        // painters cannot be active on one device.
        QPainter vora(&imatge);
        vora.setPen(QColor(0x80, 0x80, 0x80));
        // The one-pixel pen reaches one pixel past the given size, so 21 by 21 outlines the whole
        // 22 by 22 face.
        vora.drawRect(0, 0, 21, 21);
    }
    if (!parLletres.isEmpty()) {
        QPainter pintor(&imatge);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(9);
        font.setBold(true);
        pintor.setFont(font);
        pintor.setPen(Qt::black);
        pintor.drawText(QRect(0, 5, 21, 16), Qt::AlignCenter, parLletres);
    }
    return imatge;
}

void PosaGlyphBarra(QAbstractButton* parBoto, const QString& parNom, const QString& parLletres = QString())
{
    if (!parBoto)
        return;
    parBoto->setProperty("Glyph", parNom);
    parBoto->setIcon(QIcon(GlyphBarra(parNom, parLletres)));
    parBoto->setIconSize(QSize(22, 22));
}

// The text number stays in "Tag" so that the hint can be looked up again later. An empty text, as
// when M61GLOB is null, leaves the present tooltip alone.
void PosaHintBarra(QWidget* parBoto, int parText)
{
    parBoto->setProperty("Tag", parText);
    const QString hint = TextIdiomaBarra(parText);
    if (!hint.isEmpty())
        parBoto->setToolTip(hint);
}

template <class TBoto>
TBoto* BotoBarra(QWidget* parPare, const char* parNom, int parLeft, int parHint)
{
    auto* boto = new TBoto(parPare);
    boto->setObjectName(QLatin1String(parNom));
    boto->setGeometry(parLeft, 0, kMidaBotoBarra, kMidaBotoBarra);
    PosaHintBarra(boto, parHint);
    return boto;
}

// An option button of the bar: the family's face with the option's own picture on it.
class TBotoOpcioBarra : public TM61SpeedBotoQ9 {
public:
    explicit TBotoOpcioBarra(QWidget* parPare) : TM61SpeedBotoQ9(parPare) {}

protected:
    // The base class paints the face first and the icon goes on top, centred. A 22 pixel picture
    // on a 34 pixel button starts at 6, or at 7 while the button is pressed.
    void paintEvent(QPaintEvent* event) override
    {
        TM61SpeedBotoQ9::paintEvent(event);
        const QPixmap imatge = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        if (imatge.isNull())
            return;
        QPainter pintor(this);
        const int desplacament = isDown() ? 1 : 0;
        pintor.drawPixmap((width() - imatge.width()) / 2 + desplacament, (height() - imatge.height()) / 2 + desplacament, imatge);
    }
};

}  // namespace

// The buttons are created first because the setters and RecarregaGlyphs at the end use them. Their
// object names matter: the matching buttons of the shell are found by the same names.
TM61BotonsImprimir::TM61BotonsImprimir(QWidget* parPare) : QWidget(parPare)
{
    setObjectName(QStringLiteral("Botons"));
    setFixedSize(544, kMidaBotoBarra);
    Configurar = BotoBarra<TBotoOpcioBarra>(this, "Configurar", 0, 165);
    BotoIdioma = BotoBarra<TBotoOpcioBarra>(this, "BotoIdioma", 34, 114);
    BotoMembret = BotoBarra<TBotoOpcioBarra>(this, "BotoMembret", 68, 117);
    BotoPautat = BotoBarra<TBotoOpcioBarra>(this, "BotoPautat", 102, 127);
    PtsEuro = BotoBarra<TBotoOpcioBarra>(this, "PtsEuro", 136, 152);
    M61BotoF2 = BotoBarra<TM61BotoF2>(this, "M61BotoF2", 220, 143);
    M61BotoF4 = BotoBarra<TM61BotoF4>(this, "M61BotoF4", 288, 151);
    M61BotoINI = BotoBarra<TM61BotoINI>(this, "M61BotoINI", 406, 169);
    BotoImprimir = BotoBarra<TM61BotoImprimir>(this, "BotoImprimir", 440, 104);
    BotoPantalla = BotoBarra<TM61BotoPantalla>(this, "BotoPantalla", 474, 105);
    BotoSortir = BotoBarra<TM61BotoSalir>(this, "BotoSortir", 508, 166);
    setTabOrder(BotoPantalla, BotoSortir);
    PosaGlyphBarra(Configurar, QStringLiteral("BOTO_CONFIG"));

    connect(Configurar, &QToolButton::clicked, this, [this] { ConfiguraClick(); });
    connect(BotoIdioma, &QToolButton::clicked, this, [this] { IdiomaClick(); });
    connect(BotoMembret, &QToolButton::clicked, this, [this] { MembretClick(); });
    connect(BotoPautat, &QToolButton::clicked, this, [this] { PautatClick(); });
    connect(PtsEuro, &QToolButton::clicked, this, [this] { MonedaClick(); });
    connect(M61BotoF2, &QToolButton::clicked, this, [this] { FaxEMailClick(); });
    connect(M61BotoF4, &QToolButton::clicked, this, [this] { ExportarClick(); });
    connect(M61BotoINI, &QToolButton::clicked, this, [this] { EntraCondicions(); });
    connect(BotoImprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    connect(BotoPantalla, &QPushButton::clicked, this, [this] { PantallaClick(); });
    connect(BotoSortir, &QPushButton::clicked, this, [this] { SortirClick(); });
    // These five are watched for modifiers on a mouse press or for key presses; the option buttons
    // are not.
    for (QWidget* boto : {static_cast<QWidget*>(M61BotoF2), static_cast<QWidget*>(M61BotoF4),
                          static_cast<QWidget*>(BotoImprimir), static_cast<QWidget*>(BotoPantalla),
                          static_cast<QWidget*>(BotoSortir)})
        boto->installEventFilter(this);

    // The program's first printer, as the user's definition names it.
    ConfiguracioImpressora = ConfiguracioImpressoraM61();
    // The printer object is needed just for this reading. When it is missing or lists no printers,
    // the first definition of the program is used without device settings.
    if (std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat()(); impressora && !impressora->Printers().isEmpty())
        LlegeixDeImpressora(ConfiguracioImpressora, 0, *impressora);
    else
        ConfiguracioImpressora.Definicio = ImpressoresM61()[0];
    // The definition counts languages from 1 and the bar from 0, so 2 becomes 1. The field is set
    // directly, which leaves the configuration just read unchanged.
    fIdiomaLlistat = IdiomaLlistatValid(ConfiguracioImpressora.Definicio.IdiomaLlistats - 1);
    // Goes through the setter so that the user's access level is applied from the start.
    PosaActivaBotoFaxEMail(true);
    RecarregaGlyphs();
}

TM61BotonsImprimir::~TM61BotonsImprimir() = default;

// ---- Properties

void TM61BotonsImprimir::PosaActivaBotoConfigurar(bool parValor)
{
    fActivaBotoConfigurar = parValor;
    Configurar->setEnabled(parValor);
    activaBotoShell("Configurar", parValor);
}

void TM61BotonsImprimir::PosaActivaBotoExportar(bool parValor)
{
    fActivaBotoExportar = parValor;
    M61BotoF4->setEnabled(parValor);
    activaBotoShell("M61BotoF4", parValor);
}

void TM61BotonsImprimir::PosaActivaBotoFaxEMail(bool parValor)
{
    // Keeps what the caller asked for, while the button also needs the access level, so the field
    // can be true with the button disabled.
    fActivaBotoFaxEMail = parValor;
    const bool actiu = parValor && PermisFaxEMailBarra();
    M61BotoF2->setEnabled(actiu);
    activaBotoShell("M61BotoF2", actiu);
}

void TM61BotonsImprimir::PosaMostraBotoIdioma(bool parValor)
{
    fMostraBotoIdioma = parValor;
    BotoIdioma->setEnabled(parValor);
    PosaHintBarra(BotoIdioma, BotoIdioma->property("Tag").toInt());
    // Passes the visibility too: the shell's button disappears, while the bar's own one is merely
    // disabled.
    activaBotoShell("BotoIdioma", parValor, parValor);
}

void TM61BotonsImprimir::PosaMostraBotoPtsEuro(bool parValor)
{
    fMostraBotoPtsEuro = parValor;
    PtsEuro->setEnabled(parValor);
    activaBotoShell("PtsEuro", parValor);
}

void TM61BotonsImprimir::PosaMostraBotoMembret(bool parValor)
{
    fMostraBotoMembret = parValor;
    BotoMembret->setEnabled(parValor);
    activaBotoShell("BotoMembret", parValor);
}

void TM61BotonsImprimir::PosaMostraBotoPautat(bool parValor)
{
    // ImprimeixLlistat also passes this field to SlotsParametresBarra, so it affects the
    // parameters of the run and not just the button.
    fMostraBotoPautat = parValor;
    BotoPautat->setEnabled(parValor);
    activaBotoShell("BotoPautat", parValor);
}

void TM61BotonsImprimir::PosaPtesEurosAmbdos(bool parValor)
{
    // Turning this on selects currency 2, both at once; turning it off keeps the current currency
    // until the next change.
    fPtesEurosAmbdos = parValor;
    if (parValor)
        fMoneda = 2;
    RecarregaGlyphs();
}

void TM61BotonsImprimir::PosaIdiomaLlistat(int parIdioma)
{
    // The value is validated before it is kept, since RecarregaGlyphs uses it as an index. The
    // definition gets it counted from 1, so 0 is stored as 1.
    fIdiomaLlistat = IdiomaLlistatValid(parIdioma);
    RecarregaGlyphs();
    ConfiguracioImpressora.Definicio.IdiomaLlistats = fIdiomaLlistat + 1;
}

void TM61BotonsImprimir::PosaMoneda(int parMoneda)
{
    fMoneda = parMoneda;
    RecarregaGlyphs();
}

void TM61BotonsImprimir::RecarregaGlyphs()
{
    const QString programa = M61GLOB ? M61GLOB->NomPrograma : QString();
    const QString modul = M61GLOB ? M61GLOB->CodiModul : QString();
    const QString glyphIdioma = GlyphIdiomaLlistat(fIdiomaLlistat, ProgramaAmbAnglesLlistat(programa, modul));
    QString lletres;
    // The blank picture gets the first two letters of the language code in capitals, so a code
    // "eng" would show "EN".
    if (glyphIdioma == QLatin1String("BOTOIDIOMABLANC") && M61GLOB)
        lletres = M61GLOB->CodisIdioma[size_t(fIdiomaLlistat)].left(2).toUpper();
    PosaGlyphBarra(BotoIdioma, glyphIdioma, lletres);
    PosaGlyphBarra(BotoMembret, ConfiguracioImpressora.Definicio.Membret ? QStringLiteral("BOTOTAMPO") : QStringLiteral("BOTOTAMPOBLANC"));
    PosaGlyphBarra(BotoPautat, ConfiguracioImpressora.Definicio.Pauta ? QStringLiteral("BOTOPAUTAT") : QStringLiteral("BOTOPAUTATBLANC"));
    static const char* const monedes[] = {"BOTOPTS", "BOTOEURO", "BOTOPTESEURO"};
    static const char* const lletresMoneda[] = {"PTS", "\u20AC", "P/\u20AC"};
    // Keeps the index inside the two tables of three entries: a currency of 5 shows picture 2,
    // while fMoneda itself stays 5.
    const int moneda = std::clamp(fMoneda, 0, 2);
    const QString nomMoneda = QLatin1String(monedes[moneda]);
    // Letters are given only when the program lacks the picture, so that they are not painted over
    // a real one.
    PosaGlyphBarra(PtsEuro, nomMoneda, CarregaImatgeBotoEstandard(nomMoneda, false).isNull() ? QString::fromUtf8(lletresMoneda[moneda]) : QString());
    // The shell's buttons take the finished icons from the bar's own ones, so this must come after
    // the pictures are set.
    if (QWidget* shell = finestraLlistats())
        for (const char* nom : {"BotoIdioma", "BotoMembret", "BotoPautat", "PtsEuro"})
            if (auto* boto = shell->findChild<QAbstractButton*>(QLatin1String(nom)))
                if (auto* propi = findChild<QAbstractButton*>(QLatin1String(nom)))
                    boto->setIcon(propi->icon());
}

// ---- Where the bar is

QWidget* TM61BotonsImprimir::finestraLlistat() const
{
    return window();
}

// Looks at exactly one ancestor, the parent's grandparent, and compares its class name without
// regard to case. Putting another widget in between, or taking one out, makes the bar behave as if
// it stood alone.
QWidget* TM61BotonsImprimir::finestraLlistats() const
{
    QWidget* w = parentWidget();
    for (int i = 0; w && i < 2; ++i)
        w = w->parentWidget();
    return w && QString::fromLatin1(w->metaObject()->className()).toUpper() == QLatin1String("TM61LLISTF") ? w : nullptr;
}

bool TM61BotonsImprimir::EsDinsFinestraLlistats() const
{
    return finestraLlistats() != nullptr;
}

// Has no effect outside the shell or when the shell has no widget of that name.
void TM61BotonsImprimir::activaBotoShell(const char* parNom, bool parActiu, bool parVisible)
{
    QWidget* shell = finestraLlistats();
    if (!shell)
        return;
    if (auto* boto = shell->findChild<QWidget*>(QLatin1String(parNom))) {
        boto->setVisible(parVisible);
        boto->setEnabled(parActiu);
    }
}

// ---- The run

void TM61BotonsImprimir::ImprimeixLlistat(const QString& parNomLlistat, quint16 parTitol,
                                          const QList<TFitxerLlistat>& parFitxers, const QStringList& parAlias,
                                          const QStringList& parParametres, const TM61OnPrepara& parOnPrepara,
                                          const TM61OnFinal& parOnFinal, const TM61OnSeguent& parOnSeguent)
{
    TM61FormatLlistat format;
    QString nomLlistat = parNomLlistat;
    // The handler can replace the listing's name and fill in printer and tray; Demanat records
    // that it was asked, for SlotsParametresBarra below.
    if (OnIdentificaFormatLLista) {
        format.Demanat = true;
        OnIdentificaFormatLLista(nomLlistat, format.Impressora, format.Safata);
    }
    QStringList parametresRun = SlotsParametresBarra(parParametres, format, fMostraBotoPautat);
    // A run needs M61GLOB to exist, as it is used without a test from here on.
    TM61GLOB& glob = *M61GLOB;
    if (auto* llistat = qobject_cast<TTM61LISR*>(parentWidget()))
        glob.CondicionsInforme = ResumCondicionsLlistat(this, llistat->Panell);
    EnMarxa = true;
    // The run works from the global configuration, so the bar's choices must be copied there
    // before ExecutaLlistat is called.
    ConfiguracioImpressoraM61() = ConfiguracioImpressora;
    // Runs on every way out of the method, so neither the running mark nor the conditions text
    // stays behind.
    const auto acaba = qScopeGuard([this, &glob] {
        EnMarxa = false;
        glob.CondicionsInforme.clear();
    });
    // Modes 0 and 4 to 7 call ExecutaLlistat directly, passing true first while the kIndSenseFils
    // bit is clear. Modes 1, 2, 3, 8 and 10 run inside the process window. Any other value runs
    // nothing and leaves ResultatExecucio as it was.
    switch (TipusSortida) {
    case 0:
    case 4:
    case 5:
    case 6:
    case 7:
        ResultatExecucio = ExecutaLlistat(!(glob.Indicadors & kIndSenseFils), TipusSortida, nomLlistat, parTitol, parFitxers,
                                          parAlias, parametresRun, parOnPrepara, parOnFinal, parOnSeguent);
        break;
    case 1:
    case 2:
    case 3:
    case 8:
    case 10: {
        // The request is kept in the object because the window's callback captures just this, and
        // executaEnFinestra reads it from there.
        fExecucio = {nomLlistat, parTitol, parFitxers, parAlias, parametresRun, parOnPrepara, parOnFinal, parOnSeguent};
        // Taken once before the run, so that pausing and resuming the macro stay paired even if
        // TipusSortida changes meanwhile.
        const bool fax = TipusSortida == tsFaxEMail;
        if (fax)
            PausaMacro();
        ExecutaAmbFinestraProces(parTitol, 109, false, [this](TM61OENPRF&) { ResultatExecucio = executaEnFinestra(); });
        if (fax)
            ReprenMacro();
        // Result 4 resets the dialog's result code to 0; setResult does not close the dialog.
        if (ResultatExecucio == 4)
            if (auto* finestra = qobject_cast<QDialog*>(finestraLlistat()))
                finestra->setResult(0);
        break;
    }
    default:
        break;
    }
}

quint16 TM61BotonsImprimir::executaEnFinestra()
{
    // Extends the stored slots in place. They do not pile up between runs, because
    // ImprimeixLlistat fills fExecucio afresh each time.
    AfegeixParametresEMail(fExecucio.Slots, DadesEMail);
    return ExecutaLlistat(false, TipusSortida, fExecucio.NomLlistat, fExecucio.Titol, fExecucio.Fitxers, fExecucio.Alias,
                          fExecucio.Slots, fExecucio.OnPrepara, fExecucio.OnFinal, fExecucio.OnSeguent);
}

void TM61BotonsImprimir::demanaLlistat(QObject* parBoto)
{
    if (!OnIdentificaLListat)
        return;
    TM61GLOB& glob = *M61GLOB;
    // Only currency 1 counts as euros here; 0 and 2 both give false. Afterwards the flag returns
    // to the general Euros setting, not to the value it had before.
    glob.EurosInforme = fMoneda == 1;
    const auto restaura = qScopeGuard([&glob] { glob.EurosInforme = glob.Euros; });
    OnIdentificaLListat(parBoto);
}

// ---- Run buttons

void TM61BotonsImprimir::ImprimirClick()
{
    // A true answer from ComprovaImpressora ends the click before anything is changed; the other
    // run buttons make the same test.
    if (ComprovaImpressora())
        return;
    // Printing needs the focus on a direct child of the bar. Otherwise this click just moves the
    // focus, to BotoNIL when the shell has one or else to the screen button, and returns without a
    // run.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->parentWidget() != this) {
        if (QWidget* shell = finestraLlistats(); shell && shell->findChild<QWidget*>(QStringLiteral("BotoNIL")))
            shell->findChild<QWidget*>(QStringLiteral("BotoNIL"))->setFocus(Qt::OtherFocusReason);
        else
            BotoPantalla->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Control counts if it was latched earlier or is held down now.
    ModificadorImprimir = ModificadorImprimir || (QApplication::keyboardModifiers() & Qt::ControlModifier);
    TipusSortida = tsImprimir;
    demanaLlistat(BotoImprimir);
    if (auto* llistat = qobject_cast<TTM61LISR*>(parentWidget()))
        llistat->MostraImpressora();
    ModificadorImprimir = false;
}

void TM61BotonsImprimir::PantallaClick()
{
    if (ComprovaImpressora())
        return;
    AturaGravacio();
    m61::ProcessaMissatgesPendents();
    BotoPantalla->setFocus(Qt::OtherFocusReason);
    // Cleared first, because the run below may be skipped and an old result of 2 would then close
    // the dialog.
    ResultatExecucio = 0;
    // Another control may take the focus back, and then nothing is run. An inactive window is let
    // through, since hasFocus is false there even for the button that would have the focus.
    if (BotoPantalla->hasFocus() || QApplication::focusWidget() == BotoPantalla || !BotoPantalla->window()->isActiveWindow()) {
        TipusSortida = tsPantalla;
        demanaLlistat(BotoPantalla);
    }
    auto* llistat = qobject_cast<TTM61LISR*>(parentWidget());
    if (llistat)
        llistat->MostraImpressora();
    if (OnFinalLlistat)
        OnFinalLlistat(BotoPantalla);
    auto* finestra = qobject_cast<QDialog*>(finestraLlistat());
    // A dialog without a parent closes with 2 when the run gave 2. Otherwise, if a preview job
    // exists and the bar is outside the shell, the window is moved out of sight and accepted.
    if (finestra && !finestra->parentWidget() && ResultatExecucio == 2)
        finestra->done(2);
    else if (finestra && TreballPreview() && !EsDinsFinestraLlistats()) {
        finestra->move(finestra->x(), -10000);
        finestra->done(QDialog::Accepted);
    }
}

void TM61BotonsImprimir::FaxEMailClick()
{
    if (ComprovaImpressora() || !M61BotoF2->isEnabled())
        return;
    if (!ModificadorFaxEMail)
        ModificadorFaxEMail = QApplication::keyboardModifiers() & Qt::ControlModifier;
    // Without Control a listing window of its own is moved out of sight and accepted before the
    // run starts. The run still uses this bar, so the dialog object must outlive done().
    if (!ModificadorFaxEMail && !EsDinsFinestraLlistats())
        if (auto* finestra = qobject_cast<TTM61LISR*>(finestraLlistat())) {
            finestra->move(finestra->x(), -10000);
            finestra->done(QDialog::Accepted);
        }
    TipusSortida = tsFaxEMail;
    demanaLlistat(M61BotoF2);
    ModificadorFaxEMail = false;
}

void TM61BotonsImprimir::ExportarClick()
{
    if (ComprovaImpressora() || !M61BotoF4->isEnabled())
        return;
    // Here just Shift is read from the keyboard; the event filter also latches Alt and Control on
    // a left press.
    if (!ModificadorExportacio)
        ModificadorExportacio = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    TipusSortida = tsExportar;
    demanaLlistat(M61BotoF4);
    ModificadorExportacio = false;
}

// ---- Option buttons

void TM61BotonsImprimir::ConfiguraClick()
{
    // Set aside because the configuration coming back from the dialog carries its own language;
    // the last line of the method puts this one back and redraws the pictures.
    const int idioma = fIdiomaLlistat;
    AturaGravacio();
    m61::ProcessaMissatgesPendents();
    if (ComprovaImpressora())
        return;
    std::unique_ptr<tM72Printer> impressoraPropia = CreaImpressoraLlistat()();
    tM72Printer& impressora = *impressoraPropia;
    impressora.PosaPrinterIndex(DonaIndexImpressora(ConfiguracioImpressora.NomDispositiu.isEmpty()
                                                        ? ConfiguracioImpressora.Definicio.NomImpressora
                                                        : ConfiguracioImpressora.NomDispositiu));
    TM61PrinterSetupDialog dialeg;
    dialeg.Impressora = &impressora;
    // The format is asked for once in the bar's life unless FormatDemanat is reset. The handler
    // counts trays from 1 and the dialog from 0: tray 3 of 4 becomes 2, while 0 or 5 leaves the
    // dialog's own choice.
    if (!FormatDemanat && OnIdentificaFormatLLista) {
        FormatDemanat = true;
        QString format;
        int numImpressora = 0;
        int safata = 0;
        OnIdentificaFormatLLista(format, numImpressora, safata);
        if (safata >= 1) {
            const QList<tM72SafataImpressora> safates = impressora.GetPaperBins();
            if (safata <= safates.size())
                dialeg.Safata = safata - 1;
        }
    }
    // The dialog's settings travel through the global configuration: the bar's copy goes in here
    // and is read back only after acceptance, so cancelling leaves the bar's copy unchanged.
    ConfiguracioImpressoraM61() = ConfiguracioImpressora;
    if (!dialeg.Execute())
        return;
    ConfiguracioImpressora = ConfiguracioImpressoraM61();
    if (auto* llistat = qobject_cast<TTM61LISR*>(parentWidget()))
        llistat->MostraImpressora();
    PosaIdiomaLlistat(idioma);
}

void TM61BotonsImprimir::IdiomaClick()
{
    // Without M61GLOB a single language is assumed.
    PosaIdiomaLlistat(SeguentIdiomaLlistat(fIdiomaLlistat, M61GLOB ? M61GLOB->NombreIdiomes : 1));
}

void TM61BotonsImprimir::MembretClick()
{
    // The global configuration gets the new value at once, without waiting for the copy made at
    // the next run.
    ConfiguracioImpressora.Definicio.Membret = !ConfiguracioImpressora.Definicio.Membret;
    ConfiguracioImpressoraM61().Definicio.Membret = ConfiguracioImpressora.Definicio.Membret;
    RecarregaGlyphs();
}

void TM61BotonsImprimir::PautatClick()
{
    ConfiguracioImpressora.Definicio.Pauta = !ConfiguracioImpressora.Definicio.Pauta;
    ConfiguracioImpressoraM61().Definicio.Pauta = ConfiguracioImpressora.Definicio.Pauta;
    RecarregaGlyphs();
}

void TM61BotonsImprimir::MonedaClick()
{
    PosaMoneda(SeguentMoneda(fMoneda, fPtesEurosAmbdos));
}

void TM61BotonsImprimir::EntraCondicions()
{
    auto* llistat = qobject_cast<TTM61LISR*>(parentWidget());
    if (!llistat)
        return;
    QWidget* primer = PrimerControlCondicions(llistat->Panell);
    // Set even when the panel offers no control to focus.
    fEnCondicions = true;
    if (primer)
        EnfocaControlCondicio(primer);
}

void TM61BotonsImprimir::SortirClick()
{
    // Inside the shell the whole shell is closed; a dialog of its own ends with 2, the same code
    // PantallaClick passes on.
    if (QWidget* shell = finestraLlistats()) {
        shell->close();
        return;
    }
    if (auto* finestra = qobject_cast<QDialog*>(finestraLlistat()))
        finestra->done(2);
}

// ---- Events

void TM61BotonsImprimir::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Forces the fixed size back. This call leads to another resize event, which ends there
    // because the size then matches.
    if (size() != QSize(544, kMidaBotoBarra))
        resize(544, kMidaBotoBarra);
}

bool TM61BotonsImprimir::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* ratoli = static_cast<QMouseEvent*>(event);
        const Qt::KeyboardModifiers tecles = ratoli->modifiers();
        if (ratoli->button() == Qt::LeftButton) {
            // Control on the fax or print button is latched at the press, so it still counts if
            // the key is released before the click is handled.
            if ((parObjecte == M61BotoF2 || parObjecte == BotoImprimir) && (tecles & Qt::ControlModifier)) {
                if (parObjecte == M61BotoF2)
                    ModificadorFaxEMail = true;
                else
                    ModificadorImprimir = true;
            } else if (parObjecte == M61BotoF4 && (tecles & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)))
                ModificadorExportacio = true;
        }
    } else if (event->type() == QEvent::KeyPress && (parObjecte == BotoPantalla || parObjecte == BotoSortir)) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Control) {
            // A Control press on the screen or exit button latches printing, and inside the shell
            // fax as well; Shift latches exporting.
            ModificadorImprimir = true;
            if (EsDinsFinestraLlistats())
                ModificadorFaxEMail = true;
        } else if (tecla->key() == Qt::Key_Shift)
            ModificadorExportacio = true;
        // Receives every key pressed on these two buttons, after the modifiers have been latched.
        if (OnKeyDown)
            OnKeyDown(tecla);
    }
    // The filter does not swallow the events itself; the base class decides, so the buttons still
    // react to them.
    return QWidget::eventFilter(parObjecte, event);
}
