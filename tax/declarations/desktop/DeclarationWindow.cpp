/*
 * Shows one return of a company and period and keeps it in step with the tables through the back
 * end given by Logica(). Each bound control pairs a widget with a plain value holder: loading
 * fills the holders through Moure and LlistaAControls copies them to the widgets, while leaving an
 * editor goes the other way, through ExitComuEditors, which stores the value and the recalculated
 * boxes together. Searches and moves that find a return end in CarregaDeclaracio, which refreshes
 * result, periods and buttons. State and position steer the commands, so a change of state is
 * followed by PosaPosicio, which brings buttons and editors into line.
 */
#include "DeclarationWindow.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "DBGrid.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.h"
#include "DeclarationReportCommands.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "M72.GLOB.h"
#include "Memo.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "StringGrid.h"
#include "TypedEdit.h"

#include <QApplication>
#include <optional>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QAbstractButton>
#include <QPainter>
#include <QTextCursor>
#include <QScrollBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

// These two hooks are shared by all return windows. While the first is unset the main period
// counts as automatic; while the second is unset the keys that move the main period are consumed
// without effect.
tTXDonaPeriodePrincipal OnDonaPeriodeFinestraPrincipal;
std::function<void(int)> OnMouPeriodeFinestraPrincipal;

namespace {

// Amounts travel in the bound list with "." as the decimal separator; the edits show the
// regional one.
QString ValorAEdit(const tM72ControlEnllacat& parControl)
{
    // Only numeric types are converted; in other fields a point is part of the text and must
    // survive.
    if (!EsTipusDadaNumeric(parControl.TipusDada))
        return parControl.Text;
    return QString(parControl.Text).replace(u'.', FormatRegionalActual().SeparadorDecimal);
}

QString ValorDeEdit(const tM72ControlEnllacat& parControl, const QString& parText)
{
    if (!EsTipusDadaNumeric(parControl.TipusDada))
        return parText;
    const tM72FormatRegional format = FormatRegionalActual();
    QString text = parText;
    // The thousands mark goes before the decimal one is turned into a point. With "." for
    // thousands and "," for decimals, "1.234,56" becomes "1234,56" and then "1234.56"; the other
    // order would delete the new decimal point too. If both marks were the same character,
    // removing it would lose the decimals, so that step is skipped.
    if (format.SeparadorMilers != format.SeparadorDecimal)
        text.remove(format.SeparadorMilers);
    return text.replace(format.SeparadorDecimal, u'.');
}

tM72Label* Etiqueta(QWidget* parPare, const QString& parNom, const QString& parText, int parX, int parY, int parW = 0)
{
    auto* l = new tM72Label(parPare);
    l->setObjectName(parNom);
    l->setText(parText);
    l->move(parX, parY);
    // A label whose text arrives later is given a width, because adjustSize measures only the text
    // it has now; DeclaracioActual, for one, is created empty.
    if (parW > 0)
        l->resize(parW, 17);
    else
        l->adjustSize();
    return l;
}

// The mark of a presented return and of an account other than the company's, drawn once.
QPixmap Marca(const QColor& parColor, const QString& parText)
{
    QPixmap pixmap(18, 18);
    // A new QPixmap has undefined contents, so it is cleared before the circle is drawn; the
    // transparent corners let the panel show through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(parColor);
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 16, 16);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    // Sized in pixels and not in points, so the letter keeps fitting the 16 pixel circle whatever
    // the screen's resolution.
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, parText);
    return pixmap;
}

const QColor cColorModel(0, 117, 234);

// The period panel: its width in the default edit font, the margins its text leaves, where its
// label stands before it; the narrowest company name.
constexpr int cAmpladaPanellPeriode = 170;
constexpr int cMargesPanellPeriode = 8;
constexpr int cSeparacioEtiquetaPeriode = 80;
constexpr int cAmpladaMinimaNomEmpresa = 160;

// A message text with its "%s" marks replaced in order.
QString FormataS(QString parText, const QStringList& parArguments)
{
    // Each argument takes the first mark still left: "%s: %s" with "A" and "B" gives "A: B".
    // Arguments beyond the last mark are ignored, and marks beyond the last argument stay in the
    // text.
    for (const QString& argument : parArguments) {
        const int pos = parText.indexOf(QLatin1String("%s"));
        if (pos < 0)
            break;
        parText.replace(pos, 2, argument);
    }
    return parText;
}

}  // namespace

TTXMantenimentDeclaracioAbs::TTXMantenimentDeclaracioAbs(QWidget* aOwner, int parNumFinestra,
                                                         const tM72Opcions& parOpcions)
    : tM72FillaMDIF(aOwner, parNumFinestra, parOpcions)
{
    // Runs during construction, before a derived constructor's body, so nothing in it may depend
    // on the model. That is why the title label is created empty and filled in FormCreate.
    Construeix();
}

TTXMantenimentDeclaracioAbs::~TTXMantenimentDeclaracioAbs() = default;

tTXMantenimentDeclaracioAbsMF_B* TTXMantenimentDeclaracioAbs::Logica() const
{
    // The cast is unchecked: the back end of a window derived from this one must be of this class
    // or derived from it. Methods that can run before there is a back end test the result for
    // null.
    return static_cast<tTXMantenimentDeclaracioAbsMF_B*>(BackEnd());
}

