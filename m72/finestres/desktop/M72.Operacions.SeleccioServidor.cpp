/*
 * Lets the user pick or type the data server and switches the program to it. The constructor loads
 * the known servers into the combo and their credentials into two lists with the same indexes, so
 * choosing a server fills in its user and password. BotoINT closes at once if the server is
 * already in use and connected; otherwise the change is attempted under a progress window and its
 * result decides whether this window closes, stays open or closes the whole program. User and
 * password stay hidden until the caller asks for them or the server rejects them.
 */
#include "M72.Operacions.SeleccioServidor.h"

#include "Buttons.h"
#include "DbConnection.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "PassiveControls.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>

namespace {

// "Conectando con el servidor de datos..."
constexpr int cTextConnectant = 605;

// The title's and frame's colour.
const QColor cColorTitol(0x00, 0x75, 0xEA);

// The hook is shared by all windows of this class and may be left unset; it is handed on as it
// stands when the server changes.
tM72ComprovaInstalador& onComprovaInstalador()
{
    static tM72ComprovaInstalador hook;
    return hook;
}

// Makes " SRV1 " and "srv1" the same server when looking up its credentials.
QString Normalitzat(const QString& parServidor)
{
    return parServidor.trimmed().toLower();
}

QWidget* WidgetPrincipal()
{
    return GLOB() ? qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()) : nullptr;
}

}  // namespace

TM72BD_cfgServidorF::TM72BD_cfgServidorF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : TM72FinestraF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72BD_cfgServidor"));
    setWindowTitle(TextPrograma(603));
    setMinimumWidth(526);
    resize(526, AlcadaSenseUsuari);

    Titol = CreaEtiquetaText(this, QStringLiteral("Titol"), 600, {16, 10, 494, 24});
    Titol->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, cColorTitol);
    Titol->setPalette(paleta);

    Marc = new tM72Marc(this);
    Marc->setObjectName(QStringLiteral("Marc"));
    Marc->setGeometry(16, 42, 494, 200);
    Marc->PosaColorMarc(cColorTitol);

    LServidor = CreaEtiquetaText(this, QStringLiteral("LServidor"), 601, {32, 62, 150, 20});
    ComboBoxServidor = new QComboBox(this);
    ComboBoxServidor->setObjectName(QStringLiteral("ComboBoxServidor"));
    ComboBoxServidor->setEditable(true);
    // Typed names must not become items: an item added by the combo would have no entry in the
    // credential lists and break the pairing by index.
    ComboBoxServidor->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxServidor->setGeometry(190, 60, 300, 24);
    LUsuari = CreaEtiquetaText(this, QStringLiteral("LUsuari"), 606, {32, 98, 150, 20});
    EUsuari = new tM72Edit(this);
    EUsuari->setObjectName(QStringLiteral("EUsuari"));
    EUsuari->setGeometry(190, 96, 200, 22);
    LClau = CreaEtiquetaText(this, QStringLiteral("LClau"), 607, {32, 130, 150, 20});
    EClau = new tM72Edit(this);
    EClau->setObjectName(QStringLiteral("EClau"));
    EClau->setEchoMode(QLineEdit::Password);
    EClau->setGeometry(190, 128, 200, 22);

    BotoINT = new tM72Button(this);
    BotoINT->setObjectName(QStringLiteral("BotoINT"));
    BotoINT->PosaTipusBoto(tM72TB_INT);
    BotoINT->PosaTipusImatge(tBoto_INT_Aceptar);
    connect(BotoINT, &QPushButton::clicked, this, &TM72BD_cfgServidorF::BotoINTClick);

    // The server in use first, with the file's engine and credentials, then the file's others.
    const QList<tM72ConfiguracioServidor> llista = DonaLlistaServidors(QCoreApplication::arguments().mid(1));
    // The three additions belong together: index i means the same server in the combo and in both
    // lists. The engine travels as the item's data.
    for (const tM72ConfiguracioServidor& servidor : llista) {
        ComboBoxServidor->addItem(servidor.Servidor, int(servidor.Engine));
        LListaUsuarisAnteriors.append(servidor.Usuari);
        LlistaPasswordsAnteriors.append(servidor.Clau);
    }
    ComboBoxServidor->setEditText(ServidorActual());
    connect(ComboBoxServidor, &QComboBox::editTextChanged, this, &TM72BD_cfgServidorF::ComboBoxServidorChange);
    // Comes last because it shows or hides, sizes and places controls created above.
    MostraUsuariServidor(Opcions.fBuscaValorOpcio(QStringLiteral("MOSTRARUSUARI")).toString() == QLatin1String("S"));
}

