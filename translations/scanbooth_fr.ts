<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FileDialogCameraRoll</name>
    <message>
        <source>Choose a picture</source>
        <translation>Choisis une image</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Other files…</source>
        <translation>Autres fichiers…</translation>
    </message>
    <message>
        <source>Choose a picture from all your files</source>
        <translation>Choisir une image parmi tous tes fichiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close the gallery without choosing a picture</source>
        <translation>Fermer la galerie sans choisir d’image</translation>
    </message>
    <message>
        <source>There is no pictures folder here (%1).</source>
        <translation>Il n’y a pas de dossier d’images ici (%1).</translation>
    </message>
    <message>
        <source>There are no pictures in %1 yet.</source>
        <translation>Il n’y a pas encore d’images dans %1.</translation>
    </message>
    <message>
        <source>Place this picture</source>
        <translation>Placer cette image</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share with ...</source>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Partager avec…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Not saved: every name for it in %1 is taken.</source>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Pas enregistré&#x202f;: tous les noms sont déjà pris dans %1.</translation>
    </message>
    <message>
        <source>Not copied: there is no clipboard here.</source>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Pas copié&#x202f;: il n’y a pas de presse-papiers ici.</translation>
    </message>
    <message>
        <source>Not copied: the clipboard did not take the picture.</source>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Pas copié&#x202f;: le presse-papiers a refusé l’image.</translation>
    </message>
    <message>
        <source>Copied the picture and the link.</source>
        <translation>Image et lien copiés.</translation>
    </message>
    <message>
        <source>Saved to %1, but no viewer opened it.</source>
        <translation>Enregistré dans %1, mais aucune visionneuse ne l’a ouvert.</translation>
    </message>
    <message>
        <source>Not saved: the picture cannot be made into a PNG.</source>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Pas enregistré&#x202f;: impossible d’en faire un PNG.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Pas enregistré&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Not saved: the pictures folder %1 cannot be used (%2).</source>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Pas enregistré&#x202f;: le dossier d’images %1 est inutilisable (%2).</translation>
    </message>
    <message>
        <source>Not saved in %1: %2.</source>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Pas enregistré dans %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Picture of your result</source>
        <translatorcomment>&apos;ton&apos;, as the app says &apos;tu&apos; everywhere else.</translatorcomment>
        <translation>Image de ton résultat</translation>
    </message>
    <message>
        <source>Picture of your result: %1</source>
        <translatorcomment>Narrow no-break space (U+202F) before the colon; &apos;ton&apos; as the app says &apos;tu&apos; everywhere else; %1 is the creature, e.g. &apos;Renard rusé&apos;.</translatorcomment>
        <translation>Image de ton résultat&#x202f;: %1</translation>
    </message>
    <message>
        <source>Save the picture in your Pictures folder</source>
        <translation>Enregistrer l&apos;image dans le dossier Images</translation>
    </message>
    <message>
        <source>Copy the picture and the link, to paste them elsewhere</source>
        <translation>Copier l&apos;image et le lien pour les coller ailleurs</translation>
    </message>
    <message>
        <source>Save the picture and open it in your picture viewer</source>
        <translation>Enregistrer l&apos;image et l&apos;ouvrir dans la visionneuse d&apos;images</translation>
    </message>
    <message>
        <source>Close the share sheet and go back to your result</source>
        <translation>Fermer le partage et revenir au résultat</translation>
    </message>
    <message>
        <source>Send by &amp;e-mail</source>
        <translation>Envoyer par &amp;e-mail</translation>
    </message>
    <message>
        <source>Write an e-mail with the picture attached and the message and the link in it</source>
        <translation>Écrire un e-mail avec l’image en pièce jointe, le message et le lien dedans</translation>
    </message>
    <message>
        <source>Open &amp;with…</source>
        <translation>Ouvrir a&amp;vec…</translation>
    </message>
    <message>
        <source>Choose a program to send or edit the picture with, such as a chat</source>
        <translation>Choisir un programme pour envoyer ou retoucher l’image, comme une messagerie</translation>
    </message>
    <message>
        <source>Handed the picture to your e-mail program.</source>
        <translation>L’image a été passée à ton programme d’e-mail.</translation>
    </message>
    <message>
        <source>Saved to %1, but no e-mail program took it.</source>
        <translation>Enregistrée dans %1, mais aucun programme d’e-mail ne l’a prise.</translation>
    </message>
    <message>
        <source>Handed the picture to the program you chose.</source>
        <translation>L’image a été passée au programme choisi.</translation>
    </message>
    <message>
        <source>Saved to %1, but no program took it.</source>
        <translation>Enregistrée dans %1, mais aucun programme ne l’a prise.</translation>
    </message>
