#pragma once

// TM61BUSGRF: the old framework's small modal window in which the user picks one row, or several
// marked rows, of a list that the caller fills into a string grid: incremental search on the
// search column (by the two search edits, or by typing patterns), sorting by a click on a title,
// and the code and description of the chosen rows as the answer. The rules are in M61BUSGR.Regles.

#include "M61Edit.Regles.h"

#include <QDialog>

#include <functional>

class QFrame;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF2;
class TM61BotoF3;
class TM61BotoSalir;
class TM61Edit;
class TM61SGrid;

class TM61BUSGRF : public QDialog {
    Q_OBJECT
public:
    explicit TM61BUSGRF(QWidget* parPare = nullptr);
    ~TM61BUSGRF() override;

    TM61Bevel* Requadre;
    QFrame* Panell;
    TM61SGrid* GridCerca;
    TM61Edit* CodiBusca;
    TM61Edit* ConcepteBusca;
    TM61BotoF1* M61BotoF1;
    TM61BotoF2* M61BotoF2;
    TM61BotoF3* M61BotoF3;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Sortir;

    // The columns' edit types, asked for each cell (grid, column, row, type, length, decimals,
    // formatted).
    using TTipusEditBusgr = std::function<void(TM61SGrid* Grid, int Columna, int Fila, TM61TipusEdit& Tipus,
                                               int& Longitud, int& Decimals, bool& Formatat)>;
    TTipusEditBusgr TipusEdit;
    bool Ordenable = true;
    bool AmbEditsBusca = false;
    int ColumnaBusca = 0;
    int ColumnaRetorn = 0;
    bool MultiSeleccio = false;
    int LongitudMaxima = 0;
    bool Descendent = false;
    int UltimaColumnaOrdenada = -1;
    int AmpladaFinestra = 0;

    void AceptarClick();
    // The incremental search of the search column by the search edit's text.
    void CercaIncremental();
    void TitolClick(int parColumna, bool parAmbRatoli = false);
    // Lays out what the fill routine left: edits, columns, widths, focus and the first search.
    void Prepara(const QString& parCodi, const QString& parDescripcio);
    // The answer after the modal loop: 1, 6 or 2, with the texts of the chosen rows.
    int Resposta(int parResultat, QString& parCodi, QString& parDescripcio);

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void DimensionaColumnes();
    void ConfiguraEdit(TM61Edit* parEdit, int parColumna, int parPixelsCaracter);
    QStringList CellesColumna(int parColumna) const;
    bool TeclaNavegacio(int parTecla, Qt::KeyboardModifiers parModificadors);
    void VesAFila(int parFila);
    QStringList TextosMarcats(int parColumna) const;
    QString TextCerca() const;
    bool fPreparada = false;
};

// The window while it is open.
extern TM61BUSGRF* M61BUSGRF;

using TOmpleBusgr = std::function<void(QWidget* Propietari, TM61BUSGRF* Finestra)>;
// Opens the window, fills it with parOmple, shows it modally and answers 1 (OK), 6 (the F2
// button, when the fill routine shows it) or 2 (cancelled, or nothing to choose); on 1 and 6 the
// texts carry the chosen row's (with MultiSeleccio every marked row's, each followed by the
// character of code 2).
int MostraFinestraBusqueda(const TOmpleBusgr& parOmple, QWidget* parPropietari, QString& parCodi, QString& parDescripcio);
int MostraLlistaSeleccio(const TOmpleBusgr& parOmple, QWidget* parPropietari, QString& parCodi, QString& parDescripcio);
