<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Kestrix4K:n tekijät. Kaikki oikeudet pidätetään.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Lataa päivitys</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Tuki</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Etsi käyttöohje ja Kestrix-päivitykset</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Varmista, että tietokone on yhteydessä internetiin. Napsauta &quot;Lataa päivitys&quot;, niin käyttöohje ja ohjelman uusi versio haetaan internetistä.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Tiedostonimi: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versio: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Luotu: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Merkinnät</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Värin valinta:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Viivan leveys:</translation>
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
        <translation>Fonttikoko:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Fontti:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Merkintäasetukset</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Läpinäkyvyys:</translation>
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
        <translation>Kameran asetukset</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Tulostekoko</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Kierrä</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Kuvatila</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Kuva/Teksti</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automaattivalotus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>FW-versio: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automaattinen valkotasapaino</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Tehdasasetukset</translation>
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
        <translation>Tämä on kansio.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ja %1 muuta</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Tallennus kohteeseen %1 ei onnistu: %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Pilviasema</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Pilvitallennus</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Sosiaalinen verkosto</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>Kirjautumista ei viety loppuun selaimessa.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>Kirjautumista tähän palveluun ei ole määritetty.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>Kirjautuminen ei voinut odottaa selainta.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>Kirjautuminen hylättiin.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>Palvelu ei sallinut kirjautumista.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>Kirjautumista ei voitu viedä loppuun.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Verkkoselainta ei voitu avata.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tili</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Kirjaudu</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Kirjaudu ulos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>lähetys peruutettiin.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Lähetys valmis.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>Tiedosto on liian suuri. Sen on oltava alle 350 Mt</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>Lähetys keskeytetään.
