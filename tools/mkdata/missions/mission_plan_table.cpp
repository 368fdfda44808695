// The ten missions: maps, start stock, script lines and texts, a story of
// our own from the drowned lowlands to the Last Keep. Lines hold "{hqN}"
// where player N's headquarters position goes.
#include "tools/mkdata/missions/mission_plan.h"

namespace {

// Keeps the ten missions as plain data: a table of texts for each mission, then the plan table
// that ties map, start stock, two script groups and texts together. Everything is joined by
// number: the place in MISSION_PLANS is the mission number, a trigger names its text by index, and
// triggers name each other by their own numbers. Texts and script lines therefore have to change
// together. Putting one more pair at the front here would move the later texts by two, so trigger
// 5, which names text 8, would show the sawmill line when the forester's house is built. The blank
// entries keep trigger texts on even indices.
constexpr MISSION_TEXT kMission0Texts[] = {
    {"Norrik the Old:@@The flood took our old fields, my lord Aldric. This green valley is ours now, and our people wait at the hall for your word.",
     "Norrik der Alte:@@Die Flut nahm unsere alten Felder, Herr Aldric. Dieses gr\x81ne Tal geh\x94rt nun uns, und unser Volk wartet an der Halle auf Euer Wort."},
    {"Build a woodcutter's hut, a quarry, a forester's house and, once the first logs come, a sawmill. Roads carry everything.",
     "Baut eine Holzf\x84llerh\x81tte, einen Steinbruch, ein F\x94rsterhaus und, sobald St\x84mme kommen, ein S\x84gewerk. Stra\xE1" "en tragen alles."},
    {"Dorun the Builder:@@The first axe rings in the wood! With logs at hand I can show you how to build a sawmill.",
     "Dorun der Baumeister:@@Die erste Axt klingt im Wald! Mit St\x84mmen zur Hand zeige ich Euch, wie man ein S\x84gewerk baut."},
    {"",
     ""},
    {"Dorun the Builder:@@Good grey stone from the quarry. Our walls will not wash away again.",
     "Dorun der Baumeister:@@Guter grauer Stein aus dem Steinbruch. Unsere Mauern sp\x81lt keine Flut mehr fort."},
    {"",
     ""},
    {"Dorun the Builder:@@The saw turns. Boards for every roof in the valley!",
     "Dorun der Baumeister:@@Die S\x84ge dreht sich. Bretter f\x81r jedes Dach im Tal!"},
    {"",
     ""},
    {"Norrik the Old:@@A forester plants what the axe takes. Wise, my lord: the wood will last.",
     "Norrik der Alte:@@Ein F\x94rster pflanzt, was die Axt nimmt. Klug, Herr: Der Wald wird bleiben."},
    {"",
     ""},
    {"Norrik the Old:@@The valley stands. Our people have roofs and work again. The hill folk to the south ask for our help: their bread runs short.",
     "Norrik der Alte:@@Das Tal steht. Unser Volk hat wieder D\x84" "cher und Arbeit. Das H\x81gelvolk im S\x81" "den bittet um Hilfe: Sein Brot wird knapp."},
    {"",
     ""},
};

// German letters outside ASCII are written as DOS code page bytes, 0x81 for a small u umlaut and
// 0x99 for a capital O umlaut. A hex escape swallows every hex digit that follows, so "\x99" "fen"
// is cut in two; joined, it would be read as the single value \x99fe. "M\x81hle" needs no cut
// because h is no hex digit. Texts 2, 6 and 8 come in that order: trigger 2 enables house 10,
// trigger 4 waits for that house and enables 11, and trigger 5 waits for 11. Text 4 hangs on house
// 30 alone and may come at any point.
constexpr MISSION_TEXT kMission1Texts[] = {
    {"Merra the Bright:@@Welcome, Lord Aldric! I keep the hall of the hill folk. Our old mill fell in the storm, and our ovens are cold.",
     "Merra die Heitere:@@Willkommen, Herr Aldric! Ich h\x81te die Halle des H\x81gelvolks. Unsere alte M\x81hle fiel im Sturm, und die \x99" "fen sind kalt."},
    {"Build a farm and a well. Grain and water make flour and bread.",
     "Baut einen Bauernhof und einen Brunnen. Getreide und Wasser ergeben Mehl und Brot."},
    {"Merra the Bright:@@Fields at last! With grain growing, a mill is worth the stone.",
     "Merra die Heitere:@@Endlich Felder! Wenn Getreide w\x84" "chst, lohnt sich der Stein f\x81r eine M\x81hle."},
    {"",
     ""},
    {"Merra the Bright:@@Clear water for the dough. The children will thank you.",
     "Merra die Heitere:@@Klares Wasser f\x81r den Teig. Die Kinder werden es Euch danken."},
    {"",
     ""},
    {"Merra the Bright:@@The mill wheel turns again! Now a bakery, and the hall will smell of bread.",
     "Merra die Heitere:@@Das M\x81hlrad dreht sich wieder! Nun eine B\x84" "ckerei, und die Halle wird nach Brot duften."},
    {"",
     ""},
    {"Merra the Bright:@@The ovens are warm. No one goes hungry in the hills tonight.",
     "Merra die Heitere:@@Die \x99" "fen sind warm. Heute Nacht hungert niemand in den H\x81geln."},
    {"",
     ""},
    {"Norrik the Old:@@The hill folk are fed and call you friend. But the smiths of the valley need iron, and iron lies in the Grey Hills.",
     "Norrik der Alte:@@Das H\x81gelvolk ist satt und nennt Euch Freund. Doch die Schmiede brauchen Eisen, und Eisen liegt in den Grauen H\x81geln."},
    {"",
     ""},
};

// The one table with seven pairs instead of six, so its closing text sits at 12 and trigger 90
// names 12 where the other missions name 10. Entry 1 is blank because the goal comes later:
// trigger 50 shows text 6 once both finds, triggers 10 and 11 with texts 2 and 4, have reported to
// it. Either find may come first, so neither text may speak of the other. The two mine triggers
// carry -1 and have no line here. The twenty bars in text 6 are the 20 in trigger 5, which shows
// text 8. Text 10 belongs to trigger 6, which does not count toward the end.
constexpr MISSION_TEXT kMission2Texts[] = {
    {"Celda the Wise:@@The Grey Hills, my lord. Old songs tell of coal and iron under the snow. Send geologists to the slopes.",
     "Celda die Weise:@@Die Grauen H\x81gel, Herr. Alte Lieder erz\x84hlen von Kohle und Eisen unter dem Schnee. Schickt Geologen an die H\x84nge."},
    {"",
     ""},
    {"Celda the Wise:@@Black stones under the ice: coal!",
     "Celda die Weise:@@Schwarze Steine unter dem Eis: Kohle!"},
    {"",
     ""},
    {"Celda the Wise:@@Red earth on the slope: iron ore!",
     "Celda die Weise:@@Rote Erde am Hang: Eisenerz!"},
    {"",
     ""},
    {"Dorun the Builder:@@Coal and ore both. Dig a coal mine and an iron mine, and let the smelter burn until we have twenty bars of iron.",
     "Dorun der Baumeister:@@Kohle und Erz zugleich. Grabt eine Kohlemine und eine Eisenmine, und lasst die Schmelze brennen, bis wir zwanzig Barren Eisen haben."},
    {"",
     ""},
    {"Dorun the Builder:@@The iron store grows. The smiths can work all winter.",
     "Dorun der Baumeister:@@Das Eisenlager w\x84" "chst. Die Schmiede k\x94nnen den ganzen Winter arbeiten."},
    {"",
     ""},
    {"Celda the Wise:@@Smoke to the north: Norrik's cousins keep a hall there. They will leave us in peace.",
     "Celda die Weise:@@Rauch im Norden: Norriks Vettern haben dort eine Halle. Sie lassen uns in Frieden."},
    {"",
     ""},
    {"Norrik the Old:@@Iron for tools and for swords, should we need them. Word comes of a dusty road to the east, and of a trader who wants tools.",
     "Norrik der Alte:@@Eisen f\x81r Werkzeug und, wenn n\x94tig, f\x81r Schwerter. Man erz\x84hlt von einer staubigen Stra\xE1" "e im Osten und einem H\x84ndler, der Werkzeug will."},
    {"",
     ""},
};

// Twelve hammers are promised in texts 1 and 4, in both languages, and counted by trigger 3 as
// "20, 12, 4": ware 20, amount 12, text 4. A new amount has to be changed in the script line and
// in all four strings. The land goal names no figure, so the 900 of trigger 4 can be tuned without
// touching a text. Triggers 2 to 5 are all active from the start and do not wait for one another,
// so texts 2, 4, 6 and 8 can appear in any order. Keep each of them understandable without the
// ones before it.
constexpr MISSION_TEXT kMission3Texts[] = {
    {"Norrik the Old:@@Dust and dry grass as far as the eye reaches. Somewhere beyond lives Kelwin the Merry, a trader who pays well for tools.",
     "Norrik der Alte:@@Staub und trockenes Gras, so weit das Auge reicht. Dahinter lebt Kelwin der Fr\x94hliche, ein H\x84ndler, der gut f\x81r Werkzeug zahlt."},
    {"Build a tool maker, forge twelve hammers, widen your land and find Kelwin.",
     "Baut einen Werkzeugmacher, schmiedet zw\x94lf H\x84mmer, erweitert Euer Land und findet Kelwin."},
    {"Dorun the Builder:@@The tool maker's anvil sings. Hammers first, my lord?",
     "Dorun der Baumeister:@@Der Amboss des Werkzeugmachers singt. Zuerst H\x84mmer, Herr?"},
    {"",
     ""},
    {"Dorun the Builder:@@Twelve hammers, each one true. Kelwin will be pleased.",
     "Dorun der Baumeister:@@Zw\x94lf H\x84mmer, jeder gerade. Kelwin wird sich freuen."},
    {"",
     ""},
    {"Norrik the Old:@@Our borders reach far into the steppe now.",
     "Norrik der Alte:@@Unsere Grenzen reichen nun weit in die Steppe."},
    {"",
     ""},
    {"Kelwin the Merry:@@Ha! The valley lord himself. Tools for grain, grain for tools: we shall both grow fat.",
     "Kelwin der Fr\x94hliche:@@Ha! Der Herr des Tals pers\x94nlich. Werkzeug f\x81r Getreide, Getreide f\x81r Werkzeug: Wir werden beide satt."},
    {"",
     ""},
    {"Norrik the Old:@@The road is open and the trade is good. Kelwin speaks of islands in the west where lanterns burn on the shore.",
     "Norrik der Alte:@@Die Stra\xE1" "e ist offen, der Handel gut. Kelwin erz\x84hlt von Inseln im Westen, wo Laternen am Ufer brennen."},
    {"",
     ""},
};

// Text 1 asks for a harbour and a shipyard, which triggers 2 and 3 count as houses 23 and 16.
// Missions 2, 3 and 5 disable both of these houses; this mission disables only 31. Copying the
// disable lines of a neighbouring mission would put the goal out of reach. Arrival has two
// separate steps: trigger 4 shows text 6 when the headquarters position of player 1 is explored,
// and trigger 5 shows text 8 on contact with that player. Both count toward trigger 90, so seeing
// the isle is not enough to finish. The position comes from the map through {hq1}, so no
// coordinates are kept here.
constexpr MISSION_TEXT kMission4Texts[] = {
    {"Celda the Wise:@@Our island is small, and the lanterns we saw burn on another shore. We must learn to build ships.",
     "Celda die Weise:@@Unsere Insel ist klein, und die Laternen brennen an einem anderen Ufer. Wir m\x81ssen lernen, Schiffe zu bauen."},
    {"Build a harbour and a shipyard, then sail to the far isle.",
     "Baut einen Hafen und eine Werft, dann segelt zur fernen Insel."},
    {"Dorun the Builder:@@A harbour on the shore. The sea is a road too.",
     "Dorun der Baumeister:@@Ein Hafen am Ufer. Auch das Meer ist eine Stra\xE1" "e."},
    {"",
     ""},
    {"Dorun the Builder:@@The shipwright lays his first keel.",
     "Dorun der Baumeister:@@Der Schiffbauer legt seinen ersten Kiel."},
    {"",
     ""},
    {"Celda the Wise:@@The far isle! Lanterns on every tower, just as Kelwin said.",
     "Celda die Weise:@@Die ferne Insel! Laternen auf jedem Turm, wie Kelwin sagte."},
    {"",
     ""},
    {"Merra the Bright:@@Travellers from the valley? Come ashore, the lantern keepers welcome you.",
     "Merra die Heitere:@@Reisende aus dem Tal? Kommt an Land, die Laternenh\x81ter gr\x81\xE1" "en Euch."},
    {"",
     ""},
    {"Norrik the Old:@@The isles are friends now. But a rider comes from the border: Garrik the Stern claims our eastern fields.",
     "Norrik der Alte:@@Die Inseln sind nun Freunde. Doch ein Reiter kommt von der Grenze: Garrik der Strenge fordert unsere Felder im Osten."},
    {"",
     ""},
};

// Texts 2 and 6 speak of a finished number, so they must match the amounts in the script. Trigger
// 2 ends in "26, 2, 2, -1": house 26, two of them, then text 2. The equal digits mean different
// things, and the first guardhouse alone brings no message. Trigger 4 has "24, 5, 6" for five
// sergeants and text 6. Changing either amount means changing text 1 as well as the message
// itself, in both languages. Text 8 is spoken on contact with player 1. In "\x81" "berlegen" the
// cut keeps the letters b and e out of the escape.
constexpr MISSION_TEXT kMission5Texts[] = {
    {"Garrik the Stern:@@These fields were my father's. Leave them, valley lord, or meet my soldiers.",
     "Garrik der Strenge:@@Diese Felder geh\x94rten meinem Vater. Verlasst sie, Herr des Tals, oder trefft meine Soldaten."},
    {"Build two guardhouses and a watchtower, and train five sergeants.",
     "Baut zwei Wachh\x84user und einen Wachturm und bildet f\x81nf Feldwebel aus."},
    {"Norrik the Old:@@Two guardhouses hold the fords.",
     "Norrik der Alte:@@Zwei Wachh\x84user halten die Furten."},
    {"",
     ""},
    {"Norrik the Old:@@From the watchtower we see Garrik's camp.",
     "Norrik der Alte:@@Vom Wachturm aus sehen wir Garriks Lager."},
    {"",
     ""},
    {"Norrik the Old:@@Five sergeants, well trained. Garrik will think twice.",
     "Norrik der Alte:@@F\x81nf Feldwebel, gut ausgebildet. Garrik wird es sich \x81" "berlegen."},
    {"",
     ""},
    {"Garrik the Stern:@@So you came to my border. We shall see whose walls stand longer.",
     "Garrik der Strenge:@@So seid Ihr an meine Grenze gekommen. Wir werden sehen, wessen Mauern l\x84nger stehen."},
    {"",
     ""},
    {"Garrik the Stern:@@Your border is strong, and I am not a fool. Keep your fields. Far south an old fort stands empty in the red steppe.",
     "Garrik der Strenge:@@Eure Grenze ist stark, und ich bin kein Narr. Behaltet Eure Felder. Weit im S\x81" "den steht ein altes Fort leer in der roten Steppe."},
    {"",
     ""},
};

// Two camps share one message. Trigger 2 shows text 2 when the headquarters of player 1 is
// explored, while trigger 3 carries -1 for player 2, so finding that camp first shows nothing.
// Both report to trigger 50, which shows text 4 after the second find and then starts trigger 4,
// the fortress step with text 6. Text 4 can therefore say that both camps are found and point to
// the fortress. Water, text 8, is active from the start and may come before all of this. Trigger
// 90 needs three reports: from 50, from 4 and from 5.
constexpr MISSION_TEXT kMission6Texts[] = {
    {"Celda the Wise:@@The red steppe. Hilka and Jorna have made camps here; both want the old fort for themselves.",
     "Celda die Weise:@@Die rote Steppe. Hilka und Jorna haben hier Lager; beide wollen das alte Fort f\x81r sich."},
    {"Find both camps, find water, and raise a fortress of your own.",
     "Findet beide Lager, findet Wasser und errichtet eine eigene Festung."},
    {"Hilka the Keen:@@Scouts from the valley? Tell your lord the steppe is ours.",
     "Hilka die Kluge:@@Sp\x84her aus dem Tal? Sagt Eurem Herrn, die Steppe geh\x94rt uns."},
    {"",
     ""},
    {"Celda the Wise:@@Both camps are found. Their walls are thin; a fortress would outlast them.",
     "Celda die Weise:@@Beide Lager sind gefunden. Ihre Mauern sind d\x81nn; eine Festung w\x81rde sie \x81" "berdauern."},
    {"",
     ""},
    {"Dorun the Builder:@@The fortress stands, red stone on red earth.",
     "Dorun der Baumeister:@@Die Festung steht, roter Stein auf roter Erde."},
    {"",
     ""},
    {"Celda the Wise:@@Water under the dry ground! Wells will keep the fort alive.",
     "Celda die Weise:@@Wasser unter dem trockenen Boden! Brunnen halten das Fort am Leben."},
    {"",
     ""},
    {"Norrik the Old:@@The steppe is safe. But winter comes early in the north, and two lords there march together.",
     "Norrik der Alte:@@Die Steppe ist sicher. Doch im Norden kommt der Winter fr\x81h, und zwei Herren ziehen dort gemeinsam."},
    {"",
     ""},
};

// Who speaks in texts 2 and 4 depends on the order of the computer players in the settings.
// Contact with player 1 shows Ivon's text 2, and contact with player 2 shows Dorun's line about
// his old master. Swapping the two players there without swapping these texts would put the words
// with the wrong lord. The dots of text 2 are a real message, unlike the empty strings that mark a
// missing follow-up. The three officers of texts 1 and 6 are the amount in trigger 4, while the
// wide land is 1500 in trigger 5 and is not given as a figure in the texts.
constexpr MISSION_TEXT kMission7Texts[] = {
    {"Norrik the Old:@@Ivon the Quiet and Dorun's old master march side by side through the snow. Alone, neither would dare.",
     "Norrik der Alte:@@Ivon der Stille und Doruns alter Meister ziehen Seite an Seite durch den Schnee. Allein wagte es keiner."},
    {"Meet both lords, train three officers and hold a wide land.",
     "Trefft beide Herren, bildet drei Offiziere aus und haltet ein weites Land."},
    {"Ivon the Quiet:@@...",
     "Ivon der Stille:@@..."},
    {"",
     ""},
    {"Dorun the Builder:@@My old master! He taught me to build, and now he builds against me.",
     "Dorun der Baumeister:@@Mein alter Meister! Er lehrte mich bauen, und nun baut er gegen mich."},
    {"",
     ""},
    {"Norrik the Old:@@Three officers. Let the snow lords come.",
     "Norrik der Alte:@@Drei Offiziere. Sollen die Schneeherren kommen."},
    {"",
     ""},
    {"Norrik the Old:@@Our land reaches from ice to ice.",
     "Norrik der Alte:@@Unser Land reicht von Eis zu Eis."},
    {"",
     ""},
    {"Norrik the Old:@@The snow lords turn home. In the south a road of gold is said to lead to the old crown.",
     "Norrik der Alte:@@Die Schneeherren ziehen heim. Im S\x81" "den soll eine goldene Stra\xE1" "e zur alten Krone f\x81hren."},
    {"",
     ""},
};

// Finding gold has no text on its own trigger: trigger 2 carries -1 and reports to trigger 50,
// which needs just that one report, shows text 2 and starts triggers 3 and 4. These two are left
// out of the script's list of active triggers, so the mine's text 4 and the coins' text 6 cannot
// come before text 2. The twenty coins of texts 1 and 6 are the amount 20 in trigger 4. Granite,
// text 8, is watched from the start and reports to trigger 90, which waits for three reports:
// mine, coins and granite. Text 10 then closes the mission.
constexpr MISSION_TEXT kMission8Texts[] = {
    {"Celda the Wise:@@The gold road, my lord. Who mints the coins will wear the old crown, so say the laws of the vale.",
     "Celda die Weise:@@Die goldene Stra\xE1" "e, Herr. Wer die M\x81nzen pr\x84gt, tr\x84gt die alte Krone, so sagen die Gesetze des Tals."},
    {"Find gold, dig a gold mine and mint twenty coins.",
     "Findet Gold, grabt eine Goldmine und pr\x84gt zwanzig M\x81nzen."},
    {"Celda the Wise:@@Gold in the hills! Dig, and the mint will follow.",
     "Celda die Weise:@@Gold in den H\x81geln! Grabt, und die M\x81nze folgt."},
    {"",
     ""},
    {"Dorun the Builder:@@The gold mine is open.",
     "Dorun der Baumeister:@@Die Goldmine ist offen."},
    {"",
     ""},
    {"Norrik the Old:@@Twenty coins with Aldric's mark. The crown is near.",
     "Norrik der Alte:@@Zwanzig M\x81nzen mit Aldrics Zeichen. Die Krone ist nah."},
    {"",
     ""},
    {"Dorun the Builder:@@Granite, hard and fine. Fit for a throne hall.",
     "Dorun der Baumeister:@@Granit, hart und fein. Gut f\x81r eine Thronhalle."},
    {"",
     ""},
    {"Norrik the Old:@@The crown is yours by law. Three lords will not bow: they gather at the Last Keep.",
     "Norrik der Alte:@@Die Krone ist nach dem Gesetz Euer. Drei Herren beugen sich nicht: Sie sammeln sich an der Letzten Feste."},
    {"",
     ""},
};

// Texts 2, 4 and 6 name Garrik, Hilka and Ivon in the order of computer players 1, 2 and 3,
// because triggers 2, 3 and 4 watch {hq1}, {hq2} and {hq3}. The settings give these players 5, 6
// and 7, the same values the three lords have in missions 5, 6 and 7, so a lord moved to another
// player number needs his text moved too. The halls may fall in any order. Text 8, for two
// fortresses, belongs to trigger 5, which names 255 instead of 90: it is extra and does not bring
// the end nearer. Trigger 90 waits for the three halls.
constexpr MISSION_TEXT kMission9Texts[] = {
    {"Garrik the Stern:@@Garrik, Hilka and Ivon stand together at the Last Keep. This time I fight beside them, valley lord.",
     "Garrik der Strenge:@@Garrik, Hilka und Ivon stehen gemeinsam an der Letzten Feste. Diesmal k\x84mpfe ich an ihrer Seite, Herr des Tals."},
    {"Take the halls of all three lords.",
     "Nehmt die Hallen aller drei Herren ein."},
    {"Norrik the Old:@@Garrik's hall is ours.",
     "Norrik der Alte:@@Garriks Halle geh\x94rt uns."},
    {"",
     ""},
    {"Norrik the Old:@@Hilka's banners are down.",
     "Norrik der Alte:@@Hilkas Banner sind gefallen."},
    {"",
     ""},
    {"Norrik the Old:@@Ivon's hall falls without a word.",
     "Norrik der Alte:@@Ivons Halle f\x84llt ohne ein Wort."},
    {"",
     ""},
    {"Dorun the Builder:@@Two fortresses on the plain. No army will pass.",
     "Dorun der Baumeister:@@Zwei Festungen auf der Ebene. Kein Heer kommt vorbei."},
    {"",
     ""},
    {"Norrik the Old:@@The Last Keep is yours, King Aldric. From the drowned fields to the Lantern Isles, the land is at peace.",
     "Norrik der Alte:@@Die Letzte Feste ist Euer, K\x94nig Aldric. Von den ertrunkenen Feldern bis zu den Laterneninseln herrscht Frieden."},
    {"",
     ""},
};

}  // namespace

