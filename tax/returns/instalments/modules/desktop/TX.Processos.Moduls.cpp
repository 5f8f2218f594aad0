/*
 * Drives the window where a company's module activities are found, entered, changed, deleted and
 * printed. fEstat holds the data, the state (etBuit, etMostra, etAlta, etModificant) and the
 * position, and MostraActivitat copies that data to the widgets. Enter on Codi looks up the
 * company and its activity, Enter on Epigraf fills a new one, the validators pass typed values to
 * fEstat, and BotoFINClick recalculates and saves. Focus events caught in eventFilter move the
 * position, and each move refreshes which controls are open. The state has to be set before the
 * position, because that refresh reads both.
 */
#include "TX.Processos.Moduls.h"

#include "Buttons.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "Memo.h"
#include "ModulesWindowColours.h"
#include "PassiveControls.h"
#include "StringGrid.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QKeyEvent>
#include <QHeaderView>
#include <QTimer>

// A QPointer turns null by itself when the window is destroyed, so ObreFinestraModuls returns
// null, not a dangling pointer, once the window has gone.
QPointer<TTXModuF> TXModuF;

namespace {

const QColor cColorPanells(255, 228, 202);
const QColor cColorInactiu(255, 255, 225);

// Zero becomes an empty text, so a stored zero and an amount not yet entered look the same in the
// grids and edits filled through here.
QString Import(const Money& parImport)
{
    return parImport.isZero() ? QString() : MonedaATexte(parImport);
}

Money LlegeixImport(const QString& parText)
{
    return TexteAMoneda(parText);
}

QString FormatPanell(const Money& parImport)
{
    return FormataImportMoneda(false, parImport);
}

// Switches the three dots under the button's large letter and touches no colour; a null button is
// skipped.
void PosaColorBotonsSiCal(tM72Boto2Lin* parBoto, bool parTresPunts)
{
    if (parBoto)
        parBoto->PosaTresPuntsSotaCaptionLlGran(parTresPunts);
}

}  // namespace

