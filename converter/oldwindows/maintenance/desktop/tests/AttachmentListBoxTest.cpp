// The old mail tool's attachment list box, after the framework's start-up: its wrapping layout,
// the height it asks for, its mouse and keyboard selection, its signals and its look; and the
// opening of a file with its associated program.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61ADJ.h"
#include "M61Edit.h"
#include "ObreAmbPrograma.h"
#include "TM61FDLG.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

namespace {

class AttachmentListBox : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        finestra_ = std::make_unique<QWidget>();
        finestra_->resize(600, 200);
        etiqueta_ = new QLabel(QStringLiteral("Documentos Adjuntos"), finestra_.get());
        etiqueta_->move(8, 8);
        llista_ = new tM61EditAdjunts(finestra_.get());
        llista_->setGeometry(8, 28, 400, 20);
        altre_ = new QWidget(finestra_.get());
        altre_->setFocusPolicy(Qt::StrongFocus);
        altre_->setGeometry(8, 150, 10, 10);
        finestra_->show();
        QApplication::setActiveWindow(finestra_.get());
        altre_->setFocus();
    }
    void TearDown() override
    {
        finestra_.reset();
        StartedFramework::TearDown();
    }
    int Alcada() const { return llista_->fontMetrics().height(); }
    int Amplada(const QString& parNom) const { return llista_->fontMetrics().horizontalAdvance(parNom); }
    void Clica(int parIndex)
    {
        QTest::mouseClick(llista_, Qt::LeftButton, {}, llista_->RectangleElement(parIndex).center());
    }
    QList<bool> Seleccio() const
    {
        QList<bool> seleccio;
        for (int i = 0; i < llista_->Elements().size(); ++i)
            seleccio.append(llista_->TeObjecte(i));
        return seleccio;
    }

    std::unique_ptr<QWidget> finestra_;
    QLabel* etiqueta_ = nullptr;
    tM61EditAdjunts* llista_ = nullptr;
    QWidget* altre_ = nullptr;
};

TEST_F(AttachmentListBox, EmptyListKeepsOneLineAndEveryChangeAsksForItsHeight)
{
    QSignalSpy mida(llista_, &tM61EditAdjunts::OnResize);
    llista_->PosaElements({});
    EXPECT_EQ(llista_->height(), Alcada() + 8);
    EXPECT_EQ(mida.count(), 1);
    // The height stays, the signal comes all the same: the owner refreshes on it.
    llista_->AfegeixElement(QStringLiteral("Factura.pdf"));
    llista_->AfegeixElement(QStringLiteral("Contrato.doc"));
    EXPECT_EQ(llista_->height(), Alcada() + 8);
    EXPECT_EQ(mida.count(), 3);
}

TEST_F(AttachmentListBox, NamesWrapWhenTheNextNoLongerFitsAndTheFirstNeverWraps)
{
    const QString llarg = QString(60, QLatin1Char('W')) + QStringLiteral(".pdf");
    llista_->PosaElements({llarg, QStringLiteral("Factura.pdf") + QChar(4) + QStringLiteral("C:\\X\\F1.PDF"),
                           QStringLiteral("Nota.txt")});
    const int h = Alcada();
    // The first item at the start of the first line whatever its width.
    EXPECT_EQ(llista_->RectangleElement(0), QRect(QPoint(4, 4), QPoint(4 + Amplada(llarg) + 19, 4 + h - 1)));
    EXPECT_EQ(llista_->DonaNomAdjunt(1), QStringLiteral("Factura.pdf"));
    const bool caben = 400 - 4 >= Amplada(QStringLiteral("Factura.pdf")) + 4 + Amplada(llarg) + 50;
    const QRect segon = llista_->RectangleElement(1);
    EXPECT_EQ(segon.topLeft(), caben ? QPoint(4 + Amplada(llarg) + 30, 4) : QPoint(4, 4 + h + 4));
    EXPECT_EQ(segon.width(), Amplada(QStringLiteral("Factura.pdf")) + 20);
    // Short names share a line: 4, then 4 + width + 30.
    llista_->PosaElements({QStringLiteral("A.pdf"), QStringLiteral("B.pdf")});
    EXPECT_EQ(llista_->RectangleElement(1).topLeft(), QPoint(4 + Amplada(QStringLiteral("A.pdf")) + 30, 4));
    EXPECT_EQ(llista_->height(), h + 8);
    // Wrapped lines grow the control: bottom of the last item + 4.
    llista_->resize(120, llista_->height());
    llista_->PosaElements({llarg, QStringLiteral("Factura.pdf"), QStringLiteral("Nota.txt")});
    EXPECT_EQ(llista_->RectangleElement(2).top(), 4 + 2 * (h + 4));
    EXPECT_EQ(llista_->height(), llista_->RectangleElement(2).bottom() + 1 + 4);
    EXPECT_EQ(llista_->DonaNomAdjunt(3), QString());
    EXPECT_FALSE(llista_->TeObjecte(7));
}