// Creates the controls common to all models. Positions that depend on the window's size or the
// kind of payment are only provisional here; Distribueix, AjustaAmpladaPeriode and
// PosaTipusPagament settle them. The order of the Enllaca calls matters, since the bound list is
// later walked in that order.
void TTXMantenimentDeclaracioAbs::Construeix()
{
    setMinimumWidth(1000);
    resize(1000, 600);
    PageControl = new tM72Pagecontrol(this);
    PageControl->setObjectName("PageControl");
    Pestanya1 = new QWidget;
    Pestanya1->setObjectName("Pestanya1");
    PageControl->addTab(Pestanya1, QStringLiteral("Liquidación"));

    PanellPrincipal = new QWidget(Pestanya1);
    PanellPrincipal->setObjectName("PanellPrincipal");
    MarcGeneral = new tM72Marc(PanellPrincipal);
    MarcGeneral->setObjectName("MarcGeneral");
    MarcGeneral->PosaColorMarc(cColorModel);

    LabelCodi = Etiqueta(PanellPrincipal, "LabelCodi", QStringLiteral("Empresa"), 24, 14);
    // The company number is the key of the search and not a field of the return, so it is never
    // bound with Enllaca. Its Enter key is handled in eventFilter, and ExitComuEditors and
    // EntraEditor both pass over it.
    EditEmpresa = new tM72Edit(PanellPrincipal);
    EditEmpresa->setObjectName("EditEmpresa");
    EditEmpresa->PosaTipus(tNumericPositiu);
    EditEmpresa->setMaxLength(4);
    EditEmpresa->setGeometry(90, 10, 60, 22);
    NomEmpresa = new tM72Descripcio(PanellPrincipal);
    NomEmpresa->setObjectName("NomEmpresa");
    NomEmpresa->setGeometry(156, 10, 360, 22);
    LPeriode = Etiqueta(PanellPrincipal, "LPeriode", QStringLiteral("Período/Año"), 530, 14);
    PanelPeriode = new tM72Descripcio(PanellPrincipal);
    PanelPeriode->setObjectName("PanelPeriode");
    PanelPeriode->setGeometry(610, 10, 170, 22);
    PeriodeAnterior = new QToolButton(PanellPrincipal);
    PeriodeAnterior->setObjectName("PeriodeAnterior");
    PeriodeAnterior->setArrowType(Qt::UpArrow);
    PeriodeAnterior->setGeometry(782, 10, 18, 11);
    PeriodeSeguent = new QToolButton(PanellPrincipal);
    PeriodeSeguent->setObjectName("PeriodeSeguent");
    PeriodeSeguent->setArrowType(Qt::DownArrow);
    PeriodeSeguent->setGeometry(782, 21, 18, 11);
    connect(PeriodeAnterior, &QToolButton::clicked, this, [this] { MouPeriode(-1); });
    connect(PeriodeSeguent, &QToolButton::clicked, this, [this] { MouPeriode(1); });

    TitolDeclaracio = Etiqueta(PanellPrincipal, "TitolDeclaracio", QString(), 820, 6, 110);
    QFont titol = TitolDeclaracio->font();
    titol.setPointSize(20);
    titol.setBold(true);
    TitolDeclaracio->setFont(titol);
    TitolDeclaracio->resize(110, 34);
    QPalette paleta = TitolDeclaracio->palette();
    paleta.setColor(QPalette::WindowText, cColorModel);
    TitolDeclaracio->setPalette(paleta);
    // Wide enough for the "C/S" of an informative model's normal return.
    LComple = Etiqueta(PanellPrincipal, "LComple", QStringLiteral("C"), 890, 6, 78);
    LComple->setFont(titol);
    LComple->setPalette(paleta);
    LComple->resize(78, 34);
    LComple->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    LDeclaracio = Etiqueta(PanellPrincipal, "LDeclaracio", QStringLiteral("Declaración"), 24, 42);
    DeclaracioActual = Etiqueta(PanellPrincipal, "DeclaracioActual", QString(), 100, 42, 24);
    LDeclaracioDe = Etiqueta(PanellPrincipal, "LDeclaracioDe", QStringLiteral("de"), 126, 42);
    DeclaracionsTotal = Etiqueta(PanellPrincipal, "DeclaracionsTotal", QString(), 146, 42, 24);
    LRefComple = Etiqueta(PanellPrincipal, "LRefComple", QStringLiteral("Nº justificante anterior"), 200, 42);
    EditRefComple = new tM72Edit(PanellPrincipal);
    EditRefComple->setObjectName("EditRefComple");
    EditRefComple->setMaxLength(16);
    EditRefComple->setGeometry(350, 38, 150, 22);
    Enllaca(EditRefComple, "D_REF_COMP");
    LUsuari = new QLabel(PanellPrincipal);
    LUsuari->setObjectName("LUsuari");
    LUsuari->setFrameShape(QFrame::Panel);
    LUsuari->setFrameShadow(QFrame::Sunken);
    LUsuari->move(520, 40);

    PanellCaselles = new QWidget(PanellPrincipal);
    PanellCaselles->setObjectName("PanellCaselles");
    PanellCaselles->setGeometry(24, 70, 600, 300);

    PanelPresentacio = new QWidget(PanellPrincipal);
    PanelPresentacio->setObjectName("PanelPresentacio");
    PanelPresentacio->setGeometry(640, 70, 320, 300);
    MarcFecha = new tM72Marc(PanelPresentacio);
    MarcFecha->setObjectName("MarcFecha");
    MarcFecha->PosaColorMarc(cColorModel);
    MarcFecha->setGeometry(0, 0, 320, 300);
    LFecha = Etiqueta(PanelPresentacio, "LFecha", QStringLiteral("Fecha de Presentación"), 12, 0);
    FechaPresentacion = new tM72Edit(PanelPresentacio);
    FechaPresentacion->setObjectName("FechaPresentacion");
    FechaPresentacion->PosaTipus(tData);
    FechaPresentacion->PosaDataAmbAny4Digits(true);
    Enllaca(FechaPresentacion, "D_FECHA", tData);
    FechaPresentacion->PosaTipusBoto(TbDesplegaCalendari);
    FechaPresentacion->resize(100 + 16, 22);
    DibPresentat = new QLabel(PanelPresentacio);
    DibPresentat->setObjectName("DibPresentat");
    DibPresentat->setPixmap(Marca(QColor(0, 140, 60), QStringLiteral("P")));
    DibPresentat->setToolTip(QStringLiteral("Presentada"));
    DibPresentat->resize(18, 18);
    // Not bound here as the other payment controls are: PosaTipusPagament does it once the open
    // table is known to have the field D_COBRO.
    PagoRadioOpc = new tM72RadioGroup(PanelPresentacio);
    PagoRadioOpc->setObjectName("PagoRadioOpc");
    PagoRadioOpc->resize(290, 40);
    PagoRadioOpc->PosaColumns(2);
    PagoNRCCheck = new tM72CheckBox(PanelPresentacio);
    PagoNRCCheck->setObjectName("PagoNRCCheck");
    PagoNRCCheck->PosaCaption(QStringLiteral("Solicitar NRC"));
    PagoNRCCheck->resize(150, 20);
    Enllaca(PagoNRCCheck, "D_SOL_NRC");
    PagoNRCLabel = Etiqueta(PanelPresentacio, "PagoNRCLabel", QStringLiteral("NRC"), 12, 0);
    PagoNRCDEdit = new tM72Edit(PanelPresentacio);
    PagoNRCDEdit->setObjectName("PagoNRCDEdit");
    PagoNRCDEdit->setMaxLength(22);
    PagoNRCDEdit->resize(190, 22);
    Enllaca(PagoNRCDEdit, "D_NRC");
    PagoIBANLabel = Etiqueta(PanelPresentacio, "PagoIBANLabel", QStringLiteral("IBAN"), 12, 0);
    PagoIBANEdit = new tM72Edit(PanelPresentacio);
    PagoIBANEdit->setObjectName("PagoIBANEdit");
    PagoIBANEdit->setMaxLength(24);
    PagoIBANEdit->Majuscules = true;
    // 24 characters at 7 pixels each plus 21 for the rest, 189 pixels in all, to match the maximum
    // length of 24.
    PagoIBANEdit->resize(24 * 7 + 21, 22);
    Enllaca(PagoIBANEdit, "D_IBAN");
    PagoIBANImatge = new QLabel(PanelPresentacio);
    PagoIBANImatge->setObjectName("PagoIBANImatge");
    PagoIBANImatge->setPixmap(Marca(QColor(200, 90, 0), QStringLiteral("!")));
    PagoIBANImatge->setToolTip(QStringLiteral("Cuenta distinta de la de la empresa"));
    PagoIBANImatge->resize(18, 18);

    MarcObservacions = new tM72Marc(PanellPrincipal);
    MarcObservacions->setObjectName("MarcObservacions");
    MarcObservacions->PosaColorMarc(cColorModel);
    MarcObservacions->PosaCaption(QStringLiteral("Observaciones"));
    Observacions = new tM72Memo(MarcObservacions);
    Observacions->setObjectName("Observacions");
    Enllaca(Observacions, "D_OBSERVAC", tMemorandum);

    PanellNum = new QLabel(this);
    PanellNum->setObjectName("PanellNum");
    PanellNum->setFrameShape(QFrame::Box);
    PanellNum->setAlignment(Qt::AlignCenter);
    PanellNum->resize(44, 20);
    PanellNum->hide();

    EditEmpresa->installEventFilter(this);
    // The page gets its real size only when the tab control lays out its pages, which can be after
    // Distribueix has run. Its resize event therefore lays out the contents again.
    Pestanya1->installEventFilter(this);
    BotoINT->installEventFilter(this);
    // The lambdas call the handlers by name, so an override in a derived window answers the click.
    // Such a window must not connect these buttons again, or the command would run twice.
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { BotoINTClick(); });
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClick(); });
    connect(BotoSUP, &QAbstractButton::clicked, this, [this] { BotoSUPClick(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    connect(BotoANTERIOR, &QAbstractButton::clicked, this, [this] { MouDeclaracio(tTXMovDec_Anterior); });
    connect(BotoSEGUENT, &QAbstractButton::clicked, this, [this] { MouDeclaracio(tTXMovDec_Seguent); });
    // The Ctrl key is read at the moment of the click, since the clicked signal does not carry the
    // modifiers.
    connect(Boto2LinA, &QAbstractButton::clicked, this,
            [this] { Boto2LinAClick(QApplication::keyboardModifiers().testFlag(Qt::ControlModifier)); });
    connect(Boto2LinD, &QAbstractButton::clicked, this,
            [this] { Boto2LinDClick(QApplication::keyboardModifiers().testFlag(Qt::ControlModifier)); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { RefrescaBotonsSegonsPosicio(); });
    connect(Boto2LinC, &QAbstractButton::clicked, this, [this] { Boto2LinCClick(); });
    connect(BotoF4, &QAbstractButton::clicked, this, [this] {
        // The draft is asked for with false here and with true from BotoFINClick; outside the
        // button bar position the button does nothing.
        if (Posicio() == poMRBotons)
            ImprimeixEsborrany(false);
    });
    CreaBotoObservacions();
}

void TTXMantenimentDeclaracioAbs::Enllaca(QWidget* parWidget, const QString& parCamp, tM72TipusDada parTipus)
{
    // The kind of the value holder follows from the widget's class. A widget that is not a memo,
    // flag or radio group is treated as an edit, and for a class other than tM72Edit no value
    // would ever be copied.
    tM72TipusControl tipus = tM72TipusControl::Edit;
    if (qobject_cast<tM72Memo*>(parWidget))
        tipus = tM72TipusControl::Memo;
    else if (qobject_cast<tM72CheckBox*>(parWidget))
        tipus = tM72TipusControl::CheckBox;
    else if (qobject_cast<tM72RadioGroup*>(parWidget))
        tipus = tM72TipusControl::RadioGroup;
    // The holder takes the widget's object name, so the name has to be set before binding. Each
    // widget is to be bound once, as EnllacDe only ever finds its first entry.
    auto control = std::make_unique<tM72ControlEnllacat>(tipus, parWidget->objectName(), parCamp, parTipus);
    if (auto* edit = qobject_cast<tM72Edit*>(parWidget))
        edit->CampTaula = parCamp;
    fEnllacos.push_back({parWidget, std::move(control)});
    // The filter is what turns focus changes into EntraEditor and ExitComuEditors; a control left
    // without it would never store its value.
    parWidget->installEventFilter(this);
}

tM72Edit* TTXMantenimentDeclaracioAbs::CreaCasella(QWidget* parPare, const QString& parCamp, tM72TipusDada parTipus,
                                                   int parX, int parY, int parAmplada)
{
    auto* edit = new tM72Edit(parPare);
    // The object name is the field name. CercaCasellaDigits collects these names and finds the
    // editor again by the name it gets back, so a renamed box could no longer be reached by typing
    // its number.
    edit->setObjectName(parCamp);
    edit->PosaTipus(parTipus);
    // Amounts are formatted with two decimals and take up to 17 characters, plain numbers up to 6.
    // Other types get no limit here, and the caller sets one if the field needs it.
    if (parTipus == tMoneda) {
        edit->PosaLongitudDecimals(2);
        edit->PosaFormatat(true);
        edit->setMaxLength(17);
    } else if (parTipus == tNumeric || parTipus == tNumericPositiu) {
        edit->setMaxLength(6);
    }
    edit->setGeometry(parX, parY, parAmplada, 22);
    Enllaca(edit, parCamp, parTipus);
    return edit;
}

tM72LlistaObj TTXMantenimentDeclaracioAbs::LlistaObj() const
{
    // The list holds bare pointers to holders that fEnllacos owns, so it must not be kept longer
    // than the bindings. It is built anew for each use and so includes controls bound later, such
    // as the payment choice.
    tM72LlistaObj llista;
    for (const tEnllac& e : fEnllacos)
        llista << e.Control.get();
    return llista;
}

TTXMantenimentDeclaracioAbs::tEnllac* TTXMantenimentDeclaracioAbs::EnllacDe(QWidget* parWidget)
{
    // Null means the widget is not bound, and callers use the answer as that test. The pointer is
    // for immediate use only.
    for (tEnllac& e : fEnllacos)
        if (e.Widget == parWidget)
            return &e;
    return nullptr;
}

void TTXMantenimentDeclaracioAbs::LlistaAControls()
{
    for (tEnllac& e : fEnllacos) {
        tM72ControlEnllacat& c = *e.Control;
        // The value is set without format and the edit applies its own. The holder's decimal point
        // becomes the regional one on the way, and WidgetAControl undoes that.
        if (auto* edit = qobject_cast<tM72Edit*>(e.Widget))
            edit->PosaTextSenseFormat(ValorAEdit(c));
        else if (auto* memo = qobject_cast<tM72Memo*>(e.Widget)) {
            // Setting a memo's text again would move its cursor to the start and drop its undo
            // history, so equal text is left alone.
            if (memo->toPlainText() != c.Text)
                memo->setPlainText(c.Text);
        } else if (auto* check = qobject_cast<tM72CheckBox*>(e.Widget))
            check->PosaChecked(c.Checked);
        else if (auto* radio = qobject_cast<tM72RadioGroup*>(e.Widget))
            radio->PosaItemIndex(c.Index);
    }
}

void TTXMantenimentDeclaracioAbs::WidgetAControl(tEnllac& parEnllac)
{
    // The reverse of LlistaAControls, for a single control. It only fills the holder; storing it
    // is up to the caller.
    tM72ControlEnllacat& c = *parEnllac.Control;
    if (auto* edit = qobject_cast<tM72Edit*>(parEnllac.Widget))
        c.Text = ValorDeEdit(c, edit->TextSenseFormat());
    else if (auto* memo = qobject_cast<tM72Memo*>(parEnllac.Widget))
        c.Text = memo->toPlainText();
    else if (auto* check = qobject_cast<tM72CheckBox*>(parEnllac.Widget))
        c.Checked = check->Checked();
    else if (auto* radio = qobject_cast<tM72RadioGroup*>(parEnllac.Widget))
        c.Index = radio->ItemIndex();
}

void TTXMantenimentDeclaracioAbs::FormCreate()
{
    // Declaracio must already be set by the model when this runs, as the title is taken from it
    // once.
    TitolDeclaracio->setText(Declaracio);
    PagoRadioOpc->PosaItems({QString(), QString()});
    tM72FillaMDIF::FormCreate();
    const QScreen* pantalla = screen();
    if (pantalla && pantalla->geometry().width() == 1024)
        setMinimumHeight(640);
    // Enlarges but never shrinks: a window of 1200 by 600 becomes 1200 by 640.
    resize(std::max(width(), 1000), std::max(height(), 640));
    Distribueix();
}

void TTXMantenimentDeclaracioAbs::CarregaIdioma()
{
    tM72FillaMDIF::CarregaIdioma();
    setWindowTitle(TextPrograma(25700) + Declaracio);
    // The period names come from the program's texts, so their width is measured again whenever
    // the language is loaded.
    AjustaAmpladaPeriode();
}

// "1er Trimestre / 2018" is the longest text; in a larger edit font the panel grows to the left,
// by its arrows as before, and the company name gives up the room.
void TTXMantenimentDeclaracioAbs::AjustaAmpladaPeriode()
{
    const QFontMetrics metriques(PanelPeriode->font());
    int ample = cAmpladaPanellPeriode;
    // The loop needs the period values from peAutomatic to peP3 to be consecutive, as
    // DonaCodiPeriode also does when it adds the value to a text number.
    for (int p = int(peAutomatic); p <= int(peP3); ++p)
        ample = std::max(ample, metriques.horizontalAdvance(DonaCodiPeriode(tPeriode(p)).trimmed() + QStringLiteral(" / 0000"))
                                    + cMargesPanellPeriode);
    // The right edge is fixed by the arrows. With them at 782 and a width of 170 the panel starts
    // at 610, its label at 530 and the name is 360 wide, the places given in Construeix. A width
    // of 200 moves them to 580 and 500 and leaves the name 330.
    const int dreta = PeriodeAnterior->x() - 2;
    PanelPeriode->setGeometry(dreta - ample, PanelPeriode->y(), ample, PanelPeriode->height());
    LPeriode->move(PanelPeriode->x() - cSeparacioEtiquetaPeriode, LPeriode->y());
    NomEmpresa->resize(std::max(cAmpladaMinimaNomEmpresa, LPeriode->x() - 14 - NomEmpresa->x()), NomEmpresa->height());
}

void TTXMantenimentDeclaracioAbs::resizeEvent(QResizeEvent* event)
{
    tM72FillaMDIF::resizeEvent(event);
    Distribueix();
}

void TTXMantenimentDeclaracioAbs::Distribueix()
{
    // The tabs end just above the button row; before that row exists 40 pixels are kept for it.
    const int baix = BotoESC ? BotoESC->y() : height() - 40;
    PageControl->setGeometry(4, 2, width() - 8, std::max(200, baix - 5));
    const QSize client = Pestanya1->size();
    PanellPrincipal->setGeometry(0, 0, client.width(), std::max(380, client.height()));
    MarcGeneral->setGeometry(16, 4, std::min(953, client.width() - 24), 372);
    // The main frame keeps its 372 pixels and the remarks get what lies below 380, if that is more
    // than 79. A page 500 high leaves 120, which makes a frame of 114 and a memo of 71; a page of
    // 459 leaves 79 and hides the remarks.
    const int altObs = client.height() - 380;
    MarcObservacions->setVisible(altObs > 79);
    if (altObs > 79) {
        MarcObservacions->setGeometry(16, 380, std::min(953, client.width() - 24), altObs - 6);
        Observacions->setGeometry(16, 25, MarcObservacions->width() - 34, MarcObservacions->height() - 43);
    }
    if (BotoINT)
        PanellNum->move(BotoINT->x() + 4, BotoINT->y() - 22);
}

// ---- Values of the row and the company

bool TTXMantenimentDeclaracioAbs::EsComplementaria() const
{
    // Number 0 is the normal return and higher ones follow it. Without a loaded return both this
    // and EsDeclaracioNormal are false, so neither can stand for the negation of the other.
    return Logica()->Carregada() && Logica()->NumeroActual() != 0;
}

bool TTXMantenimentDeclaracioAbs::EsDeclaracioNormal() const
{
    return Logica()->Carregada() && Logica()->NumeroActual() == 0;
}

bool TTXMantenimentDeclaracioAbs::DeclaracioPresentada() const
{
    return Logica()->Presentada();
}

QVariant TTXMantenimentDeclaracioAbs::DonaValorCampEmpresa(const QString& parCamp)
{
    // Asks about the company in the edit and not about the loaded row, so it also serves before a
    // return has been found.
    return Logica()->DonaValorCampEmpresa(EditEmpresa->TextSenseFormat(), parCamp);
}

bool TTXMantenimentDeclaracioAbs::EmpresaPresentaModel()
{
    return Logica()->EmpresaPresentaModel(EditEmpresa->TextSenseFormat());
}

bool TTXMantenimentDeclaracioAbs::EmpresaModelMarcaD()
{
    return Logica()->EmpresaModelMarcaD(EditEmpresa->TextSenseFormat());
}

tTXEstatDeclaracio TTXMantenimentDeclaracioAbs::EstatDeclaracio()
{
    tTXEstatDeclaracio e;
    e.Carregada = Carregada();
    e.ExerciciActual = ExerciciActual;
    e.EmpresaPresentaModel = EmpresaPresentaModel();
    e.ModelMarcaD = EmpresaModelMarcaD();
    e.TeDretModificar = TeDretModificar();
    // Taken from the date on screen, so a date just typed already counts when the buttons and
    // editors are worked out. DeclaracioPresentada asks the back end instead, and the two can
    // differ until the date is stored.
    e.Presentada = !FechaPresentacion->TextSenseFormat().trimmed().isEmpty();
    e.EsComplementaria = EsComplementaria();
    return e;
}

QString TTXMantenimentDeclaracioAbs::DonaCodiPeriode(tPeriode parPeriode)
{
    // Texts 15006 onwards follow the order of the period values; a value inserted in the middle
    // would shift every name after it.
    return TextPrograma(15006 + int(parPeriode));
}

tPeriode TTXMantenimentDeclaracioAbs::PeriodePrincipal()
{
    return OnDonaPeriodeFinestraPrincipal ? OnDonaPeriodeFinestraPrincipal() : peAutomatic;
}

Money TTXMantenimentDeclaracioAbs::ResultatModel() const
{
    QString tipus;
    QString caselles;
    // The model decides which boxes make up its result, and their sum is returned. With nothing
    // loaded the amount is a default Money, which is not below Money(), so the payment choice
    // stays disabled.
    DonaCasellaResultatModel(Declaracio, tipus, caselles);
    if (!Logica()->Carregada())
        return Money();
    return SumaCampsDataset(Logica()->Taula, caselles);
}

void TTXMantenimentDeclaracioAbs::MostraError(const QString& parMissatge)
{
    MissatgeDlgText(parMissatge, mtError, mbOK, 0, 100, mbdOK);
}

// ---- Opening, clearing, loading

void TTXMantenimentDeclaracioAbs::ObraTaules()
{
    tM72FillaMDIF::ObraTaules();
    // Set before the window is blanked, because the buttons and editors worked out there depend on
    // it.
    ExerciciActual = true;
    RefrescaPeriodesValids();
    PosaTotEnBlanc();
}

void TTXMantenimentDeclaracioAbs::PosaTotEnBlanc()
{
    PosaEstat(etBuit);
    // Company values are cached in the back end; dropping them here makes the next company entered
    // be read afresh.
    Logica()->BuidaCacheEmpresa();
    PosaTipusPagament(tTipPagCap);
    TeComplementaria = false;
    LComple->hide();
    EditRefComple->hide();
    LRefComple->hide();
    LDeclaracio->hide();
    PageControl->setCurrentIndex(0);
    EditEmpresa->clear();
    NomEmpresa->PosaCaption(QString());
    LUsuari->clear();
    LUsuari->resize(0, LUsuari->height());
    // The holders are blanked first and then copied, so widgets and holders agree. Clearing only
    // the widgets would leave the old values in the list.
    PosaLlistaObjEnBlanc(LlistaObj());
    LlistaAControls();
    DibPresentat->hide();
    // Emptied before the position changes, since the number panel is shown for as long as digits
    // remain.
    fDigits.clear();
    RefrescaPeriodesValids();
    // The position comes before the focus: applying it enables the company edit again, and a
    // disabled edit cannot take the focus.
    PosaPosicio(poMRCodi);
    // Also while the window opens, not shown yet: it shows with the company's number focused.
    if (EditEmpresa->isVisibleTo(this) && EditEmpresa->isEnabled())
        EditEmpresa->setFocus();
    // Runs last, with the company already empty, so that the name, the return count and the mark
    // of the earlier return disappear.
    MostraResultat();
}

void TTXMantenimentDeclaracioAbs::RefrescaPeriodesValids()
{
    if (!Logica() || !Logica()->Taula.Active()) {
        ConjuntPeriodesValids.clear();
    } else {
        ConjuntPeriodesValids = Logica()->PeriodesValids(EditEmpresa->TextSenseFormat(), Carregada());
    }
    // peAutomatic stands for no neighbour, so each arrow is enabled only if a valid period lies on
    // its side of the one shown.
    PeriodeSeguent->setEnabled(Carregada() && PeriodeValidSeguent(ConjuntPeriodesValids, PeriodeFormulari) != peAutomatic);
    PeriodeAnterior->setEnabled(Carregada() && PeriodeValidAnterior(ConjuntPeriodesValids, PeriodeFormulari) != peAutomatic);
    QString text;
    if (Carregada()) {
        text = DonaCodiPeriode(PeriodeFormulari).trimmed();
        tM72DadesDeThread* context = ThreadPrincipal();
        // Outside the current exercise the year shown is one less: with 2018 configured, the panel
        // ends in " / 2017".
        if (context && context->GetConnexioEmpresa().Connected())
            text += QStringLiteral(" / ")
                    + QString::number(context->ValorINI(QStringLiteral("I_EJERCIC")).toInt() - (ExerciciActual ? 0 : 1));
    }
    PanelPeriode->PosaCaption(text);
}

void TTXMantenimentDeclaracioAbs::BuscaiCarregaDeclaracio(tTXDecMantenimentMoviment parDireccio, tPeriode parPeriode,
                                                          int parNumDec)
{
    // Settles the period, checks that the model accepts it, then moves. If nothing is found, the
    // rest tells the cases apart for the user. parNumDec serves only the query at the end; which
    // return is loaded depends on the direction, the company and the period.
    const QString empresa = EditEmpresa->TextSenseFormat().trimmed();
    tPeriode periode = parPeriode;
    if (periode == peAutomatic) {
        // No period was asked for, so the model's proposal is taken. If there is none either, a
        // typed company leads to the F3 search on a blank window, and an empty one to a message.
        periode = DonaPeriodeProposatModel(Declaracio, empresa);
        if (periode == peAutomatic) {
            if (!empresa.isEmpty()) {
                PosaTotEnBlanc();
                BotoF3->click();
            } else {
                MissatgeDlgNum(25751, mtWarning, mbOK, 0, 100, mbdOK);
            }
            return;
        }
    }
    // Read again for the company just typed, as the set at hand may belong to another. A period
    // outside it is refused before the table is moved.
    ConjuntPeriodesValids = Logica()->PeriodesValids(empresa, false);
    if (!ConjuntPeriodesValids.count(periode)) {
        MissatgeDlgText(FormataS(TextPrograma(25750), {Declaracio, DonaCodiPeriode(periode).trimmed()}), mtWarning, mbOK, 0,
                        100, mbdOK);
        EditEmpresa->setFocus();
        EditEmpresa->selectAll();
        return;
    }
    TaulaDeclaracioBOF = TaulaDeclaracioEOF = false;
    const tM72LlistaObj llista = LlistaObj();
    if (Logica()->Moure(parDireccio, empresa, periode, llista)) {
        LlistaAControls();
        TaulaDeclaracioBOF = Logica()->Taula.Bof();
        TaulaDeclaracioEOF = Logica()->Taula.Eof();
        // Period and company are taken from the row found and not from what was asked, because a
        // move to the first or last return can land on another company.
        PeriodeFormulari = Logica()->PeriodeActual();
        EditEmpresa->PosaTextSenseFormat(QString::number(Logica()->EmpresaActual()));
        // The order counts. The state leaves modification first, so focusing BotoINT does not
        // trigger an accept; the button is enabled before it is focused, because a disabled one
        // would ignore the focus.
        PosaEstat(etMostra);
        CarregaDeclaracio();
        BotoINT->setEnabled(true);
        PosaPosicio(poMRBotons);
        BotoINT->setFocus();
        return;
    }
    // A failed step back means the start was reached and a failed step forward the end; the button
    // states take these flags into account. Other searches set neither.
    TaulaDeclaracioBOF = parDireccio == tTXMovDec_Anterior;
    TaulaDeclaracioEOF = parDireccio == tTXMovDec_Seguent;
    RefrescaBotonsSegonsPosicio();
    // With a return still on screen, or no company typed, there is nothing more to explain and the
    // window stays as it is.
    if (empresa.isEmpty() || Carregada())
        return;
    if (!Logica()->EmpresaExisteix(empresa)) {
        PosaTotEnBlanc();
        BotoF3->click();
        return;
    }
    if (Logica()->EmpresaModelMarcaD(empresa)) {
        // The table name is put together from the model because a name cannot be a bound
        // parameter; the key values are bound. Only an existing row without a valid filing date
        // brings the message and blanks the window, and no row at all passes silently.
        auto query = Logica()->Taula.Connection->Open(
            QStringLiteral("SELECT D_FECHA FROM TX") + Declaracio
                + QStringLiteral(" WHERE D_EMPRESA=:pEMPRESA AND D_PERIODO=:pPERIODO AND D_NUM_DEC=:pNUM_DEC"),
            DbParams({{QStringLiteral("pEMPRESA"), TexteAEnter(empresa)},
                      {QStringLiteral("pPERIODO"), TexteCodiPeriode(periode)},
                      {QStringLiteral("pNUM_DEC"), parNumDec}}));
        if (query->Next() && (query->Value(0).isNull() || !query->Value(0).toDate().isValid())) {
            MissatgeDlgText(FormataS(TextPrograma(25767), {Declaracio}), mtWarning, mbOK, 0, 100, mbdOK);
            PosaTotEnBlanc();
        }
    }
}

void TTXMantenimentDeclaracioAbs::CarregaDeclaracio()
{
    // Worked out first, because MostraResultat reads both values for the count and the mark. With
    // no later return the last number is 0.
    TeComplementaria = Logica()->CalculaSiTeComplementaria();
    UltimNumeroDeclaracio = TeComplementaria ? Logica()->UltimNumero() : 0;
    MostraResultat();
    RefrescaPeriodesValids();
    RefrescaBotonsSegonsPosicio();
}

void TTXMantenimentDeclaracioAbs::MostraResultat()
{
    RefrescaControlsPresentacio();
    const bool carregada = Carregada() && Logica()->Carregada();
    NomEmpresa->PosaCaption(DonaValorCampEmpresa(QStringLiteral("E_NOMBRE")).toString().trimmed());
    if (carregada) {
        // Numbers are stored from 0 and shown from 1: return 0 with a last number of 2 reads "1 de
        // 3".
        DeclaracioActual->setText(QString::number(Logica()->NumeroActual() + 1));
        DeclaracionsTotal->setText(QString::number(UltimNumeroDeclaracio + 1));
    }
    LDeclaracio->setVisible(carregada && (TeComplementaria || EsComplementaria()));
    // A later return shows the type stored in D_COM_SUS, and the normal return of an informative
    // model that has later ones shows "C/S". In all other cases it is "C". The text is more than
    // decoration: BotoSUPClick and the button states read it back.
    QString marca = QStringLiteral("C");
    if (carregada && Logica()->Taula.FindField(QStringLiteral("D_COM_SUS"))) {
        if (Logica()->NumeroActual() > 0)
            marca = Logica()->Taula.FieldByName(QStringLiteral("D_COM_SUS")).toString().trimmed();
        else if (TeComplementaria && EsModelInformatiu(Declaracio))
            marca = QStringLiteral("C/S");
    }
    LComple->setText(marca);
    LComple->setVisible(carregada && TeComplementaria);
    EditRefComple->setVisible(carregada && EsComplementaria());
    // isVisibleTo tells whether the control itself is hidden, whereas isVisible would also be
    // false while the window is closed or another tab is in front.
    LRefComple->setVisible(EditRefComple->isVisibleTo(PanellPrincipal));
    if (PagoIBANEdit->isVisibleTo(PanelPresentacio) && PagoIBANEdit->text().trimmed() == QLatin1String("0"))
        PagoIBANEdit->clear();
    const QString usuari =
        carregada ? Logica()->Taula.FieldByName(QStringLiteral("D_USUARIO")).toString().trimmed() : QString();
    if (!usuari.isEmpty()) {
        LUsuari->setText(QStringLiteral(" ") + usuari);
        // The label is sunken and sized to the name. Without a user its width is 0, so no empty
        // box remains.
        LUsuari->resize(LUsuari->fontMetrics().horizontalAdvance(LUsuari->text()) + 8, 20);
    } else {
        LUsuari->clear();
        LUsuari->resize(0, 20);
    }
}

// ---- Presentation and payment

void TTXMantenimentDeclaracioAbs::RefrescaControlsPresentacio()
{
    if (!Carregada() || !Logica()->Carregada()) {
        PosaTipusPagament(tTipPagCap);
        return;
    }
    tM72Taula& taula = Logica()->Taula;
    const bool presentada = Logica()->Presentada();
    // The payment code can come from the return's own D_PAG or from the company's setting for this
    // model. Both go in together with the presented state, and tables without D_PAG pass an empty
    // text.
    const QString codi = CodiPagamentDeclaracio(
        taula.FindField(QStringLiteral("D_PAG")), presentada,
        taula.FindField(QStringLiteral("D_PAG")) ? taula.FieldByName(QStringLiteral("D_PAG")).toString() : QString(),
        DonaValorCampEmpresa(QStringLiteral("E_") + Declaracio + QStringLiteral("_PAG")).toString());
    // This must precede reading D_COBRO below, since it fills the list of codes in which the
    // stored choice is looked up.
    PosaTipusPagament(TipusPagamentDeCodi(codi, EsDeclaracioNormal(), PagoRadioOpc->isEnabled()));
    if (taula.FindField(QStringLiteral("D_COBRO"))) {
        const QString cobro = taula.FieldByName(QStringLiteral("D_COBRO")).toString().trimmed();
        // The option is the position of the stored code: "D" is 1 in the list "C", "D" and 0 in
        // the list "D", "R". An empty or unknown code leaves nothing selected.
        int index = -1;
        if (auto* e = EnllacDe(PagoRadioOpc))
            index = e->Control->ItemsFitxer.indexOf(cobro);
        PagoRadioOpc->PosaItemIndex(cobro.isEmpty() ? -1 : index);
    }
    if (fTipusPagament != tTipPagIBAN || !taula.FindField(QStringLiteral("D_IBAN")))
        return;
    const QString ibanEmpresa = DonaValorCampEmpresa(QStringLiteral("E_IBAN_BCO")).toString().trimmed();
    if (CalProposarIBAN(PagoIBANEdit->text(), presentada, ibanEmpresa, ExerciciActual, TeDretModificar(),
                        EmpresaModelMarcaD())) {
        // A proposed account is written to the return at once, during display and not on leaving
        // the editor. The edit and its holder are then set by hand, because no reload follows.
        Logica()->GravaCamp(QStringLiteral("D_IBAN"), ibanEmpresa);
        PagoIBANEdit->setText(ibanEmpresa);
        if (auto* e = EnllacDe(PagoIBANEdit))
            e->Control->Text = ibanEmpresa;
    }
    ActualitzaImatgeIBAN(PagoIBANEdit->text());
}

// Shows the controls of one kind of payment and stacks them from the bottom of the panel. It can
// be called again at will: everything is placed from scratch and the payment choice is bound only
// the first time.
void TTXMantenimentDeclaracioAbs::PosaTipusPagament(tDeclTipusPagament parTipus)
{
    fTipusPagament = parTipus;
    PagoRadioOpc->setVisible(parTipus != tTipPagCap && fOpcionsPagament != tTipOpPag_Cap);
    if (fOpcionsPagament != tTipOpPag_Cap) {
        const bool compensar = fOpcionsPagament == tTipOpPag_CompensarDevolver;
        // Three consecutive texts belong to each option group: the caption and its two choices,
        // 25712 to 25714 or 25715 to 25717. The codes below are in the order of the choices, and
        // swapping only one of the two would store the wrong code.
        const int tag = compensar ? 25712 : 25715;
        PagoRadioOpc->ItemsFitxer = compensar ? QStringList{QStringLiteral("C"), QStringLiteral("D")}
                                              : QStringList{QStringLiteral("D"), QStringLiteral("R")};
        PagoRadioOpc->CampTaula = QStringLiteral("D_COBRO");
        PagoRadioOpc->PosaCaption(TextPrograma(tag));
        PagoRadioOpc->PosaItems({TextPrograma(tag + 1), TextPrograma(tag + 2)});
        // Bound once the model's table keeps the choice; a click stores it at once.
        if (!EnllacDe(PagoRadioOpc) && Logica() && Logica()->Taula.Active()
            && Logica()->Taula.FindField(QStringLiteral("D_COBRO"))) {
            Enllaca(PagoRadioOpc, QStringLiteral("D_COBRO"));
            connect(PagoRadioOpc, &tM72RadioGroup::OnClick, this, [this] { ExitComuEditors(PagoRadioOpc); });
        }
        // The holder keeps its own copy of the codes and must follow each change, as it is the
        // holder that translates the choice for the table.
        if (auto* e = EnllacDe(PagoRadioOpc))
            e->Control->ItemsFitxer = PagoRadioOpc->ItemsFitxer;
    }
    const bool nrc = parTipus == tTipPagNRC;
    const bool iban = parTipus == tTipPagIBAN;
    PagoNRCCheck->setVisible(nrc);
    PagoNRCLabel->setVisible(nrc);
    PagoNRCDEdit->setVisible(nrc);
    PagoIBANLabel->setVisible(iban);
    PagoIBANEdit->setVisible(iban);
    if (!iban)
        PagoIBANImatge->hide();
    // Bottom-up, each visible row 25 pixels above the previous.
    const int b = PanelPresentacio->height();
    LFecha->move(12, b - 30);
    FechaPresentacion->move(150, b - 32);
    DibPresentat->move(256, b - 30);
    // In a panel 300 high the date sits at 270 and the first row at 245. An IBAN takes that row
    // and leaves y at 220, so without options the frame starts at 210 and is 90 high. NRC takes
    // two rows and leaves y at 195.
    int y = b - 55;
    if (iban) {
        PagoIBANLabel->move(12, y);
        PagoIBANEdit->move(60, y - 2);
        PagoIBANImatge->move(3, y);
        y -= 25;
    }
    if (nrc) {
        PagoNRCLabel->move(12, y);
        PagoNRCDEdit->move(60, y - 2);
        y -= 25;
        PagoNRCCheck->move(12, y);
        y -= 25;
    }
    if (PagoRadioOpc->isVisibleTo(PanelPresentacio)) {
        // Its bottom where a row's editor ends.
        PagoRadioOpc->AjustaMidesObjecte();
        PagoRadioOpc->move(12, y + 20 - PagoRadioOpc->height());
        y -= PagoRadioOpc->height() + 5;
    }
    // The top is held at 0 or below, and the height is what remains down to the panel's bottom.
    MarcFecha->setGeometry(0, std::max(0, y - 10), PanelPresentacio->width(), b - std::max(0, y - 10));
    // The frame shares its parent with the controls it surrounds, so it is sent behind them to
    // avoid covering them.
    MarcFecha->lower();
}

void TTXMantenimentDeclaracioAbs::ActualitzaImatgeIBAN(const QString& parIBAN)
{
    const bool marca = Carregada() && PagoIBANEdit->isVisibleTo(PanelPresentacio)
                       && IBANDiferentEmpresa(parIBAN, DonaValorCampEmpresa(QStringLiteral("E_IBAN_BCO")).toString());
    PagoIBANImatge->setVisible(marca);
    // The label makes room for the mark: 3 + 18 + 2 puts it at 23, and without the mark it lines
    // up with the date's label at 12.
    PagoIBANLabel->move(marca ? PagoIBANImatge->x() + PagoIBANImatge->width() + 2 : LFecha->x(), PagoIBANLabel->y());
}

// ---- Editing

bool TTXMantenimentDeclaracioAbs::DControlActiu(QWidget* parControl)
{
    // Sorts the control into company, presentation or box; the rule for each kind is in
    // DControlActiuBase, which works on the state alone.
    tTXTipusEditor tipus = tTXTipusEditor::Casella;
    if (parControl == EditEmpresa)
        tipus = tTXTipusEditor::Empresa;
    else if (parControl == PagoNRCDEdit || parControl == PagoIBANEdit || parControl == FechaPresentacion
             || parControl == PagoRadioOpc || parControl == PagoNRCCheck)
        tipus = tTXTipusEditor::Presentacio;
    return DControlActiuBase(tipus, EstatDeclaracio());
}

void TTXMantenimentDeclaracioAbs::ExitComuEditors(QWidget* parSender)
{
    // fGravant stops a second save from starting inside the first, for instance when a refresh or
    // a message moves the focus and another exit is delivered.
    if (!Logica()->Taula.Active() || parSender == EditEmpresa || !Carregada() || fGravant)
        return;
    tEnllac* enllac = EnllacDe(parSender);
    if (!enllac)
        return;
    WidgetAControl(*enllac);
    fGravant = true;
    try {
        // The typed value and the boxes computed from it are stored together: a return never
        // holds a box without the totals that follow from it.
        bool escrit = false, canvi = false;
        // Optional because the table may have no connection, in which case the value is stored
        // without a transaction.
        std::optional<DbTransactionScope> transaccio;
        if (Logica()->Taula.Connection)
            transaccio.emplace(*Logica()->Taula.Connection);
        try {
            // The order matters: the typed value is written first, so that Recalcula finds it in
            // the row when it works out the boxes that depend on it.
            escrit = Logica()->GravaControl(*enllac->Control, EditEmpresa->TextSenseFormat()).Escrit;
            canvi = Recalcula(Logica()->Taula);
            if (transaccio)
                transaccio->Commit();
        } catch (const EM72Error&) {
            if (transaccio)
                transaccio->Rollback();
            // Comes after the rollback, so that what is reloaded is the stored data and the
            // refused value leaves the screen. The error is then thrown on to the outer handler,
            // which shows it.
            TornaAlGuardat();
            throw;
        }
        const bool esCheck = qobject_cast<tM72CheckBox*>(parSender) != nullptr;
        if (canvi || escrit || (esCheck && escrit))
            MostraResultat();
        // A flag or the filing date can change what may be edited, so the position is applied
        // again to enable or disable the controls.
        if (esCheck || parSender == FechaPresentacion)
            PosaPosicio(Posicio());
    } catch (const EM72Error& error) {
        fGravant = false;
        MostraError(error.Missatge());
        return;
    }
    fGravant = false;
}

void TTXMantenimentDeclaracioAbs::TornaAlGuardat()
{
    try {
        tM72Taula& taula = Logica()->Taula;
        // A row still being edited holds the refused values, so the edit is dropped before the
        // return is read again.
        if (taula.State() == dsEdit || taula.State() == dsInsert)
            taula.Cancel();
        const tM72LlistaObj llista = LlistaObj();
        // Reloads the company and period on screen. The grid window also hands this method to its
        // controllers for the same purpose.
        if (Logica()->Moure(tTXMovDec_Recarrega, EditEmpresa->TextSenseFormat(), PeriodeFormulari, llista))
            LlistaAControls();
        CarregaDeclaracio();
    } catch (const EM72Error&) {
        // The failed save's own error is the one the user is told.
    }
}

void TTXMantenimentDeclaracioAbs::EntraEditor(QWidget* parWidget)
{
    // Only the first editor entered from the display state starts the modification; moving between
    // editors afterwards changes nothing.
    if (parWidget == EditEmpresa || Estat() != etMostra)
        return;
    PosaEstat(etModificant);
    PosaPosicio(poMRCodi2);
}

bool TTXMantenimentDeclaracioAbs::eventFilter(QObject* parObjecte, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(parObjecte);
    if (widget == Pestanya1 && event->type() == QEvent::Resize)
        Distribueix();
    if (widget == EditEmpresa && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            if (!Logica()->Taula.Active())
                return true;
            // An empty company opens the F3 search and a number is looked up in the main window's
            // period. The key is consumed in both cases, so the form does not handle it again.
            if (EditEmpresa->text().trimmed().isEmpty())
                BotoF3->click();
            else
                BuscaiCarregaDeclaracio(tTXMovDec_BuscarEmpresa, PeriodePrincipal(), 0);
            return true;
        }
    }
    if (widget == BotoINT && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Keys such as Shift have no text, so that is tested before its first character is read.
        // Digits typed on this button build up the number of the box to go to.
        if (!tecla->text().isEmpty() && tecla->text().at(0).isDigit()) {
            TeclejaDigit(tecla->text().at(0));
            return true;
        }
        if (tecla->key() == Qt::Key_Backspace) {
            // Backspace removes the last digit; with none left it means going back into the form
            // instead.
            if (fDigits.isEmpty()) {
                TornaAlFormulari();
                return true;
            }
            fDigits.chop(1);
            PanellNum->setText(fDigits);
            PosaPosicio(poMRBotons);
            return true;
        }
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            BotoINTClick();
            return true;
        }
    }
    if (widget == BotoINT && event->type() == QEvent::FocusIn) {
        // Reaching this button ends a modification in progress. Code that focuses it for another
        // purpose therefore sets the state to etMostra beforehand.
        if (Estat() == etModificant)
            BotoFINClick();
        fPolsatModifGrup = mDesactivat;
    }
    if (widget && widget != EditEmpresa && EnllacDe(widget)) {
        if (event->type() == QEvent::FocusIn)
            EntraEditor(widget);
        else if (event->type() == QEvent::FocusOut) {
            // After the edit's own exit (completion and validation) has run.
            QPointer<QWidget> w(widget);
            // The widget may be deleted before the delayed call runs, so it is held by a QPointer,
            // which then reads as null.
            QTimer::singleShot(0, this, [this, w] {
                if (w)
                    ExitComuEditors(w);
            });
        }
    }
    return tM72FillaMDIF::eventFilter(parObjecte, event);
}

// ---- Keys

namespace {

bool AlInici(QWidget* parControl)
{
    if (auto* edit = qobject_cast<QLineEdit*>(parControl))
        return edit->hasSelectedText() ? edit->selectedText().size() == edit->text().size()
                                       : edit->cursorPosition() == 0;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(parControl)) {
        const QTextCursor cursor = memo->textCursor();
        return cursor.hasSelection() ? cursor.selectedText().size() == memo->toPlainText().size()
                                     : cursor.position() == 0;
    }
    return false;
}

}  // namespace

