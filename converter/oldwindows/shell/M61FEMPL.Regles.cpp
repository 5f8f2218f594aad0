/*
 * Holds the company list's logic without its window: typed numbers, the recent folders and the
 * name and year of a company. The folders go round from file to records to list and back, with
 * AfegeixCarpetaRecent changing the list in between and both directions relying on the same record
 * length. Company data is read through the data engine first, and through the Clipper-form reader
 * only when the engine cannot open the table. Both engine readers open the table by way of
 * ObreMotorSenseIndexs and must close it themselves.
 */
#include "M61FEMPL.Regles.h"

#include "CodePages.h"
#include "CompanyListReader.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "NtxConversion.h"
#include "OldUtilities.h"
#include "TableCodePage.h"

#include <QFile>

namespace {

QString NomFitxerCarpetes(const char* parArrel, QChar parLletraUsuari)
{
    return CarpetaAmbBarra(M61GLOB->CarpetaArrel) + QLatin1String(parArrel) + parLletraUsuari + QStringLiteral(".TXT");
}

// The engine's text of a field, in the table's code page.
QString TextCampMotor(TW14PtrCBDLL& parBinding, FIELD4* parCamp, CodePage parPagina)
{
    const char* text = parCamp ? parBinding.f4str(parCamp) : nullptr;
    // A missing field and a null text both give an empty string. The QByteArray copies up to the
    // terminating zero, so the result does not depend on the engine's buffer.
    return text ? DescodificaCodePage(QByteArray(text), parPagina) : QString();
}

// The table opened through the engine without its index files, the error code reset after each
// call; null when it cannot be opened.
DATA4* ObreMotorSenseIndexs(TW14PtrCBDLL& parBinding, CODE4* parContext, const QString& parCami)
{
    // Automatic opening of the index is off only for this one open. It is set to 1 again on
    // failure too, since nothing returns in between.
    parBinding.code4autoOpen(parContext, 0);
    // CodeBase functions refuse to work while an error code is set, so one failed call would make
    // the following ones fail as well. That is why each call here and in the readers is followed
    // by a reset.
    parBinding.code4errorCode(parContext, 0);
    DATA4* dades = parBinding.d4open(parContext, QFile::encodeName(CamiLocalExistent(parCami)).constData());
    parBinding.code4errorCode(parContext, 0);
    parBinding.code4autoOpen(parContext, 1);
    return dades;
}

// Opens, reads and closes the table through the engine; false when it cannot be opened.
bool LlegeixMotorEmpresa(const QString& parCami, TM61DadesEmpresaFitxer& parDades)
{
    // Owns the engine context that the table is opened in, so it has to outlive every use of
    // dades.
    TM61Taula connexio;
    TW14PtrCBDLL& binding = connexio.Binding();
    CODE4* context = connexio.Context();
    DATA4* dades = ObreMotorSenseIndexs(binding, context, parCami);
    // Nothing has been written to parDades at this point, so the caller can fill in its own
    // placeholders after a false.
    if (!dades)
        return false;
    const CodePage pagina = PaginaDeCapcalera(CamiLocalExistent(parCami));
    binding.d4top(dades);
    binding.code4errorCode(context, 0);
    // The name is taken by position, as the table's first field (the engine counts from 1), while
    // the year is looked up by field name.
    parDades.Nom = TextCampMotor(binding, binding.d4fieldJ(dades, 1), pagina);
    binding.code4errorCode(context, 0);
    int camp = binding.d4fieldNumber(dades, "I_INI_EJER");
    binding.code4errorCode(context, 0);
    // A field number below 1 means that the table has no such field, so the second name is tried.
    // Only the first four characters of the value count: "20240101" gives "2024".
    if (camp < 1) {
        camp = binding.d4fieldNumber(dades, "I_EJERCIC");
        binding.code4errorCode(context, 0);
    }
    if (camp >= 1) {
        parDades.Any = TextCampMotor(binding, binding.d4fieldJ(dades, short(camp)), pagina).left(4);
        binding.code4errorCode(context, 0);
    }
    if (parDades.Any.trimmed().isEmpty())
        parDades.Any = QStringLiteral("-");
    // There is no return between the successful open and this close, so the table does not stay
    // open after the reading.
    binding.d4close(dades);
    binding.code4errorCode(context, 0);
    return true;
}

}  // namespace

QString CarpetaAmbBarra(const QString& parCarpeta)
{
    return parCarpeta.endsWith(u'\\') ? parCarpeta : parCarpeta + u'\\';
}

QString DonaEmpresaCorrecta(const QString& parText)
{
    if (parText.trimmed().isEmpty())
        return QString();
    bool correcte = false;
    const int numero = parText.trimmed().toInt(&correcte);
    // Two is a minimum width, not a limit. " 7 " gives "07", while "12a" and a number too big for
    // an int both fail to convert and give "00".
    return QStringLiteral("%1").arg(correcte ? numero : 0, 2, 10, QLatin1Char('0'));
}

QString NomFitxerCarpetesRecents(QChar parLletraUsuari)
{
    return NomFitxerCarpetes("M61_CAR", parLletraUsuari);
}

QString NomFitxerCarpetesRecentsAntic(QChar parLletraUsuari)
{
    return NomFitxerCarpetes("M61CARP", parLletraUsuari);
}

QByteArray RegistresCarpetesRecents(const QStringList& parCarpetes)
{
    QByteArray registres;
    for (const QString& carpeta : parCarpetes) {
        // Padding and cutting are done on characters, before the encoding. Windows-1252 takes one
        // byte per character, so 50 characters plus CR and LF fill the 52 bytes that
        // CarpetesDeRegistres steps by.
        const QString relativa = RelativitzaRuta(carpeta).leftJustified(kMidaRegistreCarpeta - 2, u' ', true);
        registres += CodificaCodePageSubstituint(relativa, CodePage::Windows1252) + QByteArrayLiteral("\r\n");
    }
    return registres;
}

