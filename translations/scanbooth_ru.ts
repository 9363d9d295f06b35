<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>FileDialogCameraRoll</name>
    <message>
        <source>Choose a picture</source>
        <translation>Выбери картинку</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Other files…</source>
        <translation>Другие файлы…</translation>
    </message>
    <message>
        <source>Choose a picture from all your files</source>
        <translation>Выбрать картинку среди всех файлов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close the gallery without choosing a picture</source>
        <translation>Закрыть галерею, ничего не выбрав</translation>
    </message>
    <message>
        <source>There is no pictures folder here (%1).</source>
        <translation>Здесь нет папки с изображениями (%1).</translation>
    </message>
    <message>
        <source>There are no pictures in %1 yet.</source>
        <translation>В %1 пока нет изображений.</translation>
    </message>
    <message>
        <source>Place this picture</source>
        <translation>Поставить эту картинку</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share with ...</source>
        <translatorcomment>The ellipsis character, not three full stops.</translatorcomment>
        <translation>Поделиться через…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>Not saved: every name for it in %1 is taken.</source>
        <translation>Не сохранено: в %1 заняты все имена.</translation>
    </message>
    <message>
        <source>Not copied: there is no clipboard here.</source>
        <translation>Не скопировано: здесь нет буфера обмена.</translation>
    </message>
    <message>
        <source>Not copied: the clipboard did not take the picture.</source>
        <translation>Не скопировано: буфер обмена не принял картинку.</translation>
    </message>
    <message>
        <source>Copied the picture and the link.</source>
        <translation>Картинка и ссылка скопированы.</translation>
    </message>
    <message>
        <source>Saved to %1, but no viewer opened it.</source>
        <translation>Сохранено в %1, но ни один просмотрщик его не открыл.</translation>
    </message>
    <message>
        <source>Not saved: the picture cannot be made into a PNG.</source>
        <translation>Не сохранено: из картинки не получается PNG.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Не сохранено: %1.</translation>
    </message>
    <message>
        <source>Not saved: the pictures folder %1 cannot be used (%2).</source>
        <translation>Не сохранено: папку картинок %1 нельзя использовать (%2).</translation>
    </message>
    <message>
        <source>Not saved in %1: %2.</source>
        <translation>Не сохранено в %1: %2.</translation>
    </message>
    <message>
        <source>Picture of your result</source>
        <translation>Картинка с результатом</translation>
    </message>
    <message>
        <source>Picture of your result: %1</source>
        <translation>Картинка с результатом: %1</translation>
    </message>
    <message>
        <source>Save the picture in your Pictures folder</source>
        <translation>Сохранить картинку в папку «Изображения»</translation>
    </message>
    <message>
        <source>Copy the picture and the link, to paste them elsewhere</source>
        <translation>Скопировать картинку и ссылку, чтобы вставить их в другом месте</translation>
    </message>
    <message>
        <source>Save the picture and open it in your picture viewer</source>
        <translation>Сохранить картинку и открыть её в просмотрщике изображений</translation>
    </message>
    <message>
        <source>Close the share sheet and go back to your result</source>
        <translation>Закрыть панель «Поделиться» и вернуться к результату</translation>
    </message>
    <message>
        <source>Send by &amp;e-mail</source>
        <translation>Отправить по &amp;почте</translation>
    </message>
    <message>
        <source>Write an e-mail with the picture attached and the message and the link in it</source>
        <translation>Написать письмо с картинкой во вложении, сообщением и ссылкой</translation>
    </message>
    <message>
        <source>Open &amp;with…</source>
        <translation>Открыть &amp;в…</translation>
    </message>
    <message>
        <source>Choose a program to send or edit the picture with, such as a chat</source>
        <translation>Выбрать программу, чтобы отправить или изменить картинку, например чат</translation>
    </message>
    <message>
        <source>Handed the picture to your e-mail program.</source>
        <translation>Картинка передана почтовой программе.</translation>
    </message>
    <message>
        <source>Saved to %1, but no e-mail program took it.</source>
        <translation>Сохранено в %1, но ни одна почтовая программа её не приняла.</translation>
    </message>
    <message>
        <source>Handed the picture to the program you chose.</source>
        <translation>Картинка передана выбранной программе.</translation>
    </message>
    <message>
        <source>Saved to %1, but no program took it.</source>
        <translation>Сохранено в %1, но ни одна программа её не приняла.</translation>
    </message>
