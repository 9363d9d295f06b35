<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FileDialogCameraRoll</name>
    <message>
        <source>Choose a picture</source>
        <translation>Such dir ein Bild aus</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Other files…</source>
        <translation>Andere Dateien…</translation>
    </message>
    <message>
        <source>Choose a picture from all your files</source>
        <translation>Ein Bild aus allen deinen Dateien wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close the gallery without choosing a picture</source>
        <translation>Die Galerie schließen, ohne ein Bild zu wählen</translation>
    </message>
    <message>
        <source>There is no pictures folder here (%1).</source>
        <translation>Hier gibt es keinen Bilderordner (%1).</translation>
    </message>
    <message>
        <source>There are no pictures in %1 yet.</source>
        <translation>In %1 sind noch keine Bilder.</translation>
    </message>
    <message>
        <source>Place this picture</source>
        <translation>Dieses Bild einsetzen</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share with ...</source>
        <translatorcomment>The ellipsis character, not three full stops.</translatorcomment>
        <translation>Teilen mit…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>Not saved: every name for it in %1 is taken.</source>
        <translation>Nicht gespeichert: In %1 ist jeder Name schon vergeben.</translation>
    </message>
    <message>
        <source>Not copied: there is no clipboard here.</source>
        <translation>Nicht kopiert: Hier gibt es keine Zwischenablage.</translation>
    </message>
    <message>
        <source>Not copied: the clipboard did not take the picture.</source>
        <translation>Nicht kopiert: Die Zwischenablage hat das Bild nicht genommen.</translation>
    </message>
    <message>
        <source>Copied the picture and the link.</source>
        <translation>Bild und Link kopiert.</translation>
    </message>
    <message>
        <source>Saved to %1, but no viewer opened it.</source>
        <translation>Gespeichert unter %1, aber kein Bildbetrachter hat es geöffnet.</translation>
    </message>
    <message>
        <source>Not saved: the picture cannot be made into a PNG.</source>
        <translation>Nicht gespeichert: Aus dem Bild lässt sich kein PNG machen.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Not saved: the pictures folder %1 cannot be used (%2).</source>
        <translation>Nicht gespeichert: Der Bilderordner %1 ist nicht nutzbar (%2).</translation>
    </message>
    <message>
        <source>Not saved in %1: %2.</source>
        <translation>Nicht gespeichert in %1: %2.</translation>
    </message>
    <message>
        <source>Picture of your result</source>
        <translation>Bild des Ergebnisses</translation>
    </message>
    <message>
        <source>Picture of your result: %1</source>
        <translation>Bild des Ergebnisses: %1</translation>
    </message>
    <message>
        <source>Save the picture in your Pictures folder</source>
        <translation>Das Bild im Ordner „Bilder“ speichern</translation>
    </message>
    <message>
        <source>Copy the picture and the link, to paste them elsewhere</source>
        <translation>Bild und Link kopieren, um sie anderswo einzufügen</translation>
    </message>
    <message>
        <source>Save the picture and open it in your picture viewer</source>
        <translation>Das Bild speichern und im Bildbetrachter öffnen</translation>
    </message>
    <message>
        <source>Close the share sheet and go back to your result</source>
        <translation>Das Teilen schließen und zum Ergebnis zurückkehren</translation>
    </message>
    <message>
        <source>Send by &amp;e-mail</source>
        <translation>Per &amp;E-Mail senden</translation>
    </message>
    <message>
        <source>Write an e-mail with the picture attached and the message and the link in it</source>
        <translation>Eine E-Mail schreiben, mit dem Bild im Anhang und der Nachricht und dem Link darin</translation>
    </message>
    <message>
        <source>Open &amp;with…</source>
        <translation>Öffnen &amp;mit…</translation>
    </message>
    <message>
        <source>Choose a program to send or edit the picture with, such as a chat</source>
        <translation>Ein Programm wählen, um das Bild zu senden oder zu bearbeiten, etwa einen Chat</translation>
    </message>
    <message>
        <source>Handed the picture to your e-mail program.</source>
        <translation>Das Bild ist an dein E-Mail-Programm übergeben.</translation>
    </message>
    <message>
        <source>Saved to %1, but no e-mail program took it.</source>
        <translation>In %1 gespeichert, aber kein E-Mail-Programm hat es genommen.</translation>
    </message>
    <message>
        <source>Handed the picture to the program you chose.</source>
        <translation>Das Bild ist an das gewählte Programm übergeben.</translation>
    </message>
    <message>
        <source>Saved to %1, but no program took it.</source>
        <translation>In %1 gespeichert, aber kein Programm hat es genommen.</translation>
    </message>