</context>
<context>
    <name>accessible</name>
    <message>
        <source>Switch camera</source>
        <extracomment>cameraBtn, accessibleName</extracomment>
        <translation>Changer de caméra</translation>
    </message>
    <message>
        <source>Use the other camera, front or back</source>
        <extracomment>cameraBtn, accessibleDescription</extracomment>
        <translation>Passer à l’autre caméra, avant ou arrière</translation>
    </message>
    <message>
        <source>Rate scanbooth</source>
        <extracomment>feedbackButton, accessibleName</extracomment>
        <translation>Noter scanbooth</translation>
    </message>
    <message>
        <source>Open the rating prompt</source>
        <extracomment>feedbackButton, accessibleDescription</extracomment>
        <translation>Ouvrir la demande de note</translation>
    </message>
    <message>
        <source>Enjoying scanbooth?</source>
        <extracomment>feedbackMenu, accessibleName</extracomment>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>scanbooth te plaît&#x202f;?</translation>
    </message>
    <message>
        <source>Rate us! It takes two taps and helps more creatures get found.</source>
        <extracomment>feedbackMenu, accessibleDescription</extracomment>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Note-nous&#x202f;! Deux petits tapotements, et plus de créatures trouvées.</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>femaleBtn, accessibleName</extracomment>
        <translation>Fille</translation>
    </message>
    <message>
        <source>Choose female and go on to the photo</source>
        <extracomment>femaleBtn, accessibleDescription</extracomment>
        <translation>Choisir fille et passer à la photo</translation>
    </message>
    <message>
        <source>Pick a photo</source>
        <extracomment>insertBtn, accessibleName</extracomment>
        <translation>Mes photos</translation>
    </message>
    <message>
        <source>Choose a picture from the camera roll to scan</source>
        <extracomment>insertBtn, accessibleDescription</extracomment>
        <translation>Choisir une image de la galerie à scanner</translation>
    </message>
    <message>
        <source>Use camera</source>
        <extracomment>makeBtn, accessibleName</extracomment>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Scan the face the live camera shows</source>
        <extracomment>makeBtn, accessibleDescription</extracomment>
        <translation>Scanner le visage que filme la caméra</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>maleBtn, accessibleName</extracomment>
        <translation>Garçon</translation>
    </message>
    <message>
        <source>Choose male and go on to the photo</source>
        <extracomment>maleBtn, accessibleDescription</extracomment>
        <translation>Choisir garçon et passer à la photo</translation>
    </message>
    <message>
        <source>Scan again</source>
        <extracomment>newBtn, accessibleName</extracomment>
        <translation>Rescanner</translation>
    </message>
    <message>
        <source>Start a new scan of the same gender</source>
        <extracomment>newBtn, accessibleDescription</extracomment>
        <translation>Relancer un scan, même choix</translation>
    </message>
    <message>
        <source>Not now</source>
        <extracomment>no, accessibleName</extracomment>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Close the rating prompt</source>
        <extracomment>no, accessibleDescription</extracomment>
        <translation>Fermer la demande de note</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>scanBtn, accessibleName
