/*
 * Keeps an access level for each numbered node of the program and works out what the current user
 * may do with it. Nodes and parent groups are defined first; a profile then sets starting levels,
 * its stored text overrides them, and the adjustment to user and company comes last, ending with
 * the main window's menus and buttons. Questions about a node also go up through its parents, and
 * the lowest level on the way wins. Profiles are stored in the common database as short text
 * holding just the differences from the default profile. One profile can be read ahead into a
 * shared slot, which the next load empties.
 */
#include "M72.Defs.DretsAcces.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <optional>
#include <utility>

namespace {

// Used when joining the lines of a profile; the reader also accepts a lone carriage return or line
// feed.
const QString cSaltLinia = QStringLiteral("\r\n");

// These letters are stored in the database and must match AccesDeLletra. AcNomesSupervisor has no
// letter of its own: it is written as "N" and read back as AcNingun.
QChar LletraAcces(tM72Acces parAcces)
{
    switch (parAcces) {
    case AcLectura:
        return u'L';
    case AcNomesAlta:
        return u'S';
    case AcTotal:
        return u'T';
    default:
        return u'N';
    }
}

// Any other letter, and nothing at all, reads as no access.
tM72Acces AccesDeLletra(QChar parLletra)
{
    if (parLletra == u'L')
        return AcLectura;
    if (parLletra == u'S')
        return AcNomesAlta;
    if (parLletra == u'T')
        return AcTotal;
    return AcNingun;
}

// Goes by the company number alone. Whether its database is connected is a separate question,
// answered by ConnexioEmpresaOberta.
bool HiHaEmpresaOberta()
{
    tM72DadesDeThread* context = ThreadPrincipal();
    return context && !context->NumEmpresa().trimmed().isEmpty();
}

bool ConnexioEmpresaOberta()
{
    tM72DadesDeThread* context = ThreadPrincipal();
    return context && context->ConnexioEmpresa().Connected();
}

bool EsDisponible(const tfM72DefinicioAcces& parDefinicio, bool parEmpresaOberta, bool parSupervisor)
{
    // An open company and a closed one use separate flags. A node marked just aoTancada is
    // unavailable as soon as a company opens, and a supervisor gains the supervisor flag of the
    // current state alone.
    if (parEmpresaOberta)
        return parDefinicio.Disponibilitat.Conte(aoOberta)
               || (parSupervisor && parDefinicio.Disponibilitat.Conte(aoObertaNomesSupervisor));
    return parDefinicio.Disponibilitat.Conte(aoTancada)
           || (parSupervisor && parDefinicio.Disponibilitat.Conte(aoTancadaNomesSupervisor));
}

QString TreuEspaisDreta(QString parText)
{
    // Cuts the right end alone, so ". " becomes "." but " ." keeps its leading space and does not
    // equal ".".
    while (!parText.isEmpty() && parText.back().isSpace())
        parText.chop(1);
    return parText;
}

void PosaActiva(tM72EntradaMenuAcces& parEntrada, bool parActiva)
{
    // The flag is updated along with the real control, since TeEntradaActiva reads it later. An
    // entry without a callback changes just the flag.
    parEntrada.Activa = parActiva;
    if (parEntrada.PosaActiva)
        parEntrada.PosaActiva(parActiva);
}

// Looks one level down and reads the flags as they stand, without working out any access.
bool TeEntradaActiva(const tM72EntradaMenuAcces& parEntrada)
{
    for (const tM72EntradaMenuAcces& entrada : parEntrada.Entrades)
        if (!entrada.Separador && entrada.Activa)
            return true;
    return false;
}

// trobat tells a profile stored with empty text from one that has no row; texte is empty in both
// cases.
struct TexteConfiguracio {
    QString texte;
    bool trobat = false;
};

// The stored text of a profile by its internal name; none when the connection is closed or
// the read fails.
std::optional<TexteConfiguracio> LlegeixTexteConfiguracio(const QString& parNomIntern)
{
    // There are three outcomes: no value when the database could not be asked, an empty result
    // when the profile has no row, and the text with trobat set when it has one.
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context || !context->ConnexioComu().Connected())
        return std::nullopt;
    tM72ArrayOfVariant valors;
    try {
        DonaValorsSQL(QStringLiteral("SELECT A_ACCESO FROM ACCESOS WHERE A_NOMBRE=:A_NOMBRE"),
                      DbParams({{QStringLiteral("A_NOMBRE"), parNomIntern}}), &context->ConnexioComu(), valors);
    } catch (const DbEngineError&) {
        // Just database errors are turned into "no value"; any other exception reaches the caller.
        return std::nullopt;
    }
    if (valors.isEmpty())
        return TexteConfiguracio{};
    return TexteConfiguracio{valors.first().toString(), true};
}