QWidget* TTXMantenimentDeclaracioAbs::PrimerEditorEditable()
{
    // Takes the first box in binding order that can be used now. The presentation panel, the
    // reference of the earlier return and the remarks are left out, as they have their own routes.
    for (tEnllac& e : fEnllacos)
        if (e.Widget && e.Widget->isVisible() && e.Widget->isEnabled()
            && (qobject_cast<tM72Edit*>(e.Widget) || qobject_cast<tM72CheckBox*>(e.Widget))
            && e.Widget->parentWidget() != PanelPresentacio && e.Widget != EditRefComple)
            return e.Widget;
    return nullptr;
}

bool TTXMantenimentDeclaracioAbs::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    QWidget* focus = QApplication::focusWidget();
    // Without a back end, or with the focus outside this window, the keys are left to the base.
    if (!Logica() || (focus && !isAncestorOf(focus)))
        return tM72FillaMDIF::FormKeyDown(parTecla, parModificadors);
    // Down in the filing date opens its date picker.
    if (parTecla == VK::Avall && focus == FechaPresentacion && parModificadors == Qt::NoModifier)
        return false;
    // The whole situation is gathered into a plain structure and AccioTeclaDeclaracio chooses the
    // action from it alone; the switch below only carries it out. A new rule for a key belongs
    // there, with any further state added here.
    tTXEstatTeclat e;
    e.Tecla = parTecla;
    e.Shift = parModificadors.testFlag(Qt::ShiftModifier);
    e.Carregada = Carregada();
    e.Posicio = Posicio();
    e.Estat = Estat();
    e.PrimeraPagina = PageControl->currentIndex() == 0;
    e.PeriodeSeguentActiu = PeriodeSeguent->isEnabled();
    e.PeriodeAnteriorActiu = PeriodeAnterior->isEnabled();
    e.FocusEnMemo = qobject_cast<tM72Memo*>(focus) != nullptr;
    e.ModificantTot = fPolsatModifGrup == mModificantTot;
    e.FocusEnDataPresentacio = focus == FechaPresentacion;
    e.ObservacionsVisibles = Observacions->isVisible() && Observacions->isEnabled();
    e.FocusAlInici = (qobject_cast<tM72Edit*>(focus) || e.FocusEnMemo) && AlInici(focus);
    // Marks the first stop of the form, from which there is nowhere to go back. That is the
    // reference edit, or the first box when the reference cannot be used.
    e.FocusSenseTornada =
        focus == EditRefComple || (focus == PrimerEditorEditable() && !(EditRefComple->isVisible() && EditRefComple->isEnabled()));
    if (tM72StringGrid* reixa = ReixaDe(focus)) {
        // Rows and columns count from 0, so in a grid of 10 rows and 4 columns the last cell is
        // row 9, column 3.
        e.ReixaUltimaCelda = reixa->Row() == reixa->RowCount() - 1 && reixa->Col() == reixa->ColCount() - 1;
        // The first cell below the titles.
        e.ReixaPrimeraCelda =
            focus != reixa->Site() && reixa->Row() <= reixa->Dades().FixedRows() && reixa->Col() == 0;
        if (e.ReixaUltimaCelda || e.ReixaPrimeraCelda)
            focus = reixa;
    }
    switch (AccioTeclaDeclaracio(e)) {
    case tTXAccioTecla::Cap: return tM72FillaMDIF::FormKeyDown(parTecla, parModificadors);
    case tTXAccioTecla::Consumida: break;
    case tTXAccioTecla::PaginaSeguent: CanviaPagina(1); break;
    case tTXAccioTecla::PaginaAnterior: CanviaPagina(-1); break;
    case tTXAccioTecla::PeriodePrincipalSeguent:
    case tTXAccioTecla::PeriodePrincipalAnterior:
        if (OnMouPeriodeFinestraPrincipal)
            OnMouPeriodeFinestraPrincipal(AccioTeclaDeclaracio(e) == tTXAccioTecla::PeriodePrincipalSeguent ? 1 : -1);
        break;
    case tTXAccioTecla::ObservacionsAvall:
        Observacions->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case tTXAccioTecla::ObservacionsAmunt:
        Observacions->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case tTXAccioTecla::PeriodeSeguent: PeriodeSeguent->click(); break;
    case tTXAccioTecla::PeriodeAnterior: PeriodeAnterior->click(); break;
    case tTXAccioTecla::SeguentControl: DeixaIPassa(focus, true); break;
    case tTXAccioTecla::ControlAnterior: DeixaIPassa(focus, false); break;
    case tTXAccioTecla::AObservacions:
        Observacions->setFocus();
        Observacions->selectAll();
        break;
    case tTXAccioTecla::Accepta: BotoFINClick(); break;
    }
    return true;
}

