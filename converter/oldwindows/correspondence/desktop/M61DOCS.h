#pragma once

// M61DOCS: the "Archivos" page of the correspondence window: the RTF documents of a folder
// chosen in a folder tree, each with its date, listed with their access prefixes (another
// user's private documents hidden, his restricted ones not modifiable); a read-only preview
// (Detalle); merge and show (OK), print (FIN), export (F4), send through the mail window (F2),
// new (INS), rename (INI, Ctrl+R), delete (DEL), edit in the RTF editor under the document's lock
// (PRG), and the search by name or content across the folder and its subfolders (F3, then Up and
// Down). Rules in M61DOCS.Regles.h; the naming and search dialogs in M61MAILEF1.h and M61MAILBF.h.

#include "M61DOCS.Regles.h"
#include "M61MAILE.h"

#include <QString>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class TM61SGrid;
class TM61TreeView;
class TM61WPRichText;

class TM61PaginaDocuments : public TPaginaArchivosCorreu {
    Q_OBJECT
public:
    TM61PaginaDocuments(TM61MAILEF& parFinestra, QWidget* parPagina);
    ~TM61PaginaDocuments() override;

    QLabel* LCarpeta;
    TM61TreeView* TreeCarpetes;
    QLabel* LArchivos;
    QLabel* ImatgeCerca;
    TM61SGrid* LListaArxius;
    QSplitter* SplitterArbre;
    QSplitter* SplitterPreview;
    QWidget* PanellLlista;
    QWidget* PanellPreview;
    TM61WPRichText* PreviewRTF;
    QMenu* MenuDocuments;
    QAction* ItemRenombrar;
    QAction* ItemSuprimir;

    // The list's rows: row 1 is the empty one, documents from row 2 (the title row is 0).
    static constexpr int kPrimeraFilaDocument = 2;
    int DarreraFila = 0;
    int ColumnaOrdre = 0;
    bool OrdreDescendent = false;
    bool FilaAmbDocument = false;
    bool FilaEsModificable = false;
    QString CamiPreview;
    TCercaDocuments Cerca;

    // TPaginaArchivosCorreu.
    void PrimeraVisita() override;
    void TancaFinestra() override;
    void AcabaCerca() override;
    void OmpleDadesBotons(TDadesBotonsCorreu& parDades) const override;
    void Accio(TAccio parAccio) override;
    bool TractaTecla(QKeyEvent* parTecla) override;
    void Enfoca() override;
    QWidget* LlistaDocuments() const override;

    // The folder listed, and the rows.
    void LlegeixDocuments(const QString& parCarpeta);
    void CanviCarpeta();
    void LListaArxiusSelectCell();
    bool FilaModificable(int parFila) const;
    // The current row's file name without extension (prefix and name); empty on row 1.
    QString FitxerFila(int parFila) const;
    int BuscaFilaDocument(const QString& parNom) const;
    void VesAFila(int parFila);

    // The page's actions.
    void FusionaDocument(const QString& parCami);
    void ImprimeixDocument();
    void ExportaDocument();
    void EnviaDocument();
    void NouDocument();
    void RenombraDocument();
    void EsborraDocument();
    void EditaDocument(const QString& parCarpeta, const QString& parFitxer, const QString& parExtensio, bool parPermetGravar);
    void DetalleClick();
    void MostraPreviewDocument(const QString& parCami);

    // The search.
    void BotoF3Click();
    void IniciaCercaDocuments(const QString& parCarpeta, const QString& parText, bool parContingut, bool parSubcarpetes);
    void CercaSeguent();
    void CercaAnterior();
    void VesADocument(const QString& parCami);
    static bool DocumentConteText(const QString& parCami, const QString& parText);

    // The current document's full path; empty without one.
    QString CamiFilaActual() const;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void CreaControls();
    void CreaArbreCarpetes();
    void CreaLlistaArxius();
    void CreaPreviewRTF();
    void CreaMenuDocuments();
    void OmpleLlista(const QList<TDocumentLlistat>& parDocuments);
    void ReiniciaOrdreDocuments();
    void MostraResultatCerca(const TResultatCercaDocuments& parResultat);
    void ActivaBotons(quint8 parMode);
    TM61MAILEF& fFinestra;
    QList<TDocumentLlistat> fDocuments;
    bool fEnviaPerClic = false;
};

// The page made for the correspondence window (TM61MAILEF::OnCreaPaginaArchivos).
TPaginaArchivosCorreu* CreaPaginaDocuments(TM61MAILEF& parFinestra, QWidget* parPagina);
