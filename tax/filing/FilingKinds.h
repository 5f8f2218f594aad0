#pragma once

// The class family of every model's filing: tTXT<model> is the writer (one file per company);
// tTXTE<model> adds the agency's form identifier for direct submission; tTXL<model> (batch) and
// tTXLE<model> (batch direct) add nothing but their names, from which the run tells the kind.
// The agency's form identifiers are the keys by which the maker's redirect service knows the
// page of a model and layout.

#include "FilingBase.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The direct-submission identifier of a model ("d111_2017"); empty for an unknown model.
QString IdentificadorDirecteModel(const QString& parModel);
// The identifier of the page that prints the official form ("i111_2017"); empty for a model
// that has no printed form.
QString IdentificadorImpressioModel(const QString& parModel);

template <class tEscriptor>
class tTXTE : public tEscriptor {
public:
    QString NomClasse() const override { return QStringLiteral("tTXTE") + QLatin1String(tEscriptor::cModel); }
    QString DonaIdentificadorFormulari(const QString&) const override
    {
        return IdentificadorDirecteModel(QLatin1String(tEscriptor::cModel));
    }
};

template <class tEscriptor>
class tTXL : public tEscriptor {
public:
    QString NomClasse() const override { return QStringLiteral("tTXL") + QLatin1String(tEscriptor::cModel); }
};

template <class tEscriptor>
class tTXLE : public tTXL<tEscriptor> {
public:
    QString NomClasse() const override { return QStringLiteral("tTXLE") + QLatin1String(tEscriptor::cModel); }
};

// The filing class of that name ("tTXT303", "tTXLE111", ...); none for a name of no writer.
std::unique_ptr<tTXABSTF> DonaClasseTelematic(const QString& parNomClasse);
// An edition's own writer under a class name, in place of the current edition's; the program's
// start-up registers it before any filing runs.
void RegistraClasseTelematic(const QString& parNomClasse, std::function<std::unique_ptr<tTXABSTF>()> parFabrica);
// An edition's own form identifiers of a model, in place of the current edition's (start-up).
void PosaIdentificadorsModel(const QString& parModel, const QString& parDirecte, const QString& parImpressio);
// Whether a writer answers to that name, without making one.
bool TeClasseTelematic(const QString& parNomClasse);
// The models that have writers here.
const QStringList& ModelsAmbEscriptor();

// The official form printed through the agency's page, without its dialog: the model's
// single-file writer writes the company's file to the filing folder for the companies whose
// presentation mode is "P" or "X", keeping the payment kind of a pre-declaration; then the
// file's place is told and the agency's printing page opened. Nothing is marked presented.
// Message 40201 when no company is given; nothing for a model without printed form.
tTXResultatTelematic ImprimeixFormulariOficial(const QString& parModel, tTXOpcionsTelematic parOpcions);
