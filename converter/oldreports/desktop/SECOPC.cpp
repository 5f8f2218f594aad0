// TFSecOpc: the sections dialog with its sheet miniature.

#include "SECOPC.h"

#include "Informe.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "OldUtilities.h"
#include "ResourceLibrary.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// A rectangle of the miniature: a dotted outline, the printable area also hatched in grey.
class TRectMiniaturaSecOpc : public QWidget {
public:
    // Mouse events pass through the rectangles, which only decorate the sheet and never take part
    // in the dialog's input.
    TRectMiniaturaSecOpc(QWidget* parPare, const char* parNom, bool parTramat) : QWidget(parPare), fTramat(parTramat)
    {
        setObjectName(QString::fromLatin1(parNom));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // With a one pixel pen drawRect covers one pixel more than the size it is given, so the
    // rectangle is shrunk by one each way. A 100 x 40 widget is drawn as 99 x 39 and its outline
    // falls on columns 0 to 99 and rows 0 to 39; unshrunk, the right and bottom edges would be
    // clipped.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (fTramat)
            p.fillRect(rect(), QBrush(QColor(192, 192, 192), Qt::BDiagPattern));
        else
            p.fillRect(rect(), Qt::white);
        p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    bool fTramat;
};

// Sample labels have no layout to size them, so the size is fixed here from font and text.
// DibuixaFull places neighbours by these widths, so a later change of font or text needs another
// adjustSize.
QLabel* MostraSecOpc(QWidget* parPare, const char* parNom, const QString& parText, bool parSubratllat = false)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QString::fromLatin1(parNom));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    font.setUnderline(parSubratllat);
    etiqueta->setFont(font);
    etiqueta->setAttribute(Qt::WA_TranslucentBackground);
    etiqueta->adjustSize();
    return etiqueta;
}

TM61CheckBox* CasellaSecOpc(QWidget* parPare, const char* parNom, const QString& parText)
{
    auto* casella = new TM61CheckBox(parPare);
    casella->setObjectName(QString::fromLatin1(parNom));
    casella->setText(parText);
    casella->adjustSize();
    return casella;
}

// The 10 x 1 size is provisional: DibuixaFull stretches the rule to the width of the amount below
// it. A plain QWidget needs autoFillBackground for its palette colour to show.
QWidget* RatllaSecOpc(QWidget* parPare, const char* parNom)
{
    auto* ratlla = new QWidget(parPare);
    ratlla->setObjectName(QString::fromLatin1(parNom));
    ratlla->setAutoFillBackground(true);
    QPalette paleta = ratlla->palette();
    paleta.setColor(QPalette::Window, Qt::black);
    ratlla->setPalette(paleta);
    ratlla->resize(10, 1);
    return ratlla;
}

}  // namespace

