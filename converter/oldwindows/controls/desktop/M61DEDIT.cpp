#include "M61DEDIT.h"

#include "M61BOTO.h"
#include "M61DBGrid.Regles.h"
#include "M61MACRO.Motor.h"
#include "M61SGRID.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "TM61FDLG.h"
#include "TableList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

// ---- What every data control shares

namespace {

TM61BarraControlsDades* BarraDEDIT(QWidget* parControl)
{
    return BuscaBarraControls(FormulariDeControl(parControl));
}

bool EsNomDEDIT(const QWidget* parControl, const char* parNom)
{
    return parControl->objectName().compare(QLatin1String(parNom), Qt::CaseInsensitive) == 0;
}

void EnfocaBotoDEDIT(TM61BarraControlsDades* parBarra, TM61BotoBarra parBoto)
{
    if (QAbstractButton* boto = parBarra ? parBarra->Boto(parBoto) : nullptr)
        if (boto->isVisible() && boto->isEnabled())
            boto->setFocus(Qt::OtherFocusReason);
}

bool PremBotoDEDIT(TM61BarraControlsDades* parBarra, TM61BotoBarra parBoto)
{
    QAbstractButton* boto = parBarra ? parBarra->Boto(parBoto) : nullptr;
    if (!boto || !boto->isEnabled())
        return false;
    boto->click();
    return true;
}

// The company settings record held while a typed code is looked up and the record created, when
// the maintained table is one of the framework's list; released on every way out.
class TBloqueigEmpresaDEDIT {
public:
    explicit TBloqueigEmpresaDEDIT(TM61Taula* parTaula)
    {
        if (!M61GLOB || !parTaula)
            return;
        try {
            DonaIndexFitxer(parTaula->Name.isEmpty() ? parTaula->TableName() : parTaula->Name);
        } catch (const EM72Error&) {
            return;
        }
        TM61Taula& empresa = M61GLOB->TaulaEmpresa();
        if (empresa.Active() && !empresa.IsEmpty() && BloquejaRegistre(empresa))
            fEmpresa = &empresa;
    }
    ~TBloqueigEmpresaDEDIT() { Allibera(); }
    void Allibera()
    {
        if (!fEmpresa)
            return;
        TM61Taula* empresa = fEmpresa;
        fEmpresa = nullptr;
        try {
            DesaRegistre(*empresa);
        } catch (const EM72Error&) {
        }
    }
    TBloqueigEmpresaDEDIT(const TBloqueigEmpresaDEDIT&) = delete;
    TBloqueigEmpresaDEDIT& operator=(const TBloqueigEmpresaDEDIT&) = delete;

private:
    TM61Taula* fEmpresa = nullptr;
};

QString PrimerCampDEDIT(TM61Taula& parTaula)
{
    const QStringList camps = parTaula.FieldNames();
    return camps.isEmpty() ? QString() : camps.first();
}

// An exact seek of the code on "TAG1" over the first field of the auxiliary table; with the
// module "QL" only when that table has index definitions.
bool BuscaCodiDEDIT(TM61Taula& parAuxiliar, const QString& parCodi)
{
    if (M61GLOB && M61GLOB->CodiModul == QLatin1String("QL") && parAuxiliar.IndexDefs().isEmpty())
        return false;
    return BuscaRegistre(parAuxiliar, QStringLiteral("TAG1"), {PrimerCampDEDIT(parAuxiliar)}, {parCodi.trimmed()});
}

// The first field of the auxiliary table's last record by "TAG1", empty when it has none.
QString DarrerCodiDEDIT(TM61Taula& parAuxiliar)
{
    if (parAuxiliar.IndexName().compare(QLatin1String("TAG1"), Qt::CaseInsensitive) != 0)
        parAuxiliar.SetIndexName(QStringLiteral("TAG1"));
    parAuxiliar.Last();
    if (parAuxiliar.Eof() && parAuxiliar.Bof())
        return QString();
    return ValorEditCamp(parAuxiliar.FieldByName(PrimerCampDEDIT(parAuxiliar)));
}

void MissatgeCodiExisteixDEDIT(TM61BarraControlsDades* parBarra)
{
    const QString titol = TitolBarra(parBarra);
    MostraMissatgeM61((M61GLOB ? M61GLOB->Texte(171) : QString()) + titol + QStringLiteral("."), m61Informacio, m61b::Ok,
                      0, titol);
}

}  // namespace

