#pragma once

// What the old designer's section and barcode dialogs hold, apart from their windows: the
// section properties (TFPropSeccio) that a design page fills and reads back, its advanced
// options (TFSecAvanzada: the section read from a file or from an alias), and the barcode
// properties (TFPropietatsEAN) of a barcode item. The windows are in desktop/.

#include "ItemDialogRules.h"

#include <functional>

class TInforme;
class TPlanaDisseny;

class TValorsPropSeccio : public TValorsPropietatsPosicio {
public:
    QByteArray ClasseDialeg() const override { return QByteArrayLiteral("TFPropSeccio"); }

    // The page that fills the dialog.
    TPlanaDisseny* Plana = nullptr;
    bool Grup = false;  // a group header or footer
    QString Titol;      // empty: text 40060
    TMarcaDialeg CheckSalt, CheckIniNumPlana;
    TCampDialeg EditFondo;
    bool InfComplVisible = false;
    // The external source of a general header page: the dialog edits the file and the alias.
    QString Fitxer, BaseDades, Taula, Camp, AliasExterna;
    // The window's question box (title, question, buttons as MostraPreguntaStd): the answer.
    std::function<int(const QString& Titol, const QString& Pregunta, int Botons)> Pregunta;
};

class TValorsSecAvanzada : public TValorsPareDia {
public:
    QByteArray ClasseDialeg() const override { return QByteArrayLiteral("TFSecAvanzada"); }

    bool RadioArchivo = false, RadioAlias = false;
    QString EditArchivo, EditAliasExterna;
};
// Why the advanced options cannot close with that result ("Debe especificarse un archivo" or
// "... un alias"); empty when they can (cancel always can).
QString ComprovaSecAvanzada(const TValorsSecAvanzada& parValors);
// The advanced options opened on a section dialog's file and alias, and their answer taken
// back (OK and apply only: the chosen source, the other emptied).
void OmpleSecAvanzada(const TValorsPropSeccio& parSeccio, TValorsSecAvanzada& parAvancada);
void LlegeixSecAvanzada(const TValorsSecAvanzada& parAvancada, TValorsPropSeccio& parSeccio);

// The folder of the report file being designed (its background pictures), "." without a file.
QString CarpetaInforme(const TInforme* parInforme);
// OK's picture check: a picture name whose file is not in the report folder is emptied and the
// dialog must stay open (false).
bool ComprovaFonsSeccio(TValorsPropSeccio& parValors);
// A picture chosen in the file dialog: its name without the folder, copied into the report
// folder when it came from another one. Answers the name (empty when the copy failed).
QString TriaFonsSeccio(const TInforme* parInforme, const QString& parFitxerTriat);

class TValorsPropietatsEAN : public TValorsPropietatsPosicio {
public:
    QByteArray ClasseDialeg() const override { return QByteArrayLiteral("TFPropietatsEAN"); }
    TPartsDadesAddicionals PartsDadesAddicionals() const override;

    QString Expresion;
    TLlistaDialeg ComboTipoCodigoBarras{{}, 0, {}, true, true};  // index = TTipCodBar
};