// Builds the controls without placing most of them; positions come from DibuixaFull, once a report
// is known. The sheet's rectangles and samples are children of Full and use its coordinates, while
// the boxes and the records field are children of Panell. The dialog is ready to show after the
// boxes are filled and Prepara has run.
TFSecOpc::TFSecOpc(QWidget* parPare) : TFPareDia(parPare)
{
    setObjectName(QStringLiteral("TFSecOpc"));
    Valors().HelpContext = 24309;
    setProperty("HelpContext", 24309);
    Titol->setText(QStringLiteral("Propiedades de las Bandas del Listado"));

    // Created before Full so that it lies beneath it in the stacking order and shows only where it
    // sticks out.
    FullOmbra = new QFrame(Panell);
    FullOmbra->setObjectName(QStringLiteral("FullOmbra"));
    FullOmbra->setAutoFillBackground(true);
    QPalette ombra = FullOmbra->palette();
    ombra.setColor(QPalette::Window, QColor(128, 128, 128));
    FullOmbra->setPalette(ombra);
    Full = new QFrame(Panell);
    Full->setObjectName(QStringLiteral("Full"));
    Full->setFrameStyle(QFrame::Box | QFrame::Plain);
    Full->setAutoFillBackground(true);
    QPalette blanc = Full->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    Full->setPalette(blanc);
    // The sheet's corner stays here. DibuixaFull changes only its size and measures the shadow and
    // the boxes from this position.
    Full->move(16, 52);
    SPagina = new TRectMiniaturaSecOpc(Full, "SPagina", true);
    SMembrete = new TRectMiniaturaSecOpc(Full, "SMembrete", false);
    SCabeceraPagina = new TRectMiniaturaSecOpc(Full, "SCabeceraPagina", false);
    SDetalle = new TRectMiniaturaSecOpc(Full, "SDetalle", false);
    SPiePagina = new TRectMiniaturaSecOpc(Full, "SPiePagina", false);
    SPieInforme = new TRectMiniaturaSecOpc(Full, "SPieInforme", false);

    NomEmpresa = MostraSecOpc(Full, "NomEmpresa", QStringLiteral("Empresa"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(19);
    // The larger font replaces the one MostraSecOpc measured with, hence the second adjustSize.
    NomEmpresa->setFont(arial);
    NomEmpresa->adjustSize();
    TitolLlistat = MostraSecOpc(Full, "TitolLlistat", QStringLiteral("Título"));
    LFecha = MostraSecOpc(Full, "LFecha", QStringLiteral("Fecha"));
    LPagina = MostraSecOpc(Full, "LPagina", QStringLiteral("Pág"));
    LNumero = MostraSecOpc(Full, "LNumero", QStringLiteral("Núm."), true);
    // The trailing spaces lengthen the underline, so the heading spans a column wider than its
    // word. A translated text set by SetFitxerIdioma replaces them too.
    LNombre = MostraSecOpc(Full, "LNombre", QStringLiteral("Nom") + QString(18, QLatin1Char(' ')), true);
    LImporte = MostraSecOpc(Full, "LImporte", QStringLiteral("Importe"), true);
    Numero = MostraSecOpc(Full, "Numero", QStringLiteral("999"));
    Nombre = MostraSecOpc(Full, "Nombre", QStringLiteral("XXXXXXXXXXXXX"));
    Importe = MostraSecOpc(Full, "Importe", QStringLiteral("9.999"));
    // Alignment matters here because DibuixaFull gives this label the width of its heading, wider
    // or narrower than the digits.
    Importe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LSuma = MostraSecOpc(Full, "LSuma", QStringLiteral("Suma y Sigue"));
    Suma = MostraSecOpc(Full, "Suma", QStringLiteral("99.999"));
    Suma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LLSuma = RatllaSecOpc(Full, "LLSuma");
    LTotal = MostraSecOpc(Full, "LTotal", QStringLiteral("Total"));
    Total = MostraSecOpc(Full, "Total", QStringLiteral("99.999"));
    Total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LLTotal = RatllaSecOpc(Full, "LLTotal");

    C1PAG = CasellaSecOpc(Panell, "C1PAG", QStringLiteral(" Membrete"));
    CPINF = CasellaSecOpc(Panell, "CPINF", QStringLiteral(" Cabecera de Informe"));
    // The report header box is kept hidden and disabled, yet Caselles and PosaCaselles still carry
    // its state, so a report that has this band does not lose the fact on the way through the
    // dialog.
    CPINF->hide();
    CPINF->setEnabled(false);
    CPPag = CasellaSecOpc(Panell, "CPPag", QStringLiteral(" Cabecera de Página"));
    Detalle = CasellaSecOpc(Panell, "Detalle", QStringLiteral(" Línea de Detalle"));
    PPag = CasellaSecOpc(Panell, "PPag", QStringLiteral(" Pie de Página"));
    PInf = CasellaSecOpc(Panell, "PInf", QStringLiteral(" Pie de Informe"));
    RegistrosLinia = new TM61Edit(Panell);
    RegistrosLinia->setObjectName(QStringLiteral("RegistrosLinia"));
    RegistrosLinia->PosaEditTipus(TM61TipusEdit::tNumeric);
    // Two characters limit the entry to two digits, and the width below allows 8 pixels for each
    // plus 7 for the border: 23 in all.
    RegistrosLinia->setMaxLength(2);
    RegistrosLinia->resize(2 * 8 + 7, 21);
    RegistrosLinia->setProperty("HelpContext", 39011);
    RegistrosLinia->ManualIntroRetro = true;
    LRegistros = new QLabel(QStringLiteral("Registros por Línea"), Panell);
    LRegistros->setObjectName(QStringLiteral("LRegistros"));
    LRegistros->adjustSize();
    setTabOrder(C1PAG, CPPag);
    setTabOrder(CPPag, Detalle);
    setTabOrder(Detalle, PPag);
    setTabOrder(PPag, PInf);
    setTabOrder(PInf, RegistrosLinia);

    const std::pair<TM61CheckBox*, int> caselles[] = {{C1PAG, saMembrete}, {PInf, saPeuInforme}, {PPag, saPeuPlana},
                                                     {Detalle, saDetall},  {CPPag, saCapPlana},  {CPINF, saCapInforme}};
    for (auto [casella, codi] : caselles) {
        casella->setProperty("HelpContext", 39010);
        // The filter lets eventFilter learn which box gets the focus, and so which section the
        // click and the extra-data button refer to.
        casella->installEventFilter(this);
        // The box's click comes before it changes: its new state is the other one.
        casella->OnClick = [this](TM61CheckBox* parCasella) { CPINFClick(!parCasella->Checked()); };
    }
    RegistrosLinia->installEventFilter(this);
    // Returns true whatever was typed, so validation serves to refresh the miniature and does not
    // refuse a value.
    RegistrosLinia->OnValida = [this](const QString&, QString&) {
        RegistrosLiniaValida();
        return true;
    };
    // Drops whatever was connected from this button to the dialog before, so that one click runs
    // BotoPosicioClick and nothing else of this object.
    disconnect(InfCompl, nullptr, this, nullptr);
    connect(InfCompl, &QAbstractButton::clicked, this, [this] { BotoPosicioClick(); });
}

TFSecOpc::~TFSecOpc() = default;

// May be null; the methods that use the report test it first and then leave the sheet alone.
TInforme* TFSecOpc::InformeEditat() const { return Valors().Informe; }

// Gives nullptr for a code that has no box, so a caller must test the result.
TM61CheckBox* TFSecOpc::CasellaSeccio(int parCodi) const
{
    switch (parCodi) {
    case saMembrete:
        return C1PAG;
    case saPeuInforme:
        return PInf;
    case saPeuPlana:
        return PPag;
    case saDetall:
        return Detalle;
    case saCapPlana:
        return CPPag;
    case saCapInforme:
        return CPINF;
    default:
        return nullptr;
    }
}

TCasellesSeccions TFSecOpc::Caselles() const
{
    TCasellesSeccions c;
    c.Membrete = C1PAG->isChecked();
    c.CapInforme = CPINF->isChecked();
    c.CapPlana = CPPag->isChecked();
    c.Detall = Detalle->isChecked();
    c.PeuPlana = PPag->isChecked();
    c.PeuInforme = PInf->isChecked();
    return c;
}

// Obertura is not touched: it is a separate baseline, and whoever fills the dialog must set it as
// well for later comparisons to hold.
void TFSecOpc::PosaCaselles(const TCasellesSeccions& parCaselles)
{
    C1PAG->SetChecked(parCaselles.Membrete);
    CPINF->SetChecked(parCaselles.CapInforme);
    CPPag->SetChecked(parCaselles.CapPlana);
    Detalle->SetChecked(parCaselles.Detall);
    PPag->SetChecked(parCaselles.PeuPlana);
    PInf->SetChecked(parCaselles.PeuInforme);
}

void TFSecOpc::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPareDia::SetFitxerIdioma(parFitxer);
    // An empty text leaves the built-in Spanish caption in place. Each control is measured again
    // after the change because DibuixaFull positions by width and height.
    const auto posa = [parFitxer](QWidget* parControl, int parNumero) {
        const QString text = DonaTitolORecurs(parFitxer, parNumero);
        if (text.isEmpty())
            return;
        if (auto* etiqueta = qobject_cast<QLabel*>(parControl)) {
            etiqueta->setText(text);
            etiqueta->adjustSize();
        } else if (auto* boto = qobject_cast<QAbstractButton*>(parControl)) {
            boto->setText(text);
            boto->adjustSize();
        }
    };
    posa(Titol, 44000);
    posa(C1PAG, 44001);
    posa(CPINF, 44002);
    posa(CPPag, 44003);
    posa(Detalle, 44005);
    posa(PPag, 44008);
    posa(PInf, 44007);
    QString registres = LRegistros->text();
    DonaTitol(parFitxer, 40412, registres);
    LRegistros->setText(registres);
    LRegistros->adjustSize();
    posa(NomEmpresa, 44030);
    posa(TitolLlistat, 44031);
    posa(LNumero, 44032);
    posa(LNombre, 44033);
    posa(LImporte, 44034);
    posa(LTotal, 44035);
    posa(LSuma, 44036);
    posa(LFecha, 44037);
    posa(LPagina, 44038);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, QColor(0, 117, 234));
    Titol->setPalette(paleta);
    // Starts with no band selected, until a box receives the focus.
    PosaSeccioActiva(saCap);
}

