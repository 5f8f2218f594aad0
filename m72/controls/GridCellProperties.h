#pragma once

// What a grid asks of its window, cell by cell: how the cell is shown, edited and navigated.
// The answer is one record, filled with defaults (Inicialitza), changed by the window, then
// completed from the data type (CalculaValors). It is asked afresh every time, never cached.

#include "M72.Defs.Tipus.h"

#include <QColor>
#include <QString>
#include <QVariant>

// Inner-button kinds of the typed edit, shared by its in-place editor in the grids.
enum tM72TipusBotoDinsEdit : quint8 {
    TbCapBoto, TbVerificar, TbVerificarNif, TbVerificarIBAN, TbDropDown, TbDropDownNoEditable,
    TbDesplegaCalendari,
};

enum tM72PararEnAutoIncrementa : quint8 {
    tpaa_No, tpaa_Si, tpaa_SiForcantEdicio, tpaa_Reinicia, tpaa_SiNomesRETRO,
};

enum tM72ColumnaOrdenable : quint8 { tM72Co_No, tM72Co_Si, tM72Co_Especial };

enum tM72AlineacioCelda : quint8 {
    tM72alAlinecioSegonsTipusDada, tM72alcEsquerra, tM72alcDreta, tM72alcCentrat,
};

// Font styles of a cell, as a set of bits.
enum tM72EstilFont : int { fsNegreta = 1, fsCursiva = 2, fsSubratllat = 4, fsRatllat = 8 };

struct tM72GridPropietatsCelda {
    int TitolNumIdioma = 0;        // column title by text number; above 0 it wins (column-level)
    QString TitolText;             // "*" shows the asterisk glyph (column-level)
    QString ItemsCombo;            // in-place list items, separated by "|"
    bool Enabled = false;
    bool Editable = false;
    tM72PararEnAutoIncrementa PararEnAutoIncrementa = tpaa_No;
    tM72TipusBotoDinsEdit TipusBotoDinsEdit = TbCapBoto;
    tM72ColumnaOrdenable Ordenable = tM72Co_No;  // column-level
    bool Visible = false;                        // column-level
    tM72TipusDada Tipus = tCaracter;
    QVariant Longitud;
    QVariant Decimals;
    bool TipusSBCAdmetAsterisc = false;
    bool AmpladaAutomatica = false;  // column-level
    int AmpladaPixelsForcada = 0;    // -1000: width 0 (column-level)
    bool PintarZero = false;
    bool NumericsNegatiusEnVermell = false;
    bool Formatat = false;
    QColor ColorFons;                 // invalid: the framework's edit background
    QColor ColorFonsCeldesInactives;
    bool EditorMajuscules = false;
    tM72AlineacioCelda Alineacio = tM72alAlinecioSegonsTipusDada;
    QString FontName;
    int FontSize = 0;
    int FontStyle = 0;                // fsNegreta | fsCursiva | fsSubratllat | fsRatllat
    QColor FontColor;                 // invalid: left to the grid's rules
    QString CampTaula;
    int HelpContext = 0;
    QString ValorsColumnaMarca;       // values drawn as glyphs, separated by ";"
    bool UsarImageList = false;
    int OrdConfColPosicio = 0;
    int ComparteixCeldaAmbColumna = 0;
    bool DataAcceptaDia0Mes0Any0 = false;
    bool DataAmbAny4Digits = false;

    // The defaults. parAmbCursorLineaEntera: the grid has a whole-line cursor, which makes
    // cells read-only by default (no grid: editable).
    void Inicialitza(bool parAmbCursorLineaEntera = false);
    // Decimals, length and alignment from the data type where the window left them open;
    // parDecimalsMoneda are the framework's currency decimals.
    void CalculaValors(int parDecimalsMoneda);
    // The column width in pixels, after CalculaValors.
    int CalculaWidth() const;
};
