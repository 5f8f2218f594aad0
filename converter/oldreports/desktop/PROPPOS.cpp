// TFPropietatsPosicio: the position dialog and the additional-data dialog of the old
// designer's items.

#include "PROPPOS.h"

#include "FLLCAMPS.h"
#include "Informe.h"
#include "M61BOTO.h"
#include "M61BOTO.Marc.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "ResourceLibrary.h"

#include <QApplication>
#include <QLabel>

namespace {

const QColor kColorMarcPosicio(0, 117, 234);
const QColor kColorRelleuPosicio(213, 234, 255);

// The parent widget owns the new edit, so nobody deletes it by hand. The height is fixed at 21
// pixels and the help number travels as a dynamic property.
TM61Edit* EditPosicio(QWidget* parPare, const char* parNom, int parX, int parY, int parAmplada, int parAjuda)
{
    auto* edit = new TM61Edit(parPare);
    edit->setObjectName(QString::fromLatin1(parNom));
    edit->setGeometry(parX, parY, parAmplada, 21);
    edit->setProperty("HelpContext", parAjuda);
    return edit;
}

TM61Marc* MarcPosicioDialeg(QWidget* parPare, const char* parNom, const QString& parCaption, const QRect& parRect)
{
    auto* marc = new TM61Marc(parPare);
    marc->setObjectName(QString::fromLatin1(parNom));
    marc->PosaCaption(parCaption);
    marc->setGeometry(parRect);
    // Frames are siblings of the fields drawn over them, not their parents. Sent to the bottom of
    // the stacking order, a frame cannot cover those labels and edits or take their clicks.
    marc->lower();
    return marc;
}

// Whole numbers of up to four characters. The length limit also decides the width of the position
// edits later in the constructor, so this must run before that step.
void PosaNumericPosicio(TM61Edit* parEdit)
{
    parEdit->PosaEditTipus(TM61TipusEdit::tNumeric);
    parEdit->PosaDecimals(0);
    parEdit->setMaxLength(4);
}

// Text is set only when the control is a line edit; the enabled and visible states apply to
// whatever widget is passed.
void CarregaCampPosicio(QWidget* parControl, const TCampDialeg& parCamp)
{
    if (auto* edit = qobject_cast<QLineEdit*>(parControl)) {
        edit->setText(parCamp.Text);
        // A long condition is read from its start.
        edit->setCursorPosition(0);
    }
    parControl->setEnabled(parCamp.Enabled);
    parControl->setVisible(parCamp.Visible);
}

void DesaCampPosicio(const QLineEdit* parEdit, TCampDialeg& parCamp)
{
    parCamp.Text = parEdit->text();
    parCamp.Enabled = parEdit->isEnabled();
    // isHidden() reports only whether this edit itself was hidden. isVisible() would also be false
    // while the dialog is not on screen, so saving before exec() or after closing would record
    // every field as invisible.
    parCamp.Visible = !parEdit->isHidden();
}

}  // namespace

QLabel* EtiquetaPosicio(QWidget* parPare, const char* parNom, const QString& parText, int parX, int parY)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QString::fromLatin1(parNom));
    etiqueta->move(parX, parY);
    etiqueta->adjustSize();
    return etiqueta;
}

TM61ComboBox* ComboPosicio(QWidget* parPare, const char* parNom, int parX, int parY, int parAmplada, int parAjuda)
{
    auto* combo = new TM61ComboBox(parPare);
    combo->setObjectName(QString::fromLatin1(parNom));
    combo->setGeometry(parX, parY, parAmplada, 21);
    combo->setProperty("HelpContext", parAjuda);
    return combo;
}

// An empty Items list means "keep the entries the combo already has", so the fixed or translated
// captions survive a load that carries only an index.
void CarregaLlistaDialeg(QComboBox* parCombo, const TLlistaDialeg& parLlista)
{
    if (!parLlista.Items.isEmpty()) {
        parCombo->clear();
        parCombo->addItems(parLlista.Items);
    }
    // An index past the end selects nothing instead of a wrong entry: index 4 in a list of two
    // becomes -1.
    parCombo->setCurrentIndex(parLlista.ItemIndex < parCombo->count() ? parLlista.ItemIndex : -1);
    // Comes after setCurrentIndex, because selecting an entry overwrites the edit text and would
    // lose what was typed freely. Combos that are not editable ignore Text.
    if (parCombo->isEditable())
        parCombo->setEditText(parLlista.Text);
    parCombo->setEnabled(parLlista.Enabled);
    parCombo->setVisible(parLlista.Visible);
}