// The order matters. The sample flags come first because DibuixaFull reads them, the title then
// takes the width DibuixaFull gave Panell, and the window is fitted last, around the final sizes.
void TFSecOpc::Prepara()
{
    PosaVisiblesMostra();
    DibuixaFull();
    Titol->resize(Panell->width() - 1, Titol->height());
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1, nullptr, AplicaCanvis,
                    InfCompl});
}

// setVisible also records the hidden flag while the dialog itself is not yet on screen, and
// DibuixaFull chooses its layout from those flags. Call this before it whenever fMostres changes.
void TFSecOpc::AplicaMostres()
{
    const std::pair<QWidget*, bool> mostres[] = {
        {NomEmpresa, fMostres.NomEmpresa}, {TitolLlistat, fMostres.TitolLlistat}, {LNumero, fMostres.LNumero},
        {LImporte, fMostres.LImporte},     {LFecha, fMostres.LFecha},             {LPagina, fMostres.LPagina},
        {LNombre, fMostres.LNombre},       {Numero, fMostres.Numero},             {Importe, fMostres.Importe},
        {Nombre, fMostres.Nombre},         {LLTotal, fMostres.LLTotal},           {Total, fMostres.Total},
        {LTotal, fMostres.LTotal},         {LLSuma, fMostres.LLSuma},             {Suma, fMostres.Suma},
        {LSuma, fMostres.LSuma}};
    for (auto [mostra, visible] : mostres)
        mostra->setVisible(visible);
}

