#pragma once

// TRTXImporta: the selection of the folder that holds the previous generation's data before a
// batch import (TTXImportaSeleccioCarpetes): a folder tree opened at the stored folder, OK or
// Enter in the tree to accept, the exit button to leave.

#include <QDialog>
#include <QString>

class QLabel;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoSalir;
class TM61TreeView;

class TTXImportaSeleccioCarpetes : public QDialog {
    Q_OBJECT
public:
    explicit TTXImportaSeleccioCarpetes(QWidget* parPare = nullptr);

    TM61Bevel* Requadre;
    QLabel* Titol;
    QLabel* LSubtitol;
    TM61TreeView* TreeDir;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Cancelar;
    // The folder the tree opens at.
    QString CarpetaInicial;

    void FormCreate();
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void Colloca();
};

// Shows the folder parCarpeta in the tree and lets the user keep it or choose another; true
// when accepted. parCarpeta comes back as the folder selected when the window closed, accepted
// or not. The key names the data looked for ("M61TAXORA72015SUBDIR": last year's tax data).
bool ConfirmaCarpetaDadesM61(QString& parCarpeta, const QString& parClau);
