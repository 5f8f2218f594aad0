/*
 * Asks for a value expression and a condition and applies them to one field of a table, handing
 * the work to the logic object in fLogica. The constructor reads table, field and filter from the
 * options, builds that object and labels the window from the table's definition. The accept button
 * runs Prepara, whose result leads to a message, to closing, or to a confirmation followed by
 * Executa. The event filter follows the focus to know which edit F3 works on, and the button bar
 * is refreshed when that changes.
 */
#include "GlobalChangeDialog.h"

#include "M72.BD.h"
#include "M72.Finestres.ConstructorExpressions.Obertura.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

#include <QEvent>
#include <QKeyEvent>

TM72CanviGlobal::TM72CanviGlobal(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72CanviGlobal"));
    Titol->setText(QStringLiteral("Cambio Global"));
    Lcampo = new tM72Label(this);
    Lcampo->setObjectName(QStringLiteral("Lcampo"));
    Lcampo->setText(QStringLiteral("Campo"));
    Campo = new tM72Descripcio(this);
    Campo->setObjectName(QStringLiteral("Campo"));
    LValor = new tM72Label(this);
    LValor->setObjectName(QStringLiteral("LValor"));
    LValor->setText(QStringLiteral("Expresión Valor"));
    EValor = new tM72Edit(this);
    EValor->setObjectName(QStringLiteral("EValor"));
    EValor->Longitud = 250;
    EValor->setMaxLength(250);
    LCondiciones = new tM72Label(this);
    LCondiciones->setObjectName(QStringLiteral("LCondiciones"));
    LCondiciones->setText(QStringLiteral("Condiciones Sustitución"));
    ECondiciones = new tM72Edit(this);
    ECondiciones->setObjectName(QStringLiteral("ECondiciones"));
    ECondiciones->Longitud = 250;
    ECondiciones->setMaxLength(250);
    LValor->setBuddy(EValor);
    // Gives F3 a target from the start, before a focus event has reached the event filter.
    fEditEnfocat = EValor;
    LCondiciones->setBuddy(ECondiciones);
    resize(520, 250);
    Titol->setGeometry(12, 10, 490, 26);
    Lcampo->setGeometry(16, 50, 150, 20);
    Campo->setGeometry(170, 48, 330, 22);
    LValor->setGeometry(16, 86, 150, 20);
    EValor->setGeometry(170, 84, 330, 22);
    LCondiciones->setGeometry(16, 122, 150, 20);
    ECondiciones->setGeometry(170, 120, 330, 22);
    for (QWidget* w : {static_cast<QWidget*>(EValor), static_cast<QWidget*>(ECondiciones),
                       static_cast<QWidget*>(BotoINT)})
        w->installEventFilter(this);
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { BotoINTClick(); });
    connect(BotoF3, &QAbstractButton::clicked, this, [this] { BotoF3Click(); });
    setTabOrder(EValor, ECondiciones);
    setTabOrder(ECondiciones, BotoINT);

    fNomTaula = Opcions.fBuscaValorOpcio(QStringLiteral("taula")).toString().trimmed();
    fNomCamp = Opcions.fBuscaValorOpcio(QStringLiteral("camp")).toString().trimmed();
    fFiltre = Opcions.fBuscaValorOpcio(QStringLiteral("filtre")).toString();
    // Built before the table is looked up, so the logic exists even when the constructor returns
    // early below.
    fLogica = std::make_unique<TM72CanviGlobal_B>(fNomTaula, fNomCamp, fFiltre, nullptr,
                                                  Opcions.fBuscaValorOpcio(QStringLiteral("valorsfiltre")).toList());
    Campo->PosaCaption(fNomCamp);
    const int caption = Opcions.fBuscaValorOpcio(QStringLiteral("captionfinestra")).toInt();
    if (caption > 0)
        setWindowTitle(TextPrograma(caption));
    tM72DadesDeThread* context = ThreadPrincipal();
    const int numTaula = context ? context->QuinaTaulaEs(fNomTaula) : -1;
    // Without a context or a known table there is no definition to read: the field keeps its raw
    // name as caption and the title its default colour.
    if (numTaula < 0) {
        BotoINT->setEnabled(false);
        return;
    }
    const tM72DefTaula& def = context->Taules.at(numTaula);
    QPalette paleta = Titol->palette();
    // The table's colour has red in its low byte, where QRgb has blue, so the two are swapped:
    // 0x0000FF gives qBlue 255, which goes in as red, and the title is painted pure red.
    paleta.setColor(QPalette::WindowText, QColor::fromRgb(qBlue(def.Color), qGreen(def.Color), qRed(def.Color)));
    Titol->setPalette(paleta);
    const int index = def.DefCamps ? def.DefCamps->IndexOf(fNomCamp) : -1;
    if (index >= 0) {
        // A field's text number is the table's base plus its index plus one: base 1000 and index 2
        // give text 1003. With base 0 there are no texts and the field name fills both places, as
        // in "X (X)".
        const QString titol = def.TitolFitxeriCamps ? TextPrograma(def.TitolFitxeriCamps + index + 1) : QString();
        Campo->PosaCaption((titol.isEmpty() ? fNomCamp : titol) + QStringLiteral(" (") + fNomCamp + u')');
    }
    // Only a field open to global editing may change, and only for a supervisor.
    BotoINT->setEnabled(fLogica->Permes());
    EValor->setFocus();
}