QString TitolBarra(TM61BarraControlsDades* parBarra)
{
    QWidget* barra = parBarra ? parBarra->WidgetBarra() : nullptr;
    QWidget* pare = barra ? barra->parentWidget() : nullptr;
    return pare ? TexteSenseHintM61(std::abs(pare->property("Tag").toInt())) : QString();
}

void AvisaBarresModificat(QWidget* parControl, bool parModificat, const std::function<bool()>& parOmetBarra)
{
    QWidget* formulari = FormulariDeControl(parControl);
    const bool okActiu = formulari && qobject_cast<TM61BotoAceptar*>(formulari->focusWidget());
    for (TM61BarraControlsDades* barra : BarresFormulari(formulari)) {
        if (okActiu && barra->EsRegistreAcabatDeCrear())
            continue;
        if (parOmetBarra && parOmetBarra())
            continue;
        barra->MarcaModificat(parModificat);
        if (QAbstractButton* ins = barra->Boto(TM61BotoBarra::INS))
            ins->setEnabled(false);
    }
}

bool ComprovaAccesEntrada(QWidget* parControl, TM61FieldDataLink& parEnllac)
{
    if (!parEnllac.Navegant())
        return true;
    TM61BarraControlsDades* barra = BarraDEDIT(parControl);
    if (!barra || barra->PotModificarRegistre())
        return true;
    barra->ActivaBotons(bPeu);
    EnfocaBotoDEDIT(barra, TM61BotoBarra::OK);
    return false;
}

bool EscriuCampRegistre(QWidget* parControl, TM61FieldDataLink& parEnllac, const std::function<void(TM61Camp&)>& parAssigna)
{
    TM61Taula* taula = parEnllac.Taula();
    if (!taula)
        return false;
    auto informa = [&](const QString& parMissatge) {
        if (TM61BarraControlsDades* barra = BarraDEDIT(parControl))
            barra->InformaErrorEscriptura(parEnllac.FieldName(), parMissatge);
        else
            MostraErrorEscripturaCamp(parEnllac.FieldName(), parMissatge);
    };
    try {
        if (!PosaEnEdicio(*taula, 0)) {
            // Held by another user: the typed value stays in the control for another try.
            informa(M61GLOB ? M61GLOB->Texte(18126) : QString());
            return false;
        }
        TM61Camp camp = taula->FieldByName(parEnllac.FieldName());
        parAssigna(camp);
        taula->Post();
        return true;
    } catch (const EM72Error& error) {
        try {
            if (taula->State() != TDataSetState::dsBrowse)
                taula->Cancel();
        } catch (const EM72Error&) {
        }
        informa(error.Missatge());
        return false;
    }
}

// ---- TM61DEdit

TM61DEdit::TM61DEdit(QWidget* parPare) : TM61Edit(parPare)
{
    fDades.DataLink.OnDataChange = [this] { DataChange(); };
    fDades.DataLink.OnUpdateData = [this] { UpdateData(); };
    connect(this, &QLineEdit::textEdited, this, [this] { fDades.DataLink.MarcaModificat(); });
}

TM61DEdit::~TM61DEdit()
{
    fDades.DataLink.OnDataChange = nullptr;
    fDades.DataLink.OnUpdateData = nullptr;
}

void TM61DEdit::PosaDataField(const QString& parCamp)
{
    fDefinicioFeta = false;
    setEchoMode(EsCampClau(parCamp) ? QLineEdit::Password : QLineEdit::Normal);
    fDades.DataLink.PosaFieldName(parCamp);
}

void TM61DEdit::PosaDataSource(TM61DataSource* parFont)
{
    fDefinicioFeta = false;
    fDades.DataLink.PosaDataSource(parFont);
}

