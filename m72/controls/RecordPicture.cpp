#include "RecordPicture.h"

#include "AttachmentZlib.h"
#include "DbConnection.h"
#include "DbMetadata.h"
#include "InputLimits.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "PlatformColours.h"

#include <QSet>

#include <algorithm>

namespace {

QString SelectAnnexos(const QString& parTaula)
{
    return QStringLiteral("SELECT X_ANEXO, X_NOMBRE, X_EXTENSION, X_AFICHA FROM ") + parTaula
           + QStringLiteral(" WHERE (X_TABLA=:pX_TABLA) AND (X_CODIGO=:pX_CODIGO) ORDER BY X_AFICHA");
}

// Codes asked in one statement: a Firebird statement takes at most 255 branches; MariaDB's IN
// list takes thousands, and each statement there costs the server a fixed round of its own,
// so a screen goes in one.
constexpr int cCodisPerConsultaFirebird = 100;
constexpr int cCodisPerConsultaMySql = 1000;

// The rows of a group of codes in one table, without order (the caller puts each code's rows in
// the order LlegeixTaula reads them: an engine's sort of rows holding files costs more than the
// search); the file is read for marked rows only, never for the ordinary attachments. Firebird
// tests every condition of an IN list on every row it reads, so each code is a branch of its
// own there; MariaDB takes the list through the index.
QString SelectAnnexosGrup(const QString& parTaula, int parCodis, bool parMySql)
{
    const QString columnes = QStringLiteral("SELECT X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA,"
                                            " CASE WHEN X_AFICHA IS NULL OR X_AFICHA = '' THEN NULL ELSE X_ANEXO END FROM ")
                             + parTaula + QStringLiteral(" WHERE (X_TABLA=?) AND ");
    if (parMySql)
        return columnes + QStringLiteral("X_CODIGO IN (?") + QStringLiteral(",?").repeated(parCodis - 1)
               + QStringLiteral(")");
    const QString branca = columnes + QStringLiteral("(X_CODIGO=?)");
    QString sql = branca;
    for (int i = 1; i < parCodis; ++i)
        sql += QStringLiteral(" UNION ALL ") + branca;
    return sql;
}

// The values of that statement: the table name before each code, or once before the list.
QVariantList ValorsGrup(const QString& parNomTaula, const QStringList& parCodis, bool parMySql)
{
    QVariantList valors;
    for (const QString& codi : parCodis) {
        if (!parMySql || valors.isEmpty())
            valors << parNomTaula;
        valors << codi;
    }
    return valors;
}

// One row of a record's attachments, in the order of their marks; true once the marked row was
// met (loaded or not). A marked file of another kind (a PDF) is never inflated; a picture no
// further than the limit (read at the first one: parMaxBytes below zero until then). Decoded by
// the caller: a file that is no picture counts as none there.
bool TractaFila(const QString& parMarca, const QString& parNom, const QString& parExtensio, const QVariant& parFitxer,
                qint64& parMaxBytes, int parResultatSiImatge, tM72ImatgeAnnexTrobada& parTrobada)
{
    if (parMarca.isEmpty()) {
        parTrobada.HiHaAnnex = true;
        return false;
    }
    if (parMarca == QLatin1String("C")) {
        LlegeixColorsAnnex(parNom, parTrobada.ColorFons, parTrobada.ColorTexte);
        return true;
    }
    if (!EsExtensioImatgeAnnex(parExtensio))
        return true;
    if (parMaxBytes < 0)
        parMaxBytes = LimitsEntrada().MaxBytesImatge;
    QByteArray fitxer;
    if (DescomprimeixAnnex(parFitxer.toByteArray(), fitxer, parMaxBytes) && !fitxer.isEmpty()) {
        parTrobada.Fitxer = std::move(fitxer);
        parTrobada.Extensio = parExtensio;
        parTrobada.Resultat = parResultatSiImatge;
    }
    return true;
}

// Reads the rows of one record in one table; true when a marked row was found.
bool LlegeixTaula(DbConnection& parConnexio, const QString& parTaula, const tM72Opcions& parParams,
                  int parResultatSiImatge, tM72ImatgeAnnexTrobada& parTrobada)
{
    qint64 maxBytes = -1;
    auto query = parConnexio.Open(SelectAnnexos(parTaula), parParams);
    while (query->Next())
        if (TractaFila(query->Value(3).toString().trimmed(), query->Value(1).toString(),
                       query->Value(2).toString().trimmed(), query->Value(0), maxBytes, parResultatSiImatge, parTrobada))
            return true;
    return false;
}

// One row of a group's search, kept until its code's rows are put in order.
struct tFilaAnnex {
    QString Marca, Nom, Extensio;
    QVariant Fitxer;
};

// A code's rows as the one-record search meets them (ORDER BY X_AFICHA): the ordinary rows (no
// mark: NULL or blank) first, then its marked rows. False when they hold more than one mark: the
// engine's collation alone orders those, so the code is searched by itself.
bool OrdenaComLaCerca(QList<tFilaAnnex>& parFiles)
{
    const QString* marca = nullptr;
    for (const tFilaAnnex& fila : std::as_const(parFiles)) {
        if (fila.Marca.isEmpty())
            continue;
        if (marca && *marca != fila.Marca)
            return false;
        marca = &fila.Marca;
    }
    std::stable_partition(parFiles.begin(), parFiles.end(), [](const tFilaAnnex& f) { return f.Marca.isEmpty(); });
    return true;
}

// The search of a group of codes (without trailing blanks, none blank) in one table, for those
// not yet done; a code whose marked row is met is done. A row under a code none of them gives
// exactly (the engine's collation folds case or accents) leaves the codes without rows there
// to parUnaPerUna, searched as one record each.
void LlegeixTaulaGrup(DbConnection& parConnexio, const QString& parTaula, const QString& parNomTaula,
                      const QStringList& parCodis, int parResultatSiImatge,
                      QHash<QString, tM72ImatgeAnnexTrobada>& parTrobades, QSet<QString>& parFets,
                      QSet<QString>& parUnaPerUna)
{
    QStringList pendents;
    for (const QString& codi : parCodis)
        if (!parFets.contains(codi) && !parUnaPerUna.contains(codi))
            pendents << codi;
    qint64 maxBytes = -1;
    const bool mySql = DbIsMySql(parConnexio);
    const int perConsulta = mySql ? cCodisPerConsultaMySql : cCodisPerConsultaFirebird;
    for (qsizetype inici = 0; inici < pendents.size(); inici += perConsulta) {
        const QStringList grup = pendents.mid(inici, perConsulta);
        QHash<QString, QList<tFilaAnnex>> perCodi;
        for (const QString& codi : grup)
            perCodi.insert(codi, {});
        bool altres = false;
        auto query = parConnexio.OpenPositional(SelectAnnexosGrup(parTaula, int(grup.size()), mySql),
                                                ValorsGrup(parNomTaula, grup, mySql));
        while (query->Next()) {
            const auto files = perCodi.find(WithoutTrailingBlanks(query->Value(0).toString()));
            if (files == perCodi.end()) {
                altres = true;
                continue;
            }
            files->append(tFilaAnnex{query->Value(3).toString().trimmed(), query->Value(1).toString(),
                                     query->Value(2).toString().trimmed(), query->Value(4)});
        }
        for (const QString& codi : grup) {
            QList<tFilaAnnex>& files = perCodi[codi];
            if (files.isEmpty()) {
                if (altres)
                    parUnaPerUna.insert(codi);
                continue;
            }
            if (!OrdenaComLaCerca(files)) {
                parUnaPerUna.insert(codi);
                continue;
            }
            for (const tFilaAnnex& fila : files)
                if (TractaFila(fila.Marca, fila.Nom, fila.Extensio, fila.Fitxer, maxBytes, parResultatSiImatge,
                               parTrobades[codi])) {
                    parFets.insert(codi);
                    break;
                }
        }
    }
}

}  // namespace