----------
scanBtn frame 1</extracomment>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Find out which creature the face is</source>
        <extracomment>scanBtn, accessibleDescription</extracomment>
        <translation>Découvrir quelle créature se cache dans ce visage</translation>
    </message>
    <message>
        <source>No face found. Face the camera in good light and try again.</source>
        <extracomment>scanBtn frame 2</extracomment>
        <translation>Aucun visage. Regarde la caméra, en pleine lumière, et réessaie.</translation>
    </message>
    <message>
        <source>Scanning. Hold still.</source>
        <extracomment>scanBtn frame 3</extracomment>
        <translation>Analyse. Ne bouge plus.</translation>
    </message>
    <message>
        <source>You are the Sly Fox. Quick wits and a grin that gets you out of anything.</source>
        <extracomment>scanBtn frame 4</extracomment>
        <translation>Tu es le renard rusé. L’esprit vif et un sourire qui te sauve de tout.</translation>
    </message>
    <message>
        <source>You are the Curious Cat. Nine lives, zero regrets and always the last word.</source>
        <extracomment>scanBtn frame 5</extracomment>
        <translation>Tu es le chat curieux. Neuf vies, zéro regret et toujours le dernier mot.</translation>
    </message>
    <message>
        <source>You are the Bouncy Bunny. Full of energy, big ideas and even bigger snacks.</source>
        <extracomment>scanBtn frame 6</extracomment>
        <translation>Tu es le lapin bondissant. Pile électrique, idées géantes, goûters encore plus géants.</translation>
    </message>
    <message>
        <source>You are the Wise Owl. Up late, knows everything, says just enough.</source>
        <extracomment>scanBtn frame 7</extracomment>
        <translation>Tu es la chouette sage. Couche-tard, sait tout, en dit juste assez.</translation>
    </message>
    <message>
        <source>You are the Cuddly Panda. Calm, kind and simply impossible not to hug.</source>
        <extracomment>scanBtn frame 8</extracomment>
        <translation>Tu es le panda câlin. Calme, gentil et impossible à ne pas câliner.</translation>
    </message>
    <message>
        <source>You are the Dreamy Koala. Head in the clouds, heart in the right place.</source>
        <extracomment>scanBtn frame 9</extracomment>
        <translation>Tu es le koala rêveur. La tête dans les nuages, le cœur au bon endroit.</translation>
    </message>
    <message>
        <source>You are the Cheeky Mouse. Small, bold and always first to find the cheese.</source>
        <extracomment>scanBtn frame 10</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Tu es la souris espiègle. Petite, culottée et toujours la première au fromage.</translation>
    </message>
    <message>
        <source>You are the Cool Penguin. Stays chill while everyone else is melting.</source>
        <extracomment>scanBtn frame 11</extracomment>
        <translation>Tu es le pingouin cool. Reste de glace quand tout le monde fond.</translation>
    </message>
    <message>
        <source>You are the Happy Frog. Leaps into every adventure with a huge smile.</source>
        <extracomment>scanBtn frame 12</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Tu es la rainette joyeuse. Saute dans chaque aventure avec un sourire géant.</translation>
    </message>
    <message>
        <source>You are the Spiky Hedgehog. Prickly on the outside, sweet on the inside.</source>
        <extracomment>scanBtn frame 13</extracomment>
        <translation>Tu es le hérisson piquant. Piquant dehors, tout doux dedans.</translation>
    </message>
    <message>
        <source>You are the Graceful Fawn. Gentle, elegant and always lands on her feet.</source>
        <extracomment>scanBtn frame 14</extracomment>
        <translation>Tu es la biche gracieuse. Douce, élégante, retombe toujours sur ses pattes.</translation>
    </message>
    <message>
        <source>You are the Sunny Chick. Brightens up every room just by walking in.</source>
        <extracomment>scanBtn frame 15</extracomment>
        <translation>Tu es le poussin rayonnant. Illumine chaque pièce rien qu’en y entrant.</translation>
    </message>
    <message>
        <source>You are the Brave Lion. Born to lead, happy to share the spotlight.</source>
        <extracomment>scanBtn frame 16</extracomment>
        <translation>Tu es le lion courageux. Né pour mener, ravi de partager la vedette.</translation>
    </message>
    <message>
        <source>You are the Big Bear. Strong, loyal and seriously into naps.</source>
        <extracomment>scanBtn frame 17</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Tu es l’ours costaud. Fort, fidèle et champion toutes catégories de la sieste.</translation>
    </message>
    <message>
        <source>You are the Fierce Tiger. All stripes, no fear and full of surprises.</source>
        <extracomment>scanBtn frame 18</extracomment>
        <translation>Tu es le tigre féroce. Que des rayures, zéro peur et plein de surprises.</translation>
    </message>
    <message>
        <source>You are the Lone Wolf. Cool, mysterious and loyal to the pack.</source>
        <extracomment>scanBtn frame 19</extracomment>
        <translation>Tu es le loup solitaire. Cool, mystérieux et fidèle à la meute.</translation>
    </message>
    <message>
        <source>You are the Sneaky Raccoon. Master of the great midnight snack heist.</source>
        <extracomment>scanBtn frame 20</extracomment>
        <translation>Tu es le raton laveur filou. Cerveau du grand casse du goûter de minuit.</translation>
    </message>
    <message>
        <source>You are the Cheeky Monkey. Class clown with a genius plan.</source>
        <extracomment>scanBtn frame 21</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Tu es le singe farceur. Clown de la classe, avec un plan de génie.</translation>
    </message>
    <message>
        <source>You are the Jolly Pig. Lives for good food and even better company.</source>
        <extracomment>scanBtn frame 22</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Tu es le porcelet jovial. Vit pour les bons petits plats et les bons copains.</translation>
    </message>
    <message>
        <source>You are the Loyal Pup. Best friend material, tail always wagging.</source>
        <extracomment>scanBtn frame 23</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Tu es le chiot fidèle. Meilleur ami certifié, toujours content de te voir.</translation>
    </message>
    <message>
        <source>You are the Mighty Dragon. Warm heart, fiery temper, legendary snacks.</source>
        <extracomment>scanBtn frame 24</extracomment>
        <translation>Tu es le dragon puissant. Cœur chaud, sang bouillant, goûters légendaires.</translation>
    </message>
    <message>
        <source>You are the Chill Sloth. Never in a hurry, yet always on time for fun.</source>
        <extracomment>scanBtn frame 25</extracomment>
        <translation>Tu es le paresseux zen. Jamais pressé, mais toujours à l’heure pour s’amuser.</translation>
    </message>
    <message>
        <source>You are the Mellow Cow. Easygoing, friendly and udderly relaxed.</source>
        <extracomment>scanBtn frame 26</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Tu es le taureau peinard. Sympa, facile à vivre et vachement relax.</translation>
    </message>
    <message>
        <source>You are the Grand Walrus. A fancy moustache and an even bigger heart.</source>
        <extracomment>scanBtn frame 27</extracomment>
        <translation>Tu es le morse magnifique. Une moustache chic et un cœur encore plus grand.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>sexBtn, accessibleName</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Go back to the choice of male or female</source>
        <extracomment>sexBtn, accessibleDescription</extracomment>
        <translation>Revenir au choix fille ou garçon</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>shareBtn, accessibleName</extracomment>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Share a picture of the result</source>
        <extracomment>shareBtn, accessibleDescription</extracomment>
        <translation>Partager une image du résultat</translation>
    </message>
    <message>
        <source>scanbooth: which creature are you?</source>
        <extracomment>topBanner, accessibleName</extracomment>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>scanbooth&#x202f;: quelle créature es-tu&#x202f;?</translation>
    </message>
    <message>
        <source>Yes!</source>
        <extracomment>yes, accessibleName</extracomment>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Oui&#x202f;!</translation>
    </message>
    <message>
        <source>Rate scanbooth in the store</source>
        <extracomment>yes, accessibleDescription</extracomment>
        <translation>Noter scanbooth dans la boutique</translation>
    </message>
    <message>
        <source>Live camera, back</source>
        <translation>Caméra en direct, arrière</translation>
    </message>
    <message>
        <source>Live camera, front</source>
        <translation>Caméra en direct, avant</translation>
    </message>
    <message>
        <source>Live camera</source>
        <translation>Caméra en direct</translation>
    </message>
    <message>
        <source>Your photo</source>
        <translation>Ta photo</translation>
    </message>
    <message>
        <source>Photo taken for the scan</source>
        <translation>Photo prise pour le scan</translation>
    </message>
    <message>
        <source>no camera on</source>
        <translation>aucune caméra active</translation>
    </message>
    <message>
        <source>back camera on</source>
        <translation>caméra arrière active</translation>
    </message>
    <message>
        <source>front camera on</source>
        <translation>caméra avant active</translation>
    </message>
    <message>
        <source>camera on</source>
        <translation>caméra active</translation>
    </message>
    <message>
        <source>Creature Scanner 3000</source>
        <extracomment>net2, accessibleName</extracomment>
        <translatorcomment>As the strip says.</translatorcomment>
        <translation>Scanner animalier 3000</translation>
    </message>
    <message>
        <source>The result is read out when the scan ends, in about nine seconds</source>
        <extracomment>scanBtn frame 3, accessibleDescription</extracomment>
        <translation>Le résultat est lu à la fin du scan, dans neuf secondes environ</translation>
    </message>
    <message>
        <source>Your creature. Share it, scan again or go back</source>
        <extracomment>scanBtn frame 4, accessibleDescription</extracomment>
        <translation>Ta créature. Partage-la, relance un scan ou reviens en arrière</translation>
    </message>
    <message>
        <source>Place a face here</source>
        <extracomment>videoCont frame 1</extracomment>
        <translation>Place un visage ici</translation>
    </message>
    <message>
        <source>Sly Fox</source>
        <extracomment>scanBtn frame 4, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Renard rusé</translation>
    </message>
    <message>
        <source>Curious Cat</source>
        <extracomment>scanBtn frame 5, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Chat curieux</translation>
    </message>
    <message>
        <source>Bouncy Bunny</source>
        <extracomment>scanBtn frame 6, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Lapin bondissant</translation>
    </message>
    <message>
        <source>Wise Owl</source>
        <extracomment>scanBtn frame 7, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Chouette sage</translation>
    </message>
    <message>
        <source>Cuddly Panda</source>
        <extracomment>scanBtn frame 8, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Panda câlin</translation>
    </message>
    <message>
        <source>Dreamy Koala</source>
        <extracomment>scanBtn frame 9, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Koala rêveur</translation>
    </message>
    <message>
        <source>Cheeky Mouse</source>
        <extracomment>scanBtn frame 10, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;coquine&apos; said of a girl reads as saucy; &apos;espiègle&apos; is the playful word.</translatorcomment>
        <translation>Souris espiègle</translation>
    </message>
    <message>
        <source>Cool Penguin</source>
        <extracomment>scanBtn frame 11, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Pingouin cool</translation>
    </message>
    <message>
        <source>Happy Frog</source>
        <extracomment>scanBtn frame 12, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;GRENOUILLE&apos; does not fit the card in the big type; the tree frog, &apos;rainette&apos;, does and is as cute.</translatorcomment>
        <translation>Rainette joyeuse</translation>
    </message>
    <message>
        <source>Spiky Hedgehog</source>
        <extracomment>scanBtn frame 13, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Hérisson piquant</translation>
    </message>
    <message>
        <source>Graceful Fawn</source>
        <extracomment>scanBtn frame 14, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Biche gracieuse</translation>
    </message>
    <message>
        <source>Sunny Chick</source>
        <extracomment>scanBtn frame 15, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Poussin rayonnant</translation>
    </message>
    <message>
        <source>Brave Lion</source>
        <extracomment>scanBtn frame 16, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Lion courageux</translation>
    </message>
    <message>
        <source>Big Bear</source>
        <extracomment>scanBtn frame 17, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;gros&apos; said of a boy mocks his weight; &apos;costaud&apos; (sturdy) praises, and follows its noun.</translatorcomment>
        <translation>Ours costaud</translation>
    </message>
    <message>
        <source>Fierce Tiger</source>
        <extracomment>scanBtn frame 18, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Tigre féroce</translation>
    </message>
    <message>
        <source>Lone Wolf</source>
        <extracomment>scanBtn frame 19, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Loup solitaire</translation>
    </message>
    <message>
        <source>Sneaky Raccoon</source>
        <extracomment>scanBtn frame 20, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>The animal&apos;s two words take two lines of the big type, rather than shrinking.</translatorcomment>
        <translation>Raton laveur filou</translation>
    </message>
    <message>
        <source>Cheeky Monkey</source>
        <extracomment>scanBtn frame 21, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;coquin&apos; can read as naughty; &apos;farceur&apos; is the class clown.</translatorcomment>
        <translation>Singe farceur</translation>
    </message>
    <message>
        <source>Jolly Pig</source>
        <extracomment>scanBtn frame 22, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;cochon&apos; said of a person is an insult (dirty, rude); &apos;porcelet&apos; (piglet) is affectionate.</translatorcomment>
        <translation>Porcelet jovial</translation>
    </message>
    <message>
        <source>Loyal Pup</source>
        <extracomment>scanBtn frame 23, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;la queue toujours en fête&apos; has a sexual double meaning.</translatorcomment>
        <translation>Chiot fidèle</translation>
    </message>
    <message>
        <source>Mighty Dragon</source>
        <extracomment>scanBtn frame 24, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Dragon puissant</translation>
    </message>
    <message>
        <source>Chill Sloth</source>
        <extracomment>scanBtn frame 25, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Paresseux zen</translation>
    </message>
    <message>
        <source>Mellow Cow</source>
        <extracomment>scanBtn frame 26, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;vache&apos; said of a person means mean or nasty, and this is a boy&apos;s result: the bull, &apos;peinard&apos;; the body&apos;s &apos;vachement&apos; pun stays.</translatorcomment>
        <translation>Taureau peinard</translation>
    </message>
    <message>
        <source>Grand Walrus</source>
        <extracomment>scanBtn frame 27, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Morse magnifique</translation>
    </message>
    <message>
        <source>Your photo: %1</source>
        <translatorcomment>New: the picture area&apos;s name once a picked photo is placed; %1 is the file&apos;s name.</translatorcomment>
        <translation>Ta photo&#x202f;: %1</translation>
    </message>
    <message>
        <source>Your photo: %1 placed</source>
        <translatorcomment>New: told once as the photo is placed; %1 is the file&apos;s name.</translatorcomment>
        <translation>Ta photo&#x202f;: %1, placée</translation>
    </message>
