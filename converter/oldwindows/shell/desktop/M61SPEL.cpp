/*
 * Keeps one shared spell-checking service and the rules for when its engine lives. Requests arrive
 * as numbered messages in TractaMissatgeCorrector, or through DonaCorrector, which makes the
 * service on first use. InicialitzaMotor builds the engine on demand, fills Configuracio with
 * defaults, overlays the user's file and pushes the result into the engine with
 * AplicaConfiguracio. Registered controls get their marks only while the engine exists, so the
 * methods that add marks make sure of the engine first, and AlliberaMotor takes the marks off
 * before dropping it.
 */
#include "M61SPEL.h"

#include "DataServer.h"
#include "LanguageTexts.h"
#include "M61ACTF.h"
#include "M72.Defs.Errors.h"
#include "M61SPELC.h"
#include "M61SPELV.h"
#include "M61VGLOB.h"
#include "SpellingDictionaries.h"
#include "SpellingLiveMarks.h"
#include "TM61FDLG.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr int kMissatgeCorrectorSpel = 1894;
constexpr int kMissatgeTreuControlSpel = 1895;
constexpr int kMissatgeAfegeixControlSpel = 1896;

// Goes null by itself when the service's owner deletes it, so CorrectorExistent then returns null
// and DonaCorrector makes a new service with no controls registered.
QPointer<tW23CorrectorOrtografic> gCorrectorM61;

// False as well when there are no globals yet. It decides two things: the default language in
// InicialitzaMotor, and whether a check on request also switches on checking while typing.
bool EsNordixSpel()
{
    return M61GLOB && M61GLOB->NomPrograma == u"NORDIX7";
}

QString UsuariSpel()
{
    return M61GLOB ? QString(M61GLOB->LletraUsuari).trimmed() : QString();
}

// An old Windows path at its place on this system; a local path as it stands.
QString LocalSpel(const QString& parCami)
{
    return parCami.contains(u'\\') ? CamiLocal(parCami) : parCami;
}

QString CarpetaArrelSpel()
{
    return M61GLOB ? M61GLOB->CarpetaArrel : QString();
}

// The first dictionary folder (with the program's folders and, last, the program's own folder
// on this system, where the installation keeps the main dictionaries of this system's hunspell)
// that holds the main dictionary and where it reads; empty when none does.
QString CarpetaDiccionariLlegibleSpel(QStringList parCarpetes, const QString& parCarpetaPrograma, const QString& parPrincipal)
{
    // The list was taken by value, so the folders added here do not reach the caller's
    // configuration.
    CompletaCarpetesSpel(parCarpetes, parCarpetaPrograma);
    parCarpetes << QCoreApplication::applicationDirPath() + u'/';
    // Folders are tried one at a time, not as one list: a folder whose dictionary is present but
    // does not read is passed over and the next one still gets its turn.
    for (const QString& carpeta : parCarpetes) {
        const QString trobada = CarpetaAmbDiccionariSpel({carpeta}, parPrincipal);
        if (!trobada.isEmpty() && LlegeixDiccionariPrincipal(trobada, parPrincipal))
            return trobada;
    }
    return QString();
}

// Subclasses of the three editors count too; a null pointer gives false, because qobject_cast
// passes null through.
bool EsControlSpel(QWidget* parControl)
{
    return qobject_cast<QTextEdit*>(parControl) || qobject_cast<QPlainTextEdit*>(parControl) || qobject_cast<QLineEdit*>(parControl);
}

}  // namespace

tW23CorrectorOrtografic::tW23CorrectorOrtografic(QObject* parOwner) : QObject(parOwner)
{
    setObjectName(QStringLiteral("M61SPEL"));
}

// Must run while the members still exist: the lambdas connected in RegistraControl use them, and
// QObject's own destructor cuts connections only after the members have gone.
tW23CorrectorOrtografic::~tW23CorrectorOrtografic()
{
    fControls.Desconnecta(this);
}

tW23CorrectorOrtografic* DonaCorrector()
{
    if (!gCorrectorM61) {
        QObject* propietari = FinestraPrincipalM61();
        gCorrectorM61 = new tW23CorrectorOrtografic(propietari ? propietari : qApp);
    }
    return gCorrectorM61;
}