QHash<QString, tM72ImatgeAnnexTrobada> BuscaFitxersImatgeAnnex(tM72DadesDeThread& parContext,
                                                               const QString& parNomTaula,
                                                               const QStringList& parCodis)
{
    QStringList codis;
    QSet<QString> vistos;
    for (const QString& codi : parCodis) {
        const QString clau = WithoutTrailingBlanks(codi);
        if (!codi.trimmed().isEmpty() && !vistos.contains(clau)) {
            vistos.insert(clau);
            codis << clau;
        }
    }
    QHash<QString, tM72ImatgeAnnexTrobada> trobades;
    QSet<QString> fets, unaPerUna;
    if (!codis.isEmpty()) {
        const QString propia = tM72Idioma::IdentitatPrograma().Programa2.toUpper() + QStringLiteral("ANX");
        LlegeixTaulaGrup(parContext.GetConnexioEmpresa(), propia, parNomTaula, codis, 1, trobades, fets, unaPerUna);
        if (fets.size() + unaPerUna.size() < codis.size()) {
            parContext.ObraBDTextesiAnnexes();
            DbConnection& textos = parContext.ConnexioTextesiAnnexes();
            if (textos.Connected())
                LlegeixTaulaGrup(textos, QStringLiteral("ANEXOS"), parNomTaula, codis, 2, trobades, fets, unaPerUna);
        }
    }
    QHash<QString, tM72ImatgeAnnexTrobada> perCodi;
    for (const QString& codi : parCodis) {
        const QString clau = WithoutTrailingBlanks(codi);
        perCodi.insert(codi, unaPerUna.contains(clau) ? BuscaFitxerImatgeAnnex(parContext, parNomTaula, codi)
                                                      : trobades.value(clau));
    }
    return perCodi;
}

