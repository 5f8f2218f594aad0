#pragma once

// The database work of the SII records window: a record saved with its invoice lines and relation
// lists in one transaction, a record deleted, cancelled or restored, the book's records deleted in
// bulk, the relation lists and breakdown lines loaded and written, and the opening check that
// forgets submissions made before the SII started.

#include "Money.h"
#include "SII.Manteniment.Regles.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class DbConnection;

// The book's table ("TXSIIA") and its line tables ("TXSIIAA"), with the program's prefix.
QString TaulaLlibreSII(QChar parLlibre, const QString& parSufix = QString());

// --- Relation lists (grouped invoices, rectified invoices, property data) ---

enum class tSIITipusRelacio { AgrupadesEmeses, RectificadesEmeses, DatosInmuebleEmeses, AgrupadesRebudes, RectificadesRebudes };
enum class tSIIEstatLlista { PendentCarregar, CarregatiNoModificat, CarregatiSiModificat };

// Items joined by the character of code 1: "dd/MM/yy" date and number, or situation and reference.
struct tSIILlistaDades {
    QStringList Items;
    tSIIEstatLlista Estat = tSIIEstatLlista::PendentCarregar;
};
inline constexpr QChar cSeparadorSII = QChar(1);

struct tSIIDadesRelacio {
    QString Taula;
    QString OrdreCamps;
    QString Tipus;  // R_TIPO, empty for property data
};
tSIIDadesRelacio DonaDadesRelacioSII(tSIITipusRelacio parTipus);
bool EsRelacioRectificadesSII(tSIITipusRelacio parTipus);

// Loads the record's rows of the kind into the list (unchanged afterwards).
void CarregaRelacioSII(DbConnection& parConnexio, tSIITipusRelacio parTipus, qint64 parID, tSIILlistaDades& parLlista);
// How many rows of the kind the record has (the caption of its button).
qint64 CompteRelacioSII(DbConnection& parConnexio, tSIITipusRelacio parTipus, qint64 parID);
// Rewrites the record's rows of the kind when the list was changed; inside the caller's transaction.
void GravaRelacioSII(DbConnection& parConnexio, tSIITipusRelacio parTipus, qint64 parID, tSIILlistaDades& parLlista);

// What the dialog of a list keeps when it is confirmed: the complete rows (both values not
// blank, trimmed) in order. A repeated pair refuses (its row in parFilaRepetida, text 62412); rows
// equal to the list's items leave it as it was; others replace them and mark it changed.
bool DesaLlistaRelacioSII(const QList<QPair<QString, QString>>& parFiles, tSIILlistaDades& parLlista,
                          int* parFilaRepetida = nullptr);
// A row of the dialog is valid when empty or with both values (else 62413), and not repeated (62412).
int ValidaFilaRelacioSII(const QList<QPair<QString, QString>>& parFiles, int parFila);

// --- Breakdown lines ---

// A line of the subject grid (issued) or of the received grid.
struct tSIILiniaIVA {
    Money TipusIVA, BI, QuotaIVA, TipusReq, QuotaReq, PorAGP, ImpAGP;
    bool EsBuida() const;
    bool operator==(const tSIILiniaIVA&) const = default;
};
struct tSIILiniaExempta {
    QString Causa;
    Money BI;
    bool operator==(const tSIILiniaExempta&) const = default;
};

// One breakdown of an issued invoice: "F" breakdown, "P" services, "T" deliveries.
class tSIIMarcFacturaEmesa {
public:
    explicit tSIIMarcFacturaEmesa(QChar parTipus = u'F') : fTipus(parTipus) {}
    QChar Tipus() const { return fTipus; }
    bool EsServeis() const { return fTipus == u'P'; }

    QList<tSIILiniaIVA> Subjectes;
    QList<tSIILiniaExempta> Exemptes;
    QString TipusNoExempt;  // "S1", "S2" or empty (counts as "S1")
    Money NoSubjecta714, NoSubjectaTAI;
    // The user changed the subject grid.
    bool SubjectesModificades = false;