</context>
<context>
    <name>accessible</name>
    <message>
        <source>Switch camera</source>
        <extracomment>cameraBtn, accessibleName</extracomment>
        <translation>Kamera wechseln</translation>
    </message>
    <message>
        <source>Use the other camera, front or back</source>
        <extracomment>cameraBtn, accessibleDescription</extracomment>
        <translation>Die andere Kamera nehmen, vorne oder hinten</translation>
    </message>
    <message>
        <source>Rate scanbooth</source>
        <extracomment>feedbackButton, accessibleName</extracomment>
        <translation>scanbooth bewerten</translation>
    </message>
    <message>
        <source>Open the rating prompt</source>
        <extracomment>feedbackButton, accessibleDescription</extracomment>
        <translation>Die Bewertungsfrage öffnen</translation>
    </message>
    <message>
        <source>Enjoying scanbooth?</source>
        <extracomment>feedbackMenu, accessibleName</extracomment>
        <translation>Gefällt dir scanbooth?</translation>
    </message>
    <message>
        <source>Rate us! It takes two taps and helps more creatures get found.</source>
        <extracomment>feedbackMenu, accessibleDescription</extracomment>
        <translatorcomment>&apos;Wesen&apos; (being) is not what a German calls these animals: &apos;Tier&apos;.</translatorcomment>
        <translation>Bewerte uns! Zwei Tipper, und mehr Tiere gefunden werden.</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>femaleBtn, accessibleName</extracomment>
        <translation>Mädchen</translation>
    </message>
    <message>
        <source>Choose female and go on to the photo</source>
        <extracomment>femaleBtn, accessibleDescription</extracomment>
        <translation>Mädchen wählen und weiter zum Foto</translation>
    </message>
    <message>
        <source>Pick a photo</source>
        <extracomment>insertBtn, accessibleName</extracomment>
        <translation>Foto wählen</translation>
    </message>
    <message>
        <source>Choose a picture from the camera roll to scan</source>
        <extracomment>insertBtn, accessibleDescription</extracomment>
        <translation>Ein Bild aus der Galerie zum Scannen wählen</translation>
    </message>
    <message>
        <source>Use camera</source>
        <extracomment>makeBtn, accessibleName</extracomment>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Scan the face the live camera shows</source>
        <extracomment>makeBtn, accessibleDescription</extracomment>
        <translation>Das Gesicht scannen, das die Kamera zeigt</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>maleBtn, accessibleName</extracomment>
        <translation>Junge</translation>
    </message>
    <message>
        <source>Choose male and go on to the photo</source>
        <extracomment>maleBtn, accessibleDescription</extracomment>
        <translation>Junge wählen und weiter zum Foto</translation>
    </message>
    <message>
        <source>Scan again</source>
        <extracomment>newBtn, accessibleName</extracomment>
        <translation>Noch mal</translation>
    </message>
    <message>
        <source>Start a new scan of the same gender</source>
        <extracomment>newBtn, accessibleDescription</extracomment>
        <translation>Einen neuen Scan mit derselben Wahl starten</translation>
    </message>
    <message>
        <source>Not now</source>
        <extracomment>no, accessibleName</extracomment>
        <translation>Später</translation>
    </message>
    <message>
        <source>Close the rating prompt</source>
        <extracomment>no, accessibleDescription</extracomment>
        <translation>Die Bewertungsfrage schließen</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>scanBtn, accessibleName