</context>
<context>
    <name>artwork</name>
    <message>
        <source>Who is stepping in?</source>
        <comment>svg/background1.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Qui entre dans la cabine&#x202f;?</translation>
    </message>
    <message>
        <source>Just for fun. No photo leaves your phone.</source>
        <comment>svg/background1.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translation>Juste pour rire. Aucune photo ne quitte ton téléphone.</translation>
    </message>
    <message>
        <source>Enjoying scanbooth?</source>
        <comment>svg/feedbackMenu.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>scanbooth te plaît&#x202f;?</translation>
    </message>
    <message>
        <source>Rate us! It takes two taps and
helps more creatures get found.</source>
        <comment>svg/feedbackMenu.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Note-nous&#x202f;! Deux petits tapotements, et plus de créatures trouvées.</translation>
    </message>
    <message>
        <source>FEMALE</source>
        <comment>svg/femaleBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>FILLE</translation>
    </message>
    <message>
        <source>PICK A PHOTO</source>
        <comment>svg/insertBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>MES PHOTOS</translation>
    </message>
    <message>
        <source>USE CAMERA</source>
        <comment>svg/makeBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>CAMÉRA</translation>
    </message>
    <message>
        <source>MALE</source>
        <comment>svg/maleBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>GARÇON</translation>
    </message>
    <message>
        <source>CREATURE SCANNER 3000</source>
        <comment>svg/net2.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;DÉTECTEUR DE CRÉATURES 3000&apos; did not fit the strip at a readable size.</translatorcomment>
        <translation>SCANNER ANIMALIER 3000</translation>
    </message>
    <message>
        <source>SCAN AGAIN</source>
        <comment>svg/newBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>RESCANNER</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <comment>svg/no.svg</comment>
        <extracomment>one line</extracomment>
        <translation>PLUS TARD</translation>
    </message>
    <message>
        <source>SCAN</source>
        <comment>svg/scanBtn-01.svg</comment>
        <extracomment>one line</extracomment>
        <translation>SCAN</translation>
    </message>
    <message>
        <source>NO FACE FOUND</source>
        <comment>svg/scanBtn-02.svg</comment>
        <extracomment>one line</extracomment>
        <translation>AUCUN VISAGE</translation>
    </message>
    <message>
        <source>Face the camera in good light