tW23CorrectorOrtografic* CorrectorExistent()
{
    return gCorrectorM61;
}

QString tW23CorrectorOrtografic::CarpetaPrograma() const
{
    return M61GLOB ? M61GLOB->CarpetaPrograma : QString();
}

// The path is joined first and converted afterwards, and only when it contains a backslash.
QString tW23CorrectorOrtografic::DonaNomConfiguracio() const
{
    return LocalSpel(FitxerConfiguracioSpel(CarpetaArrelSpel(), UsuariSpel()));
}

QString tW23CorrectorOrtografic::DonaNomDiccionariUsuari(int parIdioma) const
{
    return LocalSpel(FitxerDiccionariUsuariSpel(CarpetaArrelSpel(), UsuariSpel(), parIdioma));
}

// Only the first main dictionary decides the folder. With an empty list the Spanish one is looked
// for. The result is empty when no folder holds a readable copy.
QString tW23CorrectorOrtografic::DonaCarpetaDiccionaris() const
{
    return CarpetaDiccionariLlegibleSpel(Configuracio.Carpetes, CarpetaPrograma(),
                                         Configuracio.Principals.value(0, NomDiccionariPrincipalSpel(1)));
}

bool tW23CorrectorOrtografic::DiccionarisInstallats() const
{
    // The add-on module of the dictionaries is there when the Spanish main dictionary reads.
    return !CarpetaDiccionariLlegibleSpel(Configuracio.Carpetes, CarpetaPrograma(), NomDiccionariPrincipalSpel(1)).isEmpty();
}

QList<QWidget*> tW23CorrectorOrtografic::Controls() const
{
    return fControls.Registrats();
}

QList<QWidget*> tW23CorrectorOrtografic::ControlsSempreVius() const
{
    return fControls.SempreActius();
}

// Returns true at once when the engine exists, so callers can use it freely before any work. On
// failure no engine is left and Configuracio is not touched, and the next call tries again from
// the start.
bool tW23CorrectorOrtografic::InicialitzaMotor()
{
    if (fMotor)
        return true;
    if (!DiccionarisInstallats()) {
        // The dictionaries' add-on module: its window offers the installation.
        ComprovaModulsNecessaris(BitModul(13));
        return false;
    }
    // The engine has to exist before CarregaConfiguracio is called below, because that method
    // returns at once without one.
    fMotor = std::make_unique<tM72MotorOrtografic>();
    // The engine's defaults, before the user's file.
    Configuracio = tM61ConfiguracioSpel();
    Configuracio.CaractersCita = QStringLiteral(">");
    Configuracio.Carpetes = {CarpetaPrograma()};
    // The condition covers both tests: language 1 is taken for this program or when there are no
    // globals, otherwise the language of the globals.
    const int idioma = EsNordixSpel() || !M61GLOB ? 1 : M61GLOB->CodiIdioma;
    Configuracio.Principals = {NomDiccionariPrincipalSpel(idioma)};
    Configuracio.Opcions = kOpcionsSpelDefecte;
    Configuracio.Personals = {QString()};
    Configuracio.PersonalActiu.clear();
    tM72MotorOrtografic* motor = fMotor.get();
    // Runs when the engine asks for its user dictionary, and reads PersonalActiu at that moment,
    // so a changed configuration counts without setting the function again. Only the file name of
    // the entry is used: DATA\USER.ADM becomes DATA/USER.ADM, then USER.ADM is joined to the root
    // folder. A blank entry means no user dictionary.
    motor->OnCreaDiccionariUsuari = [this]() -> std::unique_ptr<tM72DiccionariUsuari> {
        const QString actiu = Configuracio.PersonalActiu.trimmed();
        if (actiu.isEmpty())
            return nullptr;
        // Joined before it is made local: the local form of a folder has no closing separator.
        const QString fitxer = LocalSpel(CarpetaArrelSpel() + QFileInfo(QString(actiu).replace(u'\\', u'/')).fileName());
        return NouDiccionariUsuariSpel(IdiomaDiccionariUsuariSpel(actiu), fitxer);
    };
    CarregaConfiguracio();
    return true;
}

