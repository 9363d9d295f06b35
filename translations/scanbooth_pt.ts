<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>FileDialogCameraRoll</name>
    <message>
        <source>Choose a picture</source>
        <translation>Escolha uma imagem</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Other files…</source>
        <translation>Outros arquivos…</translation>
    </message>
    <message>
        <source>Choose a picture from all your files</source>
        <translation>Escolher uma imagem entre todos os seus arquivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close the gallery without choosing a picture</source>
        <translation>Fechar a galeria sem escolher uma imagem</translation>
    </message>
    <message>
        <source>There is no pictures folder here (%1).</source>
        <translation>Não há pasta de imagens aqui (%1).</translation>
    </message>
    <message>
        <source>There are no pictures in %1 yet.</source>
        <translation>Ainda não há imagens em %1.</translation>
    </message>
    <message>
        <source>Place this picture</source>
        <translation>Colocar esta imagem</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share with ...</source>
        <translatorcomment>The ellipsis character, not three full stops.</translatorcomment>
        <translation>Compartilhar com…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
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
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>Not saved: every name for it in %1 is taken.</source>
        <translation>Não salvo: todos os nomes em %1 já estão em uso.</translation>
    </message>
    <message>
        <source>Not copied: there is no clipboard here.</source>
        <translation>Não copiado: não há área de transferência aqui.</translation>
    </message>
    <message>
        <source>Not copied: the clipboard did not take the picture.</source>
        <translation>Não copiado: a área de transferência recusou a imagem.</translation>
    </message>
    <message>
        <source>Copied the picture and the link.</source>
        <translation>Imagem e link copiados.</translation>
    </message>
    <message>
        <source>Saved to %1, but no viewer opened it.</source>
        <translation>Salvo em %1, mas nenhum visualizador abriu.</translation>
    </message>
    <message>
        <source>Not saved: the picture cannot be made into a PNG.</source>
        <translation>Não salvo: não dá para transformar a imagem em PNG.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Não salvo: %1.</translation>
    </message>
    <message>
        <source>Not saved: the pictures folder %1 cannot be used (%2).</source>
        <translation>Não salvo: não dá para usar a pasta de imagens %1 (%2).</translation>
    </message>
    <message>
        <source>Not saved in %1: %2.</source>
        <translation>Não salvo em %1: %2.</translation>
    </message>
    <message>
        <source>Picture of your result</source>
        <translation>Imagem do resultado</translation>
    </message>
    <message>
        <source>Picture of your result: %1</source>
        <translation>Imagem do resultado: %1</translation>
    </message>
    <message>
        <source>Save the picture in your Pictures folder</source>
        <translation>Salvar a imagem na pasta Imagens</translation>
    </message>
    <message>
        <source>Copy the picture and the link, to paste them elsewhere</source>
        <translation>Copiar a imagem e o link para colá-los em outro lugar</translation>
    </message>
    <message>
        <source>Save the picture and open it in your picture viewer</source>
        <translation>Salvar a imagem e abri-la no visualizador de imagens</translation>
    </message>
    <message>
        <source>Close the share sheet and go back to your result</source>
        <translation>Fechar o painel de compartilhar e voltar ao resultado</translation>
    </message>
    <message>
        <source>Send by &amp;e-mail</source>
        <translation>Enviar por &amp;e-mail</translation>
    </message>
    <message>
        <source>Write an e-mail with the picture attached and the message and the link in it</source>
        <translation>Escrever um e-mail com a imagem anexada e a mensagem e o link nele</translation>
    </message>
    <message>
        <source>Open &amp;with…</source>
        <translation>Abrir &amp;com…</translation>
    </message>
    <message>
        <source>Choose a program to send or edit the picture with, such as a chat</source>
        <translation>Escolher um programa para enviar ou editar a imagem, como um chat</translation>
    </message>
    <message>
        <source>Handed the picture to your e-mail program.</source>
        <translation>A imagem foi passada ao seu programa de e-mail.</translation>
    </message>
    <message>
        <source>Saved to %1, but no e-mail program took it.</source>
        <translation>Salva em %1, mas nenhum programa de e-mail a recebeu.</translation>
    </message>
    <message>
        <source>Handed the picture to the program you chose.</source>
        <translation>A imagem foi passada ao programa que você escolheu.</translation>
    </message>
    <message>
        <source>Saved to %1, but no program took it.</source>
        <translation>Salva em %1, mas nenhum programa a recebeu.</translation>
    </message>
