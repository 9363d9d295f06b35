<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>FileDialogCameraRoll</name>
    <message>
        <source>Choose a picture</source>
        <translation>Elige una imagen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Other files…</source>
        <translation>Otros archivos…</translation>
    </message>
    <message>
        <source>Choose a picture from all your files</source>
        <translation>Elige una imagen entre todos tus archivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close the gallery without choosing a picture</source>
        <translation>Cerrar la galería sin elegir ninguna imagen</translation>
    </message>
    <message>
        <source>There is no pictures folder here (%1).</source>
        <translation>Aquí no hay carpeta de imágenes (%1).</translation>
    </message>
    <message>
        <source>There are no pictures in %1 yet.</source>
        <translation>Todavía no hay imágenes en %1.</translation>
    </message>
    <message>
        <source>Place this picture</source>
        <translation>Colocar esta imagen</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share with ...</source>
        <translatorcomment>The ellipsis character, not three full stops.</translatorcomment>
        <translation>Compartir con…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Not saved: every name for it in %1 is taken.</source>
        <translation>No guardado: todos los nombres de %1 están ocupados.</translation>
    </message>
    <message>
        <source>Not copied: there is no clipboard here.</source>
        <translation>No copiado: aquí no hay portapapeles.</translation>
    </message>
    <message>
        <source>Not copied: the clipboard did not take the picture.</source>
        <translation>No copiado: el portapapeles no aceptó la imagen.</translation>
    </message>
    <message>
        <source>Copied the picture and the link.</source>
        <translation>Imagen y enlace copiados.</translation>
    </message>
    <message>
        <source>Saved to %1, but no viewer opened it.</source>
        <translation>Guardado en %1, pero ningún visor lo abrió.</translation>
    </message>
    <message>
        <source>Not saved: the picture cannot be made into a PNG.</source>
        <translation>No guardado: no se puede convertir la imagen en PNG.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>No guardado: %1.</translation>
    </message>
    <message>
        <source>Not saved: the pictures folder %1 cannot be used (%2).</source>
        <translation>No guardado: no se puede usar la carpeta de imágenes %1 (%2).</translation>
    </message>
    <message>
        <source>Not saved in %1: %2.</source>
        <translation>No guardado en %1: %2.</translation>
    </message>
    <message>
        <source>Picture of your result</source>
        <translation>Imagen del resultado</translation>
    </message>
    <message>
        <source>Picture of your result: %1</source>
        <translation>Imagen del resultado: %1</translation>
    </message>
    <message>
        <source>Save the picture in your Pictures folder</source>
        <translation>Guardar la imagen en la carpeta Imágenes</translation>
    </message>
    <message>
        <source>Copy the picture and the link, to paste them elsewhere</source>
        <translation>Copiar la imagen y el enlace para pegarlos en otro sitio</translation>
    </message>
    <message>
        <source>Save the picture and open it in your picture viewer</source>
        <translation>Guardar la imagen y abrirla en el visor de imágenes</translation>
    </message>
    <message>
        <source>Close the share sheet and go back to your result</source>
        <translation>Cerrar el panel de compartir y volver al resultado</translation>
    </message>
    <message>
        <source>Send by &amp;e-mail</source>
        <translation>Enviar por c&amp;orreo</translation>
    </message>
    <message>
        <source>Write an e-mail with the picture attached and the message and the link in it</source>
        <translation>Escribir un correo con la imagen adjunta y el mensaje y el enlace dentro</translation>
    </message>
    <message>
        <source>Open &amp;with…</source>
        <translation>Abrir &amp;con…</translation>
    </message>
    <message>
        <source>Choose a program to send or edit the picture with, such as a chat</source>
        <translation>Elegir un programa para enviar o editar la imagen, como un chat</translation>
    </message>
    <message>
        <source>Handed the picture to your e-mail program.</source>
        <translation>La imagen se pasó a tu programa de correo.</translation>
    </message>
    <message>
        <source>Saved to %1, but no e-mail program took it.</source>
        <translation>Guardada en %1, pero ningún programa de correo la tomó.</translation>
    </message>
    <message>
        <source>Handed the picture to the program you chose.</source>
        <translation>La imagen se pasó al programa que elegiste.</translation>
    </message>
    <message>
        <source>Saved to %1, but no program took it.</source>
        <translation>Guardada en %1, pero ningún programa la tomó.</translation>
    </message>
