/*
 * Asks the backup and restore questions in a process window and turns the answers into a run of
 * the matching work window. A definition's ExecutaProces checks the answers, puts what the work
 * needs into a separate option set, opens the work window and translates its modal result into
 * p.Resultat: accepted, cancelled, or ask again with the focus on a given control. The process
 * window owns the definition, which finds the folder tree through parent(). The password and
 * destination company questions return their answer through an option set instead. The Obre
 * routines at the end are what the main window's commands start.
 */
#include "M72.Operacions.CopiaSeguretatDialegs.h"

#include "CopiaSeguretatOpcions.h"
#include "CopiaSeguretatRecuperacioExecucio.h"
#include "DialogControlState.h"
#include "M72.BD.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.GLOB.h"
#include "M72.Operacions.CopiaSeguretat2.h"
#include "M72.Operacions.CopiaSeguretatRecuperacio2.h"
#include "M72.Operacions.CopiaSeguretatRecuperacio3.h"
#include "M72.Operacions.CopiaSeguretatRecuperacio4.h"
#include "M72.Controls.TreeCarpetes.h"
#include "M72.Operacions.Duplicat.h"
#include "M72.Operacions.DuplicatRecuperacio.h"
#include "M72.Operacions.Reconstruccio.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "WinPaths.h"
#include "WindowOpening.h"

#include <QEvent>
#include <QWidget>

namespace {

// Backup and restore windows share this operation, so one access right governs both. 1042 serves
// as the restore's command and caption number, not as its operation.
constexpr int cOperacioCopia = 1041;
// Holds the same three bytes as cColorTitol in the progress window, in reverse order, because
// tM72Color is a plain number and not a QColor.
constexpr tM72Color cColorTitol = 0xEA7500;

tM72DialegDefObjecteFormulari Titol(int parTag)
{
    tM72DialegDefObjecteFormulari titol = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), parTag);
    titol.Color = cColorTitol;
    return titol;
}

// The answer of a check box is the text "S" when marked and "N" when not, so an unmarked box still
// gives a non-empty answer.
tM72DialegDefObjecteFormulari Casella(const QString& parNom, int parTag)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteCheckBox, parNom, parTag);
    o.ValorsResultatChecked_NoChecked = QStringLiteral("S$N");
    o.GuardarAConfiguracio = tM72tc_Si_Comu_Usuari;
    return o;
}

// Opens the process window of a definition built by parCrea; its modal result.
int ObreDefinicio(tM72TrarDef* (*parCrea)(QObject*, const void*), const void* parDades, int parCaption,
                  tM72Opcions& parRespostes)
{
    std::unique_ptr<TM72TRARF> finestra(CreaFinestra<TM72TRARF>(parCaption, tM72Opcions()));
    // parCrea is a plain function pointer, so the lambdas given to it cannot capture; their data
    // comes through parDades, and each one must cast it back to the type its caller passed. The
    // new definition gets the window as owner.
    tM72TrarDef* definicio = parCrea(finestra.get(), parDades);
    return ExecutaDialegTractament(finestra.get(), definicio, parCaption, 0, parRespostes, tM72Opcions());
}

QString ProducteActual()
{
    return GLOB() ? GLOB()->Programa() : QString();
}

QString ExerciciActual()
{
    return GLOB() && GLOB()->ThreadPrincipal ? GLOB()->ThreadPrincipal->Exercici() : QString();
}

// Adds the e-mail entry to the folder tree of a process window once it is built; the
// remembered entry may be the e-mail one, so it is reached again.
void MostraCorreuArbre(QObject* parFinestra, const QString& parNom)
{
    // The tree is found by object name, which has to be the name of the question that created it.
    // The flag test makes a second Show of the same window a no-op, so the folder the user has
    // reached is not reset.
    auto* arbre = parFinestra ? parFinestra->findChild<tM72TreeCarpetes*>(parNom) : nullptr;
    if (!arbre || arbre->B.MostraCorreuElectronic)
        return;
    arbre->B.MostraCorreuElectronic = true;
    // The path is copied before the field is emptied, since the copy is what gets set again. With
    // nothing remembered it falls back to the default that both folder questions use.
    const QString cami = arbre->B.SubdirInicialActual;
    arbre->B.SubdirInicialActual.clear();
    arbre->FixaSubdirInicial(cami.isEmpty() ? QStringLiteral("DESKTOP\\DRIVES\\") : cami);
}