</context>
<context>
    <name>accessible</name>
    <message>
        <source>Switch camera</source>
        <extracomment>cameraBtn, accessibleName</extracomment>
        <translation>Сменить камеру</translation>
    </message>
    <message>
        <source>Use the other camera, front or back</source>
        <extracomment>cameraBtn, accessibleDescription</extracomment>
        <translation>Включить другую камеру, переднюю или заднюю</translation>
    </message>
    <message>
        <source>Rate scanbooth</source>
        <extracomment>feedbackButton, accessibleName</extracomment>
        <translation>Оценить scanbooth</translation>
    </message>
    <message>
        <source>Open the rating prompt</source>
        <extracomment>feedbackButton, accessibleDescription</extracomment>
        <translation>Открыть просьбу об оценке</translation>
    </message>
    <message>
        <source>Enjoying scanbooth?</source>
        <extracomment>feedbackMenu, accessibleName</extracomment>
        <translation>Нравится scanbooth?</translation>
    </message>
    <message>
        <source>Rate us! It takes two taps and helps more creatures get found.</source>
        <extracomment>feedbackMenu, accessibleDescription</extracomment>
        <translation>Оцени нас! Всего два касания, и найдётся больше существ.</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>femaleBtn, accessibleName</extracomment>
        <translatorcomment>&apos;девочка/мальчик&apos; mean little girl/boy; &apos;она/он&apos; (she/he) suit every age.</translatorcomment>
        <translation>Она</translation>
    </message>
    <message>
        <source>Choose female and go on to the photo</source>
        <extracomment>femaleBtn, accessibleDescription</extracomment>
        <translatorcomment>&apos;девочка/мальчик&apos; mean little girl/boy; &apos;она/он&apos; (she/he) suit every age.</translatorcomment>
        <translation>Выбрать «она» и перейти к фото</translation>
    </message>
    <message>
        <source>Pick a photo</source>
        <extracomment>insertBtn, accessibleName</extracomment>
        <translation>Выбрать фото</translation>
    </message>
    <message>
        <source>Choose a picture from the camera roll to scan</source>
        <extracomment>insertBtn, accessibleDescription</extracomment>
        <translation>Выбрать картинку из галереи для сканирования</translation>
    </message>
    <message>
        <source>Use camera</source>
        <extracomment>makeBtn, accessibleName</extracomment>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Scan the face the live camera shows</source>
        <extracomment>makeBtn, accessibleDescription</extracomment>
        <translation>Сканировать лицо, которое видит камера</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>maleBtn, accessibleName</extracomment>
        <translatorcomment>&apos;девочка/мальчик&apos; mean little girl/boy; &apos;она/он&apos; (she/he) suit every age.</translatorcomment>
        <translation>Он</translation>
    </message>
    <message>
        <source>Choose male and go on to the photo</source>
        <extracomment>maleBtn, accessibleDescription</extracomment>
        <translatorcomment>&apos;девочка/мальчик&apos; mean little girl/boy; &apos;она/он&apos; (she/he) suit every age.</translatorcomment>
        <translation>Выбрать «он» и перейти к фото</translation>
    </message>
    <message>
        <source>Scan again</source>
        <extracomment>newBtn, accessibleName</extracomment>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <source>Start a new scan of the same gender</source>
        <extracomment>newBtn, accessibleDescription</extracomment>
        <translation>Начать новое сканирование с тем же выбором</translation>
    </message>
    <message>
        <source>Not now</source>
        <extracomment>no, accessibleName</extracomment>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Close the rating prompt</source>
        <extracomment>no, accessibleDescription</extracomment>
        <translation>Закрыть просьбу об оценке</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>scanBtn, accessibleName
