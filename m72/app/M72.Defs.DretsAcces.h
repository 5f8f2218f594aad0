#pragma once

// The access-rights registry. Every operation that can be allowed or denied (a menu entry, a
// window, a button, a kind of change) is a node with an integer tag, the levels it admits, a
// default level and when it is available; nodes are grouped under parents, and a parent's level
// caps its children. A profile gives every node a current level: the built-in ones by rule, the
// others stored in ACCESOS of the common program database as their differences from the default.
//
// Main thread only; the registry is not locked.

#include "M72.Defs.Errors.h"
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <stdexcept>

// The order is used for lowest and highest: AcNomesSupervisor ranks above AcTotal.
enum tM72Acces { AcNingun, AcLectura, AcNomesAlta, AcTotal, AcNomesSupervisor };

// Without a company open, with one open, and each of those for supervisors only.
enum tM72Disponibilitat { aoTancada, aoOberta, aoTancadaNomesSupervisor, aoObertaNomesSupervisor };

// A set of enumeration members, one bit per member (member 0 in the lowest bit).
template <typename tEnum>
class tM72Conjunt {
public:
    constexpr tM72Conjunt() = default;
    constexpr tM72Conjunt(std::initializer_list<tEnum> parMembres)
    {
        for (tEnum membre : parMembres)
            Inclou(membre);
    }
    static constexpr tM72Conjunt DeBits(quint32 parBits)
    {
        tM72Conjunt conjunt;
        conjunt.fBits = parBits;
        return conjunt;
    }

    constexpr bool Conte(tEnum parMembre) const { return fBits & Bit(parMembre); }
    constexpr void Inclou(tEnum parMembre) { fBits |= Bit(parMembre); }
    constexpr bool EsBuit() const { return fBits == 0; }
    constexpr quint32 Bits() const { return fBits; }
    constexpr tM72Conjunt operator*(tM72Conjunt parAltre) const { return DeBits(fBits & parAltre.fBits); }
    constexpr bool operator==(const tM72Conjunt&) const = default;

private:
    static constexpr quint32 Bit(tEnum parMembre) { return quint32(1) << int(parMembre); }
    quint32 fBits = 0;
};

using tM72ConjuntAccessos = tM72Conjunt<tM72Acces>;
using tM72ConjuntDisponibilitat = tM72Conjunt<tM72Disponibilitat>;

// A programming error of the registry's callers (an undefined tag changed, a parent declared
// twice, a wrong source copied).
class EM72DretsAcces : public EM72Error {
public:
    using EM72Error::EM72Error;
};

struct tfM72DefinicioAcces {
    int TagID = 0;
    tM72ConjuntAccessos AccessosPossibles;
    tM72Acces AccesDefecte = AcTotal;
    tM72ConjuntDisponibilitat Disponibilitat;
    // The level under the loaded profile; the default one until a profile is loaded.
    tM72Acces AccesActual = AcTotal;
};

struct tfM72DefinicioPareFills {
    int Pare = 0;
    QList<int> Fills;               // in declaration order
    int FillPredefinitDefecte = 0;  // 0: none
    int FillPredefinitActual = 0;   // 0: none
};

// The built-in profiles, by the internal names that are stored and compared.
inline const QString cPerfilPredeterminat = QStringLiteral("Predeterminado");
inline const QString cPerfilSupervisor = QStringLiteral("Supervisor");
inline const QString cPerfilNomesLectura = QStringLiteral("Sólo Lectura");
inline const QString cPerfilSenseAcces = QStringLiteral("Sin Acceso");

// ---- What the registry needs of the global object and of the main window

// The program's company-dependent right: true when parNouAcces is the operation's level for
// the open company.
using tM72DonaDretAccesDepenentEmpresa = std::function<bool(int parTag, tM72Acces& parNouAcces)>;

// One entry of the main window's menu as the rights see it. Activa is the entry's state now;
// PosaActiva, when set, gives the window the new state.
struct tM72EntradaMenuAcces {
    int Tag = 0;
    bool Separador = false;  // caption "-"
    bool Activa = true;
    std::function<void(bool)> PosaActiva;
    QList<tM72EntradaMenuAcces> Entrades;
};

// One speed button of the main window ("SPEEDBUTTON5"...).
struct tM72BotoAcces {
    QString Nom;
    int Tag = 0;
    std::function<void(bool)> PosaActiu;
};

struct tM72ControlsFinestraPrincipal {
    bool TeMenuPrincipal = false;
    QList<tM72EntradaMenuAcces> MenuPrincipal;  // the top-level entries
    QList<tM72BotoAcces> Botons;
};

struct tM72ConfiguracioDretsAcces {
    // The global object's EsSupervisor. Unset: the main context's real supervisor, or the
    // adjusted registry's profile named "Supervisor".
    std::function<bool()> EsSupervisor;
    tM72DonaDretAccesDepenentEmpresa OnDonaDretAccesDepenentEmpresa;
    // The main window's menu and speed buttons; unset or false: there is no main window.
    std::function<bool(tM72ControlsFinestraPrincipal& parControls)> OnDonaControlsFinestraPrincipal;
};
// Filled by the global object at start-up; tests fill it directly.
tM72ConfiguracioDretsAcces& ConfiguracioDretsAcces();