// The e-mail entry is known by its node's image.
bool CorreuEscollitArbre(const QObject* parFinestra, const QString& parNom)
{
    const auto* arbre = parFinestra ? parFinestra->findChild<tM72TreeCarpetes*>(parNom) : nullptr;
    // Without a window, a tree or a selected node the answer is false, and the callers go on to
    // treat the destination or source as a folder.
    return arbre && arbre->B.Seleccionat && arbre->B.Seleccionat->Imatge == cImatgeCorreu;
}

}  // namespace

// ---- Backup options

tM72FinestraCopiaSeguretat::tM72FinestraCopiaSeguretat(QObject* AOwner) : tM72TrarDef(AOwner)
{
    if (AOwner)
        AOwner->installEventFilter(this);
}

bool tM72FinestraCopiaSeguretat::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // The filter sits on the owner window and waits for its Show, as the tree does not exist yet
    // when the definition is constructed. The event still goes on to the base class.
    if (parEvent->type() == QEvent::Show && parObjecte == parent())
        MostraCorreuArbre(parObjecte, copia::Desti);
    return tM72TrarDef::eventFilter(parObjecte, parEvent);
}

tM72LisrDefArrayObjecteFormulari tM72FinestraCopiaSeguretat::DefineixPreguntes(tM72DadesDeThread*)
{
    const QString producte = ProducteActual();
    const QString exercici = ExerciciActual();
    tM72DialegDefObjecteFormulari ambit = ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, copia::TipusCopia, 0);
    // The pieces between the $ signs are the group's caption and then four choices, in the order
    // of the values in ValorsResultatRadiooCombo. Choosing the current product with the whole year
    // gives 1, all programs with the selected company gives 2. A choice added or moved here needs
    // the same change there.
    ambit.TexteLabelSenseTag = TextPrograma(46350) + u'$' + producte + QStringLiteral(" / Empresa seleccionada$")
                               + producte + QStringLiteral(" / Todas las empresas del ejercicio ") + exercici
                               + QStringLiteral("$Todos los progamas / Empresa seleccionada")
                               + QStringLiteral("$Todos los programas / Todas las empresas del ejercicio ") + exercici;
    ambit.NumeroColumnes = 1;
    ambit.ValorsResultatRadiooCombo = QStringLiteral("0$1$2$3");
    ambit.GuardarAConfiguracio = tM72tc_Si_Comu_Usuari;
    // Set on this group and on the data check box, the two controls that ValidaCanviControl reacts
    // to.
    ambit.TeValidacioEspecial = true;
    tM72DialegDefObjecteFormulari dades = Casella(copia::Dades, 46351);
    dades.CheckBoxValorPredefinitNoChecked = true;
    dades.TeValidacioEspecial = true;
    tM72DialegDefObjecteFormulari desti = ObjecteFormulari(tM72DialegDefTipusObjecteTreeCarpetes, copia::Desti, 46356);
    desti.ValorPredefinit = QStringLiteral("DESKTOP\\DRIVES\\");
    desti.GuardarAConfiguracio = tM72tc_Si_Comu_Usuari;
    // GuardarAConfiguracio is not set for the password, unlike for the folder and the check boxes.
    // The question is named "password"; ExecutaProces hands its answer on under copia::Clau.
    tM72DialegDefObjecteFormulari clau = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("password"), 46357);
    clau.LongitudMaxima = 45;
    clau.Longitud = 20;
    clau.AdmetBuit = true;
    return {Titol(46362), ambit, dades, Casella(copia::Imatges, 46352), Casella(copia::Documents, 46353),
            Casella(copia::Terminals, 46354), Casella(copia::Textos, 46355), desti, clau,
            Casella(copia::Esborrar, 46358)};
}

