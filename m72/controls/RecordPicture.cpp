#include "RecordPicture.h"

#include "AttachmentZlib.h"
#include "DbConnection.h"
#include "DbMetadata.h"
#include "DbRowView.h"
#include "InputLimits.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "PlatformColours.h"

#include <algorithm>
#include <vector>

namespace {

QString SelectAnnexos(const QString& parTaula)
{
    return QStringLiteral("SELECT X_ANEXO, X_NOMBRE, X_EXTENSION, X_AFICHA FROM ") + parTaula
           + QStringLiteral(" WHERE (X_TABLA=:pX_TABLA) AND (X_CODIGO=:pX_CODIGO) ORDER BY X_AFICHA");
}

// Codes asked in one statement: a Firebird statement takes at most 255 branches, and each
// statement reads in a transaction of its own, so a screen of up to 200 goes in one; MariaDB's IN
// list takes thousands, and each statement there costs the server a fixed round of its own,
// so a screen goes in one.
constexpr int cCodisPerConsultaFirebird = 200;
constexpr int cCodisPerConsultaMySql = 1000;

// The rows of a group of codes in one table, without order (the caller puts each code's rows in
// the order LlegeixTaula reads them: an engine's sort of rows holding files costs more than the
// search); an ordinary row (no mark) comes as its code alone, since only its being there counts,
// and a file is read for marked rows only. A search for the pictures alone (parNomesMarcades)
// asks the marked rows only, and a row's name only where the mark may be the colours' (the
// engine's comparison may fold its case). Firebird tests every condition of an IN list on
// every row it reads, so each code is a branch of its own there; MariaDB takes the list
// through the index.
QString SelectAnnexosGrup(const QString& parTaula, int parCodis, bool parMySql, bool parNomesMarcades)
{
    const QString columnes =
        parNomesMarcades
            ? QStringLiteral("SELECT X_CODIGO, X_AFICHA, CASE WHEN X_AFICHA = 'C' THEN X_NOMBRE ELSE NULL END,"
                             " X_EXTENSION, X_ANEXO FROM ")
                  + parTaula + QStringLiteral(" WHERE (X_TABLA=?) AND (X_AFICHA <> '') AND ")
            : QStringLiteral("SELECT X_CODIGO, X_AFICHA,"
                             " CASE WHEN X_AFICHA IS NULL OR X_AFICHA = '' THEN NULL ELSE X_NOMBRE END,"
                             " CASE WHEN X_AFICHA IS NULL OR X_AFICHA = '' THEN NULL ELSE X_EXTENSION END,"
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

// A record of the screen's search: its code without trailing blanks, what was found, and how
// far its search went.
struct tCodiCercat {
    enum tEstat { Pendent, Fet, UnaPerUna };
    QString Clau;
    tM72ImatgeAnnexTrobada Trobada;
    tEstat Estat = Pendent;
    // The group of the statement that asks it, and its place there.
    qsizetype Grup = -1, Posicio = -1;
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

// Puts a code's rows in order and walks them as the one-record search does; a code that may own
// rows its group's statement gave under a code the engine's collation folds (parPlegades) is
// searched by itself.
void TractaFilesCodi(QList<tFilaAnnex>& parFiles, bool parPlegades, qint64& parMaxBytes, int parResultatSiImatge,
                     tCodiCercat& parCodi)
{
    if (parPlegades || !OrdenaComLaCerca(parFiles)) {
        parCodi.Estat = tCodiCercat::UnaPerUna;
        return;
    }
    for (const tFilaAnnex& fila : std::as_const(parFiles))
        if (TractaFila(fila.Marca, fila.Nom, fila.Extensio, fila.Fitxer, parMaxBytes, parResultatSiImatge,
                       parCodi.Trobada)) {
            parCodi.Estat = tCodiCercat::Fet;
            return;
        }
}

// A text column of the current row as Value(...).toString() gives it, without its trailing blanks.
QString TextFila(const DbRowView& parFila, int parColumna)
{
    if (const std::optional<QByteArrayView> text = parFila.Utf8(parColumna))
        return Utf8WithoutTrailingBlanks(text->data(), text->size());
    return WithoutTrailingBlanks(parFila.Value(parColumna).toString());
}

// A code as a collation that folds case and accents may take it: decomposed, without its marks,
// its case folded.
QString CodiPlegat(const QString& parCodi)
{
    const QString descompost = parCodi.normalized(QString::NormalizationForm_D);
    QString plegat;
    plegat.reserve(descompost.size());
    for (const QChar c : descompost)
        if (c.category() != QChar::Mark_NonSpacing)
            plegat += c;
    return plegat.toCaseFolded();
}

// The codes of a group that may own a row under parCodi, which none of them gives exactly: those
// that fold as it does, every one where none does (the collation folds in a way of its own).
// parPlegats: the group's places by folded code, made at the first such row.
void MarcaPlegats(const QString& parCodi, const QStringList& parClaus, QMultiHash<QString, qsizetype>& parPlegats,
                  std::vector<char>& parMarcats)
{
    if (parPlegats.isEmpty())
        for (qsizetype p = 0; p < parClaus.size(); ++p)
            parPlegats.insert(CodiPlegat(parClaus.at(p)), p);
    const auto [inici, fi] = parPlegats.equal_range(CodiPlegat(parCodi));
    if (inici == fi)
        std::fill(parMarcats.begin(), parMarcats.end(), 1);
    for (auto p = inici; p != fi; ++p)
        parMarcats[size_t(*p)] = 1;
}

// The search of the pending codes (without trailing blanks, none blank) in one table, a group
// of them a statement; a code whose marked row is met is done. A row under a code none of its
// group gives exactly (the engine's collation folds case or accents) leaves the codes without
// rows there, and those that may own it beside their own, to be searched as one record each.
void LlegeixTaulaGrup(DbConnection& parConnexio, const QString& parTaula, const QString& parNomTaula,
                      std::vector<tCodiCercat>& parCodis, const QHash<QString, qsizetype>& parPerClau,
                      int parResultatSiImatge, bool parNomesMarcades)
{
    std::vector<qsizetype> pendents;
    for (qsizetype i = 0; i < qsizetype(parCodis.size()); ++i)
        if (parCodis[size_t(i)].Estat == tCodiCercat::Pendent) {
            parCodis[size_t(i)].Grup = -1;  // a group of the other table's search is none of these
            pendents.push_back(i);
        }
    qint64 maxBytes = -1;
    const bool mySql = DbIsMySql(parConnexio);
    const qsizetype perConsulta = mySql ? cCodisPerConsultaMySql : cCodisPerConsultaFirebird;
    for (qsizetype inici = 0, grup = 0; inici < qsizetype(pendents.size()); inici += perConsulta, ++grup) {
        const qsizetype mida = std::min(perConsulta, qsizetype(pendents.size()) - inici);
        QStringList claus;
        claus.reserve(mida);
        for (qsizetype p = 0; p < mida; ++p) {
            tCodiCercat& codi = parCodis[size_t(pendents[size_t(inici + p)])];
            codi.Grup = grup;
            codi.Posicio = p;
            claus << codi.Clau;
        }
        std::vector<QList<tFilaAnnex>> files(static_cast<size_t>(mida));
        bool altres = false;
        std::vector<char> plegats(static_cast<size_t>(mida), 0);
        QMultiHash<QString, qsizetype> clausPlegades;
        auto query = parConnexio.OpenPositional(SelectAnnexosGrup(parTaula, int(mida), mySql, parNomesMarcades),
                                                ValorsGrup(parNomTaula, claus, mySql));
        // Many rows are ordinary ones: their code and mark are read as the client left them.
        const std::unique_ptr<DbRowView> fila = DbRowView::Of(*query);
        while (fila->Next()) {
            const QString codiFila = TextFila(*fila, 0);
            const auto trobat = parPerClau.constFind(codiFila);
            const tCodiCercat* codi = trobat == parPerClau.cend() ? nullptr : &parCodis[size_t(*trobat)];
            if (!codi || codi->Grup != grup || codi->Estat != tCodiCercat::Pendent) {
                altres = true;
                MarcaPlegats(codiFila, claus, clausPlegades, plegats);
                continue;
            }
            QString marca = TextFila(*fila, 1).trimmed();
            if (parNomesMarcades && marca.isEmpty())
                continue;
            files[size_t(codi->Posicio)].append(
                marca.isEmpty() ? tFilaAnnex{}
                                : tFilaAnnex{std::move(marca), fila->Value(2).toString(),
                                             fila->Value(3).toString().trimmed(), fila->Value(4)});
        }
        for (qsizetype p = 0; p < mida; ++p)
            TractaFilesCodi(files[size_t(p)], altres && (files[size_t(p)].isEmpty() || plegats[size_t(p)]), maxBytes,
                            parResultatSiImatge,
                            parCodis[size_t(pendents[size_t(inici + p)])]);
    }
}

bool HiHaPendents(const std::vector<tCodiCercat>& parCodis)
{
    return std::any_of(parCodis.begin(), parCodis.end(),
                       [](const tCodiCercat& c) { return c.Estat == tCodiCercat::Pendent; });
}

QHash<QString, tM72ImatgeAnnexTrobada> BuscaFitxersGrup(tM72DadesDeThread& parContext, const QString& parNomTaula,
                                                        const QStringList& parCodis, bool parNomesMarcades)
{
    std::vector<tCodiCercat> codis;
    codis.reserve(size_t(parCodis.size()));
    QHash<QString, qsizetype> perClau;
    perClau.reserve(parCodis.size());
    for (const QString& codi : parCodis) {
        QString clau = WithoutTrailingBlanks(codi);
        if (!codi.trimmed().isEmpty() && !perClau.contains(clau)) {
            perClau.insert(clau, qsizetype(codis.size()));
            codis.emplace_back().Clau = std::move(clau);
        }
    }
    if (!codis.empty()) {
        const QString propia = tM72Idioma::IdentitatPrograma().Programa2.toUpper() + QStringLiteral("ANX");
        LlegeixTaulaGrup(parContext.GetConnexioEmpresa(), propia, parNomTaula, codis, perClau, 1, parNomesMarcades);
        if (HiHaPendents(codis)) {
            parContext.ObraBDTextesiAnnexes();
            DbConnection& textos = parContext.ConnexioTextesiAnnexes();
            if (textos.Connected())
                LlegeixTaulaGrup(textos, QStringLiteral("ANEXOS"), parNomTaula, codis, perClau, 2, parNomesMarcades);
        }
    }
    QHash<QString, tM72ImatgeAnnexTrobada> perCodi;
    perCodi.reserve(parCodis.size());
    for (const QString& codi : parCodis) {
        const auto trobat = perClau.constFind(WithoutTrailingBlanks(codi));
        if (trobat == perClau.cend()) {
            perCodi.insert(codi, {});
        } else if (const tCodiCercat& cercat = codis[size_t(*trobat)]; cercat.Estat == tCodiCercat::UnaPerUna) {
            tM72ImatgeAnnexTrobada una = BuscaFitxerImatgeAnnex(parContext, parNomTaula, codi);
            una.HiHaAnnex = una.HiHaAnnex && !parNomesMarcades;
            perCodi.insert(codi, std::move(una));
        } else {
            perCodi.insert(codi, cercat.Trobada);
        }
    }
    return perCodi;
}

}  // namespace

QHash<QString, tM72ImatgeAnnexTrobada> BuscaFitxersImatgeAnnex(tM72DadesDeThread& parContext,
                                                               const QString& parNomTaula,
                                                               const QStringList& parCodis)
{
    return BuscaFitxersGrup(parContext, parNomTaula, parCodis, false);
}

QHash<QString, tM72ImatgeAnnexTrobada> BuscaImatgesAnnexPantalla(tM72DadesDeThread& parContext,
                                                                 const QString& parNomTaula,
                                                                 const QStringList& parCodis)
{
    return BuscaFitxersGrup(parContext, parNomTaula, parCodis, true);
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
