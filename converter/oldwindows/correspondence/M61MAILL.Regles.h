#pragma once

// The rules of the spool list TM61MAILLF (the listing "M61MAILL" of the spool entries chosen by
// state): its 14 listing parameters, the spool table's tag, range and filter they stand for, and
// the report functions ESTADO (the state's name) and DIA_HORA (the send date and time).

#include "Identificadors.h"

#include <QString>
#include <QStringList>

#include <functional>

class TM61Taula;

// The program's texts (without hint) in a language (1 Spanish, 2 Catalan): the current
// language's, or the second language's library for the other one.
std::function<QString(int)> TextsIdiomaM61(int parIdioma);

// The codes of the nine state boxes, in order: one letter, or state + read-receipt mark.
const QStringList& CodisEstatLlistaEnviaments();

// Parameters 0 user code, 1 group flag, 2 and 3 empty, 4 "1" for all states (or all nine boxes
// ticked, 5 to 13 then empty) else "0", 5 to 13 the ticked codes in box order (empty for the
// others). parMarcades: the nine boxes.
QStringList ParametresLlistaEnviaments(const QString& parUsuari, const QString& parGrup, bool parTots,
                                       const QList<bool>& parMarcades);

// What the parameters select on the spool table: the tag, the key range and the filter.
struct TSeleccioLlistaEnviaments {
    QString Tag;
    QString RangBaix, RangAlt;
    QString Filtre;
    bool operator==(const TSeleccioLlistaEnviaments&) const = default;
};
// parTeEmailC: the table has the read-receipt field (without it a mark is not filtered).
TSeleccioLlistaEnviaments SeleccioLlistaEnviaments(const QStringList& parParametres, bool parTeEmailC);
// Selects it on the open spool table (tag, range, filter) and goes to its first row.
void AplicaSeleccioLlistaEnviaments(TM61Taula& parTaula, const TSeleccioLlistaEnviaments& parSeleccio);

// ESTADO: the state text of the current row of the aliased spool table in the listing's language
// (parTexte gives a text by number); an unknown state gives text 0.
class TIdenMyFuncEst : public TIdenFuncio {
public:
    TIdenMyFuncEst(TM61Taula* parTaula, std::function<QString(int)> parTexte);
    void DonaValor(TValorAval& parValor) override;

private:
    TM61Taula* fTaula;
    std::function<QString(int)> fTexte;
};

// DIA_HORA: S_DIAHORA of the current row as dd/mm-hh:nn, "000000000000" as text 1367.
class TIdenMyFuncDiaHora : public TIdenFuncio {
public:
    TIdenMyFuncDiaHora(TM61Taula* parTaula, std::function<QString(int)> parTexte);
    void DonaValor(TValorAval& parValor) override;

private:
    TM61Taula* fTaula;
    std::function<QString(int)> fTexte;
};