// The stored text of a profile by its internal name (see LlegeixConfiguracioAccessos).
QString LlegeixConfiguracioAccessosIntern(const QString& parNomIntern, bool& parTrobat)
{
    const std::optional<TexteConfiguracio> llegit = LlegeixTexteConfiguracio(parNomIntern);
    // "Could not be read" and "not stored" become the same answer here, false with an empty text.
    parTrobat = llegit && llegit->trobat;
    return parTrobat ? llegit->texte : QString();
}

// What AnticipaConfiguracioAccessos read of a profile: its internal name (finding it opens the
// text libraries) and its stored text.
struct PerfilAnticipat {
    // The name exactly as the caller gave it. It is the key a later load is compared with, before
    // any translation to the internal name.
    QString nom;
    QString intern;
    TexteConfiguracio texte;
};
// A single slot shared by the functions below. Loading a profile, saving one or forgetting the
// read-ahead empties it, so a text is not used twice.
std::optional<PerfilAnticipat> gPerfilAnticipat;

// The profile read ahead under this name, once; none for any other.
std::optional<PerfilAnticipat> PrenPerfilAnticipat(const QString& parNomPerfil)
{
    // The slot is emptied before the names are compared, so asking for another profile also
    // discards what was read ahead.
    std::optional<PerfilAnticipat> perfil = std::exchange(gPerfilAnticipat, std::nullopt);
    if (perfil && perfil->nom != parNomPerfil)
        perfil.reset();
    return perfil;
}

}  // namespace

tM72ConfiguracioDretsAcces& ConfiguracioDretsAcces()
{
    // Created at the first call and shared from then on. It holds the hooks through which the
    // program supplies the supervisor test, the company rule and the main window's controls.
    static tM72ConfiguracioDretsAcces configuracio;
    return configuracio;
}

// ---- Nodes and groups

tM72DretsAcces::tM72DretsAcces(QObject* aOwner) : QObject(aOwner) {}

tM72DretsAcces::~tM72DretsAcces() = default;

// A linear search by tag. DefineixAcces replaces an existing tag instead of adding it again, so
// there is at most one match.
int tM72DretsAcces::IndexAcces(int parTag) const
{
    for (int i = 0; i < fDefinicionsAcces.size(); ++i)
        if (fDefinicionsAcces.at(i).TagID == parTag)
            return i;
    return -1;
}

int tM72DretsAcces::IndexGrupPare(int parTagPare) const
{
    for (int i = 0; i < fDefinicionsPareFills.size(); ++i)
        if (fDefinicionsPareFills.at(i).Pare == parTagPare)
            return i;
    return -1;
}

// A tag listed in several groups belongs to the first one defined, so the upward walk follows a
// single parent.
int tM72DretsAcces::IndexGrupFill(int parTag) const
{
    for (int i = 0; i < fDefinicionsPareFills.size(); ++i)
        if (fDefinicionsPareFills.at(i).Fills.contains(parTag))
            return i;
    return -1;
}

void tM72DretsAcces::DefineixAcces(int parTag, tM72ConjuntAccessos parAccessosPossibles,
                                   tM72Acces parAccesDefecte, tM72ConjuntDisponibilitat parDisponibilitat)
{
    tfM72DefinicioAcces definicio;
    definicio.TagID = parTag;
    definicio.AccessosPossibles = parAccessosPossibles;
    definicio.AccesDefecte = parAccesDefecte;
    definicio.Disponibilitat = parDisponibilitat;
    // A new node starts at its default level, which holds until a profile is loaded.
    definicio.AccesActual = parAccesDefecte;
    const int index = IndexAcces(parTag);
    if (index < 0) {
        fDefinicionsAcces.append(definicio);
        return;
    }
    // Redefining a node replaces its rules but keeps the level it has now, so a second definition
    // does not undo a loaded profile.
    definicio.AccesActual = fDefinicionsAcces.at(index).AccesActual;
    fDefinicionsAcces[index] = definicio;
}