// Keeps the scope in step with the data check box. A change in either control recomputes the scope
// with AmbitAmbDades, and a different result goes into parOpcionsResposta. It returns true in
// every case, so a change is corrected and not refused.
bool tM72FinestraCopiaSeguretat::ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread*,
                                                    const tM72Opcions& parOpcions, tM72Opcions& parOpcionsResposta,
                                                    QString&)
{
    if (parControl.Nom != copia::Dades && parControl.Nom != copia::TipusCopia)
        return true;
    const int ambit = parOpcions.fBuscaValorOpcio(copia::TipusCopia).toInt();
    const int nou = AmbitAmbDades(ambit, OpcioMarcada(parOpcions, copia::Dades));
    if (nou != ambit)
        parOpcionsResposta.fPosaValorOpcio(copia::TipusCopia, nou);
    return true;
}

void tM72FinestraCopiaSeguretat::ExecutaProces(tM72ParemetresProces& p)
{
    p.Resultat = rp_Ok;
    const bool correu = CorreuEscollitArbre(parent(), copia::Desti);
    // Texte 0 means the options can be used. Otherwise the message is shown and the questions stay
    // open with the focus on the control at fault; no work window has been created by then.
    const tM72ErrorOpcionsCopia error = ComprovaOpcionsCopia(p.Opcions, correu);
    if (error.Texte != 0) {
        p.Resultat = rp_ContinuaPreguntes;
        p.DialegTitol = 46362;
        p.DialegDescripcio = error.Texte;
        p.DialegBotons = mbOK;
        p.ControlAEnfocar = error.Control;
        return;
    }
    // The changes go into a copy, so that p.Opcions keeps the answers as the user gave them if the
    // questions are asked again.
    tM72Opcions opcions = p.Opcions;
    opcions.fPosaValorOpcio(copia::Correu, correu ? QStringLiteral("S") : QStringLiteral("N"));
    // With e-mail as the destination the folder is blanked; otherwise the tree's path is converted
    // to a local one here, before the work window gets it.
    opcions.fPosaValorOpcio(copia::Desti,
                            correu ? QString() : winpaths::toLocal(p.Opcions.fBuscaValorOpcio(copia::Desti).toString()));
    // Outer spaces are dropped, so a password made of spaces alone becomes an empty one.
    opcions.fPosaValorOpcio(copia::Clau, p.Opcions.fBuscaValorOpcio(QStringLiteral("password")).toString().trimmed());
    // The unmarked box answered "N"; the work window gets an empty text in its place.
    if (!OpcioMarcada(p.Opcions, copia::Esborrar))
        opcions.fPosaValorOpcio(copia::Esborrar, QString());
    // The window has to outlive exec(), because its lists are read afterwards. They are copied
    // before the result is examined, so a cancelled run also leaves what it had listed.
    std::unique_ptr<TM72FinestraCopiaSeguretat2> finestra(CreaFinestra<TM72FinestraCopiaSeguretat2>(cOperacioCopia, opcions));
    const int resultat = finestra->exec();
    ArxiusEscrits = finestra->ArxiusEscrits;
    ArxiusEnviats = finestra->ArxiusEnviats;
    if (resultat == rcTornaOpcions) {
        p.Resultat = rp_ContinuaPreguntes;
        p.ControlAEnfocar = copia::Desti;
    } else if (resultat != rcFeta) {
        p.Resultat = rp_Cancelat;
    }
}

// ---- Restore source

TM72FinestraCopiaSeguretatRecuperacio::TM72FinestraCopiaSeguretatRecuperacio(QObject* AOwner) : tM72TrarDef(AOwner)
{
    // The process window builds the tree before it shows; the e-mail entry is added then.
    if (AOwner)
        AOwner->installEventFilter(this);
}

bool TM72FinestraCopiaSeguretatRecuperacio::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // The name must match the question in DefineixPreguntes, and CorreuEscollit looks for the same
    // one.
    if (parEvent->type() == QEvent::Show && parObjecte == parent())
        MostraCorreuArbre(parObjecte, QStringLiteral("CarpetaOrigen"));
    return tM72TrarDef::eventFilter(parObjecte, parEvent);
}

bool TM72FinestraCopiaSeguretatRecuperacio::CorreuEscollit() const
{
    // Reads the live tree, so it gives a useful answer just while the process window exists.
    return CorreuEscollitArbre(parent(), QStringLiteral("CarpetaOrigen"));
}