----------
scanBtn frame 1</extracomment>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Find out which creature the face is</source>
        <extracomment>scanBtn, accessibleDescription</extracomment>
        <translatorcomment>&apos;Wesen&apos; (being) is not what a German calls these animals: &apos;Tier&apos;.</translatorcomment>
        <translation>Herausfinden, welches Tier in dem Gesicht steckt</translation>
    </message>
    <message>
        <source>No face found. Face the camera in good light and try again.</source>
        <extracomment>scanBtn frame 2</extracomment>
        <translation>Kein Gesicht. Schau bei gutem Licht in die Kamera und versuch es noch mal.</translation>
    </message>
    <message>
        <source>Scanning. Hold still.</source>
        <extracomment>scanBtn frame 3</extracomment>
        <translation>Scanne. Stillhalten.</translation>
    </message>
    <message>
        <source>You are the Sly Fox. Quick wits and a grin that gets you out of anything.</source>
        <extracomment>scanBtn frame 4</extracomment>
        <translation>Du bist der schlaue Fuchs. Flinker Kopf und ein Grinsen, das dich aus allem rausholt.</translation>
    </message>
    <message>
        <source>You are the Curious Cat. Nine lives, zero regrets and always the last word.</source>
        <extracomment>scanBtn frame 5</extracomment>
        <translation>Du bist die neugierige Katze. Sieben Leben, null Reue und immer das letzte Wort.</translation>
    </message>
    <message>
        <source>You are the Bouncy Bunny. Full of energy, big ideas and even bigger snacks.</source>
        <extracomment>scanBtn frame 6</extracomment>
        <translation>Du bist der hüpfende Hase. Voller Energie, großer Ideen und noch größerer Snacks.</translation>
    </message>
    <message>
        <source>You are the Wise Owl. Up late, knows everything, says just enough.</source>
        <extracomment>scanBtn frame 7</extracomment>
        <translation>Du bist die weise Eule. Lange wach, weiß alles, sagt gerade genug.</translation>
    </message>
    <message>
        <source>You are the Cuddly Panda. Calm, kind and simply impossible not to hug.</source>
        <extracomment>scanBtn frame 8</extracomment>
        <translation>Du bist der knuddelige Panda. Ruhig, lieb und einfach zum Knuddeln.</translation>
    </message>
    <message>
        <source>You are the Dreamy Koala. Head in the clouds, heart in the right place.</source>
        <extracomment>scanBtn frame 9</extracomment>
        <translation>Du bist der verträumte Koala. Kopf in den Wolken, Herz am rechten Fleck.</translation>
    </message>
    <message>
        <source>You are the Cheeky Mouse. Small, bold and always first to find the cheese.</source>
        <extracomment>scanBtn frame 10</extracomment>
        <translation>Du bist die freche Maus. Klein, mutig und immer als Erste beim Käse.</translation>
    </message>
    <message>
        <source>You are the Cool Penguin. Stays chill while everyone else is melting.</source>
        <extracomment>scanBtn frame 11</extracomment>
        <translation>Du bist der coole Pinguin. Bleibt cool, wenn alle anderen schmelzen.</translation>
    </message>
    <message>
        <source>You are the Happy Frog. Leaps into every adventure with a huge smile.</source>
        <extracomment>scanBtn frame 12</extracomment>
        <translation>Du bist der fröhliche Frosch. Springt mit einem Riesengrinsen in jedes Abenteuer.</translation>
    </message>
    <message>
        <source>You are the Spiky Hedgehog. Prickly on the outside, sweet on the inside.</source>
        <extracomment>scanBtn frame 13</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Du bist der stachelige Igel. Außen stachlig, innen zuckersüß.</translation>
    </message>
    <message>
        <source>You are the Graceful Fawn. Gentle, elegant and always lands on her feet.</source>
        <extracomment>scanBtn frame 14</extracomment>
        <translation>Du bist das anmutige Reh. Sanft, elegant und landet immer auf den Füßen.</translation>
    </message>
    <message>
        <source>You are the Sunny Chick. Brightens up every room just by walking in.</source>
        <extracomment>scanBtn frame 15</extracomment>
        <translation>Du bist das sonnige Küken. Bringt jeden Raum zum Strahlen, einfach so.</translation>
    </message>
    <message>
        <source>You are the Brave Lion. Born to lead, happy to share the spotlight.</source>
        <extracomment>scanBtn frame 16</extracomment>
        <translation>Du bist der tapfere Löwe. Zum Anführen geboren, teilt gern das Rampenlicht.</translation>
    </message>
    <message>
        <source>You are the Big Bear. Strong, loyal and seriously into naps.</source>
        <extracomment>scanBtn frame 17</extracomment>
        <translation>Du bist der große Bär. Stark, treu und Profi im Mittagsschlaf.</translation>
    </message>
    <message>
        <source>You are the Fierce Tiger. All stripes, no fear and full of surprises.</source>
        <extracomment>scanBtn frame 18</extracomment>
        <translation>Du bist der wilde Tiger. Lauter Streifen, null Angst, voller Überraschungen.</translation>
    </message>
    <message>
        <source>You are the Lone Wolf. Cool, mysterious and loyal to the pack.</source>
        <extracomment>scanBtn frame 19</extracomment>
        <translation>Du bist der einsame Wolf. Cool, geheimnisvoll und treu zum Rudel.</translation>
    </message>
    <message>
        <source>You are the Sneaky Raccoon. Master of the great midnight snack heist.</source>
        <extracomment>scanBtn frame 20</extracomment>
        <translation>Du bist der listige Waschbär. Kopf des großen Mitternachts-Snack-Coups.</translation>
    </message>
    <message>
        <source>You are the Cheeky Monkey. Class clown with a genius plan.</source>
        <extracomment>scanBtn frame 21</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Du bist das freche Äffchen. Klassenclown mit genialem Plan.</translation>
    </message>
    <message>
        <source>You are the Jolly Pig. Lives for good food and even better company.</source>
        <extracomment>scanBtn frame 22</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Du bist das fröhliche Glücksschwein. Lebt für gutes Essen und beste Gesellschaft.</translation>
    </message>
    <message>
        <source>You are the Loyal Pup. Best friend material, tail always wagging.</source>
        <extracomment>scanBtn frame 23</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Du bist der treue Welpe. Bester Freund ab Werk, freut sich immer, dich zu sehen.</translation>
    </message>
    <message>
        <source>You are the Mighty Dragon. Warm heart, fiery temper, legendary snacks.</source>
        <extracomment>scanBtn frame 24</extracomment>
        <translation>Du bist der mächtige Drache. Warmes Herz, feuriges Temperament, legendäre Snacks.</translation>
    </message>
    <message>
        <source>You are the Chill Sloth. Never in a hurry, yet always on time for fun.</source>
        <extracomment>scanBtn frame 25</extracomment>
        <translation>Du bist das entspannte Faultier. Nie in Eile, aber für Spaß immer pünktlich.</translation>
    </message>
    <message>
        <source>You are the Mellow Cow. Easygoing, friendly and udderly relaxed.</source>
        <extracomment>scanBtn frame 26</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Du bist das gemütliche Kälbchen. Locker, freundlich und muuuh-ga entspannt.</translation>
    </message>
    <message>
        <source>You are the Grand Walrus. A fancy moustache and an even bigger heart.</source>
        <extracomment>scanBtn frame 27</extracomment>
        <translation>Du bist das edle Walross. Ein schicker Schnauzer und ein noch größeres Herz.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>sexBtn, accessibleName</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back to the choice of male or female</source>
        <extracomment>sexBtn, accessibleDescription</extracomment>
        <translation>Zurück zur Wahl Mädchen oder Junge</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>shareBtn, accessibleName</extracomment>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Share a picture of the result</source>
        <extracomment>shareBtn, accessibleDescription</extracomment>
        <translation>Ein Bild vom Ergebnis teilen</translation>
    </message>
    <message>
        <source>scanbooth: which creature are you?</source>
        <extracomment>topBanner, accessibleName</extracomment>
        <translatorcomment>&apos;Wesen&apos; (being) is not what a German calls these animals: &apos;Tier&apos;.</translatorcomment>
        <translation>scanbooth: Welches Tier bist du?</translation>
    </message>
    <message>
        <source>Yes!</source>
        <extracomment>yes, accessibleName</extracomment>
        <translation>Ja!</translation>
    </message>
    <message>
        <source>Rate scanbooth in the store</source>
        <extracomment>yes, accessibleDescription</extracomment>
        <translation>scanbooth im Store bewerten</translation>
    </message>
    <message>
        <source>Live camera, back</source>
        <translation>Live-Kamera, hinten</translation>
    </message>
    <message>
        <source>Live camera, front</source>
        <translation>Live-Kamera, vorne</translation>
    </message>
    <message>
        <source>Live camera</source>
        <translation>Live-Kamera</translation>
    </message>
    <message>
        <source>Your photo</source>
        <translation>Dein Foto</translation>
    </message>
    <message>
        <source>Photo taken for the scan</source>
        <translation>Foto für den Scan</translation>
    </message>
    <message>
        <source>no camera on</source>
        <translation>keine Kamera an</translation>
    </message>
    <message>
        <source>back camera on</source>
        <translation>hintere Kamera an</translation>
    </message>
    <message>
        <source>front camera on</source>
        <translation>vordere Kamera an</translation>
    </message>
    <message>
        <source>camera on</source>
        <translation>Kamera an</translation>
    </message>
    <message>
        <source>Creature Scanner 3000</source>
        <extracomment>net2, accessibleName</extracomment>
        <translatorcomment>&apos;Wesen&apos; (being) is not what a German calls these animals: &apos;Tier&apos;.</translatorcomment>
        <translation>Tier-Scanner 3000</translation>
    </message>
    <message>
        <source>The result is read out when the scan ends, in about nine seconds</source>
        <extracomment>scanBtn frame 3, accessibleDescription</extracomment>
        <translation>Das Ergebnis wird vorgelesen, wenn der Scan endet, in etwa neun Sekunden</translation>
    </message>
    <message>
        <source>Your creature. Share it, scan again or go back</source>
        <extracomment>scanBtn frame 4, accessibleDescription</extracomment>
        <translatorcomment>&apos;Wesen&apos; (being) is not what a German calls these animals: &apos;Tier&apos;.</translatorcomment>
        <translation>Dein Tier. Teile es, scanne noch einmal oder geh zurück</translation>
    </message>
    <message>
        <source>Place a face here</source>
        <extracomment>videoCont frame 1</extracomment>
        <translation>Hier ein Gesicht hin</translation>
    </message>
    <message>
        <source>Sly Fox</source>
        <extracomment>scanBtn frame 4, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Schlauer Fuchs</translation>
    </message>
    <message>
        <source>Curious Cat</source>
        <extracomment>scanBtn frame 5, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Neugierige Katze</translation>
    </message>
    <message>
        <source>Bouncy Bunny</source>
        <extracomment>scanBtn frame 6, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Hüpfender Hase</translation>
    </message>
    <message>
        <source>Wise Owl</source>
        <extracomment>scanBtn frame 7, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Weise Eule</translation>
    </message>
    <message>
        <source>Cuddly Panda</source>
        <extracomment>scanBtn frame 8, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Knuddeliger Panda</translation>
    </message>
    <message>
        <source>Dreamy Koala</source>
        <extracomment>scanBtn frame 9, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Verträumter Koala</translation>
    </message>
    <message>
        <source>Cheeky Mouse</source>
        <extracomment>scanBtn frame 10, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Freche Maus</translation>
    </message>
    <message>
        <source>Cool Penguin</source>
        <extracomment>scanBtn frame 11, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Cooler Pinguin</translation>
    </message>
    <message>
        <source>Happy Frog</source>
        <extracomment>scanBtn frame 12, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Fröhlicher Frosch</translation>
    </message>
    <message>
        <source>Spiky Hedgehog</source>
        <extracomment>scanBtn frame 13, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Stacheliger Igel</translation>
    </message>
    <message>
        <source>Graceful Fawn</source>
        <extracomment>scanBtn frame 14, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Anmutiges Reh</translation>
    </message>
    <message>
        <source>Sunny Chick</source>
        <extracomment>scanBtn frame 15, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Sonniges Küken</translation>
    </message>
    <message>
        <source>Brave Lion</source>
        <extracomment>scanBtn frame 16, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Tapferer Löwe</translation>
    </message>
    <message>
        <source>Big Bear</source>
        <extracomment>scanBtn frame 17, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Großer Bär</translation>
    </message>
    <message>
        <source>Fierce Tiger</source>
        <extracomment>scanBtn frame 18, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Wilder Tiger</translation>
    </message>
    <message>
        <source>Lone Wolf</source>
        <extracomment>scanBtn frame 19, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Einsamer Wolf</translation>
    </message>
    <message>
        <source>Sneaky Raccoon</source>
        <extracomment>scanBtn frame 20, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Listiger Waschbär</translation>
    </message>
    <message>
        <source>Cheeky Monkey</source>
        <extracomment>scanBtn frame 21, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;Affe&apos; said of a person is an insult; &apos;Äffchen&apos; is affectionate.</translatorcomment>
        <translation>Freches Äffchen</translation>
    </message>
    <message>
        <source>Jolly Pig</source>
        <extracomment>scanBtn frame 22, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;Schwein&apos; said of a person is a strong insult and &apos;lustig&apos; made &apos;das lustige Schwein&apos; a joke at the user; the lucky pig is a good-luck charm, in two lines.</translatorcomment>
        <translation>Fröhliches Glücksschwein</translation>
    </message>
    <message>
        <source>Loyal Pup</source>
        <extracomment>scanBtn frame 23, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;Schwanz wedelt immer&apos; has a sexual double meaning.</translatorcomment>
        <translation>Treuer Welpe</translation>
    </message>
    <message>
        <source>Mighty Dragon</source>
        <extracomment>scanBtn frame 24, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Mächtiger Drache</translation>
    </message>
    <message>
        <source>Chill Sloth</source>
        <extracomment>scanBtn frame 25, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Entspanntes Faultier</translation>
    </message>
    <message>
        <source>Mellow Cow</source>
        <extracomment>scanBtn frame 26, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;Kuh&apos; said of a person is an insult, and this is a boy&apos;s result: the affectionate &apos;Kälbchen&apos;.</translatorcomment>
        <translation>Gemütliches Kälbchen</translation>
    </message>
    <message>
        <source>Grand Walrus</source>
        <extracomment>scanBtn frame 27, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Edles Walross</translation>
    </message>
    <message>
        <source>Your photo: %1</source>
        <translatorcomment>New: the picture area&apos;s name once a picked photo is placed; %1 is the file&apos;s name.</translatorcomment>
        <translation>Dein Foto: %1</translation>
    </message>
    <message>
        <source>Your photo: %1 placed</source>
        <translatorcomment>New: told once as the photo is placed; %1 is the file&apos;s name.</translatorcomment>
        <translation>Dein Foto: %1 ist eingesetzt</translation>
    </message>
