/*
 * Builds a maintenance window with a record tab and a global-edit grid tab, and carries values
 * between its widgets and the logic half. Each bound widget is paired in fEnllacos with a
 * tM72ControlEnllacat, and vLlistaObj lists those objects for the logic half. Moving and saving
 * copy the widgets into the list, call the logic half, and copy the list back. Tab changes go
 * through CanviaPestanya, which may be refused, and coming back from the grid looks up its current
 * row in the code field. State, position and active tab together decide which tabs, buttons and
 * fields are enabled.
 */
#include "MaintenanceWindow.h"

#include "ButtonImageTable.h"
#include "ChoiceFields.h"
#include "DBGrid.h"
#include "ExtraFieldTabName.h"
#include "GridSearch.h"
#include "M72.BD.h"
#include "M72.Defs.Missatges.h"
#include "M72.Defs.Regional.h"
#include "M72.GLOB.h"
#include "Memo.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "StoredValueCombo.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>

namespace {

// Memo is the fallback, so the caller must already have checked that the component is one of the
// supported kinds, as AfegeixALlistaObjectes does.
tM72TipusControl tipusDeWidget(const QObject* parComponent)
{
    if (qobject_cast<const tM72Edit*>(parComponent))
        return tM72TipusControl::Edit;
    if (qobject_cast<const tM72Preg*>(parComponent))
        return tM72TipusControl::Preg;
    if (qobject_cast<const tM72CheckBox*>(parComponent))
        return tM72TipusControl::CheckBox;
    if (qobject_cast<const tM72RadioGroup*>(parComponent))
        return tM72TipusControl::RadioGroup;
    if (qobject_cast<const tM72ComboBox*>(parComponent))
        return tM72TipusControl::ComboBox;
    if (qobject_cast<const tM72Descripcio*>(parComponent))
        return tM72TipusControl::Descripcio;
    return tM72TipusControl::Memo;
}

// An unsupported component gives an empty name, the same answer as a supported one without a table
// field; neither gets bound.
QString campDeWidget(const QObject* parComponent)
{
    if (auto* e = qobject_cast<const tM72Edit*>(parComponent))
        return e->CampTaula;
    if (auto* p = qobject_cast<const tM72Preg*>(parComponent))
        return p->CampTaula();
    if (auto* c = qobject_cast<const tM72CheckBox*>(parComponent))
        return c->CampTaula;
    if (auto* r = qobject_cast<const tM72RadioGroup*>(parComponent))
        return r->CampTaula;
    if (auto* c = qobject_cast<const tM72ComboBox*>(parComponent))
        return c->CampTaula;
    if (auto* d = qobject_cast<const tM72Descripcio*>(parComponent))
        return d->CampTaula;
    if (auto* m = qobject_cast<const tM72Memo*>(parComponent))
        return m->CampTaula;
    return {};
}

QString ImportAWidget(const tM72ControlEnllacat& parControl);

// A question refreshes its description from the value the logic half has just put in.
class tControlWidget : public tM72ControlEnllacat {
public:
    using tM72ControlEnllacat::tM72ControlEnllacat;
    QPointer<tM72Preg> Pregunta;
    void PosaValorADescripcio() override
    {
        if (!Pregunta)
            return;
        // The text goes in first because the description is worked out from the value the question
        // holds at that moment. This bypasses LlistaAControls, which runs later, once the logic
        // half has returned.
        Pregunta->PosaTextSenseFormat(ImportAWidget(*this));
        Pregunta->PosaValorADescripcio();
    }
};

// Amounts travel in the list with "." as the decimal separator; the widgets show the
// regional one.
QString ImportAWidget(const tM72ControlEnllacat& parControl)
{
    // Text that is not numeric passes untouched, since a "." in it is no separator. With a decimal
    // comma, a numeric "1234.5" is shown as "1234,5".
    if (!EsTipusDadaNumeric(parControl.TipusDada))
        return parControl.Text;
    return QString(parControl.Text).replace(u'.', FormatRegionalActual().SeparadorDecimal);
}

QString ImportDeWidget(const tM72ControlEnllacat& parControl, const QString& parText)
{
    if (!EsTipusDadaNumeric(parControl.TipusDada))
        return parText;
    const tM72FormatRegional format = FormatRegionalActual();
    QString text = parText;
    // Thousands separators go before the decimal one is changed. With "." for thousands and ","
    // for decimals, "1.234,50" becomes "1234,50" and then "1234.50"; in the other order both
    // points would be removed, giving "123450". When both separators are the same character
    // nothing is removed, or the decimals would merge into the integer part.
    if (format.SeparadorMilers != format.SeparadorDecimal)
        text.remove(format.SeparadorMilers);
    return text.replace(format.SeparadorDecimal, u'.');
}

}  // namespace

bool EsSupervisorMant()
{
    // The global object decides when there is one; the thread's context is asked only without it,
    // and with neither the answer is no.
    if (GLOB())
        return GLOB()->EsSupervisor();
    tM72DadesDeThread* context = ThreadPrincipal();
    return context && context->EsSupervisorReal();
}

// Hooks that another module may fill in. While OnObreDissenyCampsExtra is empty, the configuration
// button stays disabled on the record tabs.
tM72ObreDissenyCampsExtra OnObreDissenyCampsExtra;
tM72ObreLlistaEdGlo OnObreLlistaEdGlo;

