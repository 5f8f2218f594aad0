#include "M61DEDIT.Regles.h"

#include "DataServer.h"
#include "M61DBGrid.Regles.h"
#include "M61DataSource.h"
#include "M61TAULA.h"
#include "OldUtilities.h"
#include "TableList.h"

#include <QObject>

// ---- TM61FieldDataLink

TM61FieldDataLink::~TM61FieldDataLink()
{
    Desconnecta();
}

void TM61FieldDataLink::Desconnecta()
{
    QObject::disconnect(fConnexio);
    QObject::disconnect(fDestruccio);
}

void TM61FieldDataLink::PosaDataSource(TM61DataSource* parFont)
{
    if (fFont == parFont)
        return;
    Desconnecta();
    fFont = parFont;
    fModificat = false;
    if (parFont) {
        fConnexio = QObject::connect(parFont, &TM61DataSource::DadesCanviades, parFont, [this](bool) {
            if (OnDataChange)
                OnDataChange();
        });
        // A source freed before the control leaves the control unbound.
        fDestruccio = QObject::connect(parFont, &QObject::destroyed, parFont, [this] {
            fFont = nullptr;
            fModificat = false;
        });
    }
    if (OnDataChange)
        OnDataChange();
}

void TM61FieldDataLink::PosaFieldName(const QString& parCamp)
{
    if (fCamp == parCamp)
        return;
    fCamp = parCamp;
    fModificat = false;
    if (OnDataChange)
        OnDataChange();
}

TM61Taula* TM61FieldDataLink::Taula() const
{
    TM61Taula* taula = fFont ? fFont->DataSet() : nullptr;
    return taula && taula->Active() ? taula : nullptr;
}

bool TM61FieldDataLink::TeCamp() const
{
    TM61Taula* taula = Taula();
    return taula && !fCamp.isEmpty() && taula->DonaCampMotor(fCamp);
}

TM61Camp TM61FieldDataLink::Camp() const
{
    TM61Taula* taula = Taula();
    if (!taula)
        throw EM61TaulaError(QStringLiteral("Tabla no abierta: ") + fCamp);
    return taula->FieldByName(fCamp);
}

bool TM61FieldDataLink::Navegant() const
{
    TM61Taula* taula = Taula();
    return taula && taula->State() == TDataSetState::dsBrowse;
}

bool TM61FieldDataLink::Inserint() const
{
    TM61Taula* taula = Taula();
    return taula && taula->State() == TDataSetState::dsInsert;
}

void TM61FieldDataLink::Reset()
{
    fModificat = false;
    if (OnDataChange)
        OnDataChange();
}

void TM61FieldDataLink::UpdateRecord()
{
    if (!fModificat)
        return;
    fModificat = false;
    if (OnUpdateData)
        OnUpdateData();
}

const TCampoDef* DonaDefinicioCampEnllac(const TM61FieldDataLink& parEnllac)
{
    TM61DataSource* font = parEnllac.DataSource();
    TM61Taula* taula = font ? font->DataSet() : nullptr;
    if (!taula || !M61GLOB)
        return nullptr;
    const bool perFitxer = taula->Name.isEmpty() || M61GLOB->NomPrograma.compare(QLatin1String("QUELDA7"), Qt::CaseInsensitive) == 0;
    int slot = -1;
    try {
        slot = DonaIndexFitxer(perFitxer ? NomSenseCarpetaNiExtensio(taula->TableName()) : taula->Name);
    } catch (const EM72Error&) {
        return nullptr;
    }
    return EntradaDiccionariCamp(slot, parEnllac.FieldName());
}

// ---- Passwords

bool EsCampClau(const QString& parCamp)
{
    static const QStringList camps{QStringLiteral("U_CLAVE"),  QStringLiteral("U_CL_POP3"),  QStringLiteral("U_CL_SMTP"),
                                   QStringLiteral("V_CL_FTP"), QStringLiteral("V_CL_LOCAL"), QStringLiteral("V_PSW_TPV")};
    return camps.contains(parCamp.trimmed(), Qt::CaseInsensitive);
}