and try again.</source>
        <comment>svg/scanBtn-02.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translation>Regarde la caméra, en pleine lumière, et réessaie.</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <comment>svg/scanBtn-03.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ANALYSE</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <comment>svg/scanBtn-03.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Ne bouge plus…</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>SLY</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>RUSÉ</translation>
    </message>
    <message>
        <source>FOX</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>RENARD</translation>
    </message>
    <message>
        <source>Quick wits and a grin that
gets you out of anything.</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>L’esprit vif et un sourire qui te sauve de tout.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>CURIOUS</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>CURIEUX</translation>
    </message>
    <message>
        <source>CAT</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>CHAT</translation>
    </message>
    <message>
        <source>Nine lives, zero regrets
and always the last word.</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Neuf vies, zéro regret et toujours le dernier mot.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>BOUNCY</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>BONDISSANT</translation>
    </message>
    <message>
        <source>BUNNY</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>LAPIN</translation>
    </message>
    <message>
        <source>Full of energy, big ideas
and even bigger snacks.</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Pile électrique, idées géantes, goûters encore plus géants.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LA</translation>
    </message>
    <message>
        <source>WISE</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>SAGE</translation>
    </message>
    <message>
        <source>OWL</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>CHOUETTE</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>CUDDLY</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>CÂLIN</translation>
    </message>
    <message>
        <source>PANDA</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>PANDA</translation>
    </message>
    <message>
        <source>Calm, kind and simply
