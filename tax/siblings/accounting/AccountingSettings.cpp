#include "AccountingSettings.h"

#include "DbConnection.h"
#include "DbRowView.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "WinPaths.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <memory>

namespace {

QString Text(const QVariant& parValor)
{
    // A text column comes as a text: taken as it is, without the conversion's machinery.
    if (parValor.typeId() == QMetaType::QString)
        return WithoutTrailingBlanks(*static_cast<const QString*>(parValor.constData()));
    return parValor.isNull() ? QString() : WithoutTrailingBlanks(parValor.toString());
}

// Whether the text already holds these characters, told without decoding them where they are
// ASCII (a document's lines share their codes, and a line is read over the last one's texts).
bool TeElsCaracters(const QString& parText, QByteArrayView parUtf8)
{
    if (parText.isEmpty() || parText.size() != parUtf8.size())
        return false;
    const QChar* caracters = parText.constData();
    for (qsizetype i = 0; i < parUtf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(parUtf8[i]);
        if (byte >= 0x80 || caracters[i].unicode() != byte)
            return false;
    }
    return true;
}

// The number in decimal, left as it is where the text already holds it (the lines of a
// subaccount read one over another).
void LlegeixNumero(qint64 parNumero, QString& parText)
{
    char xifres[24];
    const char* fi = std::to_chars(std::begin(xifres), std::end(xifres), parNumero).ptr;
    const QByteArrayView text(xifres, fi - xifres);
    if (!TeElsCaracters(parText, text))
        parText = QString::fromLatin1(text);
}

bool EsCodiFactura(const QString& parCodi)
{
    return parCodi == QLatin1String("C") || parCodi == QLatin1String("V");
}

bool DataDinsExercici(tM72DadesDeThread& parContext, const QDate& parData)
{
    const QDate inici = DataINILG(parContext, QStringLiteral("I_INI_EJER"));
    const QDate fi = DataINILG(parContext, QStringLiteral("I_FIN_EJER"));
    return parData.isValid() && inici.isValid() && fi.isValid() && parData >= inici && parData <= fi;
}

QString BloqueigMes(tM72DadesDeThread& parContext, int parMes)
{
    return TexteINILG(parContext, QStringLiteral("I_BLOQ_M") + QString::number(parMes)).toUpper();
}

}  // namespace

tLectorLiniesAssentamentLG::tLectorLiniesAssentamentLG(DbQuery& parQuery)
    : fQuery(parQuery), fCodi(Columna("A_CODIGO")), fCodiBD(Columna("A_CODIGOBD")), fDocE(Columna("A_NUM_DOCE")),
      fDocS(Columna("A_NUM_DOCS")), fDocN(Columna("A_NUM_DOCN")), fData(Columna("A_FECHA")), fLinia(Columna("A_LINEA")),
      fDescripcio(Columna("A_DESCRIP")), fClasse(Columna("A_CL_IVA")), fTipus(Columna("A_TC_IVA")),
      fImport(Columna("A_IMPORTE")), fSubcompte(Columna("A_SUBCNTA")), fDebitHaver(Columna("A_DEB_HAB")),
      fNIF(Columna("S_NIF")), fPais(Columna("S_CODPAIS")), fProIVA(Columna("S_PROIVACJ")),
      fRectifica(Columna("RECTIFICA")), fConcepte(Columna("S_CONCEPTO")), fNomFiscal(Columna("S_NOM_FIS")),
      fDomicili(Columna("S_DOMICIL")), fLocalitat(Columna("S_LOCALID")), fComentari(Columna("S_COMENTAR")),
      fObservacions(Columna("OBSERVACIO")), fVista(DbRowView::Of(parQuery))
{
}

tLectorLiniesAssentamentLG::~tLectorLiniesAssentamentLG() = default;

qint64 tLectorLiniesAssentamentLG::Enter(int parColumna) const
{
    if (!fDinsFila || parColumna >= fVista->Count())
        return 0;
    return LlegeixEnter(parColumna);
}

int tLectorLiniesAssentamentLG::Columna(const char* parNom) const
{
    return fQuery.FieldIndex(QLatin1String(parNom));
}