tM72MantMDIF::tM72MantMDIF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions,
                           const QColor& parColorMarcs)
    : tM72FillaMDIF(aOwner, parNumFinestra, parOpcions), ColorMarcs(parColorMarcs)
{
    setObjectName(QStringLiteral("M72MantMDIF"));
    PageControl = new tM72Pagecontrol(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    Mant = new QWidget;
    Mant->setObjectName(QStringLiteral("Mant"));
    // The user's language names both tabs; a derived window may name them its own way after.
    // The user's language names both tabs; a derived window may name them its own way after.
    PageControl->addTab(Mant, TextProgramaODefecte(189, QStringLiteral("Mantenimiento")));
    PanellPrincipal = new QWidget(Mant);
    PanellPrincipal->setObjectName(QStringLiteral("PanellPrincipal"));
    LabelCodi = new tM72Label(PanellPrincipal);
    LabelCodi->setObjectName(QStringLiteral("LabelCodi"));
    LabelCodi->setText(QStringLiteral("LabelCodi"));
    Codi = new tM72Edit(PanellPrincipal);
    Codi->setObjectName(QStringLiteral("Codi"));
    LabelCodi->setBuddy(Codi);
    TitolFitxer = new tM72Label(PanellPrincipal);
    TitolFitxer->setObjectName(QStringLiteral("TitolFitxer"));
    TitolFitxer->setText(QStringLiteral("Titol"));
    PanelOBSERVACIO = new QWidget(Mant);
    PanelOBSERVACIO->setObjectName(QStringLiteral("PanelOBSERVACIO"));
    // The panel and the tabs are plain widgets with no resize handler of their own, so the window
    // watches their events and places their contents from eventFilter.
    PanelOBSERVACIO->installEventFilter(this);
    Mant->installEventFilter(this);
    LOBSERVACIO = new tM72Label(PanelOBSERVACIO);
    LOBSERVACIO->setObjectName(QStringLiteral("LOBSERVACIO"));
    LOBSERVACIO->setText(QStringLiteral("Observaciones"));
    MemoEditOBSERVACIO = new tM72Memo(PanelOBSERVACIO);
    MemoEditOBSERVACIO->setObjectName(QStringLiteral("MemoEditOBSERVACIO"));
    LOBSERVACIO->setBuddy(MemoEditOBSERVACIO);
    MemoEditOBSERVACIO->installEventFilter(this);
    Codi->installEventFilter(this);
    BotoINT->installEventFilter(this);

    EdGlo = new QWidget;
    EdGlo->setObjectName(QStringLiteral("EdGlo"));
    PageControl->addTab(EdGlo, TextProgramaODefecte(190, QStringLiteral("Edición Global")));
    DBGrid = new tM72DBGrid(EdGlo);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    EdGlo->installEventFilter(this);
    DBGrid->OnObtePropietatsDBCelda = [this](tM72DBGrid*, tM72GridPropietatsCelda& parPropietats, int parCol,
                                             const QVariantList& parClaus, const QVariantList& parValors) {
        DBGridObtePropietatsDBCelda(parPropietats, parCol, parClaus, parValors);
    };
    DBGrid->OnCellSelect = [this](tM72DBGrid*, int, int) { RefrescaBotonsSegonsPosicio(); };
    DBGrid->setContextMenuPolicy(Qt::CustomContextMenu);

    TitolEdGlo = new tM72Label(this);
    TitolEdGlo->setObjectName(QStringLiteral("TitolEdGlo"));
    TitolEdGlo->setText(QStringLiteral("TitolEdGlo"));
    IconoFiltreDBGRID = new QWidget(this);
    IconoFiltreDBGRID->setObjectName(QStringLiteral("IconoFiltreDBGRID"));
    ImatgeFiltratEdGlo = new QLabel(IconoFiltreDBGRID);
    ImatgeFiltratEdGlo->setObjectName(QStringLiteral("ImatgeFiltratEdGlo"));
    ImatgeFiltratEdGlo->installEventFilter(this);

    PopupMenuEdGlo = new QMenu(this);
    PopupMenuEdGlo->setObjectName(QStringLiteral("PopupMenuEdGlo"));
    MenuItemEdGloOrdenar = PopupMenuEdGlo->addAction(QStringLiteral("Ordenar"));
    MenuItemEdGloBuscar = PopupMenuEdGlo->addAction(QStringLiteral("Buscar"));
    MenuItemEdGloCambioGlobal = PopupMenuEdGlo->addAction(QStringLiteral("Cambio Global"));
    // The menu entries press the bar's buttons instead of calling the steps, so a disabled button
    // also stops its entry and both routes run the same code.
    connect(MenuItemEdGloOrdenar, &QAction::triggered, this, [this] {
        if (BotoF2->isEnabled())
            BotoF2->click();
    });
    connect(MenuItemEdGloBuscar, &QAction::triggered, this, [this] {
        if (BotoF3->isEnabled())
            BotoF3->click();
    });
    connect(MenuItemEdGloCambioGlobal, &QAction::triggered, this, [this] {
        if (Boto2LinA->isEnabled())
            Boto2LinA->click();
    });
    // The right click lands on the grid's inner views, not on the grid itself. Each view needs its
    // own connection, because the point arrives in that view's coordinates and must be mapped from
    // them.
    for (QWidget* vista : {static_cast<QWidget*>(DBGrid->Site()), static_cast<QWidget*>(DBGrid->VistaBanda0())}) {
        vista->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(vista, &QWidget::customContextMenuRequested, this,
                [this, vista](const QPoint& parPunt) { PopupMenuEdGlo->popup(vista->mapToGlobal(parPunt)); });
    }

    // The clicked signal does not carry the modifier keys, so they are read here, while the click
    // is being handled.
    connect(BotoF2, &QAbstractButton::clicked, this, [this] { BotoF2Click(QApplication::keyboardModifiers()); });
    connect(BotoF3, &QAbstractButton::clicked, this, [this] { BotoF3Click(); });
    connect(BotoF4, &QAbstractButton::clicked, this, [this] { BotoF4Click(); });
    connect(BotoConfig, &QAbstractButton::clicked, this, [this] { BotoConfigClick(); });
    connect(Boto2LinA, &QAbstractButton::clicked, this, [this] { Boto2LinAClick(); });
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { PosaTotEnBlanc(); });
    PageControl->tabBar()->installEventFilter(this);

    OmpleLlistaObjectes();
    TM72BuscaDinsDBGrid::ActivaBusquedaTipusEdGloADBGrid(DBGrid);
    QPalette paleta = TitolFitxer->palette();
    paleta.setColor(QPalette::WindowText, ColorMarcs);
    TitolFitxer->setPalette(paleta);
    TitolEdGlo->setPalette(paleta);
    QFont lletraTitol = TitolFitxer->font();
    lletraTitol.setPointSize(14);
    lletraTitol.setBold(true);
    TitolFitxer->setFont(lletraTitol);
    TitolEdGlo->setFont(lletraTitol);
    TitolEdGlo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ImatgeFiltratEdGlo->setPixmap(ImatgeBoto(tBoto_Filtre));
    Codi->Majuscules = true;
    PageControl->setCurrentWidget(Mant);
    fPestanyaActual = PageControl->currentIndex();
    DBGrid->PosaColor(ColorMarcs);
    DBGrid->PosaMostraScrollBarHoritzontal(true);
    Distribueix();
}

