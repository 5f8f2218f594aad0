#include "FolderTreeLogic.h"

#include "M72.Defs.FuncionsSistema.h"
#include "WinPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool EsDriveNom(const QString& parNom)
{
    return parNom.size() == 3 && parNom.at(1) == u':' && parNom.at(2) == u'\\';
}

}  // namespace

void CreaDirectoriSiNoExisteix(const QString& parCarpeta)
{
    const QString local = parCarpeta.contains(u':') ? winpaths::toLocal(parCarpeta) : parCarpeta;
    QDir dir(local);
    if (dir.exists())
        return;
    // Drive C is always there on a Windows machine; here its folder waits for its first use, and
    // without it the folders of a fresh installation would never be made.
    if (parCarpeta.size() >= 2 && parCarpeta.at(0).toUpper() == u'C' && parCarpeta.at(1) == u':')
        QDir().mkpath(winpaths::driveFolder(u'C'));
    // One level: the parent must exist. Access grants are a Windows matter.
    QDir pare = QFileInfo(QDir::cleanPath(local)).dir();
    if (pare.exists())
        pare.mkdir(QFileInfo(QDir::cleanPath(local)).fileName());
}

bool EsNomCarpetaSimple(const QString& parNom)
{
    // The typed name must not lead anywhere but one level below the parent.
    static const QRegularExpression prohibits(QStringLiteral("[\\\\/:*?\"<>|]"));
    return !parNom.isEmpty() && parNom != QLatin1String(".") && parNom != QLatin1String("..") && !parNom.contains(prohibits);
}

tM72ArbreCarpetesB::tM72ArbreCarpetesB() = default;

