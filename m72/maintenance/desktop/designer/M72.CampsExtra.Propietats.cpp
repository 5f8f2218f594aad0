/*
 * Builds the property panel for whatever is selected in the tabs tree or the structure tree and
 * writes each accepted edit back to the layout model, the design controls and the tree nodes.
 * CarregaPropietats collects the selection, works out which property groups its objects share and
 * rebuilds the editors. An edit then goes through ValidaIAplica, TipusChange or one of the value
 * grid's methods and ends in EscriuValorPropietat, which applies it to the whole selection.
 * ObjectesReferenciats holds that selection and fObj the object whose values are shown.
 * SemaforCarregantPropietats keeps signals raised during a rebuild from being taken for user
 * edits.
 */
#include "Buttons.h"
#include "DesignerText.h"
#include "ExtraFieldDesignRules.h"
#include "ExtraFieldTabs.h"
#include "M72.CampsExtra.Dialegs.h"
#include "M72.CampsExtra.Frame.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.ConstructorExpressions.Obertura.h"
#include "M72.Defs.Errors.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "StoredValueCombo.h"
#include "TypedEdit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Neither the value nor the text of the grid's row holds more than blanks.
bool filaBuida(const QTableWidget* parReixa, int parFila)
{
    // A cell that has no item yet counts as blank, so a freshly inserted row is empty even before
    // its items are set.
    for (int c = 0; c < 2; ++c)
        if (const QTableWidgetItem* item = parReixa->item(parFila, c); item && !item->text().trimmed().isEmpty())
            return false;
    return true;
}

// Bits of the mask with which CarregaPropietats chooses the groups of editors. Each kind of object
// is ANDed in, so every constant must keep a bit of its own. A label gives 1|8 = 9 and an edit
// 1|16|64 = 81; selected together they leave 9 & 81 = 1, the position alone.
constexpr int cGrupPosicio = 1;
constexpr int cGrupMida = 4;
constexpr int cGrupTexte = 8;
constexpr int cGrupCamp = 16;
constexpr int cGrupValors = 64;
const QString cLletresTipus = QStringLiteral("ANFM");

// Slot of a type letter in fValorsPerTipus, which has three entries: N is 1, F is 2, and A, M or
// any other letter is 0. A new slot here needs a longer list in AfegeixReixaValors too.
int indexTipus(QChar parTipus)
{
    return parTipus == u'N' ? 1 : parTipus == u'F' ? 2 : 0;
}

// Cuts blanks at the right end only; leading blanks belong to the value and stay. A text of
// nothing but blanks comes back empty.
QString treuEspaisDreta(const QString& parText)
{
    qsizetype n = parText.size();
    while (n > 0 && parText.at(n - 1).isSpace())
        --n;
    return parText.left(n);
}

// Finds a field's definition by name, whatever its case. The result points into the model's own
// EstructuraBD, so writing through it changes the layout at once; use it before anything adds or
// removes definitions. Null when no definition has the name.
tM72cExtraEstructuraCamp* definicio(tM72cExtraControls* parModel, const QString& parNom)
{
    for (tM72cExtraEstructuraCamp& camp : parModel->EstructuraBD)
        if (camp.NomCamp.compare(parNom, Qt::CaseInsensitive) == 0)
            return &camp;
    return nullptr;
}

// Name of the field an object is linked to, or an empty string for null, a tab, a label or a
// frame. Callers can thus pass any component without testing its kind first.
QString campDe(const tM72cextraComponent* parObjecte)
{
    auto* enllacat = dynamic_cast<const tM72cExtraControlEnllacataCamp*>(parObjecte);
    return enllacat ? enllacat->Camp : QString();
}

// The grid of a list's values: a row per "value|text" entry, and an empty row to add one.
void OmpleReixaValors(QTableWidget& parReixa, const QString& parLlista)
{
    // Dropping all rows first also deletes their items, so nothing of the previous list stays
    // behind.
    parReixa.setRowCount(0);
    for (const QString& entrada : parLlista.split(cM72FinalEntradaValors, Qt::SkipEmptyParts)) {
        const int fila = parReixa.rowCount();
        parReixa.insertRow(fila);
        // Only the first separator divides an entry, so a later one stays in the text. An entry
        // without a separator goes whole into the value column and its text stays blank.
        const qsizetype sep = entrada.indexOf(cM72SeparadorValorText);
        parReixa.setItem(fila, 0, new QTableWidgetItem(sep >= 0 ? entrada.left(sep) : entrada));
        parReixa.setItem(fila, 1, new QTableWidgetItem(sep >= 0 ? entrada.mid(sep + 1) : QString()));
    }
    // Both cells of the closing row get real items, because the callers go on to read column 0 of
    // every row without testing for null.
    const int fila = parReixa.rowCount();
    parReixa.insertRow(fila);
    parReixa.setItem(fila, 0, new QTableWidgetItem);
    parReixa.setItem(fila, 1, new QTableWidgetItem);
}

}  // namespace

TM72CampsExtraFinestraDlgPropietats::TM72CampsExtraFinestraDlgPropietats(TM72CampsExtraFinestraDlgContenidora* aOwner)
    : QWidget(aOwner), Frame(aOwner ? aOwner->Frame : nullptr), FinestraDlgs(aOwner)
{
    // The initialisers accept a null owner just so that this throw is reached instead of a null
    // dereference. The other methods use FinestraDlgs and Frame unchecked, so an owner is a
    // precondition of the whole class.
    if (!aOwner)
        throw EM72Error(QStringLiteral("TM72MXDlgPropietatsF: Owner incorrecto"));
    setObjectName(QStringLiteral("TM72CampsExtraFinestraDlgPropietats"));
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins(0, 0, 0, 0);
}

// Null when the current selection does not show that property, so callers test the result. Keys
// are the lower-case names given to AfegeixEditorPropietat, and the lookup is case-sensitive.
tM72CampsExtraEditorPropietats* TM72CampsExtraFinestraDlgPropietats::Editor(const QString& parPropietat) const
{
    return fEditors.value(parPropietat, nullptr);
}

