/*
 * Runs spell checking for the program through one service object, created on first request. An
 * event filter on the main window turns messages into calls on it: a command, a control to add or
 * a control to remove; closing the window saves the active user dictionary. The checker is built
 * separately by ConstrueixMotor when something needs it, so fMotor can be null at any time and the
 * methods test it first. Controls are remembered in fControls even without a checker, which lets
 * live spelling mark them when it is switched on later.
 */
#include "M72.Defs.CorrectorOrtografic.h"

#include "CorrectorTexts.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.CorrectorOrtografic.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.Operacions.ActualitzacioModuls.Funcions.h"
#include "Memo.h"
#include "MessageBox.h"
#include "RichTextEditor.h"
#include "SpellingLiveMarks.h"
#include "SpellingStorage.h"
#include "TypedEdit.h"
#include "WinPaths.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace {

// The add-on module of the spelling dictionaries.
constexpr int cModulDiccionaris = 1;

// Both pointers turn null by themselves when Qt destroys the object, so a late message finds no
// service instead of a dangling one.
QPointer<TM72MainF> principalCorrector;
QPointer<TM72CorrectorOrtografic> servei;

bool esControlCorrector(QWidget* parControl)
{
    return qobject_cast<tM72EditorRTF*>(parControl) || qobject_cast<tM72Memo*>(parControl)
           || qobject_cast<tM72Edit*>(parControl);
}

// The main window's spelling messages, seen before the framework's own bookkeeping of 1895
// and 1896, which they are passed on to.
class tMissatgesCorrector : public QObject {
public:
    explicit tMissatgesCorrector(QObject* parPare) : QObject(parPare) {}

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        // Returning false lets the close go on after the save.
        if (event->type() == QEvent::Close) {
            if (servei)
                servei->GravaDiccionariUsuariActiu();
            return false;
        }
        if (event->type() != tM72Missatge::Tipus())
            return false;
        auto* missatge = static_cast<tM72Missatge*>(event);
        switch (missatge->Numero()) {
        case M72MSG_CorrectorActiu:
            // The answer is complete here, so the message stops; the two control messages return
            // false and travel on.
            missatge->PosaResultat(DonaCorrectorOrtografic()->ExecutaComanda(missatge->WParam()));
            return true;
        case M72MSG_CorrectorAfegeixControl:
            if (auto* control = qobject_cast<QWidget*>(reinterpret_cast<QObject*>(missatge->WParam())))
                DonaCorrectorOrtografic()->AfegeixControl(control, false);
            return false;
        case M72MSG_CorrectorTreuControl:
            // A removal uses only a service that exists, while an added control creates it.
            if (servei)
                servei->TreuControl(reinterpret_cast<QWidget*>(missatge->WParam()));
            return false;
        default:
            return false;
        }
        Q_UNUSED(parObjecte);
    }
};

}  // namespace

TM72CorrectorOrtografic::TM72CorrectorOrtografic(QObject* parOwner) : QObject(parOwner)
{
    setObjectName(QStringLiteral("M72CorrectorOrtografic"));
}

TM72CorrectorOrtografic::~TM72CorrectorOrtografic()
{
    fControls.Desconnecta(this);
}

TM72CorrectorOrtografic* DonaCorrectorOrtografic()
{
    // Without an installed main window the application object becomes the owner.
    if (!servei)
        servei = new TM72CorrectorOrtografic(principalCorrector ? static_cast<QObject*>(principalCorrector.data())
                                                                : static_cast<QObject*>(qApp));
    return servei;
}

void InstallaCorrectorOrtografic(TM72MainF& parPrincipal)
{
    principalCorrector = &parPrincipal;
    parPrincipal.installEventFilter(new tMissatgesCorrector(&parPrincipal));
}

