#pragma once

// The SII requests: the eighteen message kinds, the selection of the records of one message,
// the SOAP envelope with its header, the blocks that several books share and the value
// formats. The unit is split: this file and SII.Processos.Envio.cpp hold the envelope and
// the shared blocks, SII.Processos.Envio.Factures.cpp the invoice books and
// SII.Processos.Envio.Llibres.cpp the other books; the answers are in
// SII.Processos.Envio.Respostes.h and the call in SII.Processos.Envio.Crida.h.

#include "Money.h"
#include "SiiSettings.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class DbConnection;
class DbQuery;

enum tSIITipusMissatge {
    tmSuministroLRFacturasEmitidas = 0,
    tmBajaLRFacturasEmitidas = 1,
    tmConsultaLRFacturasEmitidas = 2,
    tmSuministroLRFacturasRecibidas = 3,
    tmBajaLRFacturasRecibidas = 4,
    tmConsultaLRFacturasRecibidas = 5,
    tmSuministroLRCobrosEmitidas = 6,
    tmSuministroLRCobrosMetalico = 7,
    tmBajaLRCobrosMetalico = 8,
    tmSuministroLRPagosRecibidas = 9,
    tmSuministroLRBienesInversion = 10,
    tmBajaLRBienesInversion = 11,
    tmSuministroLRDetOperacionIntracomunitaria = 12,
    tmBajaLRDetOperacionIntracomunitaria = 13,
    tmSuministroLROperacionesSeguros = 14,
    tmBajaLROperacionesSeguros = 15,
    tmSuministroLRAgenciasViajes = 16,
    tmBajaLRAgenciasViajes = 17
};
constexpr int cNumTipusMissatgeSII = 18;

// Modes of GravaSobreSII: first supplies only (A0), modifications only (A1), no split.
enum tSIIModeEnvio { smPrimerEnvio = 0, smModificacions = 1, smSenseSeparar = 2 };

// At most this many records go in one message, as the agency's schema allows.
constexpr int cMaxRegistresMissatgeSII = 10000;

// What the SII code asks of the user. The windows answer with message boxes; tests record.
class tSIIInteraccio {
public:
    virtual ~tSIIInteraccio() = default;
    virtual void MostraError(int parTitol, const QString& parText) = 0;
    virtual void MostraInformacio(int parTitol, const QString& parText) = 0;
    // OK (true) or Cancel.
    virtual bool Confirma(int parTitol, const QString& parText) = 0;
    // Opens the file with the application associated with its type.
    virtual void ObreAmbAplicacioAssociada(const QString& parFitxer) = 0;
    // The password of the certificate; empty when the user gives none. Never kept.
    virtual QString DemanaContrasenya(const QString& parNomCertificat) = 0;
};

// Language text of the program; empty when no text library is loaded.
QString TexteSII(int parNumero);

// The book table of a kind ("TXSIIA" ...), with the program's prefix.
QString DonaTaulaSII(tSIITipusMissatge parTipus);
// The operation element ("siiLR:SuministroLRFacturasEmitidas").
QString DonaOperacioSII(tSIITipusMissatge parTipus);
bool EsConsultaSII(tSIITipusMissatge parTipus);
bool EsBaixaSII(tSIITipusMissatge parTipus);
// Kinds whose records are sent as first supplies (A0) and modifications (A1) apart.
bool TeSeparacioA0A1(tSIITipusMissatge parTipus);
// The book's name for messages (texts 62018 to 62030); empty for the consultations.
QString DonaTexteLlibreSII(tSIITipusMissatge parTipus);

// "1.1" or "1.0": the switch "/SII1.1" or "/SII1.0" (any case; the first one found) of the
// command line, else by the date: "1.1" from 1 July 2018.
QString DonaVersioSII(const QStringList& parArguments, const QDateTime& parAra = QDateTime::currentDateTime());
QString DonaEtiquetaPeriodeSII(const QString& parVersio);
QString DonaEtiquetaEmitidaPerTercers(const QString& parVersio);
QString DonaEtiquetaImportTransmissio(const QString& parVersio);

// Entities for & < > " ', UTF-8, at most 254 bytes: the text is cut before escaping, at the
// last whole character whose escaped form still fits, so no entity or character is split.
QByteArray EscapaTexteXML(const QString& parText);
// Shortest form with a point: 1234.5, 100, -12.345.
QString FormataImportSII(const Money& parImport);
// dd-MM-yyyy.
QString FormataDataSII(const QDate& parData);

// The company row of TXEMP as the SII needs it.
struct tSIIEmpresa {
    int Numero = 0;
    QString Nombre;     // E_NOMBRE
    QString NomFiscal;  // E_NOM_FIS
    QString NIF;        // E_NIF
    QString NIFRep;     // E_NIF_REP
    QString AdmFiscal;  // E_ADM_FIS

    // Raises EM72Error when the company has no row.
    static tSIIEmpresa Llegeix(DbConnection& parConnexio, int parNumero);
};

struct tSIITitular {
    QString Nom;
    QString NIF;
    QString NIFRepresentant;
};
tSIITitular DonaTitularSII(const tSIIEmpresa& parEmpresa);

// The administration of the company's tax administration code (E_ADM_FIS).
tSIIAdministracio DonaAdministracioSII(const QString& parCodiAdmFiscal);

// What a request is written with.
struct tSIIEntorn {
    QString Versio = QStringLiteral("1.1");
    // The working exercise (the open company database's tax year).
    int Exercici = 0;
    // The administration's schema folder, ending in "/".
    QString CarpetaEsquemes;
    tSIIInteraccio* Interaccio = nullptr;

