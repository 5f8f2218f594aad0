// The texts page's logic: the folder tree from the library's rows, the rights on folders and
// texts, the last folder's settings document, the search paths and matches, and the search's walk
// over a small library (depth first, Down and Up, the end, cancelling).

#include "TextPage.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// Builds a folder's row as the library would give it, by default open to everyone and owned by
// ANA. parNivells may hold at most five names, one for each X_CARPETA field; levels not given stay
// empty.
tM72Correspondencia_InfoTexte carpeta(const QStringList& parNivells, const char* parAcces = "U",
                                      const char* parUsuari = "ANA")
{
    tM72Correspondencia_InfoTexte fila;
    // The levels are separate fields, so an array of pointers lets the loop fill them by index.
    QString* nivells[] = {&fila.X_CARPETA1, &fila.X_CARPETA2, &fila.X_CARPETA3, &fila.X_CARPETA4, &fila.X_CARPETA5};
    for (int i = 0; i < parNivells.size(); ++i)
        *nivells[i] = parNivells[i];
    fila.X_ACCESO = QString::fromLatin1(parAcces);
    fila.X_USUARIO = QString::fromLatin1(parUsuari);
    return fila;
}

// Joins the levels with bars and keeps the empty ones, so "CARTAS||||" also proves that the four
// levels below are empty.
QString cami(const tM72CarpetaTextos& parCarpeta)
{
    QStringList nivells;
    for (const QString& n : parCarpeta)
        nivells << n;
    return nivells.join(u'|');
}

}  // namespace

TEST(TextPage, TheTreeHangsEachFolderUnderItsParentAndAnOrphanBesideTheRoot)
{
    // The root is added in front of the five rows, hence six nodes, and row i becomes node i + 1.
    // Pare is an index into the same list, with -1 for a node that has no parent.
    const QList<tM72NodeArbreTextos> nodes = ArbreCarpetesTextos(
        {carpeta({"CARTAS"}), carpeta({"CARTAS", "CLIENTES"}, "R", "BEA"), carpeta({"CARTAS", "CLIENTES", "2018"}),
         carpeta({"FAX"}), carpeta({"HUERFANA", "HIJA"}, "V")},
        QStringLiteral("Textos"));
    ASSERT_EQ(nodes.size(), 6);
    EXPECT_EQ(nodes[0].Titol, QStringLiteral("Textos"));
    EXPECT_EQ(nodes[0].Pare, -1);
    struct Cas {
        int Node;
        int Pare;
        const char* Titol;
        const char* Cami;
    };
    for (const Cas& c : {Cas{1, 0, "CARTAS", "CARTAS||||"}, Cas{2, 1, "CLIENTES", "CARTAS|CLIENTES|||"},
                         Cas{3, 2, "2018", "CARTAS|CLIENTES|2018||"}, Cas{4, 0, "FAX", "FAX||||"},
                         // Its parent has no row: it stands at the top level, in its own folder.
                         Cas{5, -1, "HIJA", "HUERFANA|HIJA|||"}}) {
        EXPECT_EQ(nodes[c.Node].Pare, c.Pare) << c.Titol;
        EXPECT_EQ(nodes[c.Node].Titol, QString::fromLatin1(c.Titol));
        // The orphan's path still begins with HUERFANA, which has no node. The path therefore
        // cannot come from the titles of the parent nodes alone.
        EXPECT_EQ(cami(CamiNodeArbreTextos(nodes, c.Node)), QString::fromLatin1(c.Cami)) << c.Titol;
    }
    // Access and owner come from the folder's own row: the parent CARTAS has "U" and ANA.
    EXPECT_EQ(nodes[2].Acces, QStringLiteral("R"));
    EXPECT_EQ(nodes[2].Usuari, QStringLiteral("BEA"));
    // The root's title is only a label and must not turn up as a first level.
    EXPECT_EQ(cami(CamiNodeArbreTextos(nodes, 0)), QStringLiteral("||||"));
}