</context>
<context>
    <name>artwork</name>
    <message>
        <source>Who is stepping in?</source>
        <comment>svg/background1.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Wer kommt in die Kabine?</translation>
    </message>
    <message>
        <source>Just for fun. No photo leaves your phone.</source>
        <comment>svg/background1.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translation>Nur zum Spaß. Kein Foto verlässt dein Handy.</translation>
    </message>
    <message>
        <source>Enjoying scanbooth?</source>
        <comment>svg/feedbackMenu.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Gefällt dir scanbooth?</translation>
    </message>
    <message>
        <source>Rate us! It takes two taps and
helps more creatures get found.</source>
        <comment>svg/feedbackMenu.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;Wesen&apos; (being) is not what a German calls these animals: &apos;Tier&apos;.</translatorcomment>
        <translation>Bewerte uns! Zwei Tipper, und mehr Tiere gefunden werden.</translation>
    </message>
    <message>
        <source>FEMALE</source>
        <comment>svg/femaleBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>MÄDCHEN</translation>
    </message>
    <message>
        <source>PICK A PHOTO</source>
        <comment>svg/insertBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>FOTO WÄHLEN</translation>
    </message>
    <message>
        <source>USE CAMERA</source>
        <comment>svg/makeBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>KAMERA</translation>
    </message>
    <message>
        <source>MALE</source>
        <comment>svg/maleBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>JUNGE</translation>
    </message>
    <message>
        <source>CREATURE SCANNER 3000</source>
        <comment>svg/net2.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;Wesen&apos; (being) is not what a German calls these animals: &apos;Tier&apos;.</translatorcomment>
        <translation>TIER-SCANNER 3000</translation>
    </message>
    <message>
        <source>SCAN AGAIN</source>
        <comment>svg/newBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>NOCH MAL</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <comment>svg/no.svg</comment>
        <extracomment>one line</extracomment>
        <translation>SPÄTER</translation>
    </message>
    <message>
        <source>SCAN</source>
        <comment>svg/scanBtn-01.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;SCANNEN&apos; did not fit the button at a readable size; &apos;LOS!&apos; (go!) does, as the Spanish &apos;¡DALE!&apos;; the screen reader still says &apos;Scannen&apos;.</translatorcomment>
        <translation>LOS!</translation>
    </message>
    <message>
        <source>NO FACE FOUND</source>
        <comment>svg/scanBtn-02.svg</comment>
        <extracomment>one line</extracomment>
        <translation>KEIN GESICHT</translation>
    </message>
    <message>
        <source>Face the camera in good light