TEST_F(AttachmentListBox, ClicksAndArrowsSelectOneItem)
{
    llista_->PosaElements({QStringLiteral("A.pdf"), QStringLiteral("B.jpg"), QStringLiteral("C")});
    QSignalSpy entra(llista_, &tM61EditAdjunts::OnEnter);
    QSignalSpy surt(llista_, &tM61EditAdjunts::OnExit);
    QSignalSpy tecles(llista_, &tM61EditAdjunts::OnKeyDown);
    // Clicking item 0 to take the focus leaves it selected.
    Clica(0);
    ASSERT_TRUE(llista_->hasFocus());
    EXPECT_EQ(entra.count(), 1);
    EXPECT_EQ(Seleccio(), (QList<bool>{true, false, false}));
    // Clicking the selected item while focused leaves nothing selected.
    Clica(0);
    EXPECT_EQ(Seleccio(), (QList<bool>{false, false, false}));
    EXPECT_FALSE(llista_->TeAlgunObjecte());
    Clica(2);
    EXPECT_EQ(Seleccio(), (QList<bool>{false, false, true}));
    struct Pas {
        Qt::Key tecla;
        QList<bool> seleccio;
    };
    const Pas passos[] = {{Qt::Key_Right, {false, false, true}},  // stays on the last
                          {Qt::Key_Left, {false, true, false}},  {Qt::Key_Left, {true, false, false}},
                          {Qt::Key_Left, {true, false, false}},  // not below 0
                          {Qt::Key_Up, {true, false, false}},    {Qt::Key_Down, {true, false, false}},
                          {Qt::Key_Right, {false, true, false}}};
    for (const Pas& pas : passos) {
        QTest::keyClick(llista_, pas.tecla);
        EXPECT_EQ(Seleccio(), pas.seleccio) << pas.tecla;
        EXPECT_TRUE(llista_->hasFocus());
    }
    EXPECT_EQ(tecles.count(), 7);
    EXPECT_EQ(tecles.last().at(1).toInt(), int(Qt::Key_Right));
    // Leaving unselects everything; coming back selects item 0.
    altre_->setFocus();
    EXPECT_EQ(surt.count(), 1);
    EXPECT_FALSE(llista_->TeAlgunObjecte());
    llista_->setFocus();
    EXPECT_EQ(Seleccio(), (QList<bool>{true, false, false}));
    // A change while focused keeps only the first selected item.
    llista_->AfegeixElement(QStringLiteral("D.xls"));
    EXPECT_EQ(Seleccio(), (QList<bool>{true, false, false, false}));
}