// Copies the entries back as well as the choice, so loading the same state again rebuilds an
// identical list.
void DesaLlistaDialeg(const QComboBox* parCombo, TLlistaDialeg& parLlista)
{
    parLlista.Items.clear();
    for (int i = 0; i < parCombo->count(); ++i)
        parLlista.Items << parCombo->itemText(i);
    parLlista.ItemIndex = parCombo->currentIndex();
    parLlista.Text = parCombo->currentText();
    parLlista.Enabled = parCombo->isEnabled();
    parLlista.Visible = !parCombo->isHidden();
}

// The base receives a values object in either case. One allocated here is then owned by
// fValorsPosicioPropis and goes away with the dialog; one passed in stays the caller's and must
// outlive it.
TFPropietatsPosicio::TFPropietatsPosicio(QWidget* parPare, TValorsPropietatsPosicio* parValors)
    : TFPareDia(parPare, parValors ? parValors : new TValorsPropietatsPosicio)
{
    // Without values of the caller's the dialog keeps its own.
    if (!parValors)
        fValorsPosicioPropis.reset(&Valors());
    setObjectName(QStringLiteral("TFPropietatsPosicio"));
    Valors().HelpContext = 24325;
    setProperty("HelpContext", 24325);
    resize(width(), 357);
    Requadre->resize(Requadre->width(), 316);
    // Only buttons lying directly on the dialog go to the new bottom row. A recursive search would
    // also move buttons nested in other widgets, whose coordinates have a different origin.
    for (QWidget* boto : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        boto->move(boto->x(), 321);
    Panell->resize(Panell->width(), 305);
    Titol->setText(QStringLiteral("Datos Adicionales"));
    InfCompl->hide();

    MarcPosicio = MarcPosicioDialeg(Panell, "MarcPosicio", QStringLiteral("Posición"), QRect(16, 52, 477, 60));
    LVertical = EtiquetaPosicio(Panell, "LVertical", QStringLiteral("Vertical"), 30, 78);
    EVertical = EditPosicio(Panell, "EVertical", 120, 75, 40, 39141);
    Label1 = EtiquetaPosicio(Panell, "Label1", QStringLiteral("mm"), 166, 78);
    LHorizontal = EtiquetaPosicio(Panell, "LHorizontal", QStringLiteral("Horizontal"), 262, 78);
    EHorizontal = EditPosicio(Panell, "EHorizontal", 360, 75, 40, 39142);
    Label2 = EtiquetaPosicio(Panell, "Label2", QStringLiteral("mm"), 406, 78);
    MarcTamany = MarcPosicioDialeg(Panell, "MarcTamany", QStringLiteral("Tamaño"), QRect(16, 120, 477, 60));
    LAltura = EtiquetaPosicio(Panell, "LAltura", QStringLiteral("Altura"), 30, 146);
    EAltura = EditPosicio(Panell, "EAltura", 120, 143, 40, 39143);
    Label3 = EtiquetaPosicio(Panell, "Label3", QStringLiteral("mm"), 166, 146);
    LAnchura = EtiquetaPosicio(Panell, "LAnchura", QStringLiteral("Anchura"), 262, 146);
    EAnchura = EditPosicio(Panell, "EAnchura", 360, 143, 40, 39144);
    Label4 = EtiquetaPosicio(Panell, "Label4", QStringLiteral("mm"), 406, 146);
    LAnclatge = EtiquetaPosicio(Panell, "LAnclatge", QStringLiteral("Anclaje del Campo"), 16, 195);
    ComboAnclatge = ComboPosicio(Panell, "ComboAnclatge", 150, 192, 110, 39147);
    // The order matters: BotoPosicioClick carries just the index between dialogs, and
    // SetFitxerIdioma replaces the captions in this same order, left first.
    ComboAnclatge->addItems({QStringLiteral("Izquierda"), QStringLiteral("Derecha")});
    LRotacion = EtiquetaPosicio(Panell, "LRotacion", QStringLiteral("Rotación"), 300, 195);
    ComboRotacion = ComboPosicio(Panell, "ComboRotacion", 380, 192, 70, 39148);
    LFuenteA = EtiquetaPosicio(Panell, "LFuenteA", QStringLiteral("Fuente Modo Texto"), 16, 225);
    ComboPaso = ComboPosicio(Panell, "ComboPaso", 150, 222, 50, 39146);
    // BotoPosicioClick relies on these positions: its fallback index 4 selects "10". Inserting or
    // reordering entries changes what that fallback means.
    ComboPaso->addItems({QStringLiteral("20"), QStringLiteral("17"), QStringLiteral("15"), QStringLiteral("12"),
                         QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("5")});
    Label5 = EtiquetaPosicio(Panell, "Label5", QStringLiteral("cpi"), 206, 225);
    LCoordExp = EtiquetaPosicio(Panell, "LCoordExp", QStringLiteral("Anchura al Exportar"), 300, 225);
    CoordExp = EditPosicio(Panell, "CoordExp", 440, 222, 40, 39145);
    PosaNumericPosicio(CoordExp);
    LExportTitol = EtiquetaPosicio(Panell, "LExportTitol", QStringLiteral("Título al Exportar"), 16, 255);
    EditExportTitol = EditPosicio(Panell, "EditExportTitol", 150, 252, 100, 0);
    EditExportTitol->setMaxLength(10);
    LExportTitol->hide();
    EditExportTitol->hide();
    LimprimirCuando = EtiquetaPosicio(Panell, "LimprimirCuando", QStringLiteral("Listar cuando se cumpla la condición"),
                                      16, 283);
    ECondicion = EditPosicio(Panell, "ECondicion", 250, 280, 243, 39149);
    ECondicion->PosaTipusBoto(TM61TipusBotoDinsEdit::TbDropDown);
    // Rotation starts hidden and appears only when CarregaValors loads a state that marks it
    // visible.
    LRotacion->hide();
    ComboRotacion->hide();
    for (TM61Edit* edit : {EVertical, EHorizontal, EAltura, EAnchura})
        PosaNumericPosicio(edit);
    setTabOrder(EVertical, EHorizontal);
    setTabOrder(EHorizontal, EAltura);
    setTabOrder(EAltura, EAnchura);
    setTabOrder(EAnchura, ComboAnclatge);
    setTabOrder(ComboAnclatge, ComboRotacion);
    setTabOrder(ComboRotacion, ComboPaso);
    setTabOrder(ComboPaso, CoordExp);
    setTabOrder(CoordExp, EditExportTitol);
    setTabOrder(EditExportTitol, ECondicion);

    // FormCreate: the frames' colours, the position edits' width from their length.
    for (TM61Marc* marc : {MarcPosicio, MarcTamany}) {
        marc->PosaColorMarc(kColorMarcPosicio);
        marc->PosaColorRelleu(kColorRelleuPosicio);
    }
    for (TM61Edit* edit : {EVertical, EHorizontal}) {
        // With the limit of 4 characters this gives 4 * 8 + 7 = 39 pixels. Without the limit set
        // earlier, QLineEdit's default of 32767 would make the edit enormous.
        edit->resize(edit->maxLength() * 8 + 7, edit->height());
    }
    // Right-aligns each edit 10 pixels before its "mm" label: 166 - 10 - 39 puts EVertical at x
    // 117, and 406 - 10 - 39 puts EHorizontal at 357.
    EVertical->move(Label1->x() - 10 - EVertical->width(), EVertical->y());
    EHorizontal->move(Label2->x() - 10 - EHorizontal->width(), EHorizontal->y());
    // The size edits copy column and width from the position edits above them, so this has to
    // follow the resize and the move.
    EAltura->setGeometry(EVertical->x(), EAltura->y(), EVertical->width(), EAltura->height());
    EAnchura->setGeometry(EHorizontal->x(), EAnchura->y(), EHorizontal->width(), EAnchura->height());

    // Reaches the edits that exist at this moment. Those a subclass creates afterwards in its own
    // constructor are not covered.
    for (TM61Edit* edit : findChildren<TM61Edit*>())
        edit->ManualIntroRetro = true;
    ECondicion->OnPulsaBusca = [this](TM61Edit*) { ECondicionPulsaBusca(); };
    ECondicion->installEventFilter(this);
    connect(InfCompl, &QAbstractButton::clicked, this, [this] { BotoPosicioClick(); });
    // activated fires only when the user picks an entry. The setCurrentIndex calls in
    // CarregaValors, PosaRotacio and SetFitxerIdioma therefore do not set off a rotation change
    // and its recalculation of the sizes.
    connect(ComboRotacion, qOverload<int>(&QComboBox::activated), this, [this](int) { ComboRotacionChange(); });
}

TFPropietatsPosicio::~TFPropietatsPosicio() = default;

// A text that comes back empty leaves the Spanish caption from the constructor in place, so an
// incomplete language file never blanks a label.
void TFPropietatsPosicio::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPareDia::SetFitxerIdioma(parFitxer);
    const auto text = [parFitxer](int parNumero) { return DonaTitolORecurs(parFitxer, parNumero); };
    const auto etiqueta = [&](QLabel* parLabel, int parNumero) {
        const QString t = text(parNumero);
        if (!t.isEmpty()) {
            parLabel->setText(t);
            parLabel->adjustSize();
        }
    };
    etiqueta(Titol, 40030);
    // The etiqueta helper shrinks a label to its text; the title gets its fixed size back here.
    Titol->resize(507, 29);
    if (const QString t = text(40033); !t.isEmpty())
        MarcPosicio->PosaCaption(t);
    etiqueta(LVertical, 40034);
    etiqueta(LHorizontal, 40035);
    if (const QString t = text(40036); !t.isEmpty())
        MarcTamany->PosaCaption(t);
    etiqueta(LAltura, 40037);
    etiqueta(LAnchura, 40038);
    etiqueta(LAnclatge, 40039);
    // clear() drops the selection, so the index is remembered first and restored after the
    // translated captions are in.
    const int anclatge = ComboAnclatge->currentIndex();
    if (const QString e = text(40040), d = text(40041); !e.isEmpty() && !d.isEmpty()) {
        ComboAnclatge->clear();
        ComboAnclatge->addItems({e, d});
        ComboAnclatge->setCurrentIndex(anclatge);
    }
    etiqueta(LFuenteA, 40042);
    etiqueta(LExportTitol, 40043);
    etiqueta(LCoordExp, 40044);
    etiqueta(LimprimirCuando, 40045);
    etiqueta(LRotacion, 40096);
    QStringList angles;
    for (int n = 40097; n <= 40100; ++n)
        angles << text(n);
    // All four angles or none: the index stands for the rotation value, and a missing caption
    // would leave a blank choice. A null QString compares equal to an empty one, so either kind
    // counts as missing.
    if (!angles.contains(QString())) {
        ComboRotacion->clear();
        ComboRotacion->addItems(angles);
        // Restored from fRotacio and not from the combo, which may have had no entries when the
        // angle was set and would then report -1.
        ComboRotacion->setCurrentIndex(static_cast<int>(fRotacio));
    }
}