----------
scanBtn frame 1</extracomment>
        <translation>Скан</translation>
    </message>
    <message>
        <source>Find out which creature the face is</source>
        <extracomment>scanBtn, accessibleDescription</extracomment>
        <translation>Узнать, какое существо скрывается в лице</translation>
    </message>
    <message>
        <source>No face found. Face the camera in good light and try again.</source>
        <extracomment>scanBtn frame 2</extracomment>
        <translation>Лица не видно. Посмотри в камеру при хорошем свете и попробуй снова.</translation>
    </message>
    <message>
        <source>Scanning. Hold still.</source>
        <extracomment>scanBtn frame 3</extracomment>
        <translation>Сканирую. Не шевелись.</translation>
    </message>
    <message>
        <source>You are the Sly Fox. Quick wits and a grin that gets you out of anything.</source>
        <extracomment>scanBtn frame 4</extracomment>
        <translation>Ты — хитрая лиса. Быстрый ум и улыбка, которая выручит всегда.</translation>
    </message>
    <message>
        <source>You are the Curious Cat. Nine lives, zero regrets and always the last word.</source>
        <extracomment>scanBtn frame 5</extracomment>
        <translation>Ты — любопытная кошка. Девять жизней, ноль сожалений и последнее слово за тобой.</translation>
    </message>
    <message>
        <source>You are the Bouncy Bunny. Full of energy, big ideas and even bigger snacks.</source>
        <extracomment>scanBtn frame 6</extracomment>
        <translation>Ты — прыгучий зайка. Море энергии, большие идеи и ещё больше вкусняшек.</translation>
    </message>
    <message>
        <source>You are the Wise Owl. Up late, knows everything, says just enough.</source>
        <extracomment>scanBtn frame 7</extracomment>
        <translation>Ты — мудрая сова. Не спит допоздна, знает всё, говорит в меру.</translation>
    </message>
    <message>
        <source>You are the Cuddly Panda. Calm, kind and simply impossible not to hug.</source>
        <extracomment>scanBtn frame 8</extracomment>
        <translation>Ты — плюшевая панда. Спокойная, добрая, и её невозможно не обнять.</translation>
    </message>
    <message>
        <source>You are the Dreamy Koala. Head in the clouds, heart in the right place.</source>
        <extracomment>scanBtn frame 9</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Ты — задумчивая коала. Голова в облаках, сердце на месте.</translation>
    </message>
    <message>
        <source>You are the Cheeky Mouse. Small, bold and always first to find the cheese.</source>
        <extracomment>scanBtn frame 10</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Ты — озорная мышка. Маленькая, смелая и первой находит сыр.</translation>
    </message>
    <message>
        <source>You are the Cool Penguin. Stays chill while everyone else is melting.</source>
        <extracomment>scanBtn frame 11</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Ты — крутой пингвин. Сохраняет спокойствие, когда все вокруг тают.</translation>
    </message>
    <message>
        <source>You are the Happy Frog. Leaps into every adventure with a huge smile.</source>
        <extracomment>scanBtn frame 12</extracomment>
        <translation>Ты — весёлая лягушка. Прыгает в любое приключение с улыбкой до ушей.</translation>
    </message>
    <message>
        <source>You are the Spiky Hedgehog. Prickly on the outside, sweet on the inside.</source>
        <extracomment>scanBtn frame 13</extracomment>
        <translation>Ты — колючий ёжик. Колючий снаружи, сладкий внутри.</translation>
    </message>
    <message>
        <source>You are the Graceful Fawn. Gentle, elegant and always lands on her feet.</source>
        <extracomment>scanBtn frame 14</extracomment>
        <translation>Ты — грациозная лань. Нежная, изящная и всегда приземляется на ноги.</translation>
    </message>
    <message>
        <source>You are the Sunny Chick. Brightens up every room just by walking in.</source>
        <extracomment>scanBtn frame 15</extracomment>
        <translation>Ты — солнечный цыплёнок. Освещает любую комнату, просто войдя в неё.</translation>
    </message>
    <message>
        <source>You are the Brave Lion. Born to lead, happy to share the spotlight.</source>
        <extracomment>scanBtn frame 16</extracomment>
        <translation>Ты — храбрый лев. Рождён вести за собой, но делится славой.</translation>
    </message>
    <message>
        <source>You are the Big Bear. Strong, loyal and seriously into naps.</source>
        <extracomment>scanBtn frame 17</extracomment>
        <translation>Ты — большой медведь. Сильный, верный и очень серьёзно относится ко сну.</translation>
    </message>
    <message>
        <source>You are the Fierce Tiger. All stripes, no fear and full of surprises.</source>
        <extracomment>scanBtn frame 18</extracomment>
        <translation>Ты — свирепый тигр. Сплошные полоски, ноль страха и куча сюрпризов.</translation>
    </message>
    <message>
        <source>You are the Lone Wolf. Cool, mysterious and loyal to the pack.</source>
        <extracomment>scanBtn frame 19</extracomment>
        <translation>Ты — одинокий волк. Загадочный, крутой и верный своей стае.</translation>
    </message>
    <message>
        <source>You are the Sneaky Raccoon. Master of the great midnight snack heist.</source>
        <extracomment>scanBtn frame 20</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Ты — ловкий енот. Мастер великого ночного налёта на холодильник.</translation>
    </message>
    <message>
        <source>You are the Cheeky Monkey. Class clown with a genius plan.</source>
        <extracomment>scanBtn frame 21</extracomment>
        <translation>Ты — озорная обезьянка. Клоун класса с гениальным планом.</translation>
    </message>
    <message>
        <source>You are the Jolly Pig. Lives for good food and even better company.</source>
        <extracomment>scanBtn frame 22</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Ты — весёлый хрюша. Живёт ради вкусной еды и ещё лучшей компании.</translation>
    </message>
    <message>
        <source>You are the Loyal Pup. Best friend material, tail always wagging.</source>
        <extracomment>scanBtn frame 23</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Ты — верный щенок. Лучший друг с рождения, хвостик всегда виляет.</translation>
    </message>
    <message>
        <source>You are the Mighty Dragon. Warm heart, fiery temper, legendary snacks.</source>
        <extracomment>scanBtn frame 24</extracomment>
        <translation>Ты — могучий дракон. Тёплое сердце, огненный нрав, легендарные перекусы.</translation>
    </message>
    <message>
        <source>You are the Chill Sloth. Never in a hurry, yet always on time for fun.</source>
        <extracomment>scanBtn frame 25</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Ты — неспешный ленивец. Никуда не торопится, но на веселье успевает.</translation>
    </message>
    <message>
        <source>You are the Mellow Cow. Easygoing, friendly and udderly relaxed.</source>
        <extracomment>scanBtn frame 26</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Ты — спокойная бурёнка. Добродушная, лёгкая и совсем му-у-у-спокоенная.</translation>
    </message>
    <message>
        <source>You are the Grand Walrus. A fancy moustache and an even bigger heart.</source>
        <extracomment>scanBtn frame 27</extracomment>
        <translation>Ты — важный морж. Шикарные усы и ещё более огромное сердце.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>sexBtn, accessibleName</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go back to the choice of male or female</source>
        <extracomment>sexBtn, accessibleDescription</extracomment>
        <translatorcomment>&apos;девочка/мальчик&apos; mean little girl/boy; &apos;она/он&apos; (she/he) suit every age.</translatorcomment>
        <translation>Вернуться к выбору: она или он</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>shareBtn, accessibleName</extracomment>
        <translatorcomment>As the button says.</translatorcomment>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Share a picture of the result</source>
        <extracomment>shareBtn, accessibleDescription</extracomment>
        <translation>Поделиться картинкой с результатом</translation>
    </message>
    <message>
        <source>scanbooth: which creature are you?</source>
        <extracomment>topBanner, accessibleName</extracomment>
        <translation>scanbooth: какое ты существо?</translation>
    </message>
    <message>
        <source>Yes!</source>
        <extracomment>yes, accessibleName</extracomment>
        <translation>Да!</translation>
    </message>
    <message>
        <source>Rate scanbooth in the store</source>
        <extracomment>yes, accessibleDescription</extracomment>
        <translation>Оценить scanbooth в магазине</translation>
    </message>
    <message>
        <source>Live camera, back</source>
        <translation>Камера, задняя</translation>
    </message>
    <message>
        <source>Live camera, front</source>
        <translation>Камера, передняя</translation>
    </message>
    <message>
        <source>Live camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Your photo</source>
        <translation>Твоё фото</translation>
    </message>
    <message>
        <source>Photo taken for the scan</source>
        <translation>Снимок для сканирования</translation>
    </message>
    <message>
        <source>no camera on</source>
        <translation>камера не включена</translation>
    </message>
    <message>
        <source>back camera on</source>
        <translation>включена задняя камера</translation>
    </message>
    <message>
        <source>front camera on</source>
        <translation>включена передняя камера</translation>
    </message>
    <message>
        <source>camera on</source>
        <translation>камера включена</translation>
    </message>
    <message>
        <source>Creature Scanner 3000</source>
        <extracomment>net2, accessibleName</extracomment>
        <translation>Сканер существ 3000</translation>
    </message>
    <message>
        <source>The result is read out when the scan ends, in about nine seconds</source>
        <extracomment>scanBtn frame 3, accessibleDescription</extracomment>
        <translation>Результат прозвучит, когда сканирование закончится, примерно через девять секунд</translation>
    </message>
    <message>
        <source>Your creature. Share it, scan again or go back</source>
        <extracomment>scanBtn frame 4, accessibleDescription</extracomment>
        <translation>Твоё существо. Поделись, отсканируй ещё раз или вернись назад</translation>
    </message>
    <message>
        <source>Place a face here</source>
        <extracomment>videoCont frame 1</extracomment>
        <translation>Сюда — лицо</translation>
    </message>
    <message>
        <source>Sly Fox</source>
        <extracomment>scanBtn frame 4, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Хитрая лиса</translation>
    </message>
    <message>
        <source>Curious Cat</source>
        <extracomment>scanBtn frame 5, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Любопытная кошка</translation>
    </message>
    <message>
        <source>Bouncy Bunny</source>
        <extracomment>scanBtn frame 6, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Прыгучий зайка</translation>
    </message>
    <message>
        <source>Wise Owl</source>
        <extracomment>scanBtn frame 7, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Мудрая сова</translation>
    </message>
    <message>
        <source>Cuddly Panda</source>
        <extracomment>scanBtn frame 8, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Плюшевая панда</translation>
    </message>
    <message>
        <source>Dreamy Koala</source>
        <extracomment>scanBtn frame 9, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;МЕЧТАТЕЛЬНАЯ&apos; does not fit its line at a readable size; &apos;задумчивая&apos; (lost in thought) does.</translatorcomment>
        <translation>Задумчивая коала</translation>
    </message>
    <message>
        <source>Cheeky Mouse</source>
        <extracomment>scanBtn frame 10, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;дерзкая&apos; means insolent; &apos;озорная&apos; is playful.</translatorcomment>
        <translation>Озорная мышка</translation>
    </message>
    <message>
        <source>Cool Penguin</source>
        <extracomment>scanBtn frame 11, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Крутой пингвин</translation>
    </message>
    <message>
        <source>Happy Frog</source>
        <extracomment>scanBtn frame 12, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Весёлая лягушка</translation>
    </message>
    <message>
        <source>Spiky Hedgehog</source>
        <extracomment>scanBtn frame 13, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Колючий ёжик</translation>
    </message>
    <message>
        <source>Graceful Fawn</source>
        <extracomment>scanBtn frame 14, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Грациозная лань</translation>
    </message>
    <message>
        <source>Sunny Chick</source>
        <extracomment>scanBtn frame 15, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Солнечный цыплёнок</translation>
    </message>
    <message>
        <source>Brave Lion</source>
        <extracomment>scanBtn frame 16, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Храбрый лев</translation>
    </message>
    <message>
        <source>Big Bear</source>
        <extracomment>scanBtn frame 17, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Большой медведь</translation>
    </message>
    <message>
        <source>Fierce Tiger</source>
        <extracomment>scanBtn frame 18, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Свирепый тигр</translation>
    </message>
    <message>
        <source>Lone Wolf</source>
        <extracomment>scanBtn frame 19, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Одинокий волк</translation>
    </message>
    <message>
        <source>Sneaky Raccoon</source>
        <extracomment>scanBtn frame 20, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;хитрый&apos; twice (the fox too); &apos;ловкий&apos; is the deft night raider.</translatorcomment>
        <translation>Ловкий енот</translation>
    </message>
    <message>
        <source>Cheeky Monkey</source>
        <extracomment>scanBtn frame 21, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Озорная обезьянка</translation>
    </message>
    <message>
        <source>Jolly Pig</source>
        <extracomment>scanBtn frame 22, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;поросёнок&apos; said of a child means a messy one; &apos;хрюша&apos; is the affectionate piggy.</translatorcomment>
        <translation>Весёлый хрюша</translation>
    </message>
    <message>
        <source>Loyal Pup</source>
        <extracomment>scanBtn frame 23, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;с завода&apos; (from the factory) is a calque.</translatorcomment>
        <translation>Верный щенок</translation>
    </message>
    <message>
        <source>Mighty Dragon</source>
        <extracomment>scanBtn frame 24, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Могучий дракон</translation>
    </message>
    <message>
        <source>Chill Sloth</source>
        <extracomment>scanBtn frame 25, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;НЕВОЗМУТИМЫЙ&apos; does not fit its line at a readable size; &apos;неспешный&apos; (unhurried) does, and the body no longer repeats it.</translatorcomment>
        <translation>Неспешный ленивец</translation>
    </message>
    <message>
        <source>Mellow Cow</source>
        <extracomment>scanBtn frame 26, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>&apos;корова&apos; said of a person is an insult, and this is a boy&apos;s result: the affectionate &apos;бурёнка&apos;; the body is shorter, to keep its size.</translatorcomment>
        <translation>Спокойная бурёнка</translation>
    </message>
    <message>
        <source>Grand Walrus</source>
        <extracomment>scanBtn frame 27, the creature alone: the shared picture is named after it</extracomment>
        <translatorcomment>New: the creature alone, as the card names it; the shared picture is named after it.</translatorcomment>
        <translation>Важный морж</translation>
    </message>
    <message>
        <source>Your photo: %1</source>
        <translatorcomment>New: the picture area&apos;s name once a picked photo is placed; %1 is the file&apos;s name.</translatorcomment>
        <translation>Твоё фото: %1</translation>
    </message>
    <message>
        <source>Your photo: %1 placed</source>
        <translatorcomment>New: told once as the photo is placed; %1 is the file&apos;s name.</translatorcomment>
        <translation>Твоё фото: %1 на месте</translation>
    </message>