// Reads one property from the model, not from the editors. An invalid QVariant means that the
// property does not apply to this object; it turns into an empty text or a 0 in the editors. A
// null vObj fails both casts and gives the same answer.
QVariant TM72CampsExtraFinestraDlgPropietats::LlegeixValorPropietat(tM72cextraComponent* vObj,
                                                                    const QString& parPropietat) const
{
    const QString p = parPropietat.toLower();
    // A tab has its caption and nothing else; any other property asked of it is invalid.
    if (auto* pestanya = dynamic_cast<tM72cExtraControlScrollbox*>(vObj))
        return p == QLatin1String("texte") ? QVariant(pestanya->Texte) : QVariant();
    auto* objecte = dynamic_cast<tM72cExtraControl*>(vObj);
    if (!objecte)
        return {};
    if (p == QLatin1String("x"))
        return objecte->x;
    if (p == QLatin1String("y"))
        return objecte->y;
    if (p == QLatin1String("texte")) {
        if (auto* etiqueta = dynamic_cast<tM72cExtraControlStaticText*>(objecte))
            return etiqueta->Texte;
        if (auto* marc = dynamic_cast<tM72cExtraControlMarc*>(objecte))
            return marc->Texte;
        return {};
    }
    if (p == QLatin1String("amplada") || p == QLatin1String("alcada")) {
        const bool ample = p == QLatin1String("amplada");
        if (auto* marc = dynamic_cast<tM72cExtraControlMarc*>(objecte))
            return ample ? marc->Amplada : marc->Alcada;
        if (auto* memo = dynamic_cast<tM72cExtraControlMemo*>(objecte))
            return ample ? memo->Amplada : memo->Alcada;
        return {};
    }
    if (p == QLatin1String("camp"))
        return campDe(objecte);
    if (p == QLatin1String("valors")) {
        auto* edit = dynamic_cast<tM72cExtraControlEdit*>(objecte);
        if (!edit)
            return {};
        // A stored list may begin with the entry terminator; one is dropped here so that the text
        // starts at the first entry.
        QString valors = edit->Valors;
        if (valors.startsWith(cM72FinalEntradaValors))
            valors.remove(0, 1);
        return valors;
    }
    // The names left belong to the field's definition and not to the object, so two objects on the
    // same field read the same type, length, decimals and default.
    const tM72cExtraEstructuraCamp* camp = definicio(FinestraDlgs->cExtraControls(), campDe(objecte));
    if (!camp)
        return {};
    if (p == QLatin1String("tipus"))
        return QString(camp->Tipus);
    if (p == QLatin1String("longitud"))
        return camp->Longitud;
    if (p == QLatin1String("decimals"))
        return camp->Decimals;
    if (p == QLatin1String("predefinit"))
        return camp->Predefinit;
    return {};
}

// Letter of the type in force: the combo's choice if it has one, otherwise that of the reference
// object's field. The combo comes first because during TipusChange the definition still holds the
// old type. Empty when there is neither a choice nor a field.
QString TM72CampsExtraFinestraDlgPropietats::TipusActual() const
{
    if (ComboTipus && ComboTipus->currentIndex() >= 0)
        return ComboTipus->ItemsFitxer.value(ComboTipus->currentIndex());
    return LlegeixValorPropietat(fObj, QStringLiteral("tipus")).toString();
}

void TM72CampsExtraFinestraDlgPropietats::CarregaPropietats(QWidget* pformulari)
{
    auto* pestanyes = FinestraDlgs->DlgPestanyes;
    auto* estructura = FinestraDlgs->DlgEstructura;
    // A call from any other dialog leaves the panel as it was.
    if (pformulari != pestanyes && pformulari != estructura)
        return;
    // Stays set until the old editors are deleted near the end, since filling, focus changes and
    // destruction can raise the same signals as a real edit and would write to the new selection.
    SemaforCarregantPropietats = true;
    show();
    // The selection is gathered again in tree order, not in the order of clicking, so the last
    // entry is the lowest selected node.
    ObjectesReferenciats.clear();
    fObj = nullptr;
    if (pformulari == pestanyes) {
        for (int i = 0; i < pestanyes->TreeView->topLevelItemCount(); ++i)
            if (pestanyes->TreeView->topLevelItem(i)->isSelected())
                if (tM72cExtraControlScrollbox* p = pestanyes->PestanyaDeNode(pestanyes->TreeView->topLevelItem(i)))
                    ObjectesReferenciats << p;
    } else {
        for (int g = 0; g < estructura->TreeView->topLevelItemCount(); ++g) {
            QTreeWidgetItem* grup = estructura->TreeView->topLevelItem(g);
            for (int c = 0; c < grup->childCount(); ++c)
                if (grup->child(c)->isSelected())
                    if (tM72cExtraControl* o = estructura->ObjecteDeNode(grup->child(c)))
                        ObjectesReferenciats << o;
        }
    }
    // Starts with every group and keeps those that all selected objects have. With nothing
    // selected it is 0 and the panel shows just its heading.
    int mascara = ObjectesReferenciats.isEmpty() ? 0 : (cGrupPosicio | cGrupMida | cGrupTexte | cGrupCamp | cGrupValors);
    QString nomComu;
    bool nomsIguals = true;
    for (tM72cextraComponent* o : ObjectesReferenciats) {
        // An object that is on no tab has no place or size on the surface. The test for it comes
        // before those for edit and memo, so such a field offers its definition alone.
        const bool independent = dynamic_cast<tM72cExtraControl*>(o)
                                 && !Frame->PestanyaDeObjecte(static_cast<tM72cExtraControl*>(o));
        if (dynamic_cast<tM72cExtraControlScrollbox*>(o))
            mascara &= cGrupTexte;
        else if (dynamic_cast<tM72cExtraControlStaticText*>(o))
            mascara &= cGrupPosicio | cGrupTexte;
        else if (dynamic_cast<tM72cExtraControlMarc*>(o))
            mascara &= cGrupPosicio | cGrupMida | cGrupTexte;
        else if (independent)
            mascara &= cGrupCamp;
        else if (dynamic_cast<tM72cExtraControlEdit*>(o))
            mascara &= cGrupPosicio | cGrupCamp | cGrupValors;
        else if (dynamic_cast<tM72cExtraControlMemo*>(o))
            mascara &= cGrupPosicio | cGrupMida | cGrupCamp;
        // Labels and frames have no field name and are passed over; the first name found becomes
        // the one the others are compared with.
        const QString camp = campDe(o);
        if (!camp.isEmpty()) {
            if (nomComu.isEmpty())
                nomComu = camp;
            nomsIguals = nomsIguals && camp.compare(nomComu, Qt::CaseInsensitive) == 0;
        }
    }
    // Definitions are edited by field name, so the field and value editors stay only while all the
    // selected objects share one field. Two edits on the same field, even in different case, keep
    // them.
    if (!nomsIguals)
        mascara &= ~(cGrupCamp | cGrupValors);
    // Null when the last selected component is a tab, and then fPestanya holds it. The methods
    // that need a reference take fObj first and fPestanya second.
    if (!ObjectesReferenciats.isEmpty())
        fObj = dynamic_cast<tM72cExtraControl*>(ObjectesReferenciats.last());
    fPestanya = ObjectesReferenciats.isEmpty() ? nullptr
                                               : dynamic_cast<tM72cExtraControlScrollbox*>(ObjectesReferenciats.last());
    // With several objects the first sizing handle belongs to the surface's reference object, so
    // the panel starts from the same object as the alignment commands. The handle is a QPointer
    // and may already be null.
    if (ObjectesReferenciats.size() > 1 && !Frame->NodesMarcatge().isEmpty() && Frame->NodesMarcatge().first())
        if (tM72cExtraControl* referencia = Frame->ObjecteDeControl(Frame->NodesMarcatge().first()->Objecte()))
            fObj = referencia;
    tM72cextraComponent* objecteValors = fObj ? static_cast<tM72cextraComponent*>(fObj) : fPestanya;

    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contingut = new QWidget;
    // These still refer to the previous selection's widgets. They are cleared before the build
    // because TipusActual and Editor are called during it, and a selection without a field group
    // would otherwise go on using a combo about to be deleted.
    fEditors.clear();
    ComboTipus = nullptr;
    ReixaValors = nullptr;
    BotoBuscaPredefinit = nullptr;
    int top = 5;
    Capcalera = new QLabel(TextDissenyCampsExtra(ObjectesReferenciats.size() > 1 ? 3702 : 3701), contingut);
    QFont lletra = Capcalera->font();
    lletra.setBold(true);
    lletra.setUnderline(true);
    Capcalera->setFont(lletra);
    Capcalera->setStyleSheet(QStringLiteral("color: blue"));
    Capcalera->setGeometry(8, top, 300, 15);
    top += 20;
    // The order of these blocks is the order on screen: each helper places its row at top and
    // moves top down for the next.
    if (mascara & cGrupTexte)
        AfegeixEditorPropietat(contingut, top, QStringLiteral("texte"), 3727);
    if (mascara & cGrupPosicio) {
        // The caption is composed here from a pattern, so the text number is 0 and is not looked
        // up.
        AfegeixEditorPropietat(contingut, top, QStringLiteral("x"), 0, TextDissenyCampsExtra(3705).arg(QStringLiteral("X")));
        AfegeixEditorPropietat(contingut, top, QStringLiteral("y"), 0, TextDissenyCampsExtra(3705).arg(QStringLiteral("Y")));
    }
    if (mascara & cGrupMida) {
        AfegeixEditorPropietat(contingut, top, QStringLiteral("amplada"), 3715);
        AfegeixEditorPropietat(contingut, top, QStringLiteral("alcada"), 3716);
    }
    // These two tables get no default value editor; their fields still show name, type, length and
    // decimals.
    const QString taula = FinestraDlgs->cExtraControls()->NomTaula.toUpper();
    if (mascara & cGrupCamp) {
        AfegeixEditorPropietat(contingut, top, QStringLiteral("camp"), 3707);
        AfegeixComboPropietat(contingut, top);
        AfegeixEditorPropietat(contingut, top, QStringLiteral("longitud"), 3713);
        AfegeixEditorPropietat(contingut, top, QStringLiteral("decimals"), 3714);
        if (taula != QLatin1String("KVLIN") && taula != QLatin1String("LGASC"))
            AfegeixEditorPropietat(contingut, top, QStringLiteral("predefinit"), 3736);
        // Must follow AfegeixComboPropietat, because TipusActual reads the combo. Decimals are
        // open for N alone; length is closed for F and M, whose length EscriuValorPropietat sets
        // itself.
        const QString tipus = TipusActual();
        if (auto* e = Editor(QStringLiteral("decimals")))
            e->setEnabled(tipus == QLatin1String("N"));
        if (auto* e = Editor(QStringLiteral("longitud")))
            e->setEnabled(tipus != QLatin1String("F") && tipus != QLatin1String("M"));
    }
    if (mascara & cGrupValors)
        AfegeixReixaValors(contingut, top);
    // The scroll area does not resize its content, so the content needs its final size here: top
    // has passed the last row, and 8 pixels are left below it.
    contingut->resize(305, top + 8);
    area->setWidget(contingut);
    (void)objecteValors;
    // The member is moved to the new area before the old one is deleted, so it never points at a
    // dead widget. Deleting the old area also takes its labels, editors and grid, which are
    // children of its content.
    QScrollArea* vell = ScrollBox;
    ScrollBox = area;
    layout()->addWidget(area);
    area->show();
    delete vell;
    layout()->activate();
    SemaforCarregantPropietats = false;
}

