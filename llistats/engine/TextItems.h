#pragma once

// The two text items of a report: the label (a fixed text per language) and the formula
// (a computed field shown as text, number, amount, date or time, optionally as a running
// sum), with the shared text drawing and their exports to TXT, CSV, spreadsheets and the
// serialised page description.

#include "Llistats.Motor.Item.h"
#include "Money.h"

class tLLFormula;
using tLLAdaptaTexteFormula = std::function<bool(tLLFormula*, tLLInforme*, QString& parTexte)>;

class tLLEtiqueta : public tLLfItem {
public:
    explicit tLLEtiqueta(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLEtiqueta"); }

    QStringList Textos;
    tLLAlineacion Alineacion = tLLaIzquierda;
    tLLFont Fuente;
    tLLFuentoModoTexto FuenteModoTexto = tLL10cpi;
    tLLTipusRecortarTexto RecortarTexto = tLLRtSi;

    // The line of the report's language; line 1 for an index out of range; empty without lines.
    QString TexteSegonsIdiomaActiu(const tLLInforme* parInforme) const;
    void Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                  bool parDisseny) override;

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;
};

class tLLFormula : public tLLfItem {
public:
    explicit tLLFormula(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLFormula"); }

    QString Formula;
    tLLTipoCampoFormula TipoCampo = tLLtcpCaracter;
    qint32 Longitud = 25;
    qint32 Decimales = -1;
    tLLTipoSumaFormula TipoSuma = tLLTipoSumaFormulaNO;
    qint32 GrupoSuma = -1;
    QString ValorInicialSuma;
    QString Identificador;
    bool MostrarSeparadorMiles = true;
    bool MostrarValorNumerico0 = true;
    bool MostrarValoresRepetidos = true;
    bool PreguntarAlImprimir = false;
    qint32 AnchuraAlExportar = 0;
    QString HintAPreviewFormula;
    tLLAlineacion Alineacion = tLLaIzquierda;
    tLLFont Fuente;
    tLLFuentoModoTexto FuenteModoTexto = tLL10cpi;
    tLLTipusRecortarTexto RecortarTexto = tLLRtSi;

    // Run-time state.
    int Formula_NumExpressio = -1;
    int fIndexColumnaQuery = -1;
    int ValorInicialSuma_NumExpressio = -1;
    int HintAPreviewFormula_NumExpressio = -1;
    qint32 PREGF_IdFormula = 0;
    qint32 PREGF_VegadesImpresa = 0;
    QString fUltimTexteImpres;
    bool EstaAvaluant = false;
    Money ValorSumat;
    Money ValorAnteriorAUltimaSuma;
    bool ExportarValorNumerico0 = true;
    tLLAdaptaTexteFormula OnAdaptaTexteFormula;
    // Font styles added when printing.
    bool FontNegretaObligada = false;
    int fHintAPreviewCacheNumTaula = -1;
    bool fHintFallit = false;

    // The value; an error is logged and gives NULL (never a printed 0).
    QVariant Avalua(tLLInforme* parInforme);
    QVariant AvaluaValorInicialSuma(tLLInforme* parInforme);
    bool CalMostrarFormulaaGenerador() const;
    // The band kind the item stands in (a detail band when none).
    bool EsEnBandaDeSumaActual() const;

    void ReiniciaSuma(tLLInforme* parInforme);
    void AcumulaSuma(tLLInforme* parInforme);

    // The text and, for numbers, the value; parNegatiu tells a negative value.
    QString TexteFormula(tLLInforme* parInforme, bool parDisseny, QVariant& parValorNumeric, bool& parNegatiu);

    void Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                  bool parDisseny) override;
    // parData: the date parTexte was written from, when it is a date field's own text (the
    // CSV field is then worked out from it instead of from the text).
    void ExportaTXTiCSV(const QString& parTexte, tLLInforme* parInforme, const QDate& parData = QDate());
    void ExportaXLS(const QVariant& parValor, tLLInforme* parInforme);
    void OblidaExpressions() override;

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;

private:
    void imprimeix(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                   bool parDisseny);
    void afegeixHint(tLLInforme* parInforme, const QRect& parMarc, const QString& parTexte);
    QString formataNumero(const QVariant& parValor, tLLInforme* parInforme, bool& parNegatiu, bool& parBuit);
};

// Draws the text in the frame: right-aligned italic text gets a trailing space, shrink to
// fit stops below 7 points, rotated text starts where its alignment puts it.
void DibuixaTexteItem(const QString& parTexte, tLLCanvas& parCanvas, const QRect& parMarc, int parFlags,
                      tLLAlineacion parAlineacio, tLLRotacion parRotacio, tLLFont parFont,
                      tLLTipusRecortarTexto parRecortar, bool parDisseny);

// The serialised objects of the two items (one line each, every value a JSON string).
QByteArray ObjecteSerialitzatEtiqueta(const QString& parTipus, const tLLfItem& parItem, const tLLTamanyPlana& parArea,
                                      const QString& parTexte, tLLAlineacion parAlineacio, const tLLFont& parFont,
                                      int parZoom);

// Pieces of the serialised objects: a number with the current decimal separator, a colour
// as six hexadecimal digits (red, green, blue) and one object of text values on one line.
QString NumeroSerialitzat(double parValor);
QString ColorSerialitzat(quint32 parColor);
QString ObjecteJSON(const QList<std::pair<const char*, QString>>& parParelles);