// Works the flags out afresh from the boxes as they are. It does not suit a click in progress,
// when the box still holds its old state; CPINFClick updates the flags in place instead.
void TFSecOpc::PosaVisiblesMostra()
{
    fMostres = MostresDeCaselles(Caselles(), m61::TexteAEnter(RegistrosLinia->text()));
    AplicaMostres();
}

// Lays out everything from one calculated miniature: sheet, sections, samples, then the boxes
// beside it and finally Panell. Later positions are read back from controls placed earlier, so the
// statements cannot be freely reordered. Without a report nothing moves.
void TFSecOpc::DibuixaFull()
{
    TInforme* informe = InformeEditat();
    if (!informe)
        return;
    const int registres = m61::TexteAEnter(RegistrosLinia->text());
    const TMiniaturaFull m = CalculaMiniatura(*informe, fMostres, registres);
    Full->resize(m.AmpleFull, m.AltFull);
    // Same size as the sheet but 4 pixels right and down: with Full at 16, 52 the shadow starts at
    // 20, 56, leaving a strip along two sides.
    FullOmbra->setGeometry(Full->x() + 4, Full->y() + 4, m.AmpleFull, m.AltFull);
    SPagina->setGeometry(m.Pagina);
    const std::pair<QWidget*, QRect> seccions[] = {{SMembrete, m.Membrete},
                                                   {SCabeceraPagina, m.CapPlana},
                                                   {SDetalle, m.Detall},
                                                   {SPiePagina, m.PeuPlana},
                                                   {SPieInforme, m.PeuInforme}};
    for (auto [seccio, rect] : seccions) {
        seccio->setGeometry(rect);
        // A section the report lacks comes with no height and is hidden, since an empty rectangle
        // has nothing to outline.
        seccio->setVisible(rect.height() > 0);
    }

    // The samples in their sections.
    const auto dreta = [](const QRect& parR) { return parR.left() + parR.width(); };
    NomEmpresa->move(m.Membrete.left() + 6, m.Membrete.top() + 2);
    TitolLlistat->move(m.CapPlana.left() + 6, m.CapPlana.top() + 2);
    // dreta gives the edge just past the last pixel, where QRect::right() would give one less:
    // left 10 and width 100 make 110, not 109. The date on the next line hangs from this label, so
    // this one moves first.
    LPagina->move(dreta(m.CapPlana) - 6 - LPagina->width(), TitolLlistat->y());
    LFecha->move(LPagina->x() - 10 - LFecha->width(), TitolLlistat->y());
    LNumero->move(m.CapPlana.left() + 6, TitolLlistat->y() + 20);
    LNombre->move(LNumero->x() + LNumero->width() + 10, LNumero->y());
    LImporte->move(dreta(m.CapPlana) - 6 - LImporte->width(), LNumero->y());
    Numero->move(LNumero->x(), m.Detall.top());
    Nombre->move(LNombre->x(), m.Detall.top());
    // Takes the heading's left edge and width, so the right-aligned digits end where the heading
    // ends. The sum and the total are then lined up on that same edge through dretaImport.
    Importe->setGeometry(LImporte->x(), m.Detall.top(), LImporte->width(), Importe->height());
    const int dretaImport = Importe->x() + Importe->width();
    LSuma->move(LNombre->x(), m.PeuPlana.top() + 10);
    Suma->move(dretaImport - Suma->width(), LSuma->y());
    LLSuma->setGeometry(Suma->x(), Suma->y() - 2, Suma->width(), 1);
    LTotal->move(LNombre->x(), m.PeuInforme.top() + 10);
    Total->move(dretaImport - Total->width(), LTotal->y());
    LLTotal->setGeometry(Total->x(), Total->y() - 2, Total->width(), 1);
    // The section rectangles are siblings that fill their whole area, so the samples must lie
    // above them. The two rules are not labels and are raised separately.
    for (QWidget* mostra : Full->findChildren<QLabel*>())
        mostra->raise();
    LLSuma->raise();
    LLTotal->raise();

    // The boxes beside the sheet, each at its section.
    const int x = Full->x() + m.AmpleFull + 36;
    // Section positions are relative to Full, the boxes to Panell; adding the sheet's top converts
    // one into the other.
    const int dalt = Full->y();
    C1PAG->move(x, dalt + m.Membrete.top());
    // isHidden is asked instead of isVisible because the latter is false for everything until the
    // dialog is shown, and Prepara draws before that. When either sample is missing the box goes
    // 19 pixels below the letterhead box, one row down.
    if (!NomEmpresa->isHidden() && !LNumero->isHidden())
        CPPag->move(x, dalt + m.CapPlana.top());
    else
        CPPag->move(x, C1PAG->y() + 19);
    CPINF->move(CPPag->pos());
    if (!NomEmpresa->isHidden() || !LNumero->isHidden())
        Detalle->move(x, dalt + m.Detall.top());
    else
        Detalle->move(x, CPPag->y() + 19);
    // Keeps the boxes apart when sections are thinner than a box.
    Detalle->move(x, std::max(Detalle->y(), CPPag->y() + 19));
    // Three cases. With both amounts shown each footer box sits at its own section. With only the
    // page sum, the report footer box takes the page footer's place and the page box goes below
    // it. Otherwise, including a total alone, both are stacked from the bottom.
    if (!Suma->isHidden() && !Total->isHidden()) {
        PInf->move(x, dalt + m.PeuInforme.top());
        PPag->move(x, dalt + m.PeuPlana.top());
    } else if (!Suma->isHidden()) {
        PInf->move(x, dalt + m.PeuPlana.top());
        PPag->move(x, PInf->y() + PInf->height() + 3);
    } else {
        // Stacked up from the bottom of the printable area.
        PPag->move(x, dalt + m.Pagina.top() + m.Pagina.height() - PPag->height() - 3);
        PInf->move(x, PPag->y() - PInf->height() - 3);
    }
    // Keeps the page footer box below the report footer box. With PInf at 200 and 17 high, a PPag
    // at 210 would overlap, since 210 is less than 217, and moves to 220.
    if (PPag->y() < PInf->y() + PInf->height())
        PPag->move(x, PInf->y() + PInf->height() + 3);

    // Centres the field roughly between the detail and report footer boxes. For Detalle at 100, 17
    // high, and PInf at 197, half the gap is 40, giving 40 + 100 + 5 = 145; the 21 pixel field
    // then lies around the gap's middle, 157.
    RegistrosLinia->move(x + 1, (PInf->y() - (Detalle->y() + Detalle->height())) / 2 + Detalle->y() + 5);
    LRegistros->move(RegistrosLinia->x() + RegistrosLinia->width() + 6, RegistrosLinia->y() + 2);
    const QPoint paper = PaperMiniatura(*informe);
    // Panell's right margin is counted from the left edge of LRegistros and depends on the paper's
    // proportions. Prepara reads this size for the title.
    Panell->resize(LRegistros->x() + (paper.x() < paper.y() ? 213 : 125), Full->y() + m.AltFull + 16);
}

