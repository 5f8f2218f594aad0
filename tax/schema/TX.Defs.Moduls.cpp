#include "TX.Defs.Moduls.h"

#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.Llistes.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "SpreadsheetReader.h"

#include <QFileInfo>

namespace {

const QString cSeparador = QString(QChar(1));

// The sheet of the exercise's folder; nothing when missing or unreadable.
std::unique_ptr<tM72FullaLlegida> ObreFullaExercici(const QString& parNomFitxer)
{
    const QString ruta = RutaFitxerInstallacio(DonaSubcarpetaExercici() + parNomFitxer);
    if (ruta.isEmpty() || !QFileInfo::exists(ruta))
        return nullptr;
    try {
        return std::make_unique<tM72FullaLlegida>(LlegeixPrimeraFulla(ruta));
    } catch (const EM72Error&) {
        return nullptr;
    }
}

}  // namespace

QString DonaSubcarpetaExercici(const QString& parExercici, const QString& parRevisioProgramaAny)
{
    QString exercici = parExercici.trimmed();
    if (!parRevisioProgramaAny.isEmpty() && exercici > parRevisioProgramaAny)
        exercici = parRevisioProgramaAny;
    return QStringLiteral("NN") + exercici + u'/';
}

QString DonaSubcarpetaExercici()
{
    tM72DadesDeThread* context = ThreadPrincipal();
    const QString exercici = context ? context->ValorINI(QStringLiteral("I_EJERCIC")).toString() : QString();
    return DonaSubcarpetaExercici(exercici, tM72Idioma::IdentitatPrograma().RevisioProgramaAny);
}

tTXDefinicioModuls::tTXDefinicioModuls(const QString& parNomFitxer, QObject* aOwner)
    : QObject(aOwner), fNomFitxer(parNomFitxer)
{
}

tTXDefinicioModuls::~tTXDefinicioModuls() = default;

QString tTXDefinicioModuls::Fitxer() const
{
    return DonaSubcarpetaExercici() + fNomFitxer;
}

bool tTXDefinicioModuls::ObreDefinicio(int parIdioma)
{
    fErrors = 0;
    fFila = 0;
    fIdioma = parIdioma == 2 ? 2 : 1;
    fMissatge.clear();
    fFulla = ObreFullaExercici(fNomFitxer);
    if (!fFulla) {
        fCount = 0;
        fFila = -1;
        const QString text = TextMissatge(cTextDefinicioModulsNoTrobada);
        fMissatge = text.contains(QLatin1String("%1")) ? text.arg(Fitxer()) : (text + u' ' + Fitxer()).trimmed();
        return false;
    }
    fCount = fFulla->Files();
    if (fCount == 0)
        fFila = -1;
    return true;
}

void tTXDefinicioModuls::SetFila(int parFila)
{
    if (parFila >= 0 && parFila < fCount) {
        fFila = parFila;
        return;
    }
    ++fErrors;
    fFila = -1;
}

QString tTXDefinicioModuls::Text(int parColumna) const
{
    if (fFila < 0 || !fFulla)
        return {};
    return fFulla->Cella(fFila, parColumna);
}

Money tTXDefinicioModuls::Moneda(int parColumna) const
{
    // The cell as a number taken to ten-thousandths; a text cell that is no number reads 0.
    return Money::tryFromString(Text(parColumna).trimmed()).value_or(Money()).roundedTo(4);
}

int tTXDefinicioModuls::Enter(int parColumna) const
{
    return qRound(Moneda(parColumna).toDouble());
}

tTXEpigrafesIAEModuls::tTXEpigrafesIAEModuls(QObject* aOwner) : tTXDefinicioModuls(QStringLiteral("TXEPI.xls"), aOwner) {}
tTXModulsIRPF::tTXModulsIRPF(QObject* aOwner) : tTXDefinicioModuls(QStringLiteral("TXIRP.xls"), aOwner) {}
tTXModulsIVA::tTXModulsIVA(QObject* aOwner) : tTXModulsIRPF(QStringLiteral("TXIVA.xls"), aOwner) {}

void CarregaCodisCNAE(const QString& parCodi, tM72ArrayOfString& parArray)
{
    const QString codi = TexteAEnter(parCodi) == 0 ? QStringLiteral("1") : parCodi;
    const std::unique_ptr<tM72FullaLlegida> fulla = ObreFullaExercici(QStringLiteral("TXAAE.xls"));
    if (!fulla)
        return;
    for (int f = 0; f < fulla->Files(); ++f) {
        const QString clau = fulla->Cella(f, 0).trimmed();
        if (!clau.isEmpty() && clau == codi) {
            parArray = tM72ArrayOfString{fulla->Cella(f, 0) + cSeparador + fulla->Cella(f, 1)};
            return;
        }
    }
}

void CarregaEpigrafsIAE(tM72ArrayOfString& parArray)
{
    const std::unique_ptr<tM72FullaLlegida> fulla = ObreFullaExercici(QStringLiteral("TXEPI.xls"));
    if (!fulla)
        return;
    for (int f = 0; f < fulla->Files(); ++f) {
        if (!fulla->Cella(f, 0).trimmed().isEmpty())
            parArray.append(fulla->Cella(f, 0) + cSeparador + fulla->Cella(f, 1) + cSeparador + fulla->Cella(f, 2));
    }
}

bool EsEpigrafExclosModuls2016(const QString& parEpigraf)
{
    static const QStringList exclosos = {
        QStringLiteral("314"),   QStringLiteral("315"),   QStringLiteral("316.2"), QStringLiteral("316.3"),
        QStringLiteral("316.4"), QStringLiteral("316.9"), QStringLiteral("453"),   QStringLiteral("463"),
        QStringLiteral("468"),   QStringLiteral("474.1"), QStringLiteral("501.3"), QStringLiteral("504.1"),
        QStringLiteral("504.2"), QStringLiteral("504.3"), QStringLiteral("504.4"), QStringLiteral("504.5"),
        QStringLiteral("504.6"), QStringLiteral("504.7"), QStringLiteral("504.8"), QStringLiteral("505.1"),
        QStringLiteral("505.2"), QStringLiteral("505.3"), QStringLiteral("505.4"), QStringLiteral("505.5"),
        QStringLiteral("505.6"), QStringLiteral("505.7")};
    for (const QString& codi : exclosos)
        if (parEpigraf.startsWith(codi))
            return true;
    return false;
}