// Sets field and combo together. fRotacio is the value DesaValors stores, so code that changes
// only the combo index does not change the saved rotation.
void TFPropietatsPosicio::PosaRotacio(TAnglesRotacionEtiqueta parRotacio)
{
    fRotacio = parRotacio;
    ComboRotacion->setCurrentIndex(static_cast<int>(parRotacio));
}

void TFPropietatsPosicio::CarregaValors()
{
    TValorsPropietatsPosicio& v = Valors();
    for (auto [edit, camp] : {std::pair{EVertical, &v.EVertical}, std::pair{EHorizontal, &v.EHorizontal},
                              std::pair{EAltura, &v.EAltura}, std::pair{EAnchura, &v.EAnchura}}) {
        // Works on a copy, so hiding the edit because its frame is hidden does not alter the
        // visible state in the caller's values.
        TCampDialeg estat = *camp;
        estat.Visible = camp->Visible && !fMarcsAmagats;
        CarregaCampPosicio(edit, estat);
    }
    CarregaCampPosicio(CoordExp, v.CoordExp);
    CarregaCampPosicio(EditExportTitol, v.EditExportTitol);
    CarregaCampPosicio(ECondicion, v.ECondicion);
    CarregaLlistaDialeg(ComboAnclatge, v.ComboAnclatge);
    CarregaLlistaDialeg(ComboPaso, v.ComboPaso);
    TLlistaDialeg rotacio = v.ComboRotacion;
    // The stored rotation overrides the list's own index, so the two cannot disagree on screen.
    rotacio.ItemIndex = static_cast<int>(v.Rotacio());
    CarregaLlistaDialeg(ComboRotacion, rotacio);
    fRotacio = v.Rotacio();
    // Captions and unit labels follow the state just given to their edit, so this loop must run
    // after the fields are loaded.
    for (auto [etiqueta, camp] : {std::pair{LVertical, EVertical}, std::pair{Label1, EVertical},
                                  std::pair{LHorizontal, EHorizontal}, std::pair{Label2, EHorizontal},
                                  std::pair{LAltura, EAltura}, std::pair{Label3, EAltura},
                                  std::pair{LAnchura, EAnchura}, std::pair{Label4, EAnchura},
                                  std::pair{LCoordExp, CoordExp}, std::pair{LExportTitol, EditExportTitol},
                                  std::pair{LimprimirCuando, ECondicion}}) {
        etiqueta->setEnabled(camp->isEnabled());
        etiqueta->setVisible(!camp->isHidden());
    }
    // Loading has just shown some of these controls again, so they are hidden once more. It must
    // happen before the lines below, which derive label visibility from the combos.
    if (fMarcsAmagats)
        AmagaMarcsPosicio();
    LAnclatge->setVisible(!ComboAnclatge->isHidden());
    LAnclatge->setEnabled(ComboAnclatge->isEnabled());
    LRotacion->setVisible(!ComboRotacion->isHidden());
    LFuenteA->setVisible(!ComboPaso->isHidden());
    LFuenteA->setEnabled(ComboPaso->isEnabled());
    Label5->setVisible(!ComboPaso->isHidden());
    Label5->setEnabled(ComboPaso->isEnabled());
}