void tW23CorrectorOrtografic::CarregaConfiguracio()
{
    if (!fMotor)
        return;
    // Reads into a copy, so that a failed read leaves the values set so far.
    tM61ConfiguracioSpel llegida = Configuracio;
    if (LlegeixConfiguracioSpel(DonaNomConfiguracio(), llegida)) {
        // Stored before the check that follows, because DonaCarpetaDiccionaris looks at
        // Configuracio and not at the copy.
        Configuracio = llegida;
        // Main dictionaries that do not load: the Spanish one alone, and no user dictionaries.
        if (Configuracio.Principals.isEmpty() || DonaCarpetaDiccionaris().isEmpty()) {
            Configuracio.Principals = {NomDiccionariPrincipalSpel(1)};
            Configuracio.Personals.clear();
            Configuracio.PersonalsWord.clear();
        }
    }
    // Done whether or not the file was read, and before AplicaConfiguracio, which searches these
    // folders.
    CompletaCarpetesSpel(Configuracio.Carpetes, CarpetaPrograma());
    AplicaConfiguracio();
    if (!Configuracio.Principals.isEmpty())
        BaixaDiccionariUsuari(IdiomaDiccionariPrincipalSpel(Configuracio.Principals.first()));
}

// Copies the configuration into the engine; does nothing without one. Call it after any change to
// Configuracio, since the engine holds its own copies of these values.
void tW23CorrectorOrtografic::AplicaConfiguracio()
{
    if (!fMotor)
        return;
    // Checking while typing is a state of the session and not of the configuration, so it is kept
    // across the change of options.
    const bool viu = fMotor->LiveSpelling;
    fMotor->CarpetaDiccionaris = DonaCarpetaDiccionaris();
    fMotor->DiccionarisPrincipals = Configuracio.Principals;
    fMotor->Opcions = OpcionsMotorDeSpel(Configuracio.Opcions);
    fMotor->QuoteChars = Configuracio.CaractersCita;
    // A position that is blank or not a number becomes 0.
    fMotor->DialogX = Configuracio.DialogX.toInt();
    fMotor->DialogY = Configuracio.DialogY.toInt();
    fMotor->LiveSpelling = viu;
    // The open user dictionaries may belong to the former language; once dropped, the engine has
    // to ask OnCreaDiccionariUsuari for the active one again. Marks are refreshed last, against
    // the new settings.
    fMotor->BuidaDiccionarisUsuari();
    RefrescaMarques();
}

// Without an engine no configuration has been loaded, so there is nothing to write and that counts
// as success.
bool tW23CorrectorOrtografic::GravaConfiguracio()
{
    return !fMotor || GravaConfiguracioSpel(DonaNomConfiguracio(), Configuracio);
}

// Hands the marks the guarded global pointer and not this, together with the menu texts, which are
// read in the current language each time marks are put on.
void tW23CorrectorOrtografic::PosaMarques(QWidget* parControl)
{
    tM72ServeiMarques marques = ServeiMarquesDe(gCorrectorM61, &tW23CorrectorOrtografic::Motor,
                                                &tW23CorrectorOrtografic::CorregeixControlActiu);
    marques.TextSenseSuggeriments = DonaTexteMotor(tmMenuSenseSuggeriments);
    marques.TextIgnoraTotes = DonaTexteMotor(tmMenuIgnoraTotes);
    marques.TextAfegeix = DonaTexteMotor(tmMenuAfegeix);
    marques.TextAutoCorreccio = DonaTexteMotor(tmMenuAutoCorreccio);
    marques.TextOrtografia = DonaTexteMotor(tmMenuOrtografia);
    PosaMarquesOrtografiques(parControl, marques);
}

void tW23CorrectorOrtografic::TreuMarques(QWidget* parControl)
{
    TreuMarquesOrtografiques(parControl);
}

void tW23CorrectorOrtografic::RefrescaMarques()
{
    fControls.RefrescaMarques();
}

