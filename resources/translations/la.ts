<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Autortiesības © %1 Kestrix4K autori. Visas tiesības aizsargātas.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Lejupielādēt atjauninājumu</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Atbalsts</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Rokasgrāmata un Kestrix atjauninājumi</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Pārliecinieties, ka ir savienojums ar internetu. Nospiediet pogu “Lejupielādēt atjauninājumu”, lai internetā atrastu lietotāja rokasgrāmatu un jaunu programmas versiju.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Faila nosaukums: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versija: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Build: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Anotācijas</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Krāsas izvēle:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Līnijas platums:</translation>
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
        <translation>Fonta lielums:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Fonts:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Anotāciju iestatījumi</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Caurspīdīgums:</translation>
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
        <translation>Kameras iestatījumi</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Izvades izmērs</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pagriezt</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Attēla režīms</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Teksts</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automātiskā ekspozīcija</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ieslēgts</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>FW versija: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automātiskais baltā balanss</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Rūpnīcas iestatījumi</translation>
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
        <translation>Tā ir mape.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>un vēl %1</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Nevar saglabāt mapē %1: %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>E-pasts</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Mākoņdisks</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Mākoņkrātuve</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Sociālais tīkls</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>Pieteikšanās pārlūkā netika pabeigta.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>Pieteikšanās šajā pakalpojumā nav iestatīta.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>Pieteikšanās nevarēja sagaidīt pārlūku.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>Pieteikšanās tika noraidīta.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>Pakalpojums neatļāva pieteikties.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>Pieteikšanos nevarēja pabeigt.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Tīmekļa pārlūku nevarēja atvērt.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Augšupielādēt</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konts</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Pieteikties</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Atteikties</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>augšupielāde atcelta.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Augšupielāde pabeigta.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>Fails ir pārāk liels. Tam jābūt mazākam par 350 MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>Augšupielāde tiks pārtraukta.