void TFPropietatsPosicio::DesaValors()
{
    TValorsPropietatsPosicio& v = Valors();
    for (auto [edit, camp] : {std::pair{EVertical, &v.EVertical}, std::pair{EHorizontal, &v.EHorizontal},
                              std::pair{EAltura, &v.EAltura}, std::pair{EAnchura, &v.EAnchura}}) {
        // Inside hidden frames an edit is still a visible field of its dialog.
        const bool visible = camp->Visible;
        DesaCampPosicio(edit, *camp);
        if (fMarcsAmagats)
            camp->Visible = visible;
    }
    DesaCampPosicio(CoordExp, v.CoordExp);
    DesaCampPosicio(EditExportTitol, v.EditExportTitol);
    DesaCampPosicio(ECondicion, v.ECondicion);
    DesaLlistaDialeg(ComboAnclatge, v.ComboAnclatge);
    DesaLlistaDialeg(ComboPaso, v.ComboPaso);
    DesaLlistaDialeg(ComboRotacion, v.ComboRotacion);
    // The angle comes from fRotacio because a combo without entries would give -1.
    v.PosaRotacio(fRotacio);
}

// FormShow shifts controls relative to where they are, so a second run would move the condition
// row up another 25 pixels. The flag limits it to the first show.
void TFPropietatsPosicio::showEvent(QShowEvent* parEvent)
{
    if (!fMostrat) {
        fMostrat = true;
        FormShow();
    }
    TFPareDia::showEvent(parEvent);
}