// Records which band the clicks and the extra-data button act on, and enables that button
// according to the band and the boxes. saCap is passed when the focus is on something other than a
// band's box.
void TFSecOpc::PosaSeccioActiva(int parCodi)
{
    Requadre->show();
    M61BotoF1->show();
    M61BotoF1->setEnabled(true);
    M61BotoF3->show();
    M61BotoF3->setEnabled(false);
    fSeccioActiva = parCodi;
    InfCompl->setEnabled(InfComplActiu(parCodi, Caselles()));
}

// Runs before the box changes, so the new state arrives as parEstat and Caselles would still give
// the old one. The section comes from fSeccioActiva, not from the box clicked, so the focus must
// have reached the box first.
void TFSecOpc::CPINFClick(bool parEstat)
{
    // The letterhead has no extra data to edit here, and saCap stands for no band, so neither
    // enables the button.
    if (fSeccioActiva != saMembrete && fSeccioActiva != saCap)
        InfCompl->setEnabled(parEstat);
    else
        InfCompl->setEnabled(false);
    ClicaCasellaSeccio(fMostres, fSeccioActiva, parEstat, RegistrosLinia->text());
    AplicaMostres();
    DibuixaFull();
}

void TFSecOpc::RegistrosLiniaValida()
{
    PosaVisiblesMostra();
    DibuixaFull();
}