TTXModuF::TTXModuF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : tM72FillaMDIF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TXModuF"));
    setWindowTitle(TextPrograma(28100));
    resize(1000, 680);
    fLogica = new TTXModulsF_B(nullptr);
    PosaBackEnd(fLogica);
    // Has to exist before the first CreaReixa call, since the handlers installed there dereference
    // it.
    fEstat = std::make_unique<tTXEstatModuls>(*fLogica);
    fEstat->TeDretModificar = TeDretModificar();

    PanellPrincipal = new QWidget(this);
    PanellPrincipal->setObjectName(QStringLiteral("PanellPrincipal"));
    QWidget* p = PanellPrincipal;

    auto* lCodi = new tM72Label(p);
    lCodi->setText(TextPrograma(28102));
    lCodi->setGeometry(12, 10, 60, 22);
    Codi = new tM72Edit(p);
    Codi->setObjectName(QStringLiteral("Codi"));
    Codi->PosaTipus(tNumericPositiu);
    Codi->Longitud = 4;
    Codi->setGeometry(80, 10, 50, 22);
    Descripcio = new tM72Descripcio(p);
    Descripcio->setObjectName(QStringLiteral("Descripcio"));
    Descripcio->setGeometry(136, 10, 330, 22);
    // Hidden from the user: it carries the activity's order number as text. CodiIntro and Mou read
    // it as the order to look for, and AplicaTitol adds it to the title.
    Orden = new tM72Edit(p);
    Orden->setObjectName(QStringLiteral("Orden"));
    Orden->PosaTipus(tNumericPositiu);
    Orden->Longitud = 1;
    Orden->hide();
    auto* lEpi = new tM72Label(p);
    lEpi->setText(TextPrograma(28103));
    lEpi->setGeometry(12, 38, 100, 22);
    Epigraf = new tM72Edit(p);
    Epigraf->setObjectName(QStringLiteral("Epigraf"));
    Epigraf->Longitud = 6;
    Epigraf->setGeometry(120, 38, 70, 22);
    NomEpigraf = new tM72Descripcio(p);
    NomEpigraf->setObjectName(QStringLiteral("NomEpigraf"));
    NomEpigraf->setGeometry(196, 38, 520, 22);
    TitolFitxer = new tM72Label(p);
    TitolFitxer->setObjectName(QStringLiteral("TitolFitxer"));
    TitolFitxer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TitolFitxer->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    QPalette paleta = TitolFitxer->palette();
    paleta.setColor(QPalette::WindowText, cColorModuls);
    TitolFitxer->setPalette(paleta);
    TitolFitxer->setGeometry(740, 6, 240, 28);
    LUsuari = new tM72Label(p);
    LUsuari->setObjectName(QStringLiteral("LUsuari"));

    // Income tax: the module lines, corrections, summary and instalments.
    GridIRPF = CreaReixa(QStringLiteral("GridIRPF"), 8, 7, 1, 8, 66, 524, 0);
    GridCorreccionsIRPF = CreaReixa(QStringLiteral("GridCorreccionsIRPF"), 2, 5, 1, 538, 66, 200, 0);
    GridTPCPagFrac = CreaReixa(QStringLiteral("GridTPCPagFrac"), 2, 1, 0, 538, 196, 200, 0);
    const int xr = 744;
    GridResumIRPF = CreaReixa(QStringLiteral("GridResumIRPF"), 1, 5, 0, xr + 146, 66, 104, 0);
    const int labelsIRPF[] = {28230, 28231, 28232, 28233, 28234};
    // The labels step by a fixed 20 pixels from 68 (68, 88, 108, 128, 148) beside a grid that
    // starts at 66, so they line up with its rows only while the grid's default row height is also
    // 20.
    for (int i = 0; i < 5; ++i) {
        auto* l = new tM72Label(p);
        l->setText(TextPrograma(labelsIRPF[i]));
        l->setGeometry(xr, 68 + i * 20, 146, 20);
    }
    LRendNetRed5 = new tM72Label(p);
    LRendNetRed5->setObjectName(QStringLiteral("LRendNetRed5"));
    LRendNetRed5->setGeometry(xr, 168, 200, 16);
    GridPagamentsIRPF = CreaReixa(QStringLiteral("GridPagamentsIRPF"), 1, 4, 0, xr + 146, 188, 104, 0);
    for (int i = 0; i < 4; ++i) {
        auto* l = new tM72Label(p);
        l->setText(TextPrograma(28251 + i));
        l->setGeometry(xr, 190 + i * 20, 146, 20);
    }
    auto* lRA = new tM72Label(p);
    lRA->setText(TextPrograma(28256));
    lRA->setGeometry(538, 230, 200, 20);
    RendimentAnual = new tM72Descripcio(p);
    RendimentAnual->setObjectName(QStringLiteral("RendimentAnual"));
    RendimentAnual->setGeometry(538, 252, 150, 22);

    // VAT: the module lines, corrections, payments on account, commissions and the quotas.
    const int yv = 284;
    GridIVA = CreaReixa(QStringLiteral("GridIVA"), 8, 6, 1, 8, yv, 524, 0);
    GridSumaQuotes = CreaReixa(QStringLiteral("GridSumaQuotes"), 1, 1, 0, 428, yv + 144, 104, 0);
    auto* lSuma = new tM72Label(p);
    lSuma->setText(TextPrograma(28260));
    lSuma->setGeometry(320, yv + 146, 106, 20);
    GridCorreccionsIVA = CreaReixa(QStringLiteral("GridCorreccionsIVA"), 2, 2, 1, 538, yv, 200, 0);
    GridTPCaCompte = CreaReixa(QStringLiteral("GridTPCaCompte"), 2, 1, 0, 538, yv + 94, 200, 0);
    GridTPCResidus = CreaReixa(QStringLiteral("GridTPCResidus"), 1, 1, 0, 538, yv + 120, 100, 0);
    // Stays hidden until fExecutaPropietatsSetPosicio finds 722 in Epigraf.
    GridTPCResidus->hide();
    auto* lQC = new tM72Label(p);
    lQC->setText(TextPrograma(28280));
    lQC->setGeometry(538, yv + 70, 100, 20);
    QuotaCorregida = new tM72Descripcio(p);
    QuotaCorregida->setObjectName(QStringLiteral("QuotaCorregida"));
    QuotaCorregida->setGeometry(638, yv + 68, 100, 22);
    auto* lIP = new tM72Label(p);
    lIP->setText(TextPrograma(28282));
    lIP->setGeometry(xr, yv + 2, 146, 20);
    IngresComptePrevi = new tM72Descripcio(p);
    IngresComptePrevi->setObjectName(QStringLiteral("IngresComptePrevi"));
    IngresComptePrevi->setGeometry(xr + 146, yv, 104, 22);
    GridIngACompteIVA = CreaReixa(QStringLiteral("GridIngACompteIVA"), 1, 4, 0, xr + 146, yv + 26, 104, 0);
    for (int i = 0; i < 4; ++i) {
        auto* l = new tM72Label(p);
        l->setText(TextPrograma(28284 + i));
        l->setGeometry(xr, yv + 28 + i * 20, 146, 20);
    }
    auto* lCom = new tM72Label(p);
    lCom->setText(TextPrograma(28283));
    lCom->setGeometry(xr, yv + 112, 146, 20);
    GridComissionsIVA = CreaReixa(QStringLiteral("GridComissionsIVA"), 2, 4, 0, xr + 116, yv + 112, 134, 0);
    // With yv at 284 the quota block starts at 468 and its second row at 494. That row is 22 high
    // and ends at 516, just above the 530 where Distribueix puts the remarks frame; a further row
    // here would need that limit moved too.
    const int yq = yv + 184;
    auto* lCSO = new tM72Label(p);
    lCSO->setText(TextPrograma(28290));
    lCSO->setGeometry(8, yq, 300, 20);
    ImpQSop = new tM72Edit(p);
    ImpQSop->setObjectName(QStringLiteral("ImpQSop"));
    ImpQSop->PosaTipus(tNumeric);
    ImpQSop->Longitud = 11;
    ImpQSop->PosaLongitudDecimals(2);
    ImpQSop->setGeometry(310, yq, 100, 22);
    OperacionsCorrents = new tM72Descripcio(p);
    OperacionsCorrents->setObjectName(QStringLiteral("OperacionsCorrents"));
    OperacionsCorrents->setGeometry(416, yq, 110, 22);
    auto* lDev = new tM72Label(p);
    lDev->setText(TextPrograma(28291));
    lDev->setGeometry(8, yq + 26, 300, 20);
    ImpDevQSopAP = new tM72Edit(p);
    ImpDevQSopAP->setObjectName(QStringLiteral("ImpDevQSopAP"));
    ImpDevQSopAP->PosaTipus(tNumeric);
    ImpDevQSopAP->Longitud = 11;
    ImpDevQSopAP->PosaLongitudDecimals(2);
    ImpDevQSopAP->setGeometry(310, yq + 26, 100, 22);
    auto* lMin = new tM72Label(p);
    lMin->setText(TextPrograma(28293));
    lMin->setGeometry(538, yq + 2, 96, 20);
    GridTPCQuotaMin = CreaReixa(QStringLiteral("GridTPCQuotaMin"), 2, 1, 0, 636, yq, 100, 0);
    QuotaMinima = new tM72Descripcio(p);
    QuotaMinima->setObjectName(QStringLiteral("QuotaMinima"));
    QuotaMinima->setGeometry(744, yq, 110, 22);
    auto* lQA = new tM72Label(p);
    lQA->setText(TextPrograma(28292));
    lQA->setGeometry(538, yq + 28, 200, 20);
    QuotaAnual = new tM72Descripcio(p);
    QuotaAnual->setObjectName(QStringLiteral("QuotaAnual"));
    QuotaAnual->setGeometry(744, yq + 26, 110, 22);

    MarcObservacions = new tM72Marc(p);
    MarcObservacions->setObjectName(QStringLiteral("MarcObservacions"));
    MarcObservacions->PosaCaption(TextPrograma(28295));
    MarcObservacions->PosaColorMarc(cColorModuls);
    Observacions = new tM72Memo(MarcObservacions);
    Observacions->setObjectName(QStringLiteral("Observacions"));

    const QFont font(GLOB() ? GLOB()->EdicioFontName : QStringLiteral("Arial"), 9);
    for (tM72Descripcio* panell : {RendimentAnual, QuotaCorregida, IngresComptePrevi, OperacionsCorrents, QuotaMinima,
                                   QuotaAnual}) {
        panell->UsarColorsIndicats = true;
        panell->Color = cColorPanells;
        panell->Alignment = Qt::AlignRight | Qt::AlignVCenter;
        panell->setFont(font);
        // These panels only show results, so they stay disabled; the indicated colours and font
        // are set by hand for that reason.
        panell->setEnabled(false);
    }

    Boto2LinO = new tM72Boto2Lin(this);
    Boto2LinO->setObjectName(QStringLiteral("Boto2LinO"));
    Boto2LinO->PosaCaption2Lin(TextPrograma(28204));
    Boto2LinO->PosaCaptionLlGran(QStringLiteral("O"));
    BotoAmunt = new tM72SpeedButton(this);
    BotoAmunt->setObjectName(QStringLiteral("BotoAmunt"));
    BotoAmunt->PosaTipusImatge(tBotoAmunt);
    BotoAvall = new tM72SpeedButton(this);
    BotoAvall->setObjectName(QStringLiteral("BotoAvall"));
    BotoAvall->PosaTipusImatge(tBotoAvall);
    // Picture buttons of no function key: no key cap over their arrows.
    for (tM72SpeedButton* b : {BotoAmunt, BotoAvall})
        b->PosaTipusBoto(tM72Indefinit);
    Boto2LinA->PosaCaptionLlGran(QStringLiteral("I"));
    Boto2LinB->PosaCaptionLlGran(QStringLiteral("A"));
    Boto2LinC->PosaCaptionLlGran(QStringLiteral("P"));
    Boto2LinD->PosaCaptionLlGran(QStringLiteral("R"));

    // eventFilter gives these widgets their Enter, Backspace and focus behaviour. Another edit
    // added to the keyboard path has to be listed here as well as handled there.
    for (QWidget* w : {static_cast<QWidget*>(Codi), static_cast<QWidget*>(Epigraf), static_cast<QWidget*>(ImpQSop),
                       static_cast<QWidget*>(ImpDevQSopAP), static_cast<QWidget*>(Observacions),
                       static_cast<QWidget*>(BotoINT)})
        w->installEventFilter(this);
    // The filter goes on the inner Site(), the object eventFilter compares with; a filter on the
    // outer grid would not match there.
    for (tM72StringGrid* g : {GridIRPF, GridIVA, GridComissionsIVA})
        g->Site()->installEventFilter(this);

    // Builds the validator for either amount; parDevolucio chooses which setter of fEstat receives
    // it. A zero empties the text, and with no activity loaded (etBuit) the text is accepted
    // without being stored.
    const auto validaImport = [this](bool parDevolucio) {
        return [this, parDevolucio](tM72Edit* parEdit, QString& parText, bool) {
            const Money import = TexteAMoneda(parText);
            if (import.isZero())
                parText.clear();
            if (fEstat->Estat == etBuit)
                return true;
            parDevolucio ? fEstat->PosaDevolucioAltresPaisos(import) : fEstat->PosaQuotesSuportades(import);
            // The redraw waits until the validation has returned. MostraActivitat overwrites an
            // edit that has already lost the focus, so the text is read just before it and put
            // back after it, leaving what the user typed on screen.
            QTimer::singleShot(0, this, [this, parEdit] {
                const QString text = parEdit->TextSenseFormat();
                MostraActivitat();
                parEdit->PosaTextSenseFormat(text);
            });
            return true;
        };
    };
    // Backspace in the first cell goes back to the block before.
    GridIVA->Dades().OnPolsatRetroCol1Fila1 = [this] {
        if (GridIRPF->isEnabled())
            EntraReixaEnrere(GridIRPF);
    };
    GridComissionsIVA->Dades().OnPolsatRetroCol1Fila1 = [this] {
        if (GridIVA->isEnabled())
            EntraReixaEnrere(GridIVA);
        else if (GridIRPF->isEnabled())
            EntraReixaEnrere(GridIRPF);
    };
    ImpQSop->OnValida = validaImport(false);
    ImpDevQSopAP->OnValida = validaImport(true);

    connect(BotoINT, &QAbstractButton::clicked, this, [this] { BotoINTClick(); });
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClick(); });
    connect(BotoSUP, &QAbstractButton::clicked, this, [this] { BotoSUPClick(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    connect(BotoESC, &QAbstractButton::clicked, this, [this] { close(); });
    connect(BotoANTERIOR, &QAbstractButton::clicked, this, [this] { Mou(tTXAnterior_Empresa); });
    connect(BotoSEGUENT, &QAbstractButton::clicked, this, [this] { Mou(tTXSeguent_Empresa); });
    connect(BotoAmunt, &QAbstractButton::clicked, this, [this] { Mou(tTXAnterior_Activitat); });
    connect(BotoAvall, &QAbstractButton::clicked, this, [this] { Mou(tTXSeguent_Activitat); });
    connect(Boto2LinA, &QAbstractButton::clicked, this, [this] { Boto2LinAClick(); });
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] { Boto2LinBClick(); });
    connect(Boto2LinC, &QAbstractButton::clicked, this, [this] { Boto2LinCClick(); });
    connect(Boto2LinD, &QAbstractButton::clicked, this, [this] { Boto2LinDClick(); });
    connect(Boto2LinO, &QAbstractButton::clicked, this, [this] { Boto2LinOClick(); });
    // Before the button's own action, which runs the link to its command when it has one.
    connect(BotoF2, &tM72SpeedButton::OnClick, this, [this] {
        if (fEstat->Posicio == tpmBotons)
            BotoF2Click();
    });
    // The same print as in BotoFINClick and BotoF2Click, but with empty options, so neither direct
    // printing nor direct correspondence is asked for.
    connect(BotoF4, &QAbstractButton::clicked, this, [this] {
        if (fEstat->Estat != etBuit && fEstat->Posicio == tpmBotons)
            ImprimeixFitxaModuls(tM72Opcions());
    });

    ObreTaulesAmbDret();
    // Comes last because it writes to the edits, panels and grids created above.
    PosaTotEnBlanc();
}

