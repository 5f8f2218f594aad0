#include "M72.Defs.Zevu.h"

#include "CodePages.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Constants.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "WinPaths.h"

#include <QFile>

#include <array>

namespace {

const QString cFiLinia = QStringLiteral("\r\n");

const std::array<const char*, 34> cCapcaleres = {
    "###DUPLICADO DATOS: ",
    "###RECUPERACIÓN DUPLICADO DATOS: ",
    "###BORRADO DUPLICADO DATOS: ",
    "###COPIA SEGURIDAD DATOS: ",
    "###COPIA SEGURIDAD IMÁGENES Y ANEXOS COMPARTIDOS: ",
    "###COPIA SEGURIDAD TEXTOS CORRESPONDENCIA: ",
    "###COPIA SEGURIDAD DISEÑO DE INFORMES: ",
    "###COPIA SEGURIDAD CONFIGURACIÓN DE TERMINALES: ",
    "###COPIA SEGURIDAD COMUNICACIONES: ",
    "###COPIA SEGURIDAD CONTABILIZACIÓN: ",
    "###RECUPERACIÓN COPIA SEGURIDAD DATOS: ",
    "###BORRADO COPIA SEGURIDAD DATOS: ",
    "###BORRADO COPIA SEGURIDAD DATOS (AL REALIZAR LA COPIA): ",
    // Written so, with a lower-case "y", unlike the other kinds of this archive.
    "###RECUPERACIÓN COPIA SEGURIDAD IMÁGENES y ANEXOS COMPARTIDOS: ",
    "###BORRADO COPIA SEGURIDAD IMÁGENES Y ANEXOS COMPARTIDOS: ",
    "###BORRADO COPIA SEGURIDAD IMÁGENES Y ANEXOS COMPARTIDOS (AL REALIZAR LA COPIA): ",
    "###RECUPERACIÓN COPIA SEGURIDAD TEXTOS CORRESPONDENCIA: ",
    "###BORRADO COPIA SEGURIDAD TEXTOS CORRESPONDENCIA: ",
    "###BORRADO COPIA SEGURIDAD TEXTOS CORRESPONDENCIA (AL REALIZAR LA COPIA): ",
    "###RECUPERACIÓN COPIA SEGURIDAD DISEÑO DE INFORMES: ",
    "###BORRADO COPIA SEGURIDAD DISEÑO DE INFORMES: ",
    "###BORRADO COPIA SEGURIDAD DISEÑO DE INFORMES (AL REALIZAR LA COPIA): ",
    "###RECUPERACIÓN COPIA SEGURIDAD CONFIGURACIÓN DE TERMINALES: ",
    "###BORRADO COPIA SEGURIDAD CONFIGURACIÓN DE TERMINALES: ",
    "###BORRADO COPIA SEGURIDAD CONFIGURACIÓN DE TERMINALES (AL REALIZAR LA COPIA): ",
    "###RECUPERACIÓN COPIA SEGURIDAD COMUNICACIONES: ",
    "###BORRADO COPIA SEGURIDAD COMUNICACIONES: ",
    "###BORRADO COPIA SEGURIDAD COMUNICACIONES (AL REALIZAR LA COPIA): ",
    "###RECUPERACIÓN COPIA SEGURIDAD CONTABILIZACIÓN: ",
    "###BORRADO COPIA SEGURIDAD CONTABILIZACIÓN: ",
    "###BORRADO COPIA SEGURIDAD CONTABILIZACIÓN (AL REALIZAR LA COPIA): ",
    "###RECONSTRUCCIÓN FICHEROS EMPRESA: ",
    "###CAMBIO NÚMERO EMPRESA: ",
    "###BORRADO EMPRESA: ",
};

const std::pair<int, const char*> cEtiquetesInforme[] = {
    {3459, "Complemento"},
    {3460, " del "},
    {3462, "  Empresa : "},
    {3463, "  Fecha/Hora del error : "},
    {3464, " Ventana     : "},
    {3465, " Control     : "},
    {3466, " Sistema     : "},
    {3467, " Descripción : "},
    {3470, " Empresa Número : "},
};

QString Moment(const QDateTime& parMoment)
{
    return DataATexteDDMMAA(parMoment.date()) + QStringLiteral(" - ") + HoraATexte(parMoment.time());
}

QString Linies(const QStringList& parLinies)
{
    QString text;
    for (const QString& linia : parLinies)
        text += linia + cFiLinia;
    return text;
}

// Opened for appending, created when missing, never truncated; shared with other copies of
// the program that append to it.
class FitxerZevu {
public:
    explicit FitxerZevu(const QString& parRuta) : fFitxer(parRuta)
    {
        if (!winpaths::isInside(winpaths::installRoot(), parRuta))
            throw EM72Zevu(QStringLiteral("Ruta del registro de operaciones no válida: %1").arg(parRuta));
        if (!fFitxer.open(QIODevice::ReadWrite | QIODevice::Append))
            throw EM72Zevu(QStringLiteral("No se puede abrir el registro de operaciones %1: %2")
                               .arg(parRuta, fFitxer.errorString()));
    }

