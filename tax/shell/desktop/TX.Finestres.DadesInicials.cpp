/*
 * Builds two windows over a single record of settings: the exercise and office data, and two
 * options of the program. Each constructor creates its controls, ties them to table fields through
 * CampTaula, sets the back end and then has the base class collect them; FormCreate reads the
 * record afterwards. Saving goes through GravaSiCal, where result 6 leads to fTancaiObraEmpresa.
 * The first window uses that flag to refresh the settings held in memory when it ends, and the
 * second hands it to its opener as the option DatosModificados.
 */
#include "TX.Finestres.DadesInicials.h"

#include "ChoiceFields.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.Bancs.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "ShellWindowTexts.h"
#include "TX.Finestres.DadesInicials_B.h"
#include "TX.Valida.NIF.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QTabBar>

// A QPointer turns null by itself when the window is destroyed, so a closed window leaves no
// dangling pointer here.
QPointer<TTXMantenimentINI> TXMantenimentINI;

namespace {

constexpr int cOperacioDadesInicials = 1013;
constexpr int cOperacioDefinirOperacions = 10306;
constexpr int cCodiBuscaCodisPostals = 10022;
// The value in the note is in blue, green, red order, while QColor takes red, green, blue: EA, 75,
// 00 is therefore written 00, 75, EA.
const QColor cColorMarcs(0x00, 0x75, 0xEA);  // $00EA7500

// Rereads the settings held by the main thread's context, and does nothing when there is no such
// context.
void refrescaDadesInicials()
{
    if (tM72DadesDeThread* context = ThreadPrincipal())
        context->RefrescaValorsTaulaINI();
}

}  // namespace

// ---- Initial data