TTXModuF::~TTXModuF()
{
    // The grids and edits go before the state their handlers read: a closing editor validates.
    for (tM72StringGrid* g : PanellPrincipal->findChildren<tM72StringGrid*>()) {
        g->OnValidaCell = nullptr;
        g->Dades().OnExecutaAutoIncrementa = nullptr;
        g->Dades().OnCellSelect = nullptr;
        g->Dades().OnPolsatRetroCol1Fila1 = nullptr;
    }
    ImpQSop->OnValida = nullptr;
    ImpDevQSopAP->OnValida = nullptr;
    // The search takes in nested children, so it covers the edits, the memo and the grids' sites
    // without naming them.
    for (QWidget* w : PanellPrincipal->findChildren<QWidget*>())
        w->removeEventFilter(this);
    // BotoINT is not a child of the panel, so the loop above does not reach it.
    BotoINT->removeEventFilter(this);
    // Deleted here and not left to the base destructor: members such as fEstat are destroyed after
    // this body ends, so the panel's widgets still go while fEstat is alive.
    delete PanellPrincipal;
    // eventFilter tests this pointer first and hands the event to the base class when it is null.
    PanellPrincipal = nullptr;
}

// Builds a grid whose behaviour depends on its object name: the three names tested below get grid
// lines, an editor and the validation handlers, the others only show values. With parAlcada at 0
// the height is worked out from the rows; GridIRPF, with 7 rows and 1 fixed, gets 8 row heights
// plus 4 pixels. A renamed grid has to be renamed in these tests too.
tM72StringGrid* TTXModuF::CreaReixa(const QString& parNom, int parColumnes, int parFiles, int parFixes, int parX,
                                    int parY, int parAmplada, int parAlcada)
{
    auto* reixa = new tM72StringGrid(PanellPrincipal);
    reixa->setObjectName(parNom);
    reixa->PosaColCount(parColumnes);
    reixa->PosaRowCount(parFiles);
    tM72StringGridOpcions opcions;
    const bool editable = parNom == QLatin1String("GridIRPF") || parNom == QLatin1String("GridIVA")
                          || parNom == QLatin1String("GridComissionsIVA");
    if (editable) {
        opcions.Posa(toGrid_MostraLiniesV);
        opcions.Posa(toGrid_MostraLiniesH);
        opcions.Posa(toGrid_ClickCeldaActivaEntraAEditor);
    }
    reixa->PosaOpcions(opcions);
    reixa->PosaColor(cColorModuls);
    reixa->Dades().OnObtePropietatsCelda = [this, reixa](int c, int r, tM72GridPropietatsCelda& p) {
        PropietatsCelda(reixa, c, r, p);
    };
    reixa->Dades().TextIdioma = [](int parNumero) { return TextPrograma(parNumero); };
    reixa->Site()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reixa->Site()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reixa->Dades().PosaFixedRows(parFixes);
    if (parFixes == 0)
        reixa->Site()->horizontalHeader()->setVisible(false);
    const int fila = reixa->DefaultRowHeight();
    reixa->setGeometry(parX, parY, parAmplada, parAlcada > 0 ? parAlcada : (parFiles + parFixes) * fila + 4);
    reixa->setProperty("FilesFixes", parFixes);
    if (editable) {
        reixa->OnValidaCell = [this, reixa](int c, int r, QString& t, bool) { return ValidaCella(reixa, c, r, t); };
        reixa->Dades().OnExecutaAutoIncrementa = [this, reixa](bool e, int& c, int& r) { AutoIncrementa(reixa, e, c, r); };
        // Selecting a cell is enough to turn a shown activity into a modified one, even if nothing
        // is typed. Column 4 holds the real units, so it maps to the real position, and the other
        // columns map to the forecast one.
        reixa->Dades().OnCellSelect = [this, reixa](int c, int) {
            if (fEstat->Estat == etBuit)
                return;
            EntraComCanvi();
            if (reixa == GridIRPF)
                PosaPosicioModuls(c == 4 ? tpmIRPFReal : tpmIRPFPrevist);
            else if (reixa == GridIVA)
                PosaPosicioModuls(c == 4 ? tpmIVAReal : tpmIVAPrevist);
            else
                PosaPosicioModuls(tpmComissions);
        };
    }
    // Fixed texts of the first column.
    if (parNom == QLatin1String("GridIRPF") || parNom == QLatin1String("GridIVA"))
        for (int r = 0; r < parFiles; ++r)
            reixa->PosaCells(0, r, QString::number(r + 1));
    else if (parNom == QLatin1String("GridCorreccionsIRPF"))
        for (int r = 0; r < 5; ++r)
            reixa->PosaCells(0, r, TextPrograma(28245 + r));
    else if (parNom == QLatin1String("GridCorreccionsIVA")) {
        reixa->PosaCells(0, 0, TextPrograma(28275));
        reixa->PosaCells(0, 1, TextPrograma(28276));
    } else if (parNom == QLatin1String("GridTPCPagFrac"))
        reixa->PosaCells(0, 0, TextPrograma(28250));
    else if (parNom == QLatin1String("GridTPCaCompte"))
        reixa->PosaCells(0, 0, TextPrograma(28281));
    else if (parNom == QLatin1String("GridComissionsIVA"))
        for (int r = 0; r < 4; ++r)
            reixa->PosaCells(0, r, QStringLiteral("%1T").arg(r + 1));
    else if (parNom == QLatin1String("GridTPCQuotaMin"))
        reixa->PosaCells(0, 0, QStringLiteral("%"));
    reixa->AplicaColWidthsiTitols();
    return reixa;
}

// The grids ask this for each cell, so what can be edited follows the current state without being
// stored anywhere. A change in Estat, CalcularSobreReal or the rights shows once the grid is
// repainted, which MostraActivitat requests at its end.
void TTXModuF::PropietatsCelda(tM72StringGrid* g, int c, int r, tM72GridPropietatsCelda& p)
{
    const tTXEstatModuls& e = *fEstat;
    // Nothing is editable while the window is empty, while a recalculation runs or without the
    // right to modify.
    const bool actiu = e.Estat != etBuit && e.TeDretModificar && !e.Recalculant;
    p.Visible = true;
    p.Enabled = true;
    p.FontName = QStringLiteral("VeltronaFX8");
    p.FontSize = 9;
    p.ColorFonsCeldesInactives = cColorInactiu;
    p.PintarZero = false;
    const int colValor = g->ColCount() - 1;
    if (g == GridIRPF || g == GridIVA) {
        const bool irpf = g == GridIRPF;
        const bool modul = irpf ? e.TeModulIRPF(r) : e.TeModulIVA(r);
        static const int titolsIRPF[] = {28105, 28106, 28107, 28108, 28109, 28110, 0, 0};
        static const int titolsIVA[] = {28115, 28116, 28117, 28118, 28119, 28120, 0, 0};
        // The title tables are indexed directly by column and have 8 entries, as many as the
        // columns of GridIRPF and GridIVA. A column added to those grids needs an entry in both
        // tables, or the index runs past the end.
        p.TitolNumIdioma = irpf ? titolsIRPF[c] : titolsIVA[c];
        // The result column changes its heading when the calculation rests on real units.
        if (c == 5 && e.CalcularSobreReal)
            p.TitolNumIdioma = irpf ? 28112 : 28122;
        switch (c) {
        case 0: p.Tipus = tNumericPositiu; p.Longitud = 1; p.AmpladaPixelsForcada = 22; break;
        case 1: p.Tipus = tCaracter; p.Longitud = 15; p.AmpladaPixelsForcada = 176; break;
        case 2: p.Tipus = tCaracter; p.Longitud = 7; p.AmpladaPixelsForcada = 62; break;
        case 3: case 4: p.Tipus = tNumericPositiu; p.Longitud = 9; p.Decimals = 2; p.AmpladaPixelsForcada = 74; break;
        case 5: p.Tipus = tMoneda; p.Longitud = 11; p.Decimals = 2; p.AmpladaPixelsForcada = 108; break;
        // Columns 6 and 7 are not shown, though MostraActivitat still fills them with the unit
        // amount and the module number.
        default: p.Visible = false; p.AmpladaPixelsForcada = -1000; break;
        }
        // VAT units are closed when the income tax and VAT modules are the same; only the income
        // tax grid is then typed in.
        const bool pot = actiu && modul && (irpf || !e.Moduls_IRPF_IVA_Iguals);
        // Forecast units close once the real ones rule, while real units stay open. On a row with
        // a module and an active state, columns 3 and 4 are both editable with CalcularSobreReal
        // false, and only column 4 with it true.
        p.Editable = (c == 3 && pot && !e.CalcularSobreReal) || (c == 4 && pot);
        if (c == 4 && e.CalcularSobreReal)
            p.PararEnAutoIncrementa = tpaa_Si;
        p.HelpContext = c == 3 ? (irpf ? 8204 : 8207) : c == 4 ? (irpf ? 8205 : 8208) : 0;
    } else {
        p.AmpladaPixelsForcada = 0;
        if (c < colValor) {
            p.Tipus = tCaracter;
            p.Longitud = 40;
            const bool ample = g == GridCorreccionsIRPF || g == GridTPCPagFrac;
            const bool mitja = g == GridCorreccionsIVA || g == GridTPCaCompte;
            p.AmpladaPixelsForcada = ample ? 142 : mitja ? 97 : 25;
            if (g == GridCorreccionsIRPF)
                p.TitolNumIdioma = 28240;
            else if (g == GridCorreccionsIVA)
                p.TitolNumIdioma = 28270;
        } else {
            // The last column holds either an index or percentage, shown as a positive number, or
            // a money amount. A grid not named here is treated as money.
            const bool index = g == GridCorreccionsIRPF || g == GridTPCPagFrac || g == GridCorreccionsIVA
                               || g == GridTPCaCompte || g == GridTPCQuotaMin;
            p.Tipus = index ? tNumericPositiu : tMoneda;
            p.Longitud = g == GridTPCQuotaMin ? 8 : index ? 5 : 11;
            p.Decimals = 2;
            if (g == GridCorreccionsIRPF || g == GridCorreccionsIVA)
                p.TitolNumIdioma = g == GridCorreccionsIRPF ? 28241 : 28271;
        }
        // Of the smaller grids only the commissions can be typed in, and only while the
        // calculation does not rest on real units.
        p.Editable = g == GridComissionsIVA && c == colValor && actiu && e.TeComissions() && !e.CalcularSobreReal;
    }
    if (!p.Editable)
        p.ColorFons = cColorInactiu;
    // The text takes the background colour of the closed cells, so figures in those cells
    // disappear while they are being recalculated.
    if (e.Recalculant)
        p.FontColor = cColorInactiu;
}