TEST(TextPage, RightsOnTextsAndFolders)
{
    // "U" is open to all, "R" only to its owner, and a supervisor may do everything. Dissenya and
    // Canvia are separate columns because they part in one case, the owner of a "V" text.
    struct Cas {
        const char* Acces;
        const char* Propietari;
        bool Supervisor;
        bool Dissenya;
        bool Canvia;
    };
    // The user is BEA.
    for (const Cas& c : {Cas{"U", "ANA", false, true, true}, Cas{"R", "ANA", false, false, false},
                         Cas{"R", "BEA", false, true, true}, Cas{"V", "ANA", false, false, false},
                         // Its owner designs a private text, but neither deletes it nor changes it.
                         Cas{"V", "BEA", false, true, false}, Cas{"R", "ANA", true, true, true},
                         Cas{"V", "ANA", true, true, true}}) {
        const QString acces = QString::fromLatin1(c.Acces), propietari = QString::fromLatin1(c.Propietari);
        EXPECT_EQ(PotDissenyarTexte(acces, propietari, QStringLiteral("BEA"), c.Supervisor), c.Dissenya)
            << c.Acces << c.Propietari << c.Supervisor;
        EXPECT_EQ(PotCanviarFilaTextos(acces, propietari, QStringLiteral("BEA"), c.Supervisor), c.Canvia)
            << c.Acces << c.Propietari << c.Supervisor;
        // Below the root, folders follow the same rule as the rows of texts, so both are checked
        // against the same column.
        EXPECT_EQ(PotCanviarCarpetaTextos(false, acces, propietari, QStringLiteral("BEA"), c.Supervisor), c.Canvia);
        // The root is never renamed nor deleted, not even by a supervisor.
        EXPECT_FALSE(PotCanviarCarpetaTextos(true, acces, propietari, QStringLiteral("BEA"), true));
    }
    EXPECT_TRUE(PotCrearSubcarpeta({}));
    // Four levels in use leave the fifth free for a subfolder. With five there is no field left to
    // store another.
    EXPECT_TRUE(PotCrearSubcarpeta({"A", "B", "C", "D"}));
    EXPECT_FALSE(PotCrearSubcarpeta({"A", "B", "C", "D", "E"}));
}

TEST(TextPage, TheLastFolderDocumentKeepsTheNonEmptyLevelsAndRefusesANewerOne)
{
    // Levels are trimmed before they are tested for being empty: " CLIENTES " is stored without
    // its blanks, and " " writes no element at all.
    const QDomDocument document = DocumentDarreraCarpeta({"CARTAS", " CLIENTES ", " "});
    const QDomElement arrel = document.documentElement();
    EXPECT_EQ(arrel.tagName(), QStringLiteral("cfg_TextosCorrespondencia"));
    EXPECT_EQ(arrel.firstChildElement(QStringLiteral("version")).text(), QStringLiteral("40.A"));
    EXPECT_EQ(arrel.firstChildElement(QStringLiteral("carpeta2")).text(), QStringLiteral("CLIENTES"));
    EXPECT_TRUE(arrel.firstChildElement(QStringLiteral("carpeta3")).isNull());

    // Filled with "X" beforehand to show that reading replaces all five levels. Those without an
    // element must become empty rather than keep what the caller had.
    tM72CarpetaTextos llegida{"X", "X", "X", "X", "X"};
    ASSERT_TRUE(LlegeixDocumentDarreraCarpeta(document, llegida));
    EXPECT_EQ(cami(llegida), QStringLiteral("CARTAS|CLIENTES|||"));

    struct Cas {
        const char* Xml;
        bool Llegible;
    };
    // The version must be present and not above 40.A: 39.Z is read, 40.B and a document without a
    // version are refused. The root's name must match too, whatever the version says.
    for (const Cas& c :
         {Cas{"<cfg_TextosCorrespondencia><version>40.A</version><carpeta1>A</carpeta1></cfg_TextosCorrespondencia>", true},
          Cas{"<cfg_TextosCorrespondencia><version>39.Z</version><carpeta1>A</carpeta1></cfg_TextosCorrespondencia>", true},
          Cas{"<cfg_TextosCorrespondencia><version>40.B</version><carpeta1>A</carpeta1></cfg_TextosCorrespondencia>", false},
          Cas{"<cfg_TextosCorrespondencia><carpeta1>A</carpeta1></cfg_TextosCorrespondencia>", false},
          Cas{"<otra><version>40.A</version><carpeta1>A</carpeta1></otra>", false}}) {
        QDomDocument d;
        // Stops here if the XML does not parse, so that a refusal below can only come from the
        // reader's own checks.
        ASSERT_TRUE(d.setContent(QByteArray(c.Xml)));
        tM72CarpetaTextos carpeta{"X"};
        EXPECT_EQ(LlegeixDocumentDarreraCarpeta(d, carpeta), c.Llegible) << c.Xml;
        // A refused document must leave the caller's folder as it was, so the "X" is still there.
        EXPECT_EQ(carpeta[0], c.Llegible ? QStringLiteral("A") : QStringLiteral("X")) << c.Xml;
    }
}

