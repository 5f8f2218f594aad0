#pragma once

// tDetallDeclaracioABS: the base frame of the editors that show one record of a return's detail
// table (the payee, rent, member or operation selected in a grid). A model lays out typed
// edits, question controls, check boxes and combo boxes (and, for a string grid, radio groups,
// descriptions and memos) bound by CampTaula to fields of the table. For the grid window the
// class operations load, blank, enable and read a holder of such editors; for a string grid the
// frame reads the record by its key and saves it itself, copying the saved values into the row.

#include "M72.Defs.Tipus.h"

#include <QMap>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class tM72DBGrid;
class tM72StringGrid;
class tTXRegistreDetall;
class tTXReixaDeclaracio;

class tDetallDeclaracioABS : public QWidget {
    Q_OBJECT
public:
    explicit tDetallDeclaracioABS(QWidget* parent = nullptr);
    ~tDetallDeclaracioABS() override;

    void Inicialitza(tM72DBGrid* parDBReixa) { fReixaDB = parDBReixa; }
    tM72DBGrid* ReixaDB() const { return fReixaDB; }

    // ---- The grid window's record grid

    // Loads the editors of the holder (recursively) from the grid's current record; while
    // adding every editor starts blank.
    static void CarregaCamps(QWidget* parContenidor, const tTXReixaDeclaracio& parReixa);
    // Blanks the editors of the holder but key editors (tag 1) and the listed fields.
    static void PosaCampsEnBlanc(QWidget* parContenidor, const QString& parCampsDetallValorObligatori);
    // Enables the editors of the holder by the return's state and each editor's tag.
    static void ActivaEditors(QWidget* parContenidor, bool parPresentada, bool parAfegint,
                              const std::function<bool(QWidget*)>& parValidaEditor = {});
    // The typed values of the holder's editors, by field; parTipusCamp gives a field's type
    // (combo values go to numeric fields as integers).
    static QMap<QString, QVariant> ValorsCamps(QWidget* parContenidor,
                                               const std::function<tM72TipusDada(const QString&)>& parTipusCamp = {});

    // ---- A string grid with its own record

    // Loads the frame from the record of detail table parNumTaula (its index in the context's
    // definitions) whose key comes from parCampsClauNoEnReixa or, field by field, from the
    // grid's current row. Raises "Campo no hallado : " + field for a key field in neither.
    void CarregaCamps(int parNumTaula, tM72StringGrid* parReixa, const tM72Opcions& parCampsClauNoEnReixa);
    // Saves the frame into that record and copies the saved values into the grid's row. False
    // (with a beep) when the engine refuses; the editors keep what was typed.
    bool GravaCamps(int parNumTaula, tM72StringGrid* parReixa, const tM72Opcions& parCampsClauNoEnReixa);
    // The engine's message of the last refused save.
    QString DarrerError() const { return fDarrerError; }

private:
    void CarregaComponent(QWidget* parComponent, const QString& parCamp, tM72StringGrid* parReixa,
                          const tM72Opcions& parOpcions);

    tM72DBGrid* fReixaDB = nullptr;  // a sibling in the same detail panel
    std::unique_ptr<tTXRegistreDetall> fRegistre;
    int fNumTaula = -1;
    QString fDarrerError;
};