// Builds the checker in a local variable and moves it to fMotor as the last step, so fMotor is
// either null or fully configured. A false result leaves it null and the next call tries again.
bool TM72CorrectorOrtografic::ConstrueixMotor()
{
    if (fMotor)
        return true;
    // The dictionaries come with their add-on module; when it is missing the module check
    // offers to install it, and nothing is checked this time.
    if (!VerificaModulsInstalats(ModulBit(cModulDiccionaris)))
        return false;
    const QString carpeta = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\"));
    auto motor = std::make_unique<tM72MotorOrtografic>();
    motor->CarpetaDiccionaris = carpeta;
    motor->QuoteChars = QStringLiteral(">");
    tM72GLOB* glob = GLOB();
    // Language 2 gives "M72SPEL2.ADM" except in NORDIX7; every other case, including no GLOB or no
    // language object, gives "M72SPEL1.ADM".
    const int idioma = glob && glob->Idioma && glob->Idioma->NumIdioma == 2 && glob->Programa() != QLatin1String("NORDIX7") ? 2 : 1;
    motor->DiccionarisPrincipals = {QStringLiteral("M72SPEL") + QString::number(idioma) + QStringLiteral(".ADM")};
    motor->Opcions = tM72MotorOrtografic::OpcionsPerDefecte();
    tM72MotorOrtografic* m = motor.get();
    // The raw pointer stays valid when the unique_ptr is moved below, because the object itself
    // does not move. The dictionary list is read when the hook runs, so a language chosen later
    // counts.
    motor->OnCreaDiccionariUsuari = [this, m] {
        return NouDiccionari(NumeroIdiomaDiccionari(m->DiccionarisPrincipals.value(0)));
    };
    // The stored configuration comes after the defaults: when there is none to apply, the checker
    // is left untouched and keeps them, so the result needs no test.
    const QString usuari = glob ? glob->LUsuari() : QString();
    if (!usuari.isEmpty())
        CarregaConfiguracioUsuari(*motor, usuari);
    fMotor = std::move(motor);
    return true;
}

tM72MotorOrtografic* TM72CorrectorOrtografic::DonaMotor()
{
    return ConstrueixMotor() ? fMotor.get() : nullptr;
}

std::unique_ptr<tM72DiccionariUsuari> TM72CorrectorOrtografic::NouDiccionari(int parNumIdioma) const
{
    tM72GLOB* glob = GLOB();
    return NouDiccionariUsuari(parNumIdioma, glob ? glob->LUsuari() : QString());
}

void TM72CorrectorOrtografic::GravaConfiguracio()
{
    tM72GLOB* glob = GLOB();
    if (fMotor && glob && !glob->LUsuari().isEmpty())
        GravaConfiguracioUsuari(*fMotor, glob->LUsuari());
}

void TM72CorrectorOrtografic::PosaViuMotor(bool parActiu)
{
    // Marks are drawn again only when the state really changes.
    if (fMotor && fMotor->LiveSpelling != parActiu) {
        fMotor->LiveSpelling = parActiu;
        RefrescaMarques();
    }
}

void TM72CorrectorOrtografic::RegistraViu(QWidget* parControl)
{
    tM72ServeiMarques marques = ServeiMarquesDe(servei, &TM72CorrectorOrtografic::FAddictSpell,
                                                &TM72CorrectorOrtografic::IniciaCorreccio);
    // Words are not added from an RTF editor's menu.
    marques.OfereixAfegir = [](QWidget* parControl) { return !qobject_cast<tM72EditorRTF*>(parControl); };
    // The menu texts are fetched at registration, so a control keeps them until it is registered
    // again.
    marques.TextSenseSuggeriments = TextCorrector(3505, QStringLiteral("(Sin sugerencias)"));
    marques.TextIgnoraTotes = TextCorrector(3507, QStringLiteral("Ignorar todas"));
    marques.TextAfegeix = TextCorrector(3508, QStringLiteral("Añadir al diccionario"));
    marques.TextAutoCorreccio = TextCorrector(3510, QStringLiteral("Autocorrección"));
    marques.TextOrtografia = TextCorrector(3511, QStringLiteral("Ortografía..."));
    PosaMarquesOrtografiques(parControl, marques);
}

void TM72CorrectorOrtografic::DesregistraViu(QWidget* parControl)
{
    TreuMarquesOrtografiques(parControl);
}

void TM72CorrectorOrtografic::RefrescaMarques()
{
    fControls.RefrescaMarques();
}

void TM72CorrectorOrtografic::AfegeixControl(QWidget* parControl, bool parSempreActiu)
{
    if (!fControls.Afegeix(parControl, parSempreActiu))
        return;
    // Connected before the returns below, so that a control that is only remembered, without
    // marks, is also forgotten when it is destroyed.
    connect(parControl, &QObject::destroyed, this, [this, parControl] { fControls.Treu(parControl); });
    // With live spelling off an ordinary control just waits in the list;
    // PosaLiveSpellingActiu(true) registers it later.
    if (!FActiu && !parSempreActiu)
        return;
    if (!fMotor) {
        if (!ConstrueixMotor())
            return;
        PosaViuMotor(true);
    }
    if (parSempreActiu && !FActiu)
        PosaViuMotor(true);
    RegistraViu(parControl);
}

