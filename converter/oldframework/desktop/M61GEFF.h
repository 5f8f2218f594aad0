#pragma once

// TM61GEFF, the small "Buscar" window that lists the current user's mailing groups and answers
// the chosen group's code; opened by TriaGrupEnviament.

#include <QDialog>
#include <QString>

class QLabel;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoSalir;
class TM61SGrid;
class TM61Taula;

class TM61GEFF : public QDialog {
    Q_OBJECT
public:
    explicit TM61GEFF(QWidget* parPare = nullptr);

    TM61Bevel* Requadre;
    TM61BotoF1* M61BotoF1;
    TM61BotoF3* M61BotoF3;
    QLabel* Titol;
    TM61SGrid* Lista;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Sortir;
    // The chosen group's code; empty until one is accepted.
    QString CodiTriat;

    // The current user's groups of the open send-groups table, one row each.
    void OmpleLlista(TM61Taula& parTaula);
    void AceptarClick();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
};

// Shows the groups of the open send-groups table modally and answers the chosen code, or empty
// text when none was chosen.
QString TriaGrupEnviament(TM61Taula& parTaula);
