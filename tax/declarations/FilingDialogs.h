#pragma once

// The dialogs of the filing kinds and of the printed official form, declared as object records,
// and the one routine that turns their answers into a filing run's options. The filing dialog
// is a process definition: accepted, it runs the filing of its writer with those options.

#include "FilingBase.h"
#include "M72.TrarDef.h"

#include <functional>
#include <memory>

// The answers of a filing or printed-form dialog as the filing run takes them.
tTXOpcionsTelematic OpcionsTelematicDeRespostes(const tM72Opcions& parRespostes);

// The questions of the filing kind of a writer class name ("tTXT115", "tTXTE115", "tTXL115",
// "tTXLE115"); the batch kinds create the agency's folders "C:\Aeat\", "C:\Aeat\Lotes\" and
// "C:\Aeat\Lotes\Enviar\" when missing.
tM72LisrDefArrayObjecteFormulari PreguntesTelematic(const QString& parNomClasse, tM72DadesDeThread* parThread,
                                                    const tM72Opcions& parOpcionsConstants);
// The printed official form's questions (title, declarations, period, company tagged with the
// model + "P", date, and the document settings of the agency's page).
tM72LisrDefArrayObjecteFormulari PreguntesFormulariImpres(const QString& parModel, tM72DadesDeThread* parThread,
                                                          const tM72Opcions& parOpcionsConstants);

// A dialog whose questions come from one text of its own (a writer's class name, a model code)
// with the thread and the constant answers.
using tTXPreguntesDialeg = tM72LisrDefArrayObjecteFormulari (*)(const QString& parClau, tM72DadesDeThread* parThread,
                                                                const tM72Opcions& parOpcionsConstants);
class tTXDialegPreguntes : public tM72TrarDef {
    Q_OBJECT
public:
    tTXDialegPreguntes(const QString& parClau, tTXPreguntesDialeg parPreguntes, QObject* AOwner);

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;

protected:
    const QString& Clau() const { return fClau; }

private:
    QString fClau;
    tTXPreguntesDialeg fPreguntes;
};

// The questions of each filing kind for a writer class name ("tTXT115", "tTXTE115", "tTXL115",
// "tTXLE115"); the batch kinds create the agency's folders "C:\Aeat\", "C:\Aeat\Lotes\" and
// "C:\Aeat\Lotes\Enviar\" when missing.
class tTXDialegTelematic : public tTXDialegPreguntes {
    Q_OBJECT
public:
    tTXDialegTelematic(const QString& parNomClasseEscriptor, QObject* AOwner = nullptr);

    // Keeps "NombreArchivoDestino" in step with the company and the recording format.
    bool ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread, const tM72Opcions& parOpcions,
                            tM72Opcions& parOpcionsResposta, QString& parMissatge) override;
    // Runs the writer's filing with the answers.
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
    QString NomClasse() const override { return Clau(); }

    QString Model() const { return Clau().right(3); }
    tTXTipusDefinicio TipusProces() const { return TipusProcesDeNomClasse(Clau()); }
    // The writer the run uses; the filing kinds' own by default.
    std::function<std::unique_ptr<tTXABSTF>(const QString& parNomClasse)> DonaEscriptor;
    tTXResultatTelematic DarrerResultat;
};

// The printed official form's dialog (title, declarations, period, company tagged with the
// model + "P", date, and the document settings of the agency's page).
class tTXDialegFormulariImpres : public tTXDialegPreguntes {
    Q_OBJECT
public:
    tTXDialegFormulariImpres(const QString& parModel, QObject* AOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tTXI") + Clau(); }
};

// The period question kind of a model, from its period kind letter.
tM72PregTipus DonaTipusPreguntaPeriodeModel(const QString& parModel);
// The question "Periodo" of a model's dialogs: fixed to "AN" for the annual models, else the
// model's proposed period.
tM72DialegDefObjecteFormulari PreguntaPeriodeModel(const QString& parModel, tM72DadesDeThread* parThread);