tM72MantMDIF::~tM72MantMDIF()
{
    // The list holds plain pointers to objects that fEnllacos owns. Emptying it first leaves no
    // pointer behind to an object already destroyed.
    vLlistaObj.clear();
}

tM72MantMDI_B* tM72MantMDIF::BackEndMant() const
{
    // Null when there is no logic half or it is of another class; the callers test for it before
    // use.
    return qobject_cast<tM72MantMDI_B*>(BackEnd());
}

void tM72MantMDIF::FormCreate()
{
    // The construction must not show the window.
    const bool visible = isVisible();
    tM72FillaMDIF::FormCreate();
    if (!visible)
        hide();
    if (Codi->isVisible())
        Codi->setFocus();
    // The constructor's layout could reach only this class's DistribueixMant; this one goes
    // through a derived window's override.
    Distribueix();
}

// ---- Layout

void tM72MantMDIF::Distribueix()
{
    bool algunaVisible = false;
    for (int i = 0; i < PageControl->count(); ++i)
        algunaVisible = algunaVisible || PageControl->isTabVisible(i);
    const int top = algunaVisible ? 4 : 2;
    // The tabs take what the bottom bar leaves. With a height of 600, a visible tab and a 40 pixel
    // button, that is 600 - 4 - 40 - 5 = 551. A window too low for that gives 0 instead of a
    // negative height.
    const int alcada = height() - top - BotoESC->height() - 5;
    PageControl->setGeometry(3, top, width() - 4, qMax(alcada, 0));
    DistribueixMant();
    const QFontMetrics mides(TitolEdGlo->font());
    const int ampleTitol = 420;
    TitolEdGlo->setGeometry(PageControl->geometry().right() - ampleTitol, 2, ampleTitol, mides.height() + 2);
    // Comes last because the icon is placed from the title's new geometry.
    ColocaIconaFiltre();
}

void tM72MantMDIF::DistribueixMant()
{
    const QRect client = Mant->rect();
    PanellPrincipal->setGeometry(0, 0, client.width(), 48);
    LabelCodi->setGeometry(12, 16, 60, 18);
    Codi->setGeometry(76, 14, 120, 22);
    TitolFitxer->setGeometry(client.width() - 460, 8, 448, 30);
    TitolFitxer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The observations take the lower third: a client height of 600 puts them at 400. The minimum
    // of 60 keeps them below the 48 pixel header panel when the tab is very low.
    const int topObs = qMax(client.height() * 2 / 3, 60);
    PanelOBSERVACIO->setGeometry(0, topObs, client.width(), client.height() - topObs);
    LOBSERVACIO->setGeometry(12, 4, 200, 18);
    // The memo lines up with the title's right edge. For a client width of 1000 the title ends at
    // pixel 987, so the memo is 975 wide and ends at 986, leaving 13 pixels at the right as it
    // does at the bottom.
    const int dretaTitol = TitolFitxer->geometry().right() + 1;
    MemoEditOBSERVACIO->setGeometry(12, 24, dretaTitol - 1 - 12, PanelOBSERVACIO->height() - 24 - 13);
    // The memo has just been given the full height. If the panel's size did not change, no resize
    // event would follow to split it again, so the split is redone here.
    PanelOBSERVACIOResize();
}

void tM72MantMDIF::resizeEvent(QResizeEvent* event)
{
    tM72FillaMDIF::resizeEvent(event);
    Distribueix();
}

void tM72MantMDIF::PanelOBSERVACIOResize()
{
    // The panel is split only when a second label and memo exist and both memos are shown in it;
    // otherwise the first memo keeps the height it has. isVisibleTo answers relative to the panel,
    // so this also works before the window is on screen.
    if (!LOBSERVACIO2 || !MemoEditOBSERVACIO2 || !MemoEditOBSERVACIO->isVisibleTo(PanelOBSERVACIO)
        || !MemoEditOBSERVACIO2->isVisibleTo(PanelOBSERVACIO))
        return;
    // Example with a panel height of 229, the first memo at 24 and labels 18 high: each half is
    // (229 - 24 - 29) / 2 = 88, the second label goes to 4 + 88 + 16 + 18 = 126, and the second
    // memo starts at 144 with the remaining 72, which leaves 13 below it.
    const int alcada = (PanelOBSERVACIO->height() - MemoEditOBSERVACIO->y() - 29) / 2;
    MemoEditOBSERVACIO->resize(MemoEditOBSERVACIO->width(), alcada);
    LOBSERVACIO2->move(LOBSERVACIO2->x(), LOBSERVACIO->y() + alcada + 16 + LOBSERVACIO->height());
    MemoEditOBSERVACIO2->setGeometry(MemoEditOBSERVACIO->x(), LOBSERVACIO2->y() + LOBSERVACIO2->height(),
                                     MemoEditOBSERVACIO->width(),
                                     PanelOBSERVACIO->height() - LOBSERVACIO2->y() - LOBSERVACIO2->height() - 13);
}

// ---- Bound controls

