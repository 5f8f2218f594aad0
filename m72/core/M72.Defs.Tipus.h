#pragma once

// The framework's basic types: the options list that carries named parameters between
// a caller and a receiver, the field-level enumerations shared by table definitions,
// typed edits and questions, and the procedure types of field callbacks.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QList>

using tM72ArrayOfString = QStringList;
using tM72ArrayOfVariant = QList<QVariant>;

// Ordinals are stored and used by the engine drivers: never reorder.
enum tM72TipusDada {
    tCaracter,
    tNumeric,
    tNumericPositiu,
    tMoneda,
    tSubcompte,
    tMemorandum,
    tData,
    tHora,
    tDataHora,
    tBoolea
};

enum tM72Constraints { tcNormal, tcAdmetNull, tcPrimarykey, tcPrimaryKeyGenerator };

enum tM72AccesCampEdGlo { d_No, d_Lectura, d_Total };

// True for the numeric field types: tNumeric, tNumericPositiu, tMoneda, tSubcompte.
bool EsTipusDadaNumeric(tM72TipusDada parTipus);

struct tM72Opcio {
    QString Clau;
    QVariant Valor;
};

// Named, loosely typed parameters. Keys compare with ASCII-only case folding (A-Z only),
// so "NumeroEmpresa" and "NUMEROEMPRESA" are one key while "ñ" and "Ñ" are two.
// A copy is an independent value.
struct tM72Opcions {
    QList<tM72Opcio> fOpcions;

    // The entry at parIdx; outside 0..Count-1 an entry with empty key and empty-text value.
    tM72Opcio fGetOpcio(int parIdx) const;
    // Stores a copy at parIdx, growing the list with empty entries when needed; negative: nothing.
    void fSetOpcio(int parIdx, const tM72Opcio& parOpcio);
    // The value of the first entry with that key; an empty text when there is none.
    QVariant fBuscaValorOpcio(const QString& parClau) const;
    // Replaces the value of an existing key (keeping the stored key's letters) or appends.
    void fPosaValorOpcio(const QString& parClau, const QVariant& parValor);
    bool ExisteixOpcio(const QString& parClau) const;
    void Clear();
    int Count() const;

private:
    int indexOfKey(const QString& parClau) const;
};

// Procedure types of field callbacks (plain functions).
using tM72ValidaEvent = bool (*)(const QString& parCampAValidar, bool parNomesRetornaExpressio,
                                 QString& parExpressio, QString& parValoraValidar,
                                 bool parPotMostrarMissatges);
using tM72ActivaEvent = bool (*)(const QString& parCampAActivar, bool parNomesRetornaExpressio,
                                 QString& parExpressio, const tM72ArrayOfString& parNomCamps,
                                 const tM72ArrayOfVariant& parValorsCamps);
using tM72CalculaCampsPerDefecte = tM72Opcions (*)(const QString& parCodi);