void TM61DEdit::PosaMarcaCerca(const QString& parValor)
{
    fMarcaCerca = parValor;
    update();
}

std::optional<TM61Camp> TM61DEdit::DonaCamp() const
{
    if (!fDades.DataLink.TeCamp())
        return std::nullopt;
    return fDades.DataLink.Camp();
}

void TM61DEdit::AplicaDefinicioCamp()
{
    fDefinicioFeta = true;
    if (!DataSource() || !M61GLOB)
        return;
    const TCampoDef* definicio = DonaDefinicioCampEnllac(fDades.DataLink);
    if (!definicio) {
        SoAvis(48);
        return;
    }
    PosaEditTipus(TM61TipusEdit(definicio->EditTipus));
    if (maxLength() == 32767 || maxLength() == 0)
        setMaxLength(std::max<int>(1, definicio->Longitud));
    if (Decimals() == 0 && !EsTipusMoneda(EditTipus()))
        PosaDecimals(definicio->Decimals);
    else if (Decimals() == 0)
        // Amounts in the company's currency: cents in euros, the company's decimals in pesetas.
        PosaDecimals(quint8(m61sgrid::AjustaDecimalsMoneda(EditTipus(), 2, M61GLOB->Euros, M61GLOB->DecimalsMoneda)));
    if (!OnValida)
        OnValida = definicio->OnValida;
    if (!fDades.OnActiva)
        fDades.OnActiva = definicio->OnActiva;
}

void TM61DEdit::showEvent(QShowEvent* event)
{
    if (!fDefinicioFeta && DataSource()) {
        AplicaDefinicioCamp();
        DataChange();
    }
    TM61Edit::showEvent(event);
}

void TM61DEdit::AvisaModificat(bool Modificat)
{
    AvisaBarresModificat(this, Modificat);
}

void TM61DEdit::DataChange()
{
    if (FormulariEnDestruccio(this))
        return;
    if (DonantAlta)
        return;
    if (!fDades.DataLink.TeCamp()) {
        setText(QString());
        return;
    }
    const TM61Camp camp = fDades.DataLink.Camp();
    TM61ValorCampMostrat valor;
    valor.TextEdicio = ValorEditCamp(camp);
    valor.TextPla = camp.IsEmpty() ? QString() : valor.TextEdicio;
    valor.CampBuit = camp.IsEmpty();
    valor.Inserint = fDades.DataLink.Inserint();
    QString text = TextEditDeCamp(Config(), DataField(), valor);
    if (OnAdaptaCamp)
        text = OnAdaptaCamp(TDireccioTransformaDades::tddLectura, text);
    setText(BuidaZeroMostrat(Config(), objectName(), text, valor.CampBuit, valor.Inserint));
}

void TM61DEdit::UpdateData()
{
    TM61FieldDataLink& enllac = fDades.DataLink;
    if (!enllac.Navegant() || fDades.Actualitzant)
        return;
    fDades.Actualitzant = true;
    const QString mostrat = text();
    QString valor = Valor();
    TM61BarraControlsDades* barra = BarraDEDIT(this);
    if (enllac.ReadOnly || (barra && !barra->PotModificarRegistre())) {
        // No right to change this record: what is shown goes back to the stored value.
        fDades.Actualitzant = false;
        enllac.Reset();
        AvisaModificat(false);
        return;
    }
    TM61Taula* taula = enllac.Taula();
    const QString primer = taula ? PrimerCampDEDIT(*taula) : QString();
    if (EsNomDEDIT(this, "CODI") && barra && !barra->EsEntradaCodi() && !primer.isEmpty() && barra->TeCanviarCodi() &&
        valor != ValorEditCamp(taula->FieldByName(primer))) {
        RenumeraCodi(valor);
        AvisaModificat(false);
        fDades.Actualitzant = false;
        return;
    }
    if (EsCampClau(DataField()))
        valor = ClauEmmagatzemada(DataField(), valor);
    if (OnAdaptaCamp)
        valor = OnAdaptaCamp(TDireccioTransformaDades::tddEscritura, valor);
    const bool escrit = EscriuCampRegistre(this, enllac, [&valor](TM61Camp& parCamp) { EscriuValorEditCamp(parCamp, valor); });
    fDades.Actualitzant = false;
    if (!escrit) {
        // The refused value stays on screen and is written again when the field is left.
        setText(mostrat);
        enllac.MarcaModificat();
        return;
    }
    AvisaModificat(false);
}