</context>
<context>
    <name>accessible</name>
    <message>
        <source>Switch camera</source>
        <extracomment>cameraBtn, accessibleName</extracomment>
        <translation>Trocar de câmera</translation>
    </message>
    <message>
        <source>Use the other camera, front or back</source>
        <extracomment>cameraBtn, accessibleDescription</extracomment>
        <translation>Usar a outra câmera, frontal ou traseira</translation>
    </message>
    <message>
        <source>Rate scanbooth</source>
        <extracomment>feedbackButton, accessibleName</extracomment>
        <translation>Avaliar o scanbooth</translation>
    </message>
    <message>
        <source>Open the rating prompt</source>
        <extracomment>feedbackButton, accessibleDescription</extracomment>
        <translation>Abrir o pedido de avaliação</translation>
    </message>
    <message>
        <source>Enjoying scanbooth?</source>
        <extracomment>feedbackMenu, accessibleName</extracomment>
        <translation>Curtindo o scanbooth?</translation>
    </message>
    <message>
        <source>Rate us! It takes two taps and helps more creatures get found.</source>
        <extracomment>feedbackMenu, accessibleDescription</extracomment>
        <translation>Avalie a gente! São dois toques e mais criaturas serão encontradas.</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>femaleBtn, accessibleName</extracomment>
        <translation>Menina</translation>
    </message>
    <message>
        <source>Choose female and go on to the photo</source>
        <extracomment>femaleBtn, accessibleDescription</extracomment>
        <translation>Escolher menina e ir para a foto</translation>
    </message>
    <message>
        <source>Pick a photo</source>
        <extracomment>insertBtn, accessibleName</extracomment>
        <translation>Escolher foto</translation>
    </message>
    <message>
        <source>Choose a picture from the camera roll to scan</source>
        <extracomment>insertBtn, accessibleDescription</extracomment>
        <translation>Escolher uma imagem da galeria para escanear</translation>
    </message>
    <message>
        <source>Use camera</source>
        <extracomment>makeBtn, accessibleName</extracomment>
        <translation>Usar câmera</translation>
    </message>
    <message>
        <source>Scan the face the live camera shows</source>
        <extracomment>makeBtn, accessibleDescription</extracomment>
        <translation>Escanear o rosto que a câmera mostra</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>maleBtn, accessibleName</extracomment>
        <translation>Menino</translation>
    </message>
    <message>
        <source>Choose male and go on to the photo</source>
        <extracomment>maleBtn, accessibleDescription</extracomment>
        <translation>Escolher menino e ir para a foto</translation>
    </message>
    <message>
        <source>Scan again</source>
        <extracomment>newBtn, accessibleName</extracomment>
        <translation>De novo</translation>
    </message>
    <message>
        <source>Start a new scan of the same gender</source>
        <extracomment>newBtn, accessibleDescription</extracomment>
        <translation>Começar outro escaneamento com a mesma escolha</translation>
    </message>
    <message>
        <source>Not now</source>
        <extracomment>no, accessibleName</extracomment>
        <translatorcomment>As the button says.</translatorcomment>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Close the rating prompt</source>
        <extracomment>no, accessibleDescription</extracomment>
        <translation>Fechar o pedido de avaliação</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>scanBtn, accessibleName