TEST_F(AttachmentListBox, LooksLikeTheMailToolsAttachments)
{
    llista_->PosaElements({QStringLiteral("Factura 2026-001.pdf"), QStringLiteral("Modelo 303 4T.xls"),
                           QStringLiteral("Escritura constitución.doc"), QStringLiteral("Foto fachada.jpg"),
                           QStringLiteral("Sin extension"), QStringLiteral("Notas de la reunión con el cliente.txt")});
    Clica(0);
    QTest::keyClick(llista_, Qt::Key_Right);
    const QImage imatge = llista_->grab().toImage();
    // Focused: the two-pixel frame; the selected item on the highlight colour in white.
    EXPECT_EQ(QColor(imatge.pixel(0, 0)), DonaColorVoraControls());
    EXPECT_EQ(QColor(imatge.pixel(1, 1)), DonaColorVoraControls());
    const QRect segon = llista_->RectangleElement(1);
    int resaltats = 0;
    for (int x = segon.left() + 20; x <= segon.right(); ++x)
        for (int y = segon.top(); y <= segon.bottom(); ++y)
            resaltats += QColor(imatge.pixel(x, y)) == llista_->palette().color(QPalette::Highlight);
    EXPECT_GT(resaltats, segon.width() * segon.height() / 3);
    EXPECT_TRUE(llista_->TeObjecte(1));
    EXPECT_GT(llista_->height(), Alcada() + 8);  // the six names take more than one line at 400
    CapturaFinestra(finestra_.get(), QStringLiteral("lista_adjuntos_antigua"));
    llista_->SetEnabled(false);
    EXPECT_EQ(QColor(llista_->grab().toImage().pixel(3, llista_->height() - 3)), ColorFonsDesactivatM61());
}

TEST_F(AttachmentListBox, OpensAFileWithItsProgramOrTellsThatNoneOpensIt)
{
    const QString carpeta = QStringLiteral("C:\\VELTR\\IMG\\");
    QDir().mkpath(CamiLocal(carpeta));
    QFile buit(CamiLocal(carpeta + QStringLiteral("BUIT.PDF")));
    ASSERT_TRUE(buit.open(QIODevice::WriteOnly));
    buit.close();
    QFile ple(CamiLocal(carpeta + QStringLiteral("FACTURA.XYZ")));
    ASSERT_TRUE(ple.open(QIODevice::WriteOnly));
    ple.write("dades");
    ple.close();
    QString missatge;
    int missatges = 0;
    auto respon = [&] {
        ResponModal("TM61FDLG", [&](QWidget* parModal) {
            auto* dialeg = qobject_cast<TM61FDLG*>(parModal);
            ASSERT_NE(dialeg, nullptr);
            ++missatges;
            missatge = dialeg->Texto->toPlainText();
            EXPECT_EQ(dialeg->windowTitle(), M61GLOB->Texte(170));
            dialeg->close();
        });
    };
    // Nothing for blank names, a missing file or an empty one, not even a message.
    EXPECT_FALSE(ObreAmbProgramaAssociat(carpeta, QStringLiteral(" "), true));
    EXPECT_FALSE(ObreAmbProgramaAssociat(QString(), QStringLiteral("FACTURA.XYZ"), true));
    EXPECT_FALSE(ObreAmbProgramaAssociat(carpeta, QStringLiteral("NOHIES.PDF"), true));
    EXPECT_FALSE(ObreAmbProgramaAssociat(carpeta, QStringLiteral("BUIT.PDF"), true));
    EXPECT_EQ(missatges, 0);
    // The offscreen desktop opens nothing: told with the extension, or silent.
    respon();
    EXPECT_FALSE(ObreAmbProgramaAssociat(carpeta, QStringLiteral("FACTURA.XYZ"), true));
    EXPECT_EQ(missatges, 1);
    EXPECT_TRUE(missatge.contains(QStringLiteral("XYZ"))) << missatge.toStdString();
    EXPECT_TRUE(missatge.contains(QStringLiteral("No hay aplicación para leer ficheros"))) << missatge.toStdString();
    EXPECT_FALSE(ObreAmbProgramaAssociat(carpeta, QStringLiteral("FACTURA.XYZ"), false));
    EXPECT_EQ(missatges, 1);
}

}  // namespace