QStringList CarpetesDeRegistres(const QByteArray& parRegistres)
{
    QStringList carpetes;
    // The condition asks for a whole record, so a broken tail is ignored: 130 bytes give the
    // records at 0 and 52, and the last 26 bytes are left.
    for (qsizetype inici = 0; inici + kMidaRegistreCarpeta <= parRegistres.size(); inici += kMidaRegistreCarpeta) {
        const QString relativa =
            DescodificaCodePage(parRegistres.mid(inici, kMidaRegistreCarpeta - 2), CodePage::Windows1252).trimmed();
        // Tested before the path is made absolute, since a blank record would otherwise no longer
        // look blank.
        if (relativa.isEmpty())
            continue;
        const QString carpeta = AbsolutitzaRuta(relativa);
        if (ExisteixCarpeta(carpeta, true))
            carpetes << carpeta;
    }
    return carpetes;
}

QStringList LlegeixFitxerCarpetesRecents(QChar parLletraUsuari)
{
    const QString fitxer = NomFitxerCarpetesRecents(parLletraUsuari);
    // The old file is copied only while the new one does not exist, so folders saved under the new
    // name are not overwritten by older ones.
    if (!ExisteixFitxer(fitxer, false) && ExisteixFitxer(NomFitxerCarpetesRecentsAntic(parLletraUsuari), false))
        CopiaFitxer(NomFitxerCarpetesRecentsAntic(parLletraUsuari), false, fitxer, false);
    QByteArray registres;
    if (!CarregaFitxerAStream(fitxer, registres))
        return {};
    return CarpetesDeRegistres(registres);
}

bool GravaFitxerCarpetesRecents(QChar parLletraUsuari, const QStringList& parCarpetes)
{
    return GravaStreamAFitxer(NomFitxerCarpetesRecents(parLletraUsuari), RegistresCarpetesRecents(parCarpetes));
}

QStringList AfegeixCarpetaRecent(const QStringList& parCarpetes, const QString& parCarpeta)
{
    if (parCarpeta.trimmed().isEmpty())
        return parCarpetes;
    const QString carpeta = parCarpeta.toUpper();
    QStringList resultat = parCarpetes;
    // The old entry goes before the new one is put on top, so choosing a known folder again in a
    // full list drops nothing: 10 - 1 + 1 = 10. The whole text is compared, so the same folder
    // with and without a final backslash counts as two.
    for (qsizetype i = 0; i < resultat.size(); ++i)
        if (resultat.at(i).toUpper() == carpeta) {
            resultat.removeAt(i);
            break;
        }
    resultat.prepend(carpeta);
    while (resultat.size() > kMaximCarpetesRecents)
        resultat.removeLast();
    return resultat;
}

TM61FilaEmpresa FilaDeLiniaEmpresa(const QString& parLinia)
{
    TM61FilaEmpresa fila;
    fila.Numero = NumeroLiniaEmpresa(parLinia).rightJustified(8, u' ');
    fila.Nom = NomLiniaEmpresa(parLinia);
    fila.Any = AnyLiniaEmpresa(parLinia);
    return fila;
}

TM61DadesEmpresaFitxer LlegeixDadesEmpresaFitxer(const QString& parCarpeta, const QString& parNomTaula)
{
    TM61DadesEmpresaFitxer dades;
    const QString base = CarpetaAmbBarra(parCarpeta) + parNomTaula;
    // Oberta tells only whether the engine opened the table. It stays false when the Clipper-form
    // reader below supplies the name and year.
    dades.Oberta = LlegeixMotorEmpresa(base + QStringLiteral(".DBF"), dades);
    if (dades.Oberta)
        return dades;
    dades.Nom = QStringLiteral(" ");
    dades.Any = QStringLiteral("-");
    // A ".DBT" memo without an ".FPT" marks the Clipper form; in other cases the placeholders
    // above are the answer.
    if (!ExisteixFitxer(base + QStringLiteral(".DBT"), true) || ExisteixFitxer(base + QStringLiteral(".FPT"), true))
        return dades;
    // Read into locals first, so when the reader throws, the year keeps its "-" and only the name
    // is replaced.
    QString nom;
    QString any;
    try {
        LlegeixEmpresaNTX(base + QStringLiteral(".DBF"), nom, any);
        dades.Nom = nom;
        dades.Any = any.trimmed().isEmpty() ? QStringLiteral("-") : any;
    } catch (const EM72Error&) {
        // A Clipper-form table another user holds exclusively.
        dades.Nom = M61GLOB->Texte(410);
    }
    return dades;
}

QString MarcaClientsNordix(const QString& parCarpeta, const QString& parNomTaula)
{
    TM61Taula connexio;
    TW14PtrCBDLL& binding = connexio.Binding();
    CODE4* context = connexio.Context();
    DATA4* dades = ObreMotorSenseIndexs(binding, context, CarpetaAmbBarra(parCarpeta) + parNomTaula + QStringLiteral(".DBF"));
    if (!dades)
        return QStringLiteral("N");
    // Kept as a bool because dades may no longer be used once the table is closed.
    const bool ambManteniment = binding.d4fieldNumber(dades, "CONT_MANT") >= 1;
    binding.code4errorCode(context, 0);
    binding.d4close(dades);
    binding.code4errorCode(context, 0);
    return ambManteniment ? QString() : QStringLiteral("N");
}