TEST(TextPage, SearchPathsAndMatches)
{
    const QChar s = cSeparadorCercaTXT;
    // A folder's path has no separator in front and the root's is empty, while the paths of
    // matches built below do start with one.
    EXPECT_EQ(CamiCercaCarpeta({"CARTAS", "CLIENTES"}), QStringLiteral("CARTAS") + s + QStringLiteral("CLIENTES"));
    EXPECT_EQ(CamiCercaCarpeta({}), QString());
    // A path that is only the separator does not get a second one, so a text in the root has
    // exactly one in front of its name.
    EXPECT_EQ(AfegeixACamiCerca(QString(s), QStringLiteral("Hola")), s + QStringLiteral("Hola"));
    EXPECT_EQ(AfegeixACamiCerca(s + QStringLiteral("A"), QStringLiteral("Hola")), s + QStringLiteral("A") + s + "Hola");
    // The form for the user drops the leading separator and shows the others as "/".
    EXPECT_EQ(CamiCercaVisible(s + QStringLiteral("A") + s + QStringLiteral("B")), QStringLiteral("A/B"));

    tM72CarpetaTextos carpeta;
    QString nom;
    // The last piece is the text's name and those before it are the folder levels. A point in the
    // name does not split it.
    PartirCamiCoincident(s + QStringLiteral("A") + s + QStringLiteral("B") + s + QStringLiteral("Carta 1.2018"), carpeta, nom);
    EXPECT_EQ(cami(carpeta), QStringLiteral("A|B|||"));
    EXPECT_EQ(nom, QStringLiteral("Carta 1.2018"));
    // carpeta and nom still hold the previous result on purpose: the levels "A" and "B" must be
    // cleared for a text in the root.
    PartirCamiCoincident(s + QStringLiteral("En la raíz"), carpeta, nom);
    EXPECT_EQ(cami(carpeta), QStringLiteral("||||"));
    EXPECT_EQ(nom, QStringLiteral("En la raíz"));

    // By name: what follows the last point does not count.
    EXPECT_TRUE(NomTexteCoincideix(QStringLiteral("Carta renta.2018"), QStringLiteral("RENTA")));
    EXPECT_FALSE(NomTexteCoincideix(QStringLiteral("Carta renta.2018"), QStringLiteral("2018")));
    // Without a point the whole name counts, so here "2018" is found.
    EXPECT_TRUE(NomTexteCoincideix(QStringLiteral("Año 2018"), QStringLiteral("2018")));

    // By content: letter case aside, "*" for any run of characters, damaged RTF never.
    const QByteArray rtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Estimado cliente:\\par Le recordamos el plazo.\\par}");
    EXPECT_TRUE(ContingutTexteCoincideix(rtf, QStringLiteral("ESTIMADO")));
    // The pieces must come in the order written: "record" and then "plazo", as in "recordamos el
    // plazo". The reverse pattern on the next line finds nothing.
    EXPECT_TRUE(ContingutTexteCoincideix(rtf, QStringLiteral("record*plazo")));
    EXPECT_FALSE(ContingutTexteCoincideix(rtf, QStringLiteral("plazo*record")));
    EXPECT_FALSE(ContingutTexteCoincideix(rtf, QStringLiteral("factura")));
    // The closing brace is missing, so there is no match although the word stands in the bytes.
    EXPECT_FALSE(ContingutTexteCoincideix("{\\rtf1 Estimado", QStringLiteral("Estimado")));
    EXPECT_FALSE(ContingutTexteCoincideix(QByteArray(), QStringLiteral("Estimado")));
}