</context>
<context>
    <name>artwork</name>
    <message>
        <source>Who is stepping in?</source>
        <comment>svg/background1.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Кто заходит в кабинку?</translation>
    </message>
    <message>
        <source>Just for fun. No photo leaves your phone.</source>
        <comment>svg/background1.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translation>Просто для смеха. Фото не покидают телефон.</translation>
    </message>
    <message>
        <source>Enjoying scanbooth?</source>
        <comment>svg/feedbackMenu.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Нравится scanbooth?</translation>
    </message>
    <message>
        <source>Rate us! It takes two taps and
helps more creatures get found.</source>
        <comment>svg/feedbackMenu.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translation>Оцени нас! Всего два касания, и найдётся больше существ.</translation>
    </message>
    <message>
        <source>FEMALE</source>
        <comment>svg/femaleBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;девочка/мальчик&apos; mean little girl/boy; &apos;она/он&apos; (she/he) suit every age.</translatorcomment>
        <translation>ОНА</translation>
    </message>
    <message>
        <source>PICK A PHOTO</source>
        <comment>svg/insertBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ВЫБРАТЬ ФОТО</translation>
    </message>
    <message>
        <source>USE CAMERA</source>
        <comment>svg/makeBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>КАМЕРА</translation>
    </message>
    <message>
        <source>MALE</source>
        <comment>svg/maleBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;девочка/мальчик&apos; mean little girl/boy; &apos;она/он&apos; (she/he) suit every age.</translatorcomment>
        <translation>ОН</translation>
    </message>
    <message>
        <source>CREATURE SCANNER 3000</source>
        <comment>svg/net2.svg</comment>
        <extracomment>one line</extracomment>
        <translation>СКАНЕР СУЩЕСТВ 3000</translation>
    </message>
    <message>
        <source>SCAN AGAIN</source>
        <comment>svg/newBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ЕЩЁ РАЗ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <comment>svg/no.svg</comment>
        <extracomment>one line</extracomment>
        <translation>НЕ СЕЙЧАС</translation>
    </message>
    <message>
        <source>SCAN</source>
        <comment>svg/scanBtn-01.svg</comment>
        <extracomment>one line</extracomment>
        <translation>СКАН</translation>
    </message>
    <message>
        <source>NO FACE FOUND</source>
        <comment>svg/scanBtn-02.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ЛИЦА НЕ ВИДНО</translation>
    </message>
    <message>
        <source>Face the camera in good light