bool tM72MantMDIF::CalAfegirALlistaObjectes(QObject* parComponent)
{
    const bool esControl = qobject_cast<tM72Edit*>(parComponent) || qobject_cast<tM72Preg*>(parComponent)
                           || qobject_cast<tM72CheckBox*>(parComponent) || qobject_cast<tM72RadioGroup*>(parComponent)
                           || qobject_cast<tM72ComboBox*>(parComponent) || qobject_cast<tM72Descripcio*>(parComponent)
                           || qobject_cast<tM72Memo*>(parComponent);
    // A supported widget with a blank field name is not tied to the table: it is left out of
    // loading, saving and blanking through the list.
    return esControl && !campDeWidget(parComponent).trimmed().isEmpty();
}

// Binds a widget once. The test for an existing pair makes repeated calls harmless, which matters
// because OmpleLlistaObjectes runs again when the tables are opened. Field name and data type are
// read at this moment, so they must be set on the widget before it is bound.
void tM72MantMDIF::AfegeixALlistaObjectes(QWidget* parComponent)
{
    if (!CalAfegirALlistaObjectes(parComponent) || ControlDeWidget(parComponent))
        return;
    // Check boxes, radio groups, combos and descriptions keep the character type, so the amount
    // conversion does not touch them.
    tM72TipusDada tipusDada = tCaracter;
    if (auto* e = qobject_cast<tM72Edit*>(parComponent))
        tipusDada = e->Tipus();
    else if (auto* p = qobject_cast<tM72Preg*>(parComponent))
        tipusDada = p->TipusEditor();
    else if (qobject_cast<tM72Memo*>(parComponent))
        tipusDada = tMemorandum;
    auto objecte = std::make_unique<tControlWidget>(tipusDeWidget(parComponent), parComponent->objectName(),
                                                    campDeWidget(parComponent), tipusDada);
    objecte->Pregunta = qobject_cast<tM72Preg*>(parComponent);
    if (auto* e = qobject_cast<tM72Edit*>(parComponent)) {
        objecte->AmbCaracterClau = e->echoMode() != QLineEdit::Normal;
        objecte->AcceptaDataEnBlanc = e->Opcions().testFlag(toe_AcceptaDataEnBlanc);
    } else if (auto* p = qobject_cast<tM72Preg*>(parComponent)) {
        objecte->MostraValorQuanNotEnabled = p->MostraValorQuanNotEnabled;
    } else if (auto* c = qobject_cast<tM72CheckBox*>(parComponent)) {
        objecte->ValorChecked = c->ItemFitxerValorChecked;
        objecte->ValorNoChecked = c->ItemFitxerValorNoChecked;
    } else if (auto* r = qobject_cast<tM72RadioGroup*>(parComponent)) {
        objecte->ItemsFitxer = r->ItemsFitxer;
    } else if (auto* c = qobject_cast<tM72ComboBox*>(parComponent)) {
        objecte->ItemsFitxer = c->ItemsFitxer;
    }
    // The plain pointer must be taken before the move, which leaves objecte empty. It stays valid
    // when fEnllacos grows, because the object itself lives on the heap and only its owner is
    // moved.
    vLlistaObj << objecte.get();
    fEnllacos.push_back({parComponent, std::move(objecte)});
}

void tM72MantMDIF::OmpleLlistaObjectes()
{
    // The extra-field tabs' description and the controls on their scroll boxes.
    for (int i = 1; i < PageControl->count(); ++i) {
        QWidget* pestanya = PageControl->widget(i);
        if (!EsPestanyaExtra(pestanya))
            continue;
        if (auto* descripcio = pestanya->findChild<tM72Descripcio*>(QStringLiteral("codigodescrip_campos_extra")))
            AfegeixALlistaObjectes(descripcio);
        // The search goes down through all levels, so the inner widgets of composite controls turn
        // up too; AfegeixALlistaObjectes drops those that are unsupported or have no field.
        if (QWidget* scroll = pestanya->findChild<QWidget*>(QStringLiteral("scrollbox")))
            for (QWidget* control : scroll->findChildren<QWidget*>())
                AfegeixALlistaObjectes(control);
    }
}

// Gives null for an object that is not in the pairs, and also for one whose widget has since been
// destroyed.
QWidget* tM72MantMDIF::WidgetDeControl(const tM72ControlEnllacat* parControl) const
{
    for (const tEnllac& e : fEnllacos)
        if (e.Objecte.get() == parControl)
            return e.Widget;
    return nullptr;
}

tM72ControlEnllacat* tM72MantMDIF::ControlDeWidget(const QWidget* parWidget) const
{
    for (const tEnllac& e : fEnllacos)
        if (e.Widget == parWidget)
            return e.Objecte.get();
    return nullptr;
}

bool tM72MantMDIF::ControlAmagat(const QWidget* parControl) const
{
    // A tab that is not shown hides nothing: its controls are there to be filled.
    for (const QWidget* w = parControl; w && w != this; w = w->parentWidget()) {
        if (PageControl->indexOf(const_cast<QWidget*>(w)) >= 0)
            return false;
        // isHidden tells whether this very level was hidden, whereas isVisible would also be false
        // for a window not yet on screen. A control inside a hidden panel is found when the walk
        // reaches the panel.
        if (w->isHidden())
            return true;
    }
    return false;
}

// Takes a snapshot of the widgets for the logic half, so it must run right before a call that
// reads the list. An entry whose widget was destroyed keeps its previous value. Check boxes travel
// as a flag, radio groups and combos as an index, the rest as text.
void tM72MantMDIF::ControlsALlista()
{
    for (const tEnllac& e : fEnllacos) {
        tM72ControlEnllacat& o = *e.Objecte;
        QWidget* w = e.Widget;
        if (!w)
            continue;
        o.Visible = !ControlAmagat(w);
        if (auto* edit = qobject_cast<tM72Edit*>(w)) {
            o.Text = ImportDeWidget(o, edit->TextSenseFormat());
            o.vBusca = edit->vBusca;
        } else if (auto* preg = qobject_cast<tM72Preg*>(w)) {
            o.Text = ImportDeWidget(o, preg->TextSenseFormat());
        } else if (auto* check = qobject_cast<tM72CheckBox*>(w)) {
            o.Checked = check->Checked();
        } else if (auto* radio = qobject_cast<tM72RadioGroup*>(w)) {
            o.Index = radio->ItemIndex();
        } else if (auto* combo = qobject_cast<tM72ComboBox*>(w)) {
            o.Index = combo->currentIndex();
            o.IndexBusca = combo->vBusca;
        } else if (auto* memo = qobject_cast<tM72Memo*>(w)) {
            o.Text = memo->toPlainText();
        } else if (auto* descripcio = qobject_cast<tM72Descripcio*>(w)) {
            o.Text = descripcio->Caption();
        }
    }
}