bool TM61DEdit::RenumeraCodi(const QString& parValor)
{
    TM61BarraControlsDades* barra = BarraDEDIT(this);
    TM61Taula* taula = fDades.DataLink.Taula();
    TM61Taula* auxiliar = barra->DonaTaulaAuxiliar();
    const QString codiNou = parValor.trimmed();
    auto rellegeix = [&] {
        taula->Refresh();
        fDades.DataLink.Reset();
    };
    if (!codiNou.isEmpty() && auxiliar && BuscaCodiDEDIT(*auxiliar, codiNou)) {
        MissatgeCodiExisteixDEDIT(barra);
        rellegeix();
        setFocus(Qt::OtherFocusReason);
        return false;
    }
    const QString primer = PrimerCampDEDIT(*taula);
    const QString codiAntic = taula->FieldByName(primer).AsString().trimmed();
    if (!barra->CanviaCodiRegistre()) {
        rellegeix();
        return false;
    }
    if (!barra->EsImatgesActivades() || !M61GLOB)
        return true;
    TM61FitxersCodi fitxers;
    fitxers.CarpetaImatges = M61GLOB->CarpetaEmpresa + QStringLiteral("IMG\\");
    fitxers.Prefix = NomSenseCarpetaNiExtensio(taula->TableName()).left(5).toUpper();
    fitxers.NumeroEmpresa = M61GLOB->CodiEmpresa.trimmed();
    fitxers.NomsAmbEmpresa = barra->EsImatgesAmbMarcaEmpresa();
    MouFitxersCodi(fitxers, codiAntic, codiNou, [] { QCoreApplication::processEvents(); });
    const QString campImatge = primer.left(2) + QStringLiteral("IMAGEN");
    if (taula->DonaCampMotor(campImatge)) {
        try {
            if (PosaEnEdicio(*taula, 0)) {
                taula->FieldByName(campImatge).SetAsString(codiNou);
                taula->Post();
            }
        } catch (const EM72Error&) {
            if (taula->State() != TDataSetState::dsBrowse)
                taula->Cancel();
        }
    }
    return true;
}