and try again.</source>
        <comment>svg/scanBtn-02.svg</comment>
        <extracomment>up to 2 lines, broken where the words allow</extracomment>
        <translation>Посмотри в камеру при хорошем свете и попробуй снова.</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <comment>svg/scanBtn-03.svg</comment>
        <extracomment>one line</extracomment>
        <translation>СКАНИРУЮ</translation>
    </message>
    <message>
        <source>Hold still...</source>
        <comment>svg/scanBtn-03.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>The ellipsis character, not three full stops.</translatorcomment>
        <translation>Не шевелись…</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>SLY</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ХИТРАЯ</translation>
    </message>
    <message>
        <source>FOX</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ЛИСА</translation>
    </message>
    <message>
        <source>Quick wits and a grin that
gets you out of anything.</source>
        <comment>svg/scanBtn-04.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Быстрый ум и улыбка, которая выручит всегда.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>CURIOUS</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ЛЮБОПЫТНАЯ</translation>
    </message>
    <message>
        <source>CAT</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>КОШКА</translation>
    </message>
    <message>
        <source>Nine lives, zero regrets
and always the last word.</source>
        <comment>svg/scanBtn-05.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Девять жизней, ноль сожалений и последнее слово за тобой.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>BOUNCY</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ПРЫГУЧИЙ</translation>
    </message>
    <message>
        <source>BUNNY</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ЗАЙКА</translation>
    </message>
    <message>
        <source>Full of energy, big ideas