// Controls are named one by one because they are siblings of the frames, and hiding a frame would
// leave them on screen. The condition and its label are left out and stay. The flag makes later
// loads and saves respect the hiding.
void TFPropietatsPosicio::AmagaMarcsPosicio()
{
    fMarcsAmagats = true;
    for (QWidget* w : std::initializer_list<QWidget*>{
             MarcPosicio, LVertical, EVertical, Label1, LHorizontal, EHorizontal, Label2, MarcTamany, LAltura, EAltura,
             Label3, LAnchura, EAnchura, Label4, LAnclatge, ComboAnclatge, LFuenteA, ComboPaso, Label5, LCoordExp,
             CoordExp, LExportTitol, EditExportTitol, LRotacion, ComboRotacion})
        w->hide();
}

void TFPropietatsPosicio::FormShow()
{
    // With the export title hidden its row is empty, so the condition moves from y 280 to 255 and
    // the panel loses the same 25 pixels.
    if (EditExportTitol->isHidden()) {
        for (QWidget* control : {static_cast<QWidget*>(LimprimirCuando), static_cast<QWidget*>(ECondicion)})
            control->move(control->x(), control->y() - 25);
        Panell->resize(Panell->width(), Panell->height() - 25);
    }
    // Without a condition the panel ends 15 pixels below the position frame. QRect::bottom() is
    // the last row inside, hence the + 1: a frame at y 52 and 60 high gives 111 + 1 + 15 = 127.
    if (ECondicion->isHidden())
        Panell->resize(Panell->width(), MarcPosicio->geometry().bottom() + 1 + 15);
    // Runs last, once the panel has its final height.
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1, nullptr, AplicaCanvis});
}