QString ClauMostrada(const QString& parEmmagatzemada)
{
    return m61::DesxifraClau(parEmmagatzemada);
}

QString ClauEmmagatzemada(const QString& parCamp, const QString& parTeclejada)
{
    QString clau = parTeclejada.trimmed();
    if (parCamp.trimmed().compare(QLatin1String("U_CLAVE"), Qt::CaseInsensitive) == 0)
        clau = clau.toUpper();
    return m61::DesxifraClau(clau);
}

// ---- The edit

QString TextEditDeCamp(const TM61ConfigEdit& parConfig, const QString& parCamp, const TM61ValorCampMostrat& parValor)
{
    const QString valor = TipusAdmetValorBuit(parConfig.Tipus) ? parValor.TextPla : parValor.TextEdicio;
    const QString text = PosaValorEdit(parConfig, valor);
    return EsCampClau(parCamp) ? ClauMostrada(text) : text;
}

QString BuidaZeroMostrat(const TM61ConfigEdit& parConfig, const QString& parNomEdit, const QString& parText,
                         bool parCampBuit, bool parInserint)
{
    const TM61TipusEdit tipus = parConfig.Tipus;
    if (parText == QLatin1String("0") && ((parInserint && EsTipusNumeric(tipus)) || tipus == TM61TipusEdit::tSubcompte))
        return QString();
    if (!EsTipusNumeric(tipus))
        return parText;
    const QString zero = parConfig.Decimals > 0
                             ? QStringLiteral("0") + m61::SeparadorDecimal() + QString(parConfig.Decimals, u'0')
                             : QStringLiteral("0");
    if (parText != zero)
        return parText;
    if (TipusAdmetValorBuit(tipus))
        return parCampBuit ? QString() : parText;
    return parNomEdit.compare(QLatin1String("CODI"), Qt::CaseInsensitive) == 0 ? parText : QString();
}

QString SeguentCodi(const QString& parDarrer, int parLongitudMaxima, bool* parNoCap)
{
    if (parNoCap)
        *parNoCap = false;
    const QString darrer = parDarrer.trimmed();
    if (darrer.isEmpty())
        return QStringLiteral("1");
    bool esNumero = false;
    const qlonglong numero = darrer.toLongLong(&esNumero);
    const QString seguent = QString::number(esNumero ? numero + 1 : 1);
    if (parLongitudMaxima > 0 && seguent.size() > parLongitudMaxima) {
        if (parNoCap)
            *parNoCap = true;
        return darrer;
    }
    return seguent;
}

// ---- Record files of a renumbered code

QString NomBaseFitxersCodi(const TM61FitxersCodi& parFitxers, const QString& parCodi, bool parAmbEmpresa)
{
    QString base = parFitxers.CarpetaImatges + parFitxers.Prefix;
    if (parAmbEmpresa)
        base += QStringLiteral("$Z") + m61::OmpleEsquerra(parFitxers.NumeroEmpresa.trimmed(), 3, QStringLiteral("0")) +
                QStringLiteral("$$");
    return base + m61::CodificaNomFitxer(parCodi.trimmed());
}

namespace {

// The names (without folder) of the files a mask finds.
QStringList FitxersMascaraDEDIT(const QString& parMascara, bool parServidor)
{
    QStringList noms;
    TSearchRec registre;
    for (int resultat = BuscaPrimerFitxer(parMascara, faAnyFile & ~faDirectory, registre, parServidor); resultat == 0;
         resultat = BuscaSeguentFitxer(registre, parServidor))
        if (!(registre.Attr & faDirectory))
            noms << registre.Name;
    TancaBuscaFitxers(registre, parServidor);
    return noms;
}

}  // namespace

