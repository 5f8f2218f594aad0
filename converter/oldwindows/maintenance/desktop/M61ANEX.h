#pragma once

// TM61ANEXF: the record image and attached documents of the current record of an old table
// ("Imagen y Documentos Anexos"). Row 1 is the record image (or its fixed colours), the rows
// below its documents, this company's hiding every company's of the same name. INS adds a
// document, OK (Enter, double click) opens one with its program, F4 exports it (with Shift also
// opening the copy), DEL deletes it or the image, F3 loads the record image, "Usar Imagen en
// Ficha" makes a document picture the record image and "Poner Imagen en Lista" the image a
// document; the list's menu renames and moves between this company and every company. Every
// change reloads the list from the company's "IMG\" folder.

#include "M61MantG.h"

class QLabel;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoDEL;
class TM61BotoF1;
class TM61BotoF2;
class TM61BotoF3;
class TM61BotoF4;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoINS;
class TM61BotoSalir;
class TM61Boto2Lin;
class TM61SGrid;
class TM61Taula;

class TM61ANEXF : public TM61MantGF {
    Q_OBJECT
public:
    explicit TM61ANEXF(QWidget* parPare = nullptr);

    TM61Taula* Taula = nullptr;
    int IndexCampCodi = 0;
    // 0 image row and documents; 1 documents only; 2 image row with fixed colours and documents.
    int Mode = 0;
    bool Bloquejat = false;
    int FilaActual = -1;
    bool FocusBotons = false;
    quint32 ColorFons = 0xFFFFFF;
    quint32 ColorText = 0;

    TM61Bevel* Requadre;
    QLabel* Titol;
    TM61SGrid* LListaArxius;
    TM61BotoDEL* M61BotoDEL;
    TM61BotoINI* BotoINI;
    TM61BotoFIN* BotoFIN;
    TM61BotoF1* BotoF1;
    TM61BotoF2* BotoF2;
    TM61BotoF3* BotoF3;
    TM61BotoF4* BotoF4;
    TM61BotoINS* BotoINS;
    TM61Boto2Lin* BotoUsarImagenEnFicha;
    TM61Boto2Lin* BotoColorFixeTPV;
    TM61Boto2Lin* BotoImagenALista;
    TM61BotoAceptar* M61BotoAceptar;
    TM61BotoSalir* M61BotoSalir;

    // T and K of the current record.
    QString DonaTaulaANEX() const;
    QString DonaClauANEX() const;
    void CarregaLlista();
    void ActualitzaBotons(bool parFocusBotons);
    int BuscaFila(const QString& parNom) const;
    void BotoINSClick();
    void M61BotoDELClick();
    void M61BotoAceptarClick();
    void BotoF3Click();
    void BotoF4Click(bool parObreDespres);
    void BotoUsarImagenEnFichaClick();
    void BotoImagenAListaClick();
    void BotoColorFixeTPVClick();
    void RenombrarClick();
    void CambiarLocalizacionClick();
    void OrdenaLlistaAnnexos(int parColumna, bool parDescendent);
    int ColumnaOrdre = 0;
    bool OrdreDescendent = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreateANEX();
    bool TeFilaImatge() const { return Mode == 0 || Mode == 2; }
    QString NomCampImatgeANEX() const;
    void BuidaCampImatge();
    void PosaCodiCampImatge();
    void SeleccionaFila(int parFila);
    QString BaseFila(int parFila) const;
    QString FitxerFila(int parFila) const;
    int AvisaANEX(int parText, int parTipus, int parBotons, const QString& parTitol);
    int fAmpladaMarge = 0;
};

// Opens the attachments of the table's current record modally, as the maintenance bar opens it
// (mode 0, the code field first).
void MostraAnnexosRegistre(TM61Taula* parTaula, QObject* parBotons, int parMode, int parIndexCampCodi);