void tW23CorrectorOrtografic::RegistraControl(QWidget* parControl, bool parSempre)
{
    if (!fControls.Afegeix(parControl, parSempre))
        return;
    // Removes a control that is destroyed without unregistering, so its pointer does not stay in
    // the lists.
    connect(parControl, &QObject::destroyed, this, [this, parControl] { DesregistraControl(parControl); });
    // An ordinary control registered while checking is off is only remembered;
    // PosaCorreccioViva(true) gives it marks later.
    if (!parSempre && !CorreccioViva)
        return;
    // When the engine cannot be built the control stays registered, without marks.
    if (!fMotor) {
        if (!InicialitzaMotor())
            return;
        fMotor->LiveSpelling = true;
    }
    // An always-checked control needs the engine live even though the general switch is off.
    // Ordinary controls show nothing then, since they have no marks.
    if (parSempre && !CorreccioViva)
        fMotor->LiveSpelling = true;
    PosaMarques(parControl);
}

void tW23CorrectorOrtografic::DesregistraControl(QWidget* parControl)
{
    if (!fControls.Treu(parControl) || !parControl)
        return;
    // Without this, a control registered again would carry two connections and be unregistered
    // twice when destroyed.
    disconnect(parControl, &QObject::destroyed, this, nullptr);
    if (fMotor)
        TreuMarques(parControl);
}

// Sets the switch before trying the engine, so CorreccioViva keeps the requested value even when
// no engine can be built, and controls registered later try again.
void tW23CorrectorOrtografic::PosaCorreccioViva(bool parActiva)
{
    CorreccioViva = parActiva;
    if (parActiva) {
        if (!InicialitzaMotor())
            return;
        for (QWidget* control : fControls.Tots())
            PosaMarques(control);
    } else if (fMotor) {
        fMotor->LiveSpelling = false;
        // Only the ordinary list loses its marks; the always-checked controls keep theirs.
        for (QWidget* control : fControls.Registrats())
            TreuMarques(control);
    }
    if (fMotor) {
        // Example: switching off with one always-checked control open sets the engine's flag to
        // false above, then back to true here, so that control goes on being checked.
        fMotor->LiveSpelling = parActiva || !ControlsSempreVius().isEmpty();
        RefrescaMarques();
    }
}

void tW23CorrectorOrtografic::CorregeixControlActiu()
{
    QWidget* control = QApplication::focusWidget();
    if (!control || !EsControlSpel(control) || !fControls.Conte(control))
        return;
    // One program only gets its engine; in the others a check on request also leaves checking
    // while typing switched on.
    if (EsNordixSpel())
        InicialitzaMotor();
    else
        PosaCorreccioViva(true);
    if (!fMotor)
        return;
    RevisaControlOrtografic(
        *fMotor, control,
        [this, control](tM72ControladorCorreccio& parControlador) {
            // The dialog has the control's window as parent, but the pointer deletes it as soon as
            // this check ends.
            std::unique_ptr<TM61SPELVF> dialeg(CreaDialegCorreccio(control->window()));
            dialeg->Inicia(this, &parControlador);
            // Inicia may already reach the end of the text, and then the dialog is not shown.
            // Returning false reports a cancelled check.
            if (!parControlador.Acabat())
                dialeg->exec();
            return !dialeg->Cancelada();
        },
        [this] { MostraMissatgeFinal(); });
}

TM61SPELVF* tW23CorrectorOrtografic::CreaDialegCorreccio(QWidget* parOwner)
{
    return new TM61SPELVF(parOwner);
}

void tW23CorrectorOrtografic::GravaDiccionariUsuari()
{
    if (!fMotor)
        return;
    if (tM72DiccionariUsuari* usuari = fMotor->DiccionariUsuariActiu()) {
        try {
            usuari->Save();
        } catch (const EM72Error& parError) {
            // The words stay in the open dictionary (a later save may write them); the user is told.
            MostraMissatge(parError.Missatge(), m61Error, m61b::Ok, 0, DonaTexteMotor(tmTitol));
        }
        PujaDiccionariUsuari(IdiomaDiccionariUsuariSpel(Configuracio.PersonalActiu));
    }
}