// Takes the lowest level found from the node up to its top parent. A child at AcTotal under a
// parent at AcLectura gives AcLectura; with the second argument false it gives AcTotal.
tM72Acces tM72DretsAcces::QuinAccesHiHa(int parTag, bool parTenirEnComptaDretsPares) const
{
    auto accesPropi = [this](int parNode) {
        const int index = IndexAcces(parNode);
        // A node nobody defined gives AcTotal, so it restricts neither itself nor its children.
        return index < 0 ? AcTotal : fDefinicionsAcces.at(index).AccesActual;
    };
    tM72Acces acces = accesPropi(parTag);
    if (!parTenirEnComptaDretsPares)
        return acces;
    // A parent reached twice would be a cycle: the walk stops there instead of never ending.
    QSet<int> visitats{parTag};
    int node = parTag;
    for (;;) {
        const int grup = IndexGrupFill(node);
        if (grup < 0)
            return acces;
        const int pare = fDefinicionsPareFills.at(grup).Pare;
        if (visitats.contains(pare))
            return acces;
        visitats.insert(pare);
        // Relies on the levels being numbered from less access to more.
        acces = qMin(acces, accesPropi(pare));
        // Nothing lies below no access, so the remaining parents cannot change the result.
        if (acces == AcNingun)
            return acces;
        node = pare;
    }
}

// Changes the node's own level. Its children keep theirs and feel the change through
// QuinAccesHiHa. An undefined tag raises instead of being added.
void tM72DretsAcces::ModificaAcces(int parTag, tM72Acces parAcces)
{
    const int index = IndexAcces(parTag);
    if (index < 0)
        throw EM72DretsAcces(QStringLiteral("ModificaAcces de aceso incorrecto : ") + QString::number(parTag));
    fDefinicionsAcces[index].AccesActual = parAcces;
}

tM72ConjuntAccessos tM72DretsAcces::BuscaAccessosPossibles(int parTag) const
{
    const int index = IndexAcces(parTag);
    // An undefined node gives the empty set, which is different from a set holding AcNingun.
    return index < 0 ? tM72ConjuntAccessos() : fDefinicionsAcces.at(index).AccessosPossibles;
}

void tM72DretsAcces::DefineixRelacioPareFills(int parTagPare, const QList<int>& parNivellFills,
                                              int parTagPredefinitPerDefecte)
{
    // One group per parent. A second definition raises, because the searches by parent would never
    // reach it.
    if (IndexGrupPare(parTagPare) >= 0)
        throw EM72DretsAcces(QStringLiteral("DefineixRelacioPareFills doble definido=") + QString::number(parTagPare));
    tfM72DefinicioPareFills grup;
    grup.Pare = parTagPare;
    grup.Fills = parNivellFills;
    // Just the default is recorded here; FillPredefinitActual takes it over when
    // CarregaConfiguracio runs.
    grup.FillPredefinitDefecte = parTagPredefinitPerDefecte;
    fDefinicionsPareFills.append(grup);
}

QList<int> tM72DretsAcces::DonaFills(int parTagPare) const
{
    const int index = IndexGrupPare(parTagPare);
    return index < 0 ? QList<int>() : fDefinicionsPareFills.at(index).Fills;
}

int tM72DretsAcces::DonaFillPredefinitDefecte(int parTagPare) const
{
    const int index = IndexGrupPare(parTagPare);
    // 0 stands both for an unknown parent and for a group without a predefined child, so no node
    // with a predefined role can use tag 0.
    return index < 0 ? 0 : fDefinicionsPareFills.at(index).FillPredefinitDefecte;
}

int tM72DretsAcces::DonaFillPredefinitActual(int parTagPare) const
{
    const int index = IndexGrupPare(parTagPare);
    return index < 0 ? 0 : fDefinicionsPareFills.at(index).FillPredefinitActual;
}

