#pragma once

// The entries of the property dialog's lists: for each of the 22 kinds, its texts (designer
// texts) with the value each stands for, and which entry a stored value selects.

#include "Llistats.Motor.Canvas.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

enum tLLTipusCombo {
    tLLtcTipoDatos,
    tLLtcColor,
    tLLtcRotacio,
    parLLtcRecortar,
    tLLtcAlineacio,
    tLLtcFont,
    tLLtcOrientacionLinea,
    tLLtcEstiloLinea,
    tLLtcRelleno,
    tLLtcForma,
    tLLtcTipoSumaFormula,
    tLLtcDecimales,
    tLLtcPapelTipo,
    tLLtcPapelOrientacion,
    tLLtcNombreGrupo,
    tLLtcGrupoTipoCambio,
    tLLtcEtiquetasOrdenImpression,
    tLLtcMembreteRTFNumPag,
    tLLtcMembreteRTFIdioma,
    tLLtcTablasImagen,
    tLLtcTipusCodiBarres,
    tLLtcTipusGrafica
};

struct tLLEntradaCombo {
    QString Text;
    int Valor = 0;
};

// What the lists read of the designer and of the program.
struct tLLContextLlistes {
    // The designer's texts (empty for a number it does not hold).
    std::function<QString(int)> LlegeixText;
    // The group names of the report shown, in order.
    QStringList Grups;
    // The document has a unit-price or a quantity decimals setting.
    bool TeDecimalsPreuUnitari = false;
    bool TeDecimalsQuantitat = false;
    // The program's module code ("TX").
    QString Programa2;
    // The main context's table definitions: the index of a name (-1 when not held), and
    // the name and title text of the definition at an index.
    std::function<int(const QString&)> IndexTaula;
    std::function<QString(int)> NomTaula;
    std::function<int(int)> TitolTaula;

    QString Text(int parNumero) const { return LlegeixText ? LlegeixText(parNumero) : QString(); }
};

// The 18 colours of the colour list (0x00BBGGRR), in entry order.
const QList<quint32>& ColorsCombo();

QList<tLLEntradaCombo> EntradesCombo(tLLTipusCombo parTipus, const tLLContextLlistes& parContext);

// The entry a property value selects; -1 for none. The colour list keeps entry 0 for a
// colour it does not hold; the group list selects none for an unknown name.
int SeleccioCombo(tLLTipusCombo parTipus, const QList<tLLEntradaCombo>& parEntrades, const QVariant& parValor,
                  const tLLContextLlistes& parContext);

// The font list's entry for a font: one of the five presets, else entry 5, whose text then
// becomes parTexteEntrada5 (text 4309, ": " and the font's name).
int SeleccioFont(const tLLFont& parFont, const tLLContextLlistes& parContext, QString* parTexteEntrada5);

// The font a preset entry gives (entry 5 keeps the font as it is).
tLLFont FontDeEntrada(int parEntrada, const tLLFont& parActual);

// The language of a letterhead stored for an entry of the language list, and back.
int IdiomaMembreteDeEntrada(int parEntrada);