// Ends in the base class's apply even when there is no report or the bands were refused, because
// the designer's own apply depends on it.
void TFSecOpc::AplicaCanvisClick()
{
    TInforme* informe = InformeEditat();
    if (informe) {
        const TCasellesSeccions ara = Caselles();
        try {
            AplicaCasellesInforme(*informe, ara, Obertura, true);
        } catch (const EM72Error&) {
            // The designer's apply that follows meets the same fault and shows it.
        }
        // Comes before the redraw, which scales the sections from the report's heights.
        informe->AjustaAlcada();
        // The boxes now become the baseline for the next apply and for BotoPosicioClick's test of
        // whether a band was already there.
        Obertura = Caselles();
        DibuixaFull();
        // Same section again, only to recompute whether the extra-data button is enabled after the
        // bands changed.
        PosaSeccioActiva(fSeccioActiva);
    }
    TFPareDia::AplicaCanvisClick();
}

// Chooses between two editors. A page that was there at opening gets EditaPropietats; one created
// now, or whose box was off in Obertura, counts as new and gets EditaPropietatsSeccio. For a
// missing page footer the index is negative, the page is created, nova becomes true and, if
// accepted, Obertura.PeuPlana is set.
void TFSecOpc::BotoPosicioClick()
{
    TInforme* informe = InformeEditat();
    // Copied at the start because focus events can change fSeccioActiva through eventFilter while
    // a properties dialog opens or closes.
    const int codi = fSeccioActiva;
    const int index = informe ? PlanaDeSeccio(*informe, codi) : -1;
    int pagina = index;
    bool nova = false;
    // The comparison relies on the order of the section codes. A code outside this range never
    // creates a page.
    if (informe && codi >= saPeuInforme && codi <= saCapInforme) {
        if (pagina < 0) {
            pagina = CreaPlanaSeccio(*informe, codi);
            nova = true;
        } else if (codi != saDetall) {
            // The last alternative stands for the report header, the detail line having been left
            // out by the condition above.
            const TCasellesSeccions& o = Obertura;
            const bool oberta = codi == saPeuInforme   ? o.PeuInforme
                                : codi == saPeuPlana   ? o.PeuPlana
                                : codi == saCapPlana   ? o.CapPlana
                                                       : o.CapInforme;
            nova = !oberta;
        }
    }
    if (informe && pagina >= 0) {
        informe->AjustaAlcada();
        // Fetched after any creation, by the index that creation returned.
        TPlanaDisseny* plana = informe->Plana(pagina);
        if (!nova) {
            plana->EditaPropietats(nullptr);
        } else if (plana->EditaPropietatsSeccio(this)) {
            // Once accepted, the band counts as present: the next click edits it as an existing
            // page. If the editor is cancelled, Obertura keeps the band as absent.
            switch (codi) {
            case saPeuInforme:
                Obertura.PeuInforme = true;
                break;
            case saPeuPlana:
                Obertura.PeuPlana = true;
                break;
            case saCapPlana:
                Obertura.CapPlana = true;
                break;
            case saCapInforme:
                Obertura.CapInforme = true;
                break;
            default:
                break;
            }
        }
        DibuixaFull();
    }
    if (BAceptar->isEnabled())
        BAceptar->setFocus(Qt::OtherFocusReason);
}

