/*
 * Builds the widgets of a declared dialog on a panel, lays them out in rows and carries their
 * values to and from the widget-free state on which formulas and validation work.
 * ConstrueixFormulari comes first: it creates the controls and registers them by name in fControls
 * and fOrdre, which the other methods read. A user's change then goes through AplicaCanviLogica,
 * which reads the state, lets the logic alter it and writes back the differences. When visibility
 * changes, CreaControls runs again just to move things. The definition's
 * fSemaforConstruintFormulari keeps the change handlers quiet while controls are being built.
 */
#include "M72.DialegDef.Controls.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "M72.Controls.ComboDiscs.h"
#include "M72.Controls.TreeCarpetes.h"
#include "M72.GLOB.h"
#include "DialogAnswers.h"
#include "M72.BD.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Controls.Idioma.h"
#include "M72.DialegDef.Configuracio.h"
#include "M72.Defs.Constants.Colors.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "StoredValueCombo.h"
#include "TypedEdit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QRadioButton>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTextDocument>

namespace {

// The lowest byte is red and the third is blue, the reverse of the usual RGB number: 0x004080
// gives red 128, green 64, blue 0.
QColor ColorDe(tM72Color parColor)
{
    return QColor(int(parColor & 0xFF), int((parColor >> 8) & 0xFF), int((parColor >> 16) & 0xFF));
}

// Whether the control shows with its panel: children of a panel not shown yet are hidden
// until it shows, unless they were hidden on purpose.
bool Amagat(const QWidget* parWidget)
{
    return parWidget->isHidden() && parWidget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool Visible(const QWidget* parWidget)
{
    return parWidget && !Amagat(parWidget);
}

tM72Label* CreaEtiqueta(QWidget* parPanell, int parIndex, const QString& parCaption)
{
    auto* etiqueta = new tM72Label(parPanell);
    etiqueta->setObjectName(DonaNomAuxiliar(parIndex));
    etiqueta->setText(parCaption);
    etiqueta->adjustSize();
    return etiqueta;
}

// The row's text drawn a little smaller when the screen's font would run it past parAmplada
// (into the control beside it, or past its column of a radio group).
void EncaixaText(QWidget* parControl, const QString& parText, int parAmplada, int parMarge)
{
    // The font shrinks in half points and stops at 6, even if the text still does not fit. It
    // never grows back, so a later layout starts from the reduced size. A font set in pixels has
    // no point size and is left alone.
    QFont font = parControl->font();
    if (font.pointSizeF() <= 0)
        return;
    while (QFontMetrics(font).horizontalAdvance(parText) + parMarge > parAmplada && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != parControl->font())
        parControl->setFont(font);
}

// The caption of a combo or radio group holds the label and the options together:
// "Order$Code$Name" has the label "Order".
QString CaptionSenseOpcions(const tM72DialegDefObjecteFormulari& parObjecte)
{
    QString resta = parObjecte.DonaCaption();
    return ExtreuPrimer(resta);
}

QStringList Opcions(const tM72DialegDefObjecteFormulari& parObjecte)
{
    QString resta = parObjecte.DonaCaption();
    ExtreuPrimer(resta);
    // Splitting an empty text would give one empty option, so a caption without options is
    // answered with an empty list.
    return resta.isEmpty() ? QStringList() : resta.split(u'$');
}

}  // namespace

// The panel becomes the parent, so this object is destroyed with it. The definition is used by
// nearly every later call and has to live as long.
tM72PanellDialeg::tM72PanellDialeg(tM72DialegDEF* parDefinicio, QWidget* parPanell, bool parFinestraProces)
    : QObject(parPanell), fDefinicio(parDefinicio), fPanell(parPanell), fFinestraProces(parFinestraProces)
{
}

void tM72PanellDialeg::Afegeix(const QString& parNom, QWidget* parWidget, tM72ClasseControl parClasse, int parIndex,
                               QWidget* parEtiqueta)
{
    // The key is in lower case, which makes lookups ignore case; names must therefore differ by
    // more than case, as a second insert takes the place of the first. fOrdre keeps the declared
    // spelling and the order of creation, which the state, the first control and the focus search
    // follow.
    fControls.insert(parNom.toLower(), {parWidget, parEtiqueta, parClasse, parIndex});
    fOrdre << parNom;
}

QWidget* tM72PanellDialeg::Control(const QString& parNom) const
{
    return fControls.value(parNom.toLower()).Widget;
}

void tM72PanellDialeg::ConstrueixFormulari(const tM72Opcions& parOpcionsConstants)
{
    fDefinicio->CarregaDefinicioPreguntes(parOpcionsConstants);
    CreaControls(true);
    // The order matters. Remembered answers are put over the defaults first and the formulas run
    // after them, so that what is enabled and visible follows the remembered answers. Nothing
    // reaches the widgets until EscriuEstat, which lays the panel out again if a control was shown
    // or hidden.
    tM72EstatDialeg estat = LlegeixEstat();
    CarregaConfiguracioSiCal(*fDefinicio, estat, ThreadPrincipal());
    AplicaFormules(estat, fDefinicio->Objectes(), QString(), ThreadPrincipal());
    EscriuEstat(estat);
}

// One walk over the objects serves two uses. With parCrear it makes, fills and registers the
// widgets; without it, it finds them by name and moves them, so both follow the same row rules.
// Values and most sizes are set on creation only, because a new layout must not undo what the user
// has entered.
void tM72PanellDialeg::CreaControls(bool parCrear)
{
    tM72LisrDefArrayObjecteFormulari& objectes = fDefinicio->Objectes();
    fDefinicio->fSemaforConstruintFormulari = true;
    // While the flag is up, ValidaControlWidget and CanviControl return at once, so filling the
    // controls starts no formulas. The destructor lowers it on every way out, exceptions included.
    // It sets false and does not restore the earlier value, which matters for the nested call
    // further down.
    struct Semafor {
        tM72DialegDEF* d;
        ~Semafor() { d->fSemaforConstruintFormulari = false; }
    } semafor{fDefinicio};

    const bool duesColumnes = HiHaRadioGroupDuesColumnes(objectes);
    // top is the y of the current row and grows by 28 for a plain one: 10, 38, 66.
    int top = 10;
    tM72Color colorMarc = cColorMarcPerDefecte;
    int comptadorMarc = 0;
    // A negative value means that no row is being held; see the controls placed beside a radio
    // option.
    int topGuardat = -1;
    QWidget* anterior = nullptr;
    QWidget* marc = nullptr;
    tM72Preg* darreraPreg = nullptr;
    const int amplePanell = fPanell->width();

    for (int i = 0; i < objectes.size(); ++i) {
        const tM72DialegDefObjecteFormulari& o = objectes[i];
        if (o.Tipus == tM72DialegDefTipusObjecteValorConstant || o.Tipus == tM72DialegDefTipusObjecteCalculNomLlistat)
            continue;
        const bool dinsMarc = comptadorMarc > 0;
        int colEtiqueta = dinsMarc ? 30 : 10;
        int colControl = dinsMarc ? 146 : 126;
        if (o.CoordenadaX != 0) {
            // A control with its own x shares the row of the one before it, so the step already
            // made is taken back. A hidden control alone on its row made no step, and there is
            // nothing to take back then.
            if (o.PosicioDinsRadioGroup.isEmpty() && Visible(anterior))
                top -= 28;
            colControl = o.CoordenadaX;
            const QString caption =
                o.Tipus == tM72DialegDefTipusObjecteCombo ? CaptionSenseOpcions(o) : o.DonaCaption();
            // The label is placed by a fixed 6 pixels a character: for x 300 and ten characters it
            // starts at 240. On creation, a question on the same row that would reach it is cut to
            // end 4 pixels before it, here at 236.
            colEtiqueta = o.CoordenadaX - 6 * int(caption.size());
            if (parCrear && darreraPreg && darreraPreg->y() == top && darreraPreg->x() + darreraPreg->width() > colEtiqueta - 4)
                darreraPreg->resize(qMax(0, colEtiqueta - 4 - darreraPreg->x()), darreraPreg->height());
        }
        // "Group$2" puts the control beside the second option of that radio group, which has to be
        // declared earlier to be found on creation. Options are 26 pixels apart and begin 17 below
        // the group's top, or 30 when it shows a title: for an untitled group at y 66 the control
        // goes to 109. A missing or bad number counts as 1. The row is kept in topGuardat, as this
        // control takes none of its own.
        if (o.PosicioDinsRadioGroup.contains(u'$')) {
            const QString nomGrup = o.PosicioDinsRadioGroup.section(u'$', 0, 0);
            tM72RadioGroup* grup = nullptr;
            for (auto* g : fPanell->findChildren<tM72RadioGroup*>())
                if (g->objectName().compare(nomGrup, Qt::CaseInsensitive) == 0)
                    grup = g;
            if (grup) {
                topGuardat = top;
                bool ok = false;
                int n = o.PosicioDinsRadioGroup.section(u'$', 1).toInt(&ok);
                if (!ok || n < 1)
                    n = 1;
                top = grup->y() + (n - 1) * 26 + 17 + (grup->MostraTitol() && !grup->title().isEmpty() ? 13 : 0);
            }
        }
        if (o.JuntAmbObjecteAnterior && Visible(anterior))
            top -= 5;

        const QString nom = o.Name.trimmed().isEmpty() ? DonaNomAuxiliar(i) : o.Name;
        // The new layout finds the widget and its label by the same name under which creation
        // registered them, so unnamed objects depend on keeping their index in the list.
        const tControl existent = fControls.value(nom.toLower());
        QWidget* control = parCrear ? nullptr : existent.Widget.data();
        QWidget* etiqueta = parCrear ? nullptr : existent.Etiqueta.data();
        const bool ajustaEtiqueta310 = colControl > 390 && duesColumnes;

        switch (o.Tipus) {
        case tM72DialegDefTipusObjecteTitol: {
            auto* titol = parCrear ? new tM72Label(fPanell) : static_cast<tM72Label*>(control);
            if (!titol)
                break;
            if (parCrear) {
                titol->setObjectName(nom);
                titol->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
                QFont font(QStringLiteral("Tahoma"), 14);
                titol->setFont(font);
                QPalette paleta = titol->palette();
                paleta.setColor(QPalette::WindowText, ColorDe(o.Color));
                titol->setPalette(paleta);
                titol->setText(o.DonaCaption());
                titol->resize(amplePanell, 24);
                Afegeix(nom, titol, tM72ClasseControl::Label, i);
            }
            titol->move(0, top);
            // The title's colour is kept for the frames, radio groups and folder trees created
            // after it, until another title changes it.
            colorMarc = o.Color;
            // With the common step of 28 a visible title takes 48 pixels.
            if (Visible(titol))
                top += 20;
            control = titol;
            break;
        }
        case tM72DialegDefTipusObjecteLabel: {
            auto* text = parCrear ? new tM72Label(fPanell) : static_cast<tM72Label*>(control);
            if (!text)
                break;
            if (parCrear) {
                text->setObjectName(nom);
                // A non-empty text in ValorPredefinit takes the place of the caption.
                const bool ambValor = o.ValorPredefinit.typeId() == QMetaType::QString && !o.ValorPredefinit.toString().isEmpty();
                text->setText(ambValor ? DonaValorPredefinitText(o.ValorPredefinit) : o.DonaCaption());
                text->adjustSize();
                text->setProperty(tM72Idioma::PropietatTag, 0);
                Afegeix(nom, text, tM72ClasseControl::Label, i);
            }
            text->move(colEtiqueta, top);
            control = text;
            break;
        }
        case tM72DialegDefTipusObjecteRichEdit: {
            QTextEdit* rich = static_cast<QTextEdit*>(control);
            if (parCrear) {
                auto* fons = new QFrame(fPanell);
                fons->setEnabled(false);
                const int ample = amplePanell - 2 * colEtiqueta - 2;
                fons->setGeometry(colEtiqueta, top, ample, 17);
                rich = new QTextEdit(fons);
                rich->setObjectName(nom);
                rich->setFrameShape(QFrame::NoFrame);
                rich->setReadOnly(true);
                // The panel is disabled so that the text takes no clicks or focus; the text itself
                // is drawn as the panel's enabled text, without scroll bars or margins (17 pixels a line).
                QPalette paleta = fPanell->palette();
                for (const QPalette::ColorRole rol : {QPalette::Text, QPalette::WindowText})
                    paleta.setColor(QPalette::Disabled, rol, paleta.color(QPalette::Active, rol));
                paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
                rich->setPalette(paleta);
                rich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                rich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                rich->document()->setDocumentMargin(0);
                const bool ambValor = o.ValorPredefinit.typeId() == QMetaType::QString && !o.ValorPredefinit.toString().isEmpty();
                rich->setPlainText(ambValor ? DonaValorPredefinitText(o.ValorPredefinit) : o.DonaCaption());
                FormataTextDlg(rich, ample);
                Afegeix(nom, rich, tM72ClasseControl::RichEdit, i);
            }
            if (!rich)
                break;
            // The text lies in its own disabled panel, so that panel is the one that moves and the
            // text fills it. The height is 17 a line, with one line at least. Three lines give 51,
            // and together with the common step the next row starts 62 lower.
            QWidget* fons = rich->parentWidget();
            const int alcada = 17 * qMax(1, LiniesVisiblesText(rich));
            fons->setGeometry(colEtiqueta, top, fons->width(), alcada);
            rich->setGeometry(0, 0, fons->width(), alcada);
            top += alcada - 17;
            control = rich;
            break;
        }
        case tM72DialegDefTipusObjecteEdit:
        case tM72DialegDefTipusObjecteEditCondicions:
        case tM72DialegDefTipusObjecteEditFormules: {
            tM72Edit* edit = static_cast<tM72Edit*>(control);
            // Unlike a question, an edit moves its label to 310 only if the object declared just
            // before it has no x of its own.
            const bool etiqueta310 = ajustaEtiqueta310 && i > 0 && objectes[i - 1].CoordenadaX == 0;
            if (parCrear) {
                tM72ClasseControl classe = tM72ClasseControl::Edit;
                if (o.Tipus == tM72DialegDefTipusObjecteEditCondicions) {
                    auto* c = new tM72EditCondicions(fPanell);
                    // Tables are declared with "$" between them and the edit takes them with
                    // commas: "A$B" becomes "A,B".
                    c->Taules = QString(o.TaulesCondicions).replace(u'$', u',');
                    edit = c;
                    classe = tM72ClasseControl::EditCondicions;
                } else if (o.Tipus == tM72DialegDefTipusObjecteEditFormules) {
                    auto* f = new tM72EditFormules(fPanell);
                    f->Taules = QString(o.TaulesFormules).replace(u'$', u',');
                    f->Variables = o.VariablesFormules;
                    edit = f;
                    classe = tM72ClasseControl::EditFormules;
                } else {
                    edit = new tM72Edit(fPanell);
                    if (EsEditContrasenya(o))
                        edit->setEchoMode(QLineEdit::Password);
                }
                edit->setObjectName(nom);
                // Condition and formula edits hold plain text whatever type the object declares.
                edit->PosaTipus(classe == tM72ClasseControl::Edit ? o.TipusEdit : tCaracter);
                edit->PosaFormatat(false);
                // A date ten characters long takes its year in four digits, as "ddmmyyyy" is typed.
                if (classe == tM72ClasseControl::Edit && o.TipusEdit == tData && o.Longitud >= 10)
                    edit->PosaDataAmbAny4Digits(true);
                edit->PosaLongitudDecimals(o.LongitudDecimals);
                edit->Majuscules = o.Majuscules;
                edit->Minim = o.Minim;
                edit->Maxim = o.Maxim;
                edit->PosaTipusBoto(o.TipusEdit == tData ? TbDesplegaCalendari : o.TipusBoto);
                // LlegeixEstat reads this property back: an edit that does not admit blank is
                // reported as having a default date.
                edit->setProperty("AdmetBuit", o.AdmetBuit);
                if (o.AdmetBuit)
                    edit->PosaOpcions(edit->Opcions() | toe_AcceptaDataEnBlanc);
                edit->move(colControl, top);
                // The width comes from the length in force when it is calculated, so
                // LongitudMaxima is set afterwards and lets the user type more than the box shows.
                // Without a length, the digits of the maximum decide: 9999 gives four, and a sign
                // or decimals are not counted. Failing both, the edit runs to x 491, or 479 in a
                // frame, except a date, which keeps its own width.
                if (o.Longitud > 0) {
                    edit->setMaxLength(o.Longitud);
                    edit->RecalculaWidthSegonsMaxLen();
                    if (o.LongitudMaxima > 0)
                        edit->setMaxLength(o.LongitudMaxima);
                } else if (o.Maxim.isValid() && !o.Maxim.isNull() && !o.Maxim.toString().isEmpty()) {
                    edit->setMaxLength(int(QString::number(qAbs(o.Maxim.toLongLong())).size()));
                    edit->RecalculaWidthSegonsMaxLen();
                } else if (o.TipusEdit != tData) {
                    edit->resize((dinsMarc ? 479 : 491) - colControl, edit->height());
                }
                edit->PosaTextSenseFormat(DonaValorPredefinitText(o.ValorPredefinit));
                edit->setToolTip(QString());
                edit->setProperty("HelpContext", o.HelpContext);
                etiqueta = CreaEtiqueta(fPanell, i, o.DonaCaption());
                static_cast<QLabel*>(etiqueta)->setBuddy(edit);
                Afegeix(nom, edit, classe, i, etiqueta);
                // The handler keeps a copy of the name and looks the control up when it runs; a
                // reference to the object record would tie it to the life of the list.
                const QString nomControl = nom;
                edit->OnValida = [this, nomControl](tM72Edit*, QString& parText, bool parMissatges) {
                    return ValidaControlWidget(nomControl, parText, parMissatges);
                };
            }
            if (!edit)
                break;
            if (etiqueta)
                etiqueta->move(etiqueta310 ? 310 : colEtiqueta, top);
            edit->move(colControl, top);
            // Applied on each layout, so the right edge stays within 489: an edit at 126 that is
            // 365 wide is cut to 363.
            if (edit->x() + edit->width() > 489)
                edit->resize(489 - edit->x(), edit->height());
            control = edit;
            break;
        }
        case tM72DialegDefTipusObjecteDescripcio: {
            auto* desc = parCrear ? new tM72Descripcio(fPanell) : static_cast<tM72Descripcio*>(control);
            if (!desc)
                break;
            if (parCrear) {
                desc->setObjectName(nom);
                const int ample = o.Longitud > 0 ? 8 * o.Longitud : (dinsMarc ? 479 : 491) - colControl;
                desc->resize(ample, 21);
                desc->PosaCaption(o.ValorPredefinit.toString());
                Afegeix(nom, desc, tM72ClasseControl::Descripcio, i);
            }
            desc->move(colControl, top);
            control = desc;
            break;
        }
        case tM72DialegDefTipusObjectePreg: {
            tM72Preg* preg = static_cast<tM72Preg*>(control);
            if (parCrear) {
                preg = new tM72Preg(fPanell);
                preg->setObjectName(nom);
                tM72PregTipus tipus = o.TipusPreg;
                // The general company question becomes the one for the declared model, if that
                // model has its own.
                if (tipus == tM72PregTXEmpresa)
                    tipus = TipusPregTXEmpresaDeModel(o.PregDeclaracioTAXORA7);
                preg->PosaTipus(tipus);
                preg->PosaText(QString());
                preg->PosaTipusInicialitzacio(o.TipusInicialitzacioPreg);
                if (o.TipusInicialitzacioPreg == tM72iValorActual || o.TipusInicialitzacioPreg == tM72iValorActualNoEnabled) {
                    const QString valor = o.ValorPredefinit.toString();
                    // For these kinds the value may carry a year before its code, parted by
                    // character 1: "2024", the separator and "17" set the year 2024 and the text
                    // "17". Without the separator the whole value is the text.
                    if (tipus >= 3 && tipus <= 20 && valor.contains(QChar(1))) {
                        preg->PosaAny(valor.section(QChar(1), 0, 0).toInt());
                        preg->PosaTextSenseFormat(valor.section(QChar(1), 1));
                    } else {
                        preg->PosaTextSenseFormat(DonaValorPredefinitText(o.ValorPredefinit));
                    }
                    if (o.TipusInicialitzacioPreg == tM72iValorActualNoEnabled) {
                        // The question is disabled but still shows its value, since the user has
                        // to see what was fixed.
                        preg->MostraValorQuanNotEnabled = true;
                        preg->setEnabled(false);
                    }
                }
                preg->PosaMinim(o.Minim);
                preg->PosaMaxim(o.Maxim);
                preg->InicialitzaSegonsTipusInicialitzacio();
                preg->setProperty("HelpContext", o.HelpContext);
                etiqueta = CreaEtiqueta(fPanell, i, o.DonaCaption());
                static_cast<QLabel*>(etiqueta)->setBuddy(preg);
                Afegeix(nom, preg, tM72ClasseControl::Preg, i, etiqueta);
                const QString nomControl = nom;
                preg->OnValida = [this, nomControl](QObject*, QString& parText, bool parMissatges) {
                    return ValidaControlWidget(nomControl, parText, parMissatges);
                };
                // A question further right is narrowed by twice its shift, but not below 40: in a
                // frame it stands at 146 and loses 40 pixels. Done on creation only, or each new
                // layout would narrow it again.
                if (colControl > 126)
                    preg->resize(qMax(40, preg->width() - 2 * (colControl - 126)), preg->height());
                darreraPreg = preg;
            }
            if (!preg)
                break;
            if (etiqueta)
                etiqueta->move(ajustaEtiqueta310 ? 310 : colEtiqueta, top);
            preg->move(colControl, top);
            control = preg;
            break;
        }
        case tM72DialegDefTipusObjecteCombo: {
            tM72ComboBox* combo = static_cast<tM72ComboBox*>(control);
            if (parCrear) {
                combo = new tM72ComboBox(fPanell);
                combo->setObjectName(nom);
                int dreta = 490 - (dinsMarc ? 12 : 0) - (o.LiniesDinsMarc > 0 ? 12 : 0);
                combo->resize(qMax(40, dreta - colControl), combo->sizeHint().height());
                QStringList visibles = Opcions(o);
                QStringList valors;
                // A part "code#text" gives both the stored value and the text shown; a part
                // without "#" gives just the value, and the texts may come from the caption. Where
                // texts run short the value itself is shown. With no options in the caption,
                // "A#First$B" shows First and B and stores A and B. Empty parts are dropped.
                for (const QString& part : o.ValorsResultatRadiooCombo.split(u'$', Qt::SkipEmptyParts)) {
                    const qsizetype coixinet = part.indexOf(u'#');
                    if (coixinet >= 0) {
                        visibles << part.mid(coixinet + 1);
                        valors << part.left(coixinet);
                    } else {
                        valors << part;
                    }
                    while (visibles.size() < valors.size())
                        visibles << valors.at(visibles.size());
                }
                combo->addItems(visibles);
                combo->ItemsFitxer = valors;
                combo->setProperty("HelpContext", o.HelpContext);
                etiqueta = CreaEtiqueta(fPanell, i, CaptionSenseOpcions(o));
                static_cast<QLabel*>(etiqueta)->setBuddy(combo);
                Afegeix(nom, combo, tM72ClasseControl::Combo, i, etiqueta);
                const QString nomControl = nom;
                connect(combo, &tM72ComboBox::OnChange, this, [this, nomControl] { CanviControl(nomControl, true); });
            }
            if (!combo)
                break;
            if (etiqueta)
                etiqueta->move(colEtiqueta, top);
            combo->move(colControl, top);
            // Set on creation only, so that a new layout keeps the user's choice. An index past
            // the end selects nothing.
            if (parCrear)
                combo->setCurrentIndex(o.ItemIndexPredefinitRadiooCombo < combo->count() ? o.ItemIndexPredefinitRadiooCombo : -1);
            // The row grows with the combo: one 24 pixels high adds 8 to the common step of 28.
            if (Visible(combo))
                top += combo->height() - 16;
            control = combo;
            break;
        }
        case tM72DialegDefTipusObjecteRadioGroup: {
            tM72RadioGroup* grup = static_cast<tM72RadioGroup*>(control);
            const QString titol = CaptionSenseOpcions(o);
            // In a process window a framed group shows its own title, so it gets no label beside
            // it and takes the label's column; the same goes for a group without a title.
            const bool senseEtiqueta = (fFinestraProces && o.MostrarMarc) || titol.isEmpty();
            if (parCrear) {
                grup = new tM72RadioGroup(fPanell);
                grup->setObjectName(nom);
                grup->PosaAmagaMarcs(!o.MostrarMarc);
                grup->PosaColorMarcs(ColorDe(colorMarc));
                grup->PosaMostraTitol(fFinestraProces && o.MostrarMarc);
                grup->PosaCaption(fFinestraProces && o.MostrarMarc ? titol : QString());
                QStringList items;
                QList<int> desactivats;
                for (QString opcio : Opcions(o)) {
                    // A leading "-" marks an option that is shown but cannot be chosen. Its index
                    // is noted before it is added, so "-Draft" in third place notes 2. The buttons
                    // are disabled after PosaItems, once the group has its options.
                    if (opcio.startsWith(u'-')) {
                        desactivats << int(items.size());
                        opcio = opcio.mid(1);
                    }
                    items << opcio;
                }
                grup->PosaItems(items);
                for (int d : desactivats)
                    if (auto* boto = grup->GetButtons(d))
                        boto->setEnabled(false);
                // Empty parts are kept here, unlike in the combo, so that each value stays at the
                // index of its option.
                grup->ItemsFitxer = o.ValorsResultatRadiooCombo.split(u'$');
                // Without a number of columns all the options go side by side on one row.
                grup->PosaColumns(o.NumeroColumnes < 1 ? int(items.size()) : o.NumeroColumnes);
                grup->PosaItemIndex(o.ItemIndexPredefinitRadiooCombo);
                const int dreta = o.MostrarMarc || dinsMarc ? 490 : 522;
                const int esquerra = senseEtiqueta ? colEtiqueta : colControl;
                grup->resize(qMax(40, dreta - esquerra), grup->height());
                grup->AjustaMidesObjecte();
                // The group goes to the bottom of the stack, so controls placed beside its options
                // lie over it and can be clicked.
                grup->lower();
                grup->setProperty("HelpContext", o.HelpContext);
                if (!senseEtiqueta) {
                    etiqueta = CreaEtiqueta(fPanell, i, titol);
                    static_cast<QLabel*>(etiqueta)->setBuddy(grup);
                }
                Afegeix(nom, grup, tM72ClasseControl::RadioGroup, i, etiqueta);
                const QString nomControl = nom;
                // With false the formulas run before the special validation; the combos and check
                // boxes ask for the opposite order.
                connect(grup, &tM72RadioGroup::OnClick, this, [this, nomControl] { CanviControl(nomControl, false); });
            }
            if (!grup)
                break;
            if (etiqueta)
                etiqueta->move(colEtiqueta, top);
            grup->move(etiqueta ? colControl : colEtiqueta, top);
            if (Visible(grup))
                top += grup->height() - 16;
            control = grup;
            break;
        }
        case tM72DialegDefTipusObjecteCheckBox: {
            tM72CheckBox* check = static_cast<tM72CheckBox*>(control);
            if (parCrear) {
                check = new tM72CheckBox(fPanell);
                check->setObjectName(nom);
                check->PosaChecked(false);
                // Without an x of its own the box is bare, 16 pixels wide, and its text is a label
                // on the left. Clicks on that label would do nothing by themselves, so eventFilter
                // passes them on. With an x the box draws its own text.
                if (o.CoordenadaX == 0) {
                    check->PosaAutoSize(false);
                    check->PosaCaption(QString());
                    check->resize(16, check->height());
                    etiqueta = CreaEtiqueta(fPanell, i, o.DonaCaption());
                    static_cast<QLabel*>(etiqueta)->setBuddy(check);
                    etiqueta->installEventFilter(this);
                    fEtiquetesCheck << etiqueta;
                } else {
                    check->PosaCaption(o.DonaCaption());
                }
                // The value is used as it is: true starts the box checked.
                check->PosaChecked(o.CheckBoxValorPredefinitNoChecked);
                // "S$N" stores S when checked and N when not; a declaration without "$" stores
                // true and false.
                if (o.ValorsResultatChecked_NoChecked.contains(u'$')) {
                    check->ItemFitxerValorChecked = o.ValorsResultatChecked_NoChecked.section(u'$', 0, 0);
                    check->ItemFitxerValorNoChecked = o.ValorsResultatChecked_NoChecked.section(u'$', 1);
                } else {
                    check->ItemFitxerValorChecked = QStringLiteral("true");
                    check->ItemFitxerValorNoChecked = QStringLiteral("false");
                }
                check->setProperty("HelpContext", o.HelpContext);
                Afegeix(nom, check, tM72ClasseControl::CheckBox, i, etiqueta);
                const QString nomControl = nom;
                connect(check, &tM72CheckBox::OnClick, this, [this, nomControl] { CanviControl(nomControl, true); });
            }
            if (!check)
                break;
            int x = colControl;
            if (etiqueta) {
                etiqueta->move(colEtiqueta, top);
                // A long label pushes the box to the right: one at 10 that is 140 wide puts the
                // box at 155 instead of 126.
                x = qMax(x, etiqueta->x() + etiqueta->width() + 5);
            }
            check->move(x, top);
            control = check;
            break;
        }
        case tM72DialegDefTipusObjecteTreeCarpetes: {
            auto* arbre = static_cast<tM72TreeCarpetes*>(control);
            if (parCrear) {
                arbre = new tM72TreeCarpetes(fPanell);
                arbre->setObjectName(nom);
                arbre->ColorMarc = ColorDe(colorMarc);
                arbre->B.TextCorreu = TextProgramaODefecte(199);
                arbre->setProperty("HelpContext", o.HelpContext);
                etiqueta = CreaEtiqueta(fPanell, i, o.DonaCaption());
                static_cast<QLabel*>(etiqueta)->setBuddy(arbre);
                Afegeix(nom, arbre, tM72ClasseControl::TreeCarpetes, i, etiqueta);
            }
            if (!arbre)
                break;
            if (etiqueta)
                etiqueta->move(colEtiqueta, top);
            const int topArbre = top + 2;
            // The tree is lower when the full height would pass y 310: at top 160 it would end at
            // 312, so it gets 100 pixels. This is worked out again on each layout, as the rows
            // above may have come or gone.
            const int alcada = topArbre + 150 > 310 ? 100 : 150;
            arbre->setGeometry(colControl, topArbre, qMax(40, amplePanell - 7 - colControl), alcada);
            if (parCrear && !o.ValorPredefinit.toString().isEmpty())
                arbre->FixaSubdirInicial(o.ValorPredefinit.toString());
            top += alcada - 19;
            control = arbre;
            break;
        }
        case tM72DialegDefTipusObjecteComboDiscs:
        case tM72DialegDefTipusObjecteComboDiscsEspecial: {
            auto* discs = static_cast<TM72ComboDiscs*>(control);
            const bool especial = o.Tipus == tM72DialegDefTipusObjecteComboDiscsEspecial;
            if (parCrear) {
                discs = new TM72ComboDiscs(fPanell);
                discs->setObjectName(nom);
                if (especial) {
                    discs->Opcions.MostraCD = false;
                    discs->Opcions.MostraCDRW = false;
                    discs->Opcions.MostraCorreuElectronic = true;
                    discs->Opcions.MostraElsQueShiPotEscriure = false;
                    discs->Opcions.MostraNomesRemovibles = true;
                    discs->Opcions.MostraComptabilitzacionsEspecials = nom.toUpper().contains(QStringLiteral("CONTABILIZACION"));
                    discs->Opcions.TextPrimeraOpcioEspecial = TextProgramaODefecte(197);
                    discs->Opcions.TextUltimaOpcioEspecial = TextProgramaODefecte(198);
                }
                discs->Opcions.TextCorreu = TextProgramaODefecte(199);
                // The list of drives is built from the options, so they all have to be set before
                // this call.
                discs->OmpleUnitats();
                discs->resize(qMax(40, 492 - (dinsMarc ? 12 : 0) - colControl), discs->sizeHint().height());
                discs->setProperty("HelpContext", o.HelpContext);
                etiqueta = CreaEtiqueta(fPanell, i, o.DonaCaption());
                static_cast<QLabel*>(etiqueta)->setBuddy(discs);
                Afegeix(nom, discs, tM72ClasseControl::ComboDiscs, i, etiqueta);
                const QString nomControl = nom;
                // activated comes from the user's choice and not from setCurrentIndex, so
                // selecting an entry in code does not start the change logic.
                connect(discs, &QComboBox::activated, this, [this, nomControl] { CanviControl(nomControl, true); });
            }
            if (!discs)
                break;
            if (etiqueta)
                etiqueta->move(colEtiqueta, top);
            discs->move(colControl, top);
            if (parCrear || !especial)
                discs->setCurrentIndex(o.ItemIndexPredefinitRadiooCombo < discs->count() ? o.ItemIndexPredefinitRadiooCombo
                                                                                        : discs->count() - 1);
            control = discs;
            break;
        }
        case tM72DialegDefTipusObjecteMarc: {
            auto* m = parCrear ? new tM72Marc(fPanell) : static_cast<tM72Marc*>(control);
            if (!m)
                break;
            if (parCrear) {
                m->setObjectName(nom);
                m->PosaColorMarc(ColorDe(colorMarc));
                m->PosaCaption(o.DonaCaption());
                m->resize(482, 28);
                m->lower();
                Afegeix(nom, m, tM72ClasseControl::Marc, i);
            }
            m->move(colEtiqueta, top);
            marc = m;
            // The extra one is for the frame itself, which is counted down at the end of its own
            // turn. Each later object that has a control takes one off, even if it is hidden or
            // shares a row, so LiniesDinsMarc counts controls rather than rows.
            comptadorMarc = o.LiniesDinsMarc + 1;
            control = m;
            break;
        }
        case tM72DialegDefTipusObjecteRectangleAmbInfo: {
            auto* rect = parCrear ? new tM72Descripcio(fPanell) : static_cast<tM72Descripcio*>(control);
            if (!rect)
                break;
            if (parCrear) {
                rect->setObjectName(DonaNomAuxiliar(i));
                rect->UsarColorsIndicats = true;
                rect->PosaColorMarc(ColorDe(o.Color));
                rect->Color = DonaColorClar(ColorDe(o.Color));
                rect->resize(492 - colEtiqueta, 40);
                // The caption gives two lines parted by a carriage return. Trimming removes a line
                // feed left at the start of the second, and a missing line gives an empty label.
                const QStringList linies = o.DonaCaption().split(u'\r');
                for (int l = 0; l < 2; ++l) {
                    auto* text = new tM72Label(rect);
                    text->setObjectName(DonaNomAuxiliar(i) + QStringLiteral("_") + QString::number(l + 1));
                    text->setFont(QFont(QStringLiteral("VeltronaFX8B"), 8, QFont::Bold));
                    text->setAlignment(Qt::AlignHCenter);
                    text->setText(linies.value(l).trimmed());
                    text->setGeometry(0, l == 0 ? 3 : 19, rect->width(), 16);
                }
                Afegeix(DonaNomAuxiliar(i), rect, tM72ClasseControl::Descripcio, i);
            }
            rect->move(colEtiqueta, top);
            // Together with the common step the rectangle takes 57 pixels, 17 more than its
            // height.
            top += 29;
            control = rect;
            break;
        }
        default:
            break;
        }

        if (!control)
            continue;
        anterior = control;
        // A control beside a radio option gives back the row held for it and makes no step, since
        // the group has already taken the space.
        if (topGuardat >= 0) {
            top = topGuardat;
            topGuardat = -1;
        } else if (Visible(control)) {
            top += 28;
        } else {
            // A hidden control leaves its row only when nothing else on the row shows.
            bool filaVisible = false;
            // The walk goes back over the controls with an x of their own, which share this row,
            // to the one that began it. The first visible control found keeps the row; if the one
            // that began it is hidden too, the next object moves up into its place.
            for (int j = i; j >= 0; --j) {
                const auto& oj = objectes[j];
                if (oj.Tipus == tM72DialegDefTipusObjecteValorConstant || oj.Tipus == tM72DialegDefTipusObjecteCalculNomLlistat)
                    continue;
                const QString nj = oj.Name.trimmed().isEmpty() ? DonaNomAuxiliar(j) : oj.Name;
                QWidget* cj = Control(nj);
                if (!cj)
                    break;
                if (oj.CoordenadaX > 0) {
                    if (Visible(cj)) {
                        filaVisible = true;
                        break;
                    }
                    continue;
                }
                filaVisible = Visible(cj);
                break;
            }
            if (filaVisible)
                top += 28;
        }
        if (comptadorMarc > 0) {
            --comptadorMarc;
            // The last control inside closes the frame, whose height is known only now. A frame at
            // y 66 with two plain rows reaches top 150, becomes 89 high and ends at 155; the next
            // row starts at 165.
            if (comptadorMarc == 0 && marc) {
                marc->resize(marc->width(), top - marc->y() + 5);
                top += 15;
            }
        }
    }

    if (parCrear) {
        // The frames lie under every control, also under the radio groups lowered after them,
        // which a frame laid over would keep from the mouse.
        for (tM72Marc* m : fPanell->findChildren<tM72Marc*>(Qt::FindDirectChildrenOnly))
            m->lower();
        for (int i = 0; i < objectes.size(); ++i) {
            const auto& o = objectes[i];
            // A question that starts at its first or last record received its value while the
            // handlers were quiet, so the formulas that depend on it are run here as if it had
            // just changed.
            if (o.Tipus != tM72DialegDefTipusObjectePreg || o.FormulaCanvi.trimmed().isEmpty()
                || (o.TipusInicialitzacioPreg != tM72iPrimer && o.TipusInicialitzacioPreg != tM72iUltim))
                continue;
            fDefinicio->fSemaforConstruintFormulari = false;
            AplicaCanviLogica([&](tM72EstatDialeg& estat) {
                AplicaFormules(estat, fDefinicio->Objectes(), o.Name, ThreadPrincipal());
            });
            // Raised again by hand: writing the state may have run this method inside itself, and
            // the end of that inner run leaves the flag down.
            fDefinicio->fSemaforConstruintFormulari = true;
        }
    }
    for (QLabel* etiqueta : fPanell->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        QWidget* control = etiqueta->buddy();
        // Only labels with their control to the right, on about the same line, are fitted. A label
        // at 10 with its control at 126 has 112 pixels for its text. The "&" is left out of the
        // measure because it marks the shortcut key and is not drawn.
        if (!control || control->x() <= etiqueta->x() || qAbs(control->y() - etiqueta->y()) > 14)
            continue;
        EncaixaText(etiqueta, QString(etiqueta->text()).remove(u'&'), control->x() - etiqueta->x() - 4, 0);
        etiqueta->adjustSize();
    }
    for (tM72RadioGroup* grup : fPanell->findChildren<tM72RadioGroup*>(Qt::FindDirectChildrenOnly)) {
        // Each option has its column of the group, as the group arranges them.
        const int columna = (grup->width() - 32) / qMax(1, grup->Columns());
        for (QRadioButton* boto : grup->findChildren<QRadioButton*>()) {
            const int marge = boto->sizeHint().width() - boto->fontMetrics().horizontalAdvance(boto->text());
            EncaixaText(boto, boto->text(), columna, marge);
        }
    }
    // The panel ends at the last row, so it shrinks or grows when controls are hidden or shown.
    fPanell->resize(fPanell->width(), top);
}

// Takes a copy of what the widgets show, in order of creation, so that formulas and validation can
// work without them. The class given to Afegeix decides each cast below, so a control registered
// under the wrong class would be read as something it is not.
tM72EstatDialeg tM72PanellDialeg::LlegeixEstat() const
{
    tM72EstatDialeg estat;
    QWidget* focus = fPanell->focusWidget();
    for (const QString& nom : fOrdre) {
        const tControl c = fControls.value(nom.toLower());
        QWidget* w = c.Widget;
        if (!w)
            continue;
        tM72EstatControl& e = estat.Afegeix(nom, c.Classe);
        e.Enabled = w->isEnabled();
        e.Visible = !Amagat(w);
        // A question or a tree may hold the focus in a widget inside it, so an ancestor of the
        // focused widget counts as focused too.
        e.Focused = focus && (focus == w || w->isAncestorOf(focus));
        switch (c.Classe) {
        case tM72ClasseControl::Label:
            if (auto* l = qobject_cast<QLabel*>(w))
                e.Text = l->text();
            break;
        case tM72ClasseControl::Descripcio:
            e.Text = static_cast<tM72Descripcio*>(w)->Caption();
            break;
        case tM72ClasseControl::Edit:
        case tM72ClasseControl::EditCondicions:
        case tM72ClasseControl::EditFormules: {
            auto* edit = static_cast<tM72Edit*>(w);
            e.Text = edit->TextSenseFormat();
            e.TipusDada = edit->Tipus();
            e.Decimals = edit->LongitudDecimals();
            e.TipusBoto = edit->TipusBoto();
            e.TeDataPerDefecte = !edit->property("AdmetBuit").toBool();
            if (auto* cond = qobject_cast<tM72EditCondicions*>(w))
                e.Taules = cond->Taules;
            if (auto* form = qobject_cast<tM72EditFormules*>(w)) {
                e.Taules = form->Taules;
                e.VariablesFormules = form->Variables;
            }
            break;
        }
        case tM72ClasseControl::Preg: {
            auto* preg = static_cast<tM72Preg*>(w);
            e.Text = preg->TextSenseFormat();
            e.TextMostrat = preg->Text();
            e.TipusPreg = preg->Tipus();
            e.TipusInicialitzacio = preg->TipusInicialitzacio();
            e.TipusDada = preg->TipusEditor();
            // A question may have no editor, and then reports no decimals and, further down, an
            // empty initial text.
            e.Decimals = preg->Editor() ? preg->Editor()->LongitudDecimals() : 0;
            e.Any = preg->Any();
            e.TexteDescripcio = preg->TexteDescripcio();
            e.Seccion_o_Departamento_o_Articulo_o_Convenio = preg->Seccion_o_Departamento_o_Articulo_o_Convenio();
            e.TexteInicial = preg->Editor() ? preg->Editor()->TexteInicialSenseFormat() : QString();
            break;
        }
        case tM72ClasseControl::Combo: {
            auto* combo = static_cast<tM72ComboBox*>(w);
            for (int i = 0; i < combo->count(); ++i)
                e.Items << combo->itemText(i);
            e.Valors = combo->ItemsFitxer;
            e.ItemIndex = combo->currentIndex();
            e.TextMostrat = combo->currentText();
            break;
        }
        case tM72ClasseControl::RadioGroup: {
            auto* grup = static_cast<tM72RadioGroup*>(w);
            e.Items = grup->Items();
            e.Valors = grup->ItemsFitxer;
            e.ItemIndex = grup->ItemIndex();
            break;
        }
        case tM72ClasseControl::TreeCarpetes:
            e.Text = static_cast<tM72TreeCarpetes*>(w)->SelectedSubdir();
            break;
        case tM72ClasseControl::ComboDiscs: {
            auto* discs = static_cast<TM72ComboDiscs*>(w);
            // The items of a drive list are the data behind the entries, not their texts; the text
            // shown goes in TextMostrat. EscriuEstat therefore writes back just the index for this
            // class.
            for (int i = 0; i < discs->count(); ++i)
                e.Items << discs->itemData(i).toString();
            e.ItemIndex = discs->currentIndex();
            e.TextMostrat = discs->currentText();
            QString dropBox, googleDrive, skyDrive;
            DonaCarpetesUsuari(dropBox, googleDrive, skyDrive);
            e.CarpetesNuvol = {dropBox, googleDrive, skyDrive};
            break;
        }
        case tM72ClasseControl::CheckBox: {
            auto* check = static_cast<tM72CheckBox*>(w);
            e.Checked = check->Checked();
            e.ValorChecked = check->ItemFitxerValorChecked;
            e.ValorNoChecked = check->ItemFitxerValorNoChecked;
            break;
        }
        default:
            break;
        }
        // The label gets a record of its own, tied to its control by name, so that the formulas
        // can disable or hide the two together and EscriuEstat can find it again.
        if (c.Etiqueta) {
            tM72EstatControl& et = estat.Afegeix(c.Etiqueta->objectName(), tM72ClasseControl::Label);
            et.Enabled = c.Etiqueta->isEnabled();
            et.Visible = !Amagat(c.Etiqueta);
            et.NomControlEtiquetat = nom;
        }
    }
    return estat;
}

// Writes back what differs. Enabling and visibility are compared for every record, while values
// are touched only where the logic marked them as changed, so the rest keep the text and selection
// the user left in them.
void tM72PanellDialeg::EscriuEstat(const tM72EstatDialeg& parEstat)
{
    bool redisposa = parEstat.CalRedisposar;
    for (const tM72EstatControl& e : parEstat.Controls) {
        QWidget* w = nullptr;
        if (!e.NomControlEtiquetat.isEmpty())
            w = fControls.value(e.NomControlEtiquetat.toLower()).Etiqueta;
        else
            w = Control(e.Nom);
        if (!w)
            continue;
        if (w->isEnabled() != e.Enabled)
            w->setEnabled(e.Enabled);
        // The two are equal exactly when the widget is not as wanted: hidden though it should
        // show, or shown though it should not. Either case moves the rows below.
        if (Amagat(w) == e.Visible) {
            w->setVisible(e.Visible);
            redisposa = true;
        }
        if (!e.Canviat)
            continue;
        switch (e.Classe) {
        case tM72ClasseControl::Label:
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(e.Text);
            break;
        case tM72ClasseControl::Descripcio:
            static_cast<tM72Descripcio*>(w)->PosaCaption(e.Text);
            break;
        case tM72ClasseControl::Edit:
        case tM72ClasseControl::EditCondicions:
        case tM72ClasseControl::EditFormules:
            static_cast<tM72Edit*>(w)->PosaTextSenseFormat(e.Text);
            if (auto* cond = qobject_cast<tM72EditCondicions*>(w))
                cond->Taules = e.Taules;
            break;
        case tM72ClasseControl::Preg: {
            auto* preg = static_cast<tM72Preg*>(w);
            // The text goes in first because the description is made for it; a question to be
            // started again does so last, which may replace both.
            preg->PosaTextSenseFormat(e.Text);
            if (e.MostraDescripcio)
                preg->PosaValorADescripcio();
            if (e.ReinicialitzaPreg)
                preg->InicialitzaSegonsTipusInicialitzacio();
            break;
        }
        case tM72ClasseControl::Combo: {
            auto* combo = static_cast<tM72ComboBox*>(w);
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            // The list is rebuilt only if its texts changed, as clearing it loses the selection.
            // The index is set after that, when the entry exists.
            if (items != e.Items) {
                combo->clear();
                combo->addItems(e.Items);
                combo->ItemsFitxer = e.Valors;
            }
            combo->setCurrentIndex(e.ItemIndex);
            break;
        }
        case tM72ClasseControl::RadioGroup:
            static_cast<tM72RadioGroup*>(w)->PosaItemIndex(e.ItemIndex);
            break;
        case tM72ClasseControl::ComboDiscs:
            static_cast<TM72ComboDiscs*>(w)->setCurrentIndex(e.ItemIndex);
            break;
        case tM72ClasseControl::TreeCarpetes:
            static_cast<tM72TreeCarpetes*>(w)->FixaSubdirInicial(e.Text);
            break;
        case tM72ClasseControl::CheckBox:
            static_cast<tM72CheckBox*>(w)->PosaChecked(e.Checked);
            break;
        default:
            break;
        }
    }
    if (!parEstat.ControlAEnfocar.isEmpty()) {
        // The name comes after a one-character prefix. The focus goes to the control that follows
        // the named one, and stays where it is if there is none.
        QWidget* desactivat = Control(parEstat.ControlAEnfocar.mid(1));
        if (desactivat)
            if (QWidget* seguent = DonaSeguentControl(fPanell, desactivat, true))
                seguent->setFocus(Qt::TabFocusReason);
    }
    if (parEstat.ImatgeBotoIdioma != tCap)
        for (tM72SpeedButton* boto : fPanell->window()->findChildren<tM72SpeedButton*>())
            if (boto->objectName().compare(QLatin1String("botoidioma"), Qt::CaseInsensitive) == 0)
                boto->PosaTipusImatge(parEstat.ImatgeBotoIdioma);
    // One new layout at the end, when all the visibility changes are in place; doing it per
    // control would move the rows several times.
    if (redisposa)
        CreaControls(false);
}

// The path for each change after construction: read the state, let parCanvi alter the copy, write
// it back, refresh the buttons. The control named in parExcepte keeps its own value, because its
// edit is still being validated and handles its text itself; its enabling and visibility are still
// written.
void tM72PanellDialeg::AplicaCanviLogica(const std::function<void(tM72EstatDialeg&)>& parCanvi, const QString& parExcepte)
{
    tM72EstatDialeg estat = LlegeixEstat();
    parCanvi(estat);
    if (!parExcepte.isEmpty())
        if (tM72EstatControl* e = estat.Control(parExcepte))
            e->Canviat = false;
    EscriuEstat(estat);
    if (OnRefrescaBotons)
        OnRefrescaBotons();
}

bool tM72PanellDialeg::ValidaControlWidget(const QString& parNom, QString& parText, bool parMostrarMissatges)
{
    // While the form is being built a value is accepted as it comes, without formulas or messages.
    if (fDefinicio->fSemaforConstruintFormulari)
        return true;
    bool acceptat = true;
    bool validaPerTipus = false;
    bool recuperaFocus = false;
    AplicaCanviLogica(
        [&](tM72EstatDialeg& estat) {
            acceptat = ValidaControl(*fDefinicio, estat, parNom, parText, parMostrarMissatges, ThreadPrincipal(), Avisos);
            // The two requests are copied out of the state because it is gone once
            // AplicaCanviLogica returns, and they have to be carried out on the widget after the
            // other controls have been written.
            if (const tM72EstatControl* e = estat.Control(parNom)) {
                validaPerTipus = e->ValidaPerTipus;
                recuperaFocus = e->RecuperaFocus;
            }
        },
        parNom);
    QWidget* w = Control(parNom);
    if (auto* preg = qobject_cast<tM72Preg*>(w); preg && validaPerTipus)
        preg->ValidaSegonsTipus(parText, false);
    // The edit is still leaving: the focus comes back once its exit is over.
    if (w && recuperaFocus)
        QMetaObject::invokeMethod(w, [w] { w->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    return acceptat;
}

// Runs the formulas that depend on the control and, if its object asks for it, the special
// validation, in the order given by parValidacioPrimer. Both work on the same state, so the second
// sees what the first changed and the widgets are written once.
void tM72PanellDialeg::CanviControl(const QString& parNom, bool parValidacioPrimer)
{
    if (fDefinicio->fSemaforConstruintFormulari)
        return;
    AplicaCanviLogica([&](tM72EstatDialeg& estat) {
        bool especial = false;
        for (const auto& o : fDefinicio->Objectes())
            if (o.Name == parNom && o.TeValidacioEspecial) {
                especial = true;
                break;
            }
        if (!parValidacioPrimer)
            AplicaFormules(estat, fDefinicio->Objectes(), parNom, ThreadPrincipal());
        if (especial)
            ProcessaCanviControl(*fDefinicio, estat, parNom, true, Avisos);
        if (parValidacioPrimer)
            AplicaFormules(estat, fDefinicio->Objectes(), parNom, ThreadPrincipal());
    });
}

tM72Opcions tM72PanellDialeg::ConstrueixOpcionsDialeg() const
{
    // The leading "::" picks the free function; without it the name would mean this method, which
    // takes no arguments. The state is read anew, so the options are the answers as they stand.
    return ::ConstrueixOpcionsDialeg(LlegeixEstat(), fDefinicio->Objectes(), fDefinicio->NomLlistatPerDefecte());
}

void tM72PanellDialeg::GuardaConfiguracio()
{
    GuardaConfiguracioSiCal(*fDefinicio, LlegeixEstat(), ThreadPrincipal());
}

QWidget* tM72PanellDialeg::DonaPrimerControl() const
{
    for (const QString& nom : fOrdre) {
        QWidget* w = Control(nom);
        if (!w || qobject_cast<QLabel*>(w) || qobject_cast<tM72Descripcio*>(w) || qobject_cast<tM72Marc*>(w)
            || qobject_cast<QTextEdit*>(w))
            continue;
        // A question counts even if it takes no focus itself, as its editor does. Hidden and
        // disabled controls are passed over, and null is returned if none is left.
        if (!Amagat(w) && w->isEnabled() && (w->focusPolicy() != Qt::NoFocus || qobject_cast<tM72Preg*>(w)))
            return w;
    }
    return nullptr;
}

// The record pointed to by the result is the caller's parGuarda, which has to outlive it. Just its
// name, class and button kind are filled in. With the focus outside the panel the result keeps its
// defaults and its Control stays null.
tM72FocusDialeg tM72PanellDialeg::Focus(tM72EstatControl& parGuarda) const
{
    tM72FocusDialeg focus;
    QWidget* f = fPanell->window()->focusWidget();
    if (!f || !fPanell->isAncestorOf(f))
        return focus;
    for (const QString& nom : fOrdre) {
        const tControl c = fControls.value(nom.toLower());
        if (!c.Widget || (c.Widget != f && !c.Widget->isAncestorOf(f)))
            continue;
        parGuarda.Nom = nom;
        parGuarda.Classe = c.Classe;
        if (auto* edit = qobject_cast<tM72Edit*>(c.Widget.data()))
            parGuarda.TipusBoto = edit->TipusBoto();
        if (auto* preg = qobject_cast<tM72Preg*>(c.Widget.data())) {
            focus.TipusPregFocus = preg->Tipus();
            focus.CodiBuscaPreg = preg->RetornaMSG_BUSCAAssociat();
        }
        focus.Control = &parGuarda;
        break;
    }
    return focus;
}

bool tM72PanellDialeg::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (const QPointer<QWidget>& etiqueta : fEtiquetesCheck) {
            if (etiqueta != parObjecte)
                continue;
            // A click on the label of a check box acts as one on the box. The new state is set
            // before OnClick is sent, because CanviControl reads it from the widget. The release
            // is consumed even when the box is disabled; other events go on to the base class.
            auto* check = qobject_cast<tM72CheckBox*>(static_cast<QLabel*>(etiqueta.data())->buddy());
            if (check && check->isEnabled()) {
                check->PosaChecked(!check->Checked());
                check->setFocus(Qt::MouseFocusReason);
                emit check->OnClick();
            }
            return true;
        }
    }
    return QObject::eventFilter(parObjecte, event);
}
