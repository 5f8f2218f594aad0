#pragma once

// The chart item: bars, horizontal bars, a pie or lines from its own query, run read-only
// when the item prints with the current record's columns as parameters (":PAR0002" for
// the third one), drawn through the canvas under a title.

#include "Llistats.Motor.Item.h"

enum tLLTipusGrafico { tLLtg_Histograma, tLLtg_Histograma_H, tLLtg_Tarta, tLLtg_Lineas };

struct tLLPuntGrafic {
    QString Etiqueta;
    double Valor = 0;
};

class tLLGrafico : public tLLfItem {
public:
    explicit tLLGrafico(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLGrafico"); }

    QString SQL;
    QStringList Textos;
    tLLAlineacion Alineacion = tLLaIzquierda;
    tLLFont Fuente;
    tLLFuentoModoTexto FuenteModoTexto = tLL10cpi;
    tLLTipusGrafico TipoGrafico = tLLtg_Histograma;

    // The chart's series as last built.
    QList<tLLPuntGrafic> Punts;
    bool Llegenda = false;  // only pies keep the legend
    // The query as last run (after the column placeholders and the adaptations).
    QString fUltimSQL;

    void ConstrueixGrafica(tLLInforme* parInforme, bool parDisseny);
    void Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                  bool parDisseny) override;

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;

private:
    void dibuixaGrafica(tLLCanvas& parCanvas, const QRect& parMarc, int parMidaTexte);
};

// A point's label from the first column's text: up to its first space, or its first ten
// characters.
QString EtiquetaPuntGrafic(const QString& parTexte);