and even bigger snacks.</source>
        <comment>svg/scanBtn-06.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Море энергии, большие идеи и ещё больше вкусняшек.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>WISE</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line</extracomment>
        <translation>МУДРАЯ</translation>
    </message>
    <message>
        <source>OWL</source>
        <comment>svg/scanBtn-07.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>СОВА</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>CUDDLY</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ПЛЮШЕВАЯ</translation>
    </message>
    <message>
        <source>PANDA</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ПАНДА</translation>
    </message>
    <message>
        <source>Calm, kind and simply
impossible not to hug.</source>
        <comment>svg/scanBtn-08.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Спокойная, добрая, и её невозможно не обнять.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>DREAMY</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;МЕЧТАТЕЛЬНАЯ&apos; does not fit its line at a readable size; &apos;задумчивая&apos; (lost in thought) does.</translatorcomment>
        <translation>ЗАДУМЧИВАЯ</translation>
    </message>
    <message>
        <source>KOALA</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;МЕЧТАТЕЛЬНАЯ&apos; does not fit its line at a readable size; &apos;задумчивая&apos; (lost in thought) does.</translatorcomment>
        <translation>КОАЛА</translation>
    </message>
    <message>
        <source>Head in the clouds,
heart in the right place.</source>
        <comment>svg/scanBtn-09.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;МЕЧТАТЕЛЬНАЯ&apos; does not fit its line at a readable size; &apos;задумчивая&apos; (lost in thought) does.</translatorcomment>
        <translation>Голова в облаках, сердце на месте.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>CHEEKY</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;дерзкая&apos; means insolent; &apos;озорная&apos; is playful.</translatorcomment>
        <translation>ОЗОРНАЯ</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;дерзкая&apos; means insolent; &apos;озорная&apos; is playful.</translatorcomment>
        <translation>МЫШКА</translation>
    </message>
    <message>
        <source>Small, bold and always
first to find the cheese.</source>
        <comment>svg/scanBtn-10.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;дерзкая&apos; means insolent; &apos;озорная&apos; is playful.</translatorcomment>
        <translation>Маленькая, смелая и первой находит сыр.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>COOL</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line</extracomment>
        <translation>КРУТОЙ</translation>
    </message>
    <message>
        <source>PENGUIN</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ПИНГВИН</translation>
    </message>
    <message>
        <source>Stays chill while everyone
else is melting.</source>
        <comment>svg/scanBtn-11.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>As the card now says.</translatorcomment>
        <translation>Сохраняет спокойствие, когда все вокруг тают.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>HAPPY</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ВЕСЁЛАЯ</translation>
    </message>
    <message>
        <source>FROG</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ЛЯГУШКА</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>SPIKY</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line</extracomment>
        <translation>КОЛЮЧИЙ</translation>
    </message>
    <message>
        <source>HEDGEHOG</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ЁЖИК</translation>
    </message>
    <message>
        <source>Prickly on the outside,
sweet on the inside.</source>
        <comment>svg/scanBtn-13.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Колючий снаружи, сладкий внутри.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>GRACEFUL</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ГРАЦИОЗНАЯ</translation>
    </message>
    <message>
        <source>FAWN</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ЛАНЬ</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>SUNNY</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line</extracomment>
        <translation>СОЛНЕЧНЫЙ</translation>
    </message>
    <message>
        <source>CHICK</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ЦЫПЛЁНОК</translation>
    </message>
    <message>
        <source>Brightens up every room
just by walking in.</source>
        <comment>svg/scanBtn-15.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Освещает любую комнату, просто войдя в неё.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>BRAVE</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ХРАБРЫЙ</translation>
    </message>
    <message>
        <source>LION</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ЛЕВ</translation>
    </message>
    <message>
        <source>Born to lead, happy to
