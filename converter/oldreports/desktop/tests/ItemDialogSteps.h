#pragma once

// Steps of the item property dialogs' window tests: the designer opened on a report whose
// detail holds a label, formulas, a line, a rectangle and pictures; an item's dialog opened by a
// double click on its window or by the item menu's "Propiedades...", and a modal window of an
// exact class answered once it is the active modal one (a dialog opened over another of a
// related class is told apart from it).

#include <QDialog>
#include <QLineEdit>

#include "ReportDesignerSteps.h"

#include "M61BOTO.h"
#include "M61BOTO.Marc.h"
#include "M61Controls.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "NouImage.h"
#include "NouShape.h"
#include "PROPITEMS.h"
#include "StdDialog.h"

#include <QMenu>
#include <QTextEdit>
#include <QTimer>

#include <functional>

class ItemDialogSteps : public ReportDesignerSteps {
protected:
    QByteArray DefinicioItems()
    {
        TInforme informe;
        informe.SetFitxerIdioma(&textos_);
        informe.InicialitzaDisseny();
        informe.SetCapiPeuPlana(true);
        informe.SetCapiPeuInforme(true);
        for (int i = 0; i < informe.count(); ++i)
            informe.Plana(i)->SetTBounds(0, 0, 10000, i == informe.Detall ? -2835 : -567);
        informe.SetMarIz(300);
        informe.SetMarDe(300);
        informe.SetMarSu(-300);
        informe.SetMarIn(-300);
        TPlanaDisseny* detall = informe.Plana(informe.Detall);
        const auto posa = [detall](TItemInforme* parItem, const char* parNom, QRect parTwips) {
            parItem->Name = QString::fromLatin1(parNom);
            parItem->SetPare(detall);
            parItem->SetTBounds(parTwips.x(), parTwips.y(), parTwips.width(), parTwips.height());
        };
        auto* etiqueta = new TETiqueta(&informe);
        etiqueta->SetText(QStringLiteral("Cliente"));
        etiqueta->Font = TFontInforme::Amb(QStringLiteral("Arial"), 9);
        etiqueta->Condicion = {QStringLiteral("CLI.SALDO > 0"), QStringLiteral(".AND. CLI.BAJA = 0")};
        posa(etiqueta, "Etiqueta1", QRect(283, -57, 1417, -283));
        auto* formula = new TFormula(&informe);
        formula->Text = QStringLiteral("CLI.NOMBRE");
        formula->SetFormato(QStringLiteral("%-30s"));
        formula->SetIdentificador(QStringLiteral("NOMBRE"));
        formula->Font = TFontInforme::Amb(QStringLiteral("Arial"), 9);
        formula->CoordenadaExport = 30;
        posa(formula, "Formula1", QRect(2268, -170, 2835, -283));
        auto* buida = new TFormula(&informe);
        buida->Font = TFontInforme::Amb(QStringLiteral("Arial"), 9);
        posa(buida, "FormulaBuida", QRect(5669, -170, 1417, -283));
        auto* linia = new TNouShape(&informe);
        posa(linia, "Linia1", QRect(283, -850, 5669, -57));
        auto* rectangle = new TNouShape(&informe);
        rectangle->SetShape(TMyShapeType::mstRectangle);
        posa(rectangle, "Rectangle1", QRect(283, -1134, 2835, -850));
        auto* imatge = new TNouImage(&informe);
        posa(imatge, "Imatge1", QRect(4535, -1134, 1134, -1134));
        auto* variable = new TNouImage(&informe);
        variable->EsImatgeVariable = true;
        posa(variable, "ImatgeVariable1", QRect(6236, -1134, 1134, -1134));
        return informe.GuardaEnStream();
    }

    TFInforme* ObreItems()
    {
        EscriuLlibreria(QStringLiteral("TXLRD.DBF"), {{QStringLiteral("CLIENTES"), DefinicioItems()}});
        TFInforme* finestra = ObreDissenyadorLlibreria(&textos_, nullptr, llibreria_, nullptr);
        EXPECT_TRUE(finestra);
        if (!finestra)
            return nullptr;
        finestra->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(finestra));
        finestra->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
        return finestra;
    }

    TItemInforme* ItemPerNom(TFInforme& parFinestra, const QString& parNom)
    {
        TPlanaDisseny* detall = parFinestra.Informe->Plana(parFinestra.Informe->Detall);
        for (TComponentInforme* c : detall->Controls())
            if (c->Name == parNom)
                return dynamic_cast<TItemInforme*>(c);
        ADD_FAILURE() << "no item " << parNom.toStdString();
        return nullptr;
    }

    TVistaItemDisseny* VistaDe(TItemInforme& parItem)
    {
        auto* plana = dynamic_cast<TPlanaDisseny*>(parItem.Pare());
        return plana ? TVistaPlanaDisseny::De(plana)->VistaItem(&parItem) : nullptr;
    }

    // The user's double click on the item; returns once its dialog has closed.
    void DobleClic(TItemInforme& parItem)
    {
        TVistaItemDisseny* vista = VistaDe(parItem);
        ASSERT_TRUE(vista);
        QTest::mouseDClick(vista, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QApplication::processEvents();
    }

    // The item menu's "Propiedades...".
    void PropietatsDelMenu(TItemInforme& parItem)
    {
        TVistaItemDisseny* vista = VistaDe(parItem);
        ASSERT_TRUE(vista);
        const QString text = TextInforme(&textos_, 40532);
        QTimer::singleShot(0, [text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            QAction* propietats = nullptr;
            for (QAction* accio : menu->actions())
                if (accio->text() == text)
                    propietats = accio;
            ASSERT_TRUE(propietats);
            menu->close();
            propietats->trigger();
        });
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(3, 3), vista->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(vista, &clic);
        QApplication::processEvents();
    }

    // parResposta runs on the first active modal window of exactly class T (polled every 10 ms,
    // for at most 5 s); the flag says whether it ran.
    template <class T>
    static void Respon(std::function<void(T*)> parResposta, bool* parFet = nullptr, int parIntent = 0)
    {
        QTimer::singleShot(parIntent == 0 ? 0 : 10, [parResposta, parFet, parIntent] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && modal->metaObject() == &T::staticMetaObject) {
                if (parFet)
                    *parFet = true;
                parResposta(static_cast<T*>(modal));
                return;
            }
            if (parIntent < 500)
                Respon<T>(parResposta, parFet, parIntent + 1);
        });
    }

    // The next message box's text, answered with OK.
    static void ReculMissatge(QString& parText, const QString& parCaptura = {})
    {
        Respon<TStdDialog>([&parText, parCaptura](TStdDialog* parDialeg) {
            parText = parDialeg->Texto->toPlainText().trimmed();
            if (!parCaptura.isEmpty())
                CapturaFinestra(parDialeg, parCaptura);
            parDialeg->done(1);
        });
    }

    // A click on a radio button's circle, as a user clicks it.
    static void ClicaOpcio(QAbstractButton* parBoto)
    {
        QTest::mouseClick(parBoto, Qt::LeftButton, Qt::NoModifier, QPoint(8, parBoto->height() / 2));
    }

    static void Escriu(QLineEdit* parEdit, const QString& parText)
    {
        parEdit->setFocus(Qt::OtherFocusReason);
        parEdit->selectAll();
        QTest::keyClick(parEdit, Qt::Key_Delete);
        QTest::keyClicks(parEdit, parText);
    }
};