TTXMantenimentINI::TTXMantenimentINI(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : tM72DatosInicialesMFF(aOwner, parNumFinestra, parOpcions, cColorMarcs)
{
    setObjectName(QStringLiteral("TXMantenimentINI"));
    setWindowTitle(text(25500, QStringLiteral("Datos Iniciales")));
    TitolFitxer->setText(text(25501, QStringLiteral("Datos Iniciales")));
    NoMostrarPestanyesCampsExtra = true;
    // The base window's code and description controls are reused for the exercise: the code holds
    // its name and the description its year, a positive number of four digits at most.
    Codi->CampTaula = QStringLiteral("I_EMPRESA");
    Codi->setMaxLength(20);
    LabelCodi->setText(text(25502, QStringLiteral("&Nombre Ejercicio")));
    Descrip->CampTaula = QStringLiteral("I_EJERCIC");
    Descrip->PosaTipus(tNumericPositiu);
    Descrip->setMaxLength(4);
    LabelDescrip->setText(text(25503, QStringLiteral("&Año Ejercicio")));

    MarcDespacho = new QFrame(Mant);
    MarcDespacho->setObjectName(QStringLiteral("MarcDespacho"));
    MarcDespacho->setFrameShape(QFrame::StyledPanel);
    auto* titol = new QLabel(text(25504, QStringLiteral("Datos Despacho")), MarcDespacho);
    titol->setObjectName(QStringLiteral("TitolMarcDespacho"));
    QPalette paleta = titol->palette();
    paleta.setColor(QPalette::WindowText, cColorMarcs);
    titol->setPalette(paleta);
    titol->move(8, 4);
    // The order of these calls is the order of the rows, since each one adds its field to fCamps
    // and DistribueixMant lays them out from there.
    Empresa = Camp(QStringLiteral("Empresa"), QStringLiteral("I_NOM_PRES"), 40, 25505, QStringLiteral("Empresa"));
    Representate = Camp(QStringLiteral("Representate"), QStringLiteral("I_CONTACTO"), 40, 25506, QStringLiteral("Representante"));
    Domicilio = Camp(QStringLiteral("Domicilio"), QStringLiteral("I_DOMICIL"), 40, 25507, QStringLiteral("Domicilio"));
    // Postal code and town, checked against the postal codes and looked up with F3.
    Localidad = new tM72Preg(MarcDespacho);
    Localidad->setObjectName(QStringLiteral("Localidad"));
    Localidad->PosaTipus(tM72PregCPLocalitat);
    Localidad->PosaMostrarDescripcio(false);
    Localidad->PosaCampTaula(QStringLiteral("I_LOCALID"));
    Localidad->PosaMaxLength(40);
    // This control is not made by Camp, so its label is added by hand, at the place its row must
    // take.
    Etiqueta(Localidad, 25508, QStringLiteral("C.P. y Localidad"));
    Telefono = Camp(QStringLiteral("Telefono"), QStringLiteral("I_TELEFONO"), 18, 25509, QStringLiteral("Teléfono"));
    Fax = Camp(QStringLiteral("Fax"), QStringLiteral("I_FAX"), 14, 25510, QStringLiteral("Fax"));
    EMail = Camp(QStringLiteral("EMail"), QStringLiteral("I_E_MAIL"), 60, 25511, QStringLiteral("E-mail"));
    Nif = Camp(QStringLiteral("Nif"), QStringLiteral("I_NIF_PRES"), 9, 25512, QStringLiteral("NIF"));
    Nif->Majuscules = true;
    Nif->PosaTipusBoto(TbVerificarNif);
    Nif->OnPulsaBusca = [this](tM72Edit*) { NifPulsaBusca(); };
    // The text arrives by reference, so the check can replace what was typed with the corrected
    // number.
    Nif->OnValida = [this](tM72Edit*, QString& parText, bool) { return NifValida(parText); };
    // The field holds 34 characters; a Spanish IBAN is typed in 24.
    IBAN = Camp(QStringLiteral("IBAN"), QStringLiteral("I_IBAN_BCO"), 24, 25513, QStringLiteral("IBAN"));
    IBAN->Majuscules = true;
    IBAN->PosaTipusBoto(TbVerificarIBAN);
    // Checked as the companies window checks its account, on leaving it and with its button.
    IBAN->OnValida = [this](tM72Edit*, QString& parText, bool) { return IBANValida(parText); };
    IBAN->OnPulsaBusca = [this](tM72Edit*) { IBANPulsaBusca(); };

    // These steps come after all the controls exist, because the list of objects is filled from
    // the window's controls. The layout is run again at the end, as an earlier pass without the
    // frame places only the inherited part.
    PosaBackEnd(new tTXDatosInicialesMF_B);
    OmpleLlistaObjectes();
    SetUltimControl(IBAN);
    DistribueixMant();
    fTancaiObraEmpresa = false;
}

void TTXMantenimentINI::FormCreate()
{
    tM72DatosInicialesMFF::FormCreate();
    // The record window's creation empties the fields: the single record is read after it.
    ObreTaulesAmbDret();
}

// Makes one edit inside the frame together with its label. The maximum length has to be set before
// Etiqueta is called, which reads it to work out the width of the field.
tM72Edit* TTXMantenimentINI::Camp(const QString& parNom, const QString& parCamp, int parLongitud, int parText,
                                  const QString& parEtiqueta)
{
    auto* edit = new tM72Edit(MarcDespacho);
    edit->setObjectName(parNom);
    edit->CampTaula = parCamp;
    edit->setMaxLength(parLongitud);
    Etiqueta(edit, parText, parEtiqueta);
    return edit;
}

void TTXMantenimentINI::Etiqueta(QWidget* parControl, int parText, const QString& parEtiqueta)
{
    auto* etiqueta = new tM72Label(MarcDespacho);
    etiqueta->setText(text(parText, parEtiqueta));
    const auto* edit = qobject_cast<const tM72Edit*>(parControl);
    // A control that is not a tM72Edit counts as 40 characters, the length given to Localidad.
    fCamps << tCamp{etiqueta, parControl, edit ? edit->maxLength() : 40};
}

void TTXMantenimentINI::DistribueixMant()
{
    tM72DatosInicialesMFF::DistribueixMant();
    // Until the constructor has made the frame there is nothing of this window to place.
    if (!MarcDespacho)
        return;
    // The exercise's labels are longer than the record window's code label: its fields move right.
    const int etiqueta = qMax(LabelCodi->sizeHint().width(), LabelDescrip->sizeHint().width());
    // Labels only grow and fields only move right, so a field that already has room stays where it
    // is. A label at 10 that is 120 wide pushes its field to 134 at least.
    for (auto [label, camp] : {std::pair<QWidget*, QWidget*>{LabelCodi, Codi}, {LabelDescrip, Descrip}}) {
        label->resize(qMax(label->width(), etiqueta), label->height());
        camp->move(qMax(camp->x(), label->x() + label->width() + 4), camp->y());
    }
    const QRect client = Mant->rect();
    // Nine fields give 30 + 28 * 9 = 282 of height. The last row starts at 252 and ends at 274,
    // inside the frame.
    MarcDespacho->setGeometry(4, 90, client.width() - 8, qMax(120, 30 + 28 * int(fCamps.size())));
    int y = 28;
    for (const tCamp& camp : fCamps) {
        camp.Etiqueta->setGeometry(12, y + 2, 150, 18);
        // The width follows the length of the field: 9 characters give 111 and 60 give 570. It is
        // cut to what the page leaves free, but never below 80.
        const int ample = qMin(client.width() - 200, camp.Longitud * 9 + 30);
        camp.Control->setGeometry(170, y, qMax(80, ample), 22);
        y += 28;
    }
}

void TTXMantenimentINI::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72DatosInicialesMFF::fPreparaSetPosicio(parModificacions);
    QWidget* focus = focusWidget();
    // The focus may be on an inner part of Localidad rather than on the control itself, so its
    // descendants count too. F3 then searches the postal codes, replacing whatever the base class
    // set for that key.
    if (Localidad && focus && (focus == Localidad || Localidad->isAncestorOf(focus))) {
        parModificacions[tBotoF3].pEnabled = true;
        parModificacions[tBotoF3].pF3BuscarATaula = cCodiBuscaCodisPostals;
    }
}