----------
scanBtn frame 1</extracomment>
        <translation>Bora!</translation>
    </message>
    <message>
        <source>Find out which creature the face is</source>
        <extracomment>scanBtn, accessibleDescription</extracomment>
        <translation>Descobrir que criatura é esse rosto</translation>
    </message>
    <message>
        <source>No face found. Face the camera in good light and try again.</source>
        <extracomment>scanBtn frame 2</extracomment>
        <translation>Cadê o rosto? Olhe para a câmera com boa luz e tente de novo.</translation>
    </message>
    <message>
        <source>Scanning. Hold still.</source>
        <extracomment>scanBtn frame 3</extracomment>
        <translatorcomment>As the card says; &apos;Não se mexa&apos; fits both genders.</translatorcomment>
        <translation>Buscando. Não se mexa.</translation>
    </message>
    <message>
        <source>You are the Sly Fox. Quick wits and a grin that gets you out of anything.</source>
        <extracomment>scanBtn frame 4</extracomment>
        <translation>Você é a raposa esperta. Raciocínio rápido e um sorriso que livra você de tudo.</translation>
    </message>
    <message>
        <source>You are the Curious Cat. Nine lives, zero regrets and always the last word.</source>
        <extracomment>scanBtn frame 5</extracomment>
        <translation>Você é o gato curioso. Sete vidas, zero arrependimentos e sempre a última palavra.</translation>
    </message>
    <message>
        <source>You are the Bouncy Bunny. Full of energy, big ideas and even bigger snacks.</source>
        <extracomment>scanBtn frame 6</extracomment>
        <translation>Você é o coelho saltitante. Cheio de energia, grandes ideias e lanches maiores ainda.</translation>
    </message>
    <message>
        <source>You are the Wise Owl. Up late, knows everything, says just enough.</source>
        <extracomment>scanBtn frame 7</extracomment>
        <translation>Você é a coruja sábia. Dorme tarde, sabe tudo e fala só o necessário.</translation>
    </message>
    <message>
        <source>You are the Cuddly Panda. Calm, kind and simply impossible not to hug.</source>
        <extracomment>scanBtn frame 8</extracomment>
        <translation>Você é o panda fofinho. Calmo, gentil e simplesmente impossível não abraçar.</translation>
    </message>
    <message>
        <source>You are the Dreamy Koala. Head in the clouds, heart in the right place.</source>
        <extracomment>scanBtn frame 9</extracomment>
        <translation>Você é o coala sonhador. Cabeça nas nuvens, coração no lugar certo.</translation>
    </message>
    <message>
        <source>You are the Cheeky Mouse. Small, bold and always first to find the cheese.</source>
        <extracomment>scanBtn frame 10</extracomment>
        <translation>Você é a ratinha atrevida. Pequena, ousada e sempre a primeira a achar o queijo.</translation>
    </message>
    <message>
        <source>You are the Cool Penguin. Stays chill while everyone else is melting.</source>
        <extracomment>scanBtn frame 11</extracomment>
        <translation>Você é o pinguim descolado. Fica de boa enquanto todo mundo derrete.</translation>
    </message>
    <message>
        <source>You are the Happy Frog. Leaps into every adventure with a huge smile.</source>
        <extracomment>scanBtn frame 12</extracomment>
        <translation>Você é a rã feliz. Pula em toda aventura com um sorrisão.</translation>
    </message>
    <message>
        <source>You are the Spiky Hedgehog. Prickly on the outside, sweet on the inside.</source>
        <extracomment>scanBtn frame 13</extracomment>
        <translation>Você é o ouriço espinhoso. Espinhos por fora, docinho por dentro.</translation>
    </message>
    <message>
        <source>You are the Graceful Fawn. Gentle, elegant and always lands on her feet.</source>
        <extracomment>scanBtn frame 14</extracomment>
        <translation>Você é a corça graciosa. Gentil, elegante e sempre cai de pé.</translation>
    </message>
    <message>
        <source>You are the Sunny Chick. Brightens up every room just by walking in.</source>
        <extracomment>scanBtn frame 15</extracomment>
        <translation>Você é o pintinho radiante. Ilumina qualquer lugar só de entrar.</translation>
    </message>
    <message>
        <source>You are the Brave Lion. Born to lead, happy to share the spotlight.</source>
        <extracomment>scanBtn frame 16</extracomment>
        <translation>Você é o leão corajoso. Nasceu para liderar e adora dividir os holofotes.</translation>
    </message>
    <message>
        <source>You are the Big Bear. Strong, loyal and seriously into naps.</source>
        <extracomment>scanBtn frame 17</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Você é o urso grandão. Forte, leal e muito sério quando o assunto é soneca.</translation>
    </message>
    <message>
        <source>You are the Fierce Tiger. All stripes, no fear and full of surprises.</source>
        <extracomment>scanBtn frame 18</extracomment>
        <translation>Você é o tigre feroz. Só listras, zero medo e cheio de surpresas.</translation>
    </message>
    <message>
        <source>You are the Lone Wolf. Cool, mysterious and loyal to the pack.</source>
        <extracomment>scanBtn frame 19</extracomment>
        <translation>Você é o lobo solitário. Misterioso, estiloso e fiel à alcateia.</translation>
    </message>
    <message>
        <source>You are the Sneaky Raccoon. Master of the great midnight snack heist.</source>
        <extracomment>scanBtn frame 20</extracomment>
        <translation>Você é o guaxinim sorrateiro. Mestre do grande assalto à geladeira da meia-noite.</translation>
    </message>
    <message>
        <source>You are the Cheeky Monkey. Class clown with a genius plan.</source>
        <extracomment>scanBtn frame 21</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Você é o mico sapeca. Palhaço da turma com um plano genial.</translation>
    </message>
    <message>
        <source>You are the Jolly Pig. Lives for good food and even better company.</source>
        <extracomment>scanBtn frame 22</extracomment>
        <translation>Você é o porquinho alegre. Vive para comida boa e companhia melhor ainda.</translation>
    </message>
    <message>
        <source>You are the Loyal Pup. Best friend material, tail always wagging.</source>
        <extracomment>scanBtn frame 23</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Você é o cãozinho fiel. Melhor amigo de fábrica, sempre feliz em te ver.</translation>
    </message>
    <message>
        <source>You are the Mighty Dragon. Warm heart, fiery temper, legendary snacks.</source>
        <extracomment>scanBtn frame 24</extracomment>
        <translation>Você é o dragão poderoso. Coração quente, pavio curto, lanches lendários.</translation>
    </message>
    <message>
        <source>You are the Chill Sloth. Never in a hurry, yet always on time for fun.</source>
        <extracomment>scanBtn frame 25</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Você é o bicho-preguiça zen. Nunca tem pressa, mas nunca perde a diversão.</translation>
    </message>
    <message>
        <source>You are the Mellow Cow. Easygoing, friendly and udderly relaxed.</source>
        <extracomment>scanBtn frame 26</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Você é a vaquinha tranquila. Gente boa, sossego puro e relax até o último mu.</translation>
    </message>
    <message>
        <source>You are the Grand Walrus. A fancy moustache and an even bigger heart.</source>
        <extracomment>scanBtn frame 27</extracomment>
        <translation>Você é a morsa majestosa. Um bigode chique e um coração maior ainda.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>sexBtn, accessibleName</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go back to the choice of male or female</source>
        <extracomment>sexBtn, accessibleDescription</extracomment>
        <translation>Voltar para a escolha de menina ou menino</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>shareBtn, accessibleName</extracomment>
        <translatorcomment>As the button says.</translatorcomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Share a picture of the result</source>
        <extracomment>shareBtn, accessibleDescription</extracomment>
        <translation>Compartilhar uma imagem do resultado</translation>
    </message>
    <message>
        <source>scanbooth: which creature are you?</source>
        <extracomment>topBanner, accessibleName</extracomment>
        <translation>scanbooth: que criatura é você?</translation>
    </message>
    <message>
        <source>Yes!</source>
        <extracomment>yes, accessibleName</extracomment>
        <translation>Sim!</translation>
    </message>
    <message>
        <source>Rate scanbooth in the store</source>
        <extracomment>yes, accessibleDescription</extracomment>
        <translation>Avaliar o scanbooth na loja</translation>
    </message>
    <message>
        <source>Live camera, back</source>
        <translation>Câmera ao vivo, traseira</translation>
    </message>
    <message>
        <source>Live camera, front</source>
        <translation>Câmera ao vivo, frontal</translation>
    </message>
    <message>
        <source>Live camera</source>
        <translation>Câmera ao vivo</translation>
    </message>
    <message>
        <source>Your photo</source>
        <translation>Sua foto</translation>
    </message>
    <message>
        <source>Photo taken for the scan</source>
        <translation>Foto tirada para o escaneamento</translation>
    </message>
    <message>
        <source>no camera on</source>
        <translation>nenhuma câmera ligada</translation>
    </message>
    <message>
        <source>back camera on</source>
        <translation>câmera traseira ligada</translation>
    </message>
    <message>
        <source>front camera on</source>
        <translation>câmera frontal ligada</translation>
    </message>
    <message>
        <source>camera on</source>
        <translation>câmera ligada</translation>
    </message>
    <message>
        <source>Creature Scanner 3000</source>
        <extracomment>net2, accessibleName</extracomment>
        <translatorcomment>As the strip says.</translatorcomment>
        <translation>Scanner de bichos 3000</translation>
    </message>
    <message>
        <source>The result is read out when the scan ends, in about nine seconds</source>
        <extracomment>scanBtn frame 3, accessibleDescription</extracomment>
        <translation>O resultado é lido quando o escaneamento termina, em cerca de nove segundos</translation>
    </message>
    <message>
        <source>Your creature. Share it, scan again or go back</source>
        <extracomment>scanBtn frame 4, accessibleDescription</extracomment>
        <translation>Sua criatura. Compartilhe, escaneie de novo ou volte</translation>
    </message>
    <message>
        <source>Place a face here</source>
        <extracomment>videoCont frame 1</extracomment>
        <translation>Coloque um rosto aqui</translation>
    </message>
    <message>
        <source>Sly Fox</source>
        <extracomment>scanBtn frame 4, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Raposa esperta</translation>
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
        <translation>Coelho saltitante</translation>
    </message>
    <message>
        <source>Wise Owl</source>
        <extracomment>scanBtn frame 7, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Coruja sábia</translation>
    </message>
    <message>
        <source>Cuddly Panda</source>
        <extracomment>scanBtn frame 8, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Panda fofinho</translation>
    </message>
    <message>
        <source>Dreamy Koala</source>
        <extracomment>scanBtn frame 9, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Coala sonhador</translation>
    </message>
    <message>
        <source>Cheeky Mouse</source>
        <extracomment>scanBtn frame 10, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Ratinha atrevida</translation>
    </message>
    <message>
        <source>Cool Penguin</source>
        <extracomment>scanBtn frame 11, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Pinguim descolado</translation>
    </message>
    <message>
        <source>Happy Frog</source>
        <extracomment>scanBtn frame 12, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Rã feliz</translation>
    </message>
    <message>
        <source>Spiky Hedgehog</source>
        <extracomment>scanBtn frame 13, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Ouriço espinhoso</translation>
    </message>
    <message>
        <source>Graceful Fawn</source>
        <extracomment>scanBtn frame 14, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Corça graciosa</translation>
    </message>
    <message>
        <source>Sunny Chick</source>
        <extracomment>scanBtn frame 15, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Pintinho radiante</translation>
    </message>
    <message>
        <source>Brave Lion</source>
        <extracomment>scanBtn frame 16, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Leão corajoso</translation>
    </message>
    <message>
        <source>Big Bear</source>
        <extracomment>scanBtn frame 17, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;grande&apos; before its noun cannot follow the animal in the title; &apos;grandão&apos; is affectionate and follows it.</translatorcomment>
        <translation>Urso grandão</translation>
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
        <translation>Lobo solitário</translation>
    </message>
    <message>
        <source>Sneaky Raccoon</source>
        <extracomment>scanBtn frame 20, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Guaxinim sorrateiro</translation>
    </message>
    <message>
        <source>Cheeky Monkey</source>
        <extracomment>scanBtn frame 21, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;macaco&apos; said of a person is a racist slur in Brazil; the &apos;mico&apos; (marmoset) is the playful little monkey.</translatorcomment>
        <translation>Mico sapeca</translation>
    </message>
    <message>
        <source>Jolly Pig</source>
        <extracomment>scanBtn frame 22, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Porquinho alegre</translation>
    </message>
    <message>
        <source>Loyal Pup</source>
        <extracomment>scanBtn frame 23, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;rabinho&apos; reads as a double meaning in Brazil.</translatorcomment>
        <translation>Cãozinho fiel</translation>
    </message>
    <message>
        <source>Mighty Dragon</source>
        <extracomment>scanBtn frame 24, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Dragão poderoso</translation>
    </message>
    <message>
        <source>Chill Sloth</source>
        <extracomment>scanBtn frame 25, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;preguiça&apos; alone means laziness; the animal is &apos;bicho-preguiça&apos;, in two lines.</translatorcomment>
        <translation>Bicho-preguiça zen</translation>
    </message>
    <message>
        <source>Mellow Cow</source>
        <extracomment>scanBtn frame 26, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;vaca&apos; said of a person is a strong insult in Brazil, and this is a boy&apos;s result: the affectionate &apos;vaquinha&apos;; the body no longer gives the boy feminine adjectives.</translatorcomment>
        <translation>Vaquinha tranquila</translation>
    </message>
    <message>
        <source>Grand Walrus</source>
        <extracomment>scanBtn frame 27, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Morsa majestosa</translation>
    </message>
    <message>
        <source>Your photo: %1</source>
        <translatorcomment>New: the picture area&apos;s name once a picked photo is placed; %1 is the file&apos;s name.</translatorcomment>
        <translation>Sua foto: %1</translation>
    </message>
    <message>
        <source>Your photo: %1 placed</source>
        <translatorcomment>New: told once as the photo is placed; %1 is the file&apos;s name.</translatorcomment>
        <translation>Sua foto: %1, colocada</translation>
    </message>