// Adds one caption and editor row, fills it from the reference object and connects it to
// ValidaIAplica. parLabel wins over parTextLabel when it is not empty. parTop is both input and
// output and grows by 23.
void TM72CampsExtraFinestraDlgPropietats::AfegeixEditorPropietat(QWidget* parArea, int& parTop,
                                                                 const QString& parPropietat, int parTextLabel,
                                                                 const QString& parLabel)
{
    auto* label = new QLabel(parLabel.isEmpty() ? TextDissenyCampsExtra(parTextLabel) : parLabel, parArea);
    label->setGeometry(18, parTop + 3, 108, 17);
    auto* editor = new tM72CampsExtraEditorPropietats(parArea);
    editor->setObjectName(QStringLiteral("Propietat_") + parPropietat);
    editor->NomPropietat = parPropietat;
    const bool text = parPropietat == QLatin1String("texte") || parPropietat == QLatin1String("camp")
                      || parPropietat == QLatin1String("predefinit");
    // The properties that are not text are whole numbers of at most five characters.
    if (!text) {
        editor->PosaTipus(tNumeric);
        editor->Longitud = 5;
        editor->setMaxLength(5);
    }
    if (parPropietat == QLatin1String("camp")) {
        editor->Majuscules = true;
        editor->setMaxLength(30);
    }
    if (parPropietat == QLatin1String("predefinit")) {
        editor->Taules = FinestraDlgs->cExtraControls()->NomTaula;
        // Its builder: the table's columns and the SQL functions, a result of type C.
        editor->setProperty(cPropietatTaulesConstructor, editor->Taules);
        editor->setProperty(cPropietatTipusResultatConstructor, QStringLiteral("C"));
        // The editor's own search and the button beside it lead to the same method.
        editor->OnPulsaBusca = [this](tM72Edit*) { BuscaPredefinit(); };
    }
    tM72cextraComponent* referencia = fObj ? static_cast<tM72cextraComponent*>(fObj) : fPestanya;
    // The reference object's value is kept even when several objects are selected, but then the
    // editor stays blank. A blank there means leave each object's value alone, and ValidaIAplica
    // and EscriuValorPropietat depend on that.
    editor->ValorInicial = LlegeixValorPropietat(referencia, parPropietat);
    if (ObjectesReferenciats.size() == 1)
        editor->setText(editor->ValorInicial.toString());
    // The default value leaves room for its search button inside the rows' width.
    const int ample = parPropietat == QLatin1String("predefinit") ? 146 : text ? 170 : 60;
    editor->setGeometry(128, parTop, ample, 21);
    if (parPropietat == QLatin1String("predefinit")) {
        BotoBuscaPredefinit = new tM72SpeedButton(parArea);
        BotoBuscaPredefinit->setObjectName(QStringLiteral("BotoBuscaPredefinit"));
        BotoBuscaPredefinit->PosaTipusBoto(tM72TSB_F3);
        BotoBuscaPredefinit->PosaTipusImatge(tBoto_F3);
        BotoBuscaPredefinit->PosaPotPendreMidaEspecial(true);
        // The button starts at 128 + 146 + 2 = 276 and ends at 300, inside the content's width of
        // 305.
        BotoBuscaPredefinit->setGeometry(128 + ample + 2, parTop, 24, 21);
        BotoBuscaPredefinit->OnClickPrestat = [this] { BuscaPredefinit(); };
    }
    // QLineEdit raises this on Enter and on losing the focus, not at each key, so half-typed
    // numbers are never checked.
    connect(editor, &QLineEdit::editingFinished, this, [this, editor] {
        if (!SemaforCarregantPropietats)
            ValidaIAplica(editor, true);
    });
    fEditors.insert(parPropietat, editor);
    parTop += 23;
}

