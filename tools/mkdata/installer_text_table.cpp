// The installer's words in German, English, French and Spanish (code page
// 437: 0x81 u-umlaut, 0x84 a-umlaut, 0x82 e-acute, 0x85 a-grave, 0x8A
// e-grave, 0x87 c-cedilla, 0xA0 a-acute, 0xA1 i-acute, 0xA2 o-acute, 0xA4
// n-tilde, 0xA8 inverted question mark).
#include "tools/mkdata/installer_cd.h"

namespace {

// Holds the installer's wording as constant data in two forms: read-me texts as arrays of lines,
// and one record per language that points to its array. MakeInstallScript puts the record's
// strings into script commands, and WriteInstallerFiles joins the arrays into text files. The
// arrays come first because the records refer to them.
const char* const GERMAN_README[] = {
    "Willkommen bei Flagstone!",
    "",
    "Das Installationsprogramm kopiert",
    "das Spiel von der CD in einen Ordner",
    "Ihrer Festplatte. Die vollst\x84ndige",
    "Installation kopiert alles; die",
    "minimale Installation nur die Karten,",
    "Spielst\x84nde und Treiber, den Rest",
    "liest das Spiel dann von der CD.",
    "",
    "Starten Sie das Spiel im Zielordner.",
    nullptr};

// The sentence on the minimal installation describes the folders in MINIMAL_FOLDERS, so a change
// there needs new wording in all four languages.
const char* const ENGLISH_README[] = {
    "Welcome to Flagstone!",
    "",
    "The installer copies the game from",
    "the CD into a folder on your hard",
    "disk. The full installation copies",
    "everything; the minimal installation",
    "copies only the maps, the save area",
    "and the drivers, and the game reads",
    "the rest from the CD.",
    "",
    "Start the game in the target folder.",
    nullptr};

const char* const FRENCH_README[] = {
    "Bienvenue dans Flagstone !",
    "",
    "Le programme d'installation copie le",
    "jeu du CD dans un dossier de votre",
    "disque dur. L'installation compl\x8Ate",
    "copie tout ; l'installation minimale",
    "ne copie que les cartes, les",
    "sauvegardes et les pilotes, et le jeu",
    "lit le reste sur le CD.",
    "",
    "Lancez le jeu depuis le dossier cible.",
    nullptr};

// 0xAD is the inverted exclamation mark. The literal is split after it because a hex escape takes
// in all hex digits that follow, and the B would be read as one.
const char* const SPANISH_README[] = {
    "\xAD" "Bienvenido a Flagstone!",
    "",
    "El instalador copia el juego del CD",
    "en una carpeta de su disco duro. La",
    "instalaci\xA2n completa lo copia todo;",
    "la instalaci\xA2n m\xA1nima s\xA2lo copia los",
    "mapas, las partidas guardadas y los",
    "controladores, y el juego lee el",
    "resto del CD.",
    "",
    "Inicie el juego en la carpeta destino.",
    nullptr};

}  // namespace

// Fields are filled by position and are nearly all plain strings, so two swapped texts would still
// compile. The record at index i answers to IF_LANGUAGE i + 1 and shares its index with
// LANGUAGE_LABELS: French is index 2, language 3. The doubled backslash puts a backslash and an n
// into the script, where a real line break would cut the command in two.
const INSTALLER_TEXTS INSTALLER_LANGUAGES[4] = {
    {"Deutsch", "Installation", "Vollst\x84ndige Installation", "Minimale Installation", "Liesmich lesen",
     "Beenden", "Dieser Ordner enth\x84lt schon\\neine Installation.\\nDar\x81" "ber installieren?",
     "Kopiere Dateien...", "Das Spiel ist installiert.\\nStarten Sie es im Zielordner.", "LIESMICH.TXT",
     GERMAN_README},
    {"English", "Installation", "Full installation", "Minimal installation", "Read me", "Quit",
     "This folder holds an\\ninstallation already.\\nInstall over it?", "Copying files...",
     "The game is installed.\\nStart it in the target folder.", "README.TXT", ENGLISH_README},
    {"Fran\x87" "ais", "Installation", "Installation compl\x8Ate", "Installation minimale", "Lisez-moi",
     "Quitter", "Ce dossier contient d\x82j\x85\\nune installation.\\nInstaller par-dessus ?",
     "Copie des fichiers...", "Le jeu est install\x82.\\nLancez-le depuis le dossier\\ncible.", "LISEZMOI.TXT",
     FRENCH_README},
    {"Espa\xA4ol", "Instalaci\xA2n", "Instalaci\xA2n completa", "Instalaci\xA2n m\xA1nima", "L\x82" "ame",
     "Salir", "Esta carpeta ya contiene\\nuna instalaci\xA2n.\\n\xA8Instalar encima?", "Copiando archivos...",
     "El juego est\xA0 instalado.\\nIn\xA1" "cielo en la carpeta\\ndestino.", "LEAME.TXT", SPANISH_README},
};
