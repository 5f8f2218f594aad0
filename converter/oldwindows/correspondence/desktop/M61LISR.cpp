/*
 * Drives the dialog in which a listing's conditions are entered and its output is chosen. The
 * condition controls are direct children of Panell, the buttons sit in Botons, and the helpers at
 * the top order those controls, move the focus among them and turn them into summary text. The
 * constructor builds the widgets; FormCreate has to follow it, because it reads button positions
 * and the controls already placed in the panel. An event filter on the application turns focus
 * changes into PanellEnter and PanellExit, and key presses into FormKeyDown followed by
 * FormKeyPress, which share fRetroConsumida. Layout and focus depend on whether the dialog stands
 * alone or is embedded in another window.
 */
#include "M61LISR.h"

#include "FormTranslation.h"
#include "LanguageTexts.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61BotonsImprimir.h"
#include "M61Controls.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61LISR.Regles.h"
#include "M61PREG.h"
#include "M61TRAR.h"
#include "M61VGLOB.h"
#include "OperationAccess.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Operation number whose access level gates the F2 button: FormCreate and PanellExit enable F2
// only with a level above 0.
constexpr int kOperacioFaxEMailLISR = 10232;

QFont FontLlistatLISR()
{
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPointSize(9);
    return font;
}

// The control's place among its parent's focusable controls (the old TabOrder).
int OrdreTabulacioLISR(QWidget* parControl)
{
    // Without a control or a parent the result is 0, the same value the first control of a parent
    // gets.
    QWidget* pare = parControl ? parControl->parentWidget() : nullptr;
    if (!pare)
        return 0;
    int ordre = 0;
    for (QWidget* w : OrdreTabulacioM61(pare)) {
        // The focus chain also runs through nested widgets, such as the edit inside a question
        // control; those are skipped so that only siblings are numbered.
        if (w->parentWidget() != pare)
            continue;
        if (w == parControl)
            return ordre;
        // Labels take no number: with a label, edit A and edit B in the chain, A gets 0 and B gets
        // 1.
        if (!qobject_cast<QLabel*>(w))
            ++ordre;
    }
    // Not in the focus chain (a group box, a question control): after the ones before it.
    const QObjectList germans = pare->children();
    // The count restarts over the parent's list of children, so this number can equal one handed
    // out by the focus chain. Sorts by this value therefore have to be stable.
    ordre = 0;
    for (QObject* o : germans) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || qobject_cast<QLabel*>(w) || qobject_cast<TM61Marc*>(w))
            continue;
        if (w == parControl)
            return ordre;
        ++ordre;
    }
    return ordre;
}

// Recognises the three widgets the constructor itself puts in Panell, so that FormCreate can tell
// whether a listing added anything of its own.
bool EsControlPropiPanellLISR(const TTM61LISR& parFinestra, QObject* parControl)
{
    return parControl == parFinestra.Marc || parControl == parFinestra.Titol || parControl == parFinestra.TitolMarc;
}

// A control of the conditions the user can go to.
bool EsCondicioEnfocableLISR(QWidget* parControl)
{
    // Visibility is asked relative to the window, so the answer also holds while the window itself
    // is not yet shown.
    if (!parControl->isVisibleTo(parControl->window()) || !parControl->isEnabled())
        return false;
    if (qobject_cast<TM61Descripcio*>(parControl) || qobject_cast<QLabel*>(parControl) || qobject_cast<TM61Marc*>(parControl))
        return false;
    // These two count whatever their own focus policy is: for a question control,
    // EnfocaControlCondicio passes the focus on to the edit inside it.
    if (qobject_cast<TGcPreg*>(parControl) || qobject_cast<QGroupBox*>(parControl))
        return true;
    // A control that takes focus by mouse click alone lacks the TabFocus bit and is left out.
    return parControl->focusPolicy() & Qt::TabFocus;
}

// Lists direct children only, so a focused inner widget (a question's edit, a radio button) must
// be mapped to its container before it is looked up here.
QList<QWidget*> CondicionsEnfocablesLISR(QWidget* parPanell)
{
    QList<QWidget*> controls;
    for (QObject* o : parPanell->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && EsCondicioEnfocableLISR(w))
            controls << w;
    // Controls with equal places keep the order they have among the panel's children.
    std::stable_sort(controls.begin(), controls.end(),
                     [](QWidget* a, QWidget* b) { return OrdreTabulacioLISR(a) < OrdreTabulacioLISR(b); });
    return controls;
}

