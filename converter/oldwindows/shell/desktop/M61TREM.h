#pragma once

// TM61FTREM: the transformation of the data files of every company of the data folder to the
// running program's format, optionally also in the folders of earlier years; the companies that
// fail are listed at the end.

#include <QDialog>
#include <QStringList>

class QLabel;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoSalir;
class TM61CheckBox;
class TM61ComboBox;
class TM61Marc;
class TM61SGrid;
class QTextEdit;

class TM61FTREM : public QDialog {
    Q_OBJECT
public:
    explicit TM61FTREM(QWidget* parPare = nullptr);

    QLabel* Titol;
    QLabel* LSubtitol;
    QLabel* LCarpeta;
    TM61ComboBox* ComboCarpeta;
    TM61SGrid* GridEmp;
    TM61Marc* Marc;
    QLabel* Texte;
    QTextEdit* TexteErrors;
    TM61CheckBox* CBExercicisAnt;
    TM61Bevel* Requadre;
    TM61BotoF1* Ajuda;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Cancelar;

    QStringList LlistaEmpreses;
    int ExerciciActual = 0;

    static int DonaExerciciActual();
    void AceptarClick();
    // One list of the walk; false when a company failed.
    bool TransformaEmpreses(const QStringList& parLlista, bool parNomesExistents);

protected:
    void showEvent(QShowEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void FormCreate();
    void FormResize();
    QStringList fErrors;
};