void TTXMantenimentINI::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72DatosInicialesMFF::fExecutaPropietatsSetPosicio(parModificacions);
    // Done after the base class has set its controls, so the year stays visible but cannot be
    // edited, whatever the user's rights are.
    Descrip->setEnabled(false);
}

// Saves through the base class and returns its result unchanged. The rest only decides whether the
// company has to be closed and opened again, and is skipped for any result but 6, in a modal
// window, or once that has been decided.
int TTXMantenimentINI::GravaSiCal(bool parPreguntar, bool parForzarGravacio)
{
    const int resultat = tM72DatosInicialesMFF::GravaSiCal(parPreguntar, parForzarGravacio);
    // Asking the windows whether the company may close asks this one again, which saves again:
    // the inner ask answers for itself.
    if (fPreguntantTancar || fTancaiObraEmpresa || isModal() || resultat != 6)
        return resultat;
    fPreguntantTancar = true;
    // Without a global object the answer is that the company cannot be closed.
    const bool potTancar = GLOB() && GLOB()->PotTancarEmpresa();
    fPreguntantTancar = false;
    fTancaiObraEmpresa = CalTancariObrirEmpresa(fTancaiObraEmpresa, isModal(), resultat, potTancar);
    return resultat;
}

void TTXMantenimentINI::BotoFINClick()
{
    tM72DatosInicialesMFF::BotoFINClick();
    // The settings are reread only when a save has asked for the company to be reopened.
    if (fTancaiObraEmpresa)
        refrescaDadesInicials();
}

void TTXMantenimentINI::NifPulsaBusca()
{
    QString nif = Nif->TextSenseFormat();
    const QString anterior = nif;
    // The check works on a copy, so the typed text is still at hand to be put back when the number
    // is refused.
    if (ValidaNIFAmbConfirmacio(anterior, nif, true))
        Nif->PosaTextSenseFormat(nif);
    else
        Nif->PosaTextSenseFormat(anterior);
    Nif->setFocus();
}