</context>
<context>
    <name>accessible</name>
    <message>
        <source>Switch camera</source>
        <extracomment>cameraBtn, accessibleName</extracomment>
        <translation>Cambiar de cámara</translation>
    </message>
    <message>
        <source>Use the other camera, front or back</source>
        <extracomment>cameraBtn, accessibleDescription</extracomment>
        <translation>Usar la otra cámara, delantera o trasera</translation>
    </message>
    <message>
        <source>Rate scanbooth</source>
        <extracomment>feedbackButton, accessibleName</extracomment>
        <translation>Valorar scanbooth</translation>
    </message>
    <message>
        <source>Open the rating prompt</source>
        <extracomment>feedbackButton, accessibleDescription</extracomment>
        <translation>Abrir la petición de valoración</translation>
    </message>
    <message>
        <source>Enjoying scanbooth?</source>
        <extracomment>feedbackMenu, accessibleName</extracomment>
        <translation>¿Te gusta scanbooth?</translation>
    </message>
    <message>
        <source>Rate us! It takes two taps and helps more creatures get found.</source>
        <extracomment>feedbackMenu, accessibleDescription</extracomment>
        <translation>¡Valóranos! Son dos toques y ayudan a encontrar más criaturas.</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>femaleBtn, accessibleName</extracomment>
        <translation>Chica</translation>
    </message>
    <message>
        <source>Choose female and go on to the photo</source>
        <extracomment>femaleBtn, accessibleDescription</extracomment>
        <translation>Elegir chica y pasar a la foto</translation>
    </message>
    <message>
        <source>Pick a photo</source>
        <extracomment>insertBtn, accessibleName</extracomment>
        <translation>Elegir foto</translation>
    </message>
    <message>
        <source>Choose a picture from the camera roll to scan</source>
        <extracomment>insertBtn, accessibleDescription</extracomment>
        <translatorcomment>&apos;carrete&apos; (camera roll) is Spain only; &apos;galería&apos; is understood everywhere.</translatorcomment>
        <translation>Elegir una imagen de la galería para escanear</translation>
    </message>
    <message>
        <source>Use camera</source>
        <extracomment>makeBtn, accessibleName</extracomment>
        <translation>Usar cámara</translation>
    </message>
    <message>
        <source>Scan the face the live camera shows</source>
        <extracomment>makeBtn, accessibleDescription</extracomment>
        <translation>Escanear la cara que muestra la cámara</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>maleBtn, accessibleName</extracomment>
        <translation>Chico</translation>
    </message>
    <message>
        <source>Choose male and go on to the photo</source>
        <extracomment>maleBtn, accessibleDescription</extracomment>
        <translation>Elegir chico y pasar a la foto</translation>
    </message>
    <message>
        <source>Scan again</source>
        <extracomment>newBtn, accessibleName</extracomment>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>Start a new scan of the same gender</source>
        <extracomment>newBtn, accessibleDescription</extracomment>
        <translation>Empezar otro escaneo con la misma elección</translation>
    </message>
    <message>
        <source>Not now</source>
        <extracomment>no, accessibleName</extracomment>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Close the rating prompt</source>
        <extracomment>no, accessibleDescription</extracomment>
        <translation>Cerrar la petición de valoración</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>scanBtn, accessibleName