// The edit's whole text selected, or the caret at its start with nothing selected.
bool RetroAlPrincipiLISR(const QLineEdit* parEdit)
{
    // A partial selection gives false even when it begins at the first character; an empty edit
    // has its caret at 0 and gives true.
    if (parEdit->hasSelectedText())
        return parEdit->selectedText() == parEdit->text();
    return parEdit->cursorPosition() == 0;
}

// Whether a framework control is marked to show its condition.
bool MostraCondicioControlLISR(QWidget* parControl)
{
    if (auto* c = qobject_cast<TGcPreg*>(parControl))
        return c->MostraCondicions;
    if (auto* c = qobject_cast<TM61Edit*>(parControl))
        return c->MostraCondicions;
    if (auto* c = qobject_cast<TM61ComboBox*>(parControl))
        return c->MostraCondicions;
    if (auto* c = qobject_cast<TM61GroupBox*>(parControl))
        return c->MostraCondicions;
    if (auto* c = qobject_cast<TM61CheckBox*>(parControl))
        return c->MostraCondicions;
    // A control of any other class has no such mark and is shown.
    return true;
}

// The caption of the label (or frame) whose focus control is this one.
QString EtiquetaControlLISR(QWidget* parPanell, QWidget* parControl, int& parTag)
{
    // Stays 0 when no caption is found, which CaptionResumLISR reads as having no text number to
    // look up.
    parTag = 0;
    // Labels are searched before frames. The label of a question control may have the inner edit
    // as its buddy, so a buddy whose parent is the question control matches as well.
    for (QLabel* etiqueta : parPanell->findChildren<QLabel*>())
        if (etiqueta->buddy() == parControl || (qobject_cast<TGcPreg*>(parControl) && etiqueta->buddy() &&
                                                etiqueta->buddy()->parentWidget() == parControl)) {
            parTag = etiqueta->property("Tag").toInt();
            return etiqueta->text();
        }
    for (TM61Marc* marc : parPanell->findChildren<TM61Marc*>())
        if (marc->FocusControl() == parControl) {
            parTag = marc->property("Tag").toInt();
            return marc->Caption();
        }
    return QString();
}

// Reads the value as text according to the control's kind; an unknown kind, or a question control
// without its edit, gives an empty string.
QString ValorControlLISR(QWidget* parControl)
{
    if (auto* preg = qobject_cast<TGcPreg*>(parControl))
        return preg->EditCodi ? preg->EditCodi->text() : QString();
    if (auto* edit = qobject_cast<QLineEdit*>(parControl))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(parControl))
        return combo->currentText();
    // The fixed pattern makes the text independent of the system's locale: 5 March 2024 gives
    // 05/03/2024.
    if (auto* data = qobject_cast<QDateEdit*>(parControl))
        return data->date().toString(QStringLiteral("dd/MM/yyyy"));
    return QString();
}

// Keeps what stands before the first "|", so "Papel|Tipo de papel" would give "Papel". Empty when
// there are no globals or no second language loaded.
QString TextSegonIdiomaLISR(int parNumero)
{
    const TM61Idioma* idioma = M61GLOB ? M61GLOB->IdiomaSegon.get() : nullptr;
    return idioma ? idioma->LlegeixText(parNumero).section(u'|', 0, 0) : QString();
}

// A caption, in the window's own language or in the second one's text of its number.
QString CaptionResumLISR(bool parPropis, const QString& parCaption, int parTag)
{
    if (parPropis || parTag <= 0)
        return parCaption;
    const QString segon = TextSegonIdiomaLISR(parTag);
    // A number without a text in the second language falls back to the window's own caption, so a
    // condition does not lose its name.
    return segon.isEmpty() ? parCaption : segon;
}