void TM72CampsExtraFinestraDlgPropietats::AfegeixComboPropietat(QWidget* parArea, int& parTop)
{
    auto* label = new QLabel(TextDissenyCampsExtra(3708), parArea);
    label->setGeometry(18, parTop + 3, 108, 17);
    ComboTipus = new tM72ComboBox(parArea);
    ComboTipus->setObjectName(QStringLiteral("Propietat_tipus"));
    // The KVLIN table is not offered the memo type. The texts and the letters must grow together,
    // because TipusActual uses the combo's index to pick the letter.
    const bool kvlin = FinestraDlgs->cExtraControls()->NomTaula.compare(QLatin1String("KVLIN"), Qt::CaseInsensitive) == 0;
    QStringList textos{TextDissenyCampsExtra(3709), TextDissenyCampsExtra(3710), TextDissenyCampsExtra(3711)};
    QStringList lletres{QStringLiteral("A"), QStringLiteral("N"), QStringLiteral("F")};
    if (!kvlin) {
        textos << TextDissenyCampsExtra(3712);
        lletres << QStringLiteral("M");
    }
    ComboTipus->addItems(textos);
    ComboTipus->ItemsFitxer = lletres;
    const QString camp = campDe(fObj);
    // Looks in the structure saved when the design began. No result means the field was added
    // during this session and its type is still open.
    const std::optional<tM72cExtraEstructuraCamp> inicial = CampInicial(Frame->cDissenyExtraEstructuraBDInicial, camp);
    const QString tipus = inicial ? QString(inicial->Tipus) : LlegeixValorPropietat(fObj, QStringLiteral("tipus")).toString();
    // With several objects on a new field no type is preselected. The index is also -1 when the
    // letter is not in the list, for instance M in KVLIN.
    ComboTipus->setCurrentIndex(ObjectesReferenciats.size() == 1 || inicial ? int(lletres.indexOf(tipus)) : -1);
    // A field that existed when the design began keeps its type.
    ComboTipus->setEnabled(!inicial);
    ComboTipus->setGeometry(128, parTop, 120, 21);
    // Connected after the index is set, so showing the current type does not count as changing it.
    connect(ComboTipus, &QComboBox::currentIndexChanged, this, [this] {
        if (!SemaforCarregantPropietats)
            TipusChange();
    });
    parTop += 23;
}

// Adds the two-column grid of allowed values and the signals that keep it tidy. It must run after
// the combo's row, since the current type decides which list is shown and whether the grid is
// enabled.
void TM72CampsExtraFinestraDlgPropietats::AfegeixReixaValors(QWidget* parArea, int& parTop)
{
    auto* titol = new QLabel(TextDissenyCampsExtra(3717), parArea);
    QFont lletra = titol->font();
    lletra.setBold(true);
    titol->setFont(lletra);
    titol->setGeometry(8, parTop + 3, 300, 17);
    parTop += 23;
    ReixaValors = new QTableWidget(0, 2, parArea);
    ReixaValors->setObjectName(QStringLiteral("ReixaValors"));
    ReixaValors->setHorizontalHeaderLabels({TextDissenyCampsExtra(3703), TextDissenyCampsExtra(3704)});
    ReixaValors->horizontalHeader()->setStretchLastSection(true);
    ReixaValors->verticalHeader()->hide();
    // The height comes to 4 * 22 + 3 + 30 = 121 pixels, so with its title the block moves parTop
    // down by 144.
    ReixaValors->setGeometry(18, parTop, 280, 4 * 22 + 3 + 30);
    parTop += ReixaValors->height();
    // One remembered list per slot of indexTipus, so switching from A to N and back brings the A
    // list back. Only the current type's slot is filled at the start; the others are empty until
    // the user enters values under them.
    fValorsPerTipus = QStringList{QString(), QString(), QString()};
    const QString tipus = TipusActual();
    fValorsPerTipus[indexTipus(tipus.isEmpty() ? u'A' : tipus.at(0))] =
        LlegeixValorPropietat(fObj, QStringLiteral("valors")).toString();
    auto ompleFiles = [this](const QString& parLlista) {
        // Without the blocker each cell set here would raise cellChanged.
        const QSignalBlocker bloqueig(ReixaValors);
        OmpleReixaValors(*ReixaValors, parLlista);
        // The user role of column 0 keeps the last accepted value, which ValorsValidaCell puts
        // back when it rejects a new one.
        for (int r = 0; r < ReixaValors->rowCount(); ++r)
            ReixaValors->item(r, 0)->setData(Qt::UserRole, ReixaValors->item(r, 0)->text());
    };
    ompleFiles(fValorsPerTipus[indexTipus(tipus.isEmpty() ? u'A' : tipus.at(0))]);
    ReixaValors->setEnabled(tipus != QLatin1String("M") && tipus != QLatin1String("F"));
    // A click on the focused cell edits it, as a typed key or F2 does; Ctrl+Delete takes a row out.
    ReixaValors->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked
                                 | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    ReixaValors->setSelectionMode(QAbstractItemView::SingleSelection);
    ReixaValors->setShowGrid(true);
    ReixaValors->installEventFilter(this);
    connect(ReixaValors, &QTableWidget::cellChanged, this, [this](int parFila, int parColumna) {
        if (!SemaforCarregantPropietats)
            ValorsValidaCell(parFila, parColumna, ReixaValors->item(parFila, parColumna)->text());
    });
    // Empty rows do not stay: one the cursor leaves goes (but the last, which takes a new entry).
    connect(ReixaValors, &QTableWidget::currentCellChanged, this, [this](int parFila, int, int parAnterior, int) {
        // Ignored when there was no previous row, when the cursor moved within the same row, when
        // the row left is the closing empty one, or when it has content.
        if (parAnterior < 0 || parAnterior == parFila || parAnterior >= ReixaValors->rowCount() - 1
            || !filaBuida(ReixaValors, parAnterior))
            return;
        // The grid is still changing its current cell when this signal arrives, so the removal
        // waits for the event loop. By then rows may have moved or gone, which is why the
        // conditions are tested again.
        QMetaObject::invokeMethod(this, [this, fila = parAnterior, seguent = parFila] {
            if (!ReixaValors || fila >= ReixaValors->rowCount() - 1 || !filaBuida(ReixaValors, fila)
                || ReixaValors->currentRow() == fila)
                return;
            const QSignalBlocker bloqueig(ReixaValors);
            ReixaValors->removeRow(fila);
            // Rows below the removed one move up by one: leaving empty row 1 for row 3 puts the
            // cursor on row 2, the same entry as before.
            ReixaValors->setCurrentCell(seguent > fila ? seguent - 1 : seguent, qMax(ReixaValors->currentColumn(), 0));
        }, Qt::QueuedConnection);
    });
}

