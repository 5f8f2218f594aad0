#pragma once

// The next-year rollover as the main window's menu item runs it: its process window tTXCICIF
// says what will happen (a first closing, or the switch to the existing year, warning when that
// year holds data of another version), then runs under the progress window.

#include "M72.TrarDef.h"

#include <QString>

#include <functional>

class tM72DadesDeThread;

class tTXCICIF : public tM72TrarDef {
    Q_OBJECT
public:
    explicit tTXCICIF(QObject* AOwner = nullptr) : tM72TrarDef(AOwner) {}
    QString NomClasse() const override { return QStringLiteral("tTXCICIF"); }

    using tM72TrarDef::DefineixPreguntes;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
};

// parObreEmpresa opens the company in a year as the current company; its second argument is
// whether the new database is to be converted without a question (a first closing).
void ExecutaExerciciSeguent(tM72DadesDeThread& parContext,
                            const std::function<void(const QString& parExercici, bool parSenseAvisar)>& parObreEmpresa);