void TTXModuF::FormCreate()
{
    const QScreen* pantalla = screen();
    // On a screen 1024 pixels wide the minimum height is set to 640 before the base class creates
    // the form.
    if (pantalla && pantalla->geometry().width() == 1024)
        setMinimumHeight(640);
    tM72FillaMDIF::FormCreate();
    setWindowTitle(TextPrograma(28100));
    // The window only grows here: a size already above 1010 by 660 is kept.
    resize(std::max(width(), 1010), std::max(height(), 660));
    Distribueix();
}

void TTXModuF::resizeEvent(QResizeEvent* event)
{
    tM72FillaMDIF::resizeEvent(event);
    Distribueix();
}

// The answer comes from the height Distribueix last gave the memo, so it is valid only after that
// layout. The memo is 28 pixels shorter than its frame and the frame starts at 530, so it fits
// from a panel height of 598: 598 - 534 = 64, and 64 - 28 = 36, which is above 35.
bool TTXModuF::CabenObservacions() const
{
    return Observacions->height() > 35;
}

void TTXModuF::Distribueix()
{
    // The button bar marks the bottom of the panel; without BotoESC a strip of 40 pixels is kept
    // for it.
    const int baix = BotoESC ? BotoESC->y() : height() - 40;
    PanellPrincipal->setGeometry(0, 0, width(), std::max(200, baix - 4));
    const int yObs = 530;
    const int alt = PanellPrincipal->height() - yObs - 4;
    MarcObservacions->setGeometry(8, yObs, std::max(100, width() - 16), std::max(0, alt));
    Observacions->setGeometry(10, 20, std::max(50, MarcObservacions->width() - 20), std::max(0, alt - 28));
    LUsuari->setGeometry(width() - 260, yObs - 2, 250, 18);
    // Asked after the memo has its new height. Either the frame or Boto2LinO is visible, so the
    // remarks keep one way in at each window size.
    const bool caben = CabenObservacions();
    MarcObservacions->setVisible(caben);
    Boto2LinO->setVisible(!caben);
    if (Boto2LinD) {
        Boto2LinO->setGeometry(Boto2LinD->x() + Boto2LinD->width() + 2, Boto2LinD->y(), Boto2LinD->width(),
                               Boto2LinD->height());
    }
    if (BotoSEGUENT && BotoANTERIOR) {
        const int w = BotoSEGUENT->width();
        // The arrows are placed from right to left, each against the one before. With BotoSEGUENT
        // at 900 and 30 wide, BotoAvall goes to 870, BotoAmunt to 840 and a 30 wide BotoANTERIOR
        // to 810.
        BotoAvall->setGeometry(BotoSEGUENT->x() - w, BotoSEGUENT->y(), w, BotoSEGUENT->height());
        BotoAmunt->setGeometry(BotoAvall->x() - w, BotoSEGUENT->y(), w, BotoSEGUENT->height());
        BotoANTERIOR->move(BotoAmunt->x() - BotoANTERIOR->width(), BotoSEGUENT->y());
        // F1 to F4 make room for the two activity arrows, once per layout of the bar.
        const int desti = BotoANTERIOR->x() - BotoF4->width();
        // Measures how far BotoF4 overlaps BotoANTERIOR. With BotoANTERIOR at 810 and BotoF4 at
        // 800 and 40 wide, the target is 770 and the four buttons move left by 30. Laid out again
        // without the bar having moved, the step is 0 and nothing shifts, so repeated resizes do
        // not push them further.
        const int pas = BotoF4->x() - desti;
        if (pas > 0)
            for (QWidget* b : {BotoF1, BotoF2, BotoF3, BotoF4})
                b->move(b->x() - pas, b->y());
    }
}

void TTXModuF::ObraTaules()
{
    tM72FillaMDIF::ObraTaules();
    // A count of 1 keeps BotoAvall closed until a lookup gives the real number of activities.
    fEstat->NumeroActivitatsEmpresa = 1;
    // Runs after the base class has opened the tables, and again after a deletion in BotoSUPClick.
    fEstat->CalculaPrimeraUltimaEmpresa();
    RefrescaBotonsSegonsPosicio();
}

void TTXModuF::TancaTaules()
{
    fEstat->NumeroActivitatsEmpresa = 1;
    // Forgets the first and last company, which ObraTaules works out again at the next opening.
    fEstat->PrimeraEmpresaDeclaracio = -1;
    fEstat->UltimaEmpresaDeclaracio = -1;
    tM72FillaMDIF::TancaTaules();
}

// Clears fEstat first and the widgets after it, because the closing MostraActivitat draws from
// fEstat. Callers that want to keep the company or the order, such as BotoINSClick and
// EpigrafIntro, copy them before calling this and write them back afterwards.
void TTXModuF::PosaTotEnBlanc()
{
    tM72FillaMDIF::PosaTotEnBlanc();
    fEstat->PosaTotEnBlanc();
    for (tM72Edit* e : {Codi, Orden, Epigraf, ImpQSop, ImpDevQSopAP})
        e->PosaTextSenseFormat(QString());
    Descripcio->PosaCaption(QString());
    NomEpigraf->PosaCaption(QString());
    Observacions->setPlainText(QString());
    LUsuari->setText(QString());
    MostraActivitat();
}

void TTXModuF::MostraPanell(tM72Descripcio* parPanell, const Money& parImport)
{
    parPanell->PosaCaption(FormatPanell(parImport));
}