----------
scanBtn frame 1</extracomment>
        <translation>¡Dale!</translation>
    </message>
    <message>
        <source>Find out which creature the face is</source>
        <extracomment>scanBtn, accessibleDescription</extracomment>
        <translation>Descubrir qué criatura es esa cara</translation>
    </message>
    <message>
        <source>No face found. Face the camera in good light and try again.</source>
        <extracomment>scanBtn frame 2</extracomment>
        <translatorcomment>As the card says.</translatorcomment>
        <translation>¿Y tu cara? Mira a la cámara con buena luz y vuelve a probar.</translation>
    </message>
    <message>
        <source>Scanning. Hold still.</source>
        <extracomment>scanBtn frame 3</extracomment>
        <translatorcomment>As the card says.</translatorcomment>
        <translation>Buscando. No te muevas.</translation>
    </message>
    <message>
        <source>You are the Sly Fox. Quick wits and a grin that gets you out of anything.</source>
        <extracomment>scanBtn frame 4</extracomment>
        <translation>Eres el zorro astuto. Mente rápida y una sonrisa que te saca de todo.</translation>
    </message>
    <message>
        <source>You are the Curious Cat. Nine lives, zero regrets and always the last word.</source>
        <extracomment>scanBtn frame 5</extracomment>
        <translation>Eres el gato curioso. Siete vidas, cero remordimientos y siempre la última palabra.</translation>
    </message>
    <message>
        <source>You are the Bouncy Bunny. Full of energy, big ideas and even bigger snacks.</source>
        <extracomment>scanBtn frame 6</extracomment>
        <translation>Eres el conejo saltarín. Pura energía, grandes ideas y meriendas aún más grandes.</translation>
    </message>
    <message>
        <source>You are the Wise Owl. Up late, knows everything, says just enough.</source>
        <extracomment>scanBtn frame 7</extracomment>
        <translation>Eres el búho sabio. Trasnochador, lo sabe todo y dice lo justo.</translation>
    </message>
    <message>
        <source>You are the Cuddly Panda. Calm, kind and simply impossible not to hug.</source>
        <extracomment>scanBtn frame 8</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Eres el panda abrazable. Tranquilo, amable e imposible no abrazarlo.</translation>
    </message>
    <message>
        <source>You are the Dreamy Koala. Head in the clouds, heart in the right place.</source>
        <extracomment>scanBtn frame 9</extracomment>
        <translation>Eres el koala soñador. Cabeza en las nubes, corazón en su sitio.</translation>
    </message>
    <message>
        <source>You are the Cheeky Mouse. Small, bold and always first to find the cheese.</source>
        <extracomment>scanBtn frame 10</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Eres el ratón travieso. Pequeño, atrevido y siempre el primero en llegar al queso.</translation>
    </message>
    <message>
        <source>You are the Cool Penguin. Stays chill while everyone else is melting.</source>
        <extracomment>scanBtn frame 11</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Eres el pingüino genial. Sigue fresco mientras los demás se derriten.</translation>
    </message>
    <message>
        <source>You are the Happy Frog. Leaps into every adventure with a huge smile.</source>
        <extracomment>scanBtn frame 12</extracomment>
        <translation>Eres la rana feliz. Salta a cada aventura con una sonrisa enorme.</translation>
    </message>
    <message>
        <source>You are the Spiky Hedgehog. Prickly on the outside, sweet on the inside.</source>
        <extracomment>scanBtn frame 13</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Eres el erizo espinoso. Pincha por fuera, dulce por dentro.</translation>
    </message>
    <message>
        <source>You are the Graceful Fawn. Gentle, elegant and always lands on her feet.</source>
        <extracomment>scanBtn frame 14</extracomment>
        <translation>Eres el cervatillo grácil. Dulce, elegante y siempre cae de pie.</translation>
    </message>
    <message>
        <source>You are the Sunny Chick. Brightens up every room just by walking in.</source>
        <extracomment>scanBtn frame 15</extracomment>
        <translation>Eres el pollito radiante. Ilumina cualquier sala con solo entrar.</translation>
    </message>
    <message>
        <source>You are the Brave Lion. Born to lead, happy to share the spotlight.</source>
        <extracomment>scanBtn frame 16</extracomment>
        <translation>Eres el león valiente. Nacido para liderar, feliz de compartir el foco.</translation>
    </message>
    <message>
        <source>You are the Big Bear. Strong, loyal and seriously into naps.</source>
        <extracomment>scanBtn frame 17</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Eres el oso grandote. Fuerte, leal y muy en serio con la siesta.</translation>
    </message>
    <message>
        <source>You are the Fierce Tiger. All stripes, no fear and full of surprises.</source>
        <extracomment>scanBtn frame 18</extracomment>
        <translation>Eres el tigre feroz. Todo rayas, nada de miedo y lleno de sorpresas.</translation>
    </message>
    <message>
        <source>You are the Lone Wolf. Cool, mysterious and loyal to the pack.</source>
        <extracomment>scanBtn frame 19</extracomment>
        <translation>Eres el lobo solitario. Misterioso, genial y fiel a la manada.</translation>
    </message>
    <message>
        <source>You are the Sneaky Raccoon. Master of the great midnight snack heist.</source>
        <extracomment>scanBtn frame 20</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Eres el mapache sigiloso. Cerebro del gran robo de golosinas de medianoche.</translation>
    </message>
    <message>
        <source>You are the Cheeky Monkey. Class clown with a genius plan.</source>
        <extracomment>scanBtn frame 21</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Eres el mono bromista. Payaso de la clase con un plan genial.</translation>
    </message>
    <message>
        <source>You are the Jolly Pig. Lives for good food and even better company.</source>
        <extracomment>scanBtn frame 22</extracomment>
        <translation>Eres el cerdito alegre. Vive para la buena comida y la mejor compañía.</translation>
    </message>
    <message>
        <source>You are the Loyal Pup. Best friend material, tail always wagging.</source>
        <extracomment>scanBtn frame 23</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Eres el cachorro leal. El mejor amigo que existe, siempre feliz de verte.</translation>
    </message>
    <message>
        <source>You are the Mighty Dragon. Warm heart, fiery temper, legendary snacks.</source>
        <extracomment>scanBtn frame 24</extracomment>
        <translation>Eres el dragón poderoso. Corazón cálido, genio de fuego, meriendas legendarias.</translation>
    </message>
    <message>
        <source>You are the Chill Sloth. Never in a hurry, yet always on time for fun.</source>
        <extracomment>scanBtn frame 25</extracomment>
        <translation>Eres el perezoso zen. Nunca tiene prisa, pero llega a tiempo a la fiesta.</translation>
    </message>
    <message>
        <source>You are the Mellow Cow. Easygoing, friendly and udderly relaxed.</source>
        <extracomment>scanBtn frame 26</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Eres la vaquita tranquila. De trato fácil, pura simpatía y relax a más no poder. ¡Muuu!</translation>
    </message>
    <message>
        <source>You are the Grand Walrus. A fancy moustache and an even bigger heart.</source>
        <extracomment>scanBtn frame 27</extracomment>
        <translation>Eres la morsa majestuosa. Un bigote elegante y un corazón aún más grande.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>sexBtn, accessibleName</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Go back to the choice of male or female</source>
        <extracomment>sexBtn, accessibleDescription</extracomment>
        <translation>Volver a elegir chica o chico</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>shareBtn, accessibleName</extracomment>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Share a picture of the result</source>
        <extracomment>shareBtn, accessibleDescription</extracomment>
        <translation>Compartir una imagen del resultado</translation>
    </message>
    <message>
        <source>scanbooth: which creature are you?</source>
        <extracomment>topBanner, accessibleName</extracomment>
        <translation>scanbooth: ¿qué criatura eres?</translation>
    </message>
    <message>
        <source>Yes!</source>
        <extracomment>yes, accessibleName</extracomment>
        <translation>¡Sí!</translation>
    </message>
    <message>
        <source>Rate scanbooth in the store</source>
        <extracomment>yes, accessibleDescription</extracomment>
        <translation>Valorar scanbooth en la tienda</translation>
    </message>
    <message>
        <source>Live camera, back</source>
        <translation>Cámara en directo, trasera</translation>
    </message>
    <message>
        <source>Live camera, front</source>
        <translation>Cámara en directo, delantera</translation>
    </message>
    <message>
        <source>Live camera</source>
        <translation>Cámara en directo</translation>
    </message>
    <message>
        <source>Your photo</source>
        <translation>Tu foto</translation>
    </message>
    <message>
        <source>Photo taken for the scan</source>
        <translation>Foto tomada para el escaneo</translation>
    </message>
    <message>
        <source>no camera on</source>
        <translation>ninguna cámara activa</translation>
    </message>
    <message>
        <source>back camera on</source>
        <translation>cámara trasera activa</translation>
    </message>
    <message>
        <source>front camera on</source>
        <translation>cámara delantera activa</translation>
    </message>
    <message>
        <source>camera on</source>
        <translation>cámara activa</translation>
    </message>
    <message>
        <source>Creature Scanner 3000</source>
        <extracomment>net2, accessibleName</extracomment>
        <translatorcomment>As the strip says.</translatorcomment>
        <translation>Escáner animal 3000</translation>
    </message>
    <message>
        <source>The result is read out when the scan ends, in about nine seconds</source>
        <extracomment>scanBtn frame 3, accessibleDescription</extracomment>
        <translation>El resultado se lee al terminar el escaneo, en unos nueve segundos</translation>
    </message>
    <message>
        <source>Your creature. Share it, scan again or go back</source>
        <extracomment>scanBtn frame 4, accessibleDescription</extracomment>
        <translation>Tu criatura. Compártela, escanea otra vez o vuelve atrás</translation>
    </message>
    <message>
        <source>Place a face here</source>
        <extracomment>videoCont frame 1</extracomment>
        <translation>Pon una cara aquí</translation>
    </message>
    <message>
        <source>Sly Fox</source>
        <extracomment>scanBtn frame 4, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Zorro astuto</translation>
    </message>
    <message>
        <source>Curious Cat</source>
        <extracomment>scanBtn frame 5, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Gato curioso</translation>
    </message>
    <message>
        <source>Bouncy Bunny</source>
        <extracomment>scanBtn frame 6, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Conejo saltarín</translation>
    </message>
    <message>
        <source>Wise Owl</source>
        <extracomment>scanBtn frame 7, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Búho sabio</translation>
    </message>
    <message>
        <source>Cuddly Panda</source>
        <extracomment>scanBtn frame 8, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;achuchable&apos; is Spain only; &apos;abrazable&apos; is understood everywhere.</translatorcomment>
        <translation>Panda abrazable</translation>
    </message>
    <message>
        <source>Dreamy Koala</source>
        <extracomment>scanBtn frame 9, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Koala soñador</translation>
    </message>
    <message>
        <source>Cheeky Mouse</source>
        <extracomment>scanBtn frame 10, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;pillo&apos; reads as Spain-only slang; &apos;travieso&apos; is understood everywhere.</translatorcomment>
        <translation>Ratón travieso</translation>
    </message>
    <message>
        <source>Cool Penguin</source>
        <extracomment>scanBtn frame 11, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;guay&apos; is Spain only; &apos;genial&apos; is understood everywhere.</translatorcomment>
        <translation>Pingüino genial</translation>
    </message>
    <message>
        <source>Happy Frog</source>
        <extracomment>scanBtn frame 12, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Rana feliz</translation>
    </message>
    <message>
        <source>Spiky Hedgehog</source>
        <extracomment>scanBtn frame 13, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;pinchudo&apos; is Spain-only colloquial; the body no longer repeats the adjective.</translatorcomment>
        <translation>Erizo espinoso</translation>
    </message>
    <message>
        <source>Graceful Fawn</source>
        <extracomment>scanBtn frame 14, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Cervatillo grácil</translation>
    </message>
    <message>
        <source>Sunny Chick</source>
        <extracomment>scanBtn frame 15, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Pollito radiante</translation>
    </message>
    <message>
        <source>Brave Lion</source>
        <extracomment>scanBtn frame 16, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>León valiente</translation>
    </message>
    <message>
        <source>Big Bear</source>
        <extracomment>scanBtn frame 17, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;gran&apos; goes before its noun, which the title (animal first) cannot show; &apos;grandote&apos; is affectionate and follows it.</translatorcomment>
        <translation>Oso grandote</translation>
    </message>
    <message>
        <source>Fierce Tiger</source>
        <extracomment>scanBtn frame 18, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Tigre feroz</translation>
    </message>
    <message>
        <source>Lone Wolf</source>
        <extracomment>scanBtn frame 19, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Lobo solitario</translation>
    </message>
    <message>
        <source>Sneaky Raccoon</source>
        <extracomment>scanBtn frame 20, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;nevera&apos; is not the fridge&apos;s name in every country; the heist is of sweets instead.</translatorcomment>
        <translation>Mapache sigiloso</translation>
    </message>
    <message>
        <source>Cheeky Monkey</source>
        <extracomment>scanBtn frame 21, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;travieso&apos; now names the mouse; the monkey is the joker of the class.</translatorcomment>
        <translation>Mono bromista</translation>
    </message>
    <message>
        <source>Jolly Pig</source>
        <extracomment>scanBtn frame 22, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Cerdito alegre</translation>
    </message>
    <message>
        <source>Loyal Pup</source>
        <extracomment>scanBtn frame 23, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;cola&apos; is slang for the bottom in several countries; &apos;de serie&apos; is Spain-only.</translatorcomment>
        <translation>Cachorro leal</translation>
    </message>
    <message>
        <source>Mighty Dragon</source>
        <extracomment>scanBtn frame 24, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Dragón poderoso</translation>
    </message>
    <message>
        <source>Chill Sloth</source>
        <extracomment>scanBtn frame 25, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Perezoso zen</translation>
    </message>
    <message>
        <source>Mellow Cow</source>
        <extracomment>scanBtn frame 26, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;vaca&apos; said of a person is an insult, and this is a boy&apos;s result: the affectionate &apos;vaquita&apos;; the body no longer gives the boy feminine adjectives.</translatorcomment>
        <translation>Vaquita tranquila</translation>
    </message>
    <message>
        <source>Grand Walrus</source>
        <extracomment>scanBtn frame 27, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Morsa majestuosa</translation>
    </message>
    <message>
        <source>Your photo: %1</source>
        <translatorcomment>New: the picture area&apos;s name once a picked photo is placed; %1 is the file&apos;s name.</translatorcomment>
        <translation>Tu foto: %1</translation>
    </message>
    <message>
        <source>Your photo: %1 placed</source>
        <translatorcomment>New: told once as the photo is placed; %1 is the file&apos;s name.</translatorcomment>
        <translation>Tu foto: %1, colocada</translation>
    </message>
