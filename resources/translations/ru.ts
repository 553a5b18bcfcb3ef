<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>© %1 Авторы Kestrix4K. Все права защищены.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Загрузить обновление</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Руководство и обновления Kestrix</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Убедитесь, что компьютер подключён к Интернету. Нажмите кнопку «Загрузить обновление», чтобы найти в Интернете руководство пользователя и новую версию программы.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Имя файла: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Толщина линии:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Настройки аннотаций</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Прозрачность:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>BaseCameraSettingForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Размер вывода</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Режим изображения</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Фото/Текст</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>Версия ПО: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Автобаланс белого</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Сброс настроек</translation>
    </message>
</context>
<context>
    <name>BrightnessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CaptureDiscard</name>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Не удаётся сохранить в %1: %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Облачный диск</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Облачное хранилище</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Социальная сеть</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>Вход не был завершён в браузере.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>Вход в эту службу не настроен.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>Не удалось дождаться ответа браузера.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>Вход отклонён.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>Служба не разрешила вход.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>Не удалось выполнить вход.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Не удалось открыть веб-браузер.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>отправка отменена.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Отправка завершена.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>Файл слишком большой. Размер должен быть меньше 350 МБ</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>Отправка будет остановлена.
Отправьте файлы ещё раз.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>Не удалось разобрать ответ JSON.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Проверьте работу сети.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Получен неожиданный ответ.
Отправьте файлы ещё раз.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>Срок входа истёк. Войдите снова.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Продолжить прошлую отправку?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Выберите хотя бы один файл.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>Уже выбрано файлов: %1.
Выберите меньше 30 файлов для отправки.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Отправка завершена. Не дошло файлов: %1 из %2.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Не удалось отправить %1. Продолжить?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Не удалось открыть файл для чтения.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Остановить отправку файлов?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Выберите частоту сети</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Гц (Сев. и Юж. Америка, Япония,
Корея, Тайвань)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Гц (другие регионы)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить все</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Переворот</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Зеркало</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
</context>
<context>
    <name>FrameRateForm</name>
    <message>
        <source>StatusForm2</source>
        <translation>StatusForm2</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>IUrlOpener</name>
    <message>
        <source>No program is set up to open this link.</source>
        <translation>Нет программы для открытия этой ссылки.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Поиск видеоисточника</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Автонастройка</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Стоп-кадр</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Интервальная съёмка</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Настройки аннотаций</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Остановить интервальную съёмку?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Остановить запись?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Соединение разорвано.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Недостаточно места на диске для сохранения файла.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Не удалось сохранить изображение!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Сеть отключена</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Проверьте сетевое подключение.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Подключение по IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>Не удалось подключиться к серверу.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>Не удалось получить данные от сервера.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Проверьте сегмент сети.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Плёнка</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Слайд</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Микроскоп</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Переворот</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Зеркало</translation>
    </message>
    <message>
        <source> (HDMI 90</source>
        <translation> (HDMI 90</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source> (HDMI 270</source>
        <translation> (HDMI 270</translation>
    </message>
</context>
<context>
    <name>NV900SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Переворот</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Зеркало</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Плёнка</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Слайд</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Микроскоп</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Переместить вперёд</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Переместить назад</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить все</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Настройки аннотаций</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Позитив/негатив</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Документ (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>Запись файла</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Не удаётся открыть файл:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Не удаётся записать файл:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Удалить файл?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Не удалось удалить эти файлы:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>Среди отмеченных файлов нет изображений.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Проверьте, что почтовая программа установлена и настроена.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Не удаётся открыть изображение.</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Перейти  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Стр. , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>Номер страницы должен быть 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>Номер страницы: от 1 до </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Проверьте устройство.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Недостаточно места на диске для сохранения файла.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Не удалось сохранить изображение!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Остановите интервальную съёмку, запись или стоп-кадр.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Удалить файл?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Не удаётся открыть изображение.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>Нет программы для воспроизведения этого видео.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Сохраните изображение с именем, оканчивающимся на .jpg или .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Не удалось удалить файл.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Изображение (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Выйти из программы? 
Идёт интервальная съёмка, запись или отправка в облако.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Интервальная съёмка</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Перезапустите устройство, чтобы применить настройку.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Лампа</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Запись видео</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Прожектор</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Общий доступ</translation>
    </message>
</context>
<context>
    <name>RTSPIPVer2Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>подключиться к</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Подключение по IP вручную</translation>
    </message>
</context>
<context>
    <name>RTSPIPWirelessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>подключиться к</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Проверьте подключение к беспроводной базе.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Проверьте пароль или сетевое подключение.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Переворот</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Зеркало</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>Этот компьютер не поддерживает аппаратное декодирование.
Уменьшите выходное разрешение документ-камеры.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Проверьте, работает ли аудиодрайвер.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>Пропущено кадров: %1, компьютер не успевал.
Запись в %2 сохранена и воспроизводится с реальной скоростью.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>Запись прервана: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>камера отключилась</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>папка %1 больше не существует</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>не удалось записать файл (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>Записанное до этого момента сохранено в %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>USB документ-камера</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Беспроводная документ-камера</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Сервер общего доступа</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF без рук</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Вкл.</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Выкл.</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Автобаланс белого</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Фото / Текст</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Фото</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Текст</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>   0 ° </source>
        <translation>   0 ° </translation>
    </message>
    <message>
        <source> 180 ° </source>
        <translation> 180 ° </translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Переворот</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Зеркало</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Размер вывода</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Частота сети</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60Hz</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Версия ПО:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Сброс настроек</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Сброс настроек</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Высокая частота кадров</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Средняя частота кадров</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Низкая частота кадров</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Перезапустите RV-300, чтобы применить настройку.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>Не удалось сохранить настройки в %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Переворот</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Зеркало</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Переворот</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Зеркало</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Плёнка</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Слайд</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Микроскоп</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Интервал съёмки должен быть от 1 до 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Время съёмки должно быть от 1 до 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Число кадров должно быть от 1 до 1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Допускаются только латинские буквы и цифры.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Укажите интервал съёмки.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Укажите время съёмки.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Укажите число кадров.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Выберите время начала заново.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Интервальная съёмка</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Интервальная съёмка</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Начать в</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Время съёмки</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Число кадров</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Кадры</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>TxtInputDialog</source>
        <translation>TxtInputDialog</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>errorform</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>optionform_4k</name>
    <message>
        <source>optionform_4k</source>
        <translation>optionform_4k</translation>
    </message>
    <message>
        <source>FilePath</source>
        <translation>FilePath</translation>
    </message>
    <message>
        <source>File Directory :</source>
        <translation>Папка файлов:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Сброс настроек</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Запись звука:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Включить запись звука</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Сброс программы:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Общий доступ:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Unicast/Multicast</source>
        <translation>Unicast/Multicast</translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation>Unicast</translation>
    </message>
    <message>
        <source>Multicast</source>
        <translation>Multicast</translation>
    </message>
    <message>
        <source> Factory reset</source>
        <translation> Сброс настроек</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Обзор</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Звук:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Проверьте, работает ли аудиодрайвер.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Kestrix 4K нужно будет перезапустить вручную.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Перезапустить программу, чтобы применить изменения?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Идёт интервальная съёмка, запись или отправка в облако. Они будут завершены до выхода из программы. Продолжить?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Проверьте подключение.</translation>
    </message>
</context>
</TS>
