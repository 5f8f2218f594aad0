#pragma once

// TFormula: the report item that shows the value of an expression (its Text): a field, a
// calculation, a total that accumulates over the report, a page or a group, and that may be
// published to other formulas under "M." + its Identificador. Also the text-mode column writer
// that the label shares.

#include "NouControls.h"

enum class TTipusAcum { Acumno, AcumInforme, AcumPlana, AcumGrup };
enum class TTipusMonedaAMostar { tmmDefProg, tmmPts, tmmEuro };
enum class tTipusPreguntaUsuari { ttpu_Cap, ttpu_Registre };

class TFormula : public TNouCustomEdit {
public:
    explicit TFormula(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClasseFormula();

    TTipusAcum TipusAcum = TTipusAcum::Acumno;
    QStringList VInicial;
    QString Grupo;
    QString Identificador() const { return fIdentificador; }
    void SetIdentificador(const QString& parNom) { fIdentificador = parNom; }
    QString Formato() const { return fFormato; }
    // Stores the format and sets the money flag: an M or m in it on a page of a report.
    void SetFormato(const QString& parFormat);
    bool Manual = false;
    bool ImpREpetits = true;
    bool ImpNuls = true;
    // The older storage of the expression: moved into Text by Loaded when Text is empty.
    QStringList Lines;
    qint32 TabOrder = -1;
    qint32 CoordenadaExport = 0;
    TTipusMonedaAMostar TipusMonedaAMostrar = TTipusMonedaAMostar::tmmDefProg;
    tTipusPreguntaUsuari TipusPreguntaUsuari = tTipusPreguntaUsuari::ttpu_Cap;
    QString HintAPreviewExpressio;

    bool EsMoneda() const { return fEsMoneda; }
    bool PrimeraImpressio = true;
    bool Ajusta = true;
    // Prints since the first page of the range (a per-record question takes its n-th answer).
    qint32 ComptadorImpressions = 0;

    void Loaded() override;

private:
    QString fIdentificador;
    QString fFormato;
    bool fEsMoneda = false;
};

// Writes parText into a text-mode line from the column of item x parX (twips) at pitch parPas,
// aligned in parAmplada twips; converted to the DOS code page with "/MODOTEXTOOEM".
void EscriuColumnaText(qint32 parX, QString& parLinia, TPasFont parPas, TNouAlignment parAlineacio,
                       const QString& parText, qint32 parAmplada);
