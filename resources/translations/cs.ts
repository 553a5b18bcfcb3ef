<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Autoři Kestrix4K. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Stáhnout aktualizaci</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Hledat příručku a aktualizace Kestrix</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Ujistěte se, že jste připojeni k internetu. Stisknutím tlačítka „Stáhnout aktualizaci“ vyhledáte na internetu uživatelskou příručku a novou verzi programu.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Název souboru: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Verze: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Build: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Výběr barvy:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Šířka čáry:</translation>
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
        <translation>Velikost písma:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Písmo:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Nastavení poznámek</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Průhlednost:</translation>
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
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Výstupní velikost</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Režim obrazu</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Text</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatická expozice</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>Verze FW: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatické vyvážení bílé</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Tovární nastavení</translation>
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
        <translation>Je to složka.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>a %1 dalších</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Nelze uložit do %1: %2</translation>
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
        <translation>Cloudový disk</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Cloudové úložiště</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Sociální síť</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>Přihlášení nebylo v prohlížeči dokončeno.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>Přihlášení k této službě není nastaveno.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>Přihlášení nemohlo čekat na prohlížeč.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>Přihlášení bylo odmítnuto.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>Služba přihlášení nepovolila.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>Přihlášení nelze dokončit.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Webový prohlížeč nelze otevřít.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>nahrávání zrušeno.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Nahrávání dokončeno.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>Soubor je příliš velký. Musí mít méně než 350 MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>Nahrávání se zastaví.
Nahrajte soubory znovu.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>Odpověď JSON nelze přečíst.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Zkontrolujte, zda síť funguje normálně.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Přišla neočekávaná odpověď.
Nahrajte soubory znovu.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>Přihlášení vypršelo. Přihlaste se znovu.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Chcete pokračovat v posledním nahrávání?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Vyberte alespoň jeden soubor.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>Již jste vybrali %1 souborů.
Vyberte k nahrání méně než 30 souborů.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Nahrávání dokončeno. %1 z %2 souborů nedorazilo.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Nahrání %1 se nezdařilo. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Soubor nelze otevřít pro čtení.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Opravdu chcete zastavit nahrávání souborů?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Zvolte frekvenci sítě</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Severní a Jižní Amerika, Japonsko,
Korea, Tchaj-wan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (ostatní oblasti)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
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
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vymazat vše</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Převrátit</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Zrcadlit</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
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
        <translation>Pro otevření tohoto odkazu není nastaven žádný program.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Hledat zdroj videa</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Napájení</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Automatické ladění</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Zmrazit</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Časosběr</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Nastavení poznámek</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Chcete zastavit časosběr?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Chcete zastavit záznam?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Spojení bylo přerušeno.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Na disku není dost volného místa pro uložení souboru.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Obrázek se nepodařilo uložit!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Síť odpojena</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Zkontrolujte připojení k síti.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Připojit IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>K serveru se nelze připojit.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>Ze serveru nepřišla žádná data.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Zkontrolujte segment sítě.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapozitiv</translation>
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
        <translation>Převrátit</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Zrcadlit</translation>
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
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Převrátit</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Zrcadlit</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapozitiv</translation>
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
        <translation>Upozornění</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitální zoom</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Automatické ostření</translation>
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
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Přenést do popředí</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Přesunout do pozadí</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Posunout dopředu</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Posunout dozadu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vymazat vše</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Volná ruka</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Šipka</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Nastavení poznámek</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Pozitiv/negativ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>Zápis souboru</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Soubor nelze otevřít:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Do souboru nelze zapisovat:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Opravdu chcete soubor odstranit?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Tyto soubory nelze odstranit:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>Mezi označenými soubory není žádný obrázek.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Zkontrolujte, zda je nainstalován a správně nastaven poštovní program.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Obrázek nelze otevřít.</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>První stránka</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Poslední stránka</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Přejít na  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Stránka , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>Stránka musí být 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>Stránka musí být v rozsahu 1–</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Zkontrolujte zařízení.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Na disku není dost volného místa pro uložení souboru.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Obrázek se nepodařilo uložit!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Zastavte časosběr, záznam nebo zmrazení.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Opravdu chcete soubor odstranit?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Obrázek nelze otevřít.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>Pro přehrání tohoto videa není nastaven žádný program.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Uložte obrázek pod názvem končícím na .jpg nebo .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Soubor nelze odstranit.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Obrázek (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Opravdu chcete program ukončit? 
Probíhá časosběr, záznam nebo cloud.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Načítání</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Časosběr</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Restartujte zařízení, aby se nastavení projevilo.</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Nastavení kamery</translation>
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
        <translation>Jas</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Nahrát video</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Volná ruka</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Šipka</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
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
        <translation>Sdílení obrazu</translation>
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
        <translation>připojit k</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Ruční připojení k IP</translation>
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
        <translation>připojit k</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Zkontrolujte připojení k bezdrátové základně.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Zkontrolujte heslo nebo připojení k síti.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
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
        <translation>Převrátit</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Zrcadlit</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>Tento počítač nepodporuje hardwarové dekódování.
Snižte výstupní rozlišení dokumentové kamery.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Zkontrolujte, zda zvukový ovladač funguje normálně.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>%1 snímků bylo vynecháno, protože počítač nestíhal.
Záznam v %2 je zachován a přehrává se skutečnou rychlostí.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>Záznam skončil předčasně: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>kamera se odpojila</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>složka %1 už neexistuje</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>soubor nelze zapsat (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>Co bylo do té doby nahráno, je uloženo v %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>USB dokumentová kamera</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Bezdrátová dokumentová kamera</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Server sdílení obrazu</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Hledat</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Automatické ostření</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF bez rukou</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Ostření</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatická expozice</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Zapnuto</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Vypnuto</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatické vyvážení bílé</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Text</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Foto</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Text</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočit</translation>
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
        <translation> Převrátit</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Zrcadlit</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Výstupní velikost</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Frekvence sítě</translation>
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
        <translation>Verze FW:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Tovární nastavení</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Tovární nastavení</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Vysoká snímková frekvence</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Střední snímková frekvence</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Nízká snímková frekvence</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Restartujte RV-300, aby se nastavení projevilo.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>Nastavení nelze uložit do %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Převrátit</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Zrcadlit</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Převrátit</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Zrcadlit</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapozitiv</translation>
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
        <translation>Interval musí být v rozsahu 1–3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Doba musí být v rozsahu 1–1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Počet snímků musí být v rozsahu 1–1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Povolena jsou jen latinková písmena a číslice.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Interval nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Doba nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Počet snímků nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Zvolte čas začátku znovu.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Časosběr</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Čas začátku</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Nastavení časosběru</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Ihned</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Začít v</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Doba</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Počet snímků</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Snímky</translation>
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
        <translation>Upozornění</translation>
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
        <translation>Složka souborů:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Tovární nastavení</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Záznam zvuku:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Zapnout záznam zvuku</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Obnovení programu:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Sdílet obraz:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresa IP</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Kvalita obrazu</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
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
        <translation> Tovární nastavení</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Procházet</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Zvuk:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Zkontrolujte, zda zvukový ovladač funguje normálně.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Opravdu chcete obnovit tovární nastavení?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Kestrix 4K bude nutné restartovat ručně.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Restartovat aplikaci, aby se změny projevily?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Probíhá časosběr, záznam nebo cloud. Dokončí se před ukončením programu. Pokračovat?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Zkontrolujte připojení.</translation>
    </message>
</context>
</TS>