impossible not to hug.</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Calme, gentil et impossible à ne pas câliner.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>DREAMY</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>RÊVEUR</translation>
    </message>
    <message>
        <source>KOALA</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>KOALA</translation>
    </message>
    <message>
        <source>Head in the clouds,
heart in the right place.</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>La tête dans les nuages, le cœur au bon endroit.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LA</translation>
    </message>
    <message>
        <source>CHEEKY</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;coquine&apos; said of a girl reads as saucy; &apos;espiègle&apos; is the playful word.</translatorcomment>
        <translation>ESPIÈGLE</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;coquine&apos; said of a girl reads as saucy; &apos;espiègle&apos; is the playful word.</translatorcomment>
        <translation>SOURIS</translation>
    </message>
    <message>
        <source>Small, bold and always
first to find the cheese.</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;coquine&apos; said of a girl reads as saucy; &apos;espiègle&apos; is the playful word.</translatorcomment>
        <translation>Petite, culottée et toujours la première au fromage.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>COOL</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>COOL</translation>
    </message>
    <message>
        <source>PENGUIN</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>PINGOUIN</translation>
    </message>
    <message>
        <source>Stays chill while everyone
else is melting.</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Reste de glace quand tout le monde fond.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LA</translation>
    </message>
    <message>
        <source>HAPPY</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;GRENOUILLE&apos; does not fit the card in the big type; the tree frog, &apos;rainette&apos;, does and is as cute.</translatorcomment>
        <translation>JOYEUSE</translation>
    </message>
    <message>
        <source>FROG</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;GRENOUILLE&apos; does not fit the card in the big type; the tree frog, &apos;rainette&apos;, does and is as cute.</translatorcomment>
        <translation>RAINETTE</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>SPIKY</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>PIQUANT</translation>
    </message>
    <message>
        <source>HEDGEHOG</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>HÉRISSON</translation>
    </message>
    <message>
        <source>Prickly on the outside,
sweet on the inside.</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Piquant dehors, tout doux dedans.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LA</translation>
    </message>
    <message>
        <source>GRACEFUL</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>GRACIEUSE</translation>
    </message>
    <message>
        <source>FAWN</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>BICHE</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>SUNNY</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>RAYONNANT</translation>
    </message>
    <message>
        <source>CHICK</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>POUSSIN</translation>
    </message>
    <message>
        <source>Brightens up every room
just by walking in.</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Illumine chaque pièce rien qu’en y entrant.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>BRAVE</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>COURAGEUX</translation>
    </message>
    <message>
        <source>LION</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>LION</translation>
    </message>
    <message>
        <source>Born to lead, happy to