// Turns the grid back into the stored list. Every entry ends with the terminator, the last one
// too, and rows blank in both columns are left out, so the closing row never gets into the list. A
// row with only a text is kept, with an empty value before the separator.
QString TM72CampsExtraFinestraDlgPropietats::ValorsDeReixa() const
{
    QString llista;
    for (int r = 0; r < ReixaValors->rowCount(); ++r) {
        const QString valor = treuEspaisDreta(ReixaValors->item(r, 0) ? ReixaValors->item(r, 0)->text() : QString());
        const QString texte = treuEspaisDreta(ReixaValors->item(r, 1) ? ReixaValors->item(r, 1)->text() : QString());
        if (valor.isEmpty() && texte.isEmpty())
            continue;
        llista += valor + cM72SeparadorValorText + texte + cM72FinalEntradaValors;
    }
    return llista;
}

// Checks a changed cell, tidies it, and stores the whole list in the model. Returns false when
// there is no such row or the value was rejected, and then the model is untouched. Texts in column
// 1 are not checked.
bool TM72CampsExtraFinestraDlgPropietats::ValorsValidaCell(int parFila, int parColumna, const QString& parText)
{
    if (!ReixaValors || parFila < 0 || parFila >= ReixaValors->rowCount())
        return false;
    const QString text = treuEspaisDreta(parText);
    if (parColumna == 0) {
        // The list includes the checked row itself, so its index goes along with it to the check.
        QStringList valors;
        for (int r = 0; r < ReixaValors->rowCount(); ++r)
            valors << treuEspaisDreta(ReixaValors->item(r, 0) ? ReixaValors->item(r, 0)->text() : QString());
        if (const int error = ValidaValorLlistaCampExtra(valors, parFila, text)) {
            MissatgeDlgNum(error, mtWarning, mbOK, 0, 3700, mbdOK);
            // The old value goes back with signals blocked; otherwise the restored text would come
            // in here as another edit.
            const QSignalBlocker bloqueig(ReixaValors);
            ReixaValors->item(parFila, 0)->setText(ReixaValors->item(parFila, 0)->data(Qt::UserRole).toString());
            return false;
        }
    }
    {
        // Setting the trimmed text would raise cellChanged again and call this method from within
        // itself.
        const QSignalBlocker bloqueig(ReixaValors);
        if (!ReixaValors->item(parFila, parColumna))
            ReixaValors->setItem(parFila, parColumna, new QTableWidgetItem);
        ReixaValors->item(parFila, parColumna)->setText(text);
        if (parColumna == 0)
            ReixaValors->item(parFila, 0)->setData(Qt::UserRole, text);
        // The last row is always the empty one that takes a new entry.
        if (parFila == ReixaValors->rowCount() - 1 && !text.isEmpty()) {
            const int fila = ReixaValors->rowCount();
            ReixaValors->insertRow(fila);
            ReixaValors->setItem(fila, 0, new QTableWidgetItem);
            ReixaValors->setItem(fila, 1, new QTableWidgetItem);
        }
    }
    // The list is read again from all rows instead of patching one entry. It is kept for the
    // current type as well as written, so TipusChange can bring it back later.
    const QString llista = ValorsDeReixa();
    const QString tipus = TipusActual();
    fValorsPerTipus[indexTipus(tipus.isEmpty() ? u'A' : tipus.at(0))] = llista;
    EscriuValorPropietat(QStringLiteral("valors"), llista);
    return true;
}

// Removes the current row on Ctrl+Delete and stores the shortened list at once. Does nothing on a
// disabled grid, so the list of a type without values cannot be altered.
void TM72CampsExtraFinestraDlgPropietats::ValorsEsborraFiles()
{
    if (!ReixaValors || !ReixaValors->isEnabled())
        return;
    const int actual = ReixaValors->currentRow();
    if (actual < 0 || actual >= ReixaValors->rowCount())
        return;
    {
        const QSignalBlocker bloqueig(ReixaValors);
        // A lone row is blanked instead of removed, because the grid must keep a row where a new
        // entry can be typed.
        if (ReixaValors->rowCount() == 1) {
            ReixaValors->setItem(0, 0, new QTableWidgetItem);
            ReixaValors->setItem(0, 1, new QTableWidgetItem);
        } else {
            ReixaValors->removeRow(actual);
        }
        // The last row is always the empty one that takes a new entry.
        const int ultima = ReixaValors->rowCount() - 1;
        auto textDe = [this](int parFila, int parColumna) {
            return ReixaValors->item(parFila, parColumna) ? ReixaValors->item(parFila, parColumna)->text() : QString();
        };
        // Deleting the closing row itself leaves a filled row at the end; with one entry and the
        // empty row, removing row 1 ends here and a new empty row is added.
        if (ultima < 0 || !textDe(ultima, 0).trimmed().isEmpty() || !textDe(ultima, 1).trimmed().isEmpty()) {
            ReixaValors->insertRow(ultima + 1);
            ReixaValors->setItem(ultima + 1, 0, new QTableWidgetItem);
            ReixaValors->setItem(ultima + 1, 1, new QTableWidgetItem);
        }
        for (int r = 0; r < ReixaValors->rowCount(); ++r)
            if (ReixaValors->item(r, 0))
                ReixaValors->item(r, 0)->setData(Qt::UserRole, ReixaValors->item(r, 0)->text());
        // Still under the blocker, so moving the cursor does not start the removal of empty rows.
        // After deleting the bottom row the cursor stops at the new last one.
        ReixaValors->setCurrentCell(qMin(actual, ReixaValors->rowCount() - 1), 0);
    }
    const QString llista = ValorsDeReixa();
    const QString tipus = TipusActual();
    fValorsPerTipus[indexTipus(tipus.isEmpty() ? u'A' : tipus.at(0))] = llista;
    // There is no later point where the grid's list is taken, so the deletion is applied now.
    EscriuValorPropietat(QStringLiteral("valors"), llista);
}