    void PosaTotEnBlanc();
    bool EstaBuit() const;
    // The first exempt row with a base and no cause; -1 when none.
    int ExemptaSenseCausa() const;
    void Carrega(DbConnection& parConnexio, qint64 parID);
    // Rewrites what changed since loading; inside the caller's transaction.
    void Grava(DbConnection& parConnexio, qint64 parID);

private:
    QChar fTipus;
    QString fTipusCarregat;
    QList<tSIILiniaExempta> fExemptesCarregades;
    Money fNoSubjecta714Carregat, fNoSubjectaTAICarregat;
};

// One breakdown of a received invoice: "F" VAT breakdown, "I" reverse charge.
class tSIIMarcFacturaRebuda {
public:
    explicit tSIIMarcFacturaRebuda(QChar parTipus = u'F') : fTipus(parTipus) {}
    QChar Tipus() const { return fTipus; }
    QList<tSIILiniaIVA> Linies;
    bool Modificades = false;

    void PosaTotEnBlanc() { Linies.clear(); }
    bool EstaBuit() const;
    Money CalculaTotalDeduible() const;
    void Carrega(DbConnection& parConnexio, qint64 parID);
    void Grava(DbConnection& parConnexio, qint64 parID);

private:
    QChar fTipus;
};

// --- Saving and deleting ---

// A record of a book as the detail gives it: typed values by field (a money, a date, a text), its
// id (0 for a new one) and, for books A and B, its lines and lists.
struct tSIIRegistre {
    QChar Llibre;
    int Empresa = 0;
    qint64 ID = 0;
    QMap<QString, QVariant> Camps;
    QList<tSIIMarcFacturaEmesa>* MarcsEmesa = nullptr;
    QList<tSIIMarcFacturaRebuda>* MarcsRebuda = nullptr;
    QList<std::pair<tSIITipusRelacio, tSIILlistaDades*>> Relacions;
};

struct tSIIResultatGravacio {
    bool Ok = false;
    qint64 ID = 0;
    // The engine's message when it failed (the window shows 60161).
    QString Error;
};

// Writes the record, moving a sent one back to pending (EstatDespresDeGravarSII), then its lines
// and changed lists under its id, all in one transaction: on any failure nothing is written.
tSIIResultatGravacio GravaRegistreSII(DbConnection& parConnexio, tSIIRegistre& parRegistre);

struct tSIIResultatEsborrar {
    bool Ok = false;
    tSIIAccioEsborrar Accio = tSIIAccioEsborrar::Elimina;
    QString Error;
};
// Deletes the record, restores it or marks it for cancellation by its state (read from the table).
tSIIResultatEsborrar EsborraRegistreSII(DbConnection& parConnexio, QChar parLlibre, qint64 parID);

// The delete dialog: the company's records of the book in the date range (books D and H have no
// invoice date: every record), only those pending without error and those accepted with errors
// unless parTots. One transaction; the number removed, or the engine's message.
struct tSIIResultatEsborrarLlibre {
    bool Ok = false;
    qint64 Esborrats = 0;
    QString Error;
};
tSIIResultatEsborrarLlibre EsborraRegistresLlibreSII(DbConnection& parConnexio, const QString& parTaula, int parEmpresa,
                                                     const QDate& parInicial, const QDate& parFinal, bool parTots);
bool LlibreSenseDataFacturaSII(const QString& parTaula);

// The company's observations in its SII header; the engine's message when it fails.
QString GravaObservacionsSII(DbConnection& parConnexio, int parEmpresa, const QString& parObservacions);

// The opening check: outside test mode and once the SII started, a submission date before its
// start asks 60185 (parConfirma); OK empties every book and clears every submission date of every
// company in one transaction. False when the user refused or the purge failed.
bool VerificaSIIPeriodeTest(DbConnection& parConnexio, bool parModeTest, const std::function<bool(int)>& parConfirma,
                            const QDate& parAvui = QDate::currentDate(), QString* parError = nullptr);