// The way back also brings the original values and the enabled state. ControlsALlista does not
// read those two from the widgets, so a direct change to them on a bound widget is overwritten
// here.
void tM72MantMDIF::LlistaAControls()
{
    for (const tEnllac& e : fEnllacos) {
        const tM72ControlEnllacat& o = *e.Objecte;
        QWidget* w = e.Widget;
        if (!w)
            continue;
        if (auto* edit = qobject_cast<tM72Edit*>(w)) {
            edit->PosaTextSenseFormat(ImportAWidget(o));
            edit->vOriginal = o.vOriginal;
            edit->vBusca = o.vBusca;
            edit->setEnabled(o.Enabled);
        } else if (auto* preg = qobject_cast<tM72Preg*>(w)) {
            preg->PosaTextSenseFormat(ImportAWidget(o));
            preg->setEnabled(o.Enabled);
        } else if (auto* check = qobject_cast<tM72CheckBox*>(w)) {
            check->PosaChecked(o.Checked);
            check->vOriginal = o.CheckedOriginal;
            check->setEnabled(o.Enabled);
        } else if (auto* radio = qobject_cast<tM72RadioGroup*>(w)) {
            radio->PosaItemIndex(o.Index);
            radio->vOriginal = o.IndexOriginal;
            radio->setEnabled(o.Enabled);
        } else if (auto* combo = qobject_cast<tM72ComboBox*>(w)) {
            combo->setCurrentIndex(o.Index);
            combo->vOriginal = o.IndexOriginal;
            combo->vBusca = o.IndexBusca;
            combo->setEnabled(o.Enabled);
        } else if (auto* memo = qobject_cast<tM72Memo*>(w)) {
            // Setting a memo's text resets its cursor and undo history, so equal text is left
            // alone.
            if (memo->toPlainText() != o.Text)
                memo->setPlainText(o.Text);
            memo->VOriginal = o.vOriginal;
            memo->PosaEnabled(o.Enabled);
        } else if (auto* descripcio = qobject_cast<tM72Descripcio*>(w)) {
            descripcio->PosaCaption(o.Text);
        }
    }
}

// When the move fails, the widgets and the state stay as they were, and what is on screen is not
// lost. The shown state is set after the values are in place.
bool tM72MantMDIF::MouRegistre(tM72MantenimentMoviment parMoviment)
{
    tM72MantMDI_B* logica = BackEndMant();
    if (!logica)
        return false;
    ControlsALlista();
    const bool mogut = logica->Moure(parMoviment, vLlistaObj);
    if (mogut) {
        LlistaAControls();
        PosaEstat(etMostra);
    }
    return mogut;
}

bool tM72MantMDIF::GravaRegistre(tM72BDError& parTipusError, QString& parCampError)
{
    tM72MantMDI_B* logica = BackEndMant();
    if (!logica)
        return false;
    ControlsALlista();
    const bool gravat = logica->Grava(vLlistaObj, parTipusError, parCampError);
    // The list is copied back after a failed save too, so the widgets match whatever the logic
    // half left in it. The state changes only on success, which keeps a refused record in edition.
    LlistaAControls();
    if (gravat)
        PosaEstat(etMostra);
    return gravat;
}

bool tM72MantMDIF::GravaNouRegistre(bool parEsNou, QString& parCampError, tM72BDError& parTipusError)
{
    tM72MantMDI_B* logica = BackEndMant();
    if (!logica)
        return false;
    ControlsALlista();
    // Follows the same path as GravaRegistre, but parEsNou goes to the logic half as given and
    // does not alter what happens to the widgets here.
    const bool gravat = logica->GravaNou(vLlistaObj, parEsNou, parCampError, parTipusError);
    LlistaAControls();
    if (gravat)
        PosaEstat(etMostra);
    return gravat;
}

bool tM72MantMDIF::EsborraRegistre()
{
    tM72MantMDI_B* logica = BackEndMant();
    // Neither the widgets nor the state are touched: after a deletion the caller has to blank the
    // window or move to another record.
    return logica && logica->Esborra();
}

void tM72MantMDIF::CarregaImatge(QLabel* parImatge, tM72Taula& parTaula, bool& parHiHaAnnex)
{
    // Reset first, so that a window without logic half reports no attachments.
    parHiHaAnnex = false;
    tM72MantMDI_B* logica = BackEndMant();
    QByteArray bytes;
    if (logica)
        logica->CarregaImatge(parTaula, bytes, parHiHaAnnex);
    // A record may have attachments and no picture: the mark stays, the picture is hidden.
    QPixmap imatge;
    // Bytes that cannot be decoded leave the pixmap null. Setting it all the same clears the
    // picture of the previous record.
    const bool carregada = parHiHaAnnex && !bytes.isEmpty() && imatge.loadFromData(bytes);
    parImatge->setPixmap(imatge);
    // A label placed directly on the window has no frame to fit into: it gets the pixmap and is
    // neither hidden nor resized.
    QWidget* panell = parImatge->parentWidget();
    if (!panell || panell == this)
        return;
    parImatge->setVisible(carregada);
    if (!carregada)
        return;
    // Reached only with a decoded picture, so its width and height are not zero when the fit is
    // worked out.
    const tM72RectangleImatge r = EncaixaImatgeAPanell(panell->width(), panell->height(), imatge.width(), imatge.height());
    parImatge->setScaledContents(true);
    parImatge->setGeometry(r.Left, r.Top, r.Width, r.Height);
}

// ---- State and tabs