TEST(TextPage, TheSubfolderQueryAsksTheLevelBelowAndNothingDeeper)
{
    // For a folder n levels deep, levels 1 to n are fixed by parameters, level n + 1 must be
    // filled and level n + 2 empty. At the root there is nothing to fix, so the query takes no
    // parameters. X_NOMBRE='' picks the rows of folders, not those of texts.
    EXPECT_EQ(SQLSubcarpetesCercaTextos(0),
              QStringLiteral("SELECT DISTINCT X_CARPETA1,X_CARPETA2,X_CARPETA3,X_CARPETA4,X_CARPETA5 FROM TEXTOS "
                             "WHERE (X_NOMBRE='') AND (X_CARPETA1<>'') AND (X_CARPETA2='')"));
    // Level 5 is the last, so there is no deeper level to demand empty and that condition is left
    // out.
    EXPECT_EQ(SQLSubcarpetesCercaTextos(4),
              QStringLiteral("SELECT DISTINCT X_CARPETA1,X_CARPETA2,X_CARPETA3,X_CARPETA4,X_CARPETA5 FROM TEXTOS "
                             "WHERE (X_NOMBRE='') AND (X_CARPETA1=:P1) AND (X_CARPETA2=:P2) AND (X_CARPETA3=:P3)"
                             " AND (X_CARPETA4=:P4) AND (X_CARPETA5<>'')"));
}

namespace {

// A library in memory: folder path "A/B" -> its texts.
class FontProva : public tM72FontCercaTextos {
public:
    // A folder exists only if it has its own key, the root's being the empty string. A parent
    // without one would never be offered, nor anything under it.
    QMap<QString, QList<tM72FilaCercaTextos>> Textos_;
    // Keyed by folder path, ":" and name, as in "A/C:Recibo". A text without an entry reads as
    // empty bytes, which match nothing.
    QMap<QString, QByteArray> Continguts;
    // Records each content request in order, so the tests can tell which texts were opened and how
    // often.
    QStringList Llegits;

    static QString clau(const tM72CarpetaTextos& parCarpeta) { return CamiCercaCarpeta(parCarpeta).replace(cSeparadorCercaTXT, u'/'); }
    QStringList Subcarpetes(const tM72CarpetaTextos& parCarpeta) override
    {
        // Keeps just the direct children: the key must start with the parent's path and "/", and
        // have no further "/". For "A", the key "A/B" gives "B"; for the root it is skipped, as a
        // level lies between.
        const QString pare = clau(parCarpeta);
        QStringList fills;
        // Given in reverse order: the search sorts them.
        for (auto it = Textos_.keyValueBegin(); it != Textos_.keyValueEnd(); ++it) {
            const QString c = it->first;
            const QString prefix = pare.isEmpty() ? QString() : pare + u'/';
            // The root's own empty key starts with the empty prefix, so without the first test the
            // root would list itself as a subfolder.
            if (!c.isEmpty() && c.startsWith(prefix) && !c.mid(prefix.size()).contains(u'/'))
                fills.prepend(c.mid(prefix.size()));
        }
        return fills;
    }
    QList<tM72FilaCercaTextos> Textos(const tM72CarpetaTextos& parCarpeta) override { return Textos_.value(clau(parCarpeta)); }
    QByteArray Contingut(const tM72CarpetaTextos& parCarpeta, const QString& parNom) override
    {
        Llegits << clau(parCarpeta) + u':' + parNom;
        return Continguts.value(clau(parCarpeta) + u':' + parNom);
    }
};

QString visible(const QString& parCami)
{
    return CamiCercaVisible(parCami);
}

}  // namespace