// Opens an empty row above the current one on Ctrl+Insert and starts editing its value. The model
// is not touched here; the entry is stored when ValorsValidaCell accepts a cell.
void TM72CampsExtraFinestraDlgPropietats::ValorsInsereixFila()
{
    if (!ReixaValors || !ReixaValors->isEnabled())
        return;
    // With no current cell the row goes to the top. On a row that is already blank, such as the
    // closing one, nothing is inserted, so empty rows do not pile up.
    const int actual = qMax(ReixaValors->currentRow(), 0);
    if (actual >= ReixaValors->rowCount() || filaBuida(ReixaValors, actual))
        return;
    {
        const QSignalBlocker bloqueig(ReixaValors);
        ReixaValors->insertRow(actual);
        ReixaValors->setItem(actual, 0, new QTableWidgetItem);
        ReixaValors->setItem(actual, 1, new QTableWidgetItem);
        // The last accepted value of a new row is blank, so a rejected first entry returns to
        // blank.
        ReixaValors->item(actual, 0)->setData(Qt::UserRole, QString());
    }
    ReixaValors->setCurrentCell(actual, 0);
    ReixaValors->editItem(ReixaValors->item(actual, 0));
}

// Asks the main window to search a default value and applies the answer. Reached from the editor
// and from its button, and does nothing when the table shows no default editor.
void TM72CampsExtraFinestraDlgPropietats::BuscaPredefinit()
{
    tM72CampsExtraEditorPropietats* editor = Editor(QStringLiteral("predefinit"));
    if (!editor)
        return;
    editor->setFocus();
    // Any answer but 1 counts as no result, and nothing is applied.
    if (EnviaAFinestraPrincipal(M72MSG_Busca, 10006, 0) != 1)
        return;
    // The answer goes into the definition now: set by the search, not typed, it would not be
    // applied by leaving the editor.
    ValidaIAplica(editor, true);
    // The focus may have gone elsewhere during the search; with the whole text selected the user
    // can type over the result.
    editor->setFocus();
    editor->selectAll();
}

// Returning true stops the grid from handling the two key combinations as well. Delete or Insert
// without Ctrl goes on to the normal handling.
bool TM72CampsExtraFinestraDlgPropietats::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == ReixaValors && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // While a cell is edited its editor has the keys, so this is the grid's own.
        if (tecla->key() == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier)) {
            ValorsEsborraFiles();
            return true;
        }
        if (tecla->key() == Qt::Key_Insert && (tecla->modifiers() & Qt::ControlModifier)) {
            ValorsInsereixFila();
            return true;
        }
    }
    return QWidget::eventFilter(parObjecte, event);
}

// Runs when the user picks another type. It first brings the grid and the two size editors in line
// with the new type and writes the type last, with the lengths that EscriuValorPropietat takes
// from the editors' initial values.
void TM72CampsExtraFinestraDlgPropietats::TipusChange()
{
    const QString tipus = TipusActual();
    if (ReixaValors) {
        const bool actiu = tipus != QLatin1String("M") && tipus != QLatin1String("F");
        ReixaValors->setEnabled(actiu);
        const QSignalBlocker bloqueig(ReixaValors);
        // The old type's rows go in any case. Types F and M are left with one blank row on a
        // disabled grid; A and N get their remembered list back.
        ReixaValors->setRowCount(1);
        ReixaValors->setItem(0, 0, new QTableWidgetItem);
        ReixaValors->setItem(0, 1, new QTableWidgetItem);
        if (actiu) {
            OmpleReixaValors(*ReixaValors, fValorsPerTipus.value(indexTipus(tipus.at(0))));
        }
    }
    const bool un = ObjectesReferenciats.size() == 1;
    if (auto* e = Editor(QStringLiteral("decimals"))) {
        e->setEnabled(tipus == QLatin1String("N"));
        // The text is cleared but ValorInicial is not, so going from N with 2 decimals to A and
        // back to N shows 2 again. Setting text from code does not raise editingFinished, so
        // nothing is applied here.
        e->setText(tipus == QLatin1String("N") && un ? e->ValorInicial.toString() : QString());
    }
    if (auto* e = Editor(QStringLiteral("longitud"))) {
        const bool actiu = tipus != QLatin1String("F") && tipus != QLatin1String("M");
        e->setEnabled(actiu);
        e->setText(actiu && un ? e->ValorInicial.toString() : QString());
    }
    EscriuValorPropietat(QStringLiteral("tipus"), tipus);
}

// Checks an editor's text, restores the old one if it is rejected, or else writes it to all
// selected objects. Returns true also when there was nothing to apply. With parMostrarMissatges
// false the rejection is silent.
bool TM72CampsExtraFinestraDlgPropietats::ValidaIAplica(tM72CampsExtraEditorPropietats* parEditor,
                                                        bool parMostrarMissatges)
{
    const QString propietat = parEditor->NomPropietat;
    QString text = parEditor->text();
    const bool un = ObjectesReferenciats.size() == 1;
    // A blank with several objects selected is the untouched state, not a request to clear them.
    if (!un && text.isEmpty())
        return true;
    tM72cExtraControls* model = FinestraDlgs->cExtraControls();
    int error = 0;
    QString repetit;
    if (propietat == QLatin1String("texte")) {
        // A single tab or label needs a visible text; a frame may go without a caption.
        if (un && !dynamic_cast<tM72cExtraControlMarc*>(ObjectesReferenciats.first()) && text.trimmed().isEmpty())
            error = 3722;
    } else if (propietat == QLatin1String("camp")) {
        // The initial value tells the check which name the field has now. repetit is filled for
        // message 3720, the one with a place for a name. Names are stored in upper case, whatever
        // the user typed.
        error = ValidaNomCampExtra(text, model->EstructuraBD, parEditor->ValorInicial.toString(), &repetit);
        text = text.toUpper();
    } else if (propietat == QLatin1String("longitud") && un) {
        // The name comes from the editor if shown, because that is the one the user sees. Length
        // and decimals each pass the other's current text to their check, so changing one can be
        // refused because of the other.
        const QString camp = Editor(QStringLiteral("camp")) ? Editor(QStringLiteral("camp"))->text() : campDe(fObj);
        const std::optional<tM72cExtraEstructuraCamp> inicial = CampInicial(Frame->cDissenyExtraEstructuraBDInicial, camp);
        const QString tipus = TipusActual();
        error = ValidaLongitudCampExtra(text, tipus.isEmpty() ? u'A' : tipus.at(0),
                                        Editor(QStringLiteral("decimals")) ? Editor(QStringLiteral("decimals"))->text()
                                                                            : QString(),
                                        inicial ? inicial->Longitud : 1);
    } else if (propietat == QLatin1String("decimals") && un) {
        const QString camp = Editor(QStringLiteral("camp")) ? Editor(QStringLiteral("camp"))->text() : campDe(fObj);
        const std::optional<tM72cExtraEstructuraCamp> inicial = CampInicial(Frame->cDissenyExtraEstructuraBDInicial, camp);
        const QString tipus = TipusActual();
        error = ValidaDecimalsCampExtra(text, tipus.isEmpty() ? u'A' : tipus.at(0),
                                        Editor(QStringLiteral("longitud")) ? Editor(QStringLiteral("longitud"))->text()
                                                                            : QString(),
                                        inicial ? inicial->Decimals : 0);
    }
    if (error) {
        if (parMostrarMissatges) {
            if (error == 3720)
                MissatgeDlgText(TextDissenyCampsExtra(3720).arg(repetit), mtWarning, mbOK, 0, 3700, mbdOK);
            else
                MissatgeDlgNum(error, mtWarning, mbOK, 0, 3700, mbdOK);
        }
        // Back to the last accepted value, or to blank when several objects are selected, which
        // again means no change.
        parEditor->setText(un ? parEditor->ValorInicial.toString() : QString());
        return false;
    }
    // The text may differ from what was typed, since a field name is now in upper case.
    parEditor->setText(text);
    EscriuValorPropietat(propietat, text);
    tM72cextraComponent* referencia = fObj ? static_cast<tM72cextraComponent*>(fObj) : fPestanya;
    // Read back from the model after writing, so that the next rejected text returns to this value
    // and not to the one loaded first.
    parEditor->ValorInicial = LlegeixValorPropietat(referencia, propietat);
    return true;
}

