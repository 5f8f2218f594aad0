#pragma once

// Split of the unit SII.Processos.Envio: the agency's answers, read into one entry per answered
// record and written back into the book as the record's state, error and contrast state.

#include "SII.Processos.Envio.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class DbConnection;

struct tSII_RespostaFactura {
    QString NIF;
    QString CodigoPais;
    QString IDType;
    QString ID;
    QString NumSerieFacturaEmisor;
    QDate FechaFacturaEmisor;
    QString IdentificacionBien;
    QString ClaveOperacion;
    QString EstadoRegistro;  // "C", "E" or "I"
    QString CodigoErrorRegistro;
    QString DescripcionErrorRegistro;
    QString EstadoCuadre;
};
using tSII_RespostesFactura = QList<tSII_RespostaFactura>;

// A supply or cancellation answer; false (after showing the fault, or "Error al procesar
// respuesta ", through parInteraccio) when it carries no EstadoEnvio, or when it nests deeper
// than any answer of the agency (refused unread, with its message).
bool LlegeixRespostaRegistres(tSIITipusMissatge parTipus, const QByteArray& parStream, tSII_RespostesFactura& parLlista,
                              tSIIInteraccio* parInteraccio);
// A consultation answer: the entries that carry a contrast state. False (after its message
// through parInteraccio) only for an answer nested deeper than any answer of the agency.
bool LlegeixRespostaConsulta(tSIITipusMissatge parTipus, const QByteArray& parStream, tSII_RespostesFactura& parLlista,
                             tSIIInteraccio* parInteraccio = nullptr);

// Write the entries back into parTaula for company parEmpresa, in batches of at most 500.
// Raise DbEngineError when a statement fails. parAra stamps the book's last supply.
void TractaRespostaSubministrament(const QByteArray& parStream, const QString& parTaula, tSIITipusMissatge parTipus,
                                   int parEmpresa, DbConnection& parConnexio, tSIIInteraccio* parInteraccio,
                                   const QDateTime& parAra = QDateTime::currentDateTime());
void TractaRespostaBaixa(const QByteArray& parStream, const QString& parTaula, tSIITipusMissatge parTipus,
                         int parEmpresa, DbConnection& parConnexio, tSIIInteraccio* parInteraccio);
void TractaRespostaConsulta(const QByteArray& parStream, const QString& parTaula, tSIITipusMissatge parTipus,
                            int parEmpresa, DbConnection& parConnexio, tSIIInteraccio* parInteraccio = nullptr);

// The answer of a kind, to the routine of its kind (supply, cancellation or consultation).
void TractaRespostaSII(tSIITipusMissatge parTipus, const QByteArray& parStream, int parEmpresa,
                       DbConnection& parConnexio, tSIIInteraccio* parInteraccio);

// The field named by an error 1100: the last word of the description, as a field of the
// table ("TipoNoExenta" is R_TIPO_NOEX), or the word itself.
QString CampErrorSII(const QString& parTaula, const QString& parDescripcio);
