#pragma once

// The payroll product's layout of model 190 and its filing records: the header table CAPSA
// (one row per declarant) and the payee table REGIS (one row per payee, key and subkey), held
// as memory tables on a local connection, and the routine that writes the agency's
// 500-character records from them.

#include "FilingRecord.h"
#include "M72.BD.Estruc.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QIODevice;
class tM72ConnexioTemporal;

// The declarant's company data beside the two tables.
struct tPYTipusCampsFitxerEmpresa {
    QString E_NOMBRE;
    QString E_NIF;
    QString E_TELEFONO;
    QString E_REPNOMBR;
    QString E_REPCARGO;
    QString E_DOMICILI;
    QString E_LOCALIDA;
    QString E_E_MAIL;
    QString E_CL_ADM;
};

class tPYCalcul190 {
public:
    tPYCalcul190() = delete;

    // Fresh field lists of CAPSA and REGIS, in the layout's order; the caller owns them.
    static std::shared_ptr<tM72DefinicioCamps> DonaMatriuCapcaleres();
    static std::shared_ptr<tM72DefinicioCamps> DonaMatriuLinies();
    // The table definitions named CAPSA and REGIS over those lists.
    static tM72DefTaula DonaDefinicioCapcaleres();
    static tM72DefTaula DonaDefinicioLinies();

    // The records of the declarants of CAPSA found on the connection, each followed by its payees
    // of REGIS. Raises ETXTelematic, naming the company and the field, for a value the record
    // cannot carry (a declarant NIF over nine characters, a payee NIF failing the check, an
    // amount wider than its field, a count above 9 in a one-digit field, a character outside
    // the agency's code page), and EM72Error when a table is missing.
    static QByteArray ConstrueixTelematic(tM72ConnexioTemporal& parConnexio, const tPYTipusCampsFitxerEmpresa& parEmpresa);
    // The same records from rows at hand instead of the tables: rows over NomsCapcaleres and
    // NomsLinies holding what CAPSA and REGIS give back (texts, whole numbers as qint64, amounts
    // as Money, NULL for a field not set), in the order they would have been added.
    static QByteArray ConstrueixTelematic(QList<tTXFilaTelematic> parCapcaleres, const QList<tTXFilaTelematic>& parLinies,
                                          const tPYTipusCampsFitxerEmpresa& parEmpresa);
    // The field names of CAPSA and REGIS, upper case, with their positions in a row.
    static std::shared_ptr<tTXFilaTelematic::Noms> NomsCapcaleres();
    static std::shared_ptr<tTXFilaTelematic::Noms> NomsLinies();
    // ConstrueixTelematic appended to the stream; false, writing nothing, when it raised (the
    // reason in parMotiu) or the stream took fewer bytes.
    static bool GravaTelematic(tM72ConnexioTemporal& parConnexio, const tPYTipusCampsFitxerEmpresa& parEmpresa,
                               QIODevice& parStreamDesti, QString* parMotiu = nullptr);
};

// The records of ConstrueixTelematic built a row at a time, for a caller that makes the rows as
// it reads them: a declarant's record, then the records of the payees that go with it. Refuses
// what ConstrueixTelematic refuses, as it does.
class Model190RecordBuilder {
public:
    explicit Model190RecordBuilder(const tPYTipusCampsFitxerEmpresa& parEmpresa);

    // The type-1 record of a CAPSA row; the payees that follow go with it.
    void Declarant(const tTXFilaTelematic& parCapcalera);
    // The type-2 record of a REGIS row, after the declarant's; a row of another L_NIFEMP than the
    // declarant record's NIF is passed over. False, writing nothing, for a row without L_NIFTRA:
    // the declarant's rows end there.
    bool Perceptor(const tTXFilaTelematic& parLinia);
    // Every record so far, in the agency's code page.
    QByteArray Bytes() const;

private:
    tPYTipusCampsFitxerEmpresa fEmpresa;
    QString fExercici;
    QString fNIF;
    QString fNIFDeclarant;
    // The records written, in the code page, and the declarant's record being written, which
    // its payees' records follow.
    QByteArray fRegistres;
    std::optional<tTXRegistreTelematic> fDeclarant;
    // The positions of the fields a payee record reads, for the rows of one index of names (the
    // rows given keep theirs while the builder is in use).
    const tTXFilaTelematic::Noms* fIndex = nullptr;
    std::vector<int> fPosicions;
};