QStringList tM72ArbreCarpetesB::Unitats()
{
    QStringList lletres{QStringLiteral("C")};
    const QDir drives(winpaths::installRoot() + QStringLiteral("/drives"));
    for (const QString& nom : drives.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (nom.size() == 1 && nom.at(0).isLetter() && !lletres.contains(nom.toUpper()))
            lletres << nom.toUpper();
    std::sort(lletres.begin(), lletres.end());
    return lletres;
}

tM72NodeCarpeta* tM72ArbreCarpetesB::Afegeix(tM72NodeCarpeta* parPare, const QString& parNom, const QString& parText,
                                              int parImatge, bool parTeFills)
{
    auto node = std::make_unique<tM72NodeCarpeta>();
    node->Nom = parNom;
    node->Text = parText;
    node->Imatge = parImatge;
    node->TeFills = parTeFills;
    node->Pare = parPare;
    tM72NodeCarpeta* ptr = node.get();
    parPare->Fills.push_back(std::move(node));
    return ptr;
}

void tM72ArbreCarpetesB::CarregaArrels()
{
    Seleccionat = nullptr;
    fArrel = std::make_unique<tM72NodeCarpeta>();
    fArrel->Nom = QStringLiteral("DeskTop");
    fArrel->Text = QStringLiteral("Escritorio");
    fArrel->TeFills = true;
    fArrel->Llegit = true;
    tM72NodeCarpeta* equip = Afegeix(fArrel.get(), QStringLiteral("Drives"), QStringLiteral("Equipo"), 1, true);
    equip->Llegit = true;
    const bool parcial = fMascara != QLatin1String("*.*");
    for (const QString& lletra : Unitats())
        Afegeix(equip, (parcial ? QStringLiteral("*") : QString()) + lletra + QStringLiteral(":\\"),
                QStringLiteral("Disco (") + lletra + QStringLiteral(":)"), 2, true);
    QString dropBox, googleDrive, skyDrive;
    if (MostraCarpetesNuvol)
        DonaCarpetesUsuari(dropBox, googleDrive, skyDrive);
    if (!dropBox.isEmpty())
        Afegeix(equip, dropBox, QStringLiteral("DropBox"), cImatgeDropBox, false);
    if (!googleDrive.isEmpty())
        Afegeix(equip, googleDrive, QStringLiteral("GoogleDrive"), cImatgeGoogleDrive, false);
    if (!skyDrive.isEmpty())
        Afegeix(equip, skyDrive, QStringLiteral("SkyDrive"), cImatgeSkyDrive, false);
    if (MostraCorreuElectronic)
        Afegeix(equip, TextCorreu, TextCorreu, cImatgeCorreu, false);
}

QString tM72ArbreCarpetesB::TreeNodeAPath(const tM72NodeCarpeta* parNode, bool parEsPathMsDos) const
{
    if (!parNode)
        return {};
    QStringList noms;
    for (const tM72NodeCarpeta* n = parNode; n; n = n->Pare) {
        QString nom = n->NomSenseMarca();
        while (nom.endsWith(u'\\'))
            nom.chop(1);
        noms.prepend(nom);
    }
    const QString arbre = noms.join(u'\\') + QStringLiteral("\\");
    if (!parEsPathMsDos)
        return arbre;
    QString path = arbre;
    if (path.toUpper().startsWith(QStringLiteral("DESKTOP\\"))) {
        path = path.mid(8);
        if (path.isEmpty())
            return CarpetaEscriptori;
    }
    if (path.toUpper().startsWith(QStringLiteral("DRIVES\\"))) {
        path = path.mid(7);
        if (path.isEmpty())
            return CarpetaEscriptori;
    }
    if (!path.isEmpty() && !path.endsWith(u'\\'))
        path += u'\\';
    return path;
}

QString tM72ArbreCarpetesB::SelectedSubdir() const
{
    return Seleccionat ? TreeNodeAPath(Seleccionat, true) : QString();
}

bool tM72ArbreCarpetesB::SelectedSubdirEsEscritorioOEquipo() const
{
    return !TreeNodeAPath(Seleccionat, false).contains(u':');
}

void tM72ArbreCarpetesB::Ordena(tM72NodeCarpeta* parNode)
{
    std::stable_sort(parNode->Fills.begin(), parNode->Fills.end(),
                     [](const auto& a, const auto& b) { return a->Text.compare(b->Text, Qt::CaseInsensitive) < 0; });
}

bool tM72ArbreCarpetesB::LlegeixCarpetes(tM72NodeCarpeta* parNode)
{
    // Cloud and e-mail nodes are never expanded.
    if (!parNode || parNode->Imatge <= cImatgeGoogleDrive)
        return false;
    const QString path = TreeNodeAPath(parNode, true);
    if (path.isEmpty() || !path.contains(u':'))
        return true;
    const QString local = winpaths::toLocal(path);
    if (!QDir(local).exists()) {
        // A drive without its medium: no children, no expansion.
        parNode->TeFills = false;
        return false;
    }
    const bool llegir = parNode->Fills.empty() || (parNode->Parcial() && fMascara == QLatin1String("*.*"));
    if (!llegir)
        return true;
    const QString salta = parNode->Fills.empty() ? QString() : parNode->Fills.front()->NomSenseMarca().toUpper();
    QStringList noms;
    if (!fCarregaInicial || !fMascara.isEmpty()) {
        ++DirectorisLlegits;
        CarpetesLlegides << path;
        const bool totes = fMascara == QLatin1String("*.*");
        QDir dir(local);
        const QStringList entrades =
            totes ? dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)
                  : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name).filter(
                        QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(fMascara) + QStringLiteral("$"),
                                           QRegularExpression::CaseInsensitiveOption));
        for (const QString& nom : entrades)
            if (nom.toUpper() != salta)
                noms << (totes ? QString() : QStringLiteral("*")) + nom;
        parNode->TeFills = false;
    } else {
        parNode->TeFills = true;
        return true;
    }
    std::sort(noms.begin(), noms.end());
    for (const QString& nom : noms) {
        const QString senseMarca = nom.startsWith(u'*') ? nom.mid(1) : nom;
        const bool teFills =
            !QDir(local + QStringLiteral("/") + senseMarca).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
        Afegeix(parNode, nom, senseMarca, 3, teFills);
    }
    parNode->TeFills = !parNode->Fills.empty();
    parNode->Llegit = true;
    Ordena(parNode);
    return true;
}

