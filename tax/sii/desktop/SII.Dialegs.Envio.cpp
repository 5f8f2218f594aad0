#include "SII.Dialegs.Envio.h"

#include "Buttons.h"
#include "SII.Dialegs.Botons.h"
#include "ChoiceFields.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.Certificats.h"
#include "M72.Defs.Tipus.h"
#include "M72.GLOB.h"
#include "OperationProgressWindow.h"
#include "PassiveControls.h"
#include "SII.Defs.Varini.h"
#include "SIIWindowCommon.h"
#include "StoredValueCombo.h"
#include "WindowOpening.h"

#include <QCoreApplication>
#include <QSpinBox>

namespace
{

struct tCasellaLlibre {
    char Lletra;
    const char* Nom;
    const char* Text;
};
const tCasellaLlibre cCaselles[] = {
    {'A', "CheckFacturasEmitidas", "Facturas Emitidas"},
    {'B', "CheckFacturasRecibidas", "Facturas Recibidas"},
    {'C', "CheckCobros", "Cobros"},
    {'D', "CheckCobrosMetalico", "Cobros Metálico"},
    {'E', "CheckPagos", "Pagos"},
    {'F', "CheckBienesInversion", "Bienes Inversión"},
    {'G', "CheckOpIntracomunitarias", "Op.Intracomunitarias"},
    {'H', "CheckOpSeguros", "Op.Seguros"},
    {'I', "CheckAgViajes", "Agencias de Viajes"},
};

} // namespace

tSIIEnvio::tSIIEnvio(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions, tSIIContextEnvio& parContext)
    : TM72TRAREspecialF(aOwner, parOperacio, parOpcions), fContext(parContext)
{
    setObjectName(QStringLiteral("SIIEnvio"));
    Titol->setText(QStringLiteral("Envio SII"));
    setWindowTitle(Titol->text());
    Titol->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    Titol->setGeometry(12, 8, 300, 24);

    LCertificado = new tM72Label(this);
    LCertificado->setObjectName(QStringLiteral("LCertificado"));
    LCertificado->setText(QStringLiteral("Certificado"));
    LCertificado->setGeometry(12, 42, 80, 22);
    CCertificado = new tM72ComboBox(this);
    CCertificado->setObjectName(QStringLiteral("CCertificado"));
    CCertificado->setGeometry(96, 40, 404, 24);

    MarcDatos = new tM72Marc(this);
    MarcDatos->setObjectName(QStringLiteral("MarcDatos"));
    MarcDatos->PosaCaption(QStringLiteral("Datos a Enviar"));
    MarcDatos->setGeometry(10, 72, 492, 120);
    int i = 0;
    for (const tCasellaLlibre& c : cCaselles) {
        auto* casella = new tM72CheckBox(MarcDatos);
        casella->setObjectName(QLatin1String(c.Nom));
        casella->PosaCaption(QString::fromUtf8(c.Text));
        casella->setGeometry(12 + (i / 4) * 160, 20 + (i % 4) * 24, 156, 20);
        Caselles[QLatin1Char(c.Lletra)] = casella;
        ++i;
    }
    lPregContrastMES = new tM72Label(MarcDatos);
    lPregContrastMES->setObjectName(QStringLiteral("lPregContrastMES"));
    lPregContrastMES->setText(QStringLiteral("Mes a contrastar"));
    lPregContrastMES->setGeometry(12, 72, 110, 22);
    PregContrastMES = new QSpinBox(MarcDatos);
    PregContrastMES->setRange(1, 12);
    PregContrastMES->setObjectName(QStringLiteral("PregContrastMES"));
    PregContrastMES->setGeometry(126, 70, 60, 24);

    connect(BotoINT, &QAbstractButton::clicked, this, &tSIIEnvio::BotoINTClick);
}

bool tSIIEnvio::EsConsulta() const
{
    return Opcions.fBuscaValorOpcio(QStringLiteral("EsConsulta")).toString().compare(u"S", Qt::CaseInsensitive) == 0;
}

int tSIIEnvio::Empresa() const
{
    return Opcions.fBuscaValorOpcio(QStringLiteral("empresa")).toInt();
}