void TTXMantenimentDeclaracioAbs::CanviaPagina(int parPas)
{
    // Passes over disabled and hidden tabs and stops at either end without wrapping round; if no
    // tab qualifies, the page stays.
    for (int i = PageControl->currentIndex() + parPas; i >= 0 && i < PageControl->count(); i += parPas)
        if (PageControl->isTabEnabled(i) && PageControl->isTabVisible(i)) {
            PageControl->setCurrentIndex(i);
            return;
        }
}

void TTXMantenimentDeclaracioAbs::DeixaIPassa(QWidget* parFocus, bool parEndavant)
{
    QWidget* seguent = parFocus;
    // Going back, buttons are skipped; leaving a grid, so is everything inside that same grid,
    // such as its cell editor. The loop ends with no control left or back at the start, and then
    // the focus does not move.
    do {
        seguent = DonaSeguentControl(this, seguent, parEndavant);
    } while (seguent && seguent != parFocus && ((!parEndavant && qobject_cast<QAbstractButton*>(seguent))
                                                || (ReixaDe(parFocus) && ReixaDe(seguent) == ReixaDe(parFocus))));
    if (!seguent || seguent == parFocus)
        return;
    // A grid left from its cell editor closes the editor first, which would take the focus back.
    if (tM72StringGrid* deixada = ReixaDe(parFocus); deixada && deixada->MostrantInplaceEdit())
        deixada->AmagaEditor(true);
    if (tM72StringGrid* reixa = ReixaDe(seguent)) {
        // Forward onto the first cell below the titles, back onto the last cell that holds data.
        tM72StringGridModel& dades = reixa->Dades();
        // The first cell below the titles is also where a backward move ends if the grid is empty.
        // Otherwise the rows are searched from the bottom: with the last text in row 3, column 2,
        // the cursor goes there even if the grid has 10 rows.
        int fila = dades.FixedRows();
        int col = 0;
        if (!parEndavant)
            for (int f = reixa->RowCount() - 1; f >= dades.FixedRows(); --f) {
                int ultima = -1;
                for (int c = 0; c < reixa->ColCount(); ++c)
                    if (!reixa->Cells(c, f).trimmed().isEmpty())
                        ultima = c;
                if (ultima >= 0) {
                    fila = f;
                    col = ultima;
                    break;
                }
            }
        reixa->setFocus(parEndavant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        dades.Posiciona(col, fila);
        return;
    }
    seguent->setFocus(parEndavant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Selecting everything lets typing replace the value, and AlInici takes it as the start, so a
    // further step back works at once.
    if (auto* edit = qobject_cast<QLineEdit*>(seguent))
        edit->selectAll();
}

tM72StringGrid* TTXMantenimentDeclaracioAbs::ReixaDe(QWidget* parWidget)
{
    // Climbs from the widget to this window, because a cell editor or the grid's inner site has
    // the focus while the grid is one of its ancestors.
    for (QWidget* w = parWidget; w && w != this; w = w->parentWidget())
        if (auto* reixa = qobject_cast<tM72StringGrid*>(w))
            return reixa;
    return nullptr;
}

void TTXMantenimentDeclaracioAbs::TornaAlFormulari()
{
    // Enters the form from its end: the remarks if they can be used, otherwise the filing date,
    // otherwise the last control of the page.
    if (Observacions->isVisible() && Observacions->isEnabled()) {
        // FormKeyDown passes this mark to the key rules; it lasts until BotoINT gets the focus
        // again.
        fPolsatModifGrup = mModificantTot;
        Observacions->setFocus();
        return;
    }
    if (FechaPresentacion->isVisible() && FechaPresentacion->isEnabled()) {
        fPolsatModifGrup = mModificantTot;
        FechaPresentacion->setFocus();
        return;
    }
    QWidget* pagina = PageControl->currentWidget();
    QWidget* darrer = nullptr;
    // The focus chain is a ring, so the walk runs from the page until it returns to it. The last
    // control that fits is the last in tab order.
    for (QWidget* w = pagina ? pagina->nextInFocusChain() : nullptr; w && w != pagina; w = w->nextInFocusChain())
        if (pagina->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            darrer = w;
    if (darrer)
        darrer->setFocus();
}

// ---- Button bar

void TTXMantenimentDeclaracioAbs::PosaPosicio(tM72Posicio parPosicio)
{
    tM72FillaMDIF::PosaPosicio(parPosicio);
}

void TTXMantenimentDeclaracioAbs::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72FillaMDIF::fPreparaSetPosicio(parModificacions);
    if (!Logica())
        return;
    // Collects what the button rules need and leaves the decision to PreparaBotonsDeclaracio. It
    // runs after the base, whose values it may replace.
    tTXEstatBotonsDeclaracio e;
    e.Declaracio = EstatDeclaracio();
    e.Posicio = Posicio();
    e.Estat = Estat();
    e.PrimeraPagina = PageControl->currentIndex() == 0;
    const tPeriode principal = PeriodePrincipal();
    // With a return loaded its own period is the one tested, otherwise the main window's, which is
    // the one a search would use.
    e.PeriodeValid = ConjuntPeriodesValids.count(Carregada() ? PeriodeFormulari : principal) > 0;
    e.PeriodePrincipalAutomatic = principal == peAutomatic;
    e.TaulaBuida = !Logica()->Taula.Active() || Logica()->Taula.IsEmpty();
    // Kept in a member and not only in the structure, because the grid window reads it after this
    // method has run.
    HiHaImportacionsOfertes = !ImportacionsOfertes().empty();
    e.HiHaImportacions = HiHaImportacionsOfertes;
    e.BOF = TaulaDeclaracioBOF;
    e.EOF_ = TaulaDeclaracioEOF;
    e.TeComplementaria = TeComplementaria;
    e.NumeroMostrat = Logica()->Carregada() ? Logica()->NumeroActual() + 1 : 0;
    e.UltimNumeroDeclaracio = UltimNumeroDeclaracio;
    // Reads the mark label as data, so its text has to be up to date before the buttons are
    // prepared; MostraResultat sets it.
    e.LCompleC = LComple->text() == QLatin1String("C");
    e.TagLlistats = TagLlistats;
    e.TagLlistaFitxa = TagLlistaFitxa;
    e.AccesTagLlistats = TeAccesLlistat(TagLlistats);
    e.AccesTagLlistaFitxa = TeAccesLlistat(TagLlistaFitxa);
    PreparaBotonsDeclaracio(e, parModificacions);
    RefrescaBotoObservacions();
}

// Printing is offered only to users with some access to the report operation and to the groups
// above it: a level that denies the model's reports denies its draft too.
bool TTXMantenimentDeclaracioAbs::TeAccesLlistat(int parTag)
{
    // Access is granted when the model has no report operation (tag 0) or there are no access
    // rights to consult.
    return parTag == 0 || !GLOB() || !GLOB()->DretsAcces || GLOB()->DretsAcces->QuinAccesHiHa(parTag, true) != AcNingun;
}

void TTXMantenimentDeclaracioAbs::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72FillaMDIF::fExecutaPropietatsSetPosicio(parModificacions);
    if (!Logica() || !Logica()->Taula.Active())
        return;
    const bool carregada = Carregada();
    // Starts at 1: the first page holds the company edit and must stay reachable with nothing
    // loaded.
    for (int i = 1; i < PageControl->count(); ++i)
        PageControl->setTabEnabled(i, carregada);
    PanellNum->setVisible(!fDigits.isEmpty());
    DibPresentat->setVisible(carregada && Logica()->Carregada()
                             && Logica()->Taula.FieldByName(QStringLiteral("D_IND_PRE")).toString().trimmed()
                                    == QLatin1String("S"));
    // The company can be typed only while no return is loaded; going to another one means leaving
    // the current one through BotoINT.
    EditEmpresa->setEnabled(!carregada);
    const tTXEstatDeclaracio estat = EstatDeclaracio();
    for (tEnllac& e : fEnllacos) {
        QWidget* w = e.Widget;
        if (!w)
            continue;
        // This flag does not follow the general rule: it can be changed only while no NRC is
        // entered, since there would be nothing left to request.
        if (w == PagoNRCCheck)
            w->setEnabled(Logica()->Taula.FindField(QStringLiteral("D_NRC")) && PagoNRCDEdit->text().trimmed().isEmpty()
                          && carregada);
        else if (w == Observacions)
            w->setEnabled(ObservacionsActives(estat));
        else
            w->setEnabled(DControlActiu(w));
    }
    PanelPeriode->setVisible(Posicio() != poMRCodi);
    LPeriode->setVisible(Posicio() != poMRCodi);
    PeriodeAnterior->setVisible(Posicio() != poMRCodi);
    PeriodeSeguent->setVisible(Posicio() != poMRCodi);
    if (carregada)
        ActualitzaImatgeIBAN(PagoIBANEdit->text());
    // Comes after the loop because the group may be bound and would have been enabled by the
    // general rule. The choice makes sense only for a negative result, on the first page and with
    // the right to modify.
    PagoRadioOpc->setEnabled(TeDretModificar() && ExerciciActual && carregada && PageControl->currentIndex() == 0
                             && ResultatModel() < Money());
    LDeclaracioDe->setVisible(LDeclaracio->isVisibleTo(PanellPrincipal));
    DeclaracioActual->setVisible(LDeclaracio->isVisibleTo(PanellPrincipal));
    DeclaracionsTotal->setVisible(LDeclaracio->isVisibleTo(PanellPrincipal));
}

// ---- Commands

void TTXMantenimentDeclaracioAbs::TeclejaDigit(QChar parDigit)
{
    // On a page that contains a record grid digits are ignored, so no box search starts there.
    for (int i = 0; i < PageControl->count(); ++i)
        if (i == PageControl->currentIndex() && PageControl->widget(i)->findChild<tM72DBGrid*>())
            return;
    fDigits = AfegeixDigitCerca(fDigits, parDigit, DigitsCercaPanellNum);
    PanellNum->setText(fDigits);
    PanellNum->setVisible(!fDigits.isEmpty());
    PanellNum->raise();
}

void TTXMantenimentDeclaracioAbs::CercaCasellaDigits()
{
    // Takes a plain copy of every page, with editor names, enabled editors, label texts and grid
    // cells, so that CercaCasella can search without touching a widget and answers with positions.
    QList<tTXPaginaCerca> pagines;
    QMap<int, QList<tM72StringGrid*>> reixesPagina;
    for (int i = 0; i < PageControl->count(); ++i) {
        tTXPaginaCerca pagina;
        for (tM72Edit* edit : PageControl->widget(i)->findChildren<tM72Edit*>()) {
            pagina.Editors << edit->objectName();
            if (edit->isEnabled())
                pagina.EditorsActius << edit->objectName();
        }
        for (tM72Label* label : PageControl->widget(i)->findChildren<tM72Label*>())
            pagina.Etiquetes << label->text();
        for (tM72StringGrid* reixa : PageControl->widget(i)->findChildren<tM72StringGrid*>()) {
            if (!reixa->isEnabled())
                continue;
            QList<QStringList> files;
            for (int f = 0; f < reixa->RowCount(); ++f) {
                QStringList celles;
                for (int c = 0; c < reixa->ColCount(); ++c)
                    celles << reixa->Cells(c, f);
                files << celles;
            }
            pagina.Reixes << files;
            // Kept in step with pagina.Reixes: a disabled grid is left out of both, so the index
            // returned picks the same grid here.
            reixesPagina[i] << reixa;
        }
        pagines << pagina;
    }
    const tTXResultatCerca resultat =
        CercaCasella(fDigits, DigitsCercaPanellNum, Declaracio, pagines, PageControl->currentIndex());
    // Cleared whether or not the box is found, so the next digit starts a new number.
    fDigits.clear();
    PanellNum->hide();
    if (!resultat.Trobat) {
        PosaPosicio(poMRBotons);
        return;
    }
    // The page is changed first, as a control on a hidden page cannot hold the focus. The position
    // is then applied again, because the enabled state tested below can depend on the page.
    PageControl->setCurrentIndex(resultat.Pagina);
    PosaPosicio(Posicio());
    if (!resultat.Editor.isEmpty())
        if (auto* edit = PageControl->widget(resultat.Pagina)->findChild<tM72Edit*>(resultat.Editor))
            if (edit->isEnabled())
                edit->setFocus();
    if (resultat.Reixa >= 0) {
        // The value to the right of the box number.
        tM72StringGrid* reixa = reixesPagina.value(resultat.Pagina).value(resultat.Reixa);
        if (reixa && reixa->isEnabled() && reixa->isVisible()) {
            reixa->setFocus();
            reixa->Dades().Posiciona(resultat.Columna, resultat.Fila);
        }
    }
}

void TTXMantenimentDeclaracioAbs::BotoINTClick()
{
    // Digits waiting on the button turn the click into a search for that box. Without them it
    // leaves the return and blanks the window for another company.
    if (!fDigits.isEmpty()) {
        CercaCasellaDigits();
        return;
    }
    if (Estat() == etMostra)
        PosaTotEnBlanc();
}

void TTXMantenimentDeclaracioAbs::BotoINIClick()
{
    // One button with three uses: the first return when none is loaded, the end of a modification,
    // and the entry into the form from the button bar.
    if (Posicio() == poMRCodi && !Carregada()) {
        BuscaiCarregaDeclaracio(tTXMovDec_Primer, PeriodePrincipal(), 0);
        return;
    }
    if (Estat() == etModificant) {
        // This ends the modification without undoing it: the editor that loses the focus still
        // stores its value through its delayed exit. As elsewhere, the state changes before the
        // button is focused.
        PosaEstat(etMostra);
        PosaPosicio(poMRBotons);
        BotoINT->setFocus();
        return;
    }
    if (Posicio() == poMRBotons) {
        fPolsatModifGrup = mModificantTot;
        // Prefers the reference of the earlier return, then the first usable box, and the filing
        // date when neither is available.
        QWidget* destinacio = EditRefComple->isVisible() && EditRefComple->isEnabled() ? EditRefComple : nullptr;
        if (!destinacio)
            destinacio = PrimerEditorEditable();
        if (!destinacio)
            destinacio = FechaPresentacion;
        destinacio->setFocus();
    }
}

void TTXMantenimentDeclaracioAbs::BotoFINClick()
{
    if (Posicio() == poMRCodi && !Carregada()) {
        BuscaiCarregaDeclaracio(tTXMovDec_Ultim, PeriodePrincipal(), 0);
        return;
    }
    if (Posicio() == poMRCodi2 || Posicio() == poMRCodi3 || Estat() == etModificant) {
        // The focused editor is stored now and not by its delayed exit, so the return is up to
        // date before the state and the buttons change.
        if (QWidget* focus = QApplication::focusWidget(); focus && EnllacDe(focus))
            ExitComuEditors(focus);
        PosaEstat(etMostra);
        PosaPosicio(poMRBotons);
        BotoINT->setFocus();
        return;
    }
    // The enabled state is checked here because the command also arrives from the keyboard, which
    // a disabled button would not stop.
    if (Posicio() == poMRBotons && BotoFIN->isEnabled())
        ImprimeixEsborrany(true);
}

void TTXMantenimentDeclaracioAbs::BotoINSClick()
{
    if (Posicio() != poMRBotons || !Logica()->Carregada())
        return;
    QString comSus;
    if (EsModelInformatiu(Declaracio)) {
        // Only informative models ask which kind of return it is; an empty answer means the user
        // gave up, and nothing is created.
        comSus = DemanaTipusDeclaracio(TagDretAccesFinestra);
        if (comSus.isEmpty())
            return;
    }
    // Noted before the creation, because the copy needs to know whether there were already later
    // returns and the member is overwritten below.
    const bool eraComplementaria = TeComplementaria;
    const tTXResultatNovaDeclaracio nova = Logica()->CreaDeclaracioPosterior(comSus);
    if (nova.MassaDeclaracions) {
        MissatgeDlgNum(25776, mtWarning, mbOK, 0, 100, mbdOK);
        return;
    }
    if (nova.Numero < 0) {
        // Nothing was created: nothing is copied.
        MostraError(nova.Error);
        return;
    }
    // The values are copied before the search, so that the return is loaded with them already in
    // place.
    fDeclaracioDesti = nova.Numero;
    CopiaDeclaracioAnterior(eraComplementaria, nova.Numero);
    TeComplementaria = true;
    BuscaiCarregaDeclaracio(tTXMovDec_BuscarEmpresaComplementaria, PeriodeFormulari, fDeclaracioDesti);
}

void TTXMantenimentDeclaracioAbs::BotoSUPClick()
{
    if (!Logica()->Carregada())
        return;
    // The question depends on the mark shown: one text for "C", another for the remaining kinds.
    const int text = LComple->text() == QLatin1String("C") ? 25752 : 46442;
    if (MissatgeDlgNum(text, mtWarning, mbOK | mbCancel, 0, 175, mbdOK) != mr::Ok)
        return;
    // The key is copied before deleting, since afterwards the current row no longer supplies it.
    // The period is then needed to show what remains for the same company.
    const int empresa = Logica()->EmpresaActual();
    const tPeriode periode = Logica()->PeriodeActual();
    const int numero = Logica()->NumeroActual();
    QString error;
    if (!Logica()->EsborraDeclaracio(empresa, periode, numero, error)) {
        MostraError(error);
        return;
    }
    BuscaiCarregaDeclaracio(tTXMovDec_BuscarEmpresaComplementaria, periode, 0);
}

void TTXMantenimentDeclaracioAbs::Boto2LinDClick(bool parCtrl)
{
    PulsatCtrlAOperacio = parCtrl;
    QString error;
    if (Carregada()) {
        // On the first page or with Ctrl one question is asked, on another page a different one.
        // An answer other than Yes stops before anything is written.
        const int text = PageControl->currentIndex() == 0 || parCtrl ? 46440 : 46441;
        if (MissatgeDlgNum(text, mtWarning, mbYes | mbNo, 0, 175, mbdYes) != mr::Yes)
            return;
        if (!CallBackPosaEnBlancCampsDeclaracio(error)) {
            MostraError(error);
            return;
        }
        const tM72LlistaObj llista = LlistaObj();
        // The blanking is done in the table, so the return is read again to bring holders, editors
        // and totals into line with it.
        Logica()->Moure(tTXMovDec_Recarrega, EditEmpresa->TextSenseFormat(), PeriodeFormulari, llista);
        LlistaAControls();
        CarregaDeclaracio();
        return;
    }
    if (MissatgeDlgNum(25755, mtWarning, mbOK | mbCancel, 0, 175, mbdOK) != mr::Ok)
        return;
    // With no return loaded a whole period is blanked, so a definite one is needed; with an
    // automatic main period nothing is done.
    if (PeriodePrincipal() == peAutomatic)
        return;
    if (!CallBackPosaEnBlancCampsDeclaracio(error))
        MostraError(error);
}

bool TTXMantenimentDeclaracioAbs::CallBackPosaEnBlancCampsDeclaracio(QString& parError)
{
    // Without a loaded return the order names only the main window's period and no company. With
    // one it covers just that company, period and number. CampsDetallValorObligatori goes along in
    // both cases.
    if (!Carregada())
        return Logica()->PosaEnBlancPeriode(PeriodePrincipal(), CampsDetallValorObligatori, parError);
    return Logica()->PosaEnBlancDeclaracio(Logica()->EmpresaActual(), Logica()->PeriodeActual(), Logica()->NumeroActual(),
                                           CampsDetallValorObligatori, parError);
}

void TTXMantenimentDeclaracioAbs::MouPeriode(int parPas)
{
    MouDeclaracio(parPas > 0 ? tTXMovDec_SeguentPeriode : tTXMovDec_AnteriorPeriode);
}

void TTXMantenimentDeclaracioAbs::MouDeclaracio(tTXDecMantenimentMoviment parMoviment)
{
    if (!Carregada())
        return;
    const tM72LlistaObj llista = LlistaObj();
    // A failed move leaves the shown return alone and notes the end that was reached. Period moves
    // set neither flag, as their arrows depend on the valid periods.
    if (!Logica()->Moure(parMoviment, EditEmpresa->TextSenseFormat(), PeriodeFormulari, llista)) {
        if (parMoviment == tTXMovDec_Anterior)
            TaulaDeclaracioBOF = true;
        if (parMoviment == tTXMovDec_Seguent)
            TaulaDeclaracioEOF = true;
        RefrescaBotonsSegonsPosicio();
        return;
    }
    LlistaAControls();
    TaulaDeclaracioBOF = TaulaDeclaracioEOF = false;
    // The period and the company follow the row reached, since later moves and reloads start from
    // these two.
    PeriodeFormulari = Logica()->PeriodeActual();
    EditEmpresa->PosaTextSenseFormat(QString::number(Logica()->EmpresaActual()));
    CarregaDeclaracio();
}

void TTXMantenimentDeclaracioAbs::MostraDeclaracio(int parEmpresa, const QString& parPeriode, int parNumDeclaracio)
{
    // A return on display is closed first, as the search needs an empty window. If the window is
    // still not empty, for example during a modification, the request is dropped.
    if (Estat() == etMostra && BotoINT->isEnabled())
        BotoINTClick();
    if (Estat() != etBuit)
        return;
    EditEmpresa->PosaTextSenseFormat(QString::number(parEmpresa));
    PeriodeFormulari = PeriodeDeCodi(parPeriode);
    // Only 1 asks for the search of later returns; other numbers look for the company's return in
    // the period. MostraDeclaracioNumero reduces its number to 0 or 1 for this reason.
    BuscaiCarregaDeclaracio(parNumDeclaracio == 1 ? tTXMovDec_BuscarEmpresaComplementaria : tTXMovDec_BuscarEmpresa,
                            PeriodeFormulari, 0);
}

void TTXMantenimentDeclaracioAbs::MostraDeclaracioNumero(int parEmpresa, const QString& parPeriode, int parNumDeclaracio)
{
    MostraDeclaracio(parEmpresa, parPeriode, parNumDeclaracio > 0 ? 1 : 0);
    int actual = Logica()->NumeroActual();
    // The search cannot ask for a given number, so it steps back from where it landed: if 1 is
    // wanted and 3 was found, it goes to 2 and then 1.
    while (Carregada() && actual > parNumDeclaracio) {
        BuscaiCarregaDeclaracio(tTXMovDec_Anterior, PeriodeFormulari, 0);
        const int anterior = Logica()->NumeroActual();
        // Stops if a step made no progress or left the company or period; without this a missing
        // number would keep the loop going or carry it into other returns.
        if (anterior >= actual || Logica()->EmpresaActual() != parEmpresa
            || Logica()->PeriodeActual() != PeriodeDeCodi(parPeriode))
            break;
        actual = anterior;
    }
}