bool tM72DretsAcces::EsNodePredefinible(int parTag) const
{
    const int index = IndexGrupFill(parTag);
    // Asks about the whole group: a child can be chosen as predefined when its parent was defined
    // with a default child, whichever child that is.
    return index >= 0 && fDefinicionsPareFills.at(index).FillPredefinitDefecte > 0;
}

bool tM72DretsAcces::EsNodePredefinitActual(int parTag) const
{
    const int index = IndexGrupFill(parTag);
    return index >= 0 && fDefinicionsPareFills.at(index).FillPredefinitActual == parTag;
}

// Choosing a child replaces the previous choice of its group, since one field holds it. A tag that
// belongs to no group is ignored.
void tM72DretsAcces::PosaFillPredefinitActual(int parFill)
{
    const int index = IndexGrupFill(parFill);
    if (index >= 0)
        fDefinicionsPareFills[index].FillPredefinitActual = parFill;
}

void tM72DretsAcces::Assign(const QObject* Source)
{
    // The cast gives null for another class and for a null Source, so both raise.
    const auto* origen = qobject_cast<const tM72DretsAcces*>(Source);
    if (!origen)
        throw EM72DretsAcces(QStringLiteral("Assign de no tM72DretsAcces"));
    if (origen == this)
        return;
    // Copies profile name, nodes and groups by value; the QObject owner stays as it was.
    // TexteConfiguracio uses this to get a copy it can reset.
    NomGrupAcces = origen->NomGrupAcces;
    fDefinicionsAcces = origen->fDefinicionsAcces;
    fDefinicionsPareFills = origen->fDefinicionsPareFills;
}

// AcNomesSupervisor is tried last, so it is returned just when the set holds nothing else:
// {AcLectura, AcTotal} gives AcLectura. An empty set gives AcNingun.
tM72Acces tM72DretsAcces::DonaMinimAcces(tM72ConjuntAccessos parAccessos)
{
    for (tM72Acces acces : {AcNingun, AcLectura, AcNomesAlta, AcTotal, AcNomesSupervisor})
        if (parAccessos.Conte(acces))
            return acces;
    return AcNingun;
}

// Here AcNomesSupervisor ranks above AcTotal: {AcNomesSupervisor, AcTotal} gives
// AcNomesSupervisor. An empty set gives AcTotal, the opposite end from DonaMinimAcces.
tM72Acces tM72DretsAcces::DonaMaximAcces(tM72ConjuntAccessos parAccessos)
{
    for (tM72Acces acces : {AcNomesSupervisor, AcTotal, AcNomesAlta, AcLectura, AcNingun})
        if (parAccessos.Conte(acces))
            return acces;
    return AcTotal;
}

// ---- Profiles

void tM72DretsAcces::CarregaConfiguracio(const QString& parNomGrupAccessos, bool parLlegirTambeDeDisc)
{
    NomGrupAcces = parNomGrupAccessos;
    // Taken even when the stored text is not wanted, which empties the slot. A match also spares
    // opening the text libraries to find the internal name.
    const std::optional<PerfilAnticipat> anticipat = PrenPerfilAnticipat(parNomGrupAccessos);
    const QString intern = anticipat ? anticipat->intern : DonaNomPerfilIntern(parNomGrupAccessos);
    for (tfM72DefinicioAcces& definicio : fDefinicionsAcces) {
        // Starting levels by rule: supervisor gets the highest possible level, read-only the
        // higher of none and read, no-access the lowest possible, and any other profile the
        // default of each node.
        if (intern == cPerfilSupervisor)
            definicio.AccesActual = DonaMaximAcces(definicio.AccessosPossibles);
        else if (intern == cPerfilNomesLectura)
            definicio.AccesActual = DonaMaximAcces(definicio.AccessosPossibles * tM72ConjuntAccessos{AcNingun, AcLectura});
        else if (intern == cPerfilSenseAcces)
            definicio.AccesActual = DonaMinimAcces(definicio.AccessosPossibles);
        else
            definicio.AccesActual = definicio.AccesDefecte;
    }
    for (tfM72DefinicioPareFills& grup : fDefinicionsPareFills)
        grup.FillPredefinitActual = grup.FillPredefinitDefecte;
    // With a blank name the defaults stand as they are and no stored text is looked for.
    if (parNomGrupAccessos.trimmed().isEmpty())
        return;
    QString texte;
    if (parLlegirTambeDeDisc && anticipat) {
        texte = anticipat->texte.texte;
    } else if (parLlegirTambeDeDisc) {
        bool trobat = false;
        texte = LlegeixConfiguracioAccessosIntern(intern, trobat);
    }
    // Called even with an empty text, because its last step also brings levels outside a node's
    // possible set back into it.
    AplicaTexteConfiguracio(parNomGrupAccessos, texte);
}