void tLectorLiniesAssentamentLG::TextColumna(int parColumna, QString& parText) const
{
    LlegeixText(parColumna, parText);
}

QDate tLectorLiniesAssentamentLG::DataColumna(int parColumna) const
{
    if (parColumna < 0)
        return QDate();
    if (const std::optional<QDate> data = fVista->Date(parColumna))
        return *data;
    return fVista->Value(parColumna).toDate();
}

void tLectorLiniesAssentamentLG::LlegeixText(int parColumna, QString& parText, bool parSenseBlancs) const
{
    if (parColumna < 0) {
        parText = QString();
        return;
    }
    if (const std::optional<QByteArrayView> utf8 = fVista->Utf8(parColumna)) {
        const QByteArrayView caracters = parSenseBlancs ? Utf8BytesWithoutTrailingBlanks(*utf8) : *utf8;
        if (!TeElsCaracters(parText, caracters))
            parText = QString::fromUtf8(caracters);
        return;
    }
    // NULL, or a column of another type read as text.
    if (parSenseBlancs)
        parText = Text(fVista->Value(parColumna));
    else
        parText = fVista->Value(parColumna).toString();
}

Money tLectorLiniesAssentamentLG::LlegeixImport(int parColumna) const
{
    if (parColumna < 0)
        return Money();
    if (const std::optional<Money> import = fVista->Amount(parColumna))
        return *import;
    return Money::fromVariant(fVista->Value(parColumna));
}

qint64 tLectorLiniesAssentamentLG::LlegeixEnter(int parColumna) const
{
    if (parColumna < 0)
        return 0;
    if (const std::optional<qint64> enter = fVista->Integer(parColumna))
        return *enter;
    return fVista->Value(parColumna).toLongLong();
}

bool tLectorLiniesAssentamentLG::Seguent(tLiniaAssentamentLG& l)
{
    fDinsFila = false;
    if (!fVista->Next())
        return false;
    fDinsFila = true;
    LlegeixText(fCodi, l.Codi);
    LlegeixText(fCodiBD, l.CodiBD);
    LlegeixText(fDocE, l.NumDocE);
    LlegeixText(fDocS, l.NumDocS);
    l.NumDocN = LlegeixEnter(fDocN);
    l.Data = DataColumna(fData);
    l.Linia = LlegeixEnter(fLinia);
    LlegeixText(fDescripcio, l.Descripcio);
    LlegeixText(fClasse, l.ClasseIVA);
    l.ClasseIVA = l.ClasseIVA.trimmed();
    l.TipusIVA = LlegeixImport(fTipus);
    l.Import = LlegeixImport(fImport);
    if (fSubcompte < 0 || fVista->IsNull(fSubcompte))
        l.Subcompte = QString();
    else
        LlegeixNumero(LlegeixEnter(fSubcompte), l.Subcompte);
    LlegeixText(fDebitHaver, l.DebitHaver);
    LlegeixText(fNIF, l.NIF);
    LlegeixText(fPais, l.CodiPais);
    LlegeixText(fProIVA, l.ProIVACaixa);
    LlegeixText(fRectifica, l.Rectifica);
    LlegeixText(fConcepte, l.Concepte);
    LlegeixText(fNomFiscal, l.NomFiscal);
    LlegeixText(fDomicili, l.Domicili);
    LlegeixText(fLocalitat, l.Localitat);
    LlegeixText(fComentari, l.Comentari);
    LlegeixText(fObservacions, l.Observacions, false);
    return true;
}

void LlegeixLiniesAssentamentLG(DbQuery& parQuery, tLiniesAssentamentLG& parLinies)
{
    tLectorLiniesAssentamentLG lector(parQuery);
    for (;;) {
        // Built in place: a year of lines is moved only when the vector grows.
        try {
            if (!lector.Seguent(parLinies.emplace_back())) {
                parLinies.pop_back();
                return;
            }
        } catch (...) {
            parLinies.pop_back();
            throw;
        }
    }
}