</context>
<context>
    <name>artwork</name>
    <message>
        <source>Who is stepping in?</source>
        <comment>svg/background1.svg</comment>
        <extracomment>one line</extracomment>
        <translation>¿Quién entra en la cabina?</translation>
    </message>
    <message>
        <source>Just for fun. No photo leaves your phone.</source>
        <comment>svg/background1.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;móvil&apos; is Spain only; &apos;teléfono&apos; is understood everywhere.</translatorcomment>
        <translation>Solo por diversión. Ninguna foto sale de tu teléfono.</translation>
    </message>
    <message>
        <source>Enjoying scanbooth?</source>
        <comment>svg/feedbackMenu.svg</comment>
        <extracomment>one line</extracomment>
        <translation>¿Te gusta scanbooth?</translation>
    </message>
    <message>
        <source>Rate us! It takes two taps and
helps more creatures get found.</source>
        <comment>svg/feedbackMenu.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translation>¡Valóranos! Son dos toques y ayudan a encontrar más criaturas.</translation>
    </message>
    <message>
        <source>FEMALE</source>
        <comment>svg/femaleBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>CHICA</translation>
    </message>
    <message>
        <source>PICK A PHOTO</source>
        <comment>svg/insertBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ELEGIR FOTO</translation>
    </message>
    <message>
        <source>USE CAMERA</source>
        <comment>svg/makeBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>USAR CÁMARA</translation>
    </message>
    <message>
        <source>MALE</source>
        <comment>svg/maleBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>CHICO</translation>
    </message>
    <message>
        <source>CREATURE SCANNER 3000</source>
        <comment>svg/net2.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;ESCÁNER DE CRIATURAS 3000&apos; did not fit the strip at a readable size.</translatorcomment>
        <translation>ESCÁNER ANIMAL 3000</translation>
    </message>
    <message>
        <source>SCAN AGAIN</source>
        <comment>svg/newBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>OTRA VEZ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <comment>svg/no.svg</comment>
        <extracomment>one line</extracomment>
        <translation>AHORA NO</translation>
    </message>
    <message>
        <source>SCAN</source>
        <comment>svg/scanBtn-01.svg</comment>
        <extracomment>one line</extracomment>
        <translation>¡DALE!</translation>
    </message>
    <message>
        <source>NO FACE FOUND</source>
        <comment>svg/scanBtn-02.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;NI RASTRO DE CARA&apos; did not fit at a readable size; playful, as the Portuguese &apos;CADÊ O ROSTO?&apos;.</translatorcomment>
        <translation>¿Y TU CARA?</translation>
    </message>
    <message>
        <source>Face the camera in good light