tM72LisrDefArrayObjecteFormulari TM72FinestraCopiaSeguretatRecuperacio::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari origen = ObjecteFormulari(tM72DialegDefTipusObjecteTreeCarpetes, QStringLiteral("CarpetaOrigen"), 46359);
    origen.ValorPredefinit = QStringLiteral("DESKTOP\\DRIVES\\");
    origen.GuardarAConfiguracio = tM72tc_Si_Comu_Usuari;
    return {Titol(1042), origen};
}

// Closes the open company, runs the chooser or the mailbox window, and reopens the company if none
// is open afterwards. The checks that can turn the user back come before the closing, so leaving
// through them changes nothing.
void TM72FinestraCopiaSeguretatRecuperacio::ExecutaProces(tM72ParemetresProces& p)
{
    p.Resultat = rp_Ok;
    tM72GLOB& glob = *GLOB();
    tM72DadesDeThread& context = *glob.ThreadPrincipal;
    // Year and company are read now because closing the company can empty them, and they are
    // needed to reopen it.
    const QString exercici = context.Exercici();
    const QString empresa = context.NumEmpresa();
    const bool correu = CorreuEscollit();
    const QString ruta = correu ? QString() : p.Opcions.fBuscaValorOpcio(QStringLiteral("CarpetaOrigen")).toString();
    if (ruta.isEmpty() && !correu) {
        p.Resultat = rp_ContinuaPreguntes;
        p.ControlAEnfocar = QStringLiteral("CarpetaOrigen");
        return;
    }
    if (!glob.PotTancarEmpresa()) {
        p.Resultat = rp_Cancelat;
        return;
    }
    glob.TancaEmpresa(false);
    tM72Opcions opcions;
    // The chooser can no longer ask for the active company, which is closed by then, so it gets it
    // here and uses it to pick its initial row.
    opcions.fPosaValorOpcio(QStringLiteral("activo_ejercicio"), exercici);
    opcions.fPosaValorOpcio(QStringLiteral("activo_numempresa"), empresa);
    opcions.fPosaValorOpcio(copia::Correu, correu ? QStringLiteral("S") : QStringLiteral("N"));
    // The path goes on unconverted; the folder chooser makes it local itself in Carpeta().
    opcions.fPosaValorOpcio(QStringLiteral("ruta"), ruta);
    const int resultat = correu ? ObreFinestraModal<TM72FinestraCopiaSeguretatRecuperacio4>(cOperacioCopia, opcions)
                                : ObreFinestraModal<TM72FinestraCopiaSeguretatRecuperacio2>(cOperacioCopia, opcions);
    // If company 0003 was closed and the restore ended with none open, 0003 is reopened; if the
    // restore left another one open, that one stays. This runs before the result is looked at, so
    // a retry finds an active company to read again.
    if (context.NumEmpresa().trimmed().isEmpty() && !empresa.trimmed().isEmpty())
        glob.ObraEmpresa(exercici, empresa, false, false);
    // mrRetry is what the chooser returns on escape: back to the folder question. Other results
    // than mrOk, including the 0 of a denied right, count as cancelled.
    if (resultat == mrRetry) {
        p.Resultat = rp_ContinuaPreguntes;
        p.ControlAEnfocar = QStringLiteral("CarpetaOrigen");
    } else if (resultat != mrOk) {
        p.Resultat = rp_Cancelat;
    }
}

// ---- Password

TM72FinestraCopiaSeguretatRecuperacioPreguntaPsw::TM72FinestraCopiaSeguretatRecuperacioPreguntaPsw(
    QObject* AOwner, const QMap<QString, QString>& parResum)
    : tM72TrarDef(AOwner), fResum(parResum)
{
}

tM72LisrDefArrayObjecteFormulari TM72FinestraCopiaSeguretatRecuperacioPreguntaPsw::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari clau = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("password"), 0);
    clau.LongitudMaxima = 45;
    clau.Longitud = 20;
    clau.AdmetBuit = true;
    // A label with a single space, which leaves an empty row between the texts and the edit box.
    tM72DialegDefObjecteFormulari buida = ObjecteFormulari(tM72DialegDefTipusObjecteLabel, QString(), 0);
    buida.TexteLabelSenseTag = QStringLiteral(" ");
    return {Titol(3350), ObjecteFormulari(tM72DialegDefTipusObjecteLabel, QString(), 3365),
            ObjecteFormulari(tM72DialegDefTipusObjecteLabel, QString(), 3366), buida, clau};
}