</context>
<context>
    <name>artwork</name>
    <message>
        <source>Who is stepping in?</source>
        <comment>svg/background1.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Quem vai entrar na cabine?</translation>
    </message>
    <message>
        <source>Just for fun. No photo leaves your phone.</source>
        <comment>svg/background1.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translation>Só por diversão. Nenhuma foto sai do seu celular.</translation>
    </message>
    <message>
        <source>Enjoying scanbooth?</source>
        <comment>svg/feedbackMenu.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Curtindo o scanbooth?</translation>
    </message>
    <message>
        <source>Rate us! It takes two taps and
helps more creatures get found.</source>
        <comment>svg/feedbackMenu.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translation>Avalie a gente! São dois toques e mais criaturas serão encontradas.</translation>
    </message>
    <message>
        <source>FEMALE</source>
        <comment>svg/femaleBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>MENINA</translation>
    </message>
    <message>
        <source>PICK A PHOTO</source>
        <comment>svg/insertBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ESCOLHER FOTO</translation>
    </message>
    <message>
        <source>USE CAMERA</source>
        <comment>svg/makeBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>USAR CÂMERA</translation>
    </message>
    <message>
        <source>MALE</source>
        <comment>svg/maleBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>MENINO</translation>
    </message>
    <message>
        <source>CREATURE SCANNER 3000</source>
        <comment>svg/net2.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;DETECTOR DE CRIATURAS 3000&apos; did not fit the strip at a readable size; &apos;bichos&apos; is the playful Brazilian word.</translatorcomment>
        <translation>SCANNER DE BICHOS 3000</translation>
    </message>
    <message>
        <source>SCAN AGAIN</source>
        <comment>svg/newBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>DE NOVO</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <comment>svg/no.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;AGORA NÃO&apos; did not fit the button at a readable size; &apos;DEPOIS&apos; (later) does.</translatorcomment>
        <translation>DEPOIS</translation>
    </message>
    <message>
        <source>SCAN</source>
        <comment>svg/scanBtn-01.svg</comment>
        <extracomment>one line</extracomment>
        <translation>BORA!</translation>
    </message>
    <message>
        <source>NO FACE FOUND</source>
        <comment>svg/scanBtn-02.svg</comment>
        <extracomment>one line</extracomment>
        <translation>CADÊ O ROSTO?</translation>
    </message>
    <message>
        <source>Face the camera in good light