TM72CanviGlobal::~TM72CanviGlobal() = default;

void TM72CanviGlobal::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72TRAREspecialF::fPreparaSetPosicio(parModificacions);
    // Runs after the base so that this choice of visible buttons wins; the loop relies on the
    // button constants being consecutive from tBotoConfig to tBotoESC.
    for (int i = tBotoConfig; i <= tBotoESC; ++i)
        parModificacions[i].pVisible = i == tBotoF1 || i == tBotoF3 || i == tBotoINT || i == tBotoESC;
    parModificacions[tBotoF3].pEnabled = fEditEnfocat != nullptr;
    parModificacions[tBotoINT].pEnabled = fLogica && fLogica->Permes();
}

bool TM72CanviGlobal::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        tM72Edit* abans = fEditEnfocat;
        if (parObjecte == EValor || parObjecte == ECondiciones)
            fEditEnfocat = static_cast<tM72Edit*>(parObjecte);
        else if (parObjecte == BotoINT)
            fEditEnfocat = nullptr;
        // The bar is refreshed just when the target changes, for example from EValor to none when
        // the accept button takes the focus. Focus on a control not watched here, such as the F3
        // button, leaves the target as it was.
        if (abans != fEditEnfocat)
            RefrescaBotonsSegonsPosicio();
    }
    if (parObjecte == BotoINT && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
        // Backspace on the accept button steps back to the condition; returning true keeps the key
        // from reaching the button as well.
        ECondiciones->setFocus();
        return true;
    }
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

void TM72CanviGlobal::BotoF3Click()
{
    tM72Edit* edit = fEditEnfocat;
    if (!edit || !BotoF3->isEnabled())
        return;
    // The last argument tells the builder whether it is writing a condition or a value, as both
    // edits share this one entry.
    ObreConstructorTaulaSobreEdit(edit, TagDretAccesFinestra, fNomTaula, edit == ECondiciones);
}

void TM72CanviGlobal::BotoINTClick()
{
    if (!BotoINT->isEnabled())
        return;
    // Prepara must come before Compta and Executa: those take no expressions and work on what it
    // left in the logic object.
    switch (fLogica->Prepara(EValor->text(), ECondiciones->text())) {
    case TM72CanviGlobal_B::crNoPermes:
        return;
    case TM72CanviGlobal_B::crRes:
        // Nothing was executed, yet the result is the same 1 as after a change, so the caller
        // refreshes its grid here too.
        done(1);
        return;
    // On a wrong expression the window stays open with both texts as typed, and the focus goes to
    // the edit at fault.
    case TM72CanviGlobal_B::crValorErroni:
        MissatgeDlgNum(855, mtInformation, mbOK, 0, 100, mbdOK);
        EValor->setFocus();
        return;
    case TM72CanviGlobal_B::crCondicioErronia:
        MissatgeDlgNum(854, mtInformation, mbOK, 0, 100, mbdOK);
        ECondiciones->setFocus();
        return;
    case TM72CanviGlobal_B::crCapFila:
        MissatgeDlgText(TextPrograma(857).arg(0), mtInformation, mbOK, 0, 100, mbdOK);
        return;
    case TM72CanviGlobal_B::crConfirmar:
        // The default answer is No, so accepting the message without choosing changes no row.
        // After No the dialog stays open and the expressions can be corrected.
        if (MissatgeDlgText(TextPrograma(856).arg(fLogica->Compta()), mtInformation, mbYes | mbNo, 0, 100, mbdNo)
            == mr::Yes) {
            fLogica->Executa();
            done(1);
        }
        return;
    }
}
