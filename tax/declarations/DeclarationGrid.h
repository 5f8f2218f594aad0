#pragma once

// The grid half of the returns that carry lists of records (payees, operations, members): one
// detail table TX<model><letter> shown for the loaded return, a record added, edited, blanked or
// deleted at a time, the model's recalculation run on the header after every saved change. The
// rules of the detail editors (what a value shows, what blanking leaves, which editor is enabled)
// live here too, so the window only moves values between its editors and this unit.

#include "DBGridModel.h"
#include "M72.Defs.Tipus.h"

#include <QMap>
#include <QVariant>

#include <functional>
#include <memory>

namespace TXDetallDeclaracio {
// What a detail editor shows for a stored value: null shows empty; a number shows as an amount,
// except that zero shows empty in numeric, positive-numeric and currency editors and in text
// editors that accept only digits.
QString TexteValor(const QVariant& parValor, tM72TipusDada parTipus, bool parNomesDigits);
// What blanking leaves in an editor: "0" for numeric, positive-numeric, currency and account
// editors and for digit-only ones, else empty.
QString TexteEnBlanc(tM72TipusDada parTipus, bool parNomesDigits);
// Blanking leaves key editors (tag 1) and the ";"-separated mandatory fields as they are.
bool EsPosaEnBlanc(const QString& parCamp, int parTag, const QString& parCampsObligatoris);
// A detail editor is enabled on an open return: while adding, key and ordinary editors (tags 0
// and 1) and combo boxes with a positive tag; otherwise every editor but the keys.
bool EditorActiu(bool parPresentada, bool parAfegint, int parTag, bool parEsCombo, bool parValida = true);
// The index of the first stored value (combo box, radio group) equal to a field's value, numbers
// compared as amounts and texts trimmed; -1 for null or none.
int IndexValorEmmagatzemat(const QStringList& parItemsFitxer, const QVariant& parValor);
// The value a combo box saves: the stored value at its index (empty when none or out of range),
// as an integer for numeric fields.
QVariant ValorCombo(const QStringList& parItemsFitxer, int parIndex, tM72TipusDada parTipusCamp);
// Language text of a grid confirmation: 0 one record, 1 all records, else discarding a new one.
int TexteConfirmacio(int parTipus);
// The key of a record as the importer takes it: each value right-padded to its field's length.
QString ClauRegistre(const QList<std::pair<QString, int>>& parValorsiLongituds);
// A grid tab stays enabled when active; while adding or editing the others are disabled;
// otherwise pages after the first need a loaded return.
bool PestanyaActiva(int parPestanya, int parActiva, bool parAfegintoModificant, bool parCarregada);
}  // namespace TXDetallDeclaracio

// What a save did: the text of the refusal (26004 adding, 26005 editing) and the engine's message.
struct tTXResultatReixa {
    bool Correcte = true;
    int Texte = 0;
    QString Error;
};

class DbTransactionScope;

class tTXReixaDeclaracio {
public:
    // parCamps: the grid's columns (fields of TX<model><letter>); parModel: the rows of the
    // window's grid (none: rows of its own).
    tTXReixaDeclaracio(DbConnection& parConnexio, const QString& parModel, QChar parLletra,
                       const QStringList& parCamps, tM72DBGridModel* parFiles = nullptr);

    QString NomTaula() const { return fNomTaula; }
    QChar Prefix() const { return fCamps.isEmpty() || fCamps[0].isEmpty() ? QChar(u'R') : fCamps[0][0]; }
    tM72DBGridModel& Model() { return *fModel; }

    // Shows the rows of one return (company, period code, return number), as parameters.
    void Obre(int parEmpresa, const QString& parPeriode, int parNumDec);
    void Tanca();
    bool TeDades() const { return fModel->Active() && fModel->RowCount() > 0; }
    int Files() const { return fModel->Active() ? fModel->RowCount() : 0; }
    int Fila() const { return fFila; }
    void PosaFila(int parFila);

    // ---- Record states
    bool Afegint() const { return fAfegint; }
    bool Modificant() const { return fModificant; }
    void ComencaAlta() { fAfegint = true; fModificant = false; }
    void ComencaModificacio() { if (!fAfegint) fModificant = true; }
    // Leaves adding and editing; the detail shows the grid row again.
    void Abandona() { fAfegint = false; fModificant = false; }
    // The value a detail editor of the field shows: none while adding (a new record starts blank).
    QVariant ValorDetall(const QString& parCamp) const;
    // The type of a field of the detail table (text when unknown).
    tM72TipusDada TipusCamp(const QString& parCamp) const;

    // Saves the detail (field -> typed value; columns without a value are left as they are).
    // Adding: the key of the return is set here and the unit stays adding for the next record.
    // A refused save cancels the row and leaves the state as it was.
    tTXResultatReixa Grava(const QMap<QString, QVariant>& parValors);
    // A mouse-down on the grid before its row changes: discards a new record, saves an edited one.
    enum tAccioClic { accCap, accDescarta, accGrava };
    tAccioClic ClicReixa();
    // Deletes the current record, or every record of the return (parTot).
    tTXResultatReixa Esborra(bool parTot);

    // The model's recalculation of the header after a change; true when it wrote.
    std::function<bool()> OnRecalcula;
    // Runs after a recalculation that wrote (the window reloads the return).
    std::function<void()> OnRecarrega;
    // Runs after a save or deletion that failed, the record and the header's recalculation both
    // rolled back (the window shows the stored return again).
    std::function<void()> OnTornaAlGuardat;

private:
    int Columna(const QString& parCamp) const;
    bool Recalcula();
    void Recarrega(bool parCanvi);
    void DesfesCanvi(DbTransactionScope& parTransaccio);

    DbConnection& fConnexio;
    QString fNomTaula;
    QStringList fCamps;
    std::unique_ptr<tM72DBGridModel> fModelPropi;
    tM72DBGridModel* fModel;
    int fEmpresa = 0;
    QString fPeriode;
    int fNumDec = 0;
    int fFila = -1;
    bool fAfegint = false;
    bool fModificant = false;
};