// Applies one property to every selected object and brings its control, sizing handles and tree
// node along. It does not validate; the callers do that. Objects that lack the property are
// skipped, and so are controls or nodes that do not exist.
void TM72CampsExtraFinestraDlgPropietats::EscriuValorPropietat(const QString& parPropietat, const QString& parValor)
{
    const QString p = parPropietat.toLower();
    tM72cExtraControls* model = FinestraDlgs->cExtraControls();
    auto* estructura = FinestraDlgs->DlgEstructura;
    // An empty list of values is a real value, since deleting the last entry must reach all the
    // objects. For the other properties a blank with several objects changes nothing.
    if (ObjectesReferenciats.size() > 1 && parValor.isEmpty() && p != QLatin1String("valors"))
        return;
    // A copy, because changing a type replaces entries of ObjectesReferenciats while this loop
    // runs.
    const QList<tM72cextraComponent*> objectes = ObjectesReferenciats;
    for (tM72cextraComponent* component : objectes) {
        if (auto* pestanya = dynamic_cast<tM72cExtraControlScrollbox*>(component)) {
            if (p != QLatin1String("texte"))
                continue;
            pestanya->Texte = parValor;
            // Position of the tab counted from 1, as the tree shows it; it stays 0 if the tab is
            // not in the model.
            int numero = 0;
            for (int i = 0; i < model->PestanyaCount(); ++i)
                if (&model->Pestanya(i) == pestanya)
                    numero = i + 1;
            // The model points at the tab's scroll box, while the page control knows the page,
            // which is the scroll box's parent.
            if (auto* scroll = qobject_cast<QWidget*>(pestanya->fPtrControl.data()))
                if (QWidget* pagina = scroll->parentWidget())
                    Frame->fPageControl->setTabText(Frame->fPageControl->indexOf(pagina), parValor);
            if (QTreeWidgetItem* node = FinestraDlgs->DlgPestanyes->NodeDePestanya(pestanya))
                node->setText(0, TextDissenyCampsExtra(3719) + u' ' + QString::number(numero) + QStringLiteral(" \"")
                                     + parValor + u'"');
            continue;
        }
        auto* objecte = dynamic_cast<tM72cExtraControl*>(component);
        if (!objecte)
            continue;
        // Null for an object without a control on the surface, such as a field that is on no tab;
        // the model is still updated.
        auto* control = qobject_cast<QWidget*>(objecte->fPtrControl.data());
        QTreeWidgetItem* node = estructura->NodeDeObjecte(objecte);
        if (p == QLatin1String("texte")) {
            if (auto* etiqueta = dynamic_cast<tM72cExtraControlStaticText*>(objecte)) {
                etiqueta->Texte = parValor;
                if (auto* label = qobject_cast<QLabel*>(control)) {
                    label->setText(parValor);
                    // The label's width follows its text, so its handle has to be placed again.
                    label->adjustSize();
                    Frame->PosicionaNodesMarcatge(label);
                }
                if (node)
                    node->setText(0, parValor);
            } else if (auto* marc = dynamic_cast<tM72cExtraControlMarc*>(objecte)) {
                marc->Texte = parValor;
                if (auto* m = qobject_cast<tM72MarcCampsExtra*>(control))
                    m->PosaCaption(parValor);
                if (node)
                    node->setText(0, !parValor.isEmpty() ? parValor
                                                         : TextDissenyCampsExtra(3718) + u' '
                                                               + QString::number(node->parent()->indexOfChild(node) + 1));
            }
        } else if (p == QLatin1String("x") || p == QLatin1String("y")) {
            // Blanks around the number are accepted, and a text that is not a number gives 0.
            const int valor = parValor.trimmed().toInt();
            (p == QLatin1String("x") ? objecte->x : objecte->y) = valor;
            if (control) {
                control->move(objecte->x, objecte->y);
                Frame->PosicionaNodesMarcatge(control);
            }
        } else if (p == QLatin1String("amplada") || p == QLatin1String("alcada")) {
            const int valor = parValor.trimmed().toInt();
            const bool ample = p == QLatin1String("amplada");
            if (auto* marc = dynamic_cast<tM72cExtraControlMarc*>(objecte))
                (ample ? marc->Amplada : marc->Alcada) = valor;
            else if (auto* memo = dynamic_cast<tM72cExtraControlMemo*>(objecte))
                (ample ? memo->Amplada : memo->Alcada) = valor;
            if (control) {
                // Only the changed dimension comes from the value; the other is the control's
                // present one.
                control->resize(ample ? valor : control->width(), ample ? control->height() : valor);
                Frame->PosicionaNodesMarcatge(control);
            }
        } else if (p == QLatin1String("camp")) {
            auto* enllacat = dynamic_cast<tM72cExtraControlEnllacataCamp*>(objecte);
            if (!enllacat)
                continue;
            // The definition is found by the object's old name, so it has to be renamed before the
            // object. When several objects share the field, the first renames the definition and
            // the others just take the new name.
            for (tM72cExtraEstructuraCamp& camp : model->EstructuraBD)
                if (camp.NomCamp.toUpper() == enllacat->Camp.toUpper()) {
                    camp.NomCamp = parValor;
                    break;
                }
            enllacat->Camp = parValor;
            if (control)
                control->setObjectName(QStringLiteral("CAMPO_EXTRA_") + parValor);
            if (node)
                node->setText(0, parValor);
        } else if (p == QLatin1String("tipus")) {
            auto* enllacat = dynamic_cast<tM72cExtraControlEnllacataCamp*>(objecte);
            tM72cExtraEstructuraCamp* camp = definicio(model, campDe(objecte));
            if (!enllacat || !camp)
                continue;
            // The added letter makes an empty value count as type A and keeps at(0) in range.
            const QChar lletra = (parValor + u'A').at(0);
            // Read before the type is overwritten, since it decides below whether the object must
            // change class.
            const bool eraMemo = camp->Tipus == u'M';
            camp->Tipus = lletra;
            // The initial values are used and not the texts, because TipusChange may have just
            // blanked them. Going from A with length 20 to F stores 8, and back to A stores 20
            // again.
            const int longitudInicial = Editor(QStringLiteral("longitud"))
                                            ? Editor(QStringLiteral("longitud"))->ValorInicial.toInt()
                                            : camp->Longitud;
            const int decimalsInicial = Editor(QStringLiteral("decimals"))
                                            ? Editor(QStringLiteral("decimals"))->ValorInicial.toInt()
                                            : camp->Decimals;
            if (lletra == u'F') {
                camp->Longitud = 8;
                camp->Decimals = 0;
            } else if (lletra == u'A') {
                camp->Longitud = longitudInicial;
                camp->Decimals = 0;
            } else if (lletra == u'M') {
                camp->Longitud = 0;
                camp->Decimals = 0;
            } else {
                camp->Longitud = longitudInicial;
                camp->Decimals = decimalsInicial;
            }
            const QString valors = lletra == u'M' ? QString() : fValorsPerTipus.value(indexTipus(lletra));
            if (eraMemo != (lletra == u'M')) {
                // Between memo and the other types the object changes kind in its place.
                tM72cExtraControlScrollbox* pestanya = Frame->PestanyaDeObjecte(objecte);
                // Name and position are copied out before the object is taken off its tab. After
                // that, objecte and component serve only for comparing addresses, and nothing is
                // read through them.
                const QString nom = enllacat->Camp;
                const int x = objecte->x;
                const int y = objecte->y;
                const bool teniaControl = control != nullptr;
                if (control) {
                    // The handles refer to the control, so they are released before it is deleted.
                    Frame->AlliveraNodesMarcatgeDeObjecte(control);
                    delete control;
                }
                tM72cExtraControl* nou = nullptr;
                if (pestanya) {
                    // The index is taken while the object is still on the tab, so the substitute
                    // lands in the same place in the tab's order.
                    const int index = pestanya->IndexOf(objecte);
                    pestanya->TreuControl(objecte);
                    std::unique_ptr<tM72cExtraControl> substitut;
                    if (lletra == u'M') {
                        auto memo = std::make_unique<tM72cExtraControlMemo>();
                        memo->Camp = nom;
                        substitut = std::move(memo);
                    } else {
                        auto edit = std::make_unique<tM72cExtraControlEdit>();
                        edit->Camp = nom;
                        edit->Valors = valors;
                        substitut = std::move(edit);
                    }
                    substitut->x = x;
                    substitut->y = y;
                    nou = &pestanya->InsereixControl(index, std::move(substitut));
                } else {
                    // A field on no tab belongs to the structure dialog, which drops the old
                    // object and creates one of the new kind.
                    estructura->TreuIndependent(objecte);
                    nou = estructura->CreaIndependent(nom, lletra == u'M');
                    if (auto* edit = dynamic_cast<tM72cExtraControlEdit*>(nou))
                        edit->Valors = valors;
                }
                // The selection, the reference object and the tree node must all move to the new
                // object, or the next edit would go to the one just replaced.
                ObjectesReferenciats.replace(ObjectesReferenciats.indexOf(component), nou);
                if (fObj == objecte)
                    fObj = nou;
                if (node)
                    estructura->CanviaObjecteNode(node, nou);
                // Only an object that had a control gets a new one; NouControlAlFrame also marks
                // it, so it stays selected on the surface.
                if (teniaControl && pestanya)
                    Frame->NouControlAlFrame(*nou, *pestanya);
                continue;
            }
            if (auto* edit = dynamic_cast<tM72cExtraControlEdit*>(objecte))
                edit->Valors = valors;
            if (lletra != u'M' && control) {
                // Width follows the length at 8 pixels a character plus 7: length 10 gives 87
                // pixels, and type F with its length of 8 gives 71.
                control->resize(8 * camp->Longitud + 7, control->height());
                Frame->PosicionaNodesMarcatge(control);
            }
        } else if (p == QLatin1String("longitud")) {
            if (tM72cExtraEstructuraCamp* camp = definicio(model, campDe(objecte))) {
                camp->Longitud = parValor.trimmed().toInt();
                // A control of another class keeps its width; only the definition's length
                // changes.
                if (auto* edit = qobject_cast<tM72Edit*>(control)) {
                    edit->resize(8 * camp->Longitud + 7, edit->height());
                    Frame->PosicionaNodesMarcatge(edit);
                }
            }
        } else if (p == QLatin1String("decimals")) {
            if (tM72cExtraEstructuraCamp* camp = definicio(model, campDe(objecte)))
                camp->Decimals = parValor.trimmed().toInt();
        } else if (p == QLatin1String("predefinit")) {
            if (tM72cExtraEstructuraCamp* camp = definicio(model, campDe(objecte)))
                camp->Predefinit = parValor;
        } else if (p == QLatin1String("valors")) {
            if (auto* edit = dynamic_cast<tM72cExtraControlEdit*>(objecte))
                edit->Valors = parValor;
        }
    }
}