void TM72FinestraCopiaSeguretatRecuperacioPreguntaPsw::ExecutaProces(tM72ParemetresProces& p)
{
    // The count of wrong answers lives in the options between attempts: it is read here, updated
    // by ComprovaRespostaClau and written back below. Result 0 accepts, 2 gives up, and other
    // values show the error and ask again.
    int reintents = p.Opcions.fBuscaValorOpcio(QStringLiteral("reintentos")).toInt();
    const int resultat = ComprovaRespostaClau(fResum, p.Opcions.fBuscaValorOpcio(QStringLiteral("password")).toString(),
                                              reintents);
    p.Opcions.fPosaValorOpcio(QStringLiteral("reintentos"), reintents);
    // Cleared first, so that just the branch that asks again names a control.
    p.ControlAEnfocar.clear();
    if (resultat == 0) {
        p.Resultat = rp_Ok;
    } else if (resultat == 2) {
        p.Resultat = rp_Cancelat;
    } else {
        p.Resultat = rp_ContinuaPreguntes;
        p.DialegTitol = 3350;
        p.DialegDescripcio = 3363;
        p.DialegBotons = mbOK;
        p.ControlAEnfocar = QStringLiteral("password");
    }
}

// ---- Destination company

TM72FinestraCopiaSeguretatRecuperacioPreguntaEmpresaDesti::TM72FinestraCopiaSeguretatRecuperacioPreguntaEmpresaDesti(
    QObject* AOwner, const QString& parEmpresa)
    : tM72TrarDef(AOwner), fEmpresa(parEmpresa)
{
}

tM72LisrDefArrayObjecteFormulari TM72FinestraCopiaSeguretatRecuperacioPreguntaEmpresaDesti::DefineixPreguntes(
    tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari empresa = ObjecteFormulari(tM72DialegDefTipusObjectePreg, QStringLiteral("edit_empresa_destino"), 3367);
    empresa.TipusPreg = tM72PregEmpresaSenseMostrarDescripcio;
    empresa.TipusInicialitzacioPreg = tM72iValorActual;
    // Passing through a number drops the leading zeros: "0012" is offered as "12".
    // PreguntaEmpresaDestiCopia puts them back.
    empresa.ValorPredefinit = QString::number(fEmpresa.toInt());
    return {Titol(3350), empresa};
}

// ---- Routines

bool PreguntaClauCopia(const QMap<QString, QString>& parResum, QString& parClau)
{
    tM72Opcions respostes;
    const int resultat = ObreDefinicio(
        [](QObject* parOwner, const void* parDades) -> tM72TrarDef* {
            return new TM72FinestraCopiaSeguretatRecuperacioPreguntaPsw(
                parOwner, *static_cast<const QMap<QString, QString>*>(parDades));
        },
        &parResum, 3350, respostes);
    if (resultat != mrOk)
        return false;
    // parClau is written on acceptance alone; after a cancel the caller's text is unchanged.
    parClau = respostes.fBuscaValorOpcio(QStringLiteral("password")).toString();
    return true;
}

// parEmpresa goes in as the company first offered and comes out as the chosen one. It keeps its
// value when the function returns false.
bool PreguntaEmpresaDestiCopia(QString& parEmpresa)
{
    tM72Opcions respostes;
    const int resultat = ObreDefinicio(
        [](QObject* parOwner, const void* parDades) -> tM72TrarDef* {
            return new TM72FinestraCopiaSeguretatRecuperacioPreguntaEmpresaDesti(parOwner,
                                                                                 *static_cast<const QString*>(parDades));
        },
        &parEmpresa, 3350, respostes);
    const QString empresa = respostes.fBuscaValorOpcio(QStringLiteral("edit_empresa_destino")).toString().trimmed();
    // An empty or non-numeric answer converts to 0, so this test refuses it together with zero and
    // negative numbers.
    if (resultat != mrOk || empresa.toInt() <= 0)
        return false;
    // Pads to four digits, 7 giving "0007". Four is a minimum width, so a longer number is not
    // cut.
    parEmpresa = QStringLiteral("%1").arg(empresa.toInt(), 4, 10, QLatin1Char('0'));
    return true;
}

