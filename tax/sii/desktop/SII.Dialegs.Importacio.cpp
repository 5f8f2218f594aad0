#include "SII.Dialegs.Importacio.h"
#include "SII.Dialegs.Importacio.Errors.h"

#include "Buttons.h"
#include "SII.Dialegs.Botons.h"
#include "ChoiceFields.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "M72.Operacions.CanviData.Logica.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "SIIWindowCommon.h"
#include "PassiveControls.h"
#include "SII.Processos.Envio.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QProgressBar>

namespace
{

tM72CheckBox* Casella(QWidget* parPare, const char* parNom, const char* parText, int parX, int parY)
{
    auto* casella = new tM72CheckBox(parPare);
    casella->setObjectName(QLatin1String(parNom));
    casella->PosaCaption(QString::fromUtf8(parText));
    casella->setGeometry(parX, parY, 200, 20);
    return casella;
}

tM72Edit* EditData(QWidget* parPare, const char* parNom, int parX, int parY)
{
    auto* edit = new tM72Edit(parPare);
    edit->setObjectName(QLatin1String(parNom));
    edit->PosaTipus(tData);
    edit->setGeometry(parX, parY, 96, 22);
    return edit;
}

} // namespace

TSIIImportacio::TSIIImportacio(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("SIIImportacio"));
    setWindowTitle(TexteSII(62317));
    Titol->setText(QStringLiteral("Importación de LEDGA7"));
    Titol->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    Titol->setGeometry(12, 8, 300, 24);

    MarcDatos = new tM72Marc(this);
    MarcDatos->setObjectName(QStringLiteral("MarcDatos"));
    MarcDatos->PosaCaption(QStringLiteral("Datos a Importar"));
    MarcDatos->setGeometry(10, 40, 500, 100);
    CheckFacturasEmitidas = Casella(MarcDatos, "CheckFacturasEmitidas", "Facturas Emitidas", 12, 20);
    CheckFacturasRecibidas = Casella(MarcDatos, "CheckFacturasRecibidas", "Facturas Recibidas", 12, 44);
    CheckCobrosMetalico = Casella(MarcDatos, "CheckCobrosMetalico", "Cobros en Metálico", 12, 68);
    CheckCobros = Casella(MarcDatos, "CheckCobros", "Cobros RECC", 260, 20);
    CheckPagos = Casella(MarcDatos, "CheckPagos", "Pagos RECC", 260, 44);
    for (tM72CheckBox* casella :
         {CheckFacturasEmitidas, CheckFacturasRecibidas, CheckCobros, CheckPagos, CheckCobrosMetalico})
        connect(casella, &tM72CheckBox::OnCheckedChanged, this, [this] { RefrescaBotonsSegonsPosicio(); });

    MarcInterval = new tM72Marc(this);
    MarcInterval->setObjectName(QStringLiteral("MarcInterval"));
    MarcInterval->PosaCaption(QStringLiteral("Intervalo a Importar"));
    MarcInterval->setGeometry(10, 148, 500, 60);
    auto* lInicial = new tM72Label(MarcInterval);
    lInicial->setText(QStringLiteral("Fecha Inicial"));
    lInicial->setGeometry(12, 24, 90, 20);
    EFechaInicial = EditData(MarcInterval, "EFechaInicial", 100, 22);
    auto* lFinal = new tM72Label(MarcInterval);
    lFinal->setText(QStringLiteral("Fecha Final"));
    lFinal->setGeometry(210, 24, 80, 20);
    EFechaFinal = EditData(MarcInterval, "EFechaFinal", 290, 22);
    for (tM72Edit* edit : {EFechaInicial, EFechaFinal})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { DatesPlenes(edit); });

    connect(BotoINT, &QAbstractButton::clicked, this, &TSIIImportacio::BotoINTClick);
}

void TSIIImportacio::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    resize(520, 218 + BotoESC->height() + 8);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, BlauTitol());
    Titol->setPalette(paleta);
    MarcDatos->PosaColorMarc(BlauTitol());
    MarcInterval->PosaColorMarc(BlauTitol());

    const QString pagina = Opcions.fBuscaValorOpcio(QStringLiteral("pagina")).toString();
    const std::pair<QString, tM72CheckBox*> caselles[] = {{QStringLiteral("A"), CheckFacturasEmitidas},
                                                          {QStringLiteral("B"), CheckFacturasRecibidas},
                                                          {QStringLiteral("C"), CheckCobros},
                                                          {QStringLiteral("D"), CheckCobrosMetalico},
                                                          {QStringLiteral("E"), CheckPagos}};
    for (const auto& [lletra, casella] : caselles)
        casella->PosaChecked(pagina == QLatin1String("0") || pagina.compare(lletra, Qt::CaseInsensitive) == 0);

    QDate inici = DataTreball(), fi = inici;
    if (tM72DadesDeThread* principal = ThreadPrincipal())
        DonaIntervalImportacioSII(principal->GetConnexioEmpresa(), Empresa(), principal->Exercici().toInt(), Llibres(),
                                  DataTreball(), inici, fi);
    PosaDates(inici, fi);
    BotoINT->setFocus();
}