    bool EsVersio11() const { return Versio >= QLatin1String("1.1"); }
};

// The request text being written: element helpers over the output bytes.
class tSIIEscriptor {
public:
    tSIIEscriptor(QByteArray& parSortida, const tSIIEntorn& parEntorn);

    const tSIIEntorn& Entorn() const { return fEntorn; }
    void Obre(const QString& parElement);
    void Tanca(const QString& parElement);
    // A text element: the value escaped.
    void Text(const QString& parElement, const QString& parValor);
    // A value already in its final form (ASCII: amounts, dates, codes).
    void Valor(const QString& parElement, const QString& parValor);
    void Import(const QString& parElement, const Money& parImport);
    void Data(const QString& parElement, const QDate& parData);
    void Cru(const QByteArray& parText);

private:
    QByteArray& fSortida;
    const tSIIEntorn& fEntorn;
};

// One row after another of a query, with the reading of typed values.
class tSIICursor {
public:
    explicit tSIICursor(std::unique_ptr<DbQuery> parQuery);
    ~tSIICursor();
    tSIICursor(tSIICursor&&) noexcept;

    bool Actiu() const { return fActiu; }
    void Seguent();
    bool TeCamp(const QString& parCamp) const;
    // Raise DbEngineError for a column the row lacks.
    QVariant Valor(const QString& parCamp) const;
    QString Text(const QString& parCamp) const;  // as stored
    QString Retallat(const QString& parCamp) const;
    Money Import(const QString& parCamp) const;
    QDate Data(const QString& parCamp) const;
    qint64 Enter(const QString& parCamp) const;
    // The column holds exactly "S".
    bool EsS(const QString& parCamp) const;

private:
    std::unique_ptr<DbQuery> fQuery;
    bool fActiu = false;
};

// Shared blocks of the record writers.
void GravaIDEmisorFactura(const tSIICursor& parRegistre, tSIIEscriptor& parSortida, bool parAmbNom);
void GravaIDFactura(const tSIICursor& parRegistre, tSIIEscriptor& parSortida, bool parRebuda, bool parBaixa);
// parPrefix: "sii" or "siiLR".
void GravaContraparte(const tSIICursor& parRegistre, const QString& parPrefix, tSIIEscriptor& parSortida);
void GravaPeriodeSII(tSIIEscriptor& parSortida, int parExercici, const QString& parPeriode);
// A stored period ("1", "4T") padded to two characters.
QString PeriodeDosCaracters(const QString& parPeriode);

struct tSIIXML_Cabecera {
    // parTipoComunicacion empty: no TipoComunicacion element.
    static void Grava(const tSIIEmpresa& parTXEMP, const QString& parTipoComunicacion, tSIIEscriptor& parSortida);
};

struct tSIIXML_RegistroLRFacturasEmitidas {
    static void Grava(tSIICursor& parSIIA, tSIICursor& parSIIAA, tSIICursor& parSIIAB, tSIICursor& parSIIAC,
                      bool parEsBaixa, tSIIEscriptor& parSortida);
    static void GravaConsulta(int parMes, tSIIEscriptor& parSortida);
};
struct tSIIXML_RegistroLRFacturasRecibidas {
    static void Grava(tSIICursor& parSIIB, tSIICursor& parSIIBA, tSIICursor& parSIIBB, bool parEsBaixa,
                      tSIIEscriptor& parSortida);
    static void GravaConsulta(int parMes, tSIIEscriptor& parSortida);
};
struct tSIIXML_RegistroLRCobros {
    static void Grava(const tSIICursor& parSIIC, tSIIEscriptor& parSortida);
};
struct tSIIte_RegistroLRCobrosMetalico {
    static void Grava(const tSIICursor& parSIID, bool parEsBaixa, tSIIEscriptor& parSortida);
};
struct tSIIXML_RegistroLRPagos {
    static void Grava(const tSIICursor& parSIIE, tSIIEscriptor& parSortida);
};
struct tSIIXML_RegistroLRBienesInversion {
    static void Grava(const tSIICursor& parSIIF, bool parEsBaixa, tSIIEscriptor& parSortida);
};
struct tSIIXML_RegistroLROpIntracomunitaria {
    static void Grava(const tSIICursor& parSIIG, bool parEsBaixa, tSIIEscriptor& parSortida);
};
struct tSIIXML_RegistroLROperacionesSeguros {
    static void Grava(const tSIICursor& parSIIH, bool parEsBaixa, tSIIEscriptor& parSortida);
};
struct tSIIXML_RegistroLRAgenciasViajes {
    static void Grava(const tSIICursor& parSIII, bool parEsBaixa, tSIIEscriptor& parSortida);
};

// Breakdown sections of the invoice books; true when the section was written.
bool GravaDesgloseEmitida(const QString& parSeccio, qint64 parID, tSIICursor& parLinies, tSIIEscriptor& parSortida);
bool GravaDesgloseRebuda(bool parInversio, bool parAgrari, qint64 parID, tSIIEscriptor& parSortida,
                         tSIICursor& parLinies);

// The whole request of one message into parSortida (emptied first); left empty when there is
// nothing to send (consultations are always written). Records rejected earlier as unknown to
// the agency ("3002") go back in the queue first. Warns through parEntorn.Interaccio when a
// message is full. Raises DbEngineError when the records cannot be read.
void GravaSobreSII(const tSIIEmpresa& parTXEMP, int parEmpresa, tSIIModeEnvio parMode, int parMesContrast,
                   QByteArray& parSortida, tSIITipusMissatge parTipus, DbConnection& parConnexio,
                   const tSIIEntorn& parEntorn);
