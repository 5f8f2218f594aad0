#pragma once

// What the report designer's property dialog shows and stores, without its widgets: the
// published properties of report objects read and written by name (through the names the
// stored documents use), which rows a selection shows, the values as the page shows them
// (left positions from the paper's edge, line widths in centimetres, SQL on several lines)
// and how a typed text, a ticked box or a chosen list entry changes each selected object.

#include "DesignerModes.h"
#include "Llistats.Motor.Item.h"
#include "M72.Defs.Tipus.h"
#include "PropertyLists.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>

class QObject;
class tLLGrupo;
class tLLInforme;

// --- Published properties by name (names without regard to case)

// The value of a published property: an integer, a real, a Boolean, a text or a list of
// texts; an enumeration as its position. Null for a name the class does not publish.
QVariant LlegeixPropietatPerNom(QObject* parObjecte, const QString& parNom);
// Sets a published property by name from a variant (a text is read as the property's kind
// asks, numbers with the user's decimal separator). False, and the object unchanged, for a
// name the class does not publish or a value that does not convert.
bool PosaValorPropietat(QObject* parObjecte, const QString& parNom, const QVariant& parValor);

// A text as a number with the user's decimal separator; false when it is none.
bool TexteANumero(const QString& parTexte, double& parNumero);
// A value as an editor shows it (numbers with the user's decimal separator).
QString TexteDeValor(const QVariant& parValor);

// --- The rows of the page

// The result type of an expression editor ("B", "N", "X", "S", "?"); none without builder.
enum class tLLSortidaEditor { Cap, Formula, SQL };

struct tLLFilaPropietat {
    enum Tipus { Avis, Titol, Edit, EditSQL, Check, Combo, Imatge };
    Tipus Kind = Titol;
    int Text = 0;            // caption (a designer text)
    QString Nom;             // property name as the page gives it
    QChar Resultat;          // the builder's result type; null for none
    tLLSortidaEditor Sortida = tLLSortidaEditor::Cap;
    tLLTipusCombo TipusCombo = tLLtcTipoDatos;
    bool Desactivat = false;
    int TextBoto = 0;        // the image button's caption
};

// The members of an object kind (the two print conditions are "condicion.objeto" and
// "condicion.parte").
QSet<QString> MembresObjecte(const QObject* parObjecte, tLLEditantMembrete parEditant);
// What every object offers; none for an empty selection.
QSet<QString> MembresSeleccio(const QList<QObject*>& parObjectes, tLLEditantMembrete parEditant);
// The rows the page shows for the selection, in page order; parReferencia is the object
// whose values the page shows.
QList<tLLFilaPropietat> FilesPropietats(const QList<QObject*>& parObjectes, const QObject* parReferencia,
                                        tLLEditantMembrete parEditant);

// The help context of a property of the single selected object; 0 otherwise.
int DonaHelpContextPropietat(const QList<QObject*>& parObjectes, const QString& parPropietat);

// --- Values as the page shows them

struct tLLContextValors {
    // The report shown in the designer (its left margin, its groups); none without one.
    tLLInforme* InformeMostrat = nullptr;
    // The designer's rename of a group (unique name, bands follow); the report's own
    // when not given.
    std::function<QString(tLLInforme*, tLLGrupo*, const QString&)> CanviaNomGrup;
    // The name of the table definition at an index of the main context.
    std::function<QString(int)> NomTaula;

    double MargeEsquerre() const;
};

// SQL on several lines: FROM, WHERE, LEFT JOIN, ORDER BY, UNION and HAVING (upper case, between
// blanks) each begin a line.
QString FormataSQLPerMostrar(const QString& parSQL);

// A property (in lower case) as the page shows it.
QVariant LlegeixValorPropietat(QObject* parObjecte, const QString& parPropietat, const tLLContextValors& parContext);

// Whether the single object's expression behind an editor did not compile.
bool ExpressioIncorrecta(QObject* parObjecte, const QString& parPropietat);

// --- Values applied

// The outcome of applying a value to one object.
struct tLLResultatValor {
    // A value did not convert, so nothing was stored.
    bool Refusat = false;
    // The editor shows this text afterwards (a group's final name).
    bool CanviaTexte = false;
    QString Texte;
    // A line's orientation changed: its frame shows only these handles.
    bool OrientacioCanviada = false;
    bool NomesMarquesM21iM23 = false;
    bool NomesMarquesM12iM32 = false;
};

// The editor's text applied to object parIndex of the selection. Raises EConvertError,
// before anything of the object is stored, for a "+" whose rest is no number and for a left
// position or line width that is no number.
tLLResultatValor AplicaTexteAObjecte(const QList<QObject*>& parObjectes, int parIndex, const QString& parPropietat,
                                     const QString& parTexte, const QVariant& parValorInicial,
                                     const tLLContextValors& parContext);
// A check box's state.
tLLResultatValor AplicaCheckAObjecte(QObject* parObjecte, const QString& parPropietat, bool parMarcat);
// A list's entry (its index and value).
tLLResultatValor AplicaEntradaAObjecte(const QList<QObject*>& parObjectes, int parIndex, tLLTipusCombo parTipus,
                                       const QString& parPropietat, int parEntrada, int parValor,
                                       const tLLContextValors& parContext);

// The options handed to the expression builder for an editor's text.
tM72Opcions OpcionsConstructor(const QString& parTexte, QChar parResultat, const QString& parPropietat,
                               tLLInforme* parInformeMostrat, QObject* parRTFMostrat, QObject* parDocument,
                               bool parShift);

// The part that holds an object (a banded report, a mail merge or a PDF part); none.
QObject* PartDeObjecte(QObject* parObjecte);
