#pragma once

// tDetallDeclaracioABS: the base frame of the editors that show one record of a return's detail
// table (the payee, rent, member or operation selected in a grid). A model lays out typed edits
// and check boxes bound by CampTaula to fields of the table; the class operations load, blank,
// enable and read any holder of such editors for the grid window.

#include <QMap>
#include <QVariant>
#include <QWidget>

#include <functional>

class tM72DBGrid;
class tTXReixaDeclaracio;

class tDetallDeclaracioABS : public QWidget {
    Q_OBJECT
public:
    explicit tDetallDeclaracioABS(QWidget* parent = nullptr);

    void Inicialitza(tM72DBGrid* parDBReixa) { fReixaDB = parDBReixa; }
    tM72DBGrid* ReixaDB() const { return fReixaDB; }

    // Loads the editors of the holder (recursively) from the grid's current record; while
    // adding every editor starts blank.
    static void CarregaCamps(QWidget* parContenidor, const tTXReixaDeclaracio& parReixa);
    // Blanks the editors of the holder but key editors (tag 1) and the listed fields.
    static void PosaCampsEnBlanc(QWidget* parContenidor, const QString& parCampsDetallValorObligatori);
    // Enables the editors of the holder by the return's state and each editor's tag.
    static void ActivaEditors(QWidget* parContenidor, bool parPresentada, bool parAfegint,
                              const std::function<bool(QWidget*)>& parValidaEditor = {});
    // The typed values of the holder's editors, by field.
    static QMap<QString, QVariant> ValorsCamps(QWidget* parContenidor);

private:
    tM72DBGrid* fReixaDB = nullptr;  // a sibling in the same detail panel
};