and try again.</source>
        <comment>svg/scanBtn-02.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translation>Mira a la cámara con buena luz y vuelve a probar.</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <comment>svg/scanBtn-03.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;ESCANEANDO&apos; did not fit at a readable size; &apos;BUSCANDO&apos; (looking for your animal) does.</translatorcomment>
        <translation>BUSCANDO</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <comment>svg/scanBtn-03.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>The ellipsis character, not three full stops.</translatorcomment>
        <translation>No te muevas…</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>SLY</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>ASTUTO</translation>
    </message>
    <message>
        <source>FOX</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>ZORRO</translation>
    </message>
    <message>
        <source>Quick wits and a grin that
gets you out of anything.</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Mente rápida y una sonrisa que te saca de todo.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>CURIOUS</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>CURIOSO</translation>
    </message>
    <message>
        <source>CAT</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>GATO</translation>
    </message>
    <message>
        <source>Nine lives, zero regrets
and always the last word.</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Siete vidas, cero remordimientos y siempre la última palabra.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>BOUNCY</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>SALTARÍN</translation>
    </message>
    <message>
        <source>BUNNY</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>CONEJO</translation>
    </message>
    <message>
        <source>Full of energy, big ideas
and even bigger snacks.</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Pura energía, grandes ideas y meriendas aún más grandes.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>WISE</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>SABIO</translation>
    </message>
    <message>
        <source>OWL</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>BÚHO</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>CUDDLY</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;achuchable&apos; is Spain only; &apos;abrazable&apos; is understood everywhere.</translatorcomment>
        <translation>ABRAZABLE</translation>
    </message>
    <message>
        <source>PANDA</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;achuchable&apos; is Spain only; &apos;abrazable&apos; is understood everywhere.</translatorcomment>
        <translation>PANDA</translation>
    </message>
    <message>
        <source>Calm, kind and simply
