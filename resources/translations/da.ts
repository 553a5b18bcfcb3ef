<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Kestrix4K-forfatterne. Alle rettigheder forbeholdes.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Hent opdatering</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Søg vejledning og Kestrix-opdateringer</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Kontrollér, at du har forbindelse til internettet. Klik på &quot;Hent opdatering&quot; for at søge efter brugervejledningen og en ny version af programmet på internettet.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Filnavn: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Build: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Farvevalg:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Stregbredde:</translation>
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
        <translation>Skriftstørrelse:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Skrifttype:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Indstillinger for noter</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Gennemsigtighed:</translation>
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
        <translation>Kameraindstillinger</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Outputstørrelse</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Billedtilstand</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Tekst</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatisk eksponering</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>FW-version: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatisk hvidbalance</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabriksnulstilling</translation>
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
        <translation>Det er en mappe.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>og %1 mere</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Kan ikke gemme i %1: %2</translation>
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
        <translation>Cloud-drev</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Cloud-lager</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Socialt netværk</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>Logonet blev ikke fuldført i browseren.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>Logon til denne tjeneste er ikke konfigureret.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>Logonet kunne ikke vente på browseren.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>Logonet blev afvist.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>Tjenesten tillod ikke logonet.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>Logonet kunne ikke fuldføres.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>Webbrowseren kunne ikke åbnes.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Log på</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>upload annulleret.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Upload fuldført.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>Filen er for stor. Den skal være mindre end 350 MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>Uploaden stopper.
Upload filerne igen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>JSON-svaret kunne ikke læses.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Kontrollér, at netværket fungerer normalt.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Der kom et uventet svar.
Upload filerne igen.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>Logonet er udløbet. Log på igen.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Vil du fortsætte de seneste uploads?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Vælg mindst én fil.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>Du har allerede valgt %1 filer.
Vælg færre end 30 filer til upload.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Upload fuldført. %1 af %2 filer kom ikke frem.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Upload af %1 mislykkedes. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Filen kunne ikke åbnes til læsning.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Vil du stoppe uploaden af filer?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Konfigurer</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Vælg netfrekvens</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Nord- og Sydamerika, Japan,
Korea, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (øvrige områder)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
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
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alt</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Vend</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spejl</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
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
        <translation>Der er ikke angivet et program til at åbne dette link.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Søg efter videokilde</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Tænd/sluk</translation>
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
        <translation>Tag stillbillede</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Tidsforløb</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Indstillinger for noter</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Annuller fortryd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Vil du stoppe tidsforløbet?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Vil du stoppe optagelsen?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Forbindelsen er afbrudt.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Der er ikke nok ledig diskplads til at gemme filen.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Billedet kunne ikke gemmes!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Netværk afbrudt</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Kontrollér netværksforbindelsen.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Forbind IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>Der kunne ikke oprettes forbindelse til serveren.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>Der blev ikke modtaget data fra serveren.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Kontrollér netværkssegmentet.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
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
        <translation>Dias</translation>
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
        <translation>Vend</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spejl</translation>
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
        <translation>Fra</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Vend</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spejl</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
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
        <translation>Dias</translation>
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
        <translation>Advarsel</translation>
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
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Placer forrest</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Placer bagerst</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Flyt fremad</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Flyt bagud</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Annuller fortryd</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliker</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alt</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Frihånd</translation>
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
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Indstillinger for noter</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alt</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Positiv/negativ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Annuller fortryd</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Gem som PDF</translation>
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
        <translation>Kan ikke åbne filen:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Kan ikke skrive filen:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Vil du slette filen?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>Filen findes ikke.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Disse filer kunne ikke slettes:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>Der er intet billede blandt de markerede filer.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Kontrollér, at et mailprogram er installeret og korrekt konfigureret.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Billedet kan ikke åbnes.</translation>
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
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Første side</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Sidste side</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Gem som PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Gå til  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Side , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>Siden skal være 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>Siden skal være mellem 1 og </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Kontrollér enheden.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Der er ikke nok ledig diskplads til at gemme filen.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Billedet kunne ikke gemmes!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Stop tidsforløbet, optagelsen eller frysningen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Vil du slette filen?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>Billedet kan ikke åbnes.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>Der er ikke angivet et program til at afspille denne video.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Gem billedet med et navn, der ender på .jpg eller .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Filen kunne ikke slettes.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Gem billede</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Billede (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Vil du afslutte programmet? 
Tidsforløb, optagelse eller cloud kører.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Indlæser</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Vent...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Tidsforløb</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Genstart enheden for at anvende indstillingen.</translation>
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
        <translation>Annuller</translation>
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
        <translation>Næste</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraindstillinger</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Lysstyrke</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Optag video</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Frihånd</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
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
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlys</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Billeddeling</translation>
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
        <translation>forbind til</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Manuel forbindelse til IP</translation>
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
        <translation>forbind til</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Log på</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Kontrollér forbindelsen til den trådløse base.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Kontrollér adgangskoden eller netværksforbindelsen.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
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
        <translation>Vend</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spejl</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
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
        <translation>Denne computer understøtter ikke hardwareafkodning.
Sænk dokumentkameraets outputopløsning.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Kontrollér, at lyddriveren fungerer normalt.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>%1 billeder blev sprunget over, fordi computeren ikke kunne følge med.
Optagelsen i %2 er bevaret og afspilles i reel hastighed.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>Optagelsen stoppede for tidligt: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>kameraet forsvandt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken er fuld</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>mappen %1 findes ikke længere</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>filen kunne ikke skrives (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>Det, der blev optaget indtil da, ligger i %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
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
        <translation>Trådløst dokumentkamera</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Server til billeddeling</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Søg</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraindstillinger</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kameraindstillinger</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>Håndfri AF</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatisk eksponering</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Til</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Fra</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatisk hvidbalance</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Tekst</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Foto</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Tekst</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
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
        <translation> Vend</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Spejl</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Outputstørrelse</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Netfrekvens</translation>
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
        <translation>Fabriksnulstilling</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Fabriksnulstilling</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Høj billedhastighed</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Middel billedhastighed</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Lav billedhastighed</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Genstart RV-300 for at anvende indstillingen.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>Indstillingerne kunne ikke gemmes i %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Vend</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spejl</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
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
        <translation>Fra</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Vend</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spejl</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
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
        <translation>Dias</translation>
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
        <translation>Intervallet skal være mellem 1 og 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Tiden skal være mellem 1 og 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Antallet af billeder skal være mellem 1 og 1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Kun latinske bogstaver og tal er tilladt.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Intervallet må ikke være tomt.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Tiden må ikke være tom.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Antallet af billeder må ikke være tomt.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Vælg starttidspunktet igen.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Tidsforløb</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Vælg starttidspunkt</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Indstillinger for tidsforløb</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Med det samme</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Start kl.</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Antal billeder</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Billeder</translation>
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
        <translation>Advarsel</translation>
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
        <translation>Filmappe:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gennemse</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabriksnulstilling</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Lydoptagelse:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Aktivér lydoptagelse</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Nulstil programmet:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Del billede:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Billedkvalitet</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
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
        <translation> Fabriksnulstilling</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Gennemse</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Lyd:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Kontrollér, at lyddriveren fungerer normalt.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Vil du nulstille til fabriksindstillingerne?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Du skal selv genstarte Kestrix 4K.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Genstart programmet for at anvende ændringerne?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Tidsforløb, optagelse eller cloud kører. De afsluttes, før programmet lukker. Fortsæt?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Kontrollér forbindelsen.</translation>
    </message>
</context>
</TS>