// Reads lines of the form tag=letter,child, where both parts after the sign may be missing.
// "120=L" sets a level, "120=L,125" also chooses child 125, and "120=,125" chooses the child and
// leaves 120 at its default. Lines without "=" and unknown tags are passed over.
void tM72DretsAcces::AplicaTexteConfiguracio(const QString& parNomGrupAccessos, const QString& parTexte)
{
    // These built-in profiles keep their rule whatever was stored under their name.
    const bool aplicaNivells = parNomGrupAccessos != cPerfilSupervisor && parNomGrupAccessos != cPerfilSenseAcces;
    static const QRegularExpression cLinies(QStringLiteral("\r\n|\r|\n"));
    for (const QString& linia : parTexte.split(cLinies)) {
        const qsizetype igual = linia.indexOf(u'=');
        if (igual < 0)
            continue;
        const int tag = TexteAEnter(linia.left(igual).trimmed());
        const QString resta = linia.mid(igual + 1).trimmed();
        const int index = IndexAcces(tag);
        if (aplicaNivells && index >= 0) {
            tfM72DefinicioAcces& definicio = fDefinicionsAcces[index];
            // A leading comma means that no letter was stored, hence the default level. A line
            // with nothing after "=" is different: it reads as no access.
            if (resta.startsWith(u','))
                definicio.AccesActual = definicio.AccesDefecte;
            else
                definicio.AccesActual = AccesDeLletra(resta.isEmpty() ? QChar() : resta.at(0));
        }
        const qsizetype coma = resta.indexOf(u',');
        // Outside the aplicaNivells test, so a stored child choice is also applied to the profiles
        // whose levels are fixed.
        if (coma >= 0) {
            const int fill = TexteAEnter(resta.mid(coma + 1).trimmed());
            const int grup = IndexGrupPare(tag);
            if (fill != 0 && grup >= 0)
                fDefinicionsPareFills[grup].FillPredefinitActual = fill;
        }
    }
    // Runs after all the lines, since the text may carry a level the node no longer allows: "T" on
    // a node limited to {AcNingun, AcLectura} ends as AcNingun.
    for (tfM72DefinicioAcces& definicio : fDefinicionsAcces)
        if (!definicio.AccessosPossibles.Conte(definicio.AccesActual))
            definicio.AccesActual = DonaMinimAcces(definicio.AccessosPossibles);
}

// Compares the current state with a copy set to the default profile and writes just what differs.
// A profile equal to the default gives an empty text.
QString tM72DretsAcces::TexteConfiguracio() const
{
    tM72DretsAcces defecte;
    defecte.Assign(this);
    // The false keeps the database out, so the comparison is with the defined defaults and not
    // with a text stored for the default profile. This load empties the read-ahead slot as well.
    defecte.CarregaConfiguracio(cPerfilPredeterminat, false);

    QStringList linies;
    // Each node against its own default level: against the level its default parents leave
    // it, a child restricted to what its parent caps by default would be lost as soon as the
    // profile raised the parent.
    for (const tfM72DefinicioAcces& definicio : fDefinicionsAcces)
        if (definicio.AccesActual != defecte.QuinAccesHiHa(definicio.TagID, false))
            linies << QString::number(definicio.TagID) + u'=' + LletraAcces(definicio.AccesActual);
    for (const tfM72DefinicioPareFills& grup : fDefinicionsPareFills) {
        // 0 means that no child is chosen, and the default choice needs no line because loading
        // restores it.
        if (grup.FillPredefinitActual == 0 || grup.FillPredefinitActual == defecte.DonaFillPredefinitActual(grup.Pare))
            continue;
        const QString clau = QString::number(grup.Pare);
        qsizetype index = -1;
        // Looks for the line the parent may already have for its level, so that both facts go on
        // one line: "120=L" becomes "120=L,125".
        for (qsizetype i = 0; i < linies.size() && index < 0; ++i)
            if (linies.at(i).section(u'=', 0, 0) == clau)
                index = i;
        if (index < 0) {
            // The parent's level is the default, so the letter stays out: the result is
            // "120=,125", which the reader takes as default level plus child.
            linies << clau + u'=';
            index = linies.size() - 1;
        }
        linies[index] += u',' + QString::number(grup.FillPredefinitActual);
    }
    return linies.join(cSaltLinia);
}