void tSIIEnvio::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    const QColor blau(0, 117, 234);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, blau);
    Titol->setPalette(paleta);
    MarcDatos->PosaColorMarc(blau);
    const bool consulta = EsConsulta();
    if (consulta) {
        Titol->setText(TexteSII(62033));
        setWindowTitle(Titol->text());
        MarcDatos->PosaCaption(TexteSII(62034));
        MarcDatos->resize(MarcDatos->width(), 111);
        PregContrastMES->setValue(DataTreball().month());
        for (auto& [lletra, casella] : Caselles)
            casella->setVisible(lletra == u'A' || lletra == u'B');
    } else {
        lPregContrastMES->hide();
        PregContrastMES->hide();
    }
    resize(520, MarcDatos->geometry().bottom() + 10 + BotoESC->height() + 8);

    const QString marcats =
        DonaLlibresMarcatsSII(Opcions.fBuscaValorOpcio(QStringLiteral("pagina")).toString(), consulta);
    for (auto& [lletra, casella] : Caselles)
        casella->PosaChecked(marcats.contains(lletra));

    fSerials.clear();
    CCertificado->clear();
    for (const QString& entrada :
         tM72Certificats::EnumeraCertificats(QDateTime::currentDateTime(), fContext.CarpetaCertificats)) {
        const qsizetype separador = entrada.indexOf(QChar(1));
        fSerials << entrada.left(separador);
        CCertificado->addItem(entrada.mid(separador + 1));
    }
    if (fContext.Connexio) {
        const QString predeterminat = DonaCertificatPredeterminatSII(*fContext.Connexio, Empresa(), fSerials);
        CCertificado->setCurrentIndex(int(fSerials.indexOf(predeterminat)));
    }
    if (CCertificado->currentIndex() < 0 && CCertificado->count() > 0)
        CCertificado->setCurrentIndex(0);
    BotoINT->setFocus();
}

QString tSIIEnvio::LlibresMarcats() const
{
    QString llibres;
    for (const auto& [lletra, casella] : Caselles)
        if (casella->Checked() && (!EsConsulta() || lletra == u'A' || lletra == u'B'))
            llibres += lletra;
    return llibres;
}

QString tSIIEnvio::SerialSeleccionat() const
{
    const int index = CCertificado->currentIndex();
    return index >= 0 && index < fSerials.size() ? fSerials[index] : QString();
}

void tSIIEnvio::BotoINTClick()
{
    if (!fContext.Connexio)
        return;
    fContext.Empresa = tSIIEmpresa::Llegeix(*fContext.Connexio, Empresa());
    const tSIITitular titular = DonaTitularSII(fContext.Empresa);
    if (titular.Nom.trimmed().isEmpty() || titular.NIF.isEmpty()) {
        if (fContext.Interaccio)
            fContext.Interaccio->MostraError(62000, TexteSII(titular.Nom.trimmed().isEmpty() ? 62014 : 62015));
        return; // the dialog stays open
    }
    fContext.SerialCertificat = SerialSeleccionat();
    fContext.MesContrast = PregContrastMES->value();
    const QString llibres = LlibresMarcats();
    const bool consulta = EsConsulta();
    hide();
    try {
        ExecutaAmbOperacioEnProces(62028, 111, false,
                                   [&](TM72OENPRF*) { AcceptaEnvioSII(fContext, llibres, consulta); });
    } catch (const std::exception& e) {
        // A database error ends the send process; what was answered so far stays
        // written.
        if (fContext.Interaccio)
            fContext.Interaccio->MostraError(62000, QString::fromUtf8(e.what()));
    }
    done(mr::Ok);
}

tSIIContextEnvio ContextEnvioSIIPrograma()
{
    static tSIIInteraccioFinestres interaccio;
    tSIIContextEnvio context;
    context.CarpetaCertificats = tM72Certificats::CarpetaMagatzem();
    context.Settings = SiiSettings::Load();
    context.Arguments = QCoreApplication::arguments();
    context.ModeTest = context.Arguments.contains(QStringLiteral("/test"), Qt::CaseInsensitive);
    if (tM72DadesDeThread* principal = ThreadPrincipal()) {
        context.Exercici = principal->Exercici().toInt();
        context.Connexio = &principal->GetConnexioEmpresa();
    }
    context.Interaccio = &interaccio;
    return context;
}

int ExecutaDialegEnvioSII(tSIIContextEnvio& parContext, int parEmpresa, const QString& parPagina, bool parConsulta)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("empresa"), parEmpresa);
    opcions.fPosaValorOpcio(QStringLiteral("pagina"), parPagina);
    opcions.fPosaValorOpcio(QStringLiteral("EsConsulta"), parConsulta ? QStringLiteral("S") : QStringLiteral("N"));
    tSIIEnvio finestra(nullptr, cOperacioSII, opcions, parContext);
    WindowOpeningDetail::PreparaFinestraCreada(&finestra);
    return finestra.exec();
}

int ExecutaDialegEnvioSII(int parEmpresa, const QString& parPagina, bool parConsulta)
{
    tSIIContextEnvio context = ContextEnvioSIIPrograma();
    return ExecutaDialegEnvioSII(context, parEmpresa, parPagina, parConsulta);
}

void tSIIEnvio::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72TRAREspecialF::fPreparaSetPosicio(parModificacions);
    PreparaBotonsDialegSII(parModificacions);
}