// The test is for this exact class; the item dialogs derived from it keep their handler and still
// store on OK. BotoPosicioClick hands over a copy of the handler, so clearing it here leaves the
// calling dialog's own one intact.
void TFPropietatsPosicio::BAceptarClick()
{
    // The additional-data dialog gives its values back to its caller: OK reads nothing into the
    // item (apply still does).
    if (metaObject() == &TFPropietatsPosicio::staticMetaObject)
        Valors().OnClose = nullptr;
    TFPareDia::BAceptarClick();
}

// Focus goes to the first field only if it can be used. With the position frames hidden or the
// field disabled, it stays where the base method left it.
void TFPropietatsPosicio::BotoINIClick()
{
    TFPareDia::BotoINIClick();
    if (EVertical->isVisibleTo(this) && EVertical->isEnabled())
        EVertical->setFocus(Qt::OtherFocusReason);
}

// In this dialog F3 opens the field search for the condition, so the button is enabled on entering
// that edit and disabled on leaving it.
void TFPropietatsPosicio::ECondicionEnter()
{
    M61BotoF3->setEnabled(true);
}

void TFPropietatsPosicio::ECondicionExit()
{
    M61BotoF3->setEnabled(false);
}

void TFPropietatsPosicio::ECondicionPulsaBusca()
{
    QString resultat;
    MostraLlistaCamps(Valors().Avaluador, FitxerIdioma(), x() + width() - 100, y() + 68, true, ECondicion->text(),
                      {39149, 39150, 39151, 0, 39152}, resultat);
    // A blank answer leaves the condition untouched. Otherwise insert() puts the field at the
    // cursor, replacing selected text, so the rest of the condition is kept.
    if (!resultat.trimmed().isEmpty())
        ECondicion->insert(resultat);
    ECondicion->setFocus(Qt::OtherFocusReason);
}

void TFPropietatsPosicio::ComboRotacionChange()
{
    TValorsPropietatsPosicio& v = Valors();
    // Saves the typed sizes first. fRotacio still holds the previous angle, so the values reach
    // CanviaRotacioPosicio with the old rotation and the new one is passed beside it.
    DesaValors();
    // No selection (-1) is taken as the first angle.
    CanviaRotacioPosicio(v, static_cast<TAnglesRotacionEtiqueta>(qMax(0, ComboRotacion->currentIndex())));
    fRotacio = v.Rotacio();
    // Only the two sizes and their enabled states are copied back; the other controls were saved a
    // moment ago and have not changed.
    EAltura->setText(v.EAltura.Text);
    EAnchura->setText(v.EAnchura.Text);
    for (auto [camp, estat] : {std::pair{EAltura, v.EAltura.Enabled}, std::pair{EAnchura, v.EAnchura.Enabled}})
        camp->setEnabled(estat);
    LAltura->setEnabled(EAltura->isEnabled());
    Label3->setEnabled(EAltura->isEnabled());
    LAnchura->setEnabled(EAnchura->isEnabled());
    Label4->setEnabled(EAnchura->isEnabled());
}

