// A fixed picture's own commands in the designer's item menu (a right click on its window):
// paste, copy and cut its picture through the clipboard; a field picture has no picture of its
// own and offers none.

#include "ItemDialogSteps.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Drives the designer's item menu through a synthetic right click and checks its effect on the
// item and on the clipboard. The helper opens the menu, gathers the texts of its entries and can
// trigger one of them, and the test calls it several times in a row. Those calls build on each
// other: the paste supplies the picture that the copy must keep and that the cut then removes.
class ItemDialogPictureMenuTest : public ItemDialogSteps {
protected:
    // The entries of the item's menu; parTria, when given, is triggered.
    QStringList MenuDe(TItemInforme& parItem, const QString& parTria = QString())
    {
        QStringList entrades;
        TVistaItemDisseny* vista = VistaDe(parItem);
        // An ASSERT cannot be used in a function that returns a value, hence the EXPECT followed
        // by a return of the empty list.
        EXPECT_TRUE(vista);
        if (!vista)
            return entrades;
        // Set before the event is sent, so that it can fire while the menu still holds that call
        // in its own event loop.
        QTimer::singleShot(0, [&entrades, parTria] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            QAction* triada = nullptr;
            for (QAction* accio : menu->actions()) {
                entrades << accio->text();
                if (!parTria.isEmpty() && accio->text() == parTria)
                    triada = accio;
            }
            menu->close();
            if (triada)
                triada->trigger();
        });
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(3, 3), vista->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(vista, &clic);
        QApplication::processEvents();
        return entrades;
    }
};

}  // namespace

TEST_F(ItemDialogPictureMenuTest, AFixedPicturesMenuPastesCopiesAndCutsItsPicture)
{
    TFInforme* finestra = ObreItems();
    ASSERT_TRUE(finestra);
    auto* imatge = static_cast<TNouImage*>(ItemPerNom(*finestra, QStringLiteral("Imatge1")));
    auto* variable = static_cast<TNouImage*>(ItemPerNom(*finestra, QStringLiteral("ImatgeVariable1")));
    ASSERT_TRUE(imatge && variable);
    const QString pega = TextInforme(&textos_, 40234), copia = TextInforme(&textos_, 40235),
                  talla = TextInforme(&textos_, 40236), carrega = TextInforme(&textos_, 40237);

    const QStringList entrades = MenuDe(*variable);
    EXPECT_FALSE(entrades.contains(pega) || entrades.contains(talla)) << "a field picture has no picture of its own";

    QImage vermella(6, 4, QImage::Format_RGB32);
    vermella.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(vermella);
    // Taken before the paste as the reference for two checks: the pasted picture must differ from
    // it and the cut must bring it back.
    const TImatgeInforme buida = imatge->Imatge();
    const QStringList propies = MenuDe(*imatge, pega);
    EXPECT_TRUE(propies.contains(talla) && propies.contains(copia) && propies.contains(pega) && propies.contains(carrega));
    EXPECT_FALSE(imatge->Imatge() == buida) << "the clipboard's picture pasted into the item";
    const TImatgeInforme enganxada = imatge->Imatge();

    // Emptied so that a 6 x 4 picture found afterwards must come from the command and not from the
    // setup above.
    QGuiApplication::clipboard()->clear();
    MenuDe(*imatge, copia);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(6, 4));
    EXPECT_TRUE(imatge->Imatge() == enganxada) << "copying keeps the picture";

    QGuiApplication::clipboard()->clear();
    MenuDe(*imatge, talla);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(6, 4));
    EXPECT_TRUE(imatge->Imatge() == buida) << "cutting takes the picture away";
    TancaSenseDesar(finestra);
}