and try again.</source>
        <comment>svg/scanBtn-02.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translation>Olhe para a câmera com boa luz e tente de novo.</translation>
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
        <translatorcomment>&apos;paradinho&apos; is masculine, and the female path shows it too; &apos;Não se mexa&apos; fits both, with the ellipsis character.</translatorcomment>
        <translation>Não se mexa…</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É A</translation>
    </message>
    <message>
        <source>SLY</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>ESPERTA</translation>
    </message>
    <message>
        <source>FOX</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>RAPOSA</translation>
    </message>
    <message>
        <source>Quick wits and a grin that
gets you out of anything.</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Raciocínio rápido e um sorriso que livra você de tudo.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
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
        <translation>Sete vidas, zero arrependimentos e sempre a última palavra.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
    </message>
    <message>
        <source>BOUNCY</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>SALTITANTE</translation>
    </message>
    <message>
        <source>BUNNY</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>COELHO</translation>
    </message>
    <message>
        <source>Full of energy, big ideas
and even bigger snacks.</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Cheio de energia, grandes ideias e lanches maiores ainda.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É A</translation>
    </message>
    <message>
        <source>WISE</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>SÁBIA</translation>
    </message>
    <message>
        <source>OWL</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>CORUJA</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
    </message>
    <message>
        <source>CUDDLY</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>FOFINHO</translation>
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
        <translation>Calmo, gentil e simplesmente impossível não abraçar.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
    </message>
    <message>
        <source>DREAMY</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>SONHADOR</translation>
    </message>
    <message>
        <source>KOALA</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>COALA</translation>
    </message>
    <message>
        <source>Head in the clouds,