and try again.</source>
        <comment>svg/scanBtn-02.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translation>Schau bei gutem Licht in die Kamera und versuch es noch mal.</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <comment>svg/scanBtn-03.svg</comment>
        <extracomment>one line</extracomment>
        <translation>SCANNE</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <comment>svg/scanBtn-03.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>The ellipsis character, not three full stops.</translatorcomment>
        <translation>Stillhalten…</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>SLY</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line</extracomment>
        <translation>SCHLAUE</translation>
    </message>
    <message>
        <source>FOX</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>FUCHS</translation>
    </message>
    <message>
        <source>Quick wits and a grin that
gets you out of anything.</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Flinker Kopf und ein Grinsen, das dich aus allem rausholt.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DIE</translation>
    </message>
    <message>
        <source>CURIOUS</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line</extracomment>
        <translation>NEUGIERIGE</translation>
    </message>
    <message>
        <source>CAT</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>KATZE</translation>
    </message>
    <message>
        <source>Nine lives, zero regrets
and always the last word.</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Sieben Leben, null Reue und immer das letzte Wort.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>BOUNCY</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line</extracomment>
        <translation>HÜPFENDE</translation>
    </message>
    <message>
        <source>BUNNY</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>HASE</translation>
    </message>
    <message>
        <source>Full of energy, big ideas