bool TTXMantenimentINI::NifValida(QString& parText)
{
    QString nif = parText;
    if (ValidaNIFAmbConfirmacio(Nif->TextSenseFormat(), nif, false)) {
        parText = nif;
        return true;
    }
    // On refusal the cursor returns to the field and parText keeps what the user typed.
    Nif->setFocus();
    return false;
}

// A domestic 20-digit account becomes its IBAN, another country's IBAN passes unchecked, and
// anything else is checked as a Spanish IBAN: a wrong one is questioned, and refused when the
// user goes back to mend it.
bool TTXMantenimentINI::IBANValida(QString& parText)
{
    // The account is optional: an empty one is accepted without a question.
    if (parText.trimmed().isEmpty())
        return true;
    bool espanyol = true;
    QString valor = parText;
    const bool valid = ValidaCompteOIBAN(valor, espanyol, false);
    // Handed back even when the check fails, so the caller gets whatever form the check left the
    // text in.
    parText = valor;
    return valid;
}

void TTXMantenimentINI::IBANPulsaBusca()
{
    QString valor = IBAN->TextSenseFormat();
    if (IBANValida(valor))
        // Checked now: leaving the field does not ask again.
        IBAN->JaValidatOK = true;
    // The text is written back in both cases, but only a valid one is marked as checked; a wrong
    // one is looked at again on leaving the field.
    IBAN->PosaTextSenseFormat(valor);
    IBAN->setFocus();
}

QWidget* ObreFinestraDadesInicials()
{
    ObreFinestraMDISimple(TXMantenimentINI, cOperacioDadesInicials);
    // Null when there is no window after the attempt to open it.
    return TXMantenimentINI.data();
}

// ---- Configuration

TTXEMCOF::TTXEMCOF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : tM72DatosInicialesMFF(aOwner, cOperacioDefinirOperacions, parOpcions, cColorMarcs)
{
    // The window is always created under its own operation number, whatever number is passed in.
    Q_UNUSED(parNumFinestra);
    // Brings the settings in memory up to date before the window is filled.
    refrescaDadesInicials();
    setObjectName(QStringLiteral("TXEMCOF"));
    setWindowTitle(text(25600, QStringLiteral("Definir Operaciones")));
    TitolFitxer->setText(text(25601, QStringLiteral("Opciones")) + QLatin1Char(' ')
                         + text(25602, QStringLiteral("y Parámetros")));
    NoMostrarPestanyesCampsExtra = true;
    // A single record: only the record page, without its tab.
    PageControl->setCurrentWidget(Mant);
    PageControl->tabBar()->hide();
    // The inherited code and description are hidden rather than removed, since they belong to the
    // base window; here only the two check boxes are edited.
    for (QWidget* w : std::initializer_list<QWidget*>{Codi, LabelCodi, Descrip, LabelDescrip})
        w->hide();
    Idiomas = new tM72CheckBox(Mant);
    Idiomas->setObjectName(QStringLiteral("Idiomas"));
    Idiomas->CampTaula = QStringLiteral("I_IDIOMAS");
    Idiomas->PosaCaption(text(25603, QStringLiteral("Idiomas")));
    Imagenes = new tM72CheckBox(Mant);
    Imagenes->setObjectName(QStringLiteral("Imagenes"));
    Imagenes->CampTaula = QStringLiteral("I_IMAGENES");
    Imagenes->PosaCaption(text(25604, QStringLiteral("Imágenes y Documentos Anexos en Fichas Empresa")));
    // Starts as not modified; closeEvent changes it to "S" when a save called for it.
    Opcions.fPosaValorOpcio(QStringLiteral("DatosModificados"), QStringLiteral("N"));
    PosaBackEnd(new TTXEMCO_B);
    OmpleLlistaObjectes();
    SetUltimControl(Imagenes);
    DistribueixMant();
    fTancaiObraEmpresa = false;
}

