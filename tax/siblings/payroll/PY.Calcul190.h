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

// The fields of REGIS that a payee record reads, named once for the enumeration and its names.
#define MODEL190_PAYEE_FIELDS(X) \
    X(L_NIFEMP) X(L_NIFTRA) X(L_NIFREP) X(L_DESCTRA) X(L_CODPOS) X(L_CLVPERC) X(L_SUBCLAVE) X(L_ANODEVEN) \
    X(L_ESPERCEP) X(L_IMP_DIN) X(L_RET_DIN) X(L_IMP_ESP) X(L_RET_ESPI) X(L_RET_ESPR) X(L_PREST_IL) \
    X(L_RPICE_IL) X(L_PESP_IL) X(L_I_CTE_IL) X(L_I_CTR_IL) X(L_F_NACI) X(L_SITUFAM) X(L_NIFCON) X(L_MINUSV) \
    X(L_RELACION) X(L_MOV_GEO) X(L_PRESVIV) X(L_REDUCCI) X(L_RETSS) X(L_PENCOMP) X(L_ANUHIJO) X(L_HM3) \
    X(L_HM3ENT) X(L_TOTHIJOS) X(L_TOTHIENT) X(L_HMI3365) X(L_HM33ENT) X(L_HMOVRED) X(L_HMVRDENT) X(L_HMIM65) \
    X(L_HMI65ENT) X(L_AM75) X(L_AM75ENT) X(L_A75M) X(L_A75MENT) X(L_AMI3365) X(L_A3365ENT) X(L_AMOVRED) \
    X(L_AMVRDENT) X(L_AMIM65) X(L_AM65ENT) X(L_COMPHIJ1) X(L_COMPHIJ2) X(L_COMPHIJ3)
#define MODEL190_PAYEE_FIELD_ENUMERATOR(nom) nom,
enum CampPerceptor : int { MODEL190_PAYEE_FIELDS(MODEL190_PAYEE_FIELD_ENUMERATOR) cCampsPerceptor };
#undef MODEL190_PAYEE_FIELD_ENUMERATOR

// A payee's fields as a REGIS row gives them back (a NULL or missing field reads as empty, 0 or
// no amount), for a caller that makes them from rows of its own instead of the layout's.
class Model190PayeeRow {
public:
    virtual ~Model190PayeeRow() = default;
    // Whether the field holds a value (not NULL).
    virtual bool TeValor(CampPerceptor parCamp) const = 0;
    virtual QString Text(CampPerceptor parCamp) const = 0;
    virtual qint64 Enter(CampPerceptor parCamp) const = 0;
    virtual Money Import(CampPerceptor parCamp) const = 0;
};

// The records of ConstrueixTelematic built a row at a time, for a caller that makes the rows as
// it reads them: a declarant's record, then the records of the payees that go with it. Refuses
// what ConstrueixTelematic refuses, as it does.
class Model190RecordBuilder {
public:
    explicit Model190RecordBuilder(const tPYTipusCampsFitxerEmpresa& parEmpresa);

    // Room for about that many payee records, for a caller that knows how many follow (a count
    // that proves short only costs the growth).
    void Reserva(qsizetype parPerceptors);
    // The type-1 record of a CAPSA row; the payees that follow go with it.
    void Declarant(const tTXFilaTelematic& parCapcalera);
    // The type-2 record of a REGIS row, after the declarant's; a row of another L_NIFEMP than the
    // declarant record's NIF is passed over. False, writing nothing, for a row without L_NIFTRA:
    // the declarant's rows end there.
    bool Perceptor(const tTXFilaTelematic& parLinia);
    // The same of a row's fields as REGIS would hold them.
    bool Perceptor(const Model190PayeeRow& parLinia);
    // The first 17 bytes of this declarant's payee records ("2190", the exercise, the
    // declarant's NIF), for a caller that writes a record itself; empty when they are not ASCII.
    QByteArray CapcaleraPerceptor() const;
    // A payee record the caller wrote as Perceptor would, after the declarant's: it is counted
    // among the type-2 records that later refusals name.
    void AfegeixPerceptor(QByteArrayView parRegistre);
    // Every record so far, in the agency's code page.
    QByteArray Bytes() const;
    // The records made since the last OblidaFets (every one at first), for a caller that writes
    // the file in pieces; OblidaFets forgets them once written, keeping their room for the next.
    QByteArrayView Fets() const { return fRegistres; }
    void OblidaFets() { fRegistres.truncate(0); }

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
