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
            missatge->PosaResultat(DonaCorrectorOrtografic()->ExecutaComanda(missatge->WParam()));
            return true;
        case M72MSG_CorrectorAfegeixControl:
            if (auto* control = qobject_cast<QWidget*>(reinterpret_cast<QObject*>(missatge->WParam())))
                DonaCorrectorOrtografic()->AfegeixControl(control, false);
            return false;
        case M72MSG_CorrectorTreuControl:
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
    for (const auto& llista : {FLlistaControlsAmbSpell, FLlistaControlsAmbSpellActiusSempre})
        for (QWidget* control : llista)
            if (control)
                disconnect(control, nullptr, this, nullptr);
}

TM72CorrectorOrtografic* DonaCorrectorOrtografic()
{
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
    const int idioma = glob && glob->Idioma && glob->Idioma->NumIdioma == 2 && glob->Programa() != QLatin1String("NORDIX7") ? 2 : 1;
    motor->DiccionarisPrincipals = {QStringLiteral("M72SPEL") + QString::number(idioma) + QStringLiteral(".ADM")};
    motor->Opcions = tM72MotorOrtografic::OpcionsPerDefecte();
    tM72MotorOrtografic* m = motor.get();
    motor->OnCreaDiccionariUsuari = [this, m] {
        return NouDiccionari(NumeroIdiomaDiccionari(m->DiccionarisPrincipals.value(0)));
    };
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
    if (fMotor && fMotor->LiveSpelling != parActiu) {
        fMotor->LiveSpelling = parActiu;
        RefrescaMarques();
    }
}

void TM72CorrectorOrtografic::RegistraViu(QWidget* parControl)
{
    tM72ServeiMarques marques;
    marques.Motor = [] { return servei ? servei->FAddictSpell() : nullptr; };
    marques.RefrescaTots = [] {
        if (servei)
            servei->RefrescaMarques();
    };
    marques.Corregeix = [](QWidget* parControl) {
        const QPointer<QWidget> control(parControl);
        if (!control || !servei)
            return;
        control->setFocus();
        QTimer::singleShot(0, servei, [control] {
            if (control && servei)
                servei->IniciaCorreccio();
        });
    };
    // Words are not added from an RTF editor's menu.
    marques.OfereixAfegir = [](QWidget* parControl) { return !qobject_cast<tM72EditorRTF*>(parControl); };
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
    for (const auto& llista : {FLlistaControlsAmbSpell, FLlistaControlsAmbSpellActiusSempre})
        for (QWidget* control : llista)
            RefrescaMarquesOrtografiques(control);
}

void TM72CorrectorOrtografic::AfegeixControl(QWidget* parControl, bool parSempreActiu)
{
    if (!parControl || FLlistaControlsAmbSpell.contains(parControl) || FLlistaControlsAmbSpellActiusSempre.contains(parControl))
        return;
    (parSempreActiu ? FLlistaControlsAmbSpellActiusSempre : FLlistaControlsAmbSpell).append(parControl);
    connect(parControl, &QObject::destroyed, this, [this, parControl] {
        FLlistaControlsAmbSpell.removeAll(parControl);
        FLlistaControlsAmbSpellActiusSempre.removeAll(parControl);
        FLlistaControlsAmbSpell.removeAll(nullptr);
        FLlistaControlsAmbSpellActiusSempre.removeAll(nullptr);
    });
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
    const auto treu = [parControl](QList<QPointer<QWidget>>& parLlista) {
        for (qsizetype i = parLlista.size() - 1; i >= 0; --i)
            if (parLlista.at(i) == parControl || !parLlista.at(i))
                parLlista.removeAt(i);
    };
    const bool hiEra = FLlistaControlsAmbSpell.contains(parControl) || FLlistaControlsAmbSpellActiusSempre.contains(parControl);
    treu(FLlistaControlsAmbSpell);
    treu(FLlistaControlsAmbSpellActiusSempre);
    if (!hiEra || !parControl)
        return;
    disconnect(parControl, &QObject::destroyed, this, nullptr);
    if (fMotor)
        DesregistraViu(parControl);
}

void TM72CorrectorOrtografic::PosaLiveSpellingActiu(bool parActiu)
{
    FActiu = parActiu;
    if (parActiu) {
        if (!ConstrueixMotor())
            return;
        for (const auto& llista : {FLlistaControlsAmbSpell, FLlistaControlsAmbSpellActiusSempre})
            for (QWidget* control : llista)
                if (control)
                    RegistraViu(control);
    } else if (fMotor) {
        for (qsizetype i = FLlistaControlsAmbSpell.size() - 1; i >= 0; --i)
            if (QWidget* control = FLlistaControlsAmbSpell.at(i))
                DesregistraViu(control);
    }
    if (fMotor)
        PosaViuMotor(parActiu || !FLlistaControlsAmbSpellActiusSempre.isEmpty());
}

int TM72CorrectorOrtografic::ExecutaComanda(qintptr parComanda)
{
    switch (parComanda) {
    case 0: PosaLiveSpellingActiu(false); break;
    case 1: PosaLiveSpellingActiu(true); break;
    case -1: PosaLiveSpellingActiu(!FActiu); break;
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
    for (const auto& llista : {FLlistaControlsAmbSpell, FLlistaControlsAmbSpellActiusSempre})
        for (QWidget* control : llista)
            if (control)
                DesregistraViu(control);
    fMotor.reset();
}

QString TM72CorrectorOrtografic::NomIdiomaActiu()
{
    return fMotor ? fMotor->TitolPrimerDiccionari() : QString();
}

QList<QWidget*> TM72CorrectorOrtografic::ControlsRegistrats() const
{
    QList<QWidget*> controls;
    for (QWidget* c : FLlistaControlsAmbSpell)
        if (c)
            controls << c;
    return controls;
}

QList<QWidget*> TM72CorrectorOrtografic::ControlsSempreActius() const
{
    QList<QWidget*> controls;
    for (QWidget* c : FLlistaControlsAmbSpellActiusSempre)
        if (c)
            controls << c;
    return controls;
}

QList<QWidget*> TM72CorrectorOrtografic::ControlsAmbMarques() const
{
    QList<QWidget*> controls;
    for (QWidget* c : ControlsRegistrats() + ControlsSempreActius())
        if (TeMarquesOrtografiques(c))
            controls << c;
    return controls;
}

void TM72CorrectorOrtografic::IniciaCorreccio()
{
    QWidget* control = QApplication::focusWidget();
    if (!control || !esControlCorrector(control)
        || (!FLlistaControlsAmbSpell.contains(control) && !FLlistaControlsAmbSpellActiusSempre.contains(control)))
        return;
    PosaLiveSpellingActiu(true);
    if (!fMotor)
        return;
    std::function<QString()> text;
    std::function<void(int, int, const QString&)> substitueix;
    AccessosTextOrtografic(control, text, substitueix);
    tM72ControladorCorreccio controlador(*fMotor, text, substitueix);
    const QPointer<QWidget> enfocat(control);
    if (controlador.Seguent()) {
        tM72Opcions opcions;
        std::unique_ptr<TM72FinestraCorrectorOrtografic> dialeg(CreaFinestra<TM72FinestraCorrectorOrtografic>(0, opcions));
        dialeg->Inicia(this, &controlador);
        dialeg->exec();
        if (!controlador.Acabat() || dialeg->Cancelada())
            return;
    }
    MissatgeDlgNum(3512, mtInformation, mbOK, 0, 3500, mbdOK);
    if (enfocat)
        enfocat->setFocus();
}