and even bigger snacks.</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Voller Energie, großer Ideen und noch größerer Snacks.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DIE</translation>
    </message>
    <message>
        <source>WISE</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line</extracomment>
        <translation>WEISE</translation>
    </message>
    <message>
        <source>OWL</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>EULE</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>CUDDLY</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line</extracomment>
        <translation>KNUDDELIGE</translation>
    </message>
    <message>
        <source>PANDA</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>PANDA</translation>
    </message>
    <message>
        <source>Calm, kind and simply
impossible not to hug.</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Ruhig, lieb und einfach zum Knuddeln.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>DREAMY</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VERTRÄUMTE</translation>
    </message>
    <message>
        <source>KOALA</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>KOALA</translation>
    </message>
    <message>
        <source>Head in the clouds,
heart in the right place.</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Kopf in den Wolken, Herz am rechten Fleck.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DIE</translation>
    </message>
    <message>
        <source>CHEEKY</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line</extracomment>
        <translation>FRECHE</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>MAUS</translation>
    </message>
    <message>
        <source>Small, bold and always
first to find the cheese.</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Klein, mutig und immer als Erste beim Käse.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>COOL</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line</extracomment>
        <translation>COOLE</translation>
    </message>
    <message>
        <source>PENGUIN</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>PINGUIN</translation>
    </message>
    <message>
        <source>Stays chill while everyone
else is melting.</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Bleibt cool, wenn alle anderen schmelzen.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>HAPPY</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line</extracomment>
        <translation>FRÖHLICHE</translation>
    </message>
    <message>
        <source>FROG</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>FROSCH</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>SPIKY</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>STACHELIGE</translation>
    </message>
    <message>
        <source>HEDGEHOG</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>IGEL</translation>
    </message>
    <message>
        <source>Prickly on the outside,
sweet on the inside.</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Außen stachlig, innen zuckersüß.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DAS</translation>
    </message>
    <message>
        <source>GRACEFUL</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ANMUTIGE</translation>
    </message>
    <message>
        <source>FAWN</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>REH</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DAS</translation>
    </message>
    <message>
        <source>SUNNY</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line</extracomment>
        <translation>SONNIGE</translation>
    </message>
    <message>
        <source>CHICK</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>KÜKEN</translation>
    </message>
    <message>
        <source>Brightens up every room
just by walking in.</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Bringt jeden Raum zum Strahlen, einfach so.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>BRAVE</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TAPFERE</translation>
    </message>
    <message>
        <source>LION</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>LÖWE</translation>
    </message>
    <message>
        <source>Born to lead, happy to
share the spotlight.</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Zum Anführen geboren, teilt gern das Rampenlicht.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>BIG</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line</extracomment>
        <translation>GROSSE</translation>
    </message>
    <message>
        <source>BEAR</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>BÄR</translation>
    </message>
    <message>
        <source>Strong, loyal and