int TSIIImportacio::Empresa() const
{
    return Opcions.fBuscaValorOpcio(QStringLiteral("empresa")).toInt();
}

int TSIIImportacio::Llibres() const
{
    int llibres = 0;
    if (CheckFacturasEmitidas->Checked())
        llibres |= sliFacturesEmeses;
    if (CheckFacturasRecibidas->Checked())
        llibres |= sliFacturesRebudes;
    if (CheckCobros->Checked())
        llibres |= sliCobraments;
    if (CheckCobrosMetalico->Checked())
        llibres |= sliCobramentsMetallic;
    if (CheckPagos->Checked())
        llibres |= sliPagaments;
    return llibres;
}

QDate TSIIImportacio::DataInicial() const
{
    return DataDeTextEscrit(EFechaInicial->TextSenseFormat(), DataTreball());
}

QDate TSIIImportacio::DataFinal() const
{
    return DataDeTextEscrit(EFechaFinal->TextSenseFormat(), DataTreball());
}

void TSIIImportacio::PosaDates(const QDate& parInici, const QDate& parFi)
{
    EFechaInicial->PosaTextSenseFormat(FormataDataDDMMAAAA(parInici));
    EFechaFinal->PosaTextSenseFormat(FormataDataDDMMAAAA(parFi));
}

void TSIIImportacio::DatesPlenes(tM72Edit* parEdit)
{
    if (parEdit->TextSenseFormat().trimmed().isEmpty())
        parEdit->PosaTextSenseFormat(FormataDataDDMMAAAA(DataTreball()));
}

void TSIIImportacio::BotoINTClick()
{
    tM72DadesDeThread* principal = ThreadPrincipal();
    if (!principal)
        return;
    DbConnection& tx = principal->GetConnexioEmpresa();
    QString nif;
    {
        auto q = tx.Open(QStringLiteral("SELECT E_NIF FROM TXEMP WHERE E_NUMERO=:E"), DbParams({{"E", Empresa()}}));
        if (q->Next())
            nif = q->Value(0).toString().trimmed();
    }
    if (nif.isEmpty()) {
        MissatgeDlgText(TexteSII(62315), mtWarning, mbOK, 0, 100, mbdOK);
        done(mr::Cancel);
        return;
    }
    fErrors = tSIIErrorsImportacio();
    const int llibres = Llibres();
    const QDate inici = DataInicial(), fi = DataFinal();
    bool completat = false;
    hide();
    const bool noCancelat = ExecutaAmbOperacioEnProces(62317, 111, true, [&](TM72OENPRF* parFinestra) {
        parFinestra->ProgressBar->setRange(0, 1000);
        parFinestra->ProgressBar->setValue(0);
        parFinestra->MostraProgressBar();
        if (llibres == 0) {
            completat = true;
            return;
        }
        tSIIProgresImportacio progres;
        progres.Posicio = [parFinestra](int parPosicio, int) {
            parFinestra->ProgressBar->setValue(parPosicio);
            int comptador = 0;
            TM72OENPRF::ProcessaMissatges(comptador, 0);
        };
        progres.Cancelat = [parFinestra] { return parFinestra->PolsatCancelar; };
        completat =
            ImportaLlibresSII(*principal, Empresa(), principal->Exercici(), inici, fi, llibres, fErrors, progres);
    });
    if (noCancelat && completat)
        GravaDataImportacioSII(tx, Empresa(), llibres, fi);
    if (!fErrors.Buida())
        MostraLlistatErrors();
    done(noCancelat && completat ? mr::Ok : mr::Cancel);
}

void TSIIImportacio::MostraLlistatErrors()
{
    if (MostraErrorsImportacioSII())
        MostraErrorsImportacioSII()(fErrors);
    else
        TSIIImportacioError::MostraLlistatErrors(fErrors);
}

int ExecutaDialegImportacioSII(int parEmpresa, const QString& parPagina)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("empresa"), parEmpresa);
    opcions.fPosaValorOpcio(QStringLiteral("pagina"), parPagina);
    return ObreFinestraModal<TSIIImportacio>(cOperacioSII, opcions);
}

void TSIIImportacio::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72TRAREspecialF::fPreparaSetPosicio(parModificacions);
    PreparaBotonsDialegSII(parModificacions);
}