// Shows the result of moving or resizing on the surface. Changes of controls other than the
// reference object's are ignored, because the panel shows that object's values.
void TM72CampsExtraFinestraDlgPropietats::CanviadaPosicioOMida(QWidget* Sender, bool parCanviatX, bool parCanviatY,
                                                             bool parCanviatW, bool parCanviatH)
{
    if (!fObj || fObj->fPtrControl != Sender)
        return;
    const std::pair<const char*, bool> canvis[] = {
        {"x", parCanviatX}, {"y", parCanviatY}, {"amplada", parCanviatW}, {"alcada", parCanviatH}};
    for (const auto& [nom, canviat] : canvis) {
        tM72CampsExtraEditorPropietats* editor = Editor(QLatin1String(nom));
        if (!canviat || !editor)
            continue;
        // The value is read from the model, so the caller must have updated the object first.
        // Renewing ValorInicial keeps a later rejected text from bringing back the position before
        // the move.
        editor->ValorInicial = LlegeixValorPropietat(fObj, QLatin1String(nom));
        editor->setText(editor->ValorInicial.toString());
    }
}

// Shows the would-be position during a drag. Neither the model nor ValorInicial changes, and
// setting the text does not raise editingFinished, so these numbers are display only.
void TM72CampsExtraFinestraDlgPropietats::CanviaPosicioDragOver(int X, int Y)
{
    if (auto* x = Editor(QStringLiteral("x")))
        x->setText(QString::number(X));
    if (auto* y = Editor(QStringLiteral("y")))
        y->setText(QString::number(Y));
}