// Row n is mission n: its text command carries n, and its final trigger names n + 1, or 99 in the
// last row. Moving a row means changing both. The number in the end trigger must equal the count
// of triggers reporting to it; in row 0 triggers 1 to 5 name 90, hence 5. A higher number would
// never be reached. Triggers missing from the closing list, such as 3, 4 and 5 in row 2, wait
// until trigger 50 starts them. Neighbouring strings are joined, so each command needs its own \n,
// and the bare comma parts settings from commands.
const MISSION_PLAN MISSION_PLANS[MISSION_COUNT] = {
    {8, 2,
     "!LOAD_MISSION_TEXTS 0\n"
     "!FM_MAX_PLAYER 1\n"
     "!FM_MAX_HUMAN 1\n",
     "!ENABLE_HOUSE 0\n"
     "!ENABLE_HOUSE 1\n"
     "!ENABLE_HOUSE 2\n"
     "!ENABLE_HOUSE 25\n"
     "!ENABLE_HOUSE 22\n"
     "# Five steps, each counted by the final trigger.\n"
     "!MET_END_EVENT 90, 255, 5, 255, 255, 255, 255, 10, -1\n"
     "!MET_SET_FINAL_EVENT 90, 1, 99, 99\n"
     "!MET_DIRECT_EVENT 1, 90, 0, -1\n"
     "!MET_HOUSE_AMOUNT 2, 90, 0, 1, 2, -1\n"
     "!MET_HOUSE_ENABLING 2, 5, 255, 255, 255, 255, 255\n"
     "!MET_HOUSE_AMOUNT 3, 90, 2, 1, 4, -1\n"
     "!MET_HOUSE_AMOUNT 4, 90, 5, 1, 6, -1\n"
     "!MET_HOUSE_AMOUNT 5, 90, 1, 1, 8, -1\n"
     "!MET_ADD_AS_ACT_EVENT 90\n"
     "!MET_ADD_AS_ACT_EVENT 1\n"
     "!MET_ADD_AS_ACT_EVENT 2\n"
     "!MET_ADD_AS_ACT_EVENT 3\n"
     "!MET_ADD_AS_ACT_EVENT 4\n"
     "!MET_ADD_AS_ACT_EVENT 5\n",
     kMission0Texts, sizeof kMission0Texts / sizeof kMission0Texts[0]},
    {9, 2,
     "!LOAD_MISSION_TEXTS 1\n"
     "!FM_MAX_PLAYER 1\n"
     "!FM_MAX_HUMAN 1\n",
     "!ENABLE_HOUSE 0\n"
     "!ENABLE_HOUSE 1\n"
     "!ENABLE_HOUSE 2\n"
     "!ENABLE_HOUSE 3\n"
     "!ENABLE_HOUSE 4\n"
     "!ENABLE_HOUSE 5\n"
     "!ENABLE_HOUSE 6\n"
     "!ENABLE_HOUSE 30\n"
     "!ENABLE_HOUSE 22\n"
     "!ENABLE_HOUSE 25\n"
     "# Grain and water first; the mill opens the bakery.\n"
     "!MET_END_EVENT 90, 255, 5, 255, 255, 255, 255, 10, -1\n"
     "!MET_SET_FINAL_EVENT 90, 2, 99, 99\n"
     "!MET_DIRECT_EVENT 1, 90, 0, -1\n"
     "!MET_HOUSE_AMOUNT 2, 90, 6, 1, 2, -1\n"
     "!MET_HOUSE_ENABLING 2, 10, 255, 255, 255, 255, 255\n"
     "!MET_HOUSE_AMOUNT 3, 90, 30, 1, 4, -1\n"
     "!MET_HOUSE_AMOUNT 4, 90, 10, 1, 6, -1\n"
     "!MET_HOUSE_ENABLING 4, 11, 255, 255, 255, 255, 255\n"
     "!MET_HOUSE_AMOUNT 5, 90, 11, 1, 8, -1\n"
     "!MET_ADD_AS_ACT_EVENT 90\n"
     "!MET_ADD_AS_ACT_EVENT 1\n"
     "!MET_ADD_AS_ACT_EVENT 2\n"
     "!MET_ADD_AS_ACT_EVENT 3\n"
     "!MET_ADD_AS_ACT_EVENT 4\n"
     "!MET_ADD_AS_ACT_EVENT 5\n",
     kMission1Texts, sizeof kMission1Texts / sizeof kMission1Texts[0]},
    {10, 2,
     "!LOAD_MISSION_TEXTS 2\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 1, 11\n"
     "!FM_MAX_PLAYER 2\n"
     "!FM_MAX_HUMAN 1\n",
     "!ENABLE_ALL_HOUSES\n"
     "!DISABLE_HOUSE 14\n"
     "!DISABLE_HOUSE 15\n"
     "!DISABLE_HOUSE 16\n"
     "!DISABLE_HOUSE 23\n"
     "!DISABLE_HOUSE 31\n"
     "# Finding coal and iron opens the mines' stage.\n"
     "!MET_END_EVENT 90, 255, 3, 255, 255, 255, 255, 12, -1\n"
     "!MET_SET_FINAL_EVENT 90, 3, 99, 99\n"
     "!MET_END_EVENT 50, 255, 2, 3, 4, 5, 255, 6, -1\n"
     "!MET_DIRECT_EVENT 1, 255, 0, -1\n"
     "!MET_FOUND_COAL 10, 50, 2, -1\n"
     "!MET_FOUND_IRON 11, 50, 4, -1\n"
     "!MET_HOUSE_AMOUNT 3, 90, 20, 1, -1, -1\n"
     "!MET_HOUSE_AMOUNT 4, 90, 19, 1, -1, -1\n"
     "!MET_WARE_AMOUNT 5, 90, 14, 20, 8, -1\n"
     "!MET_CONTACT_TO_PLAYER 6, 255, 1, 10, -1\n"
     "!MET_ADD_AS_ACT_EVENT 90\n"
     "!MET_ADD_AS_ACT_EVENT 50\n"
     "!MET_ADD_AS_ACT_EVENT 1\n"
     "!MET_ADD_AS_ACT_EVENT 10\n"
     "!MET_ADD_AS_ACT_EVENT 11\n"
     "!MET_ADD_AS_ACT_EVENT 6\n",
     kMission2Texts, sizeof kMission2Texts / sizeof kMission2Texts[0]},
    {11, 2,
     "!LOAD_MISSION_TEXTS 3\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 1, 9\n"
     "!FM_MAX_PLAYER 2\n"
     "!FM_MAX_HUMAN 1\n",
     "!ENABLE_ALL_HOUSES\n"
     "!DISABLE_HOUSE 14\n"
     "!DISABLE_HOUSE 16\n"
     "!DISABLE_HOUSE 23\n"
     "!DISABLE_HOUSE 31\n"
     "!MET_END_EVENT 90, 255, 4, 255, 255, 255, 255, 10, -1\n"
     "!MET_SET_FINAL_EVENT 90, 4, 99, 99\n"
     "!MET_DIRECT_EVENT 1, 255, 0, -1\n"
     "!MET_HOUSE_AMOUNT 2, 90, 13, 1, 2, -1\n"
     "!MET_WARE_AMOUNT 3, 90, 20, 12, 4, -1\n"
     "!MET_LAND_SIZE 4, 90, 900, 6, -1\n"
     "!MET_CONTACT_TO_PLAYER 5, 90, 1, 8, -1\n"
     "!MET_ADD_AS_ACT_EVENT 90\n"
     "!MET_ADD_AS_ACT_EVENT 1\n"
     "!MET_ADD_AS_ACT_EVENT 2\n"
     "!MET_ADD_AS_ACT_EVENT 3\n"
     "!MET_ADD_AS_ACT_EVENT 4\n"
     "!MET_ADD_AS_ACT_EVENT 5\n",
     kMission3Texts, sizeof kMission3Texts / sizeof kMission3Texts[0]},
    {12, 2,
     "!LOAD_MISSION_TEXTS 4\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 1, 10\n"
     "!FM_MAX_PLAYER 2\n"
     "!FM_MAX_HUMAN 1\n",
     "!ENABLE_ALL_HOUSES\n"
     "!DISABLE_HOUSE 31\n"
     "!MET_END_EVENT 90, 255, 4, 255, 255, 255, 255, 10, -1\n"
     "!MET_SET_FINAL_EVENT 90, 5, 99, 99\n"
     "!MET_DIRECT_EVENT 1, 255, 0, -1\n"
     "!MET_HOUSE_AMOUNT 2, 90, 23, 1, 2, -1\n"
     "!MET_HOUSE_AMOUNT 3, 90, 16, 1, 4, -1\n"
     "!MET_POSITION_EXPLORED 4, 90, {hq1}, 6, -1, 0\n"
     "!MET_CONTACT_TO_PLAYER 5, 90, 1, 8, -1\n"
     "!MET_ADD_AS_ACT_EVENT 90\n"
     "!MET_ADD_AS_ACT_EVENT 1\n"
     "!MET_ADD_AS_ACT_EVENT 2\n"
     "!MET_ADD_AS_ACT_EVENT 3\n"
     "!MET_ADD_AS_ACT_EVENT 4\n"
     "!MET_ADD_AS_ACT_EVENT 5\n",
     kMission4Texts, sizeof kMission4Texts / sizeof kMission4Texts[0]},
    {13, 2,
     "!LOAD_MISSION_TEXTS 5\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 1, 5\n"
     "!FM_MAX_PLAYER 2\n"
     "!FM_MAX_HUMAN 1\n"
     "!GLOBAL_SET_COMPUTER_BARRIER 12, {hq0}\n",
     "!ENABLE_ALL_HOUSES\n"
     "!DISABLE_HOUSE 16\n"
     "!DISABLE_HOUSE 23\n"
     "!MET_END_EVENT 90, 255, 4, 255, 255, 255, 255, 10, -1\n"
     "!MET_SET_FINAL_EVENT 90, 6, 99, 99\n"
     "!MET_DIRECT_EVENT 1, 255, 0, -1\n"
     "!MET_HOUSE_AMOUNT 2, 90, 26, 2, 2, -1\n"
     "!MET_HOUSE_AMOUNT 3, 90, 27, 1, 4, -1\n"
     "!MET_PEOPLE_AMOUNT 4, 90, 24, 5, 6, -1\n"
     "!MET_CONTACT_TO_PLAYER 5, 90, 1, 8, -1\n"
     "!MET_ADD_AS_ACT_EVENT 90\n"
     "!MET_ADD_AS_ACT_EVENT 1\n"
     "!MET_ADD_AS_ACT_EVENT 2\n"
     "!MET_ADD_AS_ACT_EVENT 3\n"
     "!MET_ADD_AS_ACT_EVENT 4\n"
     "!MET_ADD_AS_ACT_EVENT 5\n",
     kMission5Texts, sizeof kMission5Texts / sizeof kMission5Texts[0]},
    {14, 2,
     "!LOAD_MISSION_TEXTS 6\n"
     "!GLOBAL_SET_BOBS 1\n"
     "!GLOBAL_SET_HQ_BOBS 240, 241, 242\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 1, 6\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 2, 8\n"
     "!FM_MAX_PLAYER 3\n"
     "!FM_MAX_HUMAN 1\n"
     "!GLOBAL_SET_COMPUTER_ALLIANCE 1, 2\n"
     "!GLOBAL_SET_COMPUTER_ALLIANCE 2, 1\n",
     "!ENABLE_ALL_HOUSES\n"
     "!MET_END_EVENT 90, 255, 3, 255, 255, 255, 255, 10, -1\n"
     "!MET_SET_FINAL_EVENT 90, 7, 99, 99\n"
     "!MET_END_EVENT 50, 90, 2, 4, 255, 255, 255, 4, -1\n"
     "!MET_DIRECT_EVENT 1, 255, 0, -1\n"
     "!MET_POSITION_EXPLORED 2, 50, {hq1}, 2, -1, 0\n"
     "!MET_POSITION_EXPLORED 3, 50, {hq2}, -1, -1, 0\n"
     "!MET_HOUSE_AMOUNT 4, 90, 28, 1, 6, -1\n"
     "!MET_FOUND_WATER 5, 90, 8, -1\n"
     "!MET_ADD_AS_ACT_EVENT 90\n"
     "!MET_ADD_AS_ACT_EVENT 50\n"
     "!MET_ADD_AS_ACT_EVENT 1\n"
     "!MET_ADD_AS_ACT_EVENT 2\n"
     "!MET_ADD_AS_ACT_EVENT 3\n"
     "!MET_ADD_AS_ACT_EVENT 5\n",
     kMission6Texts, sizeof kMission6Texts / sizeof kMission6Texts[0]},
    {15, 2,
     "!LOAD_MISSION_TEXTS 7\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 1, 7\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 2, 3\n"
     "!FM_MAX_PLAYER 3\n"
     "!FM_MAX_HUMAN 1\n"
     "!GLOBAL_SET_COMPUTER_ALLIANCE 1, 2\n"
     "!GLOBAL_SET_COMPUTER_ALLIANCE 2, 1\n",
     "!ENABLE_ALL_HOUSES\n"
     "!MET_END_EVENT 90, 255, 4, 255, 255, 255, 255, 10, -1\n"
     "!MET_SET_FINAL_EVENT 90, 8, 99, 99\n"
     "!MET_DIRECT_EVENT 1, 255, 0, -1\n"
     "!MET_CONTACT_TO_PLAYER 2, 90, 1, 2, -1\n"
     "!MET_CONTACT_TO_PLAYER 3, 90, 2, 4, -1\n"
     "!MET_PEOPLE_AMOUNT 4, 90, 25, 3, 6, -1\n"
     "!MET_LAND_SIZE 5, 90, 1500, 8, -1\n"
     "!MET_ADD_AS_ACT_EVENT 90\n"
     "!MET_ADD_AS_ACT_EVENT 1\n"
     "!MET_ADD_AS_ACT_EVENT 2\n"
     "!MET_ADD_AS_ACT_EVENT 3\n"
     "!MET_ADD_AS_ACT_EVENT 4\n"
     "!MET_ADD_AS_ACT_EVENT 5\n",
     kMission7Texts, sizeof kMission7Texts / sizeof kMission7Texts[0]},
    {16, 2,
     "!LOAD_MISSION_TEXTS 8\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 1, 4\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 2, 1\n"
     "!FM_MAX_PLAYER 3\n"
     "!FM_MAX_HUMAN 1\n",
     "!ENABLE_ALL_HOUSES\n"
     "!MET_END_EVENT 90, 255, 3, 255, 255, 255, 255, 10, -1\n"
     "!MET_SET_FINAL_EVENT 90, 9, 99, 99\n"
     "!MET_END_EVENT 50, 255, 1, 3, 4, 255, 255, 2, -1\n"
     "!MET_DIRECT_EVENT 1, 255, 0, -1\n"
     "!MET_FOUND_GOLD 2, 50, -1, -1\n"
     "!MET_HOUSE_AMOUNT 3, 90, 18, 1, 4, -1\n"
     "!MET_WARE_AMOUNT 4, 90, 15, 20, 6, -1\n"
     "!MET_FOUND_GRANITE 5, 90, 8, -1\n"
     "!MET_ADD_AS_ACT_EVENT 90\n"
     "!MET_ADD_AS_ACT_EVENT 50\n"
     "!MET_ADD_AS_ACT_EVENT 1\n"
     "!MET_ADD_AS_ACT_EVENT 2\n"
     "!MET_ADD_AS_ACT_EVENT 5\n",
     kMission8Texts, sizeof kMission8Texts / sizeof kMission8Texts[0]},
    {17, 2,
     "!LOAD_MISSION_TEXTS 9\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 1, 5\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 2, 6\n"
     "!GLOBAL_ADD_COMPUTER_PLAYER 3, 7\n"
     "!FM_MAX_PLAYER 4\n"
     "!FM_MAX_HUMAN 1\n"
     "!GLOBAL_SET_COMPUTER_ALLIANCE 1, 2\n"
     "!GLOBAL_SET_COMPUTER_ALLIANCE 2, 1\n"
     "!GLOBAL_SET_COMPUTER_ALLIANCE 1, 3\n"
     "!GLOBAL_SET_COMPUTER_ALLIANCE 3, 1\n"
     "!GLOBAL_SET_COMPUTER_ALLIANCE 2, 3\n"
     "!GLOBAL_SET_COMPUTER_ALLIANCE 3, 2\n",
     "!ENABLE_ALL_HOUSES\n"
     "!MET_END_EVENT 90, 255, 3, 255, 255, 255, 255, 10, -1\n"
     "!MET_SET_FINAL_EVENT 90, 99, 99, 99\n"
     "!MET_DIRECT_EVENT 1, 255, 0, -1\n"
     "!MET_POSITION_OCCUPIED 2, 90, {hq1}, 2, -1, 0\n"
     "!MET_POSITION_OCCUPIED 3, 90, {hq2}, 4, -1, 0\n"
     "!MET_POSITION_OCCUPIED 4, 90, {hq3}, 6, -1, 0\n"
     "!MET_HOUSE_AMOUNT 5, 255, 28, 2, 8, -1\n"
     "!MET_ADD_AS_ACT_EVENT 90\n"
     "!MET_ADD_AS_ACT_EVENT 1\n"
     "!MET_ADD_AS_ACT_EVENT 2\n"
     "!MET_ADD_AS_ACT_EVENT 3\n"
     "!MET_ADD_AS_ACT_EVENT 4\n"
     "!MET_ADD_AS_ACT_EVENT 5\n",
     kMission9Texts, sizeof kMission9Texts / sizeof kMission9Texts[0]},
};
