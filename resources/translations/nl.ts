<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 De auteurs van Kestrix4K. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Handleiding en Kestrix-updates zoeken</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Controleer of u met internet bent verbonden. Klik op &quot;Update downloaden&quot; om op internet de gebruikershandleiding en een nieuwe softwareversie te zoeken.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Bestandsnaam: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versie: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Build: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Aantekeningen</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Lijndikte:</translation>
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
        <translation>Tekengrootte:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Lettertype:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Instellingen aantekeningen</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Transparantie:</translation>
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
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Beeldmodus</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Tekst</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische belichting</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>FW-versie: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatische witbalans</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabrieksinstellingen</translation>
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
        <translation>Dit is een map.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Kan niet opslaan in %1: %2</translation>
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
        <translation>Clouddrive</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Cloudopslag</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Sociaal netwerk</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>Het aanmelden is niet voltooid in de browser.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>Aanmelden bij deze dienst is niet ingesteld.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>Het aanmelden kon niet op de browser wachten.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>Het aanmelden is geweigerd.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>De dienst stond het aanmelden niet toe.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>Het aanmelden kon niet worden voltooid.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>De webbrowser kon niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>uploaden geannuleerd.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Uploaden voltooid.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>Het bestand is te groot. Het moet kleiner zijn dan 350 MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>Het uploaden stopt.
Upload de bestanden opnieuw.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>Het JSON-antwoord kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Controleer of het netwerk normaal werkt.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Onverwacht antwoord ontvangen.
Upload de bestanden opnieuw.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>De aanmelding is verlopen. Meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Wilt u de laatste uploads voortzetten?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Selecteer minstens één bestand.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>U hebt al %1 bestanden geselecteerd.
Selecteer minder dan 30 bestanden om te uploaden.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Uploaden voltooid. %1 van %2 bestanden zijn niet aangekomen.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Uploaden van %1 mislukt. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Het bestand kon niet worden geopend om te lezen.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Weet u zeker dat u het uploaden wilt stoppen?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Kies de netfrequentie</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Noord- en Zuid-Amerika, Japan,
Korea, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (overige gebieden)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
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
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Omdraaien</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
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
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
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
        <translation>Er is geen programma ingesteld om deze koppeling te openen.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Videobron zoeken</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Aan/uit</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Automatisch afstellen</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Bevriezen</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Foto maken</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Time-lapse-opname</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Instellingen aantekeningen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Wilt u de time-lapse stoppen?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Wilt u de opname stoppen?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>De verbinding is verbroken.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Er is niet genoeg vrije schijfruimte om het bestand op te slaan.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Afbeelding opslaan mislukt!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Netwerk verbroken</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Controleer de netwerkverbinding.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>IP verbinden</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>Kan geen verbinding maken met de server.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>Geen gegevens van de server ontvangen.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Controleer het netwerksegment.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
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
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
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
        <translation>Microscoop</translation>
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
        <translation>Omdraaien</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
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
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Omdraaien</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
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
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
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
        <translation>Microscoop</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitale zoom</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofocus</translation>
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
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Naar achtergrond</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Uit de vrije hand</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Instellingen aantekeningen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Positief/negatief</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Document (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>Bestand schrijven</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Kan bestand niet openen:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Kan bestand niet schrijven:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Weet u zeker dat u het bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Deze bestanden konden niet worden verwijderd:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>Er is geen afbeelding bij de aangevinkte bestanden.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Controleer of een e-mailprogramma is geïnstalleerd en goed is ingesteld.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>De afbeelding kan niet worden geopend.</translation>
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
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Eerste pagina</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Laatste pagina</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Ga naar  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Pagina , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>De pagina moet 1 zijn.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>De pagina moet liggen tussen 1 en </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Controleer uw apparaat.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Er is niet genoeg vrije schijfruimte om het bestand op te slaan.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Afbeelding opslaan mislukt!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Stop de time-lapse, de opname of het bevriezen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Weet u zeker dat u het bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>De afbeelding kan niet worden geopend.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>Er is geen programma ingesteld om deze video af te spelen.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Sla de afbeelding op met een naam die eindigt op .jpg of .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Het bestand kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Afbeelding (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Weet u zeker dat u het programma wilt afsluiten? 
Time-lapse, opname of cloud is bezig.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Even geduld...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Time-lapse</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Start het apparaat opnieuw om de instelling toe te passen.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video opnemen</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Uit de vrije hand</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Beeld delen</translation>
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
        <translation>verbinden met</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Handmatig verbinden met IP</translation>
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
        <translation>verbinden met</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Controleer de verbinding met het draadloze basisstation.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Controleer het wachtwoord of de netwerkverbinding.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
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
        <translation>Omdraaien</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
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
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>Deze computer ondersteunt geen hardwaredecodering.
Verlaag de uitvoerresolutie van de documentcamera.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Controleer of het audiostuurprogramma normaal werkt.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>%1 beelden zijn overgeslagen omdat de computer het niet bijhield.
De opname in %2 blijft bewaard en speelt op ware snelheid.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>De opname is voortijdig gestopt: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>de camera is verloren</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>de map %1 bestaat niet meer</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>het bestand kon niet worden geschreven (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>Wat tot dan is opgenomen, staat in %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>USB-documentcamera</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Draadloze documentcamera</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Server voor beeld delen</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>Handsfree AF</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische belichting</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Aan</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Uit</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatische witbalans</translation>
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
        <translation>Draaien</translation>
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
        <translation> Omdraaien</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Spiegelen</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Netfrequentie</translation>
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
        <translation>FW-versie:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Fabrieksinstellingen</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Fabrieksinstellingen</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Hoge beeldsnelheid</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Gemiddelde beeldsnelheid</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Lage beeldsnelheid</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Start de RV-300 opnieuw om de instelling toe te passen.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>De instellingen konden niet worden opgeslagen in %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Omdraaien</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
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
        <translation>Normaal</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Omdraaien</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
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
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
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
        <translation>Microscoop</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Het opname-interval moet tussen 1 en 3600 liggen.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>De opnameduur moet tussen 1 en 1000 liggen.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Het aantal beelden moet tussen 1 en 1000 liggen.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Alleen Latijnse letters en cijfers zijn toegestaan.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Het opname-interval mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>De opnameduur mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Het aantal beelden mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Kies de starttijd opnieuw.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Starttijd kiezen</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Time-lapse-instellingen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Nu meteen</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Starten om</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Aantal beelden</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Beelden</translation>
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
        <translation>Waarschuwing</translation>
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
        <translation>Bestandsmap:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabrieksinstellingen</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Geluidsopname:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Geluidsopname inschakelen</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Software resetten:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Beeld delen:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Beeldkwaliteit</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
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
        <translation> Fabrieksinstellingen</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Bladeren</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Geluid:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Controleer of het audiostuurprogramma normaal werkt.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Weet u zeker dat u de fabrieksinstellingen wilt herstellen?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>U moet Kestrix 4K daarna zelf opnieuw starten.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Programma opnieuw starten om de wijzigingen toe te passen?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Time-lapse, opname of cloud is bezig. Deze worden voltooid voordat het programma stopt. Doorgaan?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Controleer de verbinding.</translation>
    </message>
</context>
</TS>