bool tM72MantMDIF::EsPestanyaManteniment() const
{
    QWidget* activa = PageControl->currentWidget();
    return activa == Mant || EsPestanyaExtra(activa);
}

bool tM72MantMDIF::EsEdGlo() const
{
    return PageControl->currentWidget() == EdGlo;
}

void tM72MantMDIF::PosaTotEnBlanc()
{
    tM72FillaMDIF::PosaTotEnBlanc();
    Codi->clear();
    NomFormMDIOrigen.clear();
    // The empty state is set before the position, because fPreparaSetPosicio reads the state to
    // enable the code field and the global-edit tab.
    PosaEstat(etBuit);
    PosaPosicio(poMRCodi);
    PosaLlistaObjEnBlanc(vLlistaObj);
    LlistaAControls();
    // Second pass, once all the widgets are blank. The questions drop the old record's
    // description, and each combo announces its value whether or not its index moved, so that
    // listeners also see the blank choice.
    for (const tEnllac& e : fEnllacos) {
        if (auto* preg = qobject_cast<tM72Preg*>(e.Widget.data()))
            preg->PosaValorADescripcio();
        else if (auto* combo = qobject_cast<tM72ComboBox*>(e.Widget.data()))
            emit combo->OnChange();
    }
}

void tM72MantMDIF::PosaPosicio(tM72Posicio parPosicio)
{
    // The title's visibility is settled first because ColocaIconaFiltre reads it.
    TitolEdGlo->setVisible(EsEdGlo());
    ColocaIconaFiltre();
    tM72FillaMDIF::PosaPosicio(parPosicio);
}

void tM72MantMDIF::ColocaIconaFiltre()
{
    // Two filters are involved: fFiltreAfegit is the one the window offers, and the grid's own is
    // the one applied now. The icon appears when the first exists, and its picture tells whether
    // the second is in use.
    const bool visible = TitolEdGlo->isVisibleTo(this) && !fFiltreAfegit.trimmed().isEmpty();
    IconoFiltreDBGRID->setVisible(visible);
    const bool aplicat = !DBGrid->FiltreAfegit().trimmed().isEmpty();
    ImatgeFiltratEdGlo->setPixmap(ImatgeBoto(aplicat ? tBoto_Filtre : tBoto_Filtre_Desactivat));
    const QSize mida = ImatgeFiltratEdGlo->pixmap().size().isEmpty() ? QSize(16, 16) : ImatgeFiltratEdGlo->pixmap().size();
    ImatgeFiltratEdGlo->setGeometry(QRect(QPoint(0, 0), mida));
    IconoFiltreDBGRID->resize(mida);
    const int ampleText = QFontMetrics(TitolEdGlo->font()).horizontalAdvance(TitolEdGlo->text());
    // The title is aligned right, so its text starts well inside the label. With the label at 500,
    // 420 wide, a text of 200 and an icon of 16, the icon goes to 500 + 420 - 200 - 16 - 4 = 700
    // and the text starts at 720.
    IconoFiltreDBGRID->move(TitolEdGlo->x() + TitolEdGlo->width() - ampleText - mida.width() - 4,
                            TitolEdGlo->y() + (TitolEdGlo->height() - mida.height()) / 2);
}

void tM72MantMDIF::ImatgeFiltratEdGloClick()
{
    // Switches the grid between no added filter and the window's own. fFiltreAfegit is never
    // cleared here, so a second click can restore it.
    if (!DBGrid->FiltreAfegit().trimmed().isEmpty())
        DBGrid->FiltreAfegit().clear();
    else
        DBGrid->FiltreAfegit() = fFiltreAfegit;
    // An open grid is closed and opened again to load its rows under the new filter; a closed one
    // stays closed.
    if (DBGrid->Active()) {
        DBGrid->PosaActive(false);
        DBGrid->PosaActive(true);
    }
    ColocaIconaFiltre();
    RefrescaBotonsSegonsPosicio();
}

// Changes tab in three steps: PageControlChanging may refuse, the index moves, and
// PageControlChange reacts. Calling setCurrentIndex directly would skip the checks and the reading
// of the grid's row. False means the tab did not change, which includes an index out of range or
// already current.
bool tM72MantMDIF::CanviaPestanya(int parIndex)
{
    if (parIndex < 0 || parIndex >= PageControl->count() || parIndex == PageControl->currentIndex())
        return false;
    if (!PageControlChanging())
        return false;
    fCanviantPestanya = true;
    PageControl->setCurrentIndex(parIndex);
    fCanviantPestanya = false;
    fPestanyaActual = PageControl->currentIndex();
    PageControlChange();
    return true;
}

bool tM72MantMDIF::PageControlChanging()
{
    // Remembered for PageControlChange, which by then sees only the new tab and needs to know
    // whether the grid was left.
    fPestanyaOrigen = PageControl->currentWidget();
    if (fPestanyaOrigen == EdGlo) {
        // Moving the focus to the grid makes an open cell editor finish, and the pending events
        // let it do so. If it is still visible afterwards the cell has not been closed, and the
        // tab change is refused.
        if (DBGrid->EditorInPlaceVisible()) {
            DBGrid->setFocus();
            QApplication::processEvents();
            if (DBGrid->EditorInPlaceVisible())
                return false;
        }
    } else if (PageControl->isTabEnabled(PageControl->indexOf(EdGlo))
               && PageControl->isTabVisible(PageControl->indexOf(EdGlo))) {
        // The destination is not known at this point, so the grid is prepared on leaving any other
        // tab, provided that the global-edit tab can be used.
        PreparaReixaEdGlo();
    }
    return true;
}

void tM72MantMDIF::PageControlChange()
{
    if (EsEdGlo()) {
        PosaPosicio(poMRBotons);
        DBGrid->setFocus();
    } else if (fPestanyaOrigen == EdGlo && EsPestanyaManteniment()) {
        LlegeixRegistreDeReixa();
    } else {
        // Writing the same position again is not idle: the button bar depends on the active tab,
        // which has just changed.
        PosaPosicio(Posicio());
    }
    QWidget* activa = PageControl->currentWidget();
    // Posted, not sent, so that it is handled after the tab change has finished. The event queue
    // takes ownership of the message.
    if (Estat() != etBuit && EsPestanyaExtra(activa))
        QCoreApplication::postEvent(this, new tM72Missatge(1805));
}