QStringList MouFitxersCodi(const TM61FitxersCodi& parFitxers, const QString& parCodiAntic, const QString& parCodiNou,
                           const std::function<void()>& parCadaFitxer)
{
    QStringList fallits;
    const bool servidor = parFitxers.Servidor;
    auto segueix = [&](const QString& parOrigen, const QString& parDesti, bool parMou) {
        if (!ExisteixFitxer(parOrigen, servidor))
            return;
        const bool fet = parMou ? MouFitxer(parOrigen, parDesti, servidor) : CopiaFitxer(parOrigen, servidor, parDesti, servidor);
        if (!fet)
            fallits << parOrigen;
    };
    // Pictures: the plain-named ones are every company's, so they are copied; a company-named
    // one belongs to this record alone and moves.
    const bool ambEmpresa = parFitxers.NomsAmbEmpresa;
    const QString anticImatge = NomBaseFitxersCodi(parFitxers, parCodiAntic, ambEmpresa);
    const QString nouImatge = NomBaseFitxersCodi(parFitxers, parCodiNou, ambEmpresa);
    for (const QString& extensio : {QStringLiteral(".JPG"), QStringLiteral(".BMP")})
        segueix(anticImatge + extensio, nouImatge + extensio, ambEmpresa);
    // Attachments: "<base>$$<name>", the company's moved, then every company's copied.
    for (const bool empresa : {true, false}) {
        const QString antic = NomBaseFitxersCodi(parFitxers, parCodiAntic, empresa) + QStringLiteral("$$");
        const QString nou = NomBaseFitxersCodi(parFitxers, parCodiNou, empresa) + QStringLiteral("$$");
        const int inici = int(antic.size() - parFitxers.CarpetaImatges.size());
        for (const QString& nom : FitxersMascaraDEDIT(antic + QStringLiteral("*.*"), servidor)) {
            segueix(parFitxers.CarpetaImatges + nom, nou + nom.mid(inici), empresa);
            if (parCadaFitxer)
                parCadaFitxer();
        }
    }
    return fallits;
}

// ---- The combo

int DonaIndexValorCombo(const QStringList& parItems, const QStringList& parItemsFitxer, const QString& parValor,
                        int parIndexDefecte)
{
    const QString valor = parValor.trimmed();
    if (!parItemsFitxer.isEmpty()) {
        const int index = parItemsFitxer.indexOf(valor);
        return index >= 0 ? index : parIndexDefecte;
    }
    if (!valor.isEmpty())
        for (int i = 0; i < parItems.size(); ++i)
            if (parItems.at(i).trimmed().startsWith(valor.at(0)))
                return i;
    return parIndexDefecte;
}

int PosicioTextCombo(const QStringList& parItems, const QString& parText)
{
    return parItems.indexOf(parText.trimmed());
}

QString ValorComboAEscriure(const QStringList& parItems, const QStringList& parItemsFitxer, bool parTextLliure,
                            const QString& parText, bool* parEscriu)
{
    if (parEscriu)
        *parEscriu = true;
    if (parTextLliure)
        return parText;
    if (!parItemsFitxer.isEmpty()) {
        const int index = PosicioTextCombo(parItems, parText);
        if (index < 0 || index >= parItemsFitxer.size()) {
            // Nothing chosen: the stored value stays as it is.
            if (parEscriu)
                *parEscriu = false;
            return QString();
        }
        return parItemsFitxer.at(index);
    }
    if (parText.isEmpty()) {
        if (parEscriu)
            *parEscriu = false;
        return QString();
    }
    return parText.left(1);
}

// ---- The check box and the radio group

bool CheckBoxMarcat(const QString& parValueChecked, const QString& parTextCamp)
{
    return parValueChecked.toUpper() == parTextCamp.toUpper();
}

QString ValorCheckBox(bool parMarcat, const QString& parValueChecked, const QString& parValueUnChecked)
{
    return (parMarcat ? parValueChecked : parValueUnChecked).toUpper();
}

int IndexRadioGroup(const QStringList& parValues, const QString& parTextCamp)
{
    int index = -1;
    const QString text = parTextCamp.toUpper();
    for (int i = 0; i < parValues.size(); ++i)
        if (parValues.at(i).toUpper() == text)
            index = i;
    return index;
}
