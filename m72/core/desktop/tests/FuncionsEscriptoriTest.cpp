#include "M72.Defs.FuncionsEscriptori.h"

#include "TempInstallRoot.h"

#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Takes the place of the desktop's file opener and remembers what it was asked to open.
class OpenRecorder : public QObject {
    Q_OBJECT
public:
    OpenRecorder() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenRecorder() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST(FuncionsEscriptoriTest, ObreFitxerAmbAplicacioOpensOnlyExistingNonEmptyFiles)
{
    TempInstallRoot root;
    const QString empty = root.file("empty.pdf");
    const QString full = root.file("full.pdf");
    QFile(empty).open(QIODevice::WriteOnly);
    QFile f(full);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4");
    f.close();

    OpenRecorder recorder;
    ObreFitxerAmbAplicacio(root.file("missing.pdf"));
    ObreFitxerAmbAplicacio(empty);
    ObreFitxerAmbAplicacio(root.path());
    EXPECT_TRUE(recorder.opened.isEmpty());

    ObreFitxerAmbAplicacio(full);
    EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(full)});
}

}  // namespace

#include "FuncionsEscriptoriTest.moc"
