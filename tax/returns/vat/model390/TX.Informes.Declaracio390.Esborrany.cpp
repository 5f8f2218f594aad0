/*
 * Gives the draft of model 390 its data: one row in the memory table TXTEM for each return the
 * report's condition selects, joined with its company. Previ runs the base class first, then works
 * out which kind of part it was given and takes the data context from it. PreparaTaulaEsborrany390
 * builds the table on a fresh connection, fills it from the company database and leaves it at the
 * first row. The connection goes into a holder object that is a child of the part, and the part's
 * ConnexioSQL is a plain pointer into that holder. A new run therefore switches the pointer first
 * and destroys the earlier holders last.
 */
#include "TX.Informes.Declaracio390.Esborrany.h"

#include "DbConnection.h"
#include "FilingRecordHelpers.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.h"
#include "Money.h"

#include <QVariant>

namespace {

// Keeps a merge part's data connection as long as the part.
class tConnexioDeLaPart : public QObject {
public:
    tConnexioDeLaPart(QObject* parPart, std::unique_ptr<tM72ConnexioTemporal> parConnexio)
        : QObject(parPart), Connexio(std::move(parConnexio))
    {
        // Previ finds the holders of earlier runs by this name, so it must stay equal to the
        // literals in its findChildren calls.
        setObjectName(QStringLiteral("ConnexioEsborrany390"));
    }
    std::unique_ptr<tM72ConnexioTemporal> Connexio;
};

tM72DefTaula DefinicioTXTEM(tM72DadesDeThread& parContext)
{
    tM72DefTaula t;
    t.Nom = QStringLiteral("TXTEM");
    t.TipusBaseDades = tM72BD_Temporal;
    t.DefCamps = std::make_shared<tM72DefinicioCamps>();
    // When the context has no field list for TX390 the table gets just the fields added below, and
    // the FieldIndex test in the fill loop passes over the rest.
    const int index = parContext.QuinaTaulaEs(QStringLiteral("TX390"));
    if (index >= 0 && parContext.DefTaules().at(index).DefCamps)
        CopiaDefinicioCampsTotal(*parContext.DefTaules().at(index).DefCamps, *t.DefCamps);
    AfegeixCamps(*t.DefCamps,
                 {QStringLiteral("D_658_7"), QStringLiteral("D_084_7"), QStringLiteral("D_659_7"), QStringLiteral("D_658_8"),
                  QStringLiteral("D_084_8"), QStringLiteral("D_659_8")},
                 tMoneda, 14, 2, d_Total);
    const std::pair<const char*, quint16> textos[] = {{"E_NIF", 14},   {"E_NOMBRE", 30}, {"E_PERSONA", 40}, {"E_NOM_FIS", 40},
                                                      {"NIF_REP", 9},  {"NOM_REP", 30},  {"DOM_REP", 40},   {"NUM_REP", 5},
                                                      {"TEL_REP", 22}, {"LOC_REP", 40},  {"CP_REP", 5}};
    for (const auto& [nom, longitud] : textos)
        AfegeixCamps(*t.DefCamps, {QLatin1String(nom)}, tCaracter, longitud, 0, d_Total);
    return t;
}

QString Text(const DbQuery& parQuery, const char* parCamp)
{
    return parQuery.Value(QLatin1String(parCamp)).toString().trimmed();
}

}  // namespace

void CopiaDefinicioCampsTotal(const tM72DefinicioCamps& parOrigen, tM72DefinicioCamps& parDesti)
{
    // Name, type, length and decimals are carried over, while the source's access and constraint
    // are replaced. Fields already in parDesti stay, since this only adds.
    for (int i = 0; i < parOrigen.Count(); ++i) {
        const tM72DefinicioCamp* camp = parOrigen[i];
        AfegeixCamps(parDesti, {camp->NomCamp}, camp->Tipus, camp->Longitud, camp->Decimals, d_Total, tcNormal);
    }
}