seriously into naps.</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Stark, treu und Profi im Mittagsschlaf.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>FIERCE</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>one line</extracomment>
        <translation>WILDE</translation>
    </message>
    <message>
        <source>TIGER</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>TIGER</translation>
    </message>
    <message>
        <source>All stripes, no fear and
full of surprises.</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Lauter Streifen, null Angst, voller Überraschungen.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>LONE</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line</extracomment>
        <translation>EINSAME</translation>
    </message>
    <message>
        <source>WOLF</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>WOLF</translation>
    </message>
    <message>
        <source>Cool, mysterious and
loyal to the pack.</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Cool, geheimnisvoll und treu zum Rudel.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>SNEAKY</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line</extracomment>
        <translation>LISTIGE</translation>
    </message>
    <message>
        <source>RACCOON</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>WASCHBÄR</translation>
    </message>
    <message>
        <source>Master of the great
midnight snack heist.</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Kopf des großen Mitternachts-Snack-Coups.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>DU BIST DAS</translation>
    </message>
    <message>
        <source>CHEEKY</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;Affe&apos; said of a person is an insult; &apos;Äffchen&apos; is affectionate.</translatorcomment>
        <translation>FRECHE</translation>
    </message>
    <message>
        <source>MONKEY</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;Affe&apos; said of a person is an insult; &apos;Äffchen&apos; is affectionate.</translatorcomment>
        <translation>ÄFFCHEN</translation>
    </message>
    <message>
        <source>Class clown with a
genius plan.</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;Affe&apos; said of a person is an insult; &apos;Äffchen&apos; is affectionate.</translatorcomment>
        <translation>Klassenclown mit genialem Plan.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DAS</translation>
    </message>
    <message>
        <source>JOLLY</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;Schwein&apos; said of a person is a strong insult and &apos;lustig&apos; made &apos;das lustige Schwein&apos; a joke at the user; the lucky pig is a good-luck charm, in two lines.</translatorcomment>
        <translation>FRÖHLICHE</translation>
    </message>
    <message>
        <source>PIG</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;Schwein&apos; said of a person is a strong insult and &apos;lustig&apos; made &apos;das lustige Schwein&apos; a joke at the user; the lucky pig is a good-luck charm, in two lines.</translatorcomment>
        <translation>GLÜCKS-
SCHWEIN</translation>
    </message>
    <message>
        <source>Lives for good food and
even better company.</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;Schwein&apos; said of a person is a strong insult and &apos;lustig&apos; made &apos;das lustige Schwein&apos; a joke at the user; the lucky pig is a good-luck charm, in two lines.</translatorcomment>
        <translation>Lebt für gutes Essen und beste Gesellschaft.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>LOYAL</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;Schwanz wedelt immer&apos; has a sexual double meaning.</translatorcomment>
        <translation>TREUE</translation>
    </message>
    <message>
        <source>PUP</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;Schwanz wedelt immer&apos; has a sexual double meaning.</translatorcomment>
        <translation>WELPE</translation>
    </message>
    <message>
        <source>Best friend material,
tail always wagging.</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;Schwanz wedelt immer&apos; has a sexual double meaning.</translatorcomment>
        <translation>Bester Freund ab Werk, freut sich immer, dich zu sehen.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>MIGHTY</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line</extracomment>
        <translation>MÄCHTIGE</translation>
    </message>
    <message>
        <source>DRAGON</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>DRACHE</translation>
    </message>
    <message>
        <source>Warm heart, fiery temper,
legendary snacks.</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Warmes Herz, feuriges Temperament, legendäre Snacks.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DAS</translation>
    </message>
    <message>
        <source>CHILL</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ENTSPANNTE</translation>
    </message>
    <message>
        <source>SLOTH</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>FAULTIER</translation>
    </message>
    <message>
        <source>Never in a hurry, yet
always on time for fun.</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Nie in Eile, aber für Spaß immer pünktlich.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>DU BIST DAS</translation>
    </message>
    <message>
        <source>MELLOW</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;Kuh&apos; said of a person is an insult, and this is a boy&apos;s result: the affectionate &apos;Kälbchen&apos;.</translatorcomment>
        <translation>GEMÜTLICHE</translation>
    </message>
    <message>
        <source>COW</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;Kuh&apos; said of a person is an insult, and this is a boy&apos;s result: the affectionate &apos;Kälbchen&apos;.</translatorcomment>
        <translation>KÄLBCHEN</translation>
    </message>
    <message>
        <source>Easygoing, friendly and
udderly relaxed.</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;Kuh&apos; said of a person is an insult, and this is a boy&apos;s result: the affectionate &apos;Kälbchen&apos;.</translatorcomment>
        <translation>Locker, freundlich und muuuh-ga entspannt.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DU BIST DAS</translation>
    </message>
    <message>
        <source>GRAND</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line</extracomment>
        <translation>EDLE</translation>
    </message>
    <message>
        <source>WALRUS</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>WALROSS</translation>
    </message>
    <message>
        <source>A fancy moustache and