heart in the right place.</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Cabeça nas nuvens, coração no lugar certo.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É A</translation>
    </message>
    <message>
        <source>CHEEKY</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>ATREVIDA</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>RATINHA</translation>
    </message>
    <message>
        <source>Small, bold and always
first to find the cheese.</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Pequena, ousada e sempre a primeira a achar o queijo.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
    </message>
    <message>
        <source>COOL</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>DESCOLADO</translation>
    </message>
    <message>
        <source>PENGUIN</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>PINGUIM</translation>
    </message>
    <message>
        <source>Stays chill while everyone
else is melting.</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Fica de boa enquanto todo mundo derrete.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É A</translation>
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
        <translation>RÃ</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
    </message>
    <message>
        <source>SPIKY</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>ESPINHOSO</translation>
    </message>
    <message>
        <source>HEDGEHOG</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>OURIÇO</translation>
    </message>
    <message>
        <source>Prickly on the outside,
sweet on the inside.</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Espinhos por fora, docinho por dentro.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É A</translation>
    </message>
    <message>
        <source>GRACEFUL</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>GRACIOSA</translation>
    </message>
    <message>
        <source>FAWN</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>CORÇA</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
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
        <translation>PINTINHO</translation>
    </message>
    <message>
        <source>Brightens up every room