void tM72DretsAcces::GuardaConfiguracio()
{
    // Stores under the name of the profile last loaded or assigned. A blank name writes nothing.
    GravaConfiguracioAccessos(NomGrupAcces, TexteConfiguracio());
}

// ---- The user and the company

bool tM72DretsAcces::EsSupervisor() const
{
    // A hook that is set decides alone; the real supervisor mark and the profile name are then not
    // consulted.
    if (ConfiguracioDretsAcces().EsSupervisor)
        return ConfiguracioDretsAcces().EsSupervisor();
    tM72DadesDeThread* context = ThreadPrincipal();
    return (context && context->EsSupervisorReal()) || NomGrupAcces == cPerfilSupervisor;
}

// Meant to follow CarregaConfiguracio, as it corrects the loaded levels in place for this user and
// company. A profile text built afterwards would hold these corrected levels and not those of the
// profile, so a profile being edited must not pass through here.
void tM72DretsAcces::AjustaConfiguracioCarregada()
{
    const bool empresaOberta = HiHaEmpresaOberta();
    const bool supervisor = EsSupervisor();
    const tM72DonaDretAccesDepenentEmpresa& depenentEmpresa = ConfiguracioDretsAcces().OnDonaDretAccesDepenentEmpresa;
    // A company whose agenda marker is "." is consulted, never changed, by other users.
    bool nomesLectura = false;
    // The connection test comes first because it also proves that ThreadPrincipal is not null for
    // the call below.
    if (!supervisor && ConnexioEmpresaOberta())
        nomesLectura = TreuEspaisDreta(ThreadPrincipal()->ValorINI(QStringLiteral("I_AGENDA")).toString())
                       == QLatin1String(".");

    for (tfM72DefinicioAcces& definicio : fDefinicionsAcces) {
        const tM72ConjuntAccessos possibles = definicio.AccessosPossibles;
        if (supervisor) {
            // The loaded profile does not count for a supervisor: full access where the node
            // allows AcTotal or is for supervisors, read access elsewhere.
            definicio.AccesActual = possibles.Conte(AcNomesSupervisor) || possibles.Conte(AcTotal) ? AcTotal : AcLectura;
        } else if (possibles.Conte(AcNomesSupervisor)) {
            // Ends this node here, so the company hook cannot open a supervisor node to another
            // user.
            definicio.AccesActual = AcNingun;
            continue;
        }
        // A supervisor has just received AcTotal on a node whose set is {AcNomesSupervisor}, a
        // level that is not in the set; the first test spares it from being closed. A node limited
        // to {AcNingun} got AcLectura above and is closed here.
        if (possibles != tM72ConjuntAccessos{AcNomesSupervisor} && !possibles.Conte(definicio.AccesActual)) {
            definicio.AccesActual = AcNingun;
            continue;
        }
        // No continue here: the company hook below still sees the node and may give it another
        // level.
        if (!EsDisponible(definicio, empresaOberta, supervisor))
            definicio.AccesActual = AcNingun;
        if (depenentEmpresa) {
            // The hook works on a copy, so a value it changes while returning false has no effect.
            tM72Acces nouAcces = definicio.AccesActual;
            if (depenentEmpresa(definicio.TagID, nouAcces))
                definicio.AccesActual = nouAcces;
        }
        // Comes after the hook so that it also limits what the hook granted: in such a company
        // AcTotal becomes AcLectura.
        if (nomesLectura && definicio.AccesActual > AcLectura)
            definicio.AccesActual = AcLectura;
    }
    // Done once all the levels are final, because enabling an entry also looks at the levels of
    // its parents.
    ActivaControlsFinestraPrincipal();
}