bool EsExtensioImatgeAnnex(const QString& parExtensio)
{
    static const QStringList cExtensions{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                         QStringLiteral("png"), QStringLiteral("gif"), QStringLiteral("tiff")};
    return cExtensions.contains(parExtensio.trimmed(), Qt::CaseInsensitive);
}

tM72ImatgeAnnexTrobada BuscaFitxerImatgeAnnex(tM72DadesDeThread& parContext, const QString& parNomTaula,
                                              const QString& parCodi)
{
    tM72ImatgeAnnexTrobada trobada;
    if (parCodi.trimmed().isEmpty())
        return trobada;
    const tM72Opcions params = DbParams({{QStringLiteral("pX_TABLA"), parNomTaula}, {QStringLiteral("pX_CODIGO"), parCodi}});
    const QString propia = tM72Idioma::IdentitatPrograma().Programa2.toUpper() + QStringLiteral("ANX");
    if (LlegeixTaula(parContext.GetConnexioEmpresa(), propia, params, 1, trobada))
        return trobada;
    parContext.ObraBDTextesiAnnexes();
    DbConnection& textos = parContext.ConnexioTextesiAnnexes();
    if (textos.Connected())
        LlegeixTaula(textos, QStringLiteral("ANEXOS"), params, 2, trobada);
    return trobada;
}

int BuscaImatgeAnnex(tM72DadesDeThread& parContext, const QString& parNomTaula, const QString& parCodi,
                     qint64& parColorFons, qint64& parColorTexte, bool& parHiHaAnnex, QImage& parImatge)
{
    parHiHaAnnex = false;
    parColorFons = cSenseColorAnnex;
    parColorTexte = cSenseColorAnnex;
    parImatge = QImage();
    tM72ImatgeAnnexTrobada trobada = BuscaFitxerImatgeAnnex(parContext, parNomTaula, parCodi);
    parHiHaAnnex = trobada.HiHaAnnex;
    parColorFons = trobada.ColorFons;
    parColorTexte = trobada.ColorTexte;
    if (trobada.Resultat == 0)
        return 0;
    if (!parImatge.loadFromData(trobada.Fitxer)) {
        parImatge = QImage();
        return 0;
    }
    return trobada.Resultat;
}

bool CarregaImatgeAnnex(tM72DadesDeThread& parContext, const QString& parNomTaula, const QString& parCodi,
                        QImage& parImatge, bool& parHiHaAnnex)
{
    qint64 fons = cSenseColorAnnex, texte = cSenseColorAnnex;
    const int resultat = BuscaImatgeAnnex(parContext, parNomTaula, parCodi, fons, texte, parHiHaAnnex, parImatge);
    return resultat == 1 || resultat == 2;
}

bool LlegeixColorAnnex(const QString& parText, qint64& parColor)
{
    const QString text = parText.trimmed();
    if (text.isEmpty())
        return false;
    // The platform's colour names ("clRed") as its own colour syntax takes them.
    if (quint32 nomenat = 0; ColorPerNomPlataforma(text, nomenat)) {
        parColor = nomenat;
        return true;
    }
    bool ok = false;
    const qint64 valor = text.startsWith(u'$') ? text.mid(1).toLongLong(&ok, 16) : text.toLongLong(&ok, 10);
    if (!ok || text == QLatin1String("$") || valor < -0x80000000LL || valor > 0xFFFFFFFFLL)
        return false;
    parColor = valor;
    return true;
}

void LlegeixColorsAnnex(const QString& parNom, qint64& parColorFons, qint64& parColorTexte)
{
    parColorFons = cColorFonsAnnexDefecte;
    parColorTexte = cColorTexteAnnexDefecte;
    if (parNom.trimmed().isEmpty())
        return;
    const QStringList peces = parNom.split(u'|');
    qint64 valor = 0;
    if (LlegeixColorAnnex(peces.value(0), valor))
        parColorFons = valor;
    if (LlegeixColorAnnex(peces.value(1), valor))
        parColorTexte = valor;
}

QString FormataColorAnnex(qint64 parColor)
{
    return QStringLiteral("$") + QStringLiteral("%1").arg(quint32(parColor), 8, 16, QLatin1Char('0')).toUpper();
}

QString ProtegeNomFitxer(const QString& parText)
{
    static const std::pair<QChar, const char*> cCanvis[] = {
        {u'$', "$A"}, {u'*', "$B"}, {u'?', "$C"}, {QChar(0xBF), "$D"}, {u'/', "$E"}, {u'\\', "$F"}, {u'>', "$G"},
        {u'<', "$H"}, {u':', "$I"}, {u',', "$J"}, {u';', "$K"}, {u'+', "$L"}, {u' ', "$N"}};
    QString text = parText;
    for (const auto& [caracter, substitut] : cCanvis)
        text.replace(caracter, QLatin1String(substitut));
    return text;
}