tM72TaulaMemoria& PreparaTaulaEsborrany390(tM72DadesDeThread& parContext, const QString& parCondicions,
                                            std::unique_ptr<tM72ConnexioTemporal>& parConnexio)
{
    // Whatever the caller had open through parConnexio ends here, so nothing may still point at
    // it. Previ passes an empty pointer and keeps the old connection in its holder meanwhile.
    parConnexio.reset();
    tM72TaulaMemoria& taula = CreaTaulaTemporal(parConnexio, DefinicioTXTEM(parContext), false);
    // The join is an inner one: a return whose company has no TXEMP row gives no draft row.
    auto query = parContext.GetConnexioEmpresa().Open(QStringLiteral("SELECT * FROM TX390 JOIN TXEMP ON D_EMPRESA=E_NUMERO WHERE ")
                                                      + parCondicions.trimmed()
                                                      + QStringLiteral(" ORDER BY  D_EMPRESA,D_PERIODO,D_NUM_DEC"));
    while (query->Next()) {
        taula.Append();
        for (int i = 0; i < query->FieldCount(); ++i) {
            const QString nom = query->FieldName(i).toUpper();
            // Company columns are not copied wholesale: four go in by name further down and others
            // only feed the representative's block. Binary columns are left out altogether.
            if (nom.startsWith(QLatin1String("E_")) || query->Value(i).typeId() == QMetaType::QByteArray)
                continue;
            if (taula.FieldIndex(nom) >= 0)
                taula.SetFieldValue(nom, query->Value(i));
        }
        // Page 6: the settlement column without shares, the administrations' with them.
        bool senseQuotes = true;
        // One share other than zero is enough to move the amounts. With all five at zero, a D_658
        // of 100.00 goes to D_658_7 and D_658_8 gets 0; with D_088 at 40 the two change places.
        for (const char* camp : {"D_087", "D_088", "D_089", "D_090", "D_091"})
            senseQuotes = senseQuotes && Money::fromVariant(query->Value(QLatin1String(camp))).isZero();
        const char* columna = senseQuotes ? "_7" : "_8";
        const char* altra = senseQuotes ? "_8" : "_7";
        for (const char* casella : {"D_658", "D_084", "D_659"}) {
            taula.SetFieldValue(QLatin1String(casella) + QLatin1String(columna),
                                Money::fromVariant(query->Value(QLatin1String(casella))).toVariant());
            taula.SetFieldValue(QLatin1String(casella) + QLatin1String(altra), Money().toVariant());
        }
        for (const char* camp : {"E_NIF", "E_NOMBRE", "E_PERSONA", "E_NOM_FIS"})
            taula.SetFieldValue(QLatin1String(camp), query->Value(QLatin1String(camp)));

        // The representative's block, for natural persons and entities without legal personality.
        const QString nif = Text(*query, "E_NIF");
        const QString nifRep = Text(*query, "E_NIF_REP");
        // The block needs both a representative's NIF and a holder that is a natural person or has
        // a NIF beginning with E. Otherwise the address fields are blanked, the D_NOMR to D_NOTR
        // values copied from TX390 stay as they are, and the row is posted here because the loop
        // skips the Post at its end.
        if (nifRep.isEmpty() || (!EsNIFPersonaFisica(nif) && !nif.startsWith(u'E'))) {
            for (const char* camp : {"DOM_REP", "NUM_REP", "LOC_REP", "CP_REP", "TEL_REP"})
                taula.SetFieldValue(QLatin1String(camp), QString());
            taula.Post();
            continue;
        }
        taula.SetFieldValue(QStringLiteral("NIF_REP"), nifRep);
        taula.SetFieldValue(QStringLiteral("NOM_REP"), Text(*query, "E_REPNOMBR"));
        QString poblacio, codiPostal, carrer, numero;
        const QString localitat = Text(*query, "E_LOC_FIS");
        // The fiscal locality and address win, and the general ones step in when those are blank
        // after trimming.
        SeparaCodiPostalPoblacio(localitat.isEmpty() ? Text(*query, "E_LOCALID") : localitat, poblacio, codiPostal);
        const QString domicili = Text(*query, "E_DOM_FIS");
        SeparaCarrerNumero(domicili.isEmpty() ? Text(*query, "E_DOMICIL") : domicili, carrer, numero);
        taula.SetFieldValue(QStringLiteral("LOC_REP"), poblacio);
        taula.SetFieldValue(QStringLiteral("CP_REP"), codiPostal);
        taula.SetFieldValue(QStringLiteral("DOM_REP"), carrer);
        taula.SetFieldValue(QStringLiteral("NUM_REP"), numero);
        taula.SetFieldValue(QStringLiteral("TEL_REP"), Text(*query, "E_TELEFONO"));
        // With the block filled, the fifteen fields D_NOMR01 to D_NOTR03 that came over from TX390
        // are emptied again. D_FEPR gets a null value where the others get an empty text.
        for (int r = 1; r <= 3; ++r)
            for (const char* camp : {"D_NOMR", "D_APER", "D_NIFR", "D_FEPR", "D_NOTR"})
                taula.SetFieldValue(QStringLiteral("%1%2").arg(QLatin1String(camp)).arg(r, 2, 10, QLatin1Char('0')),
                                    QString::fromLatin1(camp) == QLatin1String("D_FEPR") ? QVariant() : QVariant(QString()));
        taula.Post();
    }
    taula.First();
    return taula;
}