just by walking in.</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Ilumina qualquer lugar só de entrar.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
    </message>
    <message>
        <source>BRAVE</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>CORAJOSO</translation>
    </message>
    <message>
        <source>LION</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>LEÃO</translation>
    </message>
    <message>
        <source>Born to lead, happy to
share the spotlight.</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Nasceu para liderar e adora dividir os holofotes.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
    </message>
    <message>
        <source>BIG</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;grande&apos; before its noun cannot follow the animal in the title; &apos;grandão&apos; is affectionate and follows it.</translatorcomment>
        <translation>GRANDÃO</translation>
    </message>
    <message>
        <source>BEAR</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;grande&apos; before its noun cannot follow the animal in the title; &apos;grandão&apos; is affectionate and follows it.</translatorcomment>
        <translation>URSO</translation>
    </message>
    <message>
        <source>Strong, loyal and
seriously into naps.</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;grande&apos; before its noun cannot follow the animal in the title; &apos;grandão&apos; is affectionate and follows it.</translatorcomment>
        <translation>Forte, leal e muito sério quando o assunto é soneca.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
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
        <translation>Só listras, zero medo e cheio de surpresas.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
    </message>
    <message>
        <source>LONE</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>SOLITÁRIO</translation>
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
        <translation>Misterioso, estiloso e fiel à alcateia.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
    </message>
    <message>
        <source>SNEAKY</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>SORRATEIRO</translation>
    </message>
    <message>
        <source>RACCOON</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>GUAXINIM</translation>
    </message>
    <message>
        <source>Master of the great
midnight snack heist.</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Mestre do grande assalto à geladeira da meia-noite.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
    </message>
    <message>
        <source>CHEEKY</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;macaco&apos; said of a person is a racist slur in Brazil; the &apos;mico&apos; (marmoset) is the playful little monkey.</translatorcomment>
        <translation>SAPECA</translation>
    </message>
    <message>
        <source>MONKEY</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;macaco&apos; said of a person is a racist slur in Brazil; the &apos;mico&apos; (marmoset) is the playful little monkey.</translatorcomment>
        <translation>MICO</translation>
    </message>
    <message>
        <source>Class clown with a
genius plan.</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;macaco&apos; said of a person is a racist slur in Brazil; the &apos;mico&apos; (marmoset) is the playful little monkey.</translatorcomment>
        <translation>Palhaço da turma com um plano genial.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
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
        <translation>PORQUINHO</translation>
    </message>
    <message>
        <source>Lives for good food and
even better company.</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Vive para comida boa e companhia melhor ainda.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
    </message>
    <message>
        <source>LOYAL</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;rabinho&apos; reads as a double meaning in Brazil.</translatorcomment>
        <translation>FIEL</translation>
    </message>
    <message>
        <source>PUP</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;rabinho&apos; reads as a double meaning in Brazil.</translatorcomment>
        <translation>CÃOZINHO</translation>
    </message>
    <message>
        <source>Best friend material,
tail always wagging.</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;rabinho&apos; reads as a double meaning in Brazil.</translatorcomment>
        <translation>Melhor amigo de fábrica, sempre feliz em te ver.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É O</translation>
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
        <translation>DRAGÃO</translation>
    </message>
    <message>
        <source>Warm heart, fiery temper,
legendary snacks.</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Coração quente, pavio curto, lanches lendários.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>VOCÊ É O</translation>
    </message>
    <message>
        <source>CHILL</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;preguiça&apos; alone means laziness; the animal is &apos;bicho-preguiça&apos;, in two lines.</translatorcomment>
        <translation>ZEN</translation>
    </message>
    <message>
        <source>SLOTH</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;preguiça&apos; alone means laziness; the animal is &apos;bicho-preguiça&apos;, in two lines.</translatorcomment>
        <translation>BICHO-
PREGUIÇA</translation>
    </message>
    <message>
        <source>Never in a hurry, yet