share the spotlight.</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Né pour mener, ravi de partager la vedette.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>TU ES L’</translation>
    </message>
    <message>
        <source>BIG</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;gros&apos; said of a boy mocks his weight; &apos;costaud&apos; (sturdy) praises, and follows its noun.</translatorcomment>
        <translation>COSTAUD</translation>
    </message>
    <message>
        <source>BEAR</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;gros&apos; said of a boy mocks his weight; &apos;costaud&apos; (sturdy) praises, and follows its noun.</translatorcomment>
        <translation>OURS</translation>
    </message>
    <message>
        <source>Strong, loyal and
seriously into naps.</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;gros&apos; said of a boy mocks his weight; &apos;costaud&apos; (sturdy) praises, and follows its noun.</translatorcomment>
        <translation>Fort, fidèle et champion toutes catégories de la sieste.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>FIERCE</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>FÉROCE</translation>
    </message>
    <message>
        <source>TIGER</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>TIGRE</translation>
    </message>
    <message>
        <source>All stripes, no fear and
full of surprises.</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Que des rayures, zéro peur et plein de surprises.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>LONE</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>SOLITAIRE</translation>
    </message>
    <message>
        <source>WOLF</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>LOUP</translation>
    </message>
    <message>
        <source>Cool, mysterious and
loyal to the pack.</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Cool, mystérieux et fidèle à la meute.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>SNEAKY</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>The animal&apos;s two words take two lines of the big type, rather than shrinking.</translatorcomment>
        <translation>FILOU</translation>
    </message>
    <message>
        <source>RACCOON</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>The animal&apos;s two words take two lines of the big type, rather than shrinking.</translatorcomment>
        <translation>RATON
LAVEUR</translation>
    </message>
    <message>
        <source>Master of the great
midnight snack heist.</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>The animal&apos;s two words take two lines of the big type, rather than shrinking.</translatorcomment>
        <translation>Cerveau du grand casse du goûter de minuit.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>CHEEKY</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;coquin&apos; can read as naughty; &apos;farceur&apos; is the class clown.</translatorcomment>
        <translation>FARCEUR</translation>
    </message>
    <message>
        <source>MONKEY</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;coquin&apos; can read as naughty; &apos;farceur&apos; is the class clown.</translatorcomment>
        <translation>SINGE</translation>
    </message>
    <message>
        <source>Class clown with a
genius plan.</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;coquin&apos; can read as naughty; &apos;farceur&apos; is the class clown.</translatorcomment>
        <translation>Clown de la classe, avec un plan de génie.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>JOLLY</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;cochon&apos; said of a person is an insult (dirty, rude); &apos;porcelet&apos; (piglet) is affectionate.</translatorcomment>
        <translation>JOVIAL</translation>
    </message>
    <message>
        <source>PIG</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;cochon&apos; said of a person is an insult (dirty, rude); &apos;porcelet&apos; (piglet) is affectionate.</translatorcomment>
        <translation>PORCELET</translation>
    </message>
    <message>
        <source>Lives for good food and
even better company.</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;cochon&apos; said of a person is an insult (dirty, rude); &apos;porcelet&apos; (piglet) is affectionate.</translatorcomment>
        <translation>Vit pour les bons petits plats et les bons copains.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>LOYAL</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;la queue toujours en fête&apos; has a sexual double meaning.</translatorcomment>
        <translation>FIDÈLE</translation>
    </message>
    <message>
        <source>PUP</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;la queue toujours en fête&apos; has a sexual double meaning.</translatorcomment>
        <translation>CHIOT</translation>
    </message>
    <message>
        <source>Best friend material,
tail always wagging.</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;la queue toujours en fête&apos; has a sexual double meaning.</translatorcomment>
        <translation>Meilleur ami certifié, toujours content de te voir.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>MIGHTY</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>PUISSANT</translation>
    </message>
    <message>
        <source>DRAGON</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>DRAGON</translation>
    </message>
    <message>
        <source>Warm heart, fiery temper,
legendary snacks.</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Cœur chaud, sang bouillant, goûters légendaires.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>CHILL</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>ZEN</translation>
    </message>
    <message>
        <source>SLOTH</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>PARESSEUX</translation>
    </message>
    <message>
        <source>Never in a hurry, yet
always on time for fun.</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Jamais pressé, mais toujours à l’heure pour s’amuser.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>MELLOW</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;vache&apos; said of a person means mean or nasty, and this is a boy&apos;s result: the bull, &apos;peinard&apos;; the body&apos;s &apos;vachement&apos; pun stays.</translatorcomment>
        <translation>PEINARD</translation>
    </message>
    <message>
        <source>COW</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;vache&apos; said of a person means mean or nasty, and this is a boy&apos;s result: the bull, &apos;peinard&apos;; the body&apos;s &apos;vachement&apos; pun stays.</translatorcomment>
        <translation>TAUREAU</translation>
    </message>
    <message>
        <source>Easygoing, friendly and