an even bigger heart.</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Ein schicker Schnauzer und ein noch größeres Herz.</translation>
    </message>
    <message>
        <source>BACK</source>
        <comment>svg/sexBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>SHARE</source>
        <comment>svg/shareBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TEILEN</translation>
    </message>
    <message>
        <source>Which creature are you?</source>
        <comment>svg/topBanner.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;Wesen&apos; (being) is not what a German calls these animals: &apos;Tier&apos;.</translatorcomment>
        <translation>Welches Tier bist du?</translation>
    </message>
    <message>
        <source>Place a face here</source>
        <comment>svg/videoCont.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Hier ein Gesicht hin</translation>
    </message>
    <message>
        <source>YES!</source>
        <comment>svg/yes.svg</comment>
        <extracomment>one line</extracomment>
        <translation>JA!</translation>
    </message>
    <message>
        <source>adjective animal</source>
        <comment>the order of a result&apos;s title</comment>
        <extracomment>The order of a result&apos;s title (YOU ARE THE / CURIOUS / CAT) in your language: translate as &quot;animal adjective&quot; where the adjective follows its noun (le chat curieux); the animal is the big word either way.</extracomment>
        <translatorcomment>New: adjective first, as in the English.</translatorcomment>
        <translation>adjective animal</translation>
    </message>
    <message>
        <source>Up late,
knows everything,
says just enough.</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>The English is broken into three lines now; the words are as before.</translatorcomment>
        <translation>Lange wach, weiß alles, sagt gerade genug.</translation>
    </message>
    <message>
        <source>Leaps into every
adventure with
a huge smile.</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>The English is broken into three lines now; the words are as before.</translatorcomment>
        <translation>Springt mit einem Riesengrinsen in jedes Abenteuer.</translation>
    </message>
    <message>
        <source>Gentle, elegant and
always lands on her feet.</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>The English is broken into three lines now; the words are as before.</translatorcomment>
        <translation>Sanft, elegant und landet immer auf den Füßen.</translation>
    </message>
</context>
<context>
    <name>desktop</name>
    <message>
        <source>scanbooth</source>
        <extracomment>the app&apos;s name in the desktop entry: keep it as it is</extracomment>
        <translation>scanbooth</translation>
    </message>
    <message>
        <source>Face Scanner Game</source>
        <extracomment>the desktop entry&apos;s GenericName</extracomment>
        <translation>Gesichtsscanner-Spiel</translation>
    </message>
    <message>
        <source>Scan a face with the camera or a photo and find out which creature it is</source>
        <extracomment>the desktop entry&apos;s Comment</extracomment>
        <translatorcomment>&apos;Wesen&apos; (being) is not what a German calls these animals: &apos;Tier&apos;.</translatorcomment>
        <translation>Scanne ein Gesicht mit der Kamera oder einem Foto und finde heraus, welches Tier darin steckt</translation>
    </message>
    <message>
        <source>scan;face;camera;photo;creature;fun;</source>
        <extracomment>search words of the desktop entry: apart by semicolons, and one at the end</extracomment>
        <translatorcomment>&apos;Wesen&apos; (being) is not what a German calls these animals: &apos;Tier&apos;.</translatorcomment>
        <translation>Scan;scannen;Gesicht;Kamera;Foto;Tier;Tiere;Spaß;</translation>
    </message>
</context>
<context>
    <name>metainfo</name>
    <message>
        <source>Scan a face and find out which creature it is</source>
        <extracomment>the software catalogue&apos;s summary</extracomment>
        <translatorcomment>&apos;Wesen&apos; (being) is not what a German calls these animals: &apos;Tier&apos;.</translatorcomment>
        <translation>Scanne ein Gesicht und finde heraus, welches Tier darin steckt</translation>
    </message>
    <message>
        <source>A night-time face scanner booth for phones and tablets. Choose male or female, show a face to the live camera or pick a photo, and press scan: the scanner&apos;s net sweeps over the face to a hum and reveals one of twelve creatures.</source>
        <extracomment>a paragraph of the software catalogue&apos;s description</extracomment>
        <translation>Eine nächtliche Gesichtsscanner-Kabine für Handys und Tablets. Wähle Mädchen oder Junge, zeig der Kamera ein Gesicht oder wähle ein Foto und drück auf Scannen: Das Netz des Scanners fährt summend über das Gesicht und enthüllt eines von zwölf Wesen.</translation>
    </message>
    <message>
        <source>Share a screenshot of the result, scan again, or go back and choose again. The music is silent while the app is in the background.</source>
        <extracomment>a paragraph of the software catalogue&apos;s description</extracomment>
        <translation>Teile ein Bildschirmfoto vom Ergebnis, scanne noch mal oder geh zurück und wähle neu. Die Musik schweigt, solange die App im Hintergrund ist.</translation>
    </message>
    <message>
        <source>The scanner&apos;s net over a face from the camera</source>
        <extracomment>the software catalogue&apos;s caption</extracomment>
        <translation>Das Netz des Scanners über einem Gesicht aus der Kamera</translation>
    </message>
</context>
</TS>