void TM72BD_cfgServidorF::PosaOnComprovaInstalador(tM72ComprovaInstalador parHook)
{
    onComprovaInstalador() = std::move(parHook);
}

QString TM72BD_cfgServidorF::ServidorActual() const
{
    // IPServidor may carry more after a character of code 1; only the part before it is the
    // server. Without that character the whole text is returned.
    return GLOB() && GLOB()->ThreadPrincipal ? GLOB()->ThreadPrincipal->IPServidor.section(QChar(1), 0, 0) : QString();
}

void TM72BD_cfgServidorF::MostraUsuariServidor(bool parMostra)
{
    for (QWidget* control : {static_cast<QWidget*>(LUsuari), static_cast<QWidget*>(EUsuari),
                             static_cast<QWidget*>(LClau), static_cast<QWidget*>(EClau)})
        control->setVisible(parMostra);
    const int alcada = parMostra ? AlcadaAmbUsuari : AlcadaSenseUsuari;
    // The maximum is raised before resizing, as Qt limits resize to it and the window could not
    // grow to the taller layout.
    setMaximumHeight(alcada);
    resize(width(), alcada);
    // 42 is the frame's top, and the 60 below it hold the 34-pixel button, its 16-pixel margin and
    // a gap of 10. At width 526 the button starts at 476 and ends at 510, in line with the frame's
    // right edge.
    Marc->resize(Marc->width(), alcada - 42 - 60);
    BotoINT->setGeometry(width() - 16 - 34, alcada - 16 - 34, 34, 34);
}

bool TM72BD_cfgServidorF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    // Only a bare Escape cancels; with a modifier the key goes to the base class.
    if (parTecla == VK::Escapada && parModificadors == Qt::NoModifier) {
        done(mr::Cancel);
        return true;
    }
    return TM72FinestraF::FormKeyDown(parTecla, parModificadors);
}