// Builds the summary text of one condition. Radio groups are handled before general group boxes,
// because the group box branch collects ticked check boxes and would not report a chosen radio
// item.
QString EntradaControlLISR(QWidget* parPanell, QWidget* parControl, bool parPropis)
{
    int tag = 0;
    const QString etiqueta = CaptionResumLISR(parPropis, EtiquetaControlLISR(parPanell, parControl, tag), tag);
    if (auto* grup = qobject_cast<TM61RadioGroup*>(parControl)) {
        const int index = grup->ItemIndex();
        // A group with no item chosen adds nothing to the summary.
        if (index < 0)
            return QString();
        const int tagGrup = grup->property("Tag").toInt();
        QString item = grup->Items().value(index);
        // Item texts are numbered right after the group's own text: with group number 500, the
        // item at index 2 uses text 503. An item without a second-language text keeps its own
        // caption.
        if (!parPropis && tagGrup > 0 && !TextSegonIdiomaLISR(tagGrup + index + 1).isEmpty())
            item = TextSegonIdiomaLISR(tagGrup + index + 1);
        // A label or frame linked to the group takes precedence over the group's title.
        QString titol = etiqueta.isEmpty() ? CaptionResumLISR(parPropis, grup->title(), tagGrup) : etiqueta;
        return TextCondicio(titol, NetejaCaptionCondicio(item));
    }
    if (auto* grup = qobject_cast<QGroupBox*>(parControl)) {
        const int tagGrup = grup->property("Tag").toInt();
        QList<QCheckBox*> marcades;
        // Only check boxes placed directly in the group count. The ticked ones are put in tab
        // order and joined with "- ", so ticked A and B give "A- B".
        for (QCheckBox* c : grup->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly))
            if (c->isChecked())
                marcades << c;
        std::stable_sort(marcades.begin(), marcades.end(),
                         [](QCheckBox* a, QCheckBox* b) { return OrdreTabulacioLISR(a) < OrdreTabulacioLISR(b); });
        QStringList textos;
        for (QCheckBox* c : marcades)
            textos << NetejaCaptionCondicio(CaptionResumLISR(parPropis, c->text(), c->property("Tag").toInt()));
        const QString titol = etiqueta.isEmpty() ? CaptionResumLISR(parPropis, grup->title(), tagGrup) : etiqueta;
        return TextCondicio(titol, textos.join(QStringLiteral("- ")));
    }
    // A ticked box is represented by its own caption, without any linked label; an unticked one
    // gives an empty text, which ResumCondicionsLlistat drops.
    if (auto* marca = qobject_cast<QCheckBox*>(parControl))
        return marca->isChecked() ? NetejaCaptionCondicio(CaptionResumLISR(parPropis, marca->text(), marca->property("Tag").toInt()))
                                  : QString();
    return TextCondicio(etiqueta, ValorControlLISR(parControl));
}

}  // namespace

// Null when there is no panel or nothing in it can be entered; FormActivate relies on that to
// switch the INI button on or off.
QWidget* PrimerControlCondicions(QWidget* parPanell)
{
    const QList<QWidget*> controls = parPanell ? CondicionsEnfocablesLISR(parPanell) : QList<QWidget*>();
    return controls.isEmpty() ? nullptr : controls.first();
}

// Where BotonsKeyDown lands when Backspace goes back from the bar into the conditions. Null under
// the same circumstances as PrimerControlCondicions.
QWidget* UltimControlCondicions(QWidget* parPanell)
{
    const QList<QWidget*> controls = parPanell ? CondicionsEnfocablesLISR(parPanell) : QList<QWidget*>();
    return controls.isEmpty() ? nullptr : controls.last();
}

