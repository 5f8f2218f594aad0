#pragma once

// The next-year rollover's worker: the first time, the next tax year's database of the open
// company is created with every table, the settings, forms, companies and access tables copied,
// every client company's empty returns of the models it files, and the modules activities carried
// over with this year's real figures as the forecast; later runs only switch to that year.

#include "M72.BD.h"

#include <QString>

#include <functional>

class DbConnection;

// Rows per execution of a copy or a settings update; companies per transaction of their empty returns.
constexpr int cFilesPerLotTancament = 100;

class tTXCICIProces {
public:
    explicit tTXCICIProces(tM72DadesDeThread& parContext);

    // Progress text of each stage; a message box of a language text (information or warning);
    // opening the company in a year as the current company (the main window's part).
    std::function<void(const QString&)> OnProgres;
    std::function<void(int parText, bool parAvis)> OnMissatge;
    std::function<void(const QString& parExercici)> OnObreEmpresa;
    // Told every execution of a batch with its statement's table and rows; tests watch batches.
    std::function<void(const QString& parTaula, int parFiles)> OnLot;

    // Whether the next year's database of the company opens, and whether its data version has the
    // program's major version.
    static bool ExisteixExerciciSeguent(tM72DadesDeThread& parContext, bool& parVersionsIguals);

    // False when the next year's database could not be made; a failure after it was made removes
    // it again, so that it does not count as an existing year, and rises. The company stays in
    // this year in both cases.
    bool FerProcesPrimerTancament();
    void FerProcesSegonTancamentiSeguents();

    // Every row of the table, from one database into the other, in batches; the columns named in
    // parMarques are companies' flags of models, carried as the next year has them ("D" as "N",
    // anything but "S" as null).
    void CopiaTaula(const tM72DefTaula& parTaula, DbConnection& parOrigen, const QString& parCondicio,
                    DbConnection& parDesti, const QStringList& parMarques = QStringList());
    // The empty returns of the model for every company filing it; the companies that stopped filing
    // it ("D") file it no more, those that never did get a null (unless parAjustaMarques is false:
    // the companies' flags came over so already).
    void CreaDeclaracionsModel(const QString& parModel, DbConnection& parDesti, bool parAjustaMarques = true);
    // The activities of the modules regime, forecast from this year's real figures; activities of
    // an epigraph left out of the regime stay behind and the company's next ones move up. True
    // when one was carried over.
    bool CopiaModuls(DbConnection& parOrigen, DbConnection& parDesti);

private:
    void progres(int parText, const QString& parSufix = QString());
    void omple(DbConnection& parNova);

    tM72DadesDeThread& fContext;
};
