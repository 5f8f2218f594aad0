#pragma once

// The question marks of a report's filter condition: "CODIGO?" asks for a value equal to,
// "FECHA??" for a range (from and up to). TM61PregInterrogant finds them (outside quoted
// parts), puts "CIERTO" in their place so the rest can be checked, finds each one's field
// through the report's aliases, and composes the final condition from the answers. The dialog
// that asks is M61PREGI.h of the windows.
//
// Answers are written as literals the report evaluator reads back unchanged: a text between
// quotes with its own quotes doubled, a number only as a number. An answer that cannot be
// written so is refused (EM61RespostaRefusada), never spliced into the condition.

#include "M72.Defs.Errors.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TLlistaAliases;

enum class TTipusPregunta : quint8 { Igual = 0, Desde = 1, Fins = 2 };

// One prompt.
struct TMatPreg {
    QString Nom;  // "FIELD" or "ALIAS.FIELD", as written before the question mark
    TTipusPregunta Tipus = TTipusPregunta::Igual;
    int Posicio = 0;  // index of its "CIERTO" in the rewritten condition
    int Fitxer = -1;  // slot of the table list and field of its dictionary
    int Camp = -1;
    quint8 EditTipus = 0;  // the field's entry type (14 date, 1 to 12 numbers)
    quint16 Longitud = 0;
    quint8 Decimals = 0;
};

// An answer that no literal of the condition can hold unchanged.
class EM61RespostaRefusada : public EM72Error {
public:
    EM61RespostaRefusada(const QString& parMissatge, int parPregunta) : EM72Error(parMissatge), Pregunta(parPregunta) {}
    int Pregunta;
};

class TM61PregInterrogant {
public:
    // Finds the prompts of the condition and rewrites it in parCondicio, each prompt's name and
    // question marks replaced by "CIERTO". A prompt whose field no alias's table has turns the
    // rewritten text so far into "!!".
    TM61PregInterrogant(QString& parCondicio, const TLlistaAliases* parAlias);

    const std::vector<TMatPreg>& Preguntes() const { return fPreguntes; }
    const QString& Reescrita() const { return fReescrita; }
    // The field of a name: slot and field index, or -1 and -1.
    std::pair<int, int> LocalitzaCamp(const QString& parNom) const;
    void AfegeixPregunta(const QString& parNom, TTipusPregunta parTipus, int parPosicio);

    // The condition of one prompt for its answer (trimmed): empty for no answer; "(NAME op
    // literal)", dates as "(DTOS(NAME) op 'yyyymmdd')". Raises EM61RespostaRefusada.
    QString CondicioPregunta(int parPregunta, const QString& parResposta) const;
    // The whole condition from one answer per prompt, ranges joined with " AND "; the text
    // before an unanswered prompt goes with it. Raises EM61RespostaRefusada.
    QString Composa(const QStringList& parRespostes) const;
    // The caption of a prompt: the field's description (its name when the texts have none), a
    // blank, and "equal", "from" or "up to" (language texts 3040 to 3042).
    QString Etiqueta(int parPregunta) const;

private:
    std::vector<TMatPreg> fPreguntes;
    QString fReescrita;
    const TLlistaAliases* fAlias;
};

// A text as a literal of the report evaluator ('...' with its quotes doubled); empty optional
// for a text it cannot hold (a NUL, a carriage return or a line feed, or more than a token's
// 255 characters).
std::optional<QString> LiteralTexteCondicio(const QString& parTexte);
// A typed number ("1.234,5", "-7", "12,50") as the evaluator's number ("1234.5"); empty
// optional when it is no number.
std::optional<QString> LiteralNumeroCondicio(const QString& parTexte);