// Copies the whole of fEstat to the widgets and can be called at any time, also on blank data. It
// runs after each validated value, so it must not disturb an edit in use, and it ends with a
// refresh because the open controls depend on the modules just shown.
void TTXModuF::MostraActivitat()
{
    const tTXEstatModuls& e = *fEstat;
    const tTXActivitatDades& a = e.TXActivitatDades;
    // Marks that there is neither a company nor an epigraph; the operations and minimum quota are
    // then shown as zero without being computed.
    const bool buit = e.TXActivitatDades.M_EMPRESA == -1 && e.Moduls.Epigraf.E_EPI.isEmpty();
    for (int r = 0; r < cLiniesIRPF; ++r) {
        const tLiniaModul& l = e.Moduls.IRPF[r];
        const bool modul = e.TeModulIRPF(r);
        GridIRPF->PosaCells(1, r, l.Descripcio);
        GridIRPF->PosaCells(2, r, l.Unitats);
        // Units and results are left blank on a row without a module, whatever the activity's
        // fields contain.
        GridIRPF->PosaCells(3, r, modul ? Import(a.M_M_UPn[r]) : QString());
        GridIRPF->PosaCells(4, r, modul ? Import(a.M_M_URn[r]) : QString());
        GridIRPF->PosaCells(5, r, modul ? Import(a.M_M_RNn[r]) : QString());
        GridIRPF->PosaCells(6, r, l.TeModul ? MonedaATexte(l.ImportUnitat) : QString());
        GridIRPF->PosaCells(7, r, l.TeModul ? QString::number(l.Modul) : QString());
    }
    for (int r = 0; r < cLiniesIVA; ++r) {
        const tLiniaModul& l = e.Moduls.IVA[r];
        const bool modul = e.TeModulIVA(r);
        GridIVA->PosaCells(1, r, l.Descripcio);
        GridIVA->PosaCells(2, r, l.Unitats);
        GridIVA->PosaCells(3, r, modul ? Import(a.M_I_UPn[r]) : QString());
        GridIVA->PosaCells(4, r, modul ? Import(a.M_I_URn[r]) : QString());
        GridIVA->PosaCells(5, r, modul ? Import(a.M_I_CUn[r]) : QString());
        GridIVA->PosaCells(6, r, l.TeModul ? MonedaATexte(l.ImportUnitat) : QString());
        GridIVA->PosaCells(7, r, l.TeModul ? QString::number(l.Modul) : QString());
    }
    const Money indexos[] = {a.M_M_ICESP, a.M_M_ICEMPD, a.M_M_ICTEMP, a.M_M_ICEXC, a.M_M_ICINIA};
    for (int r = 0; r < 5; ++r)
        GridCorreccionsIRPF->PosaCells(1, r, Import(indexos[r]));
    GridTPCPagFrac->PosaCells(1, 0, Import(a.M_M_PORPF));
    // The third line shows M_A_ININVR and falls back to M_A_ININVP when that is zero.
    const Money resum[] = {a.M_M_RNPREV, a.M_M_INEMPL, a.M_A_ININVR.isZero() ? a.M_A_ININVP : a.M_A_ININVR,
                           a.M_M_RNMINO, a.M_M_RN};
    for (int r = 0; r < 5; ++r)
        GridResumIRPF->PosaCells(0, r, Import(resum[r]));
    for (int r = 0; r < 4; ++r)
        GridPagamentsIRPF->PosaCells(0, r, Import(a.M_M_PFnT[r]));
    MostraPanell(RendimentAnual, a.M_M_RA);
    GridSumaQuotes->PosaCells(0, 0, Import(e.SumaQuotes()));
    // The seasonal index that the quota applied.
    GridCorreccionsIVA->PosaCells(1, 1, Import(a.M_I_ICTEMP));
    MostraPanell(QuotaCorregida, a.M_I_CUOTAD);
    GridTPCaCompte->PosaCells(1, 0, Import(a.M_I_POR));
    MostraPanell(IngresComptePrevi, a.M_I_INGPRE);
    const Money comissions[] = {a.M_I_COM1T, a.M_I_COM2T, a.M_I_COM3T, a.M_I_COM4T};
    for (int r = 0; r < 4; ++r)
        GridComissionsIVA->PosaCells(1, r, Import(comissions[r]));
    for (int r = 0; r < 3; ++r)
        GridIngACompteIVA->PosaCells(0, r, Import(a.M_I_INGnT[r]));
    // The fourth row is no stored value but the sum of the three above: 100, 100 and 50 give 250.
    GridIngACompteIVA->PosaCells(0, 3, Import(a.M_I_INGnT[0] + a.M_I_INGnT[1] + a.M_I_INGnT[2]));
    // An edit with the focus is left alone, or this refresh would replace the text being typed.
    if (!ImpQSop->hasFocus())
        ImpQSop->PosaTextSenseFormat(Import(a.M_I_CSO));
    if (!ImpDevQSopAP->hasFocus())
        ImpDevQSopAP->PosaTextSenseFormat(Import(a.M_I_DCSOP));
    MostraPanell(OperacionsCorrents, buit ? Money() : e.OperacionsCorrents());
    GridTPCQuotaMin->PosaCells(1, 0, Import(e.Moduls.Epigraf.E_TPC_CMIN));
    MostraPanell(QuotaMinima, buit ? Money() : e.QuotaMinima());
    MostraPanell(QuotaAnual, a.M_I_ANUAL);
    // The label under the net yield: with or without the 5 % reduction.
    if (e.Estat == etBuit)
        LRendNetRed5->setText(QString());
    else
        LRendNetRed5->setText(TextPrograma(e.Estat == etAlta || EsMarcaSi(a.M_A_RED5) ? 28235 : 28236));
    // Headings are applied again on each refresh because the one of column 5 depends on
    // CalcularSobreReal.
    for (tM72StringGrid* g : {GridIRPF, GridIVA, GridComissionsIVA, GridCorreccionsIRPF, GridCorreccionsIVA})
        g->AplicaColWidthsiTitols();
    for (tM72StringGrid* g : findChildren<tM72StringGrid*>())
        g->update();
    RefrescaBotonsSegonsPosicio();
}

// The title carries the order number only while an activity is loaded and no recalculation is
// running; otherwise it is the general text.
void TTXModuF::AplicaTitol()
{
    const tTXEstatModuls& e = *fEstat;
    const QString ordre = Orden->TextSenseFormat().trimmed();
    if (!e.Recalculant && e.Estat != etBuit && !ordre.isEmpty())
        TitolFitxer->setText(TextPrograma(28101) + u' ' + ordre);
    else
        TitolFitxer->setText(TextPrograma(28104));
}

// Answers no when the global object or its access rights are absent, so a command is closed until
// the rights are known.
bool TTXModuF::TeAcces(int parOperacio) const
{
    tM72GLOB* glob = GLOB();
    return glob && glob->DretsAcces && glob->DretsAcces->QuinAccesHiHa(parOperacio, true) != 0;
}

// Reads the right to modify again at each refresh, before PreparaBotons uses it, so fEstat does
// not keep the value taken in the constructor.
void TTXModuF::fPreparaSetPosicio(tModificacionsAFerAControls& m)
{
    tM72FillaMDIF::fPreparaSetPosicio(m);
    fEstat->TeDretModificar = TeDretModificar();
    fEstat->PreparaBotons(m, [this](int parOperacio) { return TeAcces(parOperacio); });
}

// Opens and closes the window's own controls after the base class has applied the common ones, so
// what is set here prevails. It reads widgets as well as fEstat: the caption of NomEpigraf, the
// text of Epigraf and the memo's height have to be up to date before a refresh.
void TTXModuF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& m)
{
    tM72FillaMDIF::fExecutaPropietatsSetPosicio(m);
    const tTXEstatModuls& e = *fEstat;
    const bool buit = e.Estat == etBuit;
    const bool ocupat = e.Recalculant;
    const bool dret = e.TeDretModificar;
    Codi->setEnabled(buit && !ocupat);
    // The epigraph can be typed only for a new activity, and only until it has been accepted: its
    // name appearing in NomEpigraf closes the edit.
    Epigraf->setEnabled(e.Estat == etAlta && !ocupat && dret && NomEpigraf->Caption().trimmed().isEmpty());
    const bool caben = CabenObservacions();
    MarcObservacions->setVisible(caben);
    // Depends on the line above having set Epigraf: remarks stay closed while the epigraph is
    // still to be given.
    Observacions->setEnabled(!buit && !ocupat && dret && !Epigraf->isEnabled());
    LUsuari->setVisible(caben && !ocupat && !LUsuari->text().trimmed().isEmpty());
    GridIRPF->setEnabled(!buit && !ocupat && dret);
    GridIVA->setEnabled(!buit && !ocupat && dret && e.TeModulIVA(0) && !e.Moduls_IRPF_IVA_Iguals);
    GridComissionsIVA->setEnabled(!buit && !ocupat && dret && e.TeComissions() && !e.CalcularSobreReal);
    const bool quotes = !buit && dret && (e.TeModulIVA(0) || e.TeComissions());
    ImpQSop->setEnabled(quotes);
    ImpDevQSopAP->setEnabled(quotes && !ocupat);
    GridTPCResidus->setVisible(Epigraf->TextSenseFormat().trimmed() == QLatin1String("722"));
    Boto2LinO->setVisible(!caben);
    Boto2LinO->setEnabled(dret && !buit);
    PosaColorBotonsSiCal(Boto2LinO, !Observacions->toPlainText().trimmed().isEmpty());
    const bool navega = e.Posicio == tpmBotons && e.Estat == etMostra;
    // Activity 2 of 3 opens both arrows, 1 of 3 only BotoAvall, and a single activity neither.
    BotoAmunt->setEnabled(navega && e.TXActivitatDades.M_ORDEN > 1);
    BotoAvall->setEnabled(navega && e.TXActivitatDades.M_ORDEN < e.NumeroActivitatsEmpresa);
    if (navega) {
        BotoANTERIOR->setEnabled(BotoANTERIOR->isEnabled());
    } else {
        BotoANTERIOR->setEnabled(false);
        BotoSEGUENT->setEnabled(false);
    }
    AplicaTitol();
}

// The window's positions are finer than the two the base class knows: tpmBotons maps to poMRBotons
// and the rest to poMRCodi2. fEstat gets the position first because the refresh reads it from
// there.
void TTXModuF::PosaPosicioModuls(int parPosicio)
{
    fEstat->Posicio = parPosicio;
    PosaPosicio(parPosicio == tpmBotons ? poMRBotons : poMRCodi2);
    RefrescaBotonsSegonsPosicio();
}