bool tFinestraLiniesLG::Te(std::size_t parPosicio)
{
    while (parPosicio >= fInici + fLinies.size()) {
        if (fAcabada)
            return false;
        // Read in place: a line of many texts is neither moved nor destroyed twice.
        if (fLliures.empty()) {
            fLinies.push_back(std::make_unique<tLiniaAssentamentLG>());
        } else {
            fLinies.push_back(std::move(fLliures.back()));
            fLliures.pop_back();
        }
        bool llegida = false;
        try {
            llegida = fFont(*fLinies.back());
        } catch (...) {
            fLinies.pop_back();
            throw;
        }
        if (!llegida) {
            fLinies.pop_back();
            fAcabada = true;
            return false;
        }
    }
    return parPosicio >= fInici;
}

void tFinestraLiniesLG::Allibera(std::size_t parPosicio)
{
    while (fInici < parPosicio && !fLinies.empty()) {
        fLliures.push_back(std::move(fLinies.front()));
        fLinies.pop_front();
        ++fInici;
    }
}

QString TexteINILG(tM72DadesDeThread& parContext, const QString& parCamp)
{
    return Text(parContext.ValorINI(parCamp)).trimmed();
}

Money MonedaINILG(tM72DadesDeThread& parContext, const QString& parCamp)
{
    const QVariant valor = parContext.ValorINI(parCamp);
    if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().trimmed().isEmpty()))
        return Money();
    return Money::fromVariant(valor);
}

QDate DataINILG(tM72DadesDeThread& parContext, const QString& parCamp)
{
    const QVariant valor = parContext.ValorINI(parCamp);
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime().date();
    return valor.toDate();
}

int DonaTipusEmpresaComptable(tM72DadesDeThread& parContext)
{
    const QString tipus = TexteINILG(parContext, QStringLiteral("I_TP_EMP"));
    if (tipus == QLatin1String("C"))
        return 2;
    if (tipus == QLatin1String("P"))
        return 1;
    return 0;
}

QString SerieRectificativaLG(tM72DadesDeThread& parContext)
{
    const QVariant serie = parContext.ValorINI(QStringLiteral("I_SERIE_R"));
    const QString tal = serie.isNull() ? QString() : serie.toString();
    return tal.trimmed().isEmpty() ? QString() : WithoutTrailingBlanks(tal);
}

bool EsSerieRectificativa(const QString& parSerie, const tLiniaAssentamentLG& parLinia)
{
    return !parSerie.isEmpty() && EsCodiFactura(parLinia.Codi) && parLinia.NumDocS == parSerie;
}

bool EsSerieRectificativa(tM72DadesDeThread& parContext, const tLiniaAssentamentLG& parLinia)
{
    return EsSerieRectificativa(SerieRectificativaLG(parContext), parLinia);
}

bool EsMesBloquejatLG(tM72DadesDeThread& parContext, const QString& parCodi, int parMes)
{
    const QString bloqueig = BloqueigMes(parContext, parMes);
    return bloqueig == QLatin1String("T") || (EsCodiFactura(parCodi) && bloqueig == QLatin1String("S"));
}

bool EsDataBloquejadaLG(tM72DadesDeThread& parContext, const QString& parCodi, const QDate& parData)
{
    if (!DataDinsExercici(parContext, parData))
        return false;
    const QString bloqueig = BloqueigMes(parContext, parData.month());
    if (bloqueig == QLatin1String("T"))
        return true;
    return EsCodiFactura(parCodi) && bloqueig == QLatin1String("S");
}

QString DonaCodiDiariLG(const QString& parLletra)
{
    const QString lletra = parLletra.toUpper();
    if (lletra == QLatin1String("A"))
        return QStringLiteral("V");
    if (lletra == QLatin1String("Z"))
        return QStringLiteral(" ");
    return lletra;
}

QString ComposaNomCampAmbSigne(const QString& parSigne, const QString& parNom, int parNumero)
{
    return (parSigne == QLatin1String("-") ? QStringLiteral("-") : QString()) + parNom.trimmed()
           + QString::number(parNumero);
}

QString ComposaNumeroDocumentLG(const tLiniaAssentamentLG& parLinia)
{
    return OmpleDreta(parLinia.NumDocE, 1) + OmpleDreta(parLinia.NumDocS, 1)
           + OmpleEsquerra(QString::number(parLinia.NumDocN), 6);
}

