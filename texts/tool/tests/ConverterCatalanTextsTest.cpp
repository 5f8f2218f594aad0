// The converter's Catalan text library as the converter's start-up reads it: every text of
// TRTXNG02 by number through the old framework's language object, captions and hints apart, the
// line breaks of its texts, numbers it does not hold and a library that is not there. And the text
// tool's escapes, through a small library of the test's own.

#include "LanguageTexts.h"
#include "M61VGLOB.h"
#include "ResourceLibrary.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct tTextCatala {
    int Numero;
    const char* Text;
};

// Every text the library holds, as the converter shows it.
const tTextCatala cTextsCatala[] = {
    {100, "|Aceptar"},
    {157, "|Ajuda"},
    {162, "|Buscar"},
    {166, "|Cancelar"},
    {170, "Avís"},
    {179, "Atenció!"},
    {223, "Accedint a registre del fitxer"},
    {224, "Registre bloquejat per un altre usuari o procés"},
    {252, "Seleccionar Empresa d'Exercici Anterior"},
    {263, "Cerca d'"},
    {400, "Seleccionar Exercici|+Seleccionar Exercici\rMostra la llista d'exercicis de la carpeta de dades\rpermetent transformar qualsevol d'elles."},
    {401, "En aquesta carpeta no existeixen exercicis disponibles"},
    {402, "Seleccioni l'exercici desitjada"},
    {403, "Número"},
    {404, "Exercici"},
    {405, "Any"},
    {406, "Avís"},
    {407, "Es procedirà a esborrar l'exercici nº "},
    {408, "Selecció"},
    {409, "No s'ha pogut esborrar l'exercici"},
    {410, "(Exercici en ús exclusiu)"},
    {411, "Llista d'exercicis existents"},
    {412, "Número de l'Exercici"},
    {413, "Número d'exercici inexistent"},
    {418, "|+Llista d'Exercicis\rPresenta una finestra que permet confeccionar un llistat amb\rels exercicis disponibles a la carpeta de dades actual."},
    {419, " %s : Transformació dades de ZLINE61 a ZLINE72"},
    {420, "Crear / Esborrar Exercici"},
    {421, "Llista d'Exercicis a la Carpeta "},
    {422, "Creant Exercici"},
    {423, "Exercici"},
    {424, "&Carpeta"},
    {425, "Número de l'Exercici"},
    {426, "Creant Exercici. Esperi, si us plau"},
    {427, "Carpeta#Anterior"},
    {428, "|+Suprimir\rSuprimeix l'exercici seleccionat.\rL'anul·lació es farà efectiva en confirmar l'esborrat."},
    {429, "|Buscar"},
    {430, "Aquest Exercici és d'una versió anterior. Les dades es traspassaran a la versió actual.\rAquesta operació pot durar alguns minuts"},
    {431, "No és possible crear l'exercici perquè ja existeix. Seleccioni un altre número,o esborri aquest exercici previ a la seva creació."},
    {432, "Impossible crear exercici a la carpeta especificada."},
    {433, "És impossible obrir l'exercici doncs un altre usuari l'utilitza de manera exclusiva, o no es té accés d'escriptura"},
    {434, "Aquest exercici és d'una versió anterior. Les dades es traspassaran a la versió actual.\rAquesta operació pot durar alguns minuts"},
    {435, "No es pot obrir exercici, correspon a una versió posterior del programa."},
    {436, "No es pot transformar aquest exercici. Correspon a una versió massa antiga del programa"},
    {437, "No és possible crear la empresa perquè abans s'ha de crear en el programa {b}KORVA7{n}."},
    {440, " Llista d'Exercicis "},
    {441, "Selecció de la Carpeta de Dades"},
    {444, "Desitja copiar l'exercici nº {b}%s{n} a la carpeta {b}%s{n} ?"},
    {445, "A la carpeta {b}%s{n} ja existeix un exercici nº {b}%s{n}.\r Desitja sobreescriure l'empresa?"},
    {450, "Transformar Fitxers Exercicis"},
    {451, "El procés de transformació ha acabat satisfactòriament"},
    {452, "Confirmi l'operació"},
    {456, "No s'ha pogut copiar l'exercici"},
    {457, "Copiant dades..."},
    {458, "Copiar també les {b}Imatges i Annexos{n} de l'exercici?"},
    {460, "Si polsa el botó {b}Acceptar{n}, els fitxers de dades de tots els exercicis%s de la carpeta s'adaptaran al nou format. El procés pot durar alguns minuts."},
    {461, "Els exercicis detallats a continuació no s'han pogut transformar :"},
    {462, "i posteriors"},
    {463, "No es pot obrir exercici, correspon a una versió posterior del programa.\r¿Desitja actualitzar el programa a la versió disponible més recent?"},
    {464, "Transformar també exercicis &anteriors"},
    {469, "Usuaris"},
    {470, "Nivells d'Accés"},
    {471, "Grups d'Accés"},
    {472, "Macros"},
    {473, "Configuració Finestres"},
    {474, "Configuració Importació Dades"},
    {475, "Grups Trameses en Sèrie"},
    {476, "Documents"},
    {477, "Codis Postals"},
    {478, "Textes"},
    {480, "Camps comuns dels Exercicis"},
    {481, "Número Exercici"},
    {482, "Nom Exercici"},
    {483, "Any Exercici"},
    {517, " Programa "},
    {597, "No disposa de cap aplicació per a llegir fitxers en format {b}%s{n}."},
    {801, "S'ha produït un error en execució del programa."},
    {802, "Per a facilitar la localització de l'error, li preguem anoti la informació presentada a"},
    {803, "continuació, juntament amb les passes que ha realizat abans de produir-se l'error. Si ho"},
    {804, "Informació :"},
    {805, "Programa"},
    {809, " del "},
    {811, "   Exercici :"},
    {812, "   Data/Hora de l'error : "},
    {813, " Finestra    : "},
    {814, " Control     : "},
    {815, " Descripció  : "},
    {816, "Complement"},
    {817, " Sistema     : "},
    {820, "INFORMACIO DE L'ERROR"},
    {821, " revisió del "},
    {822, "Exercici Número "},
    {823, "Usuari "},
    {824, "Data/Hora de l'error "},
    {825, "Finestra/Control actius \"%s\"/\"%s\""},
    {826, "Sistema "},
    {827, "Descriure les passes seguides abans de produir-se l'error :"},
    {828, "desitja pot imprimir aquesta pantalla prement el botó {b}Imprimir{n}."},
    {829, "Per a continuar l'execució del programa, provi d'accionar el botó {b}Reintentar{n} i, si no"},
    {830, "ho aconsegueix, premi el botó {b}Cancel·lar{n} per a sortir de l'aplicació."},
    {831, " Versió "},
    {832, " de data "},
    {833, " del programa "},
    {840, " Error d'Execució"},
    {2300, "Empreses"},
    {2301, "Número Empresa"},
    {2302, "Nom"},
    {5140, "Per realitzar aquesta operació cal instal·lar {b}Adobe Acrobat Reader{n}."},
    {5141, "Error al carregar fitxer : "},
    {5150, "Comprovació suport XML"},
    {5151, "El procés no es pot executar degut a que no hi ha instal·lat el suport de XML a l'ordinador."},
    {19000, "Transformació Mline61 a Mline72"},
    {19001, "Empresa"},
    {19002, "Exercici"},
    {19003, "Origen"},
    {19004, "Destí"},
    {19005, "Dades"},
    {19006, "Procés"},
    {19010, "Avís"},
    {19011, "Els exercicis anteriors al 2016 no son traspassables a la ZLINE72"},
    {19012, "Els exercicis anteriors al 2018 no son traspassables a la ZLINE72"},
    {19030, "Servidor de dades local"},
    {19031, "Servidor de dades a %s"},
    {19032, "Accedint a exercici ZLINE61"},
    {19033, "Connectant amb Servidor Dades ZLINE72"},
    {19034, "L'exercici %s de %s no pot obrir-se"},
    {19035, "L'exercici %s de %s no pot transformar-se donat que no té especificat l'any de l'exercici"},
    {19036, "L'exercici %s de l'any %s ja existeix a la ZLINE72"},
    {19037, "L'exercici %s de l'any %s no pot crear-se a servidor de dades de ZLINE72"},
    {19038, "Error creant taules d'exercici"},
    {19039, "TRASPASSANT"},
    {19040, "No és possible obrir base de dades comú de ZLINE72"},
    {19041, "Configuracions"},
    {19042, "El nom del Camp Extra {b}%s{n} del Fitxer {b}%s{n} no és vàlid.\nEl nom d'un Camp Extra no pot començar per un valor nmèrico ni pot coincidir amb instrucciones SQL (SELECT, LIKE, WHERE...).\nEs recomana renombrar aquest camp a l'exercici de la MLÍNE 61 i tornar a realizar el traspàs de dades."},
    {19050, "Les dades de la MLÍNE61 han d'estar transformades a l'últim format de la MLÍNE61. Actualitzi el programa de la MLÍNE61 a l'última versió i transformi l'empresa amb aquest programa."},
    {19051, "Les dades de la MLÍNE61 són d'una versió de dades posterior als que pot processar aquest programa. Actualitzi el programa de la MLÍNE72 a l'última versió."},
    {19052, "TRASPASSANT imatges i annexes de %s : %s de %s"},
    {19053, "TRASPASSANT imatges i annexes COMUNS de %s : %s de %s"},
    {19054, "Posicionament Camps Extra"},
    {19055, "Error al traspassar fitxer %s al registre %s"},
    {19056, "Versió ZLINE61 incorrecta"},
    {19100, " Transformació"},
    {19101, "Dades Comuns a Transformar"},
    {19102, "Usuaris i Terminals"},
    {19103, "Accés a les Operacions"},
    {19104, "Llistas, Informes i Formats"},
    {19105, "Imátges i Annexes Comuns"},
    {19106, "Macros"},
    {19107, "Grups de Trameses en Serie"},
    {19200, "Dades Inicials"},
    {19201, "Formularis"},
    {19202, "Empreses"},
    {19203, "Declaracions 111"},
    {19204, "Declaracions 115"},
    {19205, "Declaracions 123"},
    {19206, "Declaracions 130"},
    {19207, "Declaracions 131"},
    {19208, "Declaracions 202"},
    {19209, "Declaracions 303"},
    {19210, "Declaracions 180"},
    {19211, "Declaracions 184"},
    {19212, "Declaracions 190"},
    {19213, "Declaracions 193"},
    {19214, "Declaracions 200"},
    {19215, "Declaracions 340"},
    {19216, "Declaracions 347"},
    {19217, "Declaracions 349"},
    {19218, "Declaracions 390"},
    {19219, "Perceptors"},
    {19220, "Mòduls"},
    {19221, "NRC"},
    {19300, "No existeix l'exercici Nº%s de SALARO7-ZLINE61"},
    {19301, "No es realitzarà cap importació doncs les dades de SALARO7-ZLINE61 són de l'exercici %s"},
    {19302, "No s'han importat treballadors sense Nif especificat"},
    {19400, "No existeix l'exercici Nº%s de TAXORA7-ZLINE61"},
    {19401, "No es realitzarà cap importació doncs les dades de TAXORA7-ZLINE61 són de l'exercici %s"},
    {19402, "El format de les dades de l'exercici anterior no és compatible amb el de l'actual"},
    {19450, "No es poden transformar exercicis posteriors a 2018."},
    {19820, " Transformació"},
    {19821, " Resultat Transformació"},
    {19822, "Exercicis transformats"},
    {19823, "Exercicis no transformats"},
    {19824, "S'ha copiat al porta-retalls de Windows el resulat mostrat a aquesta finestra"},
    {19825, "Exercicis transformats"},
    {19826, "Errors en exercicis"},
    {19850, "Selecció carpeta de dades ZLINE61"},
    {19851, "Selecconi la carpeta on es localitzen les dades de SALARO7 - ZLINE61"},
    {19852, "Seleccioni la carpeta on es localitzen les dades de TAXORA7 - ZLINE61 de l'exercici anterior"},
};

