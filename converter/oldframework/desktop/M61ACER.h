#pragma once

// TM61ACERF, the old framework's "Información del Programa" box: the program's icon, name and
// version (and the data server's version when the data are on one) and the maker's details,
// whose web address is a link. Opened modally with ExecutaFinestraModal.

#include "M72.Operacions.ServeisiEines.Logica.h"

#include <QDialog>

class QLabel;
class TM61Bevel;
class TM61BotoSalir;

class TM61ACERF : public QDialog {
    Q_OBJECT
public:
    explicit TM61ACERF(QWidget* parPare = nullptr);

    TM61Bevel* Requadre;
    QLabel* ImagenPrograma;
    QLabel* Programa;
    QLabel* LVersion;
    QLabel* Version;
    QLabel* LVersionSrv;
    QLabel* VersionSrv;
    QLabel* Empresa1;
    QLabel* Empresa2;
    QLabel* Empresa3;
    QLabel* Empresa4;
    QLabel* Empresa5;
    QLabel* Empresa6;
    QLabel* Empresa7;
    QLabel* Empresa8;
    TM61BotoSalir* BotoESC;

    // The web address, opened in the browser.
    void Empresa8Click();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    tM72AdrecesFabricant fAdreces;
};

// The version line of the box: the version and build-date texts of the program, " - " between.
QString TextVersioInformacio(bool parHistoric, const QString& parVersio, const QString& parDataCompilacio);
