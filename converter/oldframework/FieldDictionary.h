#pragma once

// The field dictionary of an old table: per field its name, length, decimals, entry type,
// class and two optional handlers, in the table's field order.

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TM61Taula;

// Entry types are the ordinals of the old typed edit's TM61TipusEdit: 0 text, 1 to 8 numeric,
// 9 to 12 money, 13 sub-account, 14 date, 15 time, 16 memo.

// Validates (and may normalise) a value; Sender is the asking control's name, or
// "*SUSTITUCIONEDGLO" when the grid's global replacement asks for a silent answer.
using TM61ValidaEvent = std::function<bool(const QString& Sender, QString& StringAValidar)>;
// Whether the field may be edited on the table's current record.
using TM61ActivaEvent = std::function<bool(const QString& Sender, TM61Taula* Taula)>;

class TCampoDef {
public:
    TCampoDef(const QString& parNom, quint16 parLongitud, quint8 parDecimals, quint8 parEditTipus,
              quint8 parClasse, TM61ValidaEvent parOnValida, TM61ActivaEvent parOnActiva);
    QString Nom;
    quint16 Longitud;
    quint8 Decimals;
    quint8 EditTipus;
    quint8 Classe;  // 0 internal, 1 key field, 2 ordinary data field
    TM61ValidaEvent OnValida;
    TM61ActivaEvent OnActiva;
};

class TCampoDefs {
public:
    TCampoDefs() = default;
    ~TCampoDefs() { Buida(); }
    TCampoDefs(const TCampoDefs&) = delete;
    TCampoDefs& operator=(const TCampoDefs&) = delete;

    // Raises EM72Error "Falta nombre de campo" for an empty name and "Nombre de campo <Nom>
    // duplicado" for a name already there (without regard to case); nothing is added then.
    void Afegeix(const QString& parNom, quint16 parLongitud, quint8 parDecimals, quint8 parEditTipus,
                 quint8 parClasse, TM61ValidaEvent parOnValida = {}, TM61ActivaEvent parOnActiva = {});
    // Frees every definition, the last first.
    void Buida();
    // Raises EM72Error "Campo <Nom> no encontrado" for a name not there.
    TCampoDef& DonaCamp(const QString& parNom) const;
    int Nombre() const { return int(fCamps.size()); }
    // Shortens the list to its first n definitions (the list owns them, so it frees the rest).
    void PosaNombre(int parN);
    // Raises EM72Error for a position outside the list.
    TCampoDef& DonaCampIndex(int parIndex) const;
    // Position of the first definition of that name without regard to case, or -1.
    int IndexDe(const QString& parNom) const;

private:
    std::vector<std::unique_ptr<TCampoDef>> fCamps;
};
