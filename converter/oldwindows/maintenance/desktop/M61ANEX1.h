#pragma once

// TM61ANEX1F: the details of a file operation of the attachments window ("Identificación del
// Documento Anexo"): adding a document (source, name, date, localisation), renaming one (name,
// date, localisation), changing where a file belongs (localisation), turning the record image
// into a document (name, date, localisation) and loading the record image (source,
// localisation). OK checks them and carries the operation out in the company's "IMG\" folder,
// always putting the new file in place before the old one goes.

#include <QDialog>

class QLabel;
class QLineEdit;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoSalir;
class TM61Edit;
class TM61RadioGroup;

class TM61ANEX1F : public QDialog {
    Q_OBJECT
public:
    explicit TM61ANEX1F(QWidget* parPare = nullptr);

    // 0 add, 1 rename, 2 localisation, 3 image to document, 4 load the record image.
    int Mode = 0;
    // The folder and fixed part of the target name, before the localisation is applied.
    QString Base;
    QString Taula;
    // Renaming: the stored name (without extension) of the document renamed.
    QString NomAnterior;
    // E of the file concerned (modes 1, 2, 3).
    QString Extensio;
    // Localisation: the question and error texts of the kind of file.
    int TextPregunta = 1925;
    int TextError = 1927;
    // The attachments window shows documents only: F3 offers every file, not pictures.
    bool NomesDocuments = false;

    TM61Bevel* Requadre;
    QLabel* Titol;
    QLineEdit* NomDoc;
    QLineEdit* NomConst;
    TM61Edit* DataF;
    TM61RadioGroup* Localizacion;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Sortir;
    TM61BotoF3* BotoF3;
    TM61BotoF1* BotoF1;

    // The target's last part: N + the source's extension.
    QString DonaNomFitxer() const;
    void M61BotoAceptarClick();
    void M61BotoF3Click();
    // Takes out of the layout what the mode does not use.
    void AmagaSegonsMode();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void AjustaFinestra();
    bool AcceptaRenom(const QString& parBaseAnterior);
    bool AcceptaLocalitzacio(const QString& parBaseAnterior);
    QLabel* fEtiquetaNomDoc = nullptr;
    QLabel* fEtiquetaNomConst = nullptr;
    QLabel* fEtiquetaData = nullptr;
    int AvisaANEX1(int parText, int parTipus, int parBotons);
};

// The local folder the user last took or exported an attachment from (the home folder at first).
QString UltimaCarpetaAnnexos();
void PosaUltimaCarpetaAnnexos(const QString& parCarpeta);

// Adding a document to the record of table T (its first five letters) and key K: the name given
// (empty when cancelled).
QString DemanaNouAnnex(const QString& parTaula, const QString& parClau, bool parNomesDocuments = false);
// Renaming the document shown as parNom (stored as parGuardat + parExtensio): the new name, the
// old one when cancelled.
QString DemanaNouNomAnnex(const QString& parTaula, const QString& parClau, const QString& parNom, const QString& parLocalitzacio,
                          const QString& parExtensio, const QString& parGuardat);
// Moving a document (parGuardat, its stored name without extension) or, with it empty, the
// record image or its fixed colours between this company and every company: the file's new full
// name, empty when cancelled.
QString DemanaLocalitzacioAnnex(const QString& parTaula, const QString& parClau, const QString& parGuardat, bool parColorFix,
                                const QString& parLocalitzacio, const QString& parExtensio);
// The name under which the record image becomes a document (empty when cancelled).
QString DemanaImatgeALlista(const QString& parTaula, const QString& parClau, const QString& parExtensio,
                            const QString& parLocalitzacio);
// Loading the record image from a local picture: the new image's full name, or empty.
QString DemanaImatgeRegistre(const QString& parTaula, const QString& parClau);