// ---- The registry

class tM72DretsAcces : public QObject {
    Q_OBJECT
public:
    explicit tM72DretsAcces(QObject* aOwner = nullptr);
    ~tM72DretsAcces() override;

    // The name of the loaded profile, as given to CarregaConfiguracio.
    QString NomGrupAcces;

    // Defines the node, or redefines it in place when the tag exists.
    void DefineixAcces(int parTag, tM72ConjuntAccessos parAccessosPossibles, tM72Acces parAccesDefecte,
                       tM72ConjuntDisponibilitat parDisponibilitat);
    // The node's current level (AcTotal for an undefined tag); with parents, the lowest level
    // among the node and its ancestors.
    tM72Acces QuinAccesHiHa(int parTag, bool parTenirEnComptaDretsPares) const;
    // Whether the level is admitted is not tested.
    void ModificaAcces(int parTag, tM72Acces parAcces);
    // Empty for an undefined tag.
    tM72ConjuntAccessos BuscaAccessosPossibles(int parTag) const;

    // At most one group per parent; parTagPredefinitPerDefecte 0: no predefined child.
    void DefineixRelacioPareFills(int parTagPare, const QList<int>& parNivellFills,
                                  int parTagPredefinitPerDefecte);
    QList<int> DonaFills(int parTagPare) const;
    int DonaFillPredefinitDefecte(int parTagPare) const;
    int DonaFillPredefinitActual(int parTagPare) const;
    // Of the first group that lists the node.
    bool EsNodePredefinible(int parTag) const;
    bool EsNodePredefinitActual(int parTag) const;
    void PosaFillPredefinitActual(int parFill);

    // Loads a profile: its built-in rule or the default levels, then (parLlegirTambeDeDisc) the
    // stored differences.
    void CarregaConfiguracio(const QString& parNomGrupAccessos, bool parLlegirTambeDeDisc);
    // Stores the current levels as the profile NomGrupAcces: the lines that differ from the
    // default profile. Raises the database layer's errors.
    void GuardaConfiguracio();
    // Adjusts the loaded levels to the user and the open company, then enables the main
    // window's menu entries and speed buttons.
    void AjustaConfiguracioCarregada();

    // Copies the profile name, every node and every group.
    void Assign(const QObject* Source);

    const QList<tfM72DefinicioAcces>& DefinicionsAcces() const { return fDefinicionsAcces; }
    const QList<tfM72DefinicioPareFills>& DefinicionsPareFills() const { return fDefinicionsPareFills; }

    // The lowest member (AcNingun for an empty set) and the highest (AcTotal for an empty set).
    static tM72Acces DonaMinimAcces(tM72ConjuntAccessos parAccessos);
    static tM72Acces DonaMaximAcces(tM72ConjuntAccessos parAccessos);

private:
    // The lines that differ from the default profile, joined by CR LF.
    QString TexteConfiguracio() const;
    // Applies the stored lines of a profile over its built-in rule.
    void AplicaTexteConfiguracio(const QString& parNomGrupAccessos, const QString& parTexte);
    int IndexAcces(int parTag) const;
    int IndexGrupPare(int parTagPare) const;
    // The first group, in declaration order, that lists the node as a child; -1 when none.
    int IndexGrupFill(int parTag) const;
    bool EsSupervisor() const;
    void ActivaControlsFinestraPrincipal() const;

    QList<tfM72DefinicioAcces> fDefinicionsAcces;
    QList<tfM72DefinicioPareFills> fDefinicionsPareFills;
};

// ---- Profiles

// The internal name of a profile shown in language 1 or 2 (texts 1210 to 1213); any other
// name is its own internal name.
QString DonaNomPerfilIntern(const QString& parNomPerfil);
// The stored text of the profile in ACCESOS (main context's common connection); empty and
// not found when the connection is closed, there is no such row, or reading fails.
QString LlegeixConfiguracioAccessos(const QString& parNomPerfil, bool& parTrobat);
// Finds the profile's internal name and reads its stored text now, for the next
// CarregaConfiguracio of that profile to take instead (once); a read that fails keeps nothing,
// and the load then reads as ever. OblidaConfiguracioAnticipada, a load of another profile and
// GravaConfiguracioAccessos drop it unused. Main thread only.
void AnticipaConfiguracioAccessos(const QString& parNomPerfil);
void OblidaConfiguracioAnticipada();
// Updates or appends the profile's row; nothing for an empty name. Raises the database
// layer's errors.
void GravaConfiguracioAccessos(const QString& parNomPerfil, const QString& parTexte);
// The user's profile for the open company of the main context (the module's "ACU" table).
QString DonaPerfilUsuari(const QString& parCodiUsuari);
// The company's access-users table: the module code ("NX" for NORDIX7) and "ACU".
QString NomTaulaAccessosEmpresa();
