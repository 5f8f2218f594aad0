#include "M72.Controls.SGrid.CopiarPegar.h"
#include "M72.Controls.Separa.h"
#include "Money.h"

#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QIODevice>
#include <QDate>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

// Copied lines of a payees' grid: the header's payee and one object per line.
class DadesProva : public tM72DadesClipboard {
    Q_OBJECT
    Q_PROPERTY(QString Nif MEMBER Nif)
    Q_PROPERTY(int Model MEMBER Model)
public:
    Q_INVOKABLE explicit DadesProva(QObject* parent = nullptr) : tM72DadesClipboard(parent) {}
    QString Nif;
    int Model = 0;
};

class LiniaProva : public QObject {
    Q_OBJECT
    Q_PROPERTY(QDate Data MEMBER Data)
    Q_PROPERTY(QString Clau MEMBER Clau)
    Q_PROPERTY(Money Import MEMBER Import)
public:
    Q_INVOKABLE explicit LiniaProva(QObject* parent = nullptr) : QObject(parent) {}
    QDate Data;
    QString Clau;
    Money Import;
};

// Another edition's line class of the same name would be a different class to this reader.
class AltraLinia : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Clau MEMBER Clau)
public:
    Q_INVOKABLE explicit AltraLinia(QObject* parent = nullptr) : QObject(parent) {}
    QString Clau;
};

namespace {

const tM72ClassesClipboard cClasses{&DadesProva::staticMetaObject, {&LiniaProva::staticMetaObject}};

std::unique_ptr<DadesProva> TresLinies()
{
    auto dades = std::make_unique<DadesProva>();
    dades->Nif = "B12345678";
    dades->Model = 190;
    for (int i = 1; i <= 3; ++i) {
        auto* linia = new LiniaProva(dades.get());
        linia->Data = QDate(2018, 1, i);
        linia->Clau = QString(QChar(u'A' + i - 1));
        linia->Import = Money::fromUnits(i * 12345);
    }
    return dades;
}

DadesProva* ComDades(const std::unique_ptr<tM72DadesClipboard>& parDades)
{
    return qobject_cast<DadesProva*>(parDades.get());
}

TEST(CopiarPegar, ThreeLinesComeBackInOrderUnderTheirFormatOnly)
{
    tM72Clipboard::SetM72Component("TX72190 Ver001", *TresLinies());
    EXPECT_TRUE(tM72Clipboard::ClipboardTeFormat("TX72190 Ver001"));
    EXPECT_FALSE(tM72Clipboard::ClipboardTeFormat("TX72180 Ver001"));
    EXPECT_EQ(tM72Clipboard::GetM72Component("TX72180 Ver001", cClasses), nullptr);

    const std::unique_ptr<tM72DadesClipboard> llegit = tM72Clipboard::GetM72Component("TX72190 Ver001", cClasses);
    ASSERT_NE(ComDades(llegit), nullptr);
    EXPECT_EQ(ComDades(llegit)->Nif, "B12345678");
    EXPECT_EQ(ComDades(llegit)->Model, 190);
    const QList<QObject*> linies = llegit->GetChildren();
    ASSERT_EQ(linies.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto* linia = qobject_cast<LiniaProva*>(linies[i]);
        ASSERT_NE(linia, nullptr);
        EXPECT_EQ(linia->Data, QDate(2018, 1, i + 1));
        EXPECT_EQ(linia->Clau, QString(QChar(u'A' + i)));
        EXPECT_EQ(linia->Import, Money::fromUnits((i + 1) * 12345));
    }
}

TEST(CopiarPegar, ContentFromOutsideGivesNoComponentUnlessItIsWholeDataOfTheClassesAskedFor)
{
    const QByteArray bons = tM72Clipboard::EscriuComponent(*TresLinies());
    ASSERT_NE(tM72Clipboard::LlegeixComponent(bons, cClasses), nullptr);

    // Lines of a class not asked for, a root of another class, cut or padded data, garbage.
    EXPECT_EQ(tM72Clipboard::LlegeixComponent(bons, {&DadesProva::staticMetaObject, {&AltraLinia::staticMetaObject}}),
              nullptr);
    EXPECT_EQ(tM72Clipboard::LlegeixComponent(bons, {}), nullptr);
    for (qsizetype mida : {qsizetype(0), qsizetype(4), bons.size() / 2, bons.size() - 1})
        EXPECT_EQ(tM72Clipboard::LlegeixComponent(bons.left(mida), cClasses), nullptr) << mida;
    EXPECT_EQ(tM72Clipboard::LlegeixComponent(bons + QByteArray(1, '\0'), cClasses), nullptr);
    EXPECT_EQ(tM72Clipboard::LlegeixComponent(QByteArray(4096, '\xff'), cClasses), nullptr);

    // A huge line count, and a property the class does not have.
    auto capcalera = [](QDataStream& s) {
        s << quint32(0x4D373243) << quint16(1) << QByteArray("DadesProva") << QString("x");
    };
    QByteArray moltes;
    {
        QDataStream s(&moltes, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_0);
        capcalera(s);
        s << quint32(0) << quint32(0xFFFFFFFF);
    }
    EXPECT_EQ(tM72Clipboard::LlegeixComponent(moltes, cClasses), nullptr);
    QByteArray estranya;
    {
        QDataStream s(&estranya, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_0);
        capcalera(s);
        s << quint32(1) << QByteArray("objectName") << quint8(5) << QString("y") << quint32(0);
    }
    EXPECT_EQ(tM72Clipboard::LlegeixComponent(estranya, cClasses), nullptr);

    // Foreign bytes under the format on the clipboard itself.
    auto* mime = new QMimeData;
    mime->setData(tM72Clipboard::FormatDeNom("TX72190 Ver001"), QByteArray("not a component"));
    QGuiApplication::clipboard()->setMimeData(mime);
    EXPECT_TRUE(tM72Clipboard::ClipboardTeFormat("TX72190 Ver001"));
    EXPECT_EQ(tM72Clipboard::GetM72Component("TX72190 Ver001", cClasses), nullptr);
}

TEST(Separa, SeparatorsStandAtTheirPositionsAndNegativeOnesCountFromTheRight)
{
    EXPECT_EQ(tM72Separa::PosicioSeparador("-1", 629), 628);
    EXPECT_EQ(tM72Separa::PosicioSeparador("120", 629), 120);

    tM72Separa panell;
    EXPECT_EQ(panell.size(), QSize(629, 25));
    panell.PosaColor(QColor(0, 90, 160));
    panell.PosaSeparadors({"100", "-1"});
    const QImage imatge = panell.grab().toImage();
    const QColor cara = panell.palette().color(QPalette::Button);
    EXPECT_EQ(imatge.pixelColor(628, 10), cara) << "one pixel left of the right edge";
    EXPECT_EQ(imatge.pixelColor(100, 10), cara);
    EXPECT_NE(imatge.pixelColor(101, 10), cara);
}

}  // namespace

#include "CopiarPegarTest.moc"