bool MateixNumeroDocumentLG(const tLiniaAssentamentLG& a, const tLiniaAssentamentLG& b)
{
    // The composed number keeps the first character of each part (a blank for none) and six
    // places of the number: a number of up to six characters is itself there, space-padded.
    const auto primer = [](const QString& parPart) { return parPart.isEmpty() ? QChar(u' ') : parPart.front(); };
    if (primer(a.NumDocE) != primer(b.NumDocE) || primer(a.NumDocS) != primer(b.NumDocS))
        return false;
    const auto enSisPosicions = [](qint64 parNumero) { return parNumero > -100000 && parNumero < 1000000; };
    if (enSisPosicions(a.NumDocN) && enSisPosicions(b.NumDocN))
        return a.NumDocN == b.NumDocN;
    return ComposaNumeroDocumentLG(a) == ComposaNumeroDocumentLG(b);
}

bool AssentamentSenseClasseIVA(const tLiniesAssentamentLG& parLinies, std::size_t parPosicio)
{
    if (parPosicio >= parLinies.size())
        return true;
    const QString codi = parLinies[parPosicio].Codi;
    const QString document = ComposaNumeroDocumentLG(parLinies[parPosicio]);
    bool ambOR = false, ambE = false;
    for (std::size_t i = parPosicio; i < parLinies.size(); ++i) {
        const tLiniaAssentamentLG& l = parLinies[i];
        if (l.Codi != codi || ComposaNumeroDocumentLG(l) != document)
            break;
        const QString classe = l.ClasseIVA.trimmed();
        if (classe.size() == 1 && QStringLiteral("ACINVX").contains(classe))
            return false;
        if (classe == QLatin1String("O") || classe == QLatin1String("R"))
            ambOR = true;
        else if (classe == QLatin1String("E"))
            ambE = true;
    }
    return !(ambE && !ambOR);
}

bool TeProrrataAnterior(tM72DadesDeThread& parContext)
{
    return !MonedaINILG(parContext, QStringLiteral("I_PROR_ANT")).isZero();
}

bool SenseFitxerMarcaDigits()
{
    return !QFile::exists(winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\M72_DIG.TXT")));
}

QString ComposaCampsMes(int parMes, const QString& parPatro1, const QString& parPatro2, int parMode)
{
    const QString mes = QStringLiteral("%1").arg(parMes, 2, 10, QLatin1Char('0'));
    const auto omple = [&](const QString& parPatro) {
        QString text = parPatro;
        text.replace(QLatin1String("%s"), mes);
        return text + u'+';
    };
    if (parMode == 0)
        return omple(parPatro1);
    if (parMode == 1)
        return omple(parPatro2);
    return omple(parPatro1) + omple(parPatro2);
}

QString ComposaCampsMesos(int parPrimerMes, int parUltimMes, const QString& parPatro1,
                          const QString& parPatro2, int parMode)
{
    QString text;
    for (int mes = parPrimerMes; mes <= parUltimMes; ++mes)
        text += ComposaCampsMes(mes, parPatro1, parPatro2, parMode);
    return text;
}

void ConstrueixSumaMesos(const QString& parPatro1, const QString& parPatro2, const QString& parAlias,
                         int parPrimerMes, int parUltimMes, int parMode, QString& parResultat)
{
    QString termes;
    if (parPrimerMes == 0 && parUltimMes == 0) {
        termes = ComposaCampsMes(0, parPatro1, parPatro2, parMode);
    } else {
        if (parPrimerMes == 1 || parUltimMes >= parPrimerMes)
            termes += ComposaCampsMesos(parPrimerMes, parUltimMes, parPatro1, parPatro2, parMode);
        if (parUltimMes < parPrimerMes) {
            termes += ComposaCampsMesos(parPrimerMes, 12, parPatro1, parPatro2, parMode);
            termes += ComposaCampsMesos(1, parUltimMes, parPatro1, parPatro2, parMode);
        }
    }
    termes.chop(1);
    parResultat = QStringLiteral("SUM(") + termes + QStringLiteral(") ");
    if (!parAlias.isEmpty())
        parResultat += QStringLiteral(" AS ") + parAlias;
}