impossible not to hug.</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;achuchable&apos; is Spain only; &apos;abrazable&apos; is understood everywhere.</translatorcomment>
        <translation>Tranquilo, amable e imposible no abrazarlo.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>DREAMY</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>SOÑADOR</translation>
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
        <translation>Cabeza en las nubes, corazón en su sitio.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>CHEEKY</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;pillo&apos; reads as Spain-only slang; &apos;travieso&apos; is understood everywhere.</translatorcomment>
        <translation>TRAVIESO</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;pillo&apos; reads as Spain-only slang; &apos;travieso&apos; is understood everywhere.</translatorcomment>
        <translation>RATÓN</translation>
    </message>
    <message>
        <source>Small, bold and always
first to find the cheese.</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;pillo&apos; reads as Spain-only slang; &apos;travieso&apos; is understood everywhere.</translatorcomment>
        <translation>Pequeño, atrevido y siempre el primero en llegar al queso.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>COOL</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;guay&apos; is Spain only; &apos;genial&apos; is understood everywhere.</translatorcomment>
        <translation>GENIAL</translation>
    </message>
    <message>
        <source>PENGUIN</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;guay&apos; is Spain only; &apos;genial&apos; is understood everywhere.</translatorcomment>
        <translation>PINGÜINO</translation>
    </message>
    <message>
        <source>Stays chill while everyone
