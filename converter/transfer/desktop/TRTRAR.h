#pragma once

// TRTRAR: the transfer window (TTRTRARF). Once on screen it runs one pass over the companies
// chosen in the company list: per company the old settings, the new company database with its
// tables and the module's data; the frames show the company and the running step, Cancel asks
// the steps to stop at their next check. Several companies end with the summary.

#include "TREMPL.h"
#include "TRTRAR.Regles.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class TM61Animacio;
class TM61BotoCancelLlarg;
class TM61Marc;

class TTRTRARF : public QDialog, public tTRFinestraTraspas {
    Q_OBJECT
public:
    explicit TTRTRARF(QWidget* parPare = nullptr);
    ~TTRTRARF() override;

    QLabel* Label1;
    QLabel* DescripcioNumEmp;
    QLabel* DescripcioNomEmpresa;
    QLabel* Label4;
    QLabel* DescripcioExercici;
    QLabel* Label2;
    QLabel* DescripcioOrigen;
    QLabel* Label3;
    QLabel* DescripcioDesti;
    TM61Marc* M61Marc1;
    TM61Marc* M61Marc2;
    QLabel* LProcesActiu;
    TM61Animacio* Animate;
    TM61BotoCancelLlarg* BotoCancelar;

    // Set by the company selection before the window shows.
    QString Modul;
    QString Programa;
    QString Identificador;
    QString Carpeta;
    QStringList Empreses;
    QStringList Exercicis;

    // The pass, run once from the first idle moment after the window shows.
    void ProcessaEmpreses();
    void BotoCancelarClick();

    int ModalResult() const override { return fModalResult; }
    void PosaModalResult(int parResultat) override;
    QString ProcesActiu() const override;
    void PosaProcesActiu(const QString& parText) override;
    void PosaError(const QString& parText) override;
    void MostraEmpresa(const QString& parNumero, const QString& parNom, const QString& parExercici,
                       const QString& parCarpeta) override;
    void MostraDesti(const QString& parDesti) override;
    void ProcessaMissatges() override;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void FormCreate();
    int fModalResult = cTRModalEnCurs;
    bool fPassadaIniciada = false;
    bool fPassadaAcabada = false;
};

// The transfer window over the chosen companies, shown modally; answers its modal result.
int ExecutaFinestraTraspas(const tTRSeleccioTraspas& parSeleccio);
