#include "CopiaSeguretatLlista.h"

#include "CopiaSeguretatArxiu.h"
#include "M72.GLOB.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QString Text(int parNumero, const char* parEspanyol)
{
    const QString text = GLOB() ? TextPrograma(parNumero) : QString();
    return text.isEmpty() ? QString::fromUtf8(parEspanyol) : text;
}

bool NomesXifres(const QString& parText)
{
    return std::all_of(parText.begin(), parText.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

QString DonaTexteMida(quint64 parBytes)
{
    static const char* const unitats[] = {" B", "KB", "MB", "GB"};
    int unitat = 0;
    quint64 mida = parBytes;
    while (mida > 1024 && unitat < 3) {
        mida /= 1024;
        ++unitat;
    }
    return QChar(unitat + 1) + QString::number(mida).rightJustified(4, u' ') + u' ' + QLatin1String(unitats[unitat]);
}

QString DonaNomPrograma(const QString& parCodi, bool parUsuaris, const QString& parPrograma2B)
{
    const QString codi = parCodi.toUpper();
    if (codi == QLatin1String("KV") && !parUsuaris) {
        if (parPrograma2B == QLatin1String("DU"))
            return QStringLiteral("DURMA7");
        if (parPrograma2B == QLatin1String("SV"))
            return QStringLiteral("SILVEX7");
    }
    if (codi == QLatin1String("LM") && parPrograma2B == QLatin1String("BY"))
        return QStringLiteral("ZENTA7");
    static const QList<QPair<QString, QString>> noms{
        {QStringLiteral("LG"), QStringLiteral("LEDGA7")},  {QStringLiteral("KV"), QStringLiteral("KORVA7")},
        {QStringLiteral("SV"), QStringLiteral("SILVEX7")}, {QStringLiteral("DU"), QStringLiteral("DURMA7")},
        {QStringLiteral("PY"), QStringLiteral("SALARO7")}, {QStringLiteral("VQ"), QStringLiteral("BORKA7")},
        {QStringLiteral("TX"), QStringLiteral("TAXORA7")}, {QStringLiteral("LM"), QStringLiteral("LUMIA7")}};
    for (const auto& [c, nom] : noms)
        if (c == codi)
            return nom;
    return parCodi;
}

namespace {

enum class tTipusNom { Empresa, Imatges, Usuaris, Informes, Textos };

tTipusNom TipusDeNom(const QString& parNom)
{
    const QString nom = parNom.toUpper();
    const QString mig = nom.mid(2, 11);
    if (mig == QLatin1String("_IMAG_ANEX_"))
        return tTipusNom::Imatges;
    if (mig == QLatin1String("_USU_ACCES_"))
        return tTipusNom::Usuaris;
    if (mig == QLatin1String("_FMTDOCIFR_"))
        return tTipusNom::Informes;
    if (nom.left(13) == QLatin1String("M72_TEXT_COR_"))
        return tTipusNom::Textos;
    return tTipusNom::Empresa;
}

}  // namespace

bool NomCopiaValid(const QString& parNom)
{
    const QString base = QFileInfo(parNom).completeBaseName();
    if (base.size() != 28)
        return false;
    if (TipusDeNom(parNom) == tTipusNom::Empresa && (!NomesXifres(base.mid(3, 4)) || !NomesXifres(base.mid(8, 4))))
        return false;
    const QString data = base.mid(13, 8);
    if (!NomesXifres(data) || data.toInt() == 0 || !QDate::fromString(data, QStringLiteral("yyyyMMdd")).isValid())
        return false;
    return NomesXifres(base.mid(22, 6));
}

QList<tM72FilaCopia> CarregaLlistaCopies(const QString& parCarpeta, const QString& parPrograma2,
                                         const QString& parPrograma2B)
{
    Q_UNUSED(parPrograma2);
    QList<tM72FilaCopia> files;
    const QDir carpeta(parCarpeta);
    for (const QFileInfo& info : carpeta.entryInfoList({QStringLiteral("*.zip"), QStringLiteral("*.ZIP")},
                                                       QDir::Files | QDir::CaseSensitive)) {
        const QString nom = info.fileName();
        if (!NomCopiaValid(nom))
            continue;
        const QMap<QString, QString> resum = DonaInfoResumDeZIP(info.absoluteFilePath());
        tM72FilaCopia fila;
        fila.Fitxer = nom;
        const tTipusNom tipus = TipusDeNom(nom);
        fila.Programa = DonaNomPrograma(nom.left(2), tipus == tTipusNom::Usuaris, parPrograma2B);
        fila.Data = QDate::fromString(nom.mid(13, 8), QStringLiteral("yyyyMMdd")).toString(QStringLiteral("dd/MM/yy"));
        fila.Hora = nom.mid(22, 2) + u':' + nom.mid(24, 2) + u':' + nom.mid(26, 2);
        fila.DataOrdre = nom.mid(13, 8) + nom.mid(22, 6);
        fila.Mida = DonaTexteMida(quint64(info.size()));
        switch (tipus) {
        case tTipusNom::Empresa:
            if (!resum.contains(QStringLiteral("NOMBREEMPRESA")))
                continue;
            fila.Descripcio = nom.mid(8, 4) + u' ' + resum.value(QStringLiteral("NOMBREEMPRESA")).trimmed();
            fila.Exercici = nom.mid(3, 4);
            break;
        case tTipusNom::Imatges: fila.Descripcio = Text(3371, "Imágenes y anexos"); break;
        case tTipusNom::Usuaris: fila.Descripcio = Text(3401, "Usuarios y niveles de acceso"); break;
        case tTipusNom::Informes: fila.Descripcio = Text(3400, "Formatos de documentos"); break;
        case tTipusNom::Textos:
            fila.Descripcio = Text(3379, "Textos de correspondencia");
            fila.Programa = Text(3380, "Correspondencia");
            fila.Textos = true;
            break;
        }
        fila.Comuna = tipus != tTipusNom::Empresa;
        files << fila;
    }
    // Column 1 ascending, then year, date and time descending, then the product.
    std::stable_sort(files.begin(), files.end(), [](const tM72FilaCopia& a, const tM72FilaCopia& b) {
        if (a.Descripcio != b.Descripcio)
            return a.Descripcio < b.Descripcio;
        if (a.Exercici != b.Exercici)
            return a.Exercici > b.Exercici;
        if (a.DataOrdre != b.DataOrdre)
            return a.DataOrdre > b.DataOrdre;
        return a.Programa < b.Programa;
    });
    return files;
}

bool FilaEscollible(const tM72FilaCopia& parFila, const QString& parPrograma)
{
    return parFila.Textos || parFila.Programa == parPrograma;
}

int FilaInicial(const QList<tM72FilaCopia>& parFiles, const QString& parPrograma2, const QString& parPrograma,
                const QString& parEmpresa, const QString& parExercici)
{
    Q_UNUSED(parPrograma);
    if (parFiles.isEmpty())
        return -1;
    const QString empresa = parEmpresa.trimmed().rightJustified(4, u'0');
    for (int i = 0; i < parFiles.size(); ++i) {
        const tM72FilaCopia& f = parFiles.at(i);
        if (f.Fitxer.startsWith(parPrograma2) && f.Descripcio.left(4) == empresa && f.Exercici == parExercici.trimmed())
            return i;
    }
    return 0;
}

QList<int> FilesTotesEmpreses(const QList<tM72FilaCopia>& parFiles, const QString& parPrograma,
                              const QString& parExercici)
{
    QList<int> files;
    QString darrera;
    for (int i = 0; i < parFiles.size(); ++i) {
        const tM72FilaCopia& f = parFiles.at(i);
        if (f.Comuna || f.Programa != parPrograma || f.Exercici != parExercici.trimmed())
            continue;
        const QString empresa = f.Descripcio.left(4);
        if (empresa == darrera)
            continue;
        darrera = empresa;
        files << i;
    }
    return files;
}

int ExerciciEdicioTraspas(const QString& parPrograma2, const tM72FilaCopia& parFila, const QString& parRevisioAny,
                          bool parEsProgramaHistoric)
{
    if (parPrograma2 != QLatin1String("TX") || parFila.Comuna || parFila.Exercici.isEmpty()
        || !parFila.Fitxer.startsWith(parPrograma2, Qt::CaseInsensitive))
        return 0;
    const bool traspassa = parEsProgramaHistoric ? parFila.Exercici != parRevisioAny : parFila.Exercici < parRevisioAny;
    return traspassa ? parFila.Exercici.toInt() : 0;
}