bool tTXB390F::Previ(QObject* parPart) const
{
    // The base's result is what every path returns; the table is prepared even when it is false.
    const bool resultat = TTXABSBF::Previ(parPart);
    // A banded part (a user's own layout; the shipped draft is a merge text) reads the same rows,
    // from a connection it keeps, each run replacing the rows of the one before. The rows come
    // through the report's own context: a queued print runs on a thread of its own, whose
    // connections are its own.
    if (auto* informe = dynamic_cast<tLLInforme*>(parPart)) {
        tM72DadesDeThread* context = informe->ContextDades();
        if (!context)
            return resultat;
        // Collected before the new holder exists, because that one bears the same name and would
        // otherwise be deleted with the old ones.
        const QList<QObject*> anteriors =
            informe->findChildren<QObject*>(QStringLiteral("ConnexioEsborrany390"), Qt::FindDirectChildrenOnly);
        std::unique_ptr<tM72ConnexioTemporal> connexio;
        PreparaTaulaEsborrany390(*context, informe->Opcions.fBuscaValorOpcio(QStringLiteral("Expresion_Condiciones")).toString(),
                                 connexio);
        auto* holder = new tConnexioDeLaPart(informe, std::move(connexio));
        informe->ConnexioSQL = holder->Connexio.get();
        // Last on purpose: until ConnexioSQL points at the new connection, the part still refers
        // to the one these holders own.
        qDeleteAll(anteriors);
        return resultat;
    }
    // A mail-merge part reads its rows from the same table, through its own connection for the
    // run; the condition is its options' (or, set by hand, its property).
    auto* fusio = dynamic_cast<tLLFusionRTF*>(parPart);
    // The context belongs to the document, so a merge part whose parent is not a tLLDocument ends
    // with the base's work alone.
    auto* document = fusio ? dynamic_cast<tLLDocument*>(fusio->parent()) : nullptr;
    tM72DadesDeThread* context = document ? document->ThreadM72Ptr : nullptr;
    if (!context)
        return resultat;
    const QList<QObject*> anteriors =
        fusio->findChildren<QObject*>(QStringLiteral("ConnexioEsborrany390"), Qt::FindDirectChildrenOnly);
    QString condicions = fusio->Opcions.fBuscaValorOpcio(QStringLiteral("Expresion_Condiciones")).toString();
    if (condicions.trimmed().isEmpty())
        condicions = fusio->property("Expresion_Condiciones").toString();
    std::unique_ptr<tM72ConnexioTemporal> connexio;
    PreparaTaulaEsborrany390(*context, condicions, connexio);
    auto* holder = new tConnexioDeLaPart(fusio, std::move(connexio));
    fusio->ConnexioSQL = holder->Connexio.get();
    // The address is stored as a number, so whoever reads it must turn it back into a DbConnection
    // pointer and no other type; the cast to the base comes first because the two addresses may
    // differ. It is valid only while this holder lives, that is, until the next run or the end of
    // the part.
    fusio->setProperty("ConexionTablaTemporal",
                       QVariant::fromValue(reinterpret_cast<quintptr>(static_cast<DbConnection*>(holder->Connexio.get()))));
    qDeleteAll(anteriors);
    return resultat;
}
