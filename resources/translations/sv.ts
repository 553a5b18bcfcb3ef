<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Kestrix4K-författarna. Med ensamrätt.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Hämta uppdatering</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Sök handbok och Kestrix-uppdateringar</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Kontrollera att du är ansluten till internet. Klicka på &quot;Hämta uppdatering&quot; för att söka efter användarhandboken och en ny version av programmet på internet.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Filnamn: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Bygge: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Färgval:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Linjebredd:</translation>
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
        <translation>Teckenstorlek:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Teckensnitt:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Anteckningsinställningar</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Genomskinlighet:</translation>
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
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Utdatastorlek</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Bildläge</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Text</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatisk exponering</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>FW-version: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatisk vitbalans</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabriksåterställning</translation>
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
        <translation>Det är en mapp.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>och %1 till</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Kan inte spara i %1: %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Molnenhet</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Molnlagring</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Socialt nätverk</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>Inloggningen slutfördes inte i webbläsaren.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>Inloggning till den här tjänsten är inte konfigurerad.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>Inloggningen kunde inte vänta på webbläsaren.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>Inloggningen nekades.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>Tjänsten tillät inte inloggningen.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>Inloggningen kunde inte slutföras.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Webbläsaren kunde inte öppnas.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>uppladdningen avbröts.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Uppladdningen är klar.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>Filen är för stor. Den måste vara mindre än 350 MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>Uppladdningen avbryts.
Ladda upp filerna igen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>JSON-svaret kunde inte tolkas.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Kontrollera att nätverket fungerar normalt.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Ett oväntat svar togs emot.
Ladda upp filerna igen.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>Inloggningen har gått ut. Logga in igen.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Vill du fortsätta de senaste uppladdningarna?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Markera minst en fil.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>Du har redan markerat %1 filer.
Markera färre än 30 filer att ladda upp.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Uppladdningen är klar. %1 av %2 filer kom inte fram.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Det gick inte att ladda upp %1. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Filen kunde inte öppnas för läsning.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Vill du avbryta uppladdningen av filerna?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Konfigurera</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Välj nätfrekvens</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Nord- och Sydamerika, Japan,
Korea, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (övriga områden)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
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
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa allt</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Vänd</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spegla</translation>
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
        <translation>Grå</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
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
        <translation>Inget program är inställt för att öppna den här länken.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Sök videokälla</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ström</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Automatisk justering</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Frys</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Ta stillbild</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Tidsförlopp</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Anteckningsinställningar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa allt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Vill du stoppa tidsförloppet?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Vill du stoppa inspelningen?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Anslutningen har avbrutits.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Det finns inte tillräckligt med ledigt diskutrymme för att spara filen.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Bilden kunde inte sparas!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Nätverket frånkopplat</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Kontrollera nätverksanslutningen.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Anslut IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>Det gick inte att ansluta till servern.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>Inga data togs emot från servern.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Kontrollera nätverkssegmentet.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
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
        <translation>Grå</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Dia</translation>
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
        <translation>Vänd</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spegla</translation>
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
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Vänd</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spegla</translation>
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
        <translation>Grå</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Dia</translation>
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
        <translation>Varning</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital zoom</translation>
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
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Placera längst fram</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Placera längst bak</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Flytta framåt</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Flytta bakåt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicera</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa allt</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Frihand</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Anteckningsinställningar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa allt</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Positiv/negativ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>Skriv fil</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Kan inte öppna filen:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Kan inte skriva filen:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Vill du ta bort filen?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>Filen finns inte.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>De här filerna kunde inte tas bort:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>Det finns ingen bild bland de markerade filerna.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Kontrollera att ett e-postprogram är installerat och rätt inställt.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Bilden kan inte öppnas.</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>Moln</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Första sidan</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Sista sidan</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Gå till  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Sida , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>Sidan måste vara 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>Sidan måste vara mellan 1 och </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Kontrollera enheten.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Det finns inte tillräckligt med ledigt diskutrymme för att spara filen.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Bilden kunde inte sparas!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Stoppa tidsförloppet, inspelningen eller frysningen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Vill du ta bort filen?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Bilden kan inte öppnas.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>Inget program är inställt för att spela upp den här videon.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Spara bilden med ett namn som slutar på .jpg eller .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Filen kunde inte tas bort.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Bild (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Vill du avsluta programmet? 
Tidsförlopp, inspelning eller moln pågår.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Vänta...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Tidsförlopp</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Starta om enheten för att tillämpa inställningen.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kamerainställningar</translation>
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
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Spela in video</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Frihand</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Strålkastare</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Bilddelning</translation>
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
        <translation>anslut till</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Anslut manuellt till IP</translation>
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
        <translation>anslut till</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Kontrollera anslutningen till den trådlösa basen.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Kontrollera lösenordet eller nätverksanslutningen.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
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
        <translation>Vänd</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spegla</translation>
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
        <translation>Grå</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>Den här datorn saknar stöd för maskinvaruavkodning.
Sänk dokumentkamerans utdataupplösning.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Kontrollera att ljuddrivrutinen fungerar normalt.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>%1 bilder hoppades över eftersom datorn inte hann med.
Inspelningen i %2 behålls och spelas upp i verklig hastighet.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>Inspelningen avbröts: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>kameran försvann</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>mappen %1 finns inte längre</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>filen kunde inte skrivas (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>Det som spelats in dittills finns i %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>USB-dokumentkamera</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Trådlös dokumentkamera</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Server för bilddelning</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Sök</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>Handsfree-AF</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatisk exponering</translation>
    </message>
    <message>
        <source> On</source>
        <translation> På</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Av</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatisk vitbalans</translation>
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
        <translation>Rotera</translation>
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
        <translation> Vänd</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Spegla</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Utdatastorlek</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Nätfrekvens</translation>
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
        <translation>FW-version:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Fabriksåterställning</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Fabriksåterställning</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Hög bildfrekvens</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Medelhög bildfrekvens</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Låg bildfrekvens</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Starta om RV-300 för att tillämpa inställningen.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>Inställningarna kunde inte sparas i %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Vänd</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spegla</translation>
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
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Vänd</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spegla</translation>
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
        <translation>Grå</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Dia</translation>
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
        <translation>Intervallet måste vara mellan 1 och 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Tiden måste vara mellan 1 och 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Antalet bilder måste vara mellan 1 och 1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Endast latinska bokstäver och siffror tillåts.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Intervallet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Tiden får inte vara tom.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Antalet bilder får inte vara tomt.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Välj starttiden igen.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Tidsförlopp</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Välj starttid</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Inställningar för tidsförlopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Starta kl.</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Antal bilder</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timmar</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bilder</translation>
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
        <translation>Varning</translation>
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
        <translation>Filmapp:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabriksåterställning</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Ljudinspelning:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Aktivera ljudinspelning</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Återställ programmet:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Dela bild:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Bildkvalitet</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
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
        <translation> Fabriksåterställning</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Bläddra</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Ljud:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Kontrollera att ljuddrivrutinen fungerar normalt.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Vill du återställa till fabriksinställningarna?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Du måste starta om Kestrix 4K manuellt.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Starta om programmet för att tillämpa ändringarna?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Tidsförlopp, inspelning eller moln pågår. De slutförs innan programmet avslutas. Fortsätta?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Kontrollera anslutningen.</translation>
    </message>
</context>
</TS>