// Each test gets a new search over the same small library, run as BEA, who is not a supervisor.
// Every search must begin with CercaTXT_Inicia before the matches are asked for.
class TextSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto font = std::make_unique<FontProva>();
        // The pointer is taken before the move, after which the search owns the library. f stays
        // valid for as long as cerca exists.
        f = font.get();
        f->Textos_[QString()] = {{"Carta raíz", "U", "ANA"}};
        // Neither in order nor free of blanks: the matches must come out sorted and "Alfa carta "
        // without its trailing blank.
        f->Textos_[QStringLiteral("A")] = {{"Zeta carta", "U", "ANA"}, {"Alfa carta ", "U", "ANA"}};
        f->Textos_[QStringLiteral("A/B")] = {{"Otra carta", "U", "ANA"}, {"Privada carta", "V", "CARLOS"}};
        f->Textos_[QStringLiteral("A/C")] = {{"Recibo", "U", "ANA"}};
        f->Textos_[QStringLiteral("D")] = {{"Nota carta.2018", "V", "bea"}};
        // The only text with content. Its name lacks "carta", so a search by name never finds it.
        f->Continguts[QStringLiteral("A/C:Recibo")] = "{\\rtf1 Querida carta del cliente\\par}";
        cerca = std::make_unique<tM72CercaTXT>(std::move(font));
        cerca->Usuari = QStringLiteral("BEA");
    }
    // Asks for match after match until the answer is something else, which it leaves in parFinal:
    // the end, no match or a cancellation. Both callbacks are null, so a search must run without
    // them.
    QStringList totes(tM72ResultatCercaTXT& parFinal)
    {
        QStringList trobades;
        for (;;) {
            parFinal = cerca->Seguent(nullptr, nullptr);
            if (parFinal != tM72ResultatCercaTXT::Trobat)
                return trobades;
            trobades << visible(cerca->CercaTXT_Resultat);
        }
    }
    FontProva* f = nullptr;
    std::unique_ptr<tM72CercaTXT> cerca;
};

TEST_F(TextSearch, DownWalksTheFoldersDepthFirstAlphabeticallyAndEndsOnTheLastMatch)
{
    // The arguments are the start folder, the text sought, whether to enter subfolders and whether
    // to look into the contents.
    cerca->CercaTXT_Inicia(QString(), QStringLiteral("carta"), true, false);
    EXPECT_TRUE(cerca->CercaTXT_Activa);
    tM72ResultatCercaTXT final;
    // Another user's private text is skipped; BEA's own (its owner in other letters) is not.
    EXPECT_EQ(totes(final), (QStringList{"Carta raíz", "A/Alfa carta", "A/Zeta carta", "A/B/Otra carta", "D/Nota carta.2018"}));
    EXPECT_EQ(final, tM72ResultatCercaTXT::Final);
    // Reaching the end does not clear the result: the last match stays current, so that going up
    // starts from it.
    EXPECT_EQ(visible(cerca->CercaTXT_Resultat), QStringLiteral("D/Nota carta.2018"));
    // Up goes back through the matches found, Down forward again, without searching anew.
    EXPECT_EQ(cerca->Anterior(), tM72ResultatCercaTXT::Trobat);
    EXPECT_EQ(visible(cerca->CercaTXT_Resultat), QStringLiteral("A/B/Otra carta"));
    EXPECT_EQ(cerca->Seguent(nullptr, nullptr), tM72ResultatCercaTXT::Trobat);
    EXPECT_EQ(visible(cerca->CercaTXT_Resultat), QStringLiteral("D/Nota carta.2018"));
    EXPECT_EQ(cerca->Seguent(nullptr, nullptr), tM72ResultatCercaTXT::Final);
    // There are five matches and the last is current, so four steps up reach the first. The fifth
    // gives Final and stays there.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cerca->Anterior(), tM72ResultatCercaTXT::Trobat);
    EXPECT_EQ(cerca->Anterior(), tM72ResultatCercaTXT::Final);
    EXPECT_EQ(visible(cerca->CercaTXT_Resultat), QStringLiteral("Carta raíz"));
    // With the content search off, no text may be opened.
    EXPECT_TRUE(f->Llegits.isEmpty());

    // A supervisor also finds other users' private texts.
    cerca->Supervisor = true;
    // A second start discards the earlier matches and begins from "A".
    cerca->CercaTXT_Inicia(QStringLiteral("A"), QStringLiteral("privada"), true, false);
    EXPECT_EQ(totes(final), QStringList{"A/B/Privada carta"});
}