void TM72BD_cfgServidorF::showEvent(QShowEvent* event)
{
    TM72FinestraF::showEvent(event);
    // During start-up, before the main window shows: centred on the work area.
    QWidget* principal = WidgetPrincipal();
    // Once the main window is visible, the position given by the base class stands.
    if (principal && !principal->isVisible()) {
        QWidget* activa = QApplication::activeWindow();
        QScreen* pantalla = activa && activa->screen() ? activa->screen() : QGuiApplication::primaryScreen();
        if (pantalla)
            move(pantalla->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
}

void TM72BD_cfgServidorF::ComboBoxServidorChange()
{
    // Runs at each change of the text, typed or chosen. The first item that matches wins; with no
    // match the fields are emptied, so one server's password doesn't stay beside another's name.
    const QString text = Normalitzat(ComboBoxServidor->currentText());
    for (int i = 0; i < ComboBoxServidor->count(); ++i)
        if (Normalitzat(ComboBoxServidor->itemText(i)) == text) {
            EUsuari->setText(LListaUsuarisAnteriors.value(i));
            EClau->setText(LlistaPasswordsAnteriors.value(i));
            return;
        }
    EUsuari->clear();
    EClau->clear();
}

// Rebuilds the known servers from the combo and the two lists, to pass them on with the new one. A
// name that was typed and isn't an item is not included.
QList<tM72ConfiguracioServidor> TM72BD_cfgServidorF::LlistaServidors() const
{
    QList<tM72ConfiguracioServidor> llista;
    for (int i = 0; i < ComboBoxServidor->count(); ++i)
        llista.append({ComboBoxServidor->itemText(i), tM72Engine(ComboBoxServidor->itemData(i).toInt()),
                       LListaUsuarisAnteriors.value(i), LlistaPasswordsAnteriors.value(i)});
    return llista;
}

void TM72BD_cfgServidorF::BotoINTClick()
{
    tM72GLOB* glob = GLOB();
    // This comparison is exact, unlike the credential lookup: "SRV1" against "srv1" counts as a
    // change. A server that is the same but not connected is tried again.
    if (ComboBoxServidor->currentText() == ServidorActual() && glob && glob->ThreadPrincipal
        && glob->ThreadPrincipal->ConnexioComu().Connected()) {
        done(mr::Ok);
        return;
    }
    CanviaServidor();
}

void TM72BD_cfgServidorF::CanviaServidor()
{
    const QString anterior = ServidorActual();
    // A change made here always uses the Firebird engine, whatever engine the item has stored.
    const tM72ConfiguracioServidor nou{ComboBoxServidor->currentText(), te_FireBird, EUsuari->text(), EClau->text()};
    // The window stays up (hiding a modal dialog ends its loop); the test runs under the
    // operation-in-progress window, which is gone before anything is said.
    tM72CanviServidor canvi;
    // The leading :: is needed: without it the name would find this method and not the free
    // function that does the change. canvi is filled inside the lambda and read after the call
    // returns.
    ExecutaAmbOperacioEnProces(windowTitle(), cTextConnectant, false,
                               [&](TM72OENPRF*) { canvi = ::CanviaServidor(nou, LlistaServidors(), onComprovaInstalador()); });
    auto avisa = [this](const QString& parText) {
        if (!parText.isEmpty())
            MissatgeDlg(parText, mtWarning, mbOK, 0, windowTitle(), mbdOK);
    };
    // The first results close with OK. A company that won't close, a rejected password or an
    // unreachable server keep the window open for another try; the others end with Cancel.
    switch (canvi.Resultat) {
    case tcsSenseCanvi:
    case tcsCanviat: done(mr::Ok); return;
    case tcsEmpresaNoEsTanca: return;
    case tcsClauRebutjada:
        // The fields appear before the warning, so the user finds them ready when the message is
        // closed.
        MostraUsuariServidor(true);
        avisa(canvi.Missatge);
        activateWindow();
        EUsuari->setFocus();
        return;
    case tcsInabastable:
        avisa(canvi.Missatge);
        activateWindow();
        ComboBoxServidor->setFocus();
        return;
    case tcsRetornatAnterior:
        // Putting the old name back also triggers ComboBoxServidorChange, so the credentials shown
        // follow it.
        ComboBoxServidor->setEditText(anterior);
        done(mr::Cancel);
        return;
    case tcsInstalacioRefusada: avisa(canvi.Missatge); done(mr::Cancel); return;
    case tcsActualitzacioAcceptada:
    case tcsTancaPrograma:
        avisa(canvi.Missatge);
        // The message comes before the main window is closed, and this window ends afterwards with
        // Cancel, so the caller doesn't go on as if the server had changed.
        if (QWidget* principal = WidgetPrincipal())
            principal->close();
        done(mr::Cancel);
        return;
    }
}

bool ObreSeleccioServidor(bool parDemanaCredencials)
{
    tM72Opcions opcions;
    if (parDemanaCredencials)
        opcions.fPosaValorOpcio(QStringLiteral("MOSTRARUSUARI"), QStringLiteral("S"));
    // True means that the server was changed or was already the one in use; every other ending
    // gives false.
    return ObreFinestraModal<TM72BD_cfgServidorF>(0, opcions) == mr::Ok;
}