// The converter started in Catalan: the tax program's module and language 2, as "-icat" makes them,
// and its language library opened by the start-up's routine.
class TextsConvertidorCatala : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        CreaM61GLOB();
        M61GLOB->PosaModul(QStringLiteral("TX"));
        M61GLOB->CodiComplement = QStringLiteral("TX");
        M61GLOB->CodiIdioma = 2;
        ObreIdiomaConvertidor();
    }
    void TearDown() override { AlliberaM61GLOB(); }
    static const TM61Idioma& Idioma() { return *M61GLOB->Idioma; }
};

TEST_F(TextsConvertidorCatala, EveryNumberGivesItsTextAndNothingElseBetween)
{
    ASSERT_EQ(std::size(cTextsCatala), 187u);
    ASSERT_EQ(Idioma().Fitxer.fitxer(), QStringLiteral("TRTXNG02.DLL"));
    ASSERT_TRUE(Idioma().Fitxer.Carregada());
    for (const tTextCatala& cas : cTextsCatala)
        EXPECT_EQ(Idioma().LlegeixText(cas.Numero), QString::fromUtf8(cas.Text)) << cas.Numero;
    // Numbers between the ranges, and the 2018 one the list leaves out, are not there.
    for (int numero : {19013, 101, 265, 467, 2303, 19057, 19853})
        EXPECT_EQ(Idioma().LlegeixText(numero), QString()) << numero;
    // The old framework's texts of other numbers stay for the code that reads them.
    EXPECT_EQ(Idioma().LlegeixText(4210), QStringLiteral("No existeix"));
    EXPECT_EQ(Idioma().LlegeixText(42589), QStringLiteral("gener"));
}

