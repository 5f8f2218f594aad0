#pragma once

// TM61ANEX2F: the fixed colours of a record ("Configuración del Color Fijo"), shown on the
// point-of-sale buttons instead of a picture: a background and a text colour, chosen with the
// colour dialog and previewed on the record's key, kept for this company or every company.

#include <QDialog>

class QLabel;
class QFrame;
class TM61Bevel;
class TM61Boto2Lin;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoSalir;
class TM61RadioGroup;

class TM61ANEX2F : public QDialog {
    Q_OBJECT
public:
    explicit TM61ANEX2F(QWidget* parPare = nullptr);

    // The fixed-colour name without extension; the key shown in the sample; $00BBGGRR colours.
    QString Fitxer;
    QString TextMostra;
    quint32 ColorFons = 0xFFFFFF;
    quint32 ColorText = 0;

    TM61Bevel* Requadre;
    QLabel* Titol;
    TM61Boto2Lin* BotoColorFons;
    TM61Boto2Lin* BotoColorText;
    TM61RadioGroup* Localizacion;
    QFrame* PanellPreview;
    QLabel* Preview;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Sortir;
    TM61BotoF1* BotoF1;
    TM61BotoF3* BotoF3;

    void DibuixaMostra();
    void BotoColorFonsClick();
    void BotoColorTextClick();
    void M61BotoAceptarClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AjustaFinestra();
    bool TriaColorANEX2(int parCaption, quint32& parColor);
};

// A two-line button of the attachment windows, its caption's lines parted by "#".
TM61Boto2Lin* BotoDosLiniesANEX(QWidget* parPare, const char* parNom, const char* parCaption);
// The centred title of the attachment dialogs at the top of their frame.
QLabel* TitolDialegANEX(QWidget* parRequadre, const QString& parText);

// Asks the fixed colours of the record whose fixed-colour name (without extension) is given;
// true when accepted, the name and colours then holding the new values.
bool DemanaColorFix(QString& parNom, quint32& parColorFons, quint32& parColorText);