void TFSecOpc::BotoINIClick()
{
    TFPareDia::BotoINIClick();
    if (C1PAG->isEnabled())
        C1PAG->setFocus(Qt::OtherFocusReason);
}

// Leaving the boxes for the accept button also ends the selection of a band.
void TFSecOpc::BAceptarEnter()
{
    TFPareDia::BAceptarEnter();
    PosaSeccioActiva(saCap);
}

// The base class has first refusal. Backspace then steps back to the page footer box and is
// reported as handled even when that box cannot take the focus.
bool TFSecOpc::BotonsKeyDown(int parTecla)
{
    if (TFPareDia::BotonsKeyDown(parTecla))
        return true;
    if (parTecla != Qt::Key_Backspace)
        return false;
    if (PPag->isEnabled() && PPag->isVisibleTo(this))
        PPag->setFocus(Qt::OtherFocusReason);
    return true;
}

bool TFSecOpc::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // Focus changes are only noted, not consumed, so the control still receives the event. The
    // records field belongs to no band and selects saCap.
    if (parEvent->type() == QEvent::FocusIn) {
        if (parObjecte == RegistrosLinia)
            PosaSeccioActiva(saCap);
        else if (parObjecte == C1PAG)
            PosaSeccioActiva(saMembrete);
        else if (parObjecte == PInf)
            PosaSeccioActiva(saPeuInforme);
        else if (parObjecte == PPag)
            PosaSeccioActiva(saPeuPlana);
        else if (parObjecte == Detalle)
            PosaSeccioActiva(saDetall);
        else if (parObjecte == CPPag)
            PosaSeccioActiva(saCapPlana);
        else if (parObjecte == CPINF)
            PosaSeccioActiva(saCapInforme);
    }
    if (parEvent->type() == QEvent::KeyPress && isActiveWindow()) {
        auto* widget = qobject_cast<QWidget*>(parObjecte);
        const auto* tecla = static_cast<QKeyEvent*>(parEvent);
        const QString text = tecla->text();
        if (widget && widget->window() == this) {
            QWidget* focus = focusWidget();
            // Compares the exact class, so a type derived from TM61CheckBox would not count. The D
            // shortcut needs a box focused; the A shortcut below works from any control of this
            // window that is filtered here.
            const bool casella = focus && focus->metaObject() == &TM61CheckBox::staticMetaObject;
            if ((text == QLatin1String("d") || text == QLatin1String("D")) && casella && InfCompl->isEnabled() &&
                InfCompl->isVisible()) {
                // Returning true swallows the letter, so that neither the control nor the base
                // class handles it again.
                InfCompl->click();
                return true;
            }
            if ((text == QLatin1String("a") || text == QLatin1String("A")) && AplicaCanvis->isEnabled() &&
                AplicaCanvis->isVisible()) {
                AplicaCanvis->click();
                return true;
            }
        }
    }
    return TFPareDia::eventFilter(parObjecte, parEvent);
}