void TTXModuF::MostraActivitatTrobada()
{
    tTXEstatModuls& e = *fEstat;
    // The state is kept twice, in fEstat and in the base class through PosaEstat, and both have to
    // change together: TXMostraActivitat reads the two of them.
    e.Estat = etMostra;
    PosaEstat(etMostra);
    Codi->PosaTextSenseFormat(QString::number(e.TXEmpresaDades.E_NUMERO));
    Descripcio->PosaCaption(e.TXEmpresaDades.E_NOMBRE);
    Orden->PosaTextSenseFormat(QString::number(e.TXActivitatDades.M_ORDEN));
    Epigraf->PosaTextSenseFormat(e.Moduls.Epigraf.E_EPI);
    NomEpigraf->PosaCaption(e.Moduls.Epigraf.E_NOMBRE);
    Observacions->setPlainText(e.TXActivitatDades.OBSERVACIO);
    LUsuari->setText(e.DonaNomUsuari(e.TXActivitatDades.M_USUARIO));
    // Comes after the edits and captions are filled, since the refresh it triggers looks at them.
    PosaPosicioModuls(tpmBotons);
    MostraActivitat();
    if (BotoINT->isEnabled())
        BotoINT->setFocus();
}

// Leaves the activity without asking or saving, so typed changes are lost; a caller that should
// ask does so beforehand.
void TTXModuF::TornaAEmpresa()
{
    PosaTotEnBlanc();
    PosaPosicioModuls(tpmCodi);
    // Codi opens only in the empty state, and a disabled widget cannot take the focus.
    if (Codi->isEnabled())
        Codi->setFocus();
}

// Marks a shown activity as modified; a new one stays new. Callers first make sure the state is
// not etBuit, because from there this would start a change with no activity loaded.
void TTXModuF::EntraComCanvi()
{
    tTXEstatModuls& e = *fEstat;
    if (e.Estat != etAlta && e.Estat != etModificant) {
        e.Estat = etModificant;
        PosaEstat(etModificant);
    }
}

// Looks up the typed company and ends in one of four ways: an unknown company leaves the window
// waiting, a found activity is shown, one that cannot be shown is refused with a message, and a
// company without that activity starts a new one if the user may modify.
void TTXModuF::CodiIntro()
{
    tTXEstatModuls& e = *fEstat;
    const QString text = Codi->TextSenseFormat().trimmed();
    if (text.isEmpty())
        return;
    const int empresa = TexteAEnter(text);
    if (!e.MostraEmpresa(empresa)) {
        RefrescaBotonsSegonsPosicio();
        return;
    }
    Descripcio->PosaCaption(e.TXEmpresaDades.E_NOMBRE);
    // An empty order means the first activity. TXMostraActivitat fills Orden before calling, and
    // its number is then kept.
    if (Orden->TextSenseFormat().trimmed().isEmpty())
        Orden->PosaTextSenseFormat(QStringLiteral("1"));
    const tTXResultatMostra resultat = e.MostraActivitatMoviment(tTXBuscarEmpresa, empresa,
                                                                 Epigraf->TextSenseFormat(),
                                                                 TexteAEnter(Orden->TextSenseFormat()));
    if (resultat == tTXResultatMostra::Mostrada) {
        MostraActivitatTrobada();
        return;
    }
    if (resultat == tTXResultatMostra::NoMostrada) {
        // Never shown with blank lines: nothing could then be saved over the activity.
        MissatgeDlgText(e.Missatge, mtWarning, mbOK, 0, 28100, mbdOK);
        TornaAEmpresa();
        return;
    }
    if (TeDretModificar()) {
        e.Estat = etAlta;
        PosaEstat(etAlta);
        Orden->PosaTextSenseFormat(QStringLiteral("1"));
        // The new activity gets its company and order now, before its epigraph is accepted.
        e.TXActivitatDades.M_EMPRESA = empresa;
        e.TXActivitatDades.M_ORDEN = 1;
        // This refresh, with the state already etAlta, is what enables Epigraf; setFocus before it
        // would have no effect.
        PosaPosicioModuls(tpmEpigraf);
        MostraActivitat();
        Epigraf->setFocus();
        return;
    }
    // A user who may not modify cannot start an activity, so the window returns to an empty
    // company code.
    PosaTotEnBlanc();
    Codi->setFocus();
    Codi->PosaTextSenseFormat(QString());
}

void TTXModuF::EpigrafIntro()
{
    tTXEstatModuls& e = *fEstat;
    // The company may not be loaded in fEstat, since BotoINSClick puts back only its code and name
    // on screen. It is then read again from Codi, and an unknown code stops here.
    if (e.TXEmpresaDades.E_NUMERO == -1) {
        const QString codi = Codi->TextSenseFormat().trimmed();
        if (codi.isEmpty() || !e.MostraEmpresa(TexteAEnter(codi)))
            return;
        Descripcio->PosaCaption(e.TXEmpresaDades.E_NOMBRE);
    }
    const QString epigraf = Epigraf->TextSenseFormat().trimmed();
    if (epigraf.isEmpty())
        return;
    const tTXResultatEpigraf resultat = e.MostraEpigraf(epigraf);
    // An excluded epigraph gives its own warning and leaves the text in the edit for the user to
    // correct.
    if (resultat == tTXResultatEpigraf::Exclos2016) {
        MissatgeDlgNum(cTextEpigrafExclos2016Finestra, mtWarning, mbOK, 0, 28100, mbdOK);
        return;
    }
    if (resultat != tTXResultatEpigraf::Trobat) {
        RefrescaBotonsSegonsPosicio();
        return;
    }
    // An epigraph with neither modules nor commissions has nothing to enter, so the user is asked
    // for another one on the same company and order.
    if (!e.TeModulIRPF(0) && !e.TeModulIVA(0) && !e.TeComissions()) {
        MissatgeDlgNum(cTextEpigrafSenseModulsFinestra, mtWarning, mbOK, 0, 28100, mbdOK);
        // Copies, not references: PosaTotEnBlanc clears the fields they are taken from.
        const tTXEmpresaDades empresa = e.TXEmpresaDades;
        const int ordre = e.TXActivitatDades.M_ORDEN;
        PosaTotEnBlanc();
        e.TXEmpresaDades = empresa;
        Codi->PosaTextSenseFormat(QString::number(empresa.E_NUMERO));
        Descripcio->PosaCaption(empresa.E_NOMBRE);
        Orden->PosaTextSenseFormat(QString::number(ordre));
        e.TXActivitatDades.M_EMPRESA = empresa.E_NUMERO;
        e.TXActivitatDades.M_ORDEN = ordre;
        e.Estat = etAlta;
        PosaEstat(etAlta);
        PosaPosicioModuls(tpmEpigraf);
        Epigraf->setFocus();
        return;
    }
    // Besides showing the name, this closes Epigraf at the refresh inside MostraActivitat, which
    // in turn opens Observacions.
    NomEpigraf->PosaCaption(e.Moduls.Epigraf.E_NOMBRE);
    e.TXActivitatDades.M_EPI = e.Moduls.Epigraf.E_EPI;
    // Only a new activity gets initial values; they are set before Recalcula so that the first
    // figures shown take them into account.
    if (e.Estat == etAlta)
        e.InicialitzaActivitatNova();
    e.Recalcula();
    MostraActivitat();
    if (GridIRPF->isEnabled())
        EntraReixa(GridIRPF, 3, 0);
}

// Opens the cell editor only for a new activity, where values are expected at once. On an existing
// one the cell is just selected, and the user decides whether to edit.
void TTXModuF::EntraReixa(tM72StringGrid* parReixa, int parCol, int parFila)
{
    parReixa->setFocus();
    parReixa->Dades().Posiciona(parCol, parFila);
    if (fEstat->Estat == etAlta)
        parReixa->EntraACellActual();
}

// Stores a typed value in fEstat and always accepts it. In the two module grids column 3 is the
// forecast and column 4 the real units, told apart by the flag c == 4; the other columns hold
// nothing to store.
bool TTXModuF::ValidaCella(tM72StringGrid* g, int c, int r, QString& parText)
{
    tTXEstatModuls& e = *fEstat;
    const Money valor = LlegeixImport(parText);
    if (g == GridComissionsIVA) {
        e.PosaComissio(r, valor);
    } else if (c == 3 || c == 4) {
        if (g == GridIRPF)
            e.PosaUnitatsIRPF(r, c == 4, valor);
        else
            e.PosaUnitatsIVA(r, c == 4, valor);
    } else {
        return true;
    }
    // Deferred because MostraActivitat rewrites the cells of the very grid that is still
    // validating.
    QTimer::singleShot(0, this, [this] { MostraActivitat(); });
    return true;
}

// Changes the cell the grid is about to advance from, through c and r. Only forward moves away
// from the buttons are handled; the rest keep the grid's own step.
void TTXModuF::AutoIncrementa(tM72StringGrid* g, bool parEndavant, int& c, int& r)
{
    if (!parEndavant || fEstat->Posicio == tpmBotons)
        return;
    if (g != GridComissionsIVA) {
        const bool seguent = g == GridIRPF ? fEstat->TeModulIRPF(r + 1) : fEstat->TeModulIVA(r + 1);
        // Leaving column 3 of row 0 sets c to 2 and r to 1, and the grid's own step then lands on
        // column 3 of row 1, so typing runs down the column.
        if (seguent && (c == 3 || c == 4)) {
            // The grid advances from the cell left of the next row's.
            c = c - 1;
            r = r + 1;
            return;
        }
    } else if (r < 3) {
        // Rows 0 to 2 of the commissions use the grid's own advance; only the last row leaves the
        // grid.
        return;
    }
    // Stay where we are: the grid calls nothing further, and the focus leaves the grid.
    c = c - 1;
    // Deferred so that the grid finishes its step before the focus goes to the next block.
    QTimer::singleShot(0, this, [this, g] { SurtDeReixa(g); });
}