always on time for fun.</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;preguiça&apos; alone means laziness; the animal is &apos;bicho-preguiça&apos;, in two lines.</translatorcomment>
        <translation>Nunca tem pressa, mas nunca perde a diversão.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É A</translation>
    </message>
    <message>
        <source>MELLOW</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;vaca&apos; said of a person is a strong insult in Brazil, and this is a boy&apos;s result: the affectionate &apos;vaquinha&apos;; the body no longer gives the boy feminine adjectives.</translatorcomment>
        <translation>TRANQUILA</translation>
    </message>
    <message>
        <source>COW</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;vaca&apos; said of a person is a strong insult in Brazil, and this is a boy&apos;s result: the affectionate &apos;vaquinha&apos;; the body no longer gives the boy feminine adjectives.</translatorcomment>
        <translation>VAQUINHA</translation>
    </message>
    <message>
        <source>Easygoing, friendly and
udderly relaxed.</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;vaca&apos; said of a person is a strong insult in Brazil, and this is a boy&apos;s result: the affectionate &apos;vaquinha&apos;; the body no longer gives the boy feminine adjectives.</translatorcomment>
        <translation>Gente boa, sossego puro e relax até o último mu.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOCÊ É A</translation>
    </message>
    <message>
        <source>GRAND</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>MAJESTOSA</translation>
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
        <translation>Um bigode chique e um coração maior ainda.</translation>
    </message>
    <message>
        <source>BACK</source>
        <comment>svg/sexBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>SHARE</source>
        <comment>svg/shareBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ENVIAR</translation>
    </message>
    <message>
        <source>Which creature are you?</source>
        <comment>svg/topBanner.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Que criatura é você?</translation>
    </message>
    <message>
        <source>Place a face here</source>
        <comment>svg/videoCont.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Coloque um rosto aqui</translation>
    </message>
    <message>
        <source>YES!</source>
        <comment>svg/yes.svg</comment>
        <extracomment>one line</extracomment>
        <translation>SIM!</translation>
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
        <translation>Dorme tarde, sabe tudo e fala só o necessário.</translation>
    </message>
    <message>
        <source>Leaps into every
adventure with
a huge smile.</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>The English is broken into three lines now; the words are as before.</translatorcomment>
        <translation>Pula em toda aventura com um sorrisão.</translation>
    </message>
    <message>
        <source>Gentle, elegant and
always lands on her feet.</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>The English is broken into three lines now; the words are as before.</translatorcomment>
        <translation>Gentil, elegante e sempre cai de pé.</translation>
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
        <translation>Jogo de scanner de rostos</translation>
    </message>
    <message>
        <source>Scan a face with the camera or a photo and find out which creature it is</source>
        <extracomment>the desktop entry&apos;s Comment</extracomment>
        <translation>Escaneie um rosto com a câmera ou uma foto e descubra que criatura ele é</translation>
    </message>
    <message>
        <source>scan;face;camera;photo;creature;fun;</source>
        <extracomment>search words of the desktop entry: apart by semicolons, and one at the end</extracomment>
        <translation>escanear;scanner;rosto;câmera;foto;criatura;jogo;diversão;</translation>
    </message>
</context>
<context>
    <name>metainfo</name>
    <message>
        <source>Scan a face and find out which creature it is</source>
        <extracomment>the software catalogue&apos;s summary</extracomment>
        <translation>Escaneie um rosto e descubra que criatura ele é</translation>
    </message>
    <message>
        <source>A night-time face scanner booth for phones and tablets. Choose male or female, show a face to the live camera or pick a photo, and press scan: the scanner&apos;s net sweeps over the face to a hum and reveals one of twelve creatures.</source>
        <extracomment>a paragraph of the software catalogue&apos;s description</extracomment>
        <translation>Uma cabine noturna de escanear rostos para celulares e tablets. Escolha menina ou menino, mostre um rosto para a câmera ou escolha uma foto e escaneie: a rede do scanner passa pelo rosto zumbindo e revela uma de doze criaturas.</translation>
    </message>
    <message>
        <source>Share a screenshot of the result, scan again, or go back and choose again. The music is silent while the app is in the background.</source>
        <extracomment>a paragraph of the software catalogue&apos;s description</extracomment>
        <translation>Compartilhe uma captura do resultado, escaneie de novo ou volte para escolher outra vez. A música fica em silêncio enquanto o app está em segundo plano.</translation>
    </message>
    <message>
        <source>The scanner&apos;s net over a face from the camera</source>
        <extracomment>the software catalogue&apos;s caption</extracomment>
        <translation>A rede do scanner sobre um rosto da câmera</translation>
    </message>
</context>
</TS>