Lähetä tiedostot uudelleen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>JSON-vastausta ei voitu lukea.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Tarkista, että verkko toimii normaalisti.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Saatiin odottamaton vastaus.
Lähetä tiedostot uudelleen.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>Kirjautuminen on vanhentunut. Kirjaudu uudelleen.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Jatketaanko edellisiä lähetyksiä?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Valitse vähintään yksi tiedosto.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>Olet jo valinnut %1 tiedostoa.
Valitse lähetettäväksi alle 30 tiedostoa.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Lähetys valmis. %1/%2 tiedostoa ei saapunut perille.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Kohteen %1 lähetys epäonnistui. Jatketaanko?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Tiedostoa ei voitu avata luettavaksi.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Haluatko varmasti keskeyttää tiedostojen lähetyksen?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Määritä</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Valitse verkkotaajuus</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Pohjois- ja Etelä-Amerikka, Japani,
Korea, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (muut alueet)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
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
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Peilaa</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Harmaa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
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
        <translation>Tämän linkin avaamiseen ei ole määritetty ohjelmaa.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Etsi videolähde</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Virta</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Automaattisäätö</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Pysäytä kuva</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Ota still-kuva</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Intervallikuvaus</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Merkintäasetukset</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Pysäytetäänkö intervallikuvaus?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Pysäytetäänkö tallennus?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Yhteys on katkennut.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Levytilaa ei ole tarpeeksi tiedoston tallentamiseen.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Kuvan tallennus epäonnistui!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Verkkoyhteys katkesi</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Tarkista verkkoyhteys.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Yhdistä IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>Yhteyttä palvelimeen ei saatu.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>Palvelimelta ei saatu tietoja.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Tarkista verkkosegmentti.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Harmaa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Filmi</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Mikroskooppi</translation>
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
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Peilaa</translation>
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
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Peilaa</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Harmaa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Filmi</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Mikroskooppi</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitaalinen zoom</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Automaattitarkennus</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>Ellipsi</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Suorakulmio</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Tuo eteen</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Vie taakse</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Tuo eteenpäin</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Vie taaksepäin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Monista</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Vapaa piirto</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Nuoli</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Viiva</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Suorakulmio</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipsi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pyyhekumi</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Merkintäasetukset</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Positiivi/negatiivi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Tallenna PDF:nä</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Asiakirja (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>Tiedoston kirjoitus</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Tiedostoa ei voi avata:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Tiedostoon ei voi kirjoittaa:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Haluatko varmasti poistaa tiedoston?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>Tiedostoa ei ole.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Näitä tiedostoja ei voitu poistaa:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>Valittujen tiedostojen joukossa ei ole kuvaa.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Tarkista, että sähköpostiohjelma on asennettu ja määritetty oikein.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Kuvaa ei voi avata.</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>Pilvi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Ensimmäinen sivu</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Viimeinen sivu</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Tallenna PDF:nä</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Siirry  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Sivu , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>Sivun on oltava 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>Sivun on oltava välillä 1–</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Tarkista laite.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Levytilaa ei ole tarpeeksi tiedoston tallentamiseen.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Kuvan tallennus epäonnistui!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Pysäytä intervallikuvaus, tallennus tai pysäytyskuva.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Haluatko varmasti poistaa tiedoston?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Kuvaa ei voi avata.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>Tämän videon toistamiseen ei ole määritetty ohjelmaa.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Tallenna kuva nimellä, joka päättyy .jpg tai .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Tiedostoa ei voitu poistaa.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Tallenna kuva</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Kuva (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Haluatko varmasti lopettaa ohjelman? 
Intervallikuvaus, tallennus tai pilvilähetys on käynnissä.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Odota...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Intervallikuvaus</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Käynnistä laite uudelleen, jotta asetus tulee voimaan.</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameran asetukset</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Valo</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Kirkkaus</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Tallenna video</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Vapaa piirto</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Nuoli</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipsi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pyyhekumi</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Suorakulmio</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Viiva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Peite</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Kohdevalo</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Kuvan jako</translation>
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
        <translation>yhdistä kohteeseen</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Yhdistä IP-osoitteeseen</translation>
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
        <translation>yhdistä kohteeseen</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Kirjaudu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Tarkista yhteys langattomaan tukiasemaan.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Tarkista salasana tai verkkoyhteys.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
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
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Peilaa</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Harmaa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>Tämä tietokone ei tue laitteistopohjaista purkua.
Pienennä dokumenttikameran tulostetarkkuutta.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Tarkista, että äänilaitteen ajuri toimii normaalisti.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>%1 kuvaa ohitettiin, koska tietokone ei pysynyt mukana.
Tallenne %2 säilyy ja toistuu oikealla nopeudella.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>Tallennus keskeytyi: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>kamera katosi</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>levy on täynnä</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>kansiota %1 ei enää ole</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>tiedostoa ei voitu kirjoittaa (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>Siihen asti tallennettu säilyy kohteessa %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>USB-dokumenttikamera</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Langaton dokumenttikamera</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Kuvanjakopalvelin</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Haku</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Kameran asetukset</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kameran asetukset</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Automaattitarkennus</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>Handsfree-AF</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tarkennus</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automaattivalotus</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Päällä</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Pois</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automaattinen valkotasapaino</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Kuva / Teksti</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Kuva</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Teksti</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Kierrä</translation>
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
        <translation> Käännä</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Peilaa</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Tulostekoko</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Verkkotaajuus</translation>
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
        <translation>FW-versio:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Tehdasasetukset</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Tehdasasetukset</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Suuri kuvataajuus</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Keskitason kuvataajuus</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Pieni kuvataajuus</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Käynnistä RV-300 uudelleen, jotta asetus tulee voimaan.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>Asetuksia ei voitu tallentaa kohteeseen %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Peilaa</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Peilaa</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Harmaa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Filmi</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Mikroskooppi</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Kuvausvälin on oltava 1–3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Kuvausajan on oltava 1–1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Kuvamäärän on oltava 1–1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Vain latinalaiset kirjaimet ja numerot ovat sallittuja.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Kuvausväli ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Kuvausaika ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Kuvamäärä ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Valitse aloitusaika uudelleen.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Intervallikuvaus</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Tiedostonimi:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Valitse aloitusaika</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Intervallikuvauksen asetukset</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Heti</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Aloita klo</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Kuvausväli</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Kuvausaika</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Kuvamäärä</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekuntia</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Tuntia</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Kuvaa</translation>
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
        <translation>Varoitus</translation>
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
        <translation>Tiedostokansio:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Tehdasasetukset</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Äänen tallennus:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Ota äänen tallennus käyttöön</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Kieli:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Ohjelman palautus:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Jaa kuva:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Kuvanlaatu</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Matala</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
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
        <translation> Tehdasasetukset</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Selaa</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Ääni:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Tarkista, että äänilaitteen ajuri toimii normaalisti.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Haluatko varmasti palauttaa tehdasasetukset?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Kestrix 4K on käynnistettävä uudelleen käsin.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Käynnistetäänkö sovellus uudelleen, jotta muutokset tulevat voimaan?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Intervallikuvaus, tallennus tai pilvilähetys on käynnissä. Ne viedään loppuun ennen ohjelman sulkemista. Jatketaanko?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Tarkista yhteys.</translation>
    </message>
</context>
</TS>