bool TM61DEdit::ValidaCodi(bool ConfirmaAlta)
{
    QString valor = Valor();
    if (OnValida && !OnValida(objectName(), valor))
        return false;
    setText(PosaValorEdit(Config(), valor));
    TM61BarraControlsDades* barra = BarraDEDIT(this);
    TM61Taula* auxiliar = barra ? barra->DonaTaulaAuxiliar() : nullptr;
    TM61Taula* taula = fDades.DataLink.Taula();
    if (!barra || !auxiliar || !taula)
        return false;
    TBloqueigEmpresaDEDIT bloqueig(taula);
    try {
        bool trobat = false;
        const QString codi = Valor().trimmed();
        if (!codi.isEmpty()) {
            trobat = BuscaCodiDEDIT(*auxiliar, codi);
        } else {
            const QString seguent = SeguentCodi(DarrerCodiDEDIT(*auxiliar), maxLength() < 32767 ? maxLength() : 0, &trobat);
            setText(PosaValorEdit(Config(), seguent));
        }
        if (trobat) {
            bloqueig.Allibera();
            barra->RestauraControls(false);
            barra->TreuMarquesAlta();
            // The blank new record gives way to the record of the code typed.
            if (barra->EsPosicionant() || taula->State() == TDataSetState::dsInsert) {
                const bool talles = M61GLOB && taula->TableName().left(5).compare(QLatin1String("KVART"), Qt::CaseInsensitive) == 0 &&
                                    M61GLOB->TaulaEmpresa().Active() && M61GLOB->TaulaEmpresa().DonaCampMotor(QStringLiteral("I_TALL_COL")) &&
                                    EsSi(M61GLOB->TaulaEmpresa().FieldByName(QStringLiteral("I_TALL_COL")).AsString());
                if (taula->State() != TDataSetState::dsBrowse)
                    taula->Cancel();
                taula->SetIndexName(talles ? QStringLiteral("TAG5") : QStringLiteral("TAG1"));
                VesARegistre(*taula, DonaRecNo(*auxiliar));
                fDades.DataLink.Reset();
            }
            barra->ActivaBotons(bPeu);
            EnfocaBotoDEDIT(barra, TM61BotoBarra::OK);
            return false;
        }
        if (ConfirmaAlta && barra->DretsUsuariRegistre() != TM61DretsRegistre::Cap && barra->TeDonarAlta()) {
            DonantAlta = true;
            barra->PosaPosicionant(true);
            bool creat = false;
            try {
                creat = barra->DonaAltaCodi();
            } catch (...) {
                DonantAlta = false;
                throw;
            }
            DonantAlta = false;
            if (creat) {
                taula->Refresh();
                setText(PosaValorEdit(Config(), ValorEditCamp(taula->FieldByName(PrimerCampDEDIT(*taula)))));
                bloqueig.Allibera();
                barra->SurtEstatEspecial();
                CodiValidat = true;
                return true;
            }
        }
        bloqueig.Allibera();
        if (!barra->EsSenseAcceptar())
            barra->AcceptaRegistre();
    } catch (const EM72Error&) {
        // The record could not be looked up or created: nothing was made; the lock goes with the guard.
    }
    return false;
}

bool TM61DEdit::ValidaCampEdit()
{
    TM61BarraControlsDades* barra = BarraDEDIT(this);
    TM61Taula* auxiliar = barra ? barra->DonaTaulaAuxiliar() : nullptr;
    TM61Taula* taula = fDades.DataLink.Taula();
    if (!barra || !auxiliar || !taula)
        return false;
    const TM61TipusEdit tipus = EditTipus();
    const bool numero = EsTipusNumeric(tipus) && !EsTipusMoneda(tipus);
    bool trobat = false;
    if (!text().trimmed().isEmpty() || !(numero || tipus == TM61TipusEdit::tSubcompte)) {
        trobat = BuscaCodiDEDIT(*auxiliar, Valor());
    } else {
        const QString seguent = SeguentCodi(DarrerCodiDEDIT(*auxiliar), maxLength() < 32767 ? maxLength() : 0, &trobat);
        setText(PosaValorEdit(Config(), seguent));
    }
    if (trobat) {
        MissatgeCodiExisteixDEDIT(barra);
        setFocus(Qt::OtherFocusReason);
        return false;
    }
    QString valor = Valor();
    if (OnValida && !OnValida(objectName(), valor))
        return false;
    setText(PosaValorEdit(Config(), valor));
    bool posicionat = false;
    {
        TBloqueigEmpresaDEDIT bloqueig(taula);
        VesARegistre(*auxiliar, DonaRecNo(*taula));
        posicionat = barra->PosicionaPerCodi(valor.trimmed());
    }
    if (!posicionat)
        return false;
    barra->SurtEstatEspecial();
    CodiValidat = true;
    QWidget* formulari = FormulariDeControl(this);
    QWidget* imatge = formulari ? formulari->findChild<QWidget*>(QStringLiteral("ImatgeOperacio")) : nullptr;
    QWidget* campsAfegits = formulari ? formulari->findChild<QWidget*>(QStringLiteral("ImatgeCampsAfegits")) : nullptr;
    if (imatge) {
        imatge->hide();
        if (campsAfegits)
            campsAfegits->move(imatge->x(), campsAfegits->y());
    }
    QWidget* descripcio = formulari ? formulari->findChild<QWidget*>(QStringLiteral("DESCRIP")) : nullptr;
    if (descripcio && descripcio->isVisible() && descripcio->isEnabled())
        descripcio->setFocus(Qt::TabFocusReason);
    else if (QWidget* seguent = DonaControlSeguent(parentWidget(), this, true))
        seguent->setFocus(Qt::TabFocusReason);
    return true;
}