void tM72MantMDIF::LlegeixRegistreDeReixa()
{
    tM72MantMDI_B* logica = BackEndMant();
    if (!logica || !DBGrid->Active())
        return;
    // The code is obtained before anything is blanked, because the call works with the same list
    // that PosaTotEnBlanc empties. If it fails, the window keeps its contents.
    QString codi;
    if (!logica->DonaCodiDeClauEdGlo(vLlistaObj, DBGrid->ObteClauRegistreActual(), codi))
        return;
    PosaTotEnBlanc();
    PosaPosicio(poMRCodi);
    if (Codi->isVisible() && Codi->isEnabled())
        Codi->setFocus();
    Codi->setText(codi);
    QApplication::processEvents();
    // The code is looked up once the tab change is over; by then the window may have been closed
    // (closing from the global edit comes back here) and its tables with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            tM72MantMDI_B* ara = BackEndMant();
            if (!isVisible() || !ara || !ara->Taula.Active())
                return;
            // A simulated Enter takes the same path as a code typed by the user, including the
            // steps a derived window adds. The queued call has this window as its context, so Qt
            // drops it if the window is destroyed first.
            QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(Codi, &intro);
        },
        Qt::QueuedConnection);
}

bool tM72MantMDIF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    const bool ctrl = parModificadors.testFlag(Qt::ControlModifier);
    if (parTecla == VK::AvPag || parTecla == VK::RePag) {
        const bool endavant = parTecla == VK::AvPag;
        const bool enEdGlo = EsEdGlo();
        // In the grid, plain page up belongs to the base handling, and so does Ctrl with page up
        // while a cell is being edited.
        if (!endavant && enEdGlo && (!ctrl || DBGrid->EditorInPlaceVisible()))
            return tM72FillaMDIF::FormKeyDown(parTecla, parModificadors);
        const int n = PageControl->count();
        int i = PageControl->currentIndex();
        // Looks for the nearest tab that is enabled and visible. With Ctrl the search wraps: from
        // the last of three tabs, forward goes from 3 to 0. Without Ctrl it stops at the ends. It
        // also ends on reaching the current tab again, so a window with no other usable tab stays
        // where it is.
        for (int pas = 0; pas < n; ++pas) {
            i += endavant ? 1 : -1;
            if (i >= n || i < 0) {
                if (!ctrl)
                    break;
                i = endavant ? 0 : n - 1;
            }
            if (i == PageControl->currentIndex())
                break;
            if (PageControl->isTabEnabled(i) && PageControl->isTabVisible(i)) {
                CanviaPestanya(i);
                break;
            }
        }
        // Page down also goes on to the base after the tab change, except with Ctrl from the grid.
        // enEdGlo was taken before the change, so it refers to the tab that was left.
        if (endavant && !(ctrl && enEdGlo))
            return tM72FillaMDIF::FormKeyDown(parTecla, parModificadors);
        return true;
    }
    return tM72FillaMDIF::FormKeyDown(parTecla, parModificadors);
}

// ---- Button bar

void tM72MantMDIF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72FillaMDIF::fPreparaSetPosicio(parModificacions);
    // Both depend on the empty state: with a record on screen, neither the grid nor another code
    // can be reached until the window is blanked.
    parModificacions[tModFullaEdGlo].pEnabled = Estat() == etBuit;
    parModificacions[tModCodi].pEnabled = Estat() == etBuit;
    parModificacions[tBotoINI].pEnabled = false;
    parModificacions[tBotoFIN].pEnabled = false;
    if (EsEdGlo()) {
        tModificacions& config = parModificacions[tBotoConfig];
        config.pTipusImatge = tBoto_ConfigReixa;
        config.pTag = 5034;
        config.pEnabled = fColumnesEdGloConfigurables;
        tModificacions& canvi = parModificacions[tBoto2LinA];
        canvi.pVisible = true;
        canvi.pTag = 1652;
        const tM72DefTaula* def = DefTaula();
        const QString camp = CampColumnaActiva();
        // The index is -1 without a table definition, without field definitions or without an
        // active column. The test index >= 0 below therefore also guards the use of def.
        const int index = def && def->DefCamps && !camp.isEmpty() ? def->DefCamps->IndexOf(camp) : -1;
        canvi.pEnabled = EsSupervisorMant() && index >= 0 && def->DefCamps->Items(index)->Acces == d_Total;
        for (tControlsAModificar b : {tBoto2LinB, tBoto2LinC, tBoto2LinD})
            parModificacions[b].pVisible = false;
        // Starts again from default values, so that nothing the base prepared for F2 on a record
        // carries over to the grid.
        parModificacions[tBotoF2] = {};
        parModificacions[tBotoF2].pTipusImatge = tboto_F2_Ordre;
        parModificacions[tBotoF2].pEnllac = 0;
        parModificacions[tBotoF2].pTag = 5035;
        // F3 stays enabled during a search; its picture and tag change with the grid's searching
        // state.
        const bool buscant = DBGrid->EstaBuscant();
        parModificacions[tBotoF3].pEnabled = true;
        parModificacions[tBotoF3].pTipusImatge = buscant ? tBoto_F3_Desactivat : tBoto_F3;
        parModificacions[tBotoF3].pTag = buscant ? 5006 : 5036;
        parModificacions[tBotoF4].pTipusImatge = tBoto_F4_Fitxa;
        parModificacions[tBotoF4].pTag = 5037;
        parModificacions[tBotoF4].pEnabled = DBGrid->Active();
        parModificacions[tBotoINS].pTag = 5012;
    } else {
        parModificacions[tBotoConfig].pTipusImatge = tBoto_CampsExtra;
        parModificacions[tBotoConfig].pTag = 5000;
        parModificacions[tBotoConfig].pEnabled = static_cast<bool>(OnObreDissenyCampsExtra) && Estat() == etBuit
                                                 && BackEndMant() && TeDretModificar();
    }
}