void TFPropietatsPosicio::BotoPosicioClick()
{
    // Filled from this dialog's controls, with this dialog's close handler and evaluator.
    TValorsPropietatsPosicio valors;
    // valors is declared before the dialog, so it is destroyed after it and the reference inside
    // stays good throughout.
    TFPropietatsPosicio addicional(this, &valors);
    addicional.Valors().HelpContext = 24325;
    addicional.SetFitxerIdioma(FitxerIdioma());
    valors.OnClose = Valors().OnClose;
    valors.Avaluador = Valors().Avaluador;
    valors.Informe = Valors().Informe;
    valors.Item = Valors().Item;
    Valors().DadesAddicionalsUsades = true;
    // The apply button takes the spot of InfCompl, which the constructor hid in this dialog.
    addicional.AplicaCanvis->move(addicional.InfCompl->x(), addicional.AplicaCanvis->y());
    addicional.AplicaCanvis->show();

    // Brings Valors() up to date with what is typed, because the parts to offer and the copied
    // texts below are read from it.
    DesaValors();
    const TValorsPropietatsPosicio& meus = Valors();
    const TPartsDadesAddicionals parts = meus.PartsDadesAddicionals();
    valors.EVertical.Text = meus.EVertical.Text;
    valors.EHorizontal.Text = meus.EHorizontal.Text;
    valors.EAltura = {meus.EAltura.Text, parts.AlturaActiva, true, 0};
    valors.EAnchura = {meus.EAnchura.Text, parts.AmpladaActiva, true, 0};
    valors.ECondicion = {meus.ECondicion.Text, true, parts.CondicioVisible, 0};
    valors.ComboAnclatge.Enabled = parts.AnclatgeIPasActius;
    // A disabled anchor shows the first entry, and a disabled text-mode font shows index 4, "10",
    // whatever the item holds. These are display defaults and must not flow back.
    valors.ComboAnclatge.ItemIndex = valors.ComboAnclatge.Enabled ? meus.ComboAnclatge.ItemIndex : 0;
    valors.ComboPaso.Enabled = parts.AnclatgeIPasActius;
    valors.ComboPaso.ItemIndex = meus.ComboPaso.Enabled ? meus.ComboPaso.ItemIndex : 4;
    valors.ComboRotacion.Visible = parts.RotacioVisible;
    valors.PosaRotacio(parts.RotacioVisible ? meus.Rotacio() : TAnglesRotacionEtiqueta::re0);
    valors.CoordExp = {meus.CoordExp.Text, true, parts.AmpladaExportVisible, 0};
    // Passed as hidden, which makes FormShow close up the empty row in the second dialog.
    valors.EditExportTitol = {meus.EditExportTitol.Text, true, false, 0};
    addicional.CarregaValors();

    const int resultat = addicional.exec();
    // Any other result returns before a control of this dialog is touched.
    if (resultat != mrOk && resultat != mrRetry)
        return;
    addicional.DesaValors();
    EVertical->setText(valors.EVertical.Text);
    EHorizontal->setText(valors.EHorizontal.Text);
    EAltura->setText(valors.EAltura.Text);
    ECondicion->setText(valors.ECondicion.Text);
    if (valors.EAnchura.Visible)
        EAnchura->setText(valors.EAnchura.Text);
    // Only parts that were offered are taken back. Copying a disabled combo would replace the
    // item's own choice with the display default set above.
    if (valors.ComboAnclatge.Enabled)
        ComboAnclatge->setCurrentIndex(valors.ComboAnclatge.ItemIndex);
    if (valors.ComboPaso.Enabled)
        ComboPaso->setCurrentIndex(valors.ComboPaso.ItemIndex);
    // Uses PosaRotacio so that fRotacio changes too; the final DesaValors stores that field, not
    // the combo index.
    if (valors.ComboRotacion.Visible)
        PosaRotacio(valors.Rotacio());
    if (valors.EditExportTitol.Visible)
        EditExportTitol->setText(valors.EditExportTitol.Text);
    if (valors.CoordExp.Visible)
        CoordExp->setText(valors.CoordExp.Text);
    // Saves once more so Valors() matches the controls just updated.
    DesaValors();
}

// Only watches the focus changes: the event always goes on to the base filter, and its result
// decides whether the edit receives it.
bool TFPropietatsPosicio::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == ECondicion) {
        if (parEvent->type() == QEvent::FocusIn)
            ECondicionEnter();
        else if (parEvent->type() == QEvent::FocusOut)
            ECondicionExit();
    }
    return TFPareDia::eventFilter(parObjecte, parEvent);
}
