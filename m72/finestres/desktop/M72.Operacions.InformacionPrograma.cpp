/*
 * Builds the window about the program and gathers what it shows: the session's program data, the
 * server's version asked by SQL, and the maker's addresses from an INI file. All of it is read
 * once, in the constructor. The two addresses are plain labels that enllac dresses as links, and
 * eventFilter turns mouse releases on them into EMailClick and WebClick. Each handler tests its
 * label's enabled state, which the constructor fixed.
 */
#include "M72.Operacions.InformacionPrograma.h"

#include "Buttons.h"
#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "WinPaths.h"

#include <QApplication>
#include <QDir>

// The constructor looks at this hook to decide whether the e-mail link is active, so setting it
// later does not enable the link of a window already open.
std::function<void(const QString& parAdreca, const QString& parAssumpte)> OnEnviaEMailFabricant;

namespace {

tM72Label* etiqueta(QWidget* parPare, const QString& parNom, const QString& parText, const QRect& parLloc)
{
    auto* label = new tM72Label(parPare);
    label->setObjectName(parNom);
    label->setText(parText);
    label->setGeometry(parLloc);
    return label;
}

// The enabled state set here is also what the click handlers test. The link look is only ever
// added: a later call with false disables the label but leaves it blue and underlined.
void enllac(tM72Label* parEtiqueta, bool parActiu)
{
    parEtiqueta->setEnabled(parActiu);
    if (parActiu) {
        parEtiqueta->setCursor(Qt::PointingHandCursor);
        QFont f = parEtiqueta->font();
        f.setUnderline(true);
        parEtiqueta->setFont(f);
        QPalette paleta = parEtiqueta->palette();
        paleta.setColor(QPalette::WindowText, Qt::blue);
        parEtiqueta->setPalette(paleta);
    }
}

}  // namespace

tM72AdrecesFabricant AdrecesFabricant()
{
    return tM72AdrecesFabricant::Llegeix(winpaths::installPath(QStringLiteral("FABRICANTE.INI")));
}