TEST_F(TextsConvertidorCatala, CaptionsHintsAndLineBreaks)
{
    struct tCas {
        int Numero;
        const char* Text;
        const char* Hint;
    };
    const tCas casos[] = {
        {100, "", "Aceptar"},
        {170, "Avís", ""},
        {427, "Carpeta#Anterior", ""},
        {429, "", "Buscar"},
        {19013, "", ""},
    };
    for (const tCas& cas : casos) {
        QString text = QStringLiteral("?"), hint = QStringLiteral("?");
        Idioma().SeparaTextIHint(cas.Numero, text, hint);
        EXPECT_EQ(text, QString::fromUtf8(cas.Text)) << cas.Numero;
        EXPECT_EQ(hint, QString::fromUtf8(cas.Hint)) << cas.Numero;
    }
    // 400: a caption and a hint whose title line ends at the first carriage return.
    QString text, hint;
    Idioma().SeparaTextIHint(400, text, hint);
    EXPECT_EQ(text, QStringLiteral("Seleccionar Exercici"));
    EXPECT_TRUE(hint.startsWith(QStringLiteral("+Seleccionar Exercici\r")));
    EXPECT_EQ(hint.count(u'\r'), 2);
    EXPECT_EQ(Idioma().LlegeixText(430).count(u'\r'), 1);
    EXPECT_TRUE(Idioma().LlegeixText(430).endsWith(QStringLiteral("versió actual.\rAquesta operació pot durar alguns minuts")));
    // 19042: three lines broken by line feeds, no carriage return.
    const QStringList linies = Idioma().LlegeixText(19042).split(u'\n');
    ASSERT_EQ(linies.size(), 3);
    EXPECT_TRUE(linies[0].endsWith(QStringLiteral("no és vàlid.")));
    EXPECT_TRUE(linies[2].startsWith(QStringLiteral("Es recomana")));
    EXPECT_FALSE(Idioma().LlegeixText(19042).contains(u'\r'));
    // 825: the two place holders in double quotes.
    EXPECT_EQ(Idioma().LlegeixText(825), QStringLiteral("Finestra/Control actius \"%s\"/\"%s\""));
}