void tM72DretsAcces::ActivaControlsFinestraPrincipal() const
{
    const auto& donaControls = ConfiguracioDretsAcces().OnDonaControlsFinestraPrincipal;
    tM72ControlsFinestraPrincipal controls;
    // Without a hook, or when it reports that there are no controls, nothing is enabled or
    // disabled.
    if (!donaControls || !donaControls(controls))
        return;
    // Tag 0 marks a control with no node behind it, which stays enabled. For the rest, any level
    // above none is enough.
    auto teAcces = [this](int parTag) { return parTag == 0 || QuinAccesHiHa(parTag, true) != AcNingun; };

    if (controls.TeMenuPrincipal) {
        for (tM72EntradaMenuAcces& menu : controls.MenuPrincipal) {
            bool algunaActiva = false;
            for (tM72EntradaMenuAcces& entrada : menu.Entrades) {
                if (entrada.Separador)
                    continue;
                bool activa = teAcces(entrada.Tag);
                // Counted before the submenu test, so an entry the user may reach keeps its menu
                // enabled even if the entry itself is then disabled for lack of active subentries.
                algunaActiva = algunaActiva || activa;
                if (activa && !entrada.Entrades.isEmpty() && !TeEntradaActiva(entrada))
                    activa = false;
                PosaActiva(entrada, activa);
            }
            PosaActiva(menu, algunaActiva);
        }
    }
    // Just the buttons named SPEEDBUTTON5 to SPEEDBUTTON12, in any letter case, follow the rights.
    // A button with tag 1050 keeps its state whatever its name.
    for (int i = 5; i <= 12; ++i) {
        const QString nom = QStringLiteral("SPEEDBUTTON") + QString::number(i);
        for (const tM72BotoAcces& boto : controls.Botons)
            if (boto.Nom.toUpper() == nom && boto.Tag != 1050 && boto.PosaActiu)
                boto.PosaActiu(teAcces(boto.Tag));
    }
}

// ---- Stored profiles

QString DonaNomPerfilIntern(const QString& parNomPerfil)
{
    // Pairs the number of each built-in profile's visible name with its internal name. The visible
    // text changes with the language; the internal one is what the database holds.
    static const struct {
        int NumText;
        const QString& Intern;
    } cPerfils[] = {
        {1210, cPerfilPredeterminat},
        {1211, cPerfilSupervisor},
        {1212, cPerfilNomesLectura},
        {1213, cPerfilSenseAcces},
    };
    // Accents are removed on both sides, so a name typed without them still matches.
    const QString buscat = TreuAccents(parNomPerfil);
    QString intern = parNomPerfil;
    tM72Idioma idioma;
    // Both languages are tried, because the name may have been chosen while the program ran in the
    // other one. A library that does not open is skipped.
    for (int numIdioma : {1, 2}) {
        if (!idioma.ObraLlibreria(tM72Idioma::IdentitatPrograma().Programa2B, false, numIdioma, QString()))
            continue;
        for (const auto& perfil : cPerfils) {
            const QString text = idioma.LlegeixSenseHint(perfil.NumText);
            // An empty text means there is nothing to compare; without this test it could match an
            // empty profile name.
            if (!text.isEmpty() && TreuAccents(text) == buscat) {
                intern = perfil.Intern;
                break;
            }
        }
    }
    // A name that matches no built-in profile comes back unchanged, as the profiles made by users
    // are stored under their own name.
    return intern;
}

QString LlegeixConfiguracioAccessos(const QString& parNomPerfil, bool& parTrobat)
{
    return LlegeixConfiguracioAccessosIntern(DonaNomPerfilIntern(parNomPerfil), parTrobat);
}