else is melting.</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;guay&apos; is Spain only; &apos;genial&apos; is understood everywhere.</translatorcomment>
        <translation>Sigue fresco mientras los demás se derriten.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES LA</translation>
    </message>
    <message>
        <source>HAPPY</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>FELIZ</translation>
    </message>
    <message>
        <source>FROG</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>RANA</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>SPIKY</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;pinchudo&apos; is Spain-only colloquial; the body no longer repeats the adjective.</translatorcomment>
        <translation>ESPINOSO</translation>
    </message>
    <message>
        <source>HEDGEHOG</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;pinchudo&apos; is Spain-only colloquial; the body no longer repeats the adjective.</translatorcomment>
        <translation>ERIZO</translation>
    </message>
    <message>
        <source>Prickly on the outside,
sweet on the inside.</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;pinchudo&apos; is Spain-only colloquial; the body no longer repeats the adjective.</translatorcomment>
        <translation>Pincha por fuera, dulce por dentro.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>GRACEFUL</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>GRÁCIL</translation>
    </message>
    <message>
        <source>FAWN</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>CERVATILLO</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>SUNNY</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>RADIANTE</translation>
    </message>
    <message>
        <source>CHICK</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>POLLITO</translation>
    </message>
    <message>
        <source>Brightens up every room
just by walking in.</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Ilumina cualquier sala con solo entrar.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>BRAVE</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>VALIENTE</translation>
    </message>
    <message>
        <source>LION</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>LEÓN</translation>
    </message>
    <message>
        <source>Born to lead, happy to
share the spotlight.</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Nacido para liderar, feliz de compartir el foco.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>BIG</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;gran&apos; goes before its noun, which the title (animal first) cannot show; &apos;grandote&apos; is affectionate and follows it.</translatorcomment>
        <translation>GRANDOTE</translation>
    </message>
    <message>
        <source>BEAR</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;gran&apos; goes before its noun, which the title (animal first) cannot show; &apos;grandote&apos; is affectionate and follows it.</translatorcomment>
        <translation>OSO</translation>
    </message>
    <message>
        <source>Strong, loyal and
seriously into naps.</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;gran&apos; goes before its noun, which the title (animal first) cannot show; &apos;grandote&apos; is affectionate and follows it.</translatorcomment>
        <translation>Fuerte, leal y muy en serio con la siesta.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>FIERCE</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>FEROZ</translation>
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
        <translation>Todo rayas, nada de miedo y lleno de sorpresas.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>LONE</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>SOLITARIO</translation>
    </message>
    <message>
        <source>WOLF</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>LOBO</translation>
    </message>
    <message>
        <source>Cool, mysterious and
loyal to the pack.</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Misterioso, genial y fiel a la manada.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>SNEAKY</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;nevera&apos; is not the fridge&apos;s name in every country; the heist is of sweets instead.</translatorcomment>
        <translation>SIGILOSO</translation>
    </message>
    <message>
        <source>RACCOON</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;nevera&apos; is not the fridge&apos;s name in every country; the heist is of sweets instead.</translatorcomment>
        <translation>MAPACHE</translation>
    </message>
    <message>
        <source>Master of the great
midnight snack heist.</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;nevera&apos; is not the fridge&apos;s name in every country; the heist is of sweets instead.</translatorcomment>
        <translation>Cerebro del gran robo de golosinas de medianoche.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>CHEEKY</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;travieso&apos; now names the mouse; the monkey is the joker of the class.</translatorcomment>
        <translation>BROMISTA</translation>
    </message>
    <message>
        <source>MONKEY</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;travieso&apos; now names the mouse; the monkey is the joker of the class.</translatorcomment>
        <translation>MONO</translation>
    </message>
    <message>
        <source>Class clown with a
genius plan.</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;travieso&apos; now names the mouse; the monkey is the joker of the class.</translatorcomment>
        <translation>Payaso de la clase con un plan genial.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>JOLLY</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>ALEGRE</translation>
    </message>
    <message>
        <source>PIG</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>CERDITO</translation>
    </message>
    <message>
        <source>Lives for good food and
even better company.</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Vive para la buena comida y la mejor compañía.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>LOYAL</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;cola&apos; is slang for the bottom in several countries; &apos;de serie&apos; is Spain-only.</translatorcomment>
        <translation>LEAL</translation>
    </message>
    <message>
        <source>PUP</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;cola&apos; is slang for the bottom in several countries; &apos;de serie&apos; is Spain-only.</translatorcomment>
        <translation>CACHORRO</translation>
    </message>
    <message>
        <source>Best friend material,
tail always wagging.</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;cola&apos; is slang for the bottom in several countries; &apos;de serie&apos; is Spain-only.</translatorcomment>
        <translation>El mejor amigo que existe, siempre feliz de verte.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
    </message>
    <message>
        <source>MIGHTY</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>PODEROSO</translation>
    </message>
    <message>
        <source>DRAGON</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>DRAGÓN</translation>
    </message>
    <message>
        <source>Warm heart, fiery temper,