void tM72MantMDIF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    const int mant = PageControl->indexOf(Mant);
    const int edGlo = PageControl->indexOf(EdGlo);
    PageControl->setTabEnabled(mant, parModificacions[tModFulla1].pEnabled);
    PageControl->setTabVisible(mant, parModificacions[tModFulla1].pVisible);
    PageControl->setTabEnabled(edGlo, parModificacions[tModFullaEdGlo].pEnabled);
    PageControl->setTabVisible(edGlo, parModificacions[tModFullaEdGlo].pVisible);
    fExecuta1PropietatSetPosicio(Codi, parModificacions[tModCodi]);
    tM72FillaMDIF::fExecutaPropietatsSetPosicio(parModificacions);
    // Copied after the base call, once the button has its new state; earlier it would repeat the
    // previous one.
    MenuItemEdGloCambioGlobal->setEnabled(Boto2LinA->isEnabled());
}

// ---- Table protocol

void tM72MantMDIF::ObraTaules()
{
    tM72FillaMDIF::ObraTaules();
    if (!NoMostrarPestanyesCampsExtra)
        ConstrueixPestanyesCampsExtra();
    else
        // The constructor's call reached only this class's list: a window's own header
        // controls join it now that the whole window exists.
        OmpleLlistaObjectes();
}

bool tM72MantMDIF::PotTancarTaules()
{
    // Leaving the grid can be refused while a cell editor stays open. The active tab is therefore
    // checked again, and the tables may close only if the record tab was reached.
    if (PageControl->currentWidget() != Mant)
        CanviaPestanya(PageControl->indexOf(Mant));
    return PageControl->currentWidget() == Mant;
}

void tM72MantMDIF::TancaTaules()
{
    TancaDissenyCampsExtra();
    try {
        tM72DadesDeThread* context = ThreadPrincipal();
        // The grid's settings are written only while both the common and the company connection
        // are open. This has to come before the columns are removed below.
        if (context && context->ConnexioComu().Connected() && context->GetConnexioEmpresa().Connected())
            GravaConfigEdGlo();
    } catch (...) {
        // The settings are a convenience: a failure must not keep the company open.
    }
    fCalGravarConfigEdGlo = false;
    // The grid is shut down and its column lists emptied before the base closes the tables, so
    // that it does not keep working on closed ones.
    DBGrid->PosaActive(false);
    DBGrid->PosaColCount(0);
    fLListaFieldNamesEdGlo.clear();
    fLlistaAmpladaCamps.clear();
    tM72FillaMDIF::TancaTaules();
}

// ---- Messages and events

bool tM72MantMDIF::event(QEvent* event)
{
    if (event->type() == tM72Missatge::Tipus()) {
        auto* missatge = static_cast<tM72Missatge*>(event);
        if (missatge->Numero() == 1802) {
            if (fCExtraFrameDisseny) {
                fGravaEstructuraiPosicionamentCampsExtraSiCaliTancaFinestraDefinicio();
                // Closing and reopening the tables makes ObraTaules run again, which builds the
                // extra-field tabs from the structure just saved. Without an open design frame the
                // message is consumed and nothing else happens.
                TancaTaules();
                ObraTaules();
                CanviaPestanya(PageControl->indexOf(Mant));
                if (Codi->isVisible())
                    Codi->setFocus();
            }
            return true;
        }
        if (missatge->Numero() == 1805) {
            MissatgeDescripcioExtra();
            return true;
        }
    }
    return tM72FillaMDIF::event(event);
}

bool tM72MantMDIF::eventFilter(QObject* parObjecte, QEvent* event)
{
    // Each mouse press on the tab bar is consumed, so the bar does not change tab by itself. The
    // change goes through CanviaPestanya, which can refuse it before anything moves.
    if (parObjecte == PageControl->tabBar() && event->type() == QEvent::MouseButtonPress) {
        const int index = PageControl->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index >= 0 && index != PageControl->currentIndex() && PageControl->isTabEnabled(index))
            CanviaPestanya(index);
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        if (parObjecte == MemoEditOBSERVACIO || parObjecte == MemoEditOBSERVACIO2) {
            // Entering the observations starts an edit only from a shown record; an empty window
            // or an edit already under way keeps its state.
            if (Estat() == etMostra)
                PosaEstat(etModificant);
            PosaPosicio(poMRPeu1);
        } else if (parObjecte == Codi) {
            PosaPosicio(poMRCodi);
        } else if (parObjecte == BotoINT) {
            PosaPosicio(poMRBotons);
        }
    }
    // From here on the events are only observed: they still go to the base filter, which decides
    // whether they are consumed.
    if (parObjecte == ImatgeFiltratEdGlo && event->type() == QEvent::MouseButtonRelease)
        ImatgeFiltratEdGloClick();
    if (parObjecte == PanelOBSERVACIO && event->type() == QEvent::Resize)
        PanelOBSERVACIOResize();
    if (parObjecte == Mant && event->type() == QEvent::Resize)
        DistribueixMant();
    // The grid fills its tab with a margin of 2 pixels on each side; a tab smaller than that gives
    // a size of 0, not a negative one.
    if (parObjecte == EdGlo && event->type() == QEvent::Resize)
        DBGrid->setGeometry(2, 2, qMax(EdGlo->width() - 4, 0), qMax(EdGlo->height() - 4, 0));
    return tM72FillaMDIF::eventFilter(parObjecte, event);
}

const tM72DefTaula* tM72MantMDIF::DefTaula() const
{
    tM72MantMDI_B* logica = BackEndMant();
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!logica || !context)
        return nullptr;
    const int index = context->QuinaTaulaEs(logica->Taula.TableName);
    // The pointer leads into the context's own table list. It is not to be deleted, nor kept
    // across a change to that list. Callers must expect null for an unknown table.
    return index < 0 ? nullptr : &context->Taules.at(index);
}