Augšupielādējiet failus vēlreiz.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>JSON atbildi nevarēja nolasīt.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Pārbaudiet, vai tīkls darbojas normāli.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Saņemta negaidīta atbilde.
Augšupielādējiet failus vēlreiz.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>Pieteikšanās termiņš ir beidzies. Piesakieties vēlreiz.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Paziņojums</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Vai turpināt pēdējās augšupielādes?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Atlasiet vismaz vienu failu.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>Jau atlasīti %1 faili.
Augšupielādei atlasiet mazāk nekā 30 failus.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Augšupielāde pabeigta. %1 no %2 failiem nenonāca galā.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Neizdevās augšupielādēt %1. Vai turpināt?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Failu nevarēja atvērt lasīšanai.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Vai tiešām pārtraukt failu augšupielādi?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Konfigurēt</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Izvēlieties tīkla frekvenci</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Ziemeļ- un Dienvidamerika, Japāna,
Koreja, Taivāna)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (citi reģioni)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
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
        <translation>Ielīmēt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Atlasīt visu</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Notīrīt visu</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ieslēgts</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Apgriezt</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spoguļot</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Pelēks</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Parasts</translation>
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
        <translation>Šīs saites atvēršanai nav iestatīta neviena programma.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Meklēt video avotu</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Barošana</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Automātiskā regulēšana</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Iesaldēt</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Uzņemt attēlu</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Laika intervāla uzņemšana</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Anotāciju iestatījumi</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Notīrīt visu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atsaukt</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Atcelt atsaukšanu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Vai apturēt laika intervāla uzņemšanu?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Vai apturēt ierakstīšanu?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Savienojums ir pārtraukts.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Diskā nepietiek brīvas vietas faila saglabāšanai.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Attēlu neizdevās saglabāt!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Tīkls atvienots</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Pārbaudiet tīkla savienojumu.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Savienot IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>Neizdevās izveidot savienojumu ar serveri.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>No servera netika saņemti dati.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Pārbaudiet tīkla segmentu.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ieslēgts</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Pelēks</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Parasts</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Filma</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Slaids</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Mikroskops</translation>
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
        <translation>Apgriezt</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spoguļot</translation>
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
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ieslēgts</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Apgriezt</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spoguļot</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Pelēks</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Parasts</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Filma</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Slaids</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Mikroskops</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitālā tālummaiņa</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokuss</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Taisnstūris</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Novietot priekšplānā</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Novietot fonā</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Pārvietot uz priekšu</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Pārvietot atpakaļ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atsaukt</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Atcelt atsaukšanu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dublēt</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izgriezt</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Atlasīt visu</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Notīrīt visu</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Saglabāt kā</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Brīvroka</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Bulta</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Līnija</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Taisnstūris</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Dzēšgumija</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Anotāciju iestatījumi</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Notīrīt visu</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Pozitīvs/negatīvs</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atsaukt</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Atcelt atsaukšanu</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Saglabāt kā PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Dokuments (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>Faila rakstīšana</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Nevar atvērt failu:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Nevar ierakstīt failu:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Vai tiešām dzēst failu?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>Fails neeksistē.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Šos failus nevarēja izdzēst:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>Atzīmēto failu vidū nav neviena attēla.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Pārbaudiet, vai e-pasta programma ir instalēta un pareizi iestatīta.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Attēlu nevar atvērt.</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>Mākonis</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Atlasīt visu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Pirmā lapa</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Iepriekšējā lapa</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nākamā lapa</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Pēdējā lapa</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Saglabāt kā PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Doties uz  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Lapa , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>Lapai jābūt 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>Lapai jābūt no 1 līdz </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Pārbaudiet ierīci.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Atlasīt mapi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Diskā nepietiek brīvas vietas faila saglabāšanai.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Attēlu neizdevās saglabāt!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Apturiet laika intervāla uzņemšanu, ierakstīšanu vai iesaldēšanu.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Vai tiešām dzēst failu?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Attēlu nevar atvērt.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>Šī video atskaņošanai nav iestatīta neviena programma.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Saglabājiet attēlu ar nosaukumu, kas beidzas ar .jpg vai .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Failu nevarēja izdzēst.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Saglabāt attēlu</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Attēls (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Vai tiešām iziet no programmas? 
Notiek laika intervāla uzņemšana, ierakstīšana vai mākoņa darbība.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Ielādē</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Lūdzu, uzgaidiet...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Laika intervāls</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Restartējiet ierīci, lai lietotu iestatījumu.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jā</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nē</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Tālāk</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameras iestatījumi</translation>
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
        <translation>Spilgtums</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Ierakstīt video</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Brīvroka</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Bulta</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Dzēšgumija</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Taisnstūris</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Līnija</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Prožektors</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Attēla koplietošana</translation>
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
        <translation>savienot ar</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Manuāls savienojums ar IP</translation>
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
        <translation>savienot ar</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Pieteikties</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Pārbaudiet savienojumu ar bezvadu bāzi.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Pārbaudiet paroli vai tīkla savienojumu.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ieslēgts</translation>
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
        <translation>Apgriezt</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spoguļot</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Pelēks</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Parasts</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>Šis dators neatbalsta aparatūras dekodēšanu.
Samaziniet dokumentu kameras izvades izšķirtspēju.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Pārbaudiet, vai audio draiveris darbojas normāli.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>%1 kadri tika izlaisti, jo dators nespēja sekot līdzi.
Ieraksts %2 ir saglabāts un tiek atskaņots reālā ātrumā.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>Ierakstīšana tika pārtraukta: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>kamera pazuda</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disks ir pilns</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>mape %1 vairs nepastāv</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>failu nevarēja ierakstīt (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>Līdz tam ierakstītais ir saglabāts %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Atsvaidzināt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>USB dokumentu kamera</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Bezvadu dokumentu kamera</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Attēlu koplietošanas serveris</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Meklēšana</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Kameras iestatījumi</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kameras iestatījumi</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokuss</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>Brīvroku AF</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokuss</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automātiskā ekspozīcija</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Ieslēgts</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Izslēgts</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automātiskais baltā balanss</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Teksts</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Foto</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Teksts</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pagriezt</translation>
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
        <translation> Apgriezt</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Spoguļot</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Izvades izmērs</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Tīkla frekvence</translation>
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
        <translation>FW versija:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Rūpnīcas iestatījumi</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Rūpnīcas iestatījumi</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Augsts kadru ātrums</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Vidējs kadru ātrums</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Zems kadru ātrums</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Restartējiet RV-300, lai lietotu iestatījumu.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>Iestatījumus nevarēja saglabāt %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>Ieslēgts</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Apgriezt</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spoguļot</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Parasts</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ieslēgts</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Apgriezt</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spoguļot</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Pelēks</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Parasts</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Filma</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Slaids</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Mikroskops</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Uzņemšanas intervālam jābūt no 1 līdz 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Uzņemšanas laikam jābūt no 1 līdz 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Kadru skaitam jābūt no 1 līdz 1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Atļauti tikai latīņu burti un cipari.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Uzņemšanas intervāls nedrīkst būt tukšs.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Uzņemšanas laiks nedrīkst būt tukšs.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Kadru skaits nedrīkst būt tukšs.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Izvēlieties sākuma laiku vēlreiz.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Laika intervāls</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Faila nosaukums:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Sākuma laiks</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Laika intervāla iestatījumi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Sākt</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Tūlīt</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Sākt plkst.</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Intervāls</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Ilgums</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Kadru skaits</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stundas</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Kadri</translation>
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
        <translation>Brīdinājums</translation>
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
        <translation>Failu mape:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Pārlūkot</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Rūpnīcas iestatījumi</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Audio ieraksts:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Iespējot audio ierakstu</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Valoda:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Programmas atiestatīšana:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Koplietot attēlu:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adrese</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Attēla kvalitāte</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Augsta</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Vidēja</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Zema</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Ports</translation>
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
        <translation> Rūpnīcas iestatījumi</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Pārlūkot</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Pārbaudiet, vai audio draiveris darbojas normāli.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Vai tiešām atjaunot rūpnīcas iestatījumus?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Kestrix 4K būs jārestartē manuāli.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Paziņojums</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Vai restartēt lietotni, lai lietotu izmaiņas?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Notiek laika intervāla uzņemšana, ierakstīšana vai mākoņa darbība. Tās tiks pabeigtas pirms programmas aizvēršanas. Vai turpināt?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Pārbaudiet savienojumu.</translation>
    </message>
</context>
</TS>
