#pragma once

// Bands of a banded report: strips of items printed at set moments (page top, group
// change, each record, report end, page bottom), the band list, the background band
// printed behind every page, and the printing of one band with its answer to the page
// engine (printed, print again, not due, does not fit).

#include "Llistats.Motor.Item.h"

#include <functional>
#include <vector>

enum tLLTipoBanda {
    tLLTB_MembretePagina,
    tLLTB_InicioInforme,
    tLLTB_CabeceraPagina,
    tLLTB_CabeceraGrupo,
    tLLTB_Detalle,
    tLLTB_PieGrupo,
    tLLTB_FinalInforme,
    tLLTB_PiePagina
};

enum tLLBCalImprimirPerCanviGrup {
    tLLBCalImprimirPerCanviGrup_No,
    tLLBCalImprimirPerCanviGrup_Si_DespresPeus,
    tLLBCalImprimirPerCanviGrup_Si
};

enum tLLResultatImprimirBanda {
    tllRIBSiImpresa,
    tllRIBSiImpresaPeroCalReimprimir,
    tLLRIBNoCalImprimir,
    tLLRIBNoHiQuebAFulla
};

const QStringList& NomsTipoBanda();

class tLLBanda;
using tLLImprimirEspecial = std::function<void(tLLInforme*, tLLCanvas*, tLLTamanyPlana&)>;

class tLLBanda : public tLLfItem {
public:
    explicit tLLBanda(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLBanda"); }

    QString FormulaNumeroReimpresiones;
    tLLTipoBanda TipoBanda = tLLTB_Detalle;
    QString NombreGrupo;
    bool CabGrupoReImprimirAlCambiarPagina = false;
    bool SaltarPagDespuesImprimir = false;
    bool SustituirPiePaginaPorPiegrupo = false;
    qint32 NumeroEtiquetasLinea = 0;
    bool EtiquetasOrdenImpresionVertical = false;

    // Run-time state.
    tLLBCalImprimirPerCanviGrup CalImprimirPerCanviGrup = tLLBCalImprimirPerCanviGrup_No;
    tLLImprimirEspecial OnImprimirEspecial;
    int FormulaNumeroReimpresiones_NumExpressio = -1;
    int fNumeroImpresiones = 0;
    std::vector<int> OrdenExportacion;

    // The band's items, in print order.
    QList<tLLfItem*> Items() const { return Components<tLLfItem>(); }

    // Prints the band in the area and moves the area on; raises ELLError without a report.
    tLLResultatImprimirBanda ImprimirBanda(tLLInforme* parInforme, tLLCanvas* parCanvas, tLLTamanyPlana& parArea);
    void Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                  bool parDisseny) override;
    bool CalImprimirMembretes(tLLInforme* parInforme);
    bool CalReimprimir(tLLInforme* parInforme);
    void OblidaExpressions() override;
    // The export order: rows of half a centimetre, then left to right.
    static std::vector<int> CalculaOrdenExportacion(const QList<tLLfItem*>& parItems);

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;

protected:
    void imprimeixItems(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea);
};

class tLLFondo : public tLLBanda {
public:
    explicit tLLFondo(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLFondo"); }

    bool fPreviImpressioContingut = false;

    tLLResultatImprimirBanda ImprimirBanda(tLLInforme* parInforme, tLLCanvas* parCanvas, tLLTamanyPlana& parArea,
                                           bool parPreviImpressioContingut);
    void Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                  bool parDisseny) override;
};

class tLLBandas : public tLLComponent {
public:
    explicit tLLBandas(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLBandas"); }

    int Count() const { return int(fBandes().size()); }
    tLLBanda* fGetBanda(int parIndex) const;
    QList<tLLBanda*> Llista() const { return fBandes(); }
    tLLBanda* Add();
    // Moves a band to a position of the list.
    void Mou(tLLBanda* parBanda, int parIndex);
    QList<tLLComponent*> FillsStream() const override;

    // A band created with the list as owner joins it at the end (bands keep an order of
    // their own, which children of an object cannot be given).
    void Afegeix(tLLBanda* parBanda);

protected:
    void childEvent(QChildEvent* parEvent) override;

private:
    QList<tLLBanda*> fBandes() const { return fOrdre; }
    QList<tLLBanda*> fOrdre;
};