legendary snacks.</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Corazón cálido, genio de fuego, meriendas legendarias.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES EL</translation>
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
        <translation>PEREZOSO</translation>
    </message>
    <message>
        <source>Never in a hurry, yet
always on time for fun.</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Nunca tiene prisa, pero llega a tiempo a la fiesta.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES LA</translation>
    </message>
    <message>
        <source>MELLOW</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;vaca&apos; said of a person is an insult, and this is a boy&apos;s result: the affectionate &apos;vaquita&apos;; the body no longer gives the boy feminine adjectives.</translatorcomment>
        <translation>TRANQUILA</translation>
    </message>
    <message>
        <source>COW</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;vaca&apos; said of a person is an insult, and this is a boy&apos;s result: the affectionate &apos;vaquita&apos;; the body no longer gives the boy feminine adjectives.</translatorcomment>
        <translation>VAQUITA</translation>
    </message>
    <message>
        <source>Easygoing, friendly and
udderly relaxed.</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;vaca&apos; said of a person is an insult, and this is a boy&apos;s result: the affectionate &apos;vaquita&apos;; the body no longer gives the boy feminine adjectives.</translatorcomment>
        <translation>De trato fácil, pura simpatía y relax a más no poder. ¡Muuu!</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ERES LA</translation>
    </message>
    <message>
        <source>GRAND</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>MAJESTUOSA</translation>
    </message>
    <message>
        <source>WALRUS</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>MORSA</translation>
    </message>
    <message>
        <source>A fancy moustache and
an even bigger heart.</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Un bigote elegante y un corazón aún más grande.</translation>
    </message>
    <message>
        <source>BACK</source>
        <comment>svg/sexBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>SHARE</source>
        <comment>svg/shareBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>COMPARTIR</translation>
    </message>
    <message>
        <source>Which creature are you?</source>
        <comment>svg/topBanner.svg</comment>
        <extracomment>one line</extracomment>
        <translation>¿Qué criatura eres?</translation>
    </message>
    <message>
        <source>Place a face here</source>
        <comment>svg/videoCont.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Pon una cara aquí</translation>
    </message>
    <message>
        <source>YES!</source>
        <comment>svg/yes.svg</comment>
        <extracomment>one line</extracomment>
        <translation>¡SÍ!</translation>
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
        <translation>Trasnochador, lo sabe todo y dice lo justo.</translation>
    </message>
    <message>
        <source>Leaps into every
adventure with
a huge smile.</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>The English is broken into three lines now; the words are as before.</translatorcomment>
        <translation>Salta a cada aventura con una sonrisa enorme.</translation>
    </message>
    <message>
        <source>Gentle, elegant and
always lands on her feet.</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>The English is broken into three lines now; the words are as before.</translatorcomment>
        <translation>Dulce, elegante y siempre cae de pie.</translation>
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
        <translation>Juego de escáner de caras</translation>
    </message>
    <message>
        <source>Scan a face with the camera or a photo and find out which creature it is</source>
        <extracomment>the desktop entry&apos;s Comment</extracomment>
        <translation>Escanea una cara con la cámara o una foto y descubre qué criatura es</translation>
    </message>
    <message>
        <source>scan;face;camera;photo;creature;fun;</source>
        <extracomment>search words of the desktop entry: apart by semicolons, and one at the end</extracomment>
        <translation>escanear;escáner;cara;cámara;foto;criatura;juego;diversión;</translation>
    </message>
</context>
<context>
    <name>metainfo</name>
    <message>
        <source>Scan a face and find out which creature it is</source>
        <extracomment>the software catalogue&apos;s summary</extracomment>
        <translation>Escanea una cara y descubre qué criatura es</translation>
    </message>
    <message>
        <source>A night-time face scanner booth for phones and tablets. Choose male or female, show a face to the live camera or pick a photo, and press scan: the scanner&apos;s net sweeps over the face to a hum and reveals one of twelve creatures.</source>
        <extracomment>a paragraph of the software catalogue&apos;s description</extracomment>
        <translation>Una cabina nocturna de escaneo de caras para móviles y tabletas. Elige chica o chico, enseña una cara a la cámara o elige una foto, y pulsa escanear: la red del escáner recorre la cara con un zumbido y revela una de doce criaturas.</translation>
    </message>
    <message>
        <source>Share a screenshot of the result, scan again, or go back and choose again. The music is silent while the app is in the background.</source>
        <extracomment>a paragraph of the software catalogue&apos;s description</extracomment>
        <translation>Comparte una captura del resultado, escanea otra vez o vuelve atrás para elegir de nuevo. La música calla mientras la app está en segundo plano.</translation>
    </message>
    <message>
        <source>The scanner&apos;s net over a face from the camera</source>
        <extracomment>the software catalogue&apos;s caption</extracomment>
        <translation>La red del escáner sobre una cara de la cámara</translation>
    </message>
</context>
</TS>
