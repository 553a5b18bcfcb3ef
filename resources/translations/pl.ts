<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Autorzy Kestrix4K. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Instrukcja i aktualizacje Kestrix</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Upewnij się, że komputer jest połączony z Internetem. Naciśnij przycisk „Pobierz aktualizację”, aby wyszukać w Internecie instrukcję obsługi i nową wersję oprogramowania.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Nazwa pliku: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Grubość linii:</translation>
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
        <translation>Rozmiar czcionki:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Ustawienia adnotacji</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Przezroczystość:</translation>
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
        <translation>Ustawienia kamery</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Rozmiar wyjścia</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Tryb obrazu</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Zdjęcie/Tekst</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Autoekspozycja</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>Wersja FW: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatyczny balans bieli</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ustawienia fabryczne</translation>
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
        <translation>To jest folder.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i %1 więcej</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Nie można zapisać w %1: %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Dysk w chmurze</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Magazyn w chmurze</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Sieć społecznościowa</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>Logowanie nie zostało ukończone w przeglądarce.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>Logowanie do tej usługi nie jest skonfigurowane.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>Logowanie nie mogło czekać na przeglądarkę.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>Logowanie zostało odrzucone.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>Usługa nie zezwoliła na logowanie.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>Nie można ukończyć logowania.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Nie można otworzyć przeglądarki internetowej.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>wysyłanie anulowane.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Wysyłanie zakończone.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>Plik jest za duży. Musi mieć mniej niż 350 MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>Wysyłanie zostanie przerwane.
Wyślij pliki ponownie.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>Nie można odczytać odpowiedzi JSON.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Sprawdź, czy sieć działa prawidłowo.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Otrzymano nieoczekiwaną odpowiedź.
Wyślij pliki ponownie.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>Sesja wygasła. Zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Czy kontynuować ostatnie wysyłanie?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Zaznacz co najmniej jeden plik.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>Zaznaczono już plików: %1.
Zaznacz mniej niż 30 plików do wysłania.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Wysyłanie zakończone. Nie dotarło plików: %1 z %2.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Nie udało się wysłać %1. Czy kontynuować?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Nie można otworzyć pliku do odczytu.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Czy na pewno przerwać wysyłanie plików?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Wybierz częstotliwość sieci</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Ameryka Płn. i Płd., Japonia,
Korea, Tajwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (pozostałe regiony)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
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
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Lustro</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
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
        <translation>Żaden program nie jest ustawiony do otwierania tego łącza.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Szukaj źródła wideo</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Zasilanie</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Autostrojenie</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Zamroź</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Zdjęcia poklatkowe</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Ustawienia adnotacji</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Czy zatrzymać zdjęcia poklatkowe?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Czy zatrzymać nagrywanie?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Połączenie zostało przerwane.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Za mało wolnego miejsca na dysku, aby zapisać plik.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Nie udało się zapisać obrazu!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Sieć rozłączona</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Sprawdź połączenie sieciowe.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Połącz z IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>Nie można połączyć się z serwerem.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>Nie odebrano danych z serwera.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Sprawdź segment sieci.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Slajd</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Mikroskop</translation>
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
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Lustro</translation>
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
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Lustro</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Slajd</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Mikroskop</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom cyfrowy</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Na wierzch</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Na spód</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Przesuń do przodu</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Przesuń do tyłu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Odręcznie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Ustawienia adnotacji</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Pozytyw/negatyw</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>Zapis pliku</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Nie można otworzyć pliku:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Nie można zapisać pliku:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Czy na pewno usunąć plik?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Nie można usunąć tych plików:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>Wśród zaznaczonych plików nie ma obrazu.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Sprawdź, czy program pocztowy jest zainstalowany i poprawnie skonfigurowany.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Nie można otworzyć obrazu.</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>Chmura</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Przejdź do  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Strona , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>Strona musi mieć numer 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>Numer strony musi być z zakresu 1–</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Sprawdź urządzenie.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Za mało wolnego miejsca na dysku, aby zapisać plik.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Nie udało się zapisać obrazu!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Zatrzymaj zdjęcia poklatkowe, nagrywanie lub zamrożenie.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Czy na pewno usunąć plik?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Nie można otworzyć obrazu.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>Żaden program nie jest ustawiony do odtwarzania tego wideo.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Zapisz obraz pod nazwą kończącą się na .jpg lub .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Nie można usunąć pliku.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Obraz (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Czy na pewno zakończyć program? 
Trwają zdjęcia poklatkowe, nagrywanie lub wysyłanie do chmury.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Proszę czekać...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Zdjęcia poklatkowe</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Uruchom urządzenie ponownie, aby zastosować ustawienie.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ustawienia kamery</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampa</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Nagraj wideo</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Odręcznie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Reflektor</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Udostępnianie obrazu</translation>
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
        <translation>połącz z</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Ręczne połączenie z IP</translation>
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
        <translation>połącz z</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Sprawdź połączenie ze stacją bezprzewodową.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Sprawdź hasło lub połączenie sieciowe.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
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
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Lustro</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>Ten komputer nie obsługuje dekodowania sprzętowego.
Zmniejsz rozdzielczość wyjściową wizualizera.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Sprawdź, czy sterownik audio działa prawidłowo.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>Pominięto klatki (%1), ponieważ komputer nie nadążał.
Nagranie w %2 zostało zachowane i odtwarza się w rzeczywistym tempie.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>Nagrywanie przerwano: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>utracono kamerę</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>folder %1 już nie istnieje</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>nie można zapisać pliku (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>To, co nagrano do tej chwili, zachowano w %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>Wizualizer USB</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Wizualizer bezprzewodowy</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Serwer udostępniania obrazu</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Ustawienia kamery</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Ustawienia kamery</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF bez rąk</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Autoekspozycja</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Wł.</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Wył.</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatyczny balans bieli</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Zdjęcie / Tekst</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Zdjęcie</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Tekst</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obrót</translation>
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
        <translation> Odwróć</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Lustro</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Rozmiar wyjścia</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Częstotliwość sieci</translation>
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
        <translation>Wersja FW:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Wysoka liczba klatek</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Średnia liczba klatek</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Niska liczba klatek</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Uruchom RV-300 ponownie, aby zastosować ustawienie.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>Nie można zapisać ustawień w %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Lustro</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Lustro</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Slajd</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Mikroskop</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Odstęp musi wynosić od 1 do 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Czas musi wynosić od 1 do 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Liczba klatek musi wynosić od 1 do 1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Dozwolone są tylko litery łacińskie i cyfry.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Odstęp nie może być pusty.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Czas nie może być pusty.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Liczba klatek nie może być pusta.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Wybierz ponownie godzinę rozpoczęcia.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Zdjęcia poklatkowe</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Ustawienia zdjęć poklatkowych</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Start o</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Liczba klatek</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Klatki</translation>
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
        <translation>Ostrzeżenie</translation>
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
        <translation>Folder plików:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Nagrywanie dźwięku:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Włącz nagrywanie dźwięku</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Reset programu:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Udostępnij obraz:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Jakość obrazu</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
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
        <translation> Ustawienia fabryczne</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Przeglądaj</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Dźwięk:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Sprawdź, czy sterownik audio działa prawidłowo.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Czy na pewno przywrócić ustawienia fabryczne?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Kestrix 4K trzeba będzie uruchomić ponownie ręcznie.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Uruchomić program ponownie, aby zastosować zmiany?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Trwają zdjęcia poklatkowe, nagrywanie lub wysyłanie do chmury. Zostaną ukończone przed zamknięciem programu. Kontynuować?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Sprawdź połączenie.</translation>
    </message>
</context>
</TS>