    // In one write, so that copies of the program appending at once do not mix their lines.
    void Escriu(const QString& parText)
    {
        const QByteArray bytes = CodificaCodePageSubstituint(parText, CodePage::Windows1252);
        if (fFitxer.write(bytes) != bytes.size() || !fFitxer.flush())
            throw EM72Zevu(QStringLiteral("No se puede escribir en el registro de operaciones %1: %2")
                               .arg(fFitxer.fileName(), fFitxer.errorString()));
    }

private:
    QFile fFitxer;
};

}  // namespace

QString DonaRutaZevu(const QString& parPrograma)
{
    const QString programa = parPrograma.trimmed().isEmpty() ? GLOB()->Programa2B() : parPrograma.trimmed();
    return winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\") + programa + QStringLiteral("ZEVU.TXT"));
}

QString DonaCapcaleraZevu(int parTipus)
{
    if (parTipus < 1 || parTipus > int(cCapcaleres.size()))
        return QString();
    return QString::fromUtf8(cCapcaleres.at(parTipus - 1));
}

void EscriuEntradaZevu(quint8 parTipus, const QStringList* parLinies, const QString& parPrograma,
                       const QDateTime& parMoment)
{
    FitxerZevu fitxer(DonaRutaZevu(parPrograma));
    const QString capcalera = DonaCapcaleraZevu(parTipus);
    if (capcalera.isEmpty())
        return;
    tM72GLOB& glob = *GLOB();
    QString text = cFiLinia + cFiLinia + cFiLinia;
    text += capcalera + Moment(parMoment) + cFiLinia;
    text += QStringLiteral("Usuario: ") + glob.LUsuari() + QStringLiteral(" - ") + glob.NomUsuari() + cFiLinia;
    if (parLinies)
        text += Linies(*parLinies);
    fitxer.Escriu(text);
}

QString DonaEtiquetaInformeError(int parNumero, tM72Idioma* parIdioma)
{
    if (parIdioma && parIdioma->Obert())
        return parIdioma->LlegeixTextiHint(parNumero, false).left(300);
    for (const auto& [numero, text] : cEtiquetesInforme)
        if (numero == parNumero)
            return QString::fromUtf8(text);
    return QString();
}

void EscriuInformeErrorZevu(const tM72InformeError& parInforme, const QDateTime& parMoment)
{
    auto etiqueta = [&](int parNumero) { return DonaEtiquetaInformeError(parNumero, parInforme.Idioma); };
    QString capcalera = parInforme.Usuari;
    if (!parInforme.ProgramaComple.trimmed().isEmpty())
        capcalera += etiqueta(3459) + u' ' + parInforme.ProgramaComple + u' ';
    capcalera += u' ' + parInforme.Programa + etiqueta(3460) + parInforme.DataCompilacio + u' ' + etiqueta(3470)
                 + parInforme.EmpresaExercici + etiqueta(3463) + DataATexteDDMMAA(parMoment.date()) + u' '
                 + HoraATexte(parMoment.time());
    const QString finestra =
        parInforme.FinestraActivaEsPrincipal ? parInforme.Programa : parInforme.FinestraActiva.trimmed();

    QString primera = cFiLinia + cFiLinia;
    primera += Linies({capcalera, etiqueta(3464) + finestra, etiqueta(3465) + parInforme.ControlActiu,
                       etiqueta(3466) + DonaVersioWindows(), QString()});
    FitxerZevu fitxer(DonaRutaZevu(QString()));
    fitxer.Escriu(primera);
    // The error window's own header (seven lines) is not repeated.
    fitxer.Escriu(Linies(parInforme.LiniesFinestra.mid(7)));
}

QString TreuAdrecesTextError(const QString& parText)
{
    QString text = parText;
    for (int vegada = 0; vegada < 2; ++vegada) {
        const qsizetype p = text.indexOf(QLatin1String("address"));
        if (p < 0)
            break;
        const QString adreca = text.mid(p + 8, 8);
        if (adreca == QLatin1String("FFFFFFFF") || adreca == QLatin1String("00000000"))
            continue;
        text = text.left(p) + QStringLiteral("Address ? ") + text.mid(p + 17, 1000);
    }
    return text;
}
