#pragma once

// TFormula: the report item that shows the value of an expression (its Text): a field, a
// calculation, a total that accumulates over the report, a page or a group, and that may be
// published to other formulas under "M." + its Identificador. Also the text-mode column writer
// that the label shares.

#include "NouControls.h"
#include "ValorAval.h"

#include <memory>

class TIdenVarFormula;
class TInforme;
struct TFormulaCompilada;

enum class TTipusAcum { Acumno, AcumInforme, AcumPlana, AcumGrup };
enum class TTipusMonedaAMostar { tmmDefProg, tmmPts, tmmEuro };
enum class tTipusPreguntaUsuari { ttpu_Cap, ttpu_Registre };

class TFormula : public TNouCustomEdit {
    Q_OBJECT  // told apart by qobject_cast

public:
    explicit TFormula(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    TFormula* ComFormula() override { return this; }
    static const TClasseInforme& ClasseFormula();

    TTipusAcum TipusAcum = TTipusAcum::Acumno;
    QStringList VInicial;
    QString Grupo;
    QString Identificador() const { return fIdentificador; }
    // Publishes the value again under the new name when an evaluator is set (empty: none).
    void SetIdentificador(const QString& parNom);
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
    // The export column's title, given in the property dialog (not stored).
    QString TitolExportacio;

    bool EsMoneda() const { return fEsMoneda; }
    bool PrimeraImpressio = true;
    bool Ajusta = true;
    // Prints since the first page of the range (a per-record question takes its n-th answer).
    qint32 ComptadorImpressions = 0;

    void Loaded() override;
    ~TFormula() override;

    // ---- The run.

    // Publishes the value under "M." + Identificador unless the evaluator knows the name.
    void SetAvaluador(TAvaluadorBasic* parAvaluador) override;
    // The value, or the increment of an accumulating formula: a bound field read directly, else
    // the text evaluated (a failure gives the empty text). Raises "Referencia Cruzada" when the
    // formula needs its own value.
    void Avalua() override;
    // Kinds: 0 record (accumulations add their increment), 1 report start (45015 for an
    // accumulation without expression), 2 page start, 3 group start of parGrup.
    void ReiniciaAcumulats(quint8 parTipus, const QString& parGrup) override;
    // On a canvas: the formatted value in its frame (38 asterisks when a number does not fit a
    // clipped frame); without one: the export column, when it has one.
    void Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea) override;
    void ImprimeixText(qint32 parColumna, QString& parLinia, TPasFont parPas) override;
    // The print made ready for the page the report is about to generate: none where the plain
    // print is needed (a question, an alternative font, a rotated or money formula, fast
    // printing); dropped after the page.
    void CompilaPerPagina(const TInforme& parInforme);
    void DescartaCompilacio();
    // The value for other formulas (evaluated first when needed; "Error referencia cruzada").
    TValorAval DonaValorFormula();
    // The text of the value through Formato; raises text 45016 when the format cannot be applied.
    QString TextFormatat() const;
    // The designer's sample of the format: groups of "999" for numbers and money, "9" a
    // decimal, "00:00", "X" a character, "00/00/00", 100 "?" for anything else.
    QString MascaraFormat() const;
    // What the designer shows: the format sample (or, on the user designer's page shown with
    // data, the value; "?" when it fails).
    QString TextDisseny() const;
    // Fits the item to the field its text names (an open table's field): its width from the
    // field's size at the pitch (no wider than its page), its format from the field's type; a
    // memo doubles its height. Nothing for multi-line items, while loading, or without one.
    void AjustaAlCamp();

    // ---- The property dialog (TFPropFormula): the expression, its format as choices, the
    // accumulation, the variable name, the export column and the general text page.
    void OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg) override;
    void LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg) override;
    void EditaPropietats(QObject* parSender) override;
    // The value as the last evaluation or accumulation left it.
    const TValorAval& ValorActual() const { return fValor; }
    void PosaValorActual(const TValorAval& parValor) { fValor = parValor; }

private:
    void PublicaVariable();
    void RetiraVariable();
    TValorAval ValorInicial();
    bool ImpressioSuprimida(bool parPrefix);
    QString TextExportacio(bool parCondicio) const;
    QString TextPregunta(bool parPreview);
    // The decimals mark of the format (".q", ".i") and the decimals it stands for (-1 none).
    void MarcaDecimals(const TInforme* parInforme, QString& parMarca, int& parDecimals) const;
    // The format a value that is no money is written through.
    QString FormatNoMonetari(const TInforme* parInforme) const;
    void ImprimeixCompilada(TCanvasInforme& parCanvas, qint32 parX, qint32 parY);

    TValorAval fValor;
    TValorAval fIncrement;
    TValorAval fUltimImpres;
    bool fAvaluant = false;
    bool fVinculacioProvada = false;
    class TDataSetInforme* fTaulaCamp = nullptr;
    QString fCampVinculat;
    // The bound field's reader, kept from record to record (it carries room for 50 arguments).
    std::unique_ptr<class TIdenCamp> fLectorCamp;
    bool fFallaLGASC = false;
    // Whether Text reads the LGASC alias, with the text it was worked out from.
    bool fLGASCMirat = false;
    bool fLlegeixLGASC = false;
    QString fTextMiratLGASC;
    std::unique_ptr<TFormulaCompilada> fCompilada;
    std::unique_ptr<TIdenVarFormula> fVariable;
    TAvaluadorBasic* fAvaluadorVariable = nullptr;
    QString fNomVariable;

    QString fIdentificador;
    QString fFormato;
    quint8 fTipusFormato = 6;  // AnalitzaFormat(fFormato).Tipus, worked out when the format is set
    bool fEsMoneda = false;
};

// The kind letter's class of a format: 0 s, 2 d/f/n, 3 M/m, 4 x, 5 h, 6 empty, 7 e, 8 unrecognised;
// its width (255 none), decimals (255 none, 254 ".i", 253 ".q") and whether it is left-justified.
struct TFormatAnalitzat {
    quint8 Tipus = 6;
    bool Esquerra = false;
    bool Milers = false;
    quint8 Amplada = 255;
    quint8 Decimals = 255;
};
TFormatAnalitzat AnalitzaFormat(const QString& parFormat);
// The format of those choices: "%", "-" (kinds 0, 1, 2, 3, 7 left-aligned or justified; always for
// 4 and 5), the width, the decimals (".i", ".q"; the width again for 4 and 5) and the letter (s,
// d, n/f, M/m by thousands, x, h, e); kinds 6 and 8 give the empty format.
QString CreaCadenaFormat(const TFormatAnalitzat& parFormat, TNouAlignment parAlineacio);
// The width in twips (through whole millimetres at 96 pixels per inch) a value of the format
// takes in the font; 0 when the format gives no width.
qint32 AmpladaFormat(const QString& parFormat, bool parMilers, const TFontInforme& parFont);
// The value kind of the formula dialog (0 text, 1 number, 2-4 money in the program's currency,
// pesetas, euros, 5 date, 6 time, 7 several lines) of a format, and the analysed format of a kind.
int TipusDialegFormat(const TFormatAnalitzat& parFormat, bool parMultilinea, TTipusMonedaAMostar parMoneda);
quint8 TipusFormatDialeg(int parTipusDialeg);

// Writes parText into a text-mode line from the column of item x parX (twips) at pitch parPas,
// aligned in parAmplada twips; converted to the DOS code page with "/MODOTEXTOOEM".
void EscriuColumnaText(qint32 parX, QString& parLinia, TPasFont parPas, TNouAlignment parAlineacio,
                       const QString& parText, qint32 parAmplada);