TEST_F(TextSearch, WithoutSubfoldersOnlyTheStartFolderAndTheContentWhenAsked)
{
    tM72ResultatCercaTXT final;
    cerca->CercaTXT_Inicia(QStringLiteral("A"), QStringLiteral("carta"), false, false);
    EXPECT_EQ(totes(final), (QStringList{"A/Alfa carta", "A/Zeta carta"}));

    // "cliente" occurs only inside the content of Recibo, and contents are not asked for. A search
    // that never matched ends in CapCoincidencia, not Final, and the result of the previous search
    // must be gone.
    cerca->CercaTXT_Inicia(QStringLiteral("A") + cSeparadorCercaTXT + QStringLiteral("C"), QStringLiteral("cliente"), false, false);
    EXPECT_EQ(totes(final), QStringList());
    EXPECT_EQ(final, tM72ResultatCercaTXT::CapCoincidencia);
    EXPECT_TRUE(cerca->CercaTXT_Resultat.isEmpty());

    // No name fits this pattern, so the match can only come from a content.
    cerca->CercaTXT_Inicia(QString(), QStringLiteral("carta*cliente"), true, true);
    EXPECT_EQ(totes(final), QStringList{"A/C/Recibo"});
    // The names that matched were never read; the others were, once.
    EXPECT_TRUE(f->Llegits.contains(QStringLiteral("A/C:Recibo")));
    // Asking for the next match after this one must not open the same text again.
    EXPECT_EQ(f->Llegits.count(QStringLiteral("A/C:Recibo")), 1);

    // Ending the search empties both lists and sets the index to -1, so nothing of it is left for
    // the next one.
    cerca->Acaba();
    EXPECT_FALSE(cerca->CercaTXT_Activa);
    EXPECT_EQ(cerca->CercaTXT_IdxArxiuCoindicent, -1);
    EXPECT_TRUE(cerca->CercaTXT_LlistaPathArxiusCoincidents.isEmpty());
    EXPECT_TRUE(cerca->CercaTXT_LlistaCarpetesPendentsExplorar.isEmpty());
}

TEST_F(TextSearch, ProgressNamesEachFolderAndCancelStopsTheWalk)
{
    cerca->CercaTXT_Inicia(QString(), QStringLiteral("nada"), true, false);
    QStringList progres;
    int preguntes = 0;
    const auto resultat = cerca->Seguent([&](const QString& parCami) { progres << parCami; },
                                         [&] { return ++preguntes == 3; });
    EXPECT_EQ(resultat, tM72ResultatCercaTXT::Cancellat);
    EXPECT_EQ(progres, (QStringList{"", "A"}));
    // A cancelled search leaves no half result behind.
    EXPECT_TRUE(cerca->CercaTXT_Resultat.isEmpty());

    progres.clear();
    // Starting again after a cancellation goes back to the root instead of resuming. Folders are
    // announced in the visible form with "/", including those where nothing matches.
    cerca->CercaTXT_Inicia(QString(), QStringLiteral("nada"), true, false);
    EXPECT_EQ(cerca->Seguent([&](const QString& parCami) { progres << parCami; }, [] { return false; }),
              tM72ResultatCercaTXT::CapCoincidencia);
    EXPECT_EQ(progres, (QStringList{"", "A", "A/B", "A/C", "D"}));
}