share the spotlight.</source>
        <comment>svg/scanBtn-16.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Рождён вести за собой, но делится славой.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>BIG</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line</extracomment>
        <translation>БОЛЬШОЙ</translation>
    </message>
    <message>
        <source>BEAR</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>МЕДВЕДЬ</translation>
    </message>
    <message>
        <source>Strong, loyal and
seriously into naps.</source>
        <comment>svg/scanBtn-17.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Сильный, верный и очень серьёзно относится ко сну.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>FIERCE</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>one line</extracomment>
        <translation>СВИРЕПЫЙ</translation>
    </message>
    <message>
        <source>TIGER</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ТИГР</translation>
    </message>
    <message>
        <source>All stripes, no fear and
full of surprises.</source>
        <comment>svg/scanBtn-18.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Сплошные полоски, ноль страха и куча сюрпризов.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>LONE</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ОДИНОКИЙ</translation>
    </message>
    <message>
        <source>WOLF</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ВОЛК</translation>
    </message>
    <message>
        <source>Cool, mysterious and
loyal to the pack.</source>
        <comment>svg/scanBtn-19.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Загадочный, крутой и верный своей стае.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>SNEAKY</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;хитрый&apos; twice (the fox too); &apos;ловкий&apos; is the deft night raider.</translatorcomment>
        <translation>ЛОВКИЙ</translation>
    </message>
    <message>
        <source>RACCOON</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;хитрый&apos; twice (the fox too); &apos;ловкий&apos; is the deft night raider.</translatorcomment>
        <translation>ЕНОТ</translation>
    </message>
    <message>
        <source>Master of the great
midnight snack heist.</source>
        <comment>svg/scanBtn-20.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;хитрый&apos; twice (the fox too); &apos;ловкий&apos; is the deft night raider.</translatorcomment>
        <translation>Мастер великого ночного налёта на холодильник.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>CHEEKY</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ОЗОРНАЯ</translation>
    </message>
    <message>
        <source>MONKEY</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ОБЕЗЬЯНКА</translation>
    </message>
    <message>
        <source>Class clown with a
genius plan.</source>
        <comment>svg/scanBtn-21.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Клоун класса с гениальным планом.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>JOLLY</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;поросёнок&apos; said of a child means a messy one; &apos;хрюша&apos; is the affectionate piggy.</translatorcomment>
        <translation>ВЕСЁЛЫЙ</translation>
    </message>
    <message>
        <source>PIG</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;поросёнок&apos; said of a child means a messy one; &apos;хрюша&apos; is the affectionate piggy.</translatorcomment>
        <translation>ХРЮША</translation>
    </message>
    <message>
        <source>Lives for good food and
even better company.</source>
        <comment>svg/scanBtn-22.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;поросёнок&apos; said of a child means a messy one; &apos;хрюша&apos; is the affectionate piggy.</translatorcomment>
        <translation>Живёт ради вкусной еды и ещё лучшей компании.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>LOYAL</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;с завода&apos; (from the factory) is a calque.</translatorcomment>
        <translation>ВЕРНЫЙ</translation>
    </message>
    <message>
        <source>PUP</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;с завода&apos; (from the factory) is a calque.</translatorcomment>
        <translation>ЩЕНОК</translation>
    </message>
    <message>
        <source>Best friend material,
tail always wagging.</source>
        <comment>svg/scanBtn-23.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;с завода&apos; (from the factory) is a calque.</translatorcomment>
        <translation>Лучший друг с рождения, хвостик всегда виляет.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>MIGHTY</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line</extracomment>
        <translation>МОГУЧИЙ</translation>
    </message>
    <message>
        <source>DRAGON</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>ДРАКОН</translation>
    </message>
    <message>
        <source>Warm heart, fiery temper,
legendary snacks.</source>
        <comment>svg/scanBtn-24.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Тёплое сердце, огненный нрав, легендарные перекусы.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>CHILL</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;НЕВОЗМУТИМЫЙ&apos; does not fit its line at a readable size; &apos;неспешный&apos; (unhurried) does, and the body no longer repeats it.</translatorcomment>
        <translation>НЕСПЕШНЫЙ</translation>
    </message>
    <message>
        <source>SLOTH</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;НЕВОЗМУТИМЫЙ&apos; does not fit its line at a readable size; &apos;неспешный&apos; (unhurried) does, and the body no longer repeats it.</translatorcomment>
        <translation>ЛЕНИВЕЦ</translation>
    </message>
    <message>
        <source>Never in a hurry, yet
always on time for fun.</source>
        <comment>svg/scanBtn-25.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;НЕВОЗМУТИМЫЙ&apos; does not fit its line at a readable size; &apos;неспешный&apos; (unhurried) does, and the body no longer repeats it.</translatorcomment>
        <translation>Никуда не торопится, но на веселье успевает.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>MELLOW</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;корова&apos; said of a person is an insult, and this is a boy&apos;s result: the affectionate &apos;бурёнка&apos;; the body is shorter, to keep its size.</translatorcomment>
        <translation>СПОКОЙНАЯ</translation>
    </message>
    <message>
        <source>COW</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translatorcomment>&apos;корова&apos; said of a person is an insult, and this is a boy&apos;s result: the affectionate &apos;бурёнка&apos;; the body is shorter, to keep its size.</translatorcomment>
        <translation>БУРЁНКА</translation>
    </message>
    <message>
        <source>Easygoing, friendly and