udderly relaxed.</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;vache&apos; said of a person means mean or nasty, and this is a boy&apos;s result: the bull, &apos;peinard&apos;; the body&apos;s &apos;vachement&apos; pun stays.</translatorcomment>
        <translation>Sympa, facile à vivre et vachement relax.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line</extracomment>
        <translation>TU ES LE</translation>
    </message>
    <message>
        <source>GRAND</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>MAGNIFIQUE</translation>
    </message>
    <message>
        <source>WALRUS</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>MORSE</translation>
    </message>
    <message>
        <source>A fancy moustache and
an even bigger heart.</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Une moustache chic et un cœur encore plus grand.</translation>
    </message>
    <message>
        <source>BACK</source>
        <comment>svg/sexBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>SHARE</source>
        <comment>svg/shareBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>PARTAGER</translation>
    </message>
    <message>
        <source>Which creature are you?</source>
        <comment>svg/topBanner.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Quelle créature es-tu&#x202f;?</translation>
    </message>
    <message>
        <source>Place a face here</source>
        <comment>svg/videoCont.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Place un visage ici</translation>
    </message>
    <message>
        <source>YES!</source>
        <comment>svg/yes.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>OUI&#x202f;!</translation>
    </message>
    <message>
        <source>adjective animal</source>
        <comment>the order of a result&apos;s title</comment>
        <extracomment>The order of a result&apos;s title (YOU ARE THE / CURIOUS / CAT) in your language: translate as &quot;animal adjective&quot; where the adjective follows its noun (le chat curieux); the animal is the big word either way.</extracomment>
        <translatorcomment>Animal first: the adjective follows its noun here.</translatorcomment>
        <translation>animal adjective</translation>
    </message>
    <message>
        <source>Up late,
knows everything,
says just enough.</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>The English is broken into three lines now; the words are as before.</translatorcomment>
        <translation>Couche-tard, sait tout, en dit juste assez.</translation>
    </message>
    <message>
        <source>Leaps into every
adventure with
a huge smile.</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;GRENOUILLE&apos; does not fit the card in the big type; the tree frog, &apos;rainette&apos;, does and is as cute.</translatorcomment>
        <translation>Saute dans chaque aventure avec un sourire géant.</translation>
    </message>
    <message>
        <source>Gentle, elegant and
always lands on her feet.</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>The English is broken into three lines now; the words are as before.</translatorcomment>
        <translation>Douce, élégante, retombe toujours sur ses pattes.</translation>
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
        <translation>Jeu de scanner de visages</translation>
    </message>
    <message>
        <source>Scan a face with the camera or a photo and find out which creature it is</source>
        <extracomment>the desktop entry&apos;s Comment</extracomment>
        <translation>Scanne un visage avec la caméra ou une photo et découvre quelle créature il cache</translation>
    </message>
    <message>
        <source>scan;face;camera;photo;creature;fun;</source>
        <extracomment>search words of the desktop entry: apart by semicolons, and one at the end</extracomment>
        <translation>scanner;scan;visage;caméra;photo;créature;jeu;rigolo;</translation>
    </message>
</context>
<context>
    <name>metainfo</name>
    <message>
        <source>Scan a face and find out which creature it is</source>
        <extracomment>the software catalogue&apos;s summary</extracomment>
        <translation>Scanne un visage et découvre quelle créature il cache</translation>
    </message>
    <message>
        <source>A night-time face scanner booth for phones and tablets. Choose male or female, show a face to the live camera or pick a photo, and press scan: the scanner&apos;s net sweeps over the face to a hum and reveals one of twelve creatures.</source>
        <extracomment>a paragraph of the software catalogue&apos;s description</extracomment>
        <translatorcomment>French spacing: a narrow no-break space (U+202F) before ? ! : ; and inside « », and the ellipsis character.</translatorcomment>
        <translation>Une cabine de scan de visages, version nocturne, pour téléphones et tablettes. Choisis fille ou garçon, montre un visage à la caméra ou choisis une photo, puis lance le scan&#x202f;: le filet du scanner balaie le visage en bourdonnant et révèle l’une des douze créatures.</translation>
    </message>
    <message>
        <source>Share a screenshot of the result, scan again, or go back and choose again. The music is silent while the app is in the background.</source>
        <extracomment>a paragraph of the software catalogue&apos;s description</extracomment>
        <translation>Partage une capture du résultat, rescanne, ou reviens en arrière pour choisir à nouveau. La musique se tait quand l’appli passe en arrière-plan.</translation>
    </message>
    <message>
        <source>The scanner&apos;s net over a face from the camera</source>
        <extracomment>the software catalogue&apos;s caption</extracomment>
        <translation>Le filet du scanner sur un visage filmé par la caméra</translation>
    </message>
</context>
</TS>