// ---- Focus

void TM61DEdit::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        TM61Edit::focusInEvent(event);
        return;
    }
    TM61BarraControlsDades* barra = BarraDEDIT(this);
    if (barra) {
        barra->PosaEditActual(this);
        const bool buit = text().trimmed().isEmpty();
        barra->ActivaBotons(buit ? (EsNomDEDIT(this, "CODI") ? bEsCodi : bBlancNoINS) : bBlanc);
    }
    TM61Edit::focusInEvent(event);
    if (!DataSource())
        return;
    if (fDades.DataLink.Inserint()) {
        // The first data edit of a new record empties the later ones.
        QList<TM61DEdit*> edits;
        for (QWidget* control : ControlsFormulari(FormulariDeControl(this)))
            if (auto* edit = qobject_cast<TM61DEdit*>(control))
                edits << edit;
        if (!edits.isEmpty() && edits.first() == this)
            for (TM61DEdit* edit : edits.mid(1))
                edit->setText(QString());
        return;
    }
    ComprovaAccesEntrada(this, fDades.DataLink);
}

void TM61DEdit::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        TM61Edit::focusOutEvent(event);
        return;
    }
    ReprenMacro();
    TM61BarraControlsDades* barra = BarraDEDIT(this);
    if (barra) {
        barra->MarcaModificat(false);
        if (EsNomDEDIT(this, "CODI") && barra->EsEntradaCodi())
            barra->EsborraOCancela();
    }
    QString valor = Valor();
    if (!fDades.DataLink.Inserint() && OnValida && !OnValida(objectName(), valor)) {
        CodiValidat = false;
        setText(PosaValorEdit(Config(), valor));
        QLineEdit::focusOutEvent(event);
        QTimer::singleShot(0, this, [this] {
            if (isEnabled() && isVisible())
                setFocus(Qt::OtherFocusReason);
        });
        return;
    }
    setText(PosaValorEdit(Config(), valor));
    CodiValidat = true;
    fDades.DataLink.UpdateRecord();
    // The inherited exit runs without checking the value a second time.
    const TM61ValidaEvent valida = OnValida;
    OnValida = nullptr;
    TM61Edit::focusOutEvent(event);
    OnValida = valida;
}

// ---- Keys

bool TM61DEdit::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Tab && EsNomDEDIT(this, "CODI") && !text().trimmed().isEmpty() &&
            fDades.DataLink.Taula()) {
            bool consumida = false;
            TractaIntroDades(tecla, consumida);
            if (consumida)
                return true;
        }
    }
    return TM61Edit::event(event);
}

void TM61DEdit::TractaIntroDades(QKeyEvent* event, bool& parConsumida)
{
    parConsumida = false;
    TM61FieldDataLink& enllac = fDades.DataLink;
    TM61BarraControlsDades* barra = BarraDEDIT(this);
    const bool tab = event->key() == Qt::Key_Tab;
    if (EsNomDEDIT(this, "CODI")) {
        const bool buit = text().trimmed().isEmpty();
        if (!enllac.Inserint() && barra && barra->EsEntradaCodi() && !buit) {
            parConsumida = true;
            if (!ValidaCampEdit()) {
                if (tab)
                    setFocus(Qt::OtherFocusReason);
                barra->ActivaBotons(bEsCodi);
            }
            return;
        }
        if (enllac.Inserint() && !buit) {
            parConsumida = true;
            if (!ValidaCodi(true)) {
                QAbstractButton* ok = barra ? barra->Boto(TM61BotoBarra::OK) : nullptr;
                if (tab && !(ok && ok->hasFocus()))
                    setFocus(Qt::OtherFocusReason);
                if (barra)
                    barra->ActivaBotons(bEsCodi);
            }
            return;
        }
        if (buit && (enllac.Inserint() || (barra && barra->EsEntradaCodi()))) {
            SoAvis(48);
            parConsumida = true;
            return;
        }
    }
    if (barra && !barra->EsRegistreAcabatDeCrear() && !barra->EsEdicioDemanada() && enllac.Navegant()) {
        barra->ActivaBotons(bPeu);
        EnfocaBotoDEDIT(barra, TM61BotoBarra::OK);
        parConsumida = true;
    }
}