// Enters a grid from the block after it, on its last row with a module. With modules in rows 0 to
// 3 the scan comes up from the bottom and stops at 3; if it finds none above row 0, it stays on
// row 0. The column is the one that counts at the moment, real or forecast.
void TTXModuF::EntraReixaEnrere(tM72StringGrid* parReixa)
{
    const tTXEstatModuls& e = *fEstat;
    const bool irpf = parReixa == GridIRPF;
    int fila = 0;
    for (int r = (irpf ? cLiniesIRPF : cLiniesIVA) - 1; r > 0 && fila == 0; --r)
        if (irpf ? e.TeModulIRPF(r) : e.TeModulIVA(r))
            fila = r;
    const bool real = e.CalcularSobreReal;
    PosaPosicioModuls(irpf ? (real ? tpmIRPFReal : tpmIRPFPrevist) : (real ? tpmIVAReal : tpmIVAPrevist));
    EntraReixa(parReixa, real ? 4 : 3, fila);
}

// Tries the blocks from the nearest to the farthest: commissions, VAT, income tax. False means
// none is open, and the caller in eventFilter then lets the Backspace on ImpQSop go on.
bool TTXModuF::TornaABlocAnterior()
{
    if (GridComissionsIVA->isEnabled()) {
        PosaPosicioModuls(tpmComissions);
        EntraReixa(GridComissionsIVA, 1, GridComissionsIVA->RowCount() - 1);
        return true;
    }
    for (tM72StringGrid* g : {GridIVA, GridIRPF})
        if (g->isEnabled()) {
            EntraReixaEnrere(g);
            return true;
        }
    return false;
}

// Moves forward to the next open block in the order income tax, VAT, commissions, input quotas,
// remarks. When none is open there is nothing left to type, and BotoFINClick accepts the activity.
void TTXModuF::SurtDeReixa(tM72StringGrid* g)
{
    const bool real = fEstat->CalcularSobreReal;
    if (g == GridIRPF && GridIVA->isEnabled()) {
        PosaPosicioModuls(real ? tpmIVAReal : tpmIVAPrevist);
        EntraReixa(GridIVA, real ? 4 : 3, 0);
        return;
    }
    if (g != GridComissionsIVA && GridComissionsIVA->isEnabled()) {
        PosaPosicioModuls(tpmComissions);
        GridComissionsIVA->setFocus();
        GridComissionsIVA->Dades().Posiciona(1, 0);
        // Unlike EntraReixa, this opens the editor for an existing activity too.
        GridComissionsIVA->EntraACellActual();
        return;
    }
    if (ImpQSop->isEnabled()) {
        ImpQSop->setFocus();
        return;
    }
    if (Observacions->isEnabled() && MarcObservacions->isVisible()) {
        Observacions->setFocus();
        return;
    }
    BotoFINClick();
}

// Joins the separate widgets into one path: Enter goes forward, Backspace at the start of a field
// goes back, and focus sets the position. Keys handled here return true so that the widget does
// not also act on them; focus events go on to the base class, as the widgets still need them.
bool TTXModuF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (!PanellPrincipal || !fEstat)
        return tM72FillaMDIF::eventFilter(parObjecte, event);
    tTXEstatModuls& e = *fEstat;
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        const bool intro = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (parObjecte == Codi && intro) {
            CodiIntro();
            return true;
        }
        if (parObjecte == Epigraf && intro) {
            EpigrafIntro();
            return true;
        }
        // Backspace in an empty epigraph gives up the new activity and returns to the company.
        if (parObjecte == Epigraf && tecla->key() == Qt::Key_Backspace && Epigraf->text().trimmed().isEmpty()
            && Epigraf->cursorPosition() == 0) {
            TornaAEmpresa();
            return true;
        }
        if (parObjecte == ImpQSop && intro) {
            ImpDevQSopAP->setFocus();
            return true;
        }
        if (parObjecte == ImpDevQSopAP && intro) {
            if (Observacions->isEnabled() && MarcObservacions->isVisible())
                Observacions->setFocus();
            else
                BotoFINClick();
            return true;
        }
        if (parObjecte == ImpQSop && tecla->key() == Qt::Key_Backspace && tecla->modifiers() == Qt::NoModifier
            && e.Estat != etBuit) {
            // Backspace leaves the field when there is nothing before the cursor to delete, and
            // also when the whole text is selected, so that a field just entered is not wiped by
            // mistake on the way back.
            const bool totSeleccionat = ImpQSop->hasSelectedText() && ImpQSop->selectedText() == ImpQSop->text();
            const bool alPrincipi = ImpQSop->cursorPosition() == 0 && !ImpQSop->hasSelectedText();
            if (ImpQSop->text().isEmpty() || alPrincipi || totSeleccionat) {
                // Moving the cursor also drops the selection, so if no earlier block is open the
                // Backspace that goes on deletes nothing.
                ImpQSop->setCursorPosition(0);
                if (TornaABlocAnterior())
                    return true;
            }
        }
        if (parObjecte == BotoINT && tecla->key() == Qt::Key_Backspace && e.Estat != etBuit) {
            if (Observacions->isEnabled() && MarcObservacions->isVisible())
                Observacions->setFocus();
            else if (ImpDevQSopAP->isEnabled())
                ImpDevQSopAP->setFocus();
            else
                TornaABlocAnterior();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn && e.Estat != etBuit) {
        if (parObjecte == Codi) {
            PosaPosicioModuls(tpmCodi);
        } else if (parObjecte == Epigraf) {
            PosaPosicioModuls(tpmEpigraf);
        } else if (parObjecte == ImpQSop || parObjecte == ImpDevQSopAP || parObjecte == Observacions) {
            // Entering one of these fields already counts as a change, so leaving the activity
            // with Home or closing the window will ask first.
            EntraComCanvi();
            PosaPosicioModuls(parObjecte == ImpQSop ? tpmQuotesSuportades
                              : parObjecte == ImpDevQSopAP ? tpmDevolucio : tpmObservacions);
        } else if (parObjecte == BotoINT) {
            PosaPosicioModuls(tpmBotons);
        } else if (parObjecte == GridIRPF->Site() || parObjecte == GridIVA->Site()
                   || parObjecte == GridComissionsIVA->Site()) {
            EntraComCanvi();
            const bool real = e.CalcularSobreReal;
            PosaPosicioModuls(parObjecte == GridIRPF->Site() ? (real ? tpmIRPFReal : tpmIRPFPrevist)
                              : parObjecte == GridIVA->Site() ? (real ? tpmIVAReal : tpmIVAPrevist) : tpmComissions);
        }
    }
    // With no activity loaded only the company code sets a position; the block above is for loaded
    // ones.
    if (event->type() == QEvent::FocusIn && e.Estat == etBuit && parObjecte == Codi)
        PosaPosicioModuls(tpmCodi);
    // The memo has no validator, so its text reaches fEstat when it loses the focus.
    if (event->type() == QEvent::FocusOut && parObjecte == Observacions && e.Estat != etBuit)
        e.TXActivitatDades.OBSERVACIO = Observacions->toPlainText();
    return tM72FillaMDIF::eventFilter(parObjecte, event);
}

void TTXModuF::BotoINTClick()
{
    TornaAEmpresa();
}

// Moves to a neighbouring company or activity, starting from the code and order on screen. It is
// refused away from the buttons or during a change, so typed data cannot be replaced. When there
// is nothing in that direction the window stays as it is, without a message.
void TTXModuF::Mou(tTXModulsMoviments parMoviment)
{
    tTXEstatModuls& e = *fEstat;
    if (e.Estat != etMostra || e.Posicio != tpmBotons)
        return;
    const tTXResultatMostra resultat = e.MostraActivitatMoviment(
        parMoviment, TexteAEnter(Codi->TextSenseFormat()), QString(), TexteAEnter(Orden->TextSenseFormat()));
    if (resultat == tTXResultatMostra::Mostrada)
        MostraActivitatTrobada();
    else if (resultat == tTXResultatMostra::NoMostrada)
        MissatgeDlgText(e.Missatge, mtWarning, mbOK, 0, 28100, mbdOK);
}

void TTXModuF::BotoINSClick()
{
    tTXEstatModuls& e = *fEstat;
    if (e.Posicio != tpmBotons || e.Estat == etBuit)
        return;
    // Taken before PosaTotEnBlanc empties both widgets, so that the new activity stays on the same
    // company.
    const QString codi = Codi->TextSenseFormat();
    const QString nom = Descripcio->Caption();
    const int empresa = TexteAEnter(codi);
    PosaTotEnBlanc();
    Codi->PosaTextSenseFormat(codi);
    Descripcio->PosaCaption(nom);
    const int ordre = e.DonaSeguentOrdre(empresa);
    Orden->PosaTextSenseFormat(QString::number(ordre));
    e.TXActivitatDades.M_EMPRESA = empresa;
    e.TXActivitatDades.M_ORDEN = ordre;
    e.Estat = etAlta;
    PosaEstat(etAlta);
    // The state is etAlta by now, so this refresh opens Epigraf and the focus can go there.
    PosaPosicioModuls(tpmEpigraf);
    Epigraf->setFocus();
}