void AnticipaConfiguracioAccessos(const QString& parNomPerfil)
{
    // Emptied first, so that after a failed read the slot is empty and the next load asks the
    // database itself.
    gPerfilAnticipat.reset();
    QString intern = DonaNomPerfilIntern(parNomPerfil);
    // A profile without a row is kept too, with trobat false; that is also an answer and spares
    // the second query.
    if (std::optional<TexteConfiguracio> llegit = LlegeixTexteConfiguracio(intern))
        gPerfilAnticipat = PerfilAnticipat{parNomPerfil, std::move(intern), *std::move(llegit)};
}

void OblidaConfiguracioAnticipada()
{
    gPerfilAnticipat.reset();
}

void GravaConfiguracioAccessos(const QString& parNomPerfil, const QString& parTexte)
{
    // A blank name stores nothing, just as CarregaConfiguracio reads nothing for one.
    if (parNomPerfil.trimmed().isEmpty())
        return;
    // A text read ahead may be the one being replaced.
    gPerfilAnticipat.reset();
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        throw DbEngineError(ekServerGone, 0, QStringLiteral("No hay conexión con la base de datos común"));
    // One parameter set serves both statements, so update and insert use the same internal name
    // and text.
    const tM72Opcions params = DbParams({{QStringLiteral("A_NOMBRE"), DonaNomPerfilIntern(parNomPerfil)},
                                         {QStringLiteral("A_ACCESO"), parTexte}});
    DbConnection& connexio = context->ConnexioComu();
    // Updates first and inserts when no row was changed, so the caller need not know whether the
    // profile already exists.
    if (connexio.ExecSQL(QStringLiteral("UPDATE ACCESOS SET A_ACCESO=:A_ACCESO WHERE A_NOMBRE=:A_NOMBRE"), params) == 0)
        connexio.ExecSQL(QStringLiteral("INSERT INTO ACCESOS (A_NOMBRE, A_ACCESO) VALUES (:A_NOMBRE, :A_ACCESO)"),
                         params);
}

QString NomTaulaAccessosEmpresa()
{
    const tM72IdentitatPrograma& programa = tM72Idioma::IdentitatPrograma();
    // One program has a fixed prefix and the others use their own Programa2: a Programa2 of "AB"
    // gives the table "ABACU".
    const QString modul = programa.Programa == QLatin1String("NORDIX7") ? QStringLiteral("NX") : programa.Programa2;
    return modul + QStringLiteral("ACU");
}

QString DonaPerfilUsuari(const QString& parCodiUsuari)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    // Asked before any table, so a real supervisor keeps the profile even with no company open.
    if (context && context->EsSupervisorReal())
        return cPerfilSupervisor;
    // Without a company database the user's group cannot be known, and the answer is the most
    // restrictive profile, not the default one.
    if (!context || !context->ConnexioEmpresa().Connected())
        return cPerfilSenseAcces;

    tM72ArrayOfVariant valors;
    // A table name cannot be a bound parameter, so it is joined into the text, while the user code
    // goes in as a parameter. Database errors are not caught here and reach the caller.
    DonaValorsSQL(QStringLiteral("SELECT A_GRUPO FROM ") + NomTaulaAccessosEmpresa()
                      + QStringLiteral(" WHERE A_CODIGO=:A_CODIGO"),
                  DbParams({{QStringLiteral("A_CODIGO"), parCodiUsuari}}), &context->ConnexioEmpresa(), valors);
    // A user without a row in the company's table works under the default profile.
    if (valors.isEmpty())
        return cPerfilPredeterminat;
    const QString grup = valors.first().toString().trimmed();
    // These profiles work by rule and need no row in ACCESOS, so they are accepted without looking
    // there.
    if (grup == cPerfilSupervisor || grup == cPerfilNomesLectura || grup == cPerfilSenseAcces)
        return grup;

    // The list is reused, and a leftover group from the first query must not pass for a match in
    // the second.
    valors.clear();
    DonaValorsSQL(QStringLiteral("SELECT A_NOMBRE FROM ACCESOS WHERE A_NOMBRE=:A_NOMBRE"),
                  DbParams({{QStringLiteral("A_NOMBRE"), grup}}), &context->ConnexioComu(), valors);
    // A group whose profile no longer exists in the common database falls back to the default
    // profile.
    return valors.isEmpty() ? cPerfilPredeterminat : grup;
}