bool TM61DEdit::TractaTeclaPreviaDades(QKeyEvent* event)
{
    const int tecla = event->key();
    TM61BarraControlsDades* barra = BarraDEDIT(this);
    if (tecla == Qt::Key_Home && EsNomDEDIT(this, "CODI") && barra && barra->EsEntradaCodi())
        barra->EsborraOCancela();
    if (tecla == Qt::Key_F3 && !text().isEmpty() && fDades.DataLink.Inserint()) {
        QWidget* activa = QApplication::activeWindow();
        if (TM61BarraControlsDades* barraActiva = activa ? BuscaBarraControls(activa) : barra) {
            barraActiva->AcceptaRegistre();
            return true;
        }
    }
    return false;
}

bool TM61DEdit::TractaTeclaDades(QKeyEvent* event)
{
    const int tecla = event->key();
    TM61FieldDataLink& enllac = fDades.DataLink;
    TM61BarraControlsDades* barra = BarraDEDIT(this);
    const bool barraLliure = barra && !barra->EsRegistreAcabatDeCrear() && !barra->EsEdicioDemanada();
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && enllac.Taula()) {
        bool consumida = false;
        TractaIntroDades(event, consumida);
        return consumida;
    }
    if (tecla == Qt::Key_Backspace) {
        if (EsNomDEDIT(this, "DESCRIP") && text().trimmed().isEmpty() && barra && barra->EsRegistreAcabatDeCrear()) {
            barra->EsborraOCancela();
            return true;
        }
        if (!EsNomDEDIT(this, "CODI") && enllac.Navegant() && barraLliure)
            return true;
        if (cursorPosition() > 0 && !Estat().TotSeleccionat())
            AvisaModificat(true);
        return false;
    }
    if (tecla == Qt::Key_Delete) {
        AvisaModificat(true);
        return false;
    }
    if (tecla == Qt::Key_End && PremBotoDEDIT(barra, TM61BotoBarra::FIN))
        return true;
    if (tecla == Qt::Key_Escape && enllac.Modified()) {
        // The typing of the visit undone: the stored value shown again.
        enllac.Reset();
        selectAll();
        AvisaModificat(false);
        return true;
    }
    const QString texte = event->text();
    const bool caracter = !texte.isEmpty() && texte.at(0).unicode() >= 32;
    if (caracter || (tecla != Qt::Key_F1 && Estat().TotSeleccionat() && !texte.isEmpty() && tecla != Qt::Key_Escape &&
                     tecla != Qt::Key_Tab))
        AvisaModificat(true);
    return false;
}

void TM61DEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
        fDades.DataLink.MarcaModificat();
        AvisaModificat(true);
    }
    if (TractaTeclaPreviaDades(event) || TractaTeclaDades(event))
        return;
    // Whatever the key did to the text is a change of the field for the link.
    const QString abans = text();
    TM61Edit::keyPressEvent(event);
    if (text() != abans)
        fDades.DataLink.MarcaModificat();
}

void TM61DEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton || Estat().TotSeleccionat() || text().isEmpty())
        AvisaModificat(true);
    TM61Edit::mousePressEvent(event);
}

void TM61DEdit::paintEvent(QPaintEvent* event)
{
    // A value given to the last search by typed values shows in red.
    if (!fMarcaCerca.isEmpty() && isEnabled()) {
        QPalette paleta = palette();
        paleta.setColor(QPalette::Base, ColorFonsEdicioM61());
        paleta.setColor(QPalette::Text, Qt::red);
        if (paleta != palette())
            setPalette(paleta);
        const bool propis = ColorsPropis;
        ColorsPropis = true;
        TM61Edit::paintEvent(event);
        ColorsPropis = propis;
        return;
    }
    TM61Edit::paintEvent(event);
}