// Answers an empty text without a main context. Query errors are caught step by step, so that a
// server which refuses one question can still answer the others.
QString DonaVersioServidor()
{
    if (!GLOB() || !GLOB()->ThreadPrincipal)
        return QString();
    tM72DadesDeThread& context = *GLOB()->ThreadPrincipal;
    const bool mySql = context.Engine == te_MySql;
    tM72ArrayOfVariant valors;
    QString xifrat;
    // The statements the layer runs read rows of a SELECT: the server's variables are asked
    // through functions and the information schema.
    try {
        // Both forms put the version second, after a filler value. The Firebird one also calls
        // M72F0, and a database without that function rejects the whole statement.
        if (mySql)
            DonaValorsSQLSimple(QStringLiteral("SELECT 'version',VERSION()"), &context.ConnexioComu(), valors);
        else
            DonaValorsSQLSimple(
                QStringLiteral("SELECT 0,rdb$get_context('SYSTEM','ENGINE_VERSION'),M72F0() FROM rdb$database"),
                &context.ConnexioComu(), valors);
    } catch (const std::exception&) {
        // Without the server functions the engine's version alone.
        valors.clear();
        // Only Firebird has a shorter question left to try, the same one without M72F0.
        if (!mySql) {
            try {
                DonaValorsSQLSimple(QStringLiteral("SELECT 0,rdb$get_context('SYSTEM','ENGINE_VERSION') FROM rdb$database"),
                                    &context.ConnexioComu(), valors);
            } catch (const std::exception&) {
                valors.clear();
            }
        }
    }
    if (mySql) {
        // Asked in its own try so that a failure here keeps the version already read; the cipher
        // then just stays empty.
        try {
            tM72ArrayOfVariant ssl;
            DonaValorsSQLSimple(QStringLiteral("SELECT VARIABLE_NAME,VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                               "WHERE VARIABLE_NAME='SSL_CIPHER'"),
                                &context.ConnexioComu(), ssl);
            // The row is a name and its value, so the cipher is the second item; a shorter answer
            // is ignored.
            if (ssl.size() >= 2)
                xifrat = ssl[1].toString();
        } catch (const std::exception&) {
        }
    }
    return TextVersioServidor(mySql, valors, xifrat);
}

TM72InformacionProgramaF::TM72InformacionProgramaF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : TM72FinestraF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72InformacionProgramaF"));
    setWindowTitle(TextProgramaODefecte(1350, QStringLiteral("Información del Programa")));
    setFixedSize(420, 300);
    const tM72AdrecesFabricant adreces = AdrecesFabricant();
    auto* panell = new QWidget(this);
    panell->setObjectName(QStringLiteral("PanellBlanc"));
    panell->setAutoFillBackground(true);
    QPalette blanc = panell->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    panell->setPalette(blanc);
    panell->setGeometry(8, 8, 404, 236);
    Programa = etiqueta(panell, QStringLiteral("Programa"), GLOB() ? GLOB()->Programa() : QString(), {16, 12, 372, 32});
    Programa->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    QPalette colorPrograma = Programa->palette();
    colorPrograma.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    Programa->setPalette(colorPrograma);
    LVersion = etiqueta(panell, QStringLiteral("LVersion"), TextProgramaODefecte(1351, QStringLiteral("Versión")), {16, 56, 130, 18});
    Version = etiqueta(panell, QStringLiteral("Version"), GLOB() ? GLOB()->RevisioPrograma() : QString(), {150, 56, 238, 18});
    LVersionServidor = etiqueta(panell, QStringLiteral("LVersionServidor"),
                                TextProgramaODefecte(1352, QStringLiteral("Versión Servidor")), {16, 78, 130, 18});
    // The server is queried while the window is being built, so a slow connection delays its
    // opening.
    VersionServidor = etiqueta(panell, QStringLiteral("VersionServidor"), DonaVersioServidor(), {150, 78, 238, 18});
    auto* nom = etiqueta(panell, QStringLiteral("LFabricant"), adreces.NomFabricant, {16, 110, 372, 18});
    nom->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    LDireccion = etiqueta(panell, QStringLiteral("LDireccion"), adreces.Direccio, {16, 130, 372, 18});
    LTelefonoyFax = etiqueta(panell, QStringLiteral("LTelefonoyFax"), adreces.TelefonFax, {16, 150, 372, 18});
    LEmail = etiqueta(panell, QStringLiteral("LEmail"), QStringLiteral("E-Mail "), {16, 176, 60, 18});
    // Language 2 prefers the Catalan addresses, each on its own: with a Catalan web but no Catalan
    // e-mail, the window shows the Catalan web and the general e-mail.
    const bool catala = NumIdiomaPrograma() == 2;
    const QString email = catala && !adreces.EMailCatala.isEmpty() ? adreces.EMailCatala : adreces.EMail;
    const QString web = catala && !adreces.WebCatala.isEmpty() ? adreces.WebCatala : adreces.Web;
    EMail = etiqueta(panell, QStringLiteral("EMail"), email, {80, 176, 308, 18});
    LWeb = etiqueta(panell, QStringLiteral("LWeb"), QStringLiteral("Web"), {16, 198, 60, 18});
    Web = etiqueta(panell, QStringLiteral("Web"), web, {80, 198, 308, 18});
    // Tests the general address and not the one shown, because the general one is what EMailClick
    // sends to.
    enllac(EMail, !adreces.EMail.isEmpty() && bool(OnEnviaEMailFabricant));
    enllac(Web, !web.isEmpty());
    // Labels are given no click handler of their own, so the window watches their events through
    // eventFilter.
    EMail->installEventFilter(this);
    Web->installEventFilter(this);
    BotoESC = new tM72Button(this);
    BotoESC->setObjectName(QStringLiteral("BotoESC"));
    BotoESC->PosaTipusBoto(tM72TB_ESC);
    BotoESC->PosaTipusImatge(tBoto_ESC_Salir);
    // Sits at x 378 and y 250, below the white panel, which ends at y 244.
    BotoESC->setGeometry(width() - 8 - 34, height() - 8 - 34 - 8, 34, 34);
    connect(BotoESC, &QAbstractButton::clicked, this, [this] { done(mr::Ok); });
}

void TM72InformacionProgramaF::EMailClick()
{
    // An event filter sees mouse events before a disabled widget discards them, so this test is
    // what keeps a disabled link from acting.
    if (!EMail->isEnabled() || !OnEnviaEMailFabricant)
        return;
    // Always the Spanish address: the maker's mailbox sorts by it.
    OnEnviaEMailFabricant(AdrecesFabricant().EMail, QString());
    done(mr::Ok);
}

bool TM72InformacionProgramaF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    // Only Escape without modifiers closes the window; other combinations go on to the base class.
    if (parTecla == VK::Escapada && parModificadors == Qt::NoModifier && BotoESC->isEnabled()) {
        BotoESC->click();
        return true;
    }
    return TM72FinestraF::FormKeyDown(parTecla, parModificadors);
}

bool TM72InformacionProgramaF::eventFilter(QObject* parObjecte, QEvent* event)
{
    // The release is not consumed: after the click handler runs, the event continues to the base
    // class.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (parObjecte == EMail)
            EMailClick();
        else if (parObjecte == Web)
            WebClick();
    }
    return TM72FinestraF::eventFilter(parObjecte, event);
}

void TM72InformacionProgramaF::WebClick()
{
    // Opens the address as displayed, so the language choice made in the constructor holds here,
    // and the window stays open.
    if (Web->isEnabled())
        ObreAdrecaWeb(Web->text());
}