bool ConfirmaSubstitucioCopia(const QStringList& parEmpreses)
{
    // Entries have the form company/year: "0001/2024" is split at the first slash into "0001" and
    // "2024" for the message about one company. Several entries are joined as they are.
    const QString text = parEmpreses.size() == 1
                             ? TextPrograma(46360).arg(parEmpreses.first().section(u'/', 0, 0),
                                                       parEmpreses.first().section(u'/', 1))
                             : TextPrograma(46361).arg(parEmpreses.join(QStringLiteral(", ")));
    // No is the default button, and closing the question without Yes counts as a refusal.
    return MissatgeDlg(text, mtConfirmation, mbYes | mbNo, 0, TextPrograma(1042), mbdNo) == mr::Yes;
}

namespace {

// Whether the user's level allows the backup's operation, under which every backup and restore
// window opens; without a rights registry (no user logged in yet) nothing is refused. The operation
// belongs to an open company: with none open a restore answers only to its own menu item.
bool TeAccesCopia(bool parRecuperacio)
{
    tM72GLOB* glob = GLOB();
    if (!glob || !glob->DretsAcces || (parRecuperacio && !glob->EmpresaOberta()))
        return true;
    return glob->DretsAcces->QuinAccesHiHa(cOperacioCopia, true) != AcNingun;
}

// The process window of the definition D under the backup's operation, with the caption text
// parNumCaption; 0 without opening anything when the level denies the operation.
template <typename D>
int ObreDialegCopia(int parNumCaption, bool parRecuperacio)
{
    if (!TeAccesCopia(parRecuperacio))
        return 0;
    // The window opens under the backup's operation while the caption travels apart, so the
    // restore shows text 1042 and still runs as 1041.
    std::unique_ptr<TM72TRARF> finestra(CreaFinestra<TM72TRARF>(cOperacioCopia, tM72Opcions()));
    auto* definicio = new D(finestra.get());
    // The answers are dropped here because the definition's ExecutaProces has already acted on
    // them.
    tM72Opcions respostes;
    return ExecutaDialegTractament(finestra.get(), definicio, parNumCaption, 0, respostes, tM72Opcions());
}

}  // namespace

int ObreCopiaSeguretat()
{
    return ObreDialegCopia<tM72FinestraCopiaSeguretat>(46362, false);
}

int ObreRecuperacioCopia()
{
    return ObreDialegCopia<TM72FinestraCopiaSeguretatRecuperacio>(1042, true);
}

int ObreFinestraRecuperacio(const tM72Opcions& parOpcions)
{
    // The right is tested here as well, since the caller brings its own list of archives and need
    // not have come through ObreRecuperacioCopia.
    if (!TeAccesCopia(true))
        return 0;
    tM72Opcions opcions = parOpcions;
    return ObreFinestraModal<TM72FinestraCopiaSeguretatRecuperacio3>(cOperacioCopia, opcions);
}

int ObreDuplicat()
{
    // This window and the two below open under their own operation numbers, 1030 to 1032, not
    // under cOperacioCopia.
    return ObreFinestraModalSimple<TM72FinestraDuplicat>(1030);
}

int ObreDuplicatRecuperacio()
{
    return ObreFinestraModalSimple<TM72FinestraDuplicatRecuperacio>(1031);
}

int ObreReconstruccio()
{
    return ObreFinestraModalSimple<TM72FinestraReconstruccio>(1032);
}

void InstallaComandesCopiaSeguretat(const std::function<void(int, std::function<void(QObject*)>)>& parPosaComanda)
{
    // The handlers capture nothing, so they can be kept after this function returns. They drop the
    // modal result.
    parPosaComanda(1030, [](QObject*) { ObreDuplicat(); });
    parPosaComanda(1031, [](QObject*) { ObreDuplicatRecuperacio(); });
    parPosaComanda(1032, [](QObject*) { ObreReconstruccio(); });
    parPosaComanda(1041, [](QObject*) { ObreCopiaSeguretat(); });
    parPosaComanda(1042, [](QObject*) { ObreRecuperacioCopia(); });
}
