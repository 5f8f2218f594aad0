#pragma once

// TM61ANEX1F: the details of a document operation of the attachments window ("Identificación
// del Documento Anexo"). Adding a document asks for the source file (F3 browses), the name it
// will carry, its date and whether it belongs to every company or to this one; OK checks them
// and copies the file into the company's "IMG\" folder under its attachment name.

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

    // 0 adding a document.
    int Mode = 0;
    // The folder and fixed part of the target name, before the localisation is applied.
    QString Base;
    QString Taula;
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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void AjustaFinestra();
    int AvisaANEX1(int parText, int parTipus, int parBotons);
};

// The local folder the user last took or exported an attachment from (the home folder at first).
QString UltimaCarpetaAnnexos();
void PosaUltimaCarpetaAnnexos(const QString& parCarpeta);

// Adding a document to the record of table T (its first five letters) and key K: the name given
// (empty when cancelled).
QString DemanaNouAnnex(const QString& parTaula, const QString& parClau, bool parNomesDocuments = false);