void TTXModuF::BotoSUPClick()
{
    tTXEstatModuls& e = *fEstat;
    if (e.Posicio != tpmBotons || e.Estat == etBuit)
        return;
    // Any answer but Ok keeps the activity.
    if (MissatgeDlgNum(28220, mtInformation, tM72BotonsDlg(mbOK | mbCancel), 0, 28100, mbdOK) != mr::Ok)
        return;
    // A copy, so that its order can still be tested after the deletion, whatever happens to the
    // data in fEstat.
    const tTXActivitatDades activitat = e.TXActivitatDades;
    if (e.Logica().EsborraActivitat_i_Renumera(activitat)) {
        // Deleting order 1 may have removed the company's only activity, which can change the
        // first and last company. When a later order goes, activity 1 remains and the limits hold.
        if (activitat.M_ORDEN == 1)
            e.CalculaPrimeraUltimaEmpresa();
        TornaAEmpresa();
    } else if (!e.Logica().Missatge().isEmpty()) {
        MissatgeDlgText(e.Logica().Missatge(), mtError, mbOK, 0, 28100, mbdOK);
    }
}

// Home takes one step back, which depends on the state: an empty window goes to the first
// activity, a new one is dropped without a question, a changed one is undone in stages, and a
// shown one is entered for editing.
void TTXModuF::BotoINIClick()
{
    tTXEstatModuls& e = *fEstat;
    if (e.Estat == etBuit) {
        if (e.Posicio != tpmCodi) {
            TornaAEmpresa();
            return;
        }
        if (e.MostraActivitatMoviment(tTXPrimer, 0, QString(), 0) == tTXResultatMostra::Mostrada)
            MostraActivitatTrobada();
        return;
    }
    if (e.Estat == etAlta) {
        TornaAEmpresa();
        return;
    }
    if (e.Estat == etModificant) {
        // Each press does a single step and returns: cursor to the start, selection off, initial
        // text back, and only then the question about the whole activity. With 250 typed over an
        // initial 200, the first press moves the cursor and the next one brings 200 back.
        QWidget* focus = QApplication::focusWidget();
        if (auto* edit = qobject_cast<tM72Edit*>(focus)) {
            if (edit->cursorPosition() != 0) {
                edit->setCursorPosition(0);
                return;
            }
            if (edit->hasSelectedText() && !edit->text().isEmpty()) {
                edit->deselect();
                return;
            }
            if (!edit->TexteInicial.isEmpty() && edit->text() != edit->TexteInicial) {
                edit->setText(edit->TexteInicial);
                return;
            }
        }
        // Only No goes on editing; another answer drops the changes.
        if (MissatgeDlgNum(28224, mtInformation, tM72BotonsDlg(mbYes | mbNo), 0, 28100, mbdYes) == mr::No)
            return;
        e.Estat = etMostra;
        PosaEstat(etMostra);
        // Reads the activity again by company, epigraph and order, so the saved values replace the
        // edited ones in fEstat.
        if (e.MostraActivitatMoviment(tTXBuscarEmpresa, e.TXActivitatDades.M_EMPRESA, e.TXActivitatDades.M_EPI,
                                      e.TXActivitatDades.M_ORDEN)
            == tTXResultatMostra::Mostrada)
            MostraActivitatTrobada();
        return;
    }
    if (e.Estat == etMostra && e.Posicio == tpmBotons) {
        if (GridIRPF->isEnabled())
            EntraReixa(GridIRPF, e.CalcularSobreReal ? 4 : 3, 0);
        else if (ImpQSop->isEnabled())
            ImpQSop->setFocus();
        else if (ImpDevQSopAP->isEnabled())
            ImpDevQSopAP->setFocus();
    }
}

// End finishes what is in progress: an empty window goes to the last activity, the buttons print
// directly, a shown activity returns to its buttons, and a new or changed one is recalculated and
// saved.
void TTXModuF::BotoFINClick()
{
    tTXEstatModuls& e = *fEstat;
    if (e.Estat == etBuit) {
        if (e.MostraActivitatMoviment(tTXUltim, 0, QString(), 0) == tTXResultatMostra::Mostrada)
            MostraActivitatTrobada();
        return;
    }
    if (e.Posicio == tpmBotons) {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("{ImpresionDirecta}"), QStringLiteral("S"));
        ImprimeixFitxaModuls(opcions);
        return;
    }
    // Nothing was changed, so it goes back to the buttons without saving.
    if (e.Estat == etMostra) {
        MostraActivitatTrobada();
        return;
    }
    // Accept a new or changed activity: an open cell edit is taken first.
    for (tM72StringGrid* g : {GridIRPF, GridIVA, GridComissionsIVA})
        if (g->MostrantInplaceEdit())
            g->AmagaEditor(true);
    // End can be pressed with the focus still in the memo, before the copy made on FocusOut.
    e.TXActivitatDades.OBSERVACIO = Observacions->toPlainText();
    e.Recalcula();
    // On failure the state stays etAlta or etModificant, so the typed data remains and can be
    // saved again.
    if (!e.GravaActivitatActual()) {
        MissatgeDlgText(e.Missatge, mtError, mbOK, 0, 28100, mbdOK);
        return;
    }
    MostraActivitatTrobada();
}

// Yes saves before closing, and a failed save keeps the window open so that the data is not lost.
// Another answer closes without saving, unless the base class objects.
bool TTXModuF::FormCloseQuery()
{
    tTXEstatModuls& e = *fEstat;
    if (e.Estat == etAlta || e.Estat == etModificant) {
        const int resposta = MissatgeDlgNum(28227, mtConfirmation, tM72BotonsDlg(mbYes | mbNo), 0, 28100, mbdYes);
        if (resposta == mr::Yes) {
            e.TXActivitatDades.OBSERVACIO = Observacions->toPlainText();
            e.Recalcula();
            if (!e.GravaActivitatActual()) {
                MissatgeDlgText(e.Missatge, mtError, mbOK, 0, 28100, mbdOK);
                return false;
            }
        }
    }
    return tM72FillaMDIF::FormCloseQuery();
}

QWidget* ObreFinestraModuls()
{
    ObreFinestraMDISimple(TXModuF, cOperacioModuls);
    return TXModuF.data();
}

// Returns a reference so that an edition can assign its own opener. Being a static local, the
// function object is created on first use and can be assigned even while other global objects are
// being initialised.
std::function<QWidget*()>& OnObreFinestraModulsEdicio()
{
    static std::function<QWidget*()> obre;
    return obre;
}

QWidget* ObreFinestraModulsEdicio()
{
    // An empty std::function counts as false, and the plain window is opened instead of calling
    // it, which would throw.
    return OnObreFinestraModulsEdicio() ? OnObreFinestraModulsEdicio()() : ObreFinestraModuls();
}

void TTXModuF::BotoF2Click()
{
    if (TeAcces(cOperacioModuls)) {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("{CorrespondenciaDirecta}"), QStringLiteral("S"));
        ImprimeixFitxaModuls(opcions);
    } else {
        // Without access to this operation the main window is asked to run the correspondence
        // command instead.
        EnviaAFinestraPrincipal(M72MSG_ExecutaComanda, cOperacioCorrespondencia);
    }
    // The button's own action runs after this handler and would follow its link; clearing it keeps
    // a second command from starting.
    BotoF2->TagNumEnllac = 0;
}

// Opens the window on a given company and order for a caller elsewhere. It gives up silently when
// access is lacking or the window opened is not of this class.
void TTXModuF::TXMostraActivitat(int parEmpresa, int parOrdre)
{
    tM72GLOB* glob = GLOB();
    if (!glob || !glob->DretsAcces || glob->DretsAcces->QuinAccesHiHa(cOperacioModuls, true) == 0)
        return;
    // The edition's own window when it installs one (a window of this class or derived from it).
    TTXModuF* f = qobject_cast<TTXModuF*>(ObreFinestraModulsEdicio());
    if (!f)
        return;
    try {
        // Leaves a shown activity first, since the lookup below starts only from the empty state.
        // An activity being entered or changed is not touched, so the request has no effect then
        // and unsaved work is kept.
        if (f->Estat() == etMostra && f->BotoINT->isEnabled())
            f->BotoINTClick();
        if (f->fEstat->Estat == etBuit) {
            f->Codi->PosaTextSenseFormat(QString::number(parEmpresa));
            // Set before CodiIntro, which would otherwise take an empty order as activity 1.
            f->Orden->PosaTextSenseFormat(QString::number(parOrdre));
            f->CodiIntro();
        }
    } catch (const EM72Error&) {
        // Opening on an activity is a convenience: a failure leaves the window as it is.
    }
}