void TM72CorrectorOrtografic::TreuControl(QWidget* parControl)
{
    if (!fControls.Treu(parControl) || !parControl)
        return;
    // Without this, a control removed and added again would hold two connections to its
    // destruction.
    disconnect(parControl, &QObject::destroyed, this, nullptr);
    if (fMotor)
        DesregistraViu(parControl);
}

void TM72CorrectorOrtografic::PosaLiveSpellingActiu(bool parActiu)
{
    // The wish is kept even if the checker cannot be built; the next control added then tries to
    // build it again.
    FActiu = parActiu;
    if (parActiu) {
        if (!ConstrueixMotor())
            return;
        for (QWidget* control : fControls.Tots())
            RegistraViu(control);
    } else if (fMotor) {
        // Only the ordinary controls lose their marks. With one always-active memo left,
        // LiveSpelling stays true in the checker while FActiu is false, and ExecutaComanda answers
        // 0.
        for (QWidget* control : fControls.Registrats())
            DesregistraViu(control);
    }
    if (fMotor)
        PosaViuMotor(parActiu || !fControls.SempreActius().isEmpty());
}

int TM72CorrectorOrtografic::ExecutaComanda(qintptr parComanda)
{
    switch (parComanda) {
    case 0: PosaLiveSpellingActiu(false); break;
    case 1: PosaLiveSpellingActiu(true); break;
    case -1: PosaLiveSpellingActiu(!FActiu); break;
    // A check that starts also switches live spelling on, so the answer after it is 1.
    case -3: IniciaCorreccio(); break;
    default: break;
    }
    return FActiu ? 1 : 0;
}

void TM72CorrectorOrtografic::GravaDiccionariUsuariActiu()
{
    if (fMotor)
        if (tM72DiccionariUsuari* usuari = fMotor->DiccionariUsuariActiu())
            usuari->Save();
}

void TM72CorrectorOrtografic::CalGuardarConfiguracio()
{
    if (!fMotor)
        return;
    // The marks work on the checker, so they go before it is destroyed. The controls stay in
    // fControls, but the words ignored for the run are lost with the checker.
    for (QWidget* control : fControls.Tots())
        DesregistraViu(control);
    fMotor.reset();
}

QString TM72CorrectorOrtografic::NomIdiomaActiu()
{
    return fMotor ? fMotor->TitolPrimerDiccionari() : QString();
}

QList<QWidget*> TM72CorrectorOrtografic::ControlsRegistrats() const
{
    return fControls.Registrats();
}

QList<QWidget*> TM72CorrectorOrtografic::ControlsSempreActius() const
{
    return fControls.SempreActius();
}

QList<QWidget*> TM72CorrectorOrtografic::ControlsAmbMarques() const
{
    QList<QWidget*> controls;
    for (QWidget* c : fControls.Tots())
        if (TeMarquesOrtografiques(c))
            controls << c;
    return controls;
}

void TM72CorrectorOrtografic::IniciaCorreccio()
{
    // Taken first, because the dialog opened later moves the focus. A focused widget of another
    // kind, or one not registered, ends the command silently.
    QWidget* control = QApplication::focusWidget();
    if (!control || !esControlCorrector(control) || !fControls.Conte(control))
        return;
    // This also builds the checker; it is still null afterwards only when the dictionaries are not
    // available.
    PosaLiveSpellingActiu(true);
    if (!fMotor)
        return;
    // The first callback shows the dialog and reports whether the check ran to its end. Acabat()
    // is also true after the controller's Cancel(), so the dialog's Cancelada has to be tested as
    // well. The dialog is deleted when the callback returns.
    RevisaControlOrtografic(
        *fMotor, control,
        [this](tM72ControladorCorreccio& parControlador) {
            tM72Opcions opcions;
            std::unique_ptr<TM72FinestraCorrectorOrtografic> dialeg(CreaFinestra<TM72FinestraCorrectorOrtografic>(0, opcions));
            dialeg->Inicia(this, &parControlador);
            dialeg->exec();
            return parControlador.Acabat() && !dialeg->Cancelada();
        },
        [] { MissatgeDlgNum(3512, mtInformation, mbOK, 0, 3500, mbdOK); });
}