void TTXEMCOF::FormCreate()
{
    tM72DatosInicialesMFF::FormCreate();
    ObreTaulesAmbDret();
}

void TTXEMCOF::DistribueixMant()
{
    tM72DatosInicialesMFF::DistribueixMant();
    // A layout pass may come before the check boxes exist, and then only the base part is placed.
    if (!Idiomas)
        return;
    Idiomas->setGeometry(24, 100, 420, 24);
    Imagenes->setGeometry(24, 130, 420, 24);
}

void TTXEMCOF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72DatosInicialesMFF::fPreparaSetPosicio(parModificacions);
    // Set after the base class has filled the map, so that these three stay hidden whatever it
    // decided.
    for (tControlsAModificar c : {tModFullaEdGlo, tModCodi, tBotoConfig})
        parModificacions[c].pVisible = false;
}

void TTXEMCOF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72DatosInicialesMFF::fExecutaPropietatsSetPosicio(parModificacions);
    if (!Idiomas)
        return;
    // Without the right to modify, the options can be seen but not changed.
    const bool dret = TeDretModificar();
    Idiomas->setEnabled(dret);
    Imagenes->setEnabled(dret);
}

// Pressed with the focus on BotoINT, it goes to the first check box and marks all the fields for
// editing, without the base class's handling. With the focus elsewhere the base class acts as
// usual.
void TTXEMCOF::BotoINIClick()
{
    if (BotoINT->hasFocus()) {
        if (Idiomas->isVisible() && Idiomas->isEnabled())
            Idiomas->setFocus();
        fCalEditarTotsElsCampsAlModificar = true;
        return;
    }
    tM72DatosInicialesMFF::BotoINIClick();
}

bool TTXEMCOF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    // The way back from BotoINIClick: Backspace on the button goes to the last check box. The key
    // is taken as handled even when that box cannot receive the focus.
    if (parTecla == Qt::Key_Backspace && BotoINT->hasFocus() && PageControl->currentWidget() == Mant) {
        if (Imagenes->isVisible() && Imagenes->isEnabled())
            Imagenes->setFocus();
        return true;
    }
    return tM72DatosInicialesMFF::FormKeyDown(parTecla, parModificadors);
}

int TTXEMCOF::GravaSiCal(bool parPreguntar, bool parForzarGravacio)
{
    const int resultat = tM72DatosInicialesMFF::GravaSiCal(parPreguntar, parForzarGravacio);
    // Once set, the flag stays: a later save with another result does not undo it.
    fTancaiObraEmpresa = fTancaiObraEmpresa || resultat == 6;
    return resultat;
}

void TTXEMCOF::closeEvent(QCloseEvent* event)
{
    // The base class comes first because it may refuse to close, and then nothing is reported.
    tM72DatosInicialesMFF::closeEvent(event);
    if (event->isAccepted() && fTancaiObraEmpresa)
        Opcions.fPosaValorOpcio(QStringLiteral("DatosModificados"), QStringLiteral("S"));
    // Called after DatosModificados has its final value, since the receiver reads it from these
    // options.
    if (event->isAccepted() && OnTancada)
        OnTancada(Opcions);
}

bool ObreFinestraDefinirOperacions()
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("DatosModificados"), QStringLiteral("N"));
    // The window may delete itself on closing: its answer is kept as it closes.
    QPointer<TTXEMCOF> finestra = CreaFinestra<TTXEMCOF>(cOperacioDefinirOperacions, opcions);
    bool modificats = false;
    // The callback writes to a local variable by reference. That holds because exec does not
    // return until the window has closed, and the callback is removed before this function deletes
    // the window.
    finestra->OnTancada = [&modificats](const tM72Opcions& parOpcions) {
        modificats = parOpcions.fBuscaValorOpcio(QStringLiteral("DatosModificados")).toString() == QLatin1String("S");
    };
    finestra->exec();
    // Null if the window deleted itself on closing; otherwise it is deleted here.
    if (finestra) {
        finestra->OnTancada = nullptr;
        delete finestra.data();
    }
    return modificats;
}