void tW23CorrectorOrtografic::AlliberaMotor()
{
    if (!fMotor)
        return;
    // Marks go first because they reach the engine through Motor. The controls stay registered,
    // and CorreccioViva and Configuracio keep their values.
    for (QWidget* control : fControls.Tots())
        TreuMarques(control);
    fMotor.reset();
}

QString tW23CorrectorOrtografic::DonaNomDiccionariPrincipal() const
{
    return fMotor ? fMotor->TitolPrimerDiccionari() : QString();
}

QString tW23CorrectorOrtografic::DonaTexteMotor(tTexteMotor parTexte) const
{
    struct tTexte {
        int Numero;
        const char* Defecte;
    };
    // Indexed directly by tTexteMotor, so both must keep the same order: tmMenuOrtografia is 9 and
    // picks the tenth row, 12511. The text here is used when the language has none for the number.
    static const tTexte texts[] = {{12513, " Ortografía"},
                                   {12512, "La revisión ortográfica ha terminado."},
                                   {12514, "Se ha terminado de revisar la selección."},
                                   {12505, "(Sin sugerencias)"},
                                   {12506, "Ignorar"},
                                   {12507, "Ignorar todas"},
                                   {12508, "Añadir al diccionario"},
                                   {12509, "Cambiar todas"},
                                   {12510, "Autocorrección"},
                                   {12511, "Ortografía..."}};
    const tTexte& texte = texts[parTexte];
    const QString llegit = M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixSenseHint(texte.Numero) : QString();
    return llegit.isEmpty() ? QString::fromUtf8(texte.Defecte) : llegit;
}

void tW23CorrectorOrtografic::MostraMissatgeFinal()
{
    MostraMissatgeIdioma(12512, m61Informacio, m61b::Ok, 0, 12500);
}

// Returns 0, the same as a cancelled dialog, when there is no engine. The window itself changes
// Configuracio on OK; saving and applying happen here.
int tW23CorrectorOrtografic::MostraConfiguracio()
{
    if (!InicialitzaMotor())
        return 0;
    TM61SPELCF* finestra = nullptr;
    const int resultat = ExecutaFinestraModal(finestra, 0);
    if (resultat == QDialog::Accepted) {
        if (!GravaConfiguracio())
            MostraMissatge(QStringLiteral("No se ha podido grabar la configuración\rdel corrector ortográfico ")
                               + FitxerConfiguracioSpel(CarpetaArrelSpel(), UsuariSpel()),
                           m61Error, m61b::Ok, 0, DonaTexteMotor(tmTitol));
        // Applied even when the file could not be written, so the choices hold for this session.
        AplicaConfiguracio();
    }
    return resultat;
}

// Returns true when the number is one of the three handled here. parResultat is written only for
// the switch message.
bool TractaMissatgeCorrector(int parNumero, qintptr parParametre, qintptr& parResultat)
{
    switch (parNumero) {
    case kMissatgeCorrectorSpel: {
        tW23CorrectorOrtografic* servei = DonaCorrector();
        switch (parParametre) {
        case 0: servei->PosaCorreccioViva(false); break;
        case 1: servei->PosaCorreccioViva(true); break;
        case -1: servei->PosaCorreccioViva(!servei->CorreccioViva); break;
        case -3: servei->CorregeixControlActiu(); break;
        default: break;
        }
        // Any other parameter changes nothing and so works as a query of the current state.
        parResultat = servei->CorreccioViva ? 1 : 0;
        return true;
    }
    case kMissatgeTreuControlSpel:
        // Unregistering does not create a service just to find it has no controls.
        if (gCorrectorM61)
            gCorrectorM61->DesregistraControl(reinterpret_cast<QWidget*>(parParametre));
        return true;
    case kMissatgeAfegeixControlSpel:
        // Null, or an object that is not a widget, registers nothing, but the message still counts
        // as handled.
        if (auto* control = qobject_cast<QWidget*>(reinterpret_cast<QObject*>(parParametre)))
            DonaCorrector()->RegistraControl(control, false);
        return true;
    default:
        return false;
    }
}