// Containers hand the focus to an inner widget, since the typing or choosing happens there. The
// control must not be null.
void EnfocaControlCondicio(QWidget* parControl)
{
    if (auto* preg = qobject_cast<TGcPreg*>(parControl)) {
        if (preg->EditCodi)
            preg->EditCodi->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (auto* grup = qobject_cast<TM61RadioGroup*>(parControl)) {
        // With no item chosen the index is negative and becomes 0, so the first button takes the
        // focus.
        const int index = std::max(grup->ItemIndex(), 0);
        if (QRadioButton* boto = grup->Boto(index))
            boto->setFocus(Qt::OtherFocusReason);
        return;
    }
    parControl->setFocus(Qt::OtherFocusReason);
}

// Walks the panel's direct children, asks EntradaControlLISR for the text of each one that
// qualifies, and stores that text with the control's tab place before the entries are joined.
QString ResumCondicionsLlistat(TM61BotonsImprimir* parBotons, QWidget* parPanell)
{
    if (!parPanell)
        return QString();
    // Without globals the user's language counts as 1, and without a button bar the listing
    // language counts as 0.
    const int idiomaUsuari = M61GLOB ? M61GLOB->CodiIdioma : 1;
    const bool propis = ResumEnTextosPropis(parBotons ? parBotons->IdiomaLlistat() : 0, idiomaUsuari);
    QList<TM61EntradaCondicio> entrades;
    for (QObject* o : parPanell->children()) {
        auto* control = qobject_cast<QWidget*>(o);
        if (!control || qobject_cast<QLabel*>(control) || qobject_cast<TM61Marc*>(control) ||
            qobject_cast<TM61Descripcio*>(control))
            continue;
        // Hidden and disabled controls are left out, so the summary names just the conditions the
        // user could set.
        if (!control->isVisibleTo(parPanell->window()) || !control->isEnabled() || !MostraCondicioControlLISR(control))
            continue;
        const QString text = EntradaControlLISR(parPanell, control, propis);
        if (!text.isEmpty())
            entrades.append({OrdreTabulacioLISR(control), text});
    }
    return UneixCondicionsLlistat(entrades);
}

TTM61LISR::TTM61LISR(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("TM61LISR"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFont(FontLlistatLISR());
    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Panell = new QWidget(this);
    Panell->setObjectName(QStringLiteral("Panell"));
    Panell->setGeometry(24, 5, 518, 120);
    Marc = new TM61Marc(Panell);
    Marc->setObjectName(QStringLiteral("Marc"));
    Titol = new QLabel(QStringLiteral("Titol"), Panell);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setAlignment(Qt::AlignCenter);
    // Created after Marc, and so stacked above it: the caption spans y 46 to 62 and overlaps the
    // frame's top edge at 52.
    TitolMarc = new QLabel(QStringLiteral("Condiciones del Documento"), Panell);
    TitolMarc->setObjectName(QStringLiteral("TitolMarc"));
    TitolMarc->setGeometry(8, 46, 200, 16);
    Marc->setGeometry(0, 52, 518, 60);

    MarcImpressores = new QFrame(this);
    MarcImpressores->setObjectName(QStringLiteral("MarcImpressores"));
    MarcImpressores->setFrameShape(QFrame::StyledPanel);
    // The object names matter: MostraDadesImpressora looks up labels in the enclosing window by
    // these same names.
    const auto etiqueta = [this](const char* parNom, const QString& parText) {
        auto* l = new QLabel(parText, MarcImpressores);
        l->setObjectName(QLatin1String(parNom));
        l->setFont(FontLlistatLISR());
        return l;
    };
    LImp = etiqueta("LImp", QStringLiteral("Impresora"));
    LblNomImpressora = etiqueta("LblNomImpressora", QString());
    LPaper = etiqueta("LPaper", QStringLiteral("Papel"));
    LblPaper = etiqueta("LblPaper", QString());
    LQua = etiqueta("LQua", QStringLiteral("Calidad"));
    LblQualitat = etiqueta("LblQualitat", QString());
    LOrient = etiqueta("LOrient", QString::fromUtf8("Orientación"));
    LblOrientacio = etiqueta("LblOrientacio", QString());

    Botons = new TM61BotonsImprimir(this);
    M61BotoF3 = new TM61BotoF3(Botons);
    M61BotoF3->setObjectName(QStringLiteral("M61BotoF3"));
    M61BotoF3->setProperty("Tag", 162);
    // Acts on the widget that has the focus at the moment of the click, so this button must not
    // take the focus when clicked. Nothing happens unless that widget is a direct child of a
    // question control.
    connect(M61BotoF3, &QToolButton::clicked, this, [] {
        QWidget* actiu = QApplication::focusWidget();
        if (actiu && actiu->parentWidget() && qobject_cast<TGcPreg*>(actiu->parentWidget()))
            qobject_cast<TGcPreg*>(actiu->parentWidget())->BuscaValorPregunta();
    });
    M61BotoF1 = new TM61BotoF1(Botons);
    M61BotoF1->setObjectName(QStringLiteral("M61BotoF1"));
    M61BotoF1->setProperty("Tag", 157);
    M61BotoDEL = new TM61BotoDEL(Botons);
    M61BotoDEL->setObjectName(QStringLiteral("M61BotoDEL"));
    M61BotoDEL->hide();
    M61BotoINS = new TM61BotoINS(Botons);
    M61BotoINS->setObjectName(QStringLiteral("M61BotoINS"));
    M61BotoINS->hide();
    BotoNIL = new QPushButton(QStringLiteral("NIL"), this);
    BotoNIL->setObjectName(QStringLiteral("BotoNIL"));
    BotoNIL->setGeometry(-100, -100, 10, 10);
    // Installed on the application because keys and focus events go to the child controls, not to
    // the dialog. Events of the whole program therefore pass through eventFilter, which must sort
    // out foreign widgets early.
    qApp->installEventFilter(this);
}

TTM61LISR::~TTM61LISR()
{
    // Ends the program-wide filtering before the base class deletes the child widgets.
    qApp->removeEventFilter(this);
}

bool TTM61LISR::DinsFinestraLlistats() const
{
    return Botons->EsDinsFinestraLlistats();
}

// To be run once the listing's condition controls are in the panel: the edits that get
// ManualIntroRetro and the controls that are counted are the ones present at this moment.
void TTM61LISR::FormCreate()
{
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    SenseDadesImpressora = false;
    QFont titol(QStringLiteral("Arial"));
    titol.setPointSize(16);
    Titol->setFont(titol);
    setFont(FontLlistatLISR());
    // The bar 34 pixels further left; F1 and F3 beside F2, DEL and INS before INI.
    const int f2 = Botons->M61BotoF2->x();
    const int ini = Botons->M61BotoINI->x();
    // Buttons are 34 pixels wide, so offsets are multiples of 34: with F2 at x 102, F1 goes to 68
    // and F3 to 136.
    M61BotoF1->setGeometry(f2 - 34, 0, 34, 34);
    M61BotoF3->setGeometry(f2 + 34, 0, 34, 34);
    M61BotoDEL->setGeometry(ini - 34, 0, 34, 34);
    M61BotoINS->setGeometry(ini - 68, 0, 34, 34);
    // Inside the listings window the bar and the printer frame stay hidden; MostraDadesImpressora
    // then writes to the labels of the enclosing window.
    const bool visible = !DinsFinestraLlistats();
    Botons->setVisible(visible);
    MarcImpressores->setVisible(visible);

    TM61GLOB* glob = M61GLOB;
    bool idioma = false;
    if (glob && glob->TaulaEmpresa().Active()) {
        TM61Taula& empresa = glob->TaulaEmpresa();
        const QString programa = glob->NomPrograma;
        if (programa == QLatin1String("BORKA7") || programa == QLatin1String("LUMIA7") || programa == QLatin1String("ZENTA7")) {
            // Holds the highest numbered language field that is filled in. Only field 1 gives 1
            // and hides the button; fields 1 and 3 give 3 and show it. DonaCampMotor is tested
            // first so that a field the table lacks is not read.
            int maxim = 0;
            for (int i = 1; i <= 6; ++i)
                if (empresa.DonaCampMotor(QStringLiteral("I_IDIOMA%1").arg(i)) &&
                    !empresa.FieldByName(QStringLiteral("I_IDIOMA%1").arg(i)).AsString().trimmed().isEmpty())
                    maxim = i;
            idioma = maxim > 1;
        } else {
            // Other programs need both the bar's own switch and an "S" in the company record.
            idioma = Botons->MostraBotoIdioma() && empresa.DonaCampMotor(QStringLiteral("I_IDIOMAS")) &&
                     empresa.FieldByName(QStringLiteral("I_IDIOMAS")).AsString().trimmed() == QLatin1String("S");
        }
    }
    Botons->BotoIdioma->setVisible(idioma);
    Botons->RecarregaGlyphs();
    Botons->PosaEnCondicions(false);
    fRetroConsumida = false;
    Requadre->hide();

    // True for a window of its own. The constructor sets the dialog flag, so even with a parent
    // the dialog is embedded only after that flag has been changed.
    const bool ambVora = !parentWidget() || isWindow();
    if (ambVora) {
        Botons->M61BotoF2->setEnabled(Botons->ActivaBotoFaxEMail() && DonaNivellAccesOperacio(kOperacioFaxEMailLISR) > 0);
        ColocaLlistatSenseCondicions();
    }
    if (glob) {
        if (Botons->MostraBotoPtsEuro() && glob->Euros)
            Botons->PosaMoneda(1);
        // The stored language counts from 1 and the bar's from 0: a stored 1 is passed as 0.
        Botons->PosaIdiomaLlistat(Botons->ConfiguracioImpressora.Definicio.IdiomaLlistats - 1);
    }
    Botons->BotoIdioma->setEnabled(true);
    // Copied once, so a title changed later does not reach the e-mail subject by itself.
    Botons->DadesEMail.AssumpteEMail = windowTitle();
    for (TM61Edit* edit : findChildren<TM61Edit*>())
        edit->ManualIntroRetro = true;
    M61BotoINS->setProperty("Tag", 154);
    M61BotoINS->setToolTip(HintM61(154));
    M61BotoINS->setEnabled(false);
    // Only the panel's own three controls: no conditions to enter.
    int propis = 0, altres = 0;
    // Any added widget counts as another one, a plain label included. FormActivate later decides
    // again, by whether some control can really be entered.
    for (QObject* o : Panell->children())
        if (qobject_cast<QWidget*>(o))
            (EsControlPropiPanellLISR(*this, o) ? propis : altres)++;
    if (ambVora && altres == 0)
        Botons->M61BotoINI->setEnabled(false);
    PosicionaFinestra(this);
    MostraImpressora();
}

// Lays out the stand-alone window from top to bottom, each block placed from the one above. The
// order matters because the printer frame, the bar and the final size are computed from geometry
// set just before.
void TTM61LISR::ColocaLlistatSenseCondicions()
{
    TitolMarc->hide();
    Marc->hide();
    Panell->move(24, 5);
    Panell->resize(518, Panell->height());
    Titol->setGeometry(0, 14, Panell->width(), 29);
    const bool temes = TemesActiusPrograma();
    Requadre->show();
    // Without themes and with the panel at x 24 and 518 wide, the frame gets x 16 and width 534, 8
    // pixels more on either side.
    Requadre->setGeometry(Panell->x() - 8 + (temes ? 1 : 0), 2, Panell->width() + 16, Panell->height() + 8);
    const int amplada = Requadre->width() - (temes ? 2 : 0);
    MarcImpressores->setGeometry(Requadre->x(), Requadre->y() + Requadre->height() + (temes ? 5 : 6), amplada, 38);
    // Left edge of the right-hand column: a width of 534 gives 379, which leaves 379 - 14 - 84 =
    // 281 pixels for the printer name. The minimum of 10 keeps that width positive.
    const int q = amplada - 155;
    LImp->setGeometry(14, 1, 70, 17);
    LblNomImpressora->setGeometry(84, 1, std::max(q - 14 - 84, 10), 17);
    LQua->setGeometry(q, 1, 70, 17);
    LblQualitat->setGeometry(amplada - 84, 1, 80, 17);
    LPaper->setGeometry(14, 19, 70, 17);
    LblPaper->setGeometry(84, 19, std::max(q - 14 - 84, 10), 17);
    LOrient->setGeometry(q, 19, 70, 17);
    LblOrientacio->setGeometry(amplada - 84, 19, 80, 17);
    Botons->move(Requadre->x() + Requadre->width() - Botons->width() - 34 + 34, MarcImpressores->y() + MarcImpressores->height() + 9);
    // Centres the bar under the frame, or aligns it with the frame's left edge when the bar is
    // wider. A bar 400 wide goes to 16 + (534 - 400) / 2 = 83; the y set above is kept.
    Botons->move(std::max(Requadre->x(), Requadre->x() + (Requadre->width() - Botons->width()) / 2), Botons->y());
    // The left margin is repeated on the right: 16 + 534 + 16 = 566 pixels.
    setFixedSize(Requadre->x() + Requadre->width() + Requadre->x(), Botons->y() + Botons->height() + 9);
}

// Relays the embedded window after its panel changed size; a stand-alone one is left as
// ColocaLlistatSenseCondicions set it. With the panel at y 5 and 200 high, the printer frame goes
// to 214 and the bar to 259. The window's height follows and its width is kept.
void TTM61LISR::PanellResize()
{
    if (!parentWidget() || isWindow())
        return;
    Titol->setGeometry(2, 37, Panell->width() - 4, 29);
    Marc->setGeometry(0, 12, Panell->width(), Panell->height() - 12);
    MarcImpressores->setGeometry(Panell->x() + 4, Panell->y() + Panell->height() + 9, Panell->width() - 8, 36);
    Botons->move(Panell->x(), MarcImpressores->y() + MarcImpressores->height() + 9);
    resize(width(), Botons->y() + Botons->height() + 9);
}

void TTM61LISR::MostraImpressora()
{
    if (Botons->OnIdentificaFormatLLista) {
        QString format;
        int impressora = 0, safata = 0;
        Botons->OnIdentificaFormatLLista(format, impressora, safata);
        // Has to come before the two texts below, because it fills the same labels with the
        // configured printer's paper and orientation.
        MostraDadesImpressora();
        LblPaper->setText(TexteSenseHintM61(666));
        LblOrientacio->setText(TexteSenseHintM61(667));
        return;
    }
    MostraDadesImpressora();
}

void TTM61LISR::MostraDadesImpressora()
{
    TW14InfoPrinter info;
    OmpleInfoImpressora(Botons->ConfiguracioImpressora, info, [](int parNumero) { return TexteSenseHintM61(parNumero); });
    // Falls back to the configured name when the printer information comes back without one.
    if (info.NomImpressora.isEmpty())
        info.NomImpressora = Botons->ConfiguracioImpressora.Definicio.NomImpressora;
    Botons->RecarregaGlyphs();
    Botons->PosaIdiomaLlistat(Botons->ConfiguracioImpressora.Definicio.IdiomaLlistats - 1);
    // Placed after the printer has been read, so that the fixed texts replace whatever was found.
    if (SenseDadesImpressora) {
        info.NomImpressora = TexteSenseHintM61(668);
        info.Orientacio = TexteSenseHintM61(667);
        info.Paper = TexteSenseHintM61(666);
        info.Qualitat.clear();
    }
    LblNomImpressora->setText(info.NomImpressora);
    LblOrientacio->setText(info.Orientacio);
    LblPaper->setText(info.Paper);
    LblQualitat->setText(info.Qualitat);
    // The window's own labels are hidden here, so the texts go to labels of the same names in the
    // enclosing window. The isAncestorOf test keeps this window's own labels out.
    if (DinsFinestraLlistats()) {
        QWidget* shell = window();
        const std::pair<const char*, QString> etiquetes[] = {{"LblNomImpressora", info.NomImpressora},
                                                             {"LblOrientacio", info.Orientacio},
                                                             {"LblPaper", info.Paper},
                                                             {"LblQualitat", info.Qualitat}};
        for (const auto& [nom, text] : etiquetes)
            if (auto* l = shell->findChild<QLabel*>(QLatin1String(nom)); l && l->window() == shell && !isAncestorOf(l))
                l->setText(text);
    }
}

void TTM61LISR::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Queued so that the focus is set after the show event has been dealt with. It runs for each
    // show event, and a call still pending is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(this, [this] { FormActivate(); }, Qt::QueuedConnection);
}

void TTM61LISR::FormActivate()
{
    // Needs at least one visible, enabled control that accepts focus, so conditions disabled after
    // FormCreate are taken into account here.
    Botons->M61BotoINI->setEnabled(PrimerControlCondicions(Panell) != nullptr);
    if (DinsFinestraLlistats())
        return;
    // The conditions are entered straight away only when the listing asks for it and there are
    // any; otherwise the focus starts on BotoPantalla.
    if (Botons->M61BotoINI->isEnabled() && Botons->EntraCondicionsAlActivar)
        Botons->M61BotoINI->click();
    else
        Botons->BotoPantalla->setFocus(Qt::OtherFocusReason);
}

// Runs when the focus comes into the panel from elsewhere. F4, F2 and INI stay off while
// conditions are being entered, and PanellExit turns them back on, so a change here needs its
// counterpart there.
void TTM61LISR::PanellEnter()
{
    Botons->M61BotoF4->setEnabled(false);
    Botons->M61BotoF2->setEnabled(false);
    M61BotoINS->setProperty("Tag", 164);
    M61BotoINS->setToolTip(HintM61(164));
    M61BotoINS->setEnabled(false);
    Botons->M61BotoINI->setToolTip(HintM61(101));
    Botons->M61BotoINI->setEnabled(false);
    Botons->BotoImprimir->setToolTip(HintM61(132));
}

void TTM61LISR::PanellExit()
{
    Botons->PosaEnCondicions(false);
    Botons->M61BotoF4->setEnabled(Botons->ActivaBotoExportar());
    // Repeats the test of FormCreate, so leaving the conditions cannot enable F2 for a user
    // without access.
    Botons->M61BotoF2->setEnabled(Botons->ActivaBotoFaxEMail() && DonaNivellAccesOperacio(kOperacioFaxEMailLISR) > 0);
    M61BotoINS->setProperty("Tag", 154);
    M61BotoINS->setToolTip(HintM61(154));
    M61BotoINS->setEnabled(false);
    Botons->M61BotoINI->setToolTip(HintM61(169));
    Botons->M61BotoINI->setEnabled(true);
    Botons->BotoImprimir->setToolTip(HintM61(104));
}

// True means the key is used up. The filter still passes it to FormKeyPress afterwards, which is
// where fRetroConsumida is cleared.
bool TTM61LISR::FormKeyDown(QKeyEvent* parTecla)
{
    QWidget* actiu = focusWidget();
    const int tecla = parTecla->key();
    const bool aLaBarra = actiu && actiu->parentWidget() == Botons;
    if (tecla == Qt::Key_Home && aLaBarra) {
        if (Botons->M61BotoINI->isEnabled())
            Botons->M61BotoINI->click();
        // Home is swallowed on the bar even when INI is disabled.
        return true;
    }
    if (tecla == Qt::Key_End && actiu && Panell->isAncestorOf(actiu)) {
        Botons->BotoPantalla->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Swallowed even when the button is disabled, as it is inside the conditions after
    // PanellEnter. The focus moves to BotoPantalla before the click.
    if (tecla == Qt::Key_F4) {
        if (Botons->M61BotoF4->isEnabled()) {
            Botons->BotoPantalla->setFocus(Qt::OtherFocusReason);
            Botons->M61BotoF4->click();
        }
        return true;
    }
    if (tecla == Qt::Key_F3 && actiu && qobject_cast<TGcPreg*>(actiu->parentWidget())) {
        qobject_cast<TGcPreg*>(actiu->parentWidget())->BuscaValorPregunta();
        return true;
    }
    if (tecla != Qt::Key_Backspace || !actiu)
        return false;
    if (aLaBarra || actiu == Botons)
        return BotonsKeyDown(parTecla);
    if (!Panell->isAncestorOf(actiu))
        return false;
    // Maps the focused widget to the panel's own child, a radio button to its group and an inner
    // edit to its question control, because the tab place and the list below know only direct
    // children.
    QWidget* control = actiu;
    if (qobject_cast<QRadioButton*>(control) && control->parentWidget())
        control = control->parentWidget();
    if (qobject_cast<TGcPreg*>(control->parentWidget()))
        control = control->parentWidget();
    auto* edit = qobject_cast<QLineEdit*>(actiu);
    // Nothing comes before the first condition. With the caret at the start or the whole text
    // selected, the key is used up without deleting; elsewhere in the text it goes on to the edit.
    if (OrdreTabulacioLISR(control) == 0) {
        if (edit && RetroAlPrincipiLISR(edit))
            fRetroConsumida = true;
        return fRetroConsumida;
    }
    // Inside the text Backspace deletes as usual; it steps back only from the start or with
    // everything selected.
    if (edit && !RetroAlPrincipiLISR(edit))
        return false;
    const QList<QWidget*> controls = CondicionsEnfocablesLISR(Panell);
    const int index = controls.indexOf(control);
    // With no earlier condition in the list the focus stays put, yet the key is still used up.
    if (index > 0)
        EnfocaControlCondicio(controls[index - 1]);
    fRetroConsumida = edit != nullptr;
    return true;
}

// Second stage of a key press: Escape leaves, Enter goes forward, and the mark left by FormKeyDown
// for Backspace is cleared.
bool TTM61LISR::FormKeyPress(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    if (tecla == Qt::Key_Escape) {
        Botons->BotoSortir->click();
        return true;
    }
    if (tecla == Qt::Key_Backspace && fRetroConsumida) {
        fRetroConsumida = false;
        return true;
    }
    fRetroConsumida = false;
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return false;
    QWidget* actiu = focusWidget();
    // Enter on a button of the bar is not handled here, so it goes on to that button.
    if (qobject_cast<QAbstractButton*>(actiu) && actiu->parentWidget() == Botons)
        return false;
    if (Botons->EnCondicions() && actiu && Panell->isAncestorOf(actiu)) {
        QWidget* control = actiu;
        if (qobject_cast<QRadioButton*>(control) || qobject_cast<TGcPreg*>(control->parentWidget()))
            control = control->parentWidget();
        const QList<QWidget*> controls = CondicionsEnfocablesLISR(Panell);
        const int index = controls.indexOf(control);
        // With three conditions Enter goes from 0 to 1 and from 1 to 2; from the last one, or from
        // a widget not in the list, it goes to BotoPantalla.
        if (index >= 0 && index + 1 < controls.size()) {
            EnfocaControlCondicio(controls[index + 1]);
            return true;
        }
    }
    Botons->BotoPantalla->setFocus(Qt::OtherFocusReason);
    return true;
}

bool TTM61LISR::BotonsKeyDown(QKeyEvent* parTecla)
{
    if (parTecla->key() != Qt::Key_Backspace || DinsFinestraLlistats())
        return false;
    QWidget* ultim = UltimControlCondicions(Panell);
    if (!ultim)
        return false;
    // Set before the focus moves, because FormKeyPress steps from one condition to the next only
    // while EnCondicions is true.
    Botons->PosaEnCondicions(true);
    EnfocaControlCondicio(ultim);
    return true;
}

bool TTM61LISR::eventFilter(QObject* parObjecte, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(parObjecte);
    // Lets through only widgets whose top-level window is this dialog; events of other windows go
    // straight to the base class.
    if (!w || w->window() != this)
        return QDialog::eventFilter(parObjecte, event);
    if (event->type() == QEvent::FocusIn) {
        const bool alPanell = Panell->isAncestorOf(w);
        // The flag remembers which side had the focus, so moving between two conditions calls
        // neither method and each crossing calls one of them once.
        if (alPanell && !fFocusAlPanell) {
            fFocusAlPanell = true;
            PanellEnter();
        } else if (!alPanell && fFocusAlPanell) {
            fFocusAlPanell = false;
            PanellExit();
        }
        if (w == BotoNIL && DinsFinestraLlistats()) {
            PostaMissatgePrincipalM61(1436, 0);
            PostaMissatgePrincipalM61(1437, 0);
        }
    } else if (event->type() == QEvent::KeyPress && w == QApplication::focusWidget()) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(tecla)) {
            // Called although the key is already used up, so that fRetroConsumida does not survive
            // into the next Backspace.
            FormKeyPress(tecla);
            return true;
        }
        if (FormKeyPress(tecla))
            return true;
    }
    return QDialog::eventFilter(parObjecte, event);
}