TEST(TextsConvertidor, WithoutItsLibraryTheConverterGoesOnWithEmptyTexts)
{
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    CreaM61GLOB();
    M61GLOB->CodiComplement = QStringLiteral("TX");
    M61GLOB->CodiIdioma = 9;
    EXPECT_NO_THROW(ObreIdiomaConvertidor());
    EXPECT_FALSE(M61GLOB->Idioma->Fitxer.Carregada());
    for (int numero : {100, 400, 19042})
        EXPECT_EQ(M61GLOB->Idioma->LlegeixText(numero), QString()) << numero;
    AlliberaM61GLOB();
}

// The text tool's escapes, through ZTLANG01 built from tests/texts/ZTLANG01.txt.
TEST(EscapesTextos, LineBreaksAndBackslashes)
{
    TFitxerDLL llibreria;
    llibreria.setFitxer(QStringLiteral(TEXT_TOOL_TEST_TEXTS_DIR "/ZTLANG01.DLL"));
    ASSERT_TRUE(llibreria.Carregada());
    struct tCas {
        int Numero;
        const char* Text;
    };
    const tCas casos[] = {
        {1, "Primera\rsegona"},
        {2, "Una\ndues\ntres"},
        {3, "C:\\ZLINE72\\NN2018\\"},
        {4, "literal \\r"},
        {5, "al final \\"},
        {6, "Caption|+Title\r\nline"},
    };
    for (const tCas& cas : casos)
        EXPECT_EQ(llibreria.Text(cas.Numero), QString::fromUtf8(cas.Text)) << cas.Numero;
}

}  // namespace