udderly relaxed.</source>
        <comment>svg/scanBtn-26.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>&apos;корова&apos; said of a person is an insult, and this is a boy&apos;s result: the affectionate &apos;бурёнка&apos;; the body is shorter, to keep its size.</translatorcomment>
        <translation>Добродушная, лёгкая и совсем му-у-у-спокоенная.</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ТЫ —</translation>
    </message>
    <message>
        <source>GRAND</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ВАЖНЫЙ</translation>
    </message>
    <message>
        <source>WALRUS</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>one line; the big word: the animal alone, two lines only where its name has two words</extracomment>
        <translation>МОРЖ</translation>
    </message>
    <message>
        <source>A fancy moustache and
an even bigger heart.</source>
        <comment>svg/scanBtn-27.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translation>Шикарные усы и ещё более огромное сердце.</translation>
    </message>
    <message>
        <source>BACK</source>
        <comment>svg/sexBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>SHARE</source>
        <comment>svg/shareBtn.svg</comment>
        <extracomment>one line</extracomment>
        <translatorcomment>&apos;ПОДЕЛИТЬСЯ&apos; does not fit the button at a readable size; &apos;ОТПРАВИТЬ&apos; (send) does.</translatorcomment>
        <translation>ОТПРАВИТЬ</translation>
    </message>
    <message>
        <source>Which creature are you?</source>
        <comment>svg/topBanner.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Какое ты существо?</translation>
    </message>
    <message>
        <source>Place a face here</source>
        <comment>svg/videoCont.svg</comment>
        <extracomment>one line</extracomment>
        <translation>Сюда — лицо</translation>
    </message>
    <message>
        <source>YES!</source>
        <comment>svg/yes.svg</comment>
        <extracomment>one line</extracomment>
        <translation>ДА!</translation>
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
        <translation>Не спит допоздна, знает всё, говорит в меру.</translation>
    </message>
    <message>
        <source>Leaps into every
adventure with
a huge smile.</source>
        <comment>svg/scanBtn-12.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>The English is broken into three lines now; the words are as before.</translatorcomment>
        <translation>Прыгает в любое приключение с улыбкой до ушей.</translation>
    </message>
    <message>
        <source>Gentle, elegant and
always lands on her feet.</source>
        <comment>svg/scanBtn-14.svg</comment>
        <extracomment>up to 3 lines, broken where the words allow</extracomment>
        <translatorcomment>The English is broken into three lines now; the words are as before.</translatorcomment>
        <translation>Нежная, изящная и всегда приземляется на ноги.</translation>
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
        <translation>Игра-сканер лиц</translation>
    </message>
    <message>
        <source>Scan a face with the camera or a photo and find out which creature it is</source>
        <extracomment>the desktop entry&apos;s Comment</extracomment>
        <translation>Отсканируй лицо камерой или по фото и узнай, какое это существо</translation>
    </message>
    <message>
        <source>scan;face;camera;photo;creature;fun;</source>
        <extracomment>search words of the desktop entry: apart by semicolons, and one at the end</extracomment>
        <translation>скан;сканер;лицо;камера;фото;существо;игра;веселье;</translation>
    </message>
</context>
<context>
    <name>metainfo</name>
    <message>
        <source>Scan a face and find out which creature it is</source>
        <extracomment>the software catalogue&apos;s summary</extracomment>
        <translation>Отсканируй лицо и узнай, какое это существо</translation>
    </message>
    <message>
        <source>A night-time face scanner booth for phones and tablets. Choose male or female, show a face to the live camera or pick a photo, and press scan: the scanner&apos;s net sweeps over the face to a hum and reveals one of twelve creatures.</source>
        <extracomment>a paragraph of the software catalogue&apos;s description</extracomment>
        <translatorcomment>&apos;девочка/мальчик&apos; mean little girl/boy; &apos;она/он&apos; (she/he) suit every age.</translatorcomment>
        <translation>Ночная кабинка-сканер лиц для телефонов и планшетов. Выбери «она» или «он», покажи лицо камере или выбери фото и нажми «скан»: сетка сканера с гулом пробегает по лицу и открывает одно из двенадцати существ.</translation>
    </message>
    <message>
        <source>Share a screenshot of the result, scan again, or go back and choose again. The music is silent while the app is in the background.</source>
        <extracomment>a paragraph of the software catalogue&apos;s description</extracomment>
        <translation>Поделись снимком результата, отсканируй ещё раз или вернись и выбери заново. Музыка молчит, пока приложение в фоне.</translation>
    </message>
    <message>
        <source>The scanner&apos;s net over a face from the camera</source>
        <extracomment>the software catalogue&apos;s caption</extracomment>
        <translation>Сетка сканера на лице с камеры</translation>
    </message>
</context>
</TS>
