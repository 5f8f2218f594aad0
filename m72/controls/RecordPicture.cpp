#include "RecordPicture.h"

#include "AttachmentZlib.h"
#include "DbConnection.h"
#include "InputLimits.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "PlatformColours.h"


namespace {

QString SelectAnnexos(const QString& parTaula)
{
    return QStringLiteral("SELECT X_ANEXO, X_NOMBRE, X_EXTENSION, X_AFICHA FROM ") + parTaula
           + QStringLiteral(" WHERE (X_TABLA=:pX_TABLA) AND (X_CODIGO=:pX_CODIGO) ORDER BY X_AFICHA");
}

// Reads the rows of one table; true when a marked row was found (loaded or not).
bool LlegeixTaula(DbConnection& parConnexio, const QString& parTaula, const tM72Opcions& parParams,
                  int parResultatSiImatge, tM72ImatgeAnnexTrobada& parTrobada)
{
    auto query = parConnexio.Open(SelectAnnexos(parTaula), parParams);
    while (query->Next()) {
        const QString marca = query->Value(3).toString().trimmed();
        if (marca.isEmpty()) {
            parTrobada.HiHaAnnex = true;
            continue;
        }
        if (marca == QLatin1String("C")) {
            LlegeixColorsAnnex(query->Value(1).toString(), parTrobada.ColorFons, parTrobada.ColorTexte);
            return true;
        }
        // A marked file of another kind (a PDF) is never inflated; a picture no further than the
        // limit. Decoded by the caller: a file that is no picture counts as none there.
        const QString extensio = query->Value(2).toString().trimmed();
        QByteArray fitxer;
        if (EsExtensioImatgeAnnex(extensio)
            && DescomprimeixAnnex(query->Value(0).toByteArray(), fitxer, LimitsEntrada().MaxBytesImatge)
            && !fitxer.isEmpty()) {
            parTrobada.Fitxer = std::move(fitxer);
            parTrobada.Extensio = extensio;
            parTrobada.Resultat = parResultatSiImatge;
        }
        return true;
    }
    return false;
}

}  // namespace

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