void tM72ArbreCarpetesB::FixaSubdirInicial(const QString& parWinPath)
{
    QString path = parWinPath.trimmed().toUpper();
    if (path == SubdirInicialActual && Seleccionat && TreeNodeAPath(Seleccionat, false).toUpper() == path)
        return;
    SubdirInicialActual = path;
    fMascara = path.section(u'\\', 0, 0);
    CarregaArrels();
    fMascara = QStringLiteral("*.*");
    fCarregaInicial = true;
    if (!path.endsWith(u'\\'))
        path += u'\\';
    QStringList components = path.split(u'\\', Qt::SkipEmptyParts);
    if (components.isEmpty() || components.first() != QLatin1String("DESKTOP")
        || fArrel->Nom.toUpper() != QLatin1String("DESKTOP")) {
        Seleccionat = nullptr;
        fCarregaInicial = false;
        return;
    }
    tM72NodeCarpeta* actual = fArrel.get();
    bool complet = true;
    for (int i = 1; i < components.size(); ++i) {
        QString component = components.at(i);
        if (component.size() >= 2 && component.at(1) == u':')
            component += u'\\';
        tM72NodeCarpeta* trobat = nullptr;
        for (const auto& fill : actual->Fills)
            if (fill->NomSenseMarca().toUpper() == component)
                trobat = fill.get();
        if (!trobat) {
            complet = false;
            break;
        }
        actual = trobat;
        fMascara = i + 1 < components.size() ? components.at(i + 1) : QString();
        LlegeixCarpetes(actual);
    }
    Seleccionat = actual;
    actual->TeFills = true;
    if (complet && actual->Parcial())
        actual->Nom = actual->NomSenseMarca();
    fMascara = QStringLiteral("*.*");
    fCarregaInicial = false;
    const QString seleccionat = TreeNodeAPath(actual, true);
    const QString unitat = seleccionat.size() >= 3 && seleccionat.mid(1, 2) == QLatin1String(":\\") ? seleccionat.left(3) : QString();
    for (const auto& node : fArrel->Fills.front()->Fills)
        if (EsDriveNom(node->NomSenseMarca()) && node->NomSenseMarca() != unitat)
            node->Nom = node->NomSenseMarca();
}

void tM72ArbreCarpetesB::CanviUnitats()
{
    const QString seleccionat = Seleccionat ? TreeNodeAPath(Seleccionat, false) : QStringLiteral("DeskTop\\");
    SubdirInicialActual = QStringLiteral("-");
    FixaSubdirInicial(seleccionat);
}

bool tM72ArbreCarpetesB::PotCrearCarpeta() const
{
    if (!Seleccionat)
        return false;
    const QString arbre = TreeNodeAPath(Seleccionat, false).trimmed().toUpper();
    return arbre != QLatin1String("DESKTOP\\") && arbre != QLatin1String("DESKTOP\\DRIVES\\");
}

bool tM72ArbreCarpetesB::CreaCarpeta(const tM72NodeCarpeta* parPare, const QString& parNom)
{
    const QString nom = parNom.trimmed();
    if (!parPare || !EsNomCarpetaSimple(nom))
        return false;
    const QString complet = TreeNodeAPath(parPare, true) + nom;
    // The e-mail and cloud pseudo-nodes have no folder of a drive behind them.
    if (!complet.contains(u':'))
        return false;
    const QString local = winpaths::toLocal(complet);
    if (QFileInfo(local).isDir())
        return false;
    CreaDirectoriSiNoExisteix(complet);
    if (!QFileInfo(local).isDir())
        return false;
    FixaSubdirInicial(TreeNodeAPath(parPare, false) + nom + QStringLiteral("\\"));
    return true;
}
